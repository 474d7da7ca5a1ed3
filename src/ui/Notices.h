#pragma once
// What a screen reader is told aloud. Orca speaks an object of the notification role the moment
// it becomes showing; with Qt 6.4 nothing else the board could send reaches its speech (a
// label's text change is dropped, and a name change of the focus reaches it without the name).
// The sentences said in one burst are joined into one notice, so one does not cut the next
// short; a ring of notices keeps each one's text until kRing more have shown, so a reader that
// runs late still reads the text it was told of.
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

    // Told when a notice of the ring hides or shows, with its text already in place.
    using Changed = std::function<void(int slot, bool showing)>;
    explicit Notices(Changed changed);

    // The sentence joins the burst; the burst is shown once no sentence followed it for a while.
    void say(const QString& sentence);
    // Shows the burst gathered so far at once.
    void flush();
    // Forgets a burst not yet shown: nobody listens.
    void drop();

    const QString& text(int slot) const { return texts_[static_cast<size_t>(slot)]; }
    bool showing(int slot) const { return slot == shown_; }

private:
    Changed changed_;
    QTimer gather_;
    QStringList burst_;
    std::array<QString, kRing> texts_;
    int shown_ = -1;  // the notice showing now, if any
};

}  // namespace tavorin
