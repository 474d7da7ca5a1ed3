#pragma once
// What the window holds while the game pauses: the board's input and the turn timers' ticks
// that arrived in the pause, given out at the next pass of events as that pass would see them.
// The window and the virtual clock both hold through this, so tests play what the window does.
#include <deque>
#include <optional>

#include "Event.h"

namespace tavorin {

class PendingInput {
public:
    // An event that does not answer in the pause. Clicks keep their order; a timer ticks once
    // for the pause, in the place of its first tick; the mouse keeps only its newest position.
    void hold(const Event& e);
    // The timer was switched on or off or given a new interval: a tick held from before
    // belongs to a count that is over.
    void timerChanged(TimerId id);
    // The first event held, taken out; none once all are out.
    std::optional<Event> next();
    bool empty() const { return held_.empty(); }

private:
    std::deque<Event> held_;
};

}  // namespace tavorin
