/*
 * Carries out a unit's orders and keeps its life total. addWaypoint appends cells to path_, and
 * step, called for the ticks of a round, moves the unit onto the front one and records the cell it
 * leaves in trail_. Entering a cell that is not land kills it.
 */
#include "world/unit.h"

#include <algorithm>
#include <sstream>

#include "world/map.h"

namespace brimtal {
namespace {

constexpr int kTicksPerRound = 100;

std::string cellText(Point cell) {
    return std::to_string(cell.x) + " , " + std::to_string(cell.y);
}

}  // namespace

Unit::Unit(const UnitTraits& traits, Point position, Owner owner) : traits_(traits), life_(traits.life) {
    setup(position, owner);
}

// The orders in path_ are not taken over, and the trail restarts at the current cell;
// copyStateFrom carries both across.
Unit::Unit(const Unit& other)
    : traits_(other.traits_),
      map_(other.map_),
      owner_(other.owner_),
      id_(other.id_),
      life_(other.life_),
      lifeAtRoundStart_(other.lifeAtRoundStart_),
      position_(other.position_),
      trail_{other.position_} {}

void Unit::setup(Point position, Owner owner) {
    id_ = 0;
    owner_ = owner;
    position_ = position;
    snapshotLife();
    clearPath();
    resetTrail();
}

void Unit::copyStateFrom(const Unit& other) {
    life_ = other.life_;
    lifeAtRoundStart_ = other.lifeAtRoundStart_;
    position_ = other.position_;
    path_ = other.path_;
    trail_ = other.trail_;
}

void Unit::setId(int id) {
    // The first nonzero id sticks until setup clears it.
    if (id_ == 0) {
        id_ = id;
    }
}

void Unit::changeLife(int delta) {
    if (isAlive()) {
        life_ = std::clamp(life_ + delta, 0, maxLife());
    }
}

bool Unit::addWaypoint(Point target) {
    if (!isAlive()) {
        return false;
    }
    const Path way = map_->findPath(destination(), target);
    path_.insert(path_.end(), way.begin(), way.end());
    // False if the target is unreachable or already the destination; path_ is then unchanged.
    return !way.empty();
}

void Unit::step(int tick) {
    if (advance(tick)) {
        kill();
    }
}

bool Unit::advance(int tick) {
    if (!movesAt(tick)) {
        return false;
    }
    // Recorded before the move, and also by a unit without orders, whose trail then repeats its
    // cell.
    trail_.push_back(position_);
    if (path_.empty()) {
        return false;
    }
    position_ = path_.front();
    path_.erase(path_.begin());
    return !map_->isLand(position_);
}

bool Unit::movesAt(int tick) const {
    for (int move = 1; move <= speed(); ++move) {
        // Speed 2 moves at ticks 33 and 66, speed 3 at 25, 50 and 75. resolveRound must pass
        // exactly these values, or the move is lost.
        if (tick == move * kTicksPerRound / (speed() + 1)) {
            return true;
        }
    }
    return false;
}

std::string Unit::toString() const {
    std::ostringstream line;
    line << id_ << " ; " << static_cast<unsigned>(owner_) << " ; " << static_cast<unsigned>(type()) << " ; "
         << cellText(position_) << " ; " << life_ << " ; " << lifeAtRoundStart_ << " ; ";
    // Newest first, with the oldest cell written after the loop. The trail must not be empty, or
    // size() - 1 wraps around.
    for (std::size_t i = trail_.size() - 1; i > 0; --i) {
        line << cellText(trail_[i]) << " ; ";
    }
    line << cellText(trail_.front()) << " | " << cellText(position_) << " | ";
    for (const Point cell : path_) {
        line << cellText(cell) << " ; ";
    }
    return line.str();
}

}  // namespace brimtal
