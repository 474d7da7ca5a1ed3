/*
 * Turns the window's model into words and rectangles for the focus ring and a screen reader.
 * boardParts fixes the reading order once, and partIndex looks a part up in it. partName and
 * focusHint read the pictures the checker slots, dice and labels show, and partRect derives each
 * outline from the same slots. Apart from the part list, built on first call, nothing is kept
 * between calls, so each answer reflects the model at the moment of the call.
 */
#include "BoardText.h"

#include <algorithm>

namespace tavorin {
namespace {

// Counts the slots from..from+n-1 that show pic; the caller keeps from+n within N.
template <size_t N>
int countOf(const std::array<Image, N>& slots, int from, int n, Pic pic) {
    return static_cast<int>(std::count_if(slots.begin() + from, slots.begin() + from + n,
                                          [pic](const Image& i) { return i.pic == pic; }));
}

// Zero reads as the a11yEmpty text rather than a plural form; 3 picks the form for 3 and fills %1
// with "3".
std::string counted(int n, const Plural& text) {
    if (n == 0) return std::string(texts().a11yEmpty);
    return fillText(text(static_cast<unsigned long>(n)), {std::to_string(n)});
}

template <size_t N>
std::string side(std::string_view pattern, const std::array<Image, N>& slots, Pic pic) {
    const Texts& t = texts();
    // Only the first kSideSlots slots of a bar or tray are counted.
    return fillText(pattern, {counted(countOf(slots, 0, kSideSlots, pic), t.a11yCheckers)});
}

// Boxes every slot of the group, shown or not, with a 3-pixel margin: slots at x 10 and 50 give x
// 7 and width 50+32-10+6 = 78.
template <size_t N>
Rect around(const std::array<Image, N>& slots) {
    int x0 = slots[0].rect.x, y0 = slots[0].rect.y, x1 = x0, y1 = y0;
    for (const Image& i : slots) {
        x0 = std::min(x0, i.rect.x);
        y0 = std::min(y0, i.rect.y);
        x1 = std::max(x1, i.rect.x + 32);  // every slot grows to a checker's size
        y1 = std::max(y1, i.rect.y + 32);
    }
    return {x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 6};
}

// The pips a die shows, 0 for none.
int pipsOf(const Image& die) {
    // Relies on Die1..Die6 being consecutive in Pic: Die4 gives 4, any other picture 0.
    return die.pic >= Pic::Die1 && die.pic <= Pic::Die6
               ? static_cast<int>(die.pic) - static_cast<int>(Pic::Die1) + 1
               : 0;
}

const Label& labelOf(const MainModel& m, int index) {
    // Index 0 and 1 pick Label1 and Label2; any other index gives Label3.
    return index == 0 ? m.Label1 : index == 1 ? m.Label2 : m.Label3;
}

}  // namespace

const std::vector<Part>& boardParts() {
    // Point index j is spoken as j+1, so 12..23 read as points 13..24 and 11..0 as 12..1.
    static const std::vector<Part> parts = [] {
        std::vector<Part> v;
        for (int j = 12; j < 24; ++j)
            v.push_back({Part::Point, j});
        for (int j = 11; j >= 0; --j)
            v.push_back({Part::Point, j});
        for (auto k : {Part::Bar, Part::ComBar, Part::YourTray, Part::ComTray})
            v.push_back({k, 0});
        v.push_back({Part::Die, 0});
        v.push_back({Part::Die, 1});
        for (int l = 0; l < 3; ++l)
            v.push_back({Part::Label, l});
        return v;
    }();
    return parts;
}

int partIndex(Part p) {
    const std::vector<Part>& parts = boardParts();
    // A linear search over the fixed list, returning -1 for a part not in it.
    const auto it = std::find(parts.begin(), parts.end(), p);
    return it == parts.end() ? -1 : static_cast<int>(it - parts.begin());
}

std::string partName(const MainModel& m, Part p) {
    const Texts& t = texts();
    switch (p.kind) {
        case Part::Point: {
            const int from = kSlotsPerPoint * p.index;
            const int mine = countOf(m.PLACE, from, kSlotsPerPoint, Pic::CheckerM);
            const int coms = countOf(m.PLACE, from, kSlotsPerPoint, Pic::CheckerC);
            // When COM has checkers on the point, only they are named; an empty point reads
            // a11yEmpty through counted(0).
            const std::string holds =
                coms > 0 ? counted(coms, t.a11yComs) : counted(mine, t.a11yYours);
            return fillText(t.a11yPoint, {std::to_string(p.index + 1), holds});
        }
        case Part::Bar:
            return side(t.a11yYourBar, m.MED, Pic::CheckerM);
        case Part::ComBar:
            return side(t.a11yComBar, m.CPUD, Pic::CheckerC);
        case Part::YourTray:
            return side(t.a11yYourTray, m.UPM, Pic::CheckerM);
        case Part::ComTray:
            return side(t.a11yComTray, m.UPC, Pic::CheckerC);
        case Part::Die: {
            const int pips = pipsOf(m.DICE[p.index]);
            return pips ? fillText(t.a11yDie, {std::to_string(pips)}) : std::string(t.a11yNoDie);
        }
        case Part::Label: {
            const Label& l = labelOf(m, p.index);
            // A hidden label gives an empty name.
            return l.visible ? l.text : "";
        }
    }
    return "";
}

std::string boardName(const MainModel& m) {
    return std::string(m.background == Pic::Title ? texts().a11yTitleHint : texts().a11yBoard);
}

namespace {

// The landing the window outlines at the player's index k, said as open or blocked.
std::string landing(const MainModel& m, int k, std::string_view open, std::string_view blocked) {
    // No hint when k leaves the points or the window shows no landing outline there; two or more
    // COM checkers make the landing blocked.
    if (k < 0 || k >= kPoints || !m.Shape1[k].visible) return "";
    const bool held = countOf(m.PLACE, kSlotsPerPoint * k, kSlotsPerPoint, Pic::CheckerC) >= 2;
    return fillText(held ? blocked : open, {std::to_string(k + 1)});
}

// A click on a die exchanges the dice while the player's dice lie still, no checker travels
// and no die of the turn is played yet: the moves-left label then reads the turn's 2.
bool diceExchange(const MainModel& m) {
    // Any visible MM image means a checker is still travelling.
    const bool travelling =
        std::any_of(m.MM.begin(), m.MM.end(), [](const Image& i) { return i.visible; });
    // Compares with the two-moves text of the current set, so the check follows the label's shown
    // wording.
    return m.Label3.visible && !m.Timer1.enabled() && !m.Timer3.enabled() && !travelling &&
           m.Label3.text == texts().count(texts().movesLeft, 2);
}

}  // namespace

std::string focusHint(const MainModel& m) {
    const Texts& t = texts();
    const Part at = m.cursor.at;
    // A DICE[0] without pips leaves points and the bar quiet.
    const int die = pipsOf(m.DICE[0]);  // the die the next move plays
    switch (at.kind) {
        case Part::Point:
            // Point index 3 with a die of 5 asks about index 8, spoken as point 9.
            return die ? landing(m, at.index + die, t.a11yLands, t.a11yBlocked) : "";
        case Part::Bar:
            // An entry with a 4 lands on index 3, spoken as point 4.
            return die ? landing(m, die - 1, t.a11yEntersOn, t.a11yEntryBlocked) : "";
        case Part::Die:
            return std::string(diceExchange(m) ? t.a11yDieSwaps : t.a11yDieDoesNothing);
        default:
            break;  // the cursor stands only on parts a click reaches
    }
    return "";
}

Rect partRect(const MainModel& m, Part p) {
    switch (p.kind) {
        case Part::Point: {
            // The whole triangle, a little wider than the landing outline inside it.
            const XRange x = triangleX(p.index);
            const Rect outline = m.Shape1[p.index].rect;
            // The triangle's span plus 4 pixels on the left and 5 on the right; the outline's
            // height plus 4 above and below.
            return {x.x0 - 4, outline.y - 4, x.x1 - x.x0 + 9, outline.h + 8};
        }
        case Part::Bar:
            return around(m.MED);
        case Part::Die: {
            // The dice overlap; each ring keeps to its own die's visible part.
            const Rect upper = m.DICE[0].rect, lower = m.DICE[1].rect;
            const int left = std::min(upper.x, lower.x) - 4;
            const int width = std::max(upper.w, lower.w) + 8;
            // The upper ring stops 2 pixels below the lower die's top edge; the lower ring is at
            // least 71 pixels high.
            if (p.index == 0) return {left, upper.y - 4, width, lower.y - upper.y + 2};
            return {left, lower.y - 2, width, std::max(lower.h, 65) + 6};
        }
        case Part::ComBar:
            return around(m.CPUD);
        case Part::YourTray:
            return around(m.UPM);
        case Part::ComTray:
            return around(m.UPC);
        case Part::Label:
            return labelOf(m, p.index).rect;
    }
    return {};
}

}  // namespace tavorin
