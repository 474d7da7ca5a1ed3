#pragma once
// The board for assistive technology over Qt's accessibility bridge (AT-SPI on Linux): a named
// object with a child for every point, bar, tray, die and label, named from the table of
// texts by what it shows, and the keyboard cursor as the accessible focus.
#include <QString>
#include <functional>
#include <vector>

#include "Notices.h"
#include "game/KeyCursor.h"

class QAccessibleEvent;
class QAccessibleInterface;

namespace tavorin {

class BoardView;

// Lets Qt build the board's interface when an assistive technology asks for it.
void installBoardAccessibility();

// What assistive technology was last told about the board, so only changes are announced, and
// the notices through which the game's sentences are spoken.
class BoardAnnouncer {
public:
    explicit BoardAnnouncer(BoardView* view);

    // Where the events go: to the bridge of the platform while assistive technology listens,
    // or to a listener set here (Qt's offscreen platform has no bridge).
    using Listener = std::function<void(QAccessibleEvent*)>;
    static void setListener(Listener listener);

    // Sends the events for every change since the last call: names, label texts, the focus.
    void announce();
    // A sentence for the screen reader to speak, soon and in order.
    void say(const QString& sentence);
    // A key was pressed: the reader speaks over the notice showing.
    void keyPressed() { notices_.interrupted(); }
    const Notices& notices() const { return notices_; }

private:
    std::vector<bool> tellNames(QAccessibleInterface* board);
    void tellFocusChange(QAccessibleInterface* board, const std::vector<bool>& changed);
    void tellFocus();
    void noticeChanged(int slot, bool showing);

    BoardView* view_;
    Notices notices_;
    std::vector<QString> names_;
    QString board_;
    Part cursor_;
    bool focused_ = false;
};

}  // namespace tavorin
