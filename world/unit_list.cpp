/*
 * Stores the units in a vector in the order of adding, and finds them by linear scans over it. Ids
 * tie lists together: lastId_ is at least as high as any id in the list, and mergeFrom uses the
 * ids to match units between two lists. The selection is a plain pointer to a unit in the vector,
 * so code that takes units out has to clear it when it points to one of them.
 */
#include "world/unit_list.h"

#include <algorithm>
#include <utility>

namespace brimtal {
namespace {

bool passesFilter(const Unit& unit, UnitType type, Owner owner) {
    return (type == UnitType::None || unit.type() == type) &&
           (owner == Owner::Neutral || unit.owner() == owner);
}

// A Summoner has no life from the start, so a test for life alone would make clearReport delete
// it.
bool isFallen(const Unit& unit) {
    return !unit.isAlive() && unit.type() != UnitType::Summoner;
}

}  // namespace

// The selection is not copied, since it would point to a unit of the other list.
UnitList::UnitList(const UnitList& other) : map_(other.map_), dice_(other.dice_), lastId_(other.lastId_) {
    for (const auto& unit : other.units_) {
        units_.push_back(unit->clone());
    }
}

void UnitList::add(std::unique_ptr<Unit> unit) {
    if (unit == nullptr) {
        return;
    }
    // A unit that already has an id keeps it. With lastId_ at 7, a new unit becomes 8, while one
    // that arrives as 12 stays 12 and lifts lastId_ to 12.
    unit->setId(lastId_ + 1);
    if (unit->id() <= lastId_ && byId(unit->id()) != nullptr) {
        return;
    }
    lastId_ = std::max(lastId_, unit->id());
    unit->setMap(map_);
    units_.push_back(std::move(unit));
}

std::unique_ptr<Unit> UnitList::removeById(int id) {
    const auto found = std::ranges::find(units_, id, &Unit::id);
    if (found == units_.end()) {
        return nullptr;
    }
    // Ownership moves out before the erase, which would otherwise destroy the unit with its slot.
    std::unique_ptr<Unit> unit = std::move(*found);
    units_.erase(found);
    if (selected_ == unit.get()) {
        selected_ = nullptr;
    }
    return unit;
}

Unit* UnitList::byId(int id) const {
    const auto found = std::ranges::find(units_, id, &Unit::id);
    return found != units_.end() ? found->get() : nullptr;
}

std::vector<const Unit*> UnitList::inIdOrder() const {
    std::vector<const Unit*> ordered(units_.size());
    std::ranges::transform(units_, ordered.begin(), [](const auto& unit) { return unit.get(); });
    std::ranges::sort(ordered, {}, &Unit::id);
    return ordered;
}

Unit* UnitList::livingUnitAt(Point cell) const {
    const auto found = std::ranges::find_if(
        units_, [cell](const auto& unit) { return unit->isAlive() && unit->position() == cell; });
    return found != units_.end() ? found->get() : nullptr;
}

bool UnitList::matches(std::size_t index, UnitType type, Owner owner) const {
    return passesFilter(*units_[index], type, owner);
}

bool UnitList::hasLiving(UnitType type, Owner owner) const {
    return std::ranges::any_of(
        units_, [&](const auto& unit) { return unit->isAlive() && passesFilter(*unit, type, owner); });
}

Unit* UnitList::selectLivingUnitAt(Point cell) {
    selected_ = livingUnitAt(cell);
    return selected_;
}

Unit* UnitList::selectNext(UnitType type, Owner owner) {
    return selectCyclically(true, type, owner);
}

Unit* UnitList::selectPrevious(UnitType type, Owner owner) {
    return selectCyclically(false, type, owner);
}

Unit* UnitList::selectCyclically(bool forwards, UnitType type, Owner owner) {
    const std::size_t count = units_.size();
    // Without a selection the walk begins as if it stood at the far end.
    std::size_t index = forwards ? count - 1 : 0;
    if (selected_ != nullptr) {
        index =
            static_cast<std::size_t>(std::ranges::find(units_, selected_->id(), &Unit::id) - units_.begin());
    }

    for (std::size_t examined = 0; examined < count; ++examined) {
        // Adding count - 1 steps back without taking an unsigned index below 0. The selected unit
        // itself comes last, so it stays selected if it is the sole match.
        index = (forwards ? index + 1 : index + count - 1) % count;
        if (matches(index, type, owner)) {
            selected_ = units_[index].get();
            return selected_;
        }
    }
    return nullptr;
}

void UnitList::clearAllPaths() {
    std::ranges::for_each(units_, &Unit::clearPath);
}

void UnitList::clearReport() {
    // This has to precede the erase, which destroys the unit that selected_ points to.
    if (selected_ != nullptr && isFallen(*selected_)) {
        selected_ = nullptr;
    }
    std::erase_if(units_, [](const auto& unit) { return isFallen(*unit); });
    std::ranges::for_each(units_, &Unit::resetTrail);
}

void UnitList::mergeFrom(UnitList* other, Owner owner) {
    lastId_ = other->lastId_ = std::max(lastId_, other->lastId_);
    for (const auto& theirs : other->units_) {
        if (!passesFilter(*theirs, UnitType::None, owner)) {
            continue;
        }
        // A unit known here takes over even its death; a dead one that is unknown here is skipped.
        if (Unit* ours = byId(theirs->id())) {
            ours->copyStateFrom(*theirs);
        } else if (theirs->isAlive()) {
            add(theirs->clone());
        }
    }
}

std::string UnitList::toString() const {
    std::string text;
    for (const auto& unit : units_) {
        text += unit->toString() + '\n';
    }
    return text;
}

}  // namespace brimtal
