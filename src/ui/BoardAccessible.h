#pragma once
// The board for assistive technology over Qt's accessibility bridge (AT-SPI on Linux): a named
// object with a child for every point, bar, tray, die and label, named from the table of
// texts by what it shows, and the keyboard cursor as the accessible focus.
#include <QString>
#include <vector>

#include "game/KeyCursor.h"

namespace tavorin {

class BoardView;

// Lets Qt build the board's interface when an assistive technology asks for it.
void installBoardAccessibility();

// What assistive technology was last told about the board, so only changes are announced.
class BoardAnnouncer {
public:
    // Sends the events for every change since the last call: names, label texts, the focus.
    void announce(BoardView* view);

private:
    std::vector<QString> names_;
    QString board_;
    Spot cursor_;
    bool focused_ = false;
};

}  // namespace tavorin
