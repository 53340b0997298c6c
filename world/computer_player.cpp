#include <algorithm>

#include "world/map.h"
#include "world/unit_list.h"

namespace brimtal {
namespace {

constexpr int kTriesPerUnit = 27;
constexpr int kReach = 3;

Point randomOffset(Dice& dice) {
    const int columns = dice.draw() % (2 * kReach + 1) - kReach;
    const int rows = dice.draw() % (2 * kReach + 1) - kReach;
    return {columns, rows};
}

// Where the unit's present orders leave it when the coming round is over.
Point endCell(const Unit& unit) {
    const std::size_t moves = std::min(unit.path().size(), static_cast<std::size_t>(unit.speed()));
    return moves == 0 ? unit.position() : unit.path()[moves - 1];
}

}  // namespace

void UnitList::planRandomMoves(Owner owner) {
    dice_->reseed();
    for (std::size_t index = 0; index < units_.size(); ++index) {
        if (units_[index]->owner() == owner) {
            planRandomMove(index);
        }
    }
}

// A Summoner jumps at every try, and a refused jump is not taken back: it can stray off the board.
void UnitList::planRandomMove(std::size_t index) {
    Unit& unit = *units_[index];
    unit.clearPath();
    for (int tries = 0; tries < kTriesPerUnit; ++tries) {
        if (unit.addWaypoint(unit.position() + randomOffset(*dice_)) && isGoodMove(index)) {
            return;
        }
        unit.clearPath();
    }
}

bool UnitList::isGoodMove(std::size_t index) const {
    const Unit& unit = *units_[index];
    const Point end = endCell(unit);
    return map_->isLand(end) && std::ranges::none_of(units_, [&](const auto& other) {
               return other.get() != &unit && other->owner() == unit.owner() && endCell(*other) == end;
           });
}

}  // namespace brimtal
