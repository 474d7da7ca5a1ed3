/*
 * Maps between board parts and the window's slot arrays. slotOf sends a point to its first checker
 * slot, for example point 5 to PLACE slot 100. partAt divides back, so slots 100 to 119 all give
 * point 5. Only MED slot 0 comes from the bar, yet any MED slot maps to it. Parts that take no
 * clicks get the empty slot.
 */
#include "Part.h"

#include "Model.h"

namespace tavorin {

Slot slotOf(Part p) {
    switch (p.kind) {
        case Part::Point:
            return {Control::PLACE, kSlotsPerPoint * p.index};
        case Part::Bar:
            return {Control::MED, 0};
        case Part::Die:
            return {Control::DICE, p.index};
        default:
            return {};
    }
}

std::optional<Part> partAt(Slot s) {
    if (s.index < 0) return std::nullopt;
    switch (s.control) {
        case Control::PLACE:
            if (s.index < kPlaceSlots) return Part{Part::Point, s.index / kSlotsPerPoint};
            break;
        case Control::MED:
            if (s.index < kSideSlots) return Part{Part::Bar, 0};
            break;
        case Control::DICE:
            if (s.index < kDiceSlots) return Part{Part::Die, s.index};
            break;
        case Control::None:
            break;
    }
    return std::nullopt;
}

}  // namespace tavorin
