#pragma once
// What a screen reader is told aloud. Orca speaks an object of the notification role the moment
// it becomes showing; with Qt 6.4 nothing else the board could send reaches its speech (a
// label's text change is dropped, and a name change of the focus reaches it without the name).
// The sentences said in one burst are joined into one notice, so one does not cut the next
// short. Orca also stops a notice for whatever it speaks next, so a burst that comes while the
// last notice is still being read waits for the reading's likely end if that comes within
// kHoldMs, unless the player pressed a key meanwhile, which Orca answers anyway. A ring of
// notices keeps each one's text until kRing more have shown, so a reader that runs late still
// reads the text it was told of.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>

namespace tavorin {

class Notices : public QObject {
    Q_OBJECT
public:
    static constexpr int kRing = 4;
    // Sentences this close together are one burst: well inside the half second in which a
    // player expects to hear what happened.
    static constexpr int kGatherMs = 60;
    // The longest a burst waits for the notice before it to be read out: the player's next
    // prompt, said as the checker lands, waits for the move said as it left.
    static constexpr int kHoldMs = 2000;
    // How long Orca's default voice takes to read a notice: the role's name, then about fifteen
    // characters a second.
    static int readingMs(const QString& text) { return 500 + 65 * static_cast<int>(text.size()); }

    // Told when a notice of the ring hides or shows, with its text already in place.
    using Changed = std::function<void(int slot, bool showing)>;
    explicit Notices(Changed changed);

    // The sentence joins the burst; the burst is shown once no sentence followed it for a
    // while.
    void say(const QString& sentence);
    // Shows the burst gathered so far at once.
    void flush();
    // Forgets a burst not yet shown: nobody listens.
    void drop();
    // The player pressed a key: the reader speaks its answer over the notice, so what waits
    // for the notice's end need not.
    void interrupted();

    const QString& text(int slot) const { return texts_[static_cast<size_t>(slot)]; }
    bool showing(int slot) const { return slot == shown_; }

private:
    // Shows the burst, once the notice before it is likely read out.
    void showWhenRead();

    Changed changed_;
    QTimer gather_;
    QStringList burst_;
    QElapsedTimer clock_;
    qint64 readUntil_ = 0;  // when the notice showing is likely read out
    std::array<QString, kRing> texts_;
    int shown_ = -1;  // the notice showing now, if any
};

}  // namespace tavorin
