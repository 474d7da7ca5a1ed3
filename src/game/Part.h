#pragma once
// The board's parts, the one way the mouse, the keys and a screen reader speak of the board: a
// point by its number, the bar, a die. Events for a part reach the form on the picture slots
// the window's layout describes; the mapping between the two lives here alone.
#include <optional>

namespace tavorin {

// The indexed slot arrays of the layout that have handlers: the checker slots of the points,
// the player's bar and the dice.
enum class Control { None, PLACE, MED, DICE };

struct Part {
    // Point, Bar (the player's) and Die take clicks; the rest are only read.
    enum Kind : unsigned char { Point, Bar, Die, ComBar, YourTray, ComTray, Label } kind = Point;
    int index = 12;  // a point's player index j (shown as j + 1), the die 0 to 3, the label 0 to 2
    bool operator==(const Part&) const = default;
};

constexpr bool clickable(Part p) {
    return p.kind == Part::Point || p.kind == Part::Bar || p.kind == Part::Die;
}

// One slot of a control array.
struct Slot {
    Control control = Control::None;
    int index = -1;
    bool operator==(const Slot&) const = default;
};

// The slot a clickable part's events arrive on: a point's first checker slot, the bar's first
// slot, the die's own slot; no slot for a part that takes no clicks.
Slot slotOf(Part p);
// The clickable part a slot belongs to: every checker slot of a point is the point; none for a
// slot outside its array.
std::optional<Part> partAt(Slot s);

}  // namespace tavorin
