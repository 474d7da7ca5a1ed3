/*
 * Holds events in a queue in the order they arrive and hands them out from the front. A tick is
 * dropped when its timer already has one held, and timerChanged removes that held tick. A mouse
 * move removes any older move before it is added.
 */
#include "PendingInput.h"

#include <algorithm>

namespace tavorin {

namespace {
bool isTickOf(const Event& e, TimerId id) {
    return e.kind == Event::Tick && e.timer == id;
}
}  // namespace

void PendingInput::hold(const Event& e) {
    if (e.kind == Event::Tick) {
        const bool held = std::any_of(held_.begin(), held_.end(),
                                      [&](const Event& p) { return isTickOf(p, e.timer); });
        if (held) return;
    }
    // The newest move goes to the back, behind every event already held.
    if (e.kind == Event::MouseMove)
        std::erase_if(held_, [](const Event& p) { return p.kind == Event::MouseMove; });
    held_.push_back(e);
}

void PendingInput::timerChanged(TimerId id) {
    std::erase_if(held_, [id](const Event& p) { return isTickOf(p, id); });
}

std::optional<Event> PendingInput::next() {
    if (held_.empty()) return std::nullopt;
    const Event e = held_.front();
    held_.pop_front();
    return e;
}

}  // namespace tavorin
