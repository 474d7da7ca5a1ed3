#pragma once
// What the window delivers to the form, where the game stands, and which events answer while
// the game pauses: all the window's side needs to know of the form besides its model.
#include "Model.h"

namespace tavorin {

// Where the game stands, the one thing every guard asks. Derived from the record and the timers:
// the record's turnState keeps the values saved games hold.
enum class Phase {
    Title,        // no game yet: only New Game, Open, the music and Exit
    OpeningRoll,  // Timer1 rolls one die for each side
    PlayerRoll,   // Timer3 rolls the player's dice
    PlayerMoves,  // the player's dice are fixed: points, the bar and the dice answer
    ComRoll,      // Timer2 rolls COM's dice
    ComPlays,     // COM moves, pausing between its moves
    Travelling,   // a checker travels point by point
    Over,         // the 15th checker is off: only Exit, closing and the music's watchdog
};

struct Event {
    enum Kind { Click, DblClick, MouseMove, Menu, Tick, Close, KeyPress } kind = Click;
    Control control = Control::None;
    int index = 0;
    MenuId menu = MenuId::mnuFile;
    TimerId timer = TimerId::Timer1;

    // On a slot, as the window's hit test finds it.
    static Event click(Control c, int i) { return {Click, c, i}; }
    static Event dblClick(Control c, int i) { return {DblClick, c, i}; }
    static Event mouseMove(Control c, int i) { return {MouseMove, c, i}; }
    // On a part, as the keys and a screen reader name it.
    static Event click(Part p) { return onSlot(Click, slotOf(p)); }
    static Event dblClick(Part p) { return onSlot(DblClick, slotOf(p)); }
    static Event mouseMove(Part p) { return onSlot(MouseMove, slotOf(p)); }
    static Event command(MenuId m) { return {Menu, Control::None, 0, m}; }
    static Event tick(TimerId t) { return {Tick, Control::None, 0, MenuId::mnuFile, t}; }
    static Event close() { return {Close}; }
    static Event key(Key k) { return {KeyPress, Control::None, static_cast<int>(k)}; }

    bool operator==(const Event&) const = default;

private:
    static Event onSlot(Kind k, Slot s) { return {k, s.control, s.index}; }
};

// What the window answers at once, also while the game pauses: its menus, closing it, the
// music watchdog, so a track that ends in a pause starts again without a gap, and the review
// keys, which only tell. Board input and the turn timers wait for the pass after the pause.
inline bool answersInPause(const Event& e) {
    return e.kind == Event::Menu || e.kind == Event::Close ||
           (e.kind == Event::Tick && e.timer == TimerId::Timer4) ||
           (e.kind == Event::KeyPress && isReviewKey(e.index));
}

}  // namespace tavorin
