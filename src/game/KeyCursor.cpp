#include "KeyCursor.h"

#include "MainForm.h"

namespace tavorin {
namespace {

constexpr int kColumns = 12;
constexpr Part kBar{Part::Bar, 0};

bool onTop(int j) {
    return j >= 12;
}
// The column from the left: the top row holds 13..24, the bottom row 12..1.
int columnOf(int j) {
    return onTop(j) ? j - 12 : 11 - j;
}
Part pointAt(bool top, int column) {
    return {Part::Point, top ? 12 + column : 11 - column};
}

// Every part once, in reading order.
int orderOf(Part s) {
    switch (s.kind) {
        case Part::Point:
            return (onTop(s.index) ? 0 : kColumns) + columnOf(s.index);
        case Part::Bar:
            return 2 * kColumns;
        case Part::Die:
            return 2 * kColumns + 1 + s.index;
        default:
            return 0;  // the cursor never stands on a part it cannot click
    }
}
constexpr int kParts = 2 * kColumns + 3;
Part inOrder(int n) {
    n = (n % kParts + kParts) % kParts;
    if (n < 2 * kColumns) return pointAt(n < kColumns, n % kColumns);
    if (n == 2 * kColumns) return kBar;
    return {Part::Die, n - 2 * kColumns - 1};
}

// The bar stands between the 7 and the 6 of the bottom row; the upper die beside 24, the lower
// one beside 1.
Part stepOffTheRows(Part s, Key k) {
    const bool bar = s.kind == Part::Bar;
    switch (k) {
        case Key::Left:
            return bar ? pointAt(false, 5) : pointAt(s.index == 0, kColumns - 1);
        case Key::Right:
            return bar ? pointAt(false, 6) : s;
        case Key::Up:
            return bar ? pointAt(true, 5) : Part{Part::Die, 0};
        case Key::Down:
            return bar ? s : Part{Part::Die, 1};
        case Key::Home:
            return pointAt(true, 0);
        case Key::End:
            return pointAt(false, kColumns - 1);
        default:
            return s;
    }
}

}  // namespace

Part step(Part s, Key k) {
    switch (k) {
        case Key::Next:
            return inOrder(orderOf(s) + 1);
        case Key::Previous:
            return inOrder(orderOf(s) - 1);
        case Key::Bar:
            return kBar;
        case Key::Dice:
            return {Part::Die, s.kind == Part::Die ? 1 - s.index : 0};
        default:
            break;
    }
    if (s.kind != Part::Point) return stepOffTheRows(s, k);
    const bool top = onTop(s.index);
    const int c = columnOf(s.index);
    switch (k) {
        case Key::Left:
            return pointAt(top, (c + kColumns - 1) % kColumns);
        case Key::Right:
            return pointAt(top, (c + 1) % kColumns);
        case Key::Up:
            return pointAt(true, c);
        case Key::Down:
            return pointAt(false, c);
        case Key::Home:
            return pointAt(top, 0);
        case Key::End:
            return pointAt(top, kColumns - 1);
        default:
            return s;
    }
}

std::optional<Event> pressKey(Cursor& c, int key) {
    if (key < static_cast<int>(Key::Left) || key > static_cast<int>(Key::Pass)) return {};
    const auto k = static_cast<Key>(key);
    c.used = true;
    const Part at = c.at;
    if (k == Key::Pass) return Event::dblClick(Part{Part::Die, 0});
    if (k == Key::Activate) return Event::click(at);
    c.at = step(at, k);
    // The mouse over the part the cursor reached: the landing outline follows it.
    return Event::mouseMove(c.at);
}

}  // namespace tavorin
