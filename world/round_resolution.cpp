#include <algorithm>
#include <array>
#include <cmath>

#include "world/map.h"
#include "world/unit_list.h"

namespace brimtal {
namespace {

// Every tick at which a unit of speed 2 or 3 moves.
constexpr std::array kMoveTicks{25, 33, 50, 66, 75};
constexpr int kSpiritDamage = 5;

// Units that walk through each other never share a cell, so a swap counts as contact too. It is judged
// from where their trails begin, however long ago that was.
bool inContact(const Unit& a, const Unit& b) {
    if (a.position() == b.position()) {
        return true;
    }
    return a.position() == b.trail().front() && b.position() == a.trail().front() &&
           a.position().hexDistance(b.position()) == 1;
}

// A Summoner is never alive, so it is nobody's enemy.
bool areLivingEnemies(const Unit& a, const Unit& b) {
    return a.owner() != b.owner() && a.isAlive() && b.isAlive();
}

Unit* firstOfType(UnitType type, Unit* a, Unit* b) {
    if (a->type() == type) {
        return a;
    }
    return b->type() == type ? b : nullptr;
}

// The faster unit is hit less often.
float chanceOfBeingHit(const Unit& unit, const Unit& enemy) {
    const double speedRatio = static_cast<double>(unit.speed()) / enemy.speed();
    return static_cast<float>(0.25 + 0.5 / (speedRatio + 1.0));
}

void strike(const Unit& attacker, Unit& defender) {
    defender.changeLife(UnitList::hitDelta(attacker.life(), defender.maxLife()));
}

void absorb(Unit& stronger, Unit& weaker) {
    stronger.changeLife(weaker.life());
    weaker.kill();
}

}  // namespace

template <typename Meet>
void UnitList::forEachPair(Meet meet) {
    for (std::size_t later = 1; later < units_.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            meet(*units_[later], *units_[earlier]);
        }
    }
}

void UnitList::resolveRound() {
    snapshotLives();
    for (const int tick : kMoveTicks) {
        moveUnits(tick);
        forEachPair([this](Unit& later, Unit& earlier) { fight(&later, &earlier); });
    }
    mergeStacks();
}

void UnitList::snapshotLives() {
    std::ranges::for_each(units_, &Unit::snapshotLife);
}

void UnitList::moveUnits(int tick) {
    for (const auto& unit : units_) {
        if (unit->isAlive()) {
            unit->step(tick);
        }
    }
}

bool UnitList::fight(Unit* later, Unit* earlier) {
    if (!areLivingEnemies(*later, *earlier) || !inContact(*later, *earlier)) {
        return false;
    }

    Unit* spirit = firstOfType(UnitType::Spirit, later, earlier);
    Unit* former = firstOfType(UnitType::TerraFormer, later, earlier);
    Unit* warrior = firstOfType(UnitType::Warrior, later, earlier);
    if (spirit != nullptr) {
        Unit* victim = spirit == later ? earlier : later;
        victim->changeLife(-kSpiritDamage);
        spirit->kill();
    } else if (former != nullptr && warrior != nullptr) {
        map_->changeHeight(warrior->position(), -1);
        warrior->kill();
        former->kill();
    } else {
        duel(*later, *earlier);
    }
    return true;
}

void UnitList::duel(Unit& later, Unit& earlier) {
    dice_->reseed();
    const float chance = chanceOfBeingHit(later, earlier);
    while (later.isAlive() && earlier.isAlive()) {
        const double roll = dice_->draw() / static_cast<double>(Dice::kMaxDraw);
        if (chance > roll) {
            strike(earlier, later);
        } else {
            strike(later, earlier);
        }
    }
}

int UnitList::hitDelta(int attackerLife, int defenderMaxLife) {
    const double toughness = static_cast<double>(defenderMaxLife) / attackerLife;
    return -(static_cast<int>(9.0 * std::exp(-toughness)) + 1);
}

// Owners need no test: enemies on one cell have fought by now, and at most one of them lives.
void UnitList::mergeStacks() {
    forEachPair([](Unit& later, Unit& earlier) {
        if (later.position() != earlier.position() || !later.isAlive() || !earlier.isAlive()) {
            return;
        }
        if (later.life() > earlier.life()) {
            absorb(later, earlier);
        } else {
            absorb(earlier, later);
        }
    });
}

}  // namespace brimtal
