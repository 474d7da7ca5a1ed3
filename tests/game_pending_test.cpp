// What a pause holds and what the pass after it delivers, in order.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "game/PendingInput.h"

namespace tavorin::test {
namespace {

// A step in a pause: an event arrives, or a timer is switched or given a new interval.
struct Changed {
    // The timer that a pause is told was switched or given a new interval; the loop below passes a
    // Changed step to timerChanged instead of to hold.
    TimerId id;
};
using Step = std::variant<Event, Changed>;

TEST(PendingInput, DeliversWhatThePassAfterThePauseSees) {
    const Event a = Event::click(Control::PLACE, 20);
    const Event b = Event::click(Control::MED, 3);
    const Event pass = Event::dblClick(Control::DICE, 0);
    const Event t2 = Event::tick(TimerId::Timer2), t3 = Event::tick(TimerId::Timer3);
    const Event over1 = Event::mouseMove(Control::PLACE, 1);
    const Event over2 = Event::mouseMove(Control::PLACE, 40);
    const Event overBar = Event::mouseMove(Control::MED, 0);
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<Event> delivered;
    };
    // Each case lists the steps in the order they arrive and the events next() must give back. For
    // example, in "a timer once", t3, a, t3, t2, t3, t2 comes out as t3, a, t2, because a repeated
    // tick keeps the place of its first arrival.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"clicks in order", {a, pass, b, a}, {a, pass, b, a}},
        {"a timer once, in its first place", {t3, a, t3, t2, t3, t2}, {t3, a, t2}},
        {"the newest mouse position, where it came", {over1, a, over2, b}, {a, over2, b}},
        {"the mouse over another control", {over1, overBar}, {overBar}},
        {"a tick of a switched timer is dropped", {t2, a, Changed{TimerId::Timer2}}, {a}},
        {"a tick after the switch stays", {t2, Changed{TimerId::Timer2}, t2, a}, {t2, a}},
        {"other timers keep theirs", {t3, t2, Changed{TimerId::Timer2}}, {t3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PendingInput held;
        for (const Step& s : c.steps) {
            // get_if yields null for a Changed step, so the else branch only ever sees Changed.
            if (const Event* e = std::get_if<Event>(&s))
                held.hold(*e);
            else
                held.timerChanged(std::get<Changed>(s).id);
        }
        std::vector<Event> out;
        // next() returns an empty optional once nothing is held, which ends the loop; empty() must
        // then agree.
        while (const std::optional<Event> e = held.next())
            out.push_back(*e);
        EXPECT_EQ(out, c.delivered);
        EXPECT_TRUE(held.empty());
    }
}

}  // namespace
}  // namespace tavorin::test
