#pragma once

#include <memory>

#include "world/unit.h"

namespace brimtal {

// The backbone of an army: short-sighted, but by far the toughest.
class Warrior final : public Unit {
public:
    Warrior(Point position, Owner owner);
    std::unique_ptr<Unit> clone() const override { return std::make_unique<Warrior>(*this); }
};

// Fast and far-sighted.
class Scout final : public Unit {
public:
    Scout(Point position, Owner owner);
    std::unique_ptr<Unit> clone() const override { return std::make_unique<Scout>(*this); }
};

// Where another unit would drown, it raises the ground and is spent.
class TerraFormer final : public Unit {
public:
    TerraFormer(Point position, Owner owner);
    std::unique_ptr<Unit> clone() const override { return std::make_unique<TerraFormer>(*this); }

    void step(int tick) override;
    // Raises the water or lowers the land beneath it by one, at the cost of its life.
    void terraform();
};

// A side without a living Magician has lost.
class Magician final : public Unit {
public:
    Magician(Point position, Owner owner);
    std::unique_ptr<Unit> clone() const override { return std::make_unique<Magician>(*this); }
};

// Summoned; spends itself on the first enemy it meets.
class Spirit final : public Unit {
public:
    Spirit(Point position, Owner owner);
    std::unique_ptr<Unit> clone() const override { return std::make_unique<Spirit>(*this); }
};

// The point at which a side's Spirits appear. It is never alive, so it neither walks, fights nor sees.
class Summoner final : public Unit {
public:
    Summoner(Point position, Owner owner);
    std::unique_ptr<Unit> clone() const override { return std::make_unique<Summoner>(*this); }

    // Jumps to the target at once, wherever that is.
    bool addWaypoint(Point target) override;
    std::unique_ptr<Spirit> createSpirit() const { return std::make_unique<Spirit>(position(), owner()); }
};

// Null if the type is none of the six kinds.
std::unique_ptr<Unit> makeUnit(UnitType type, Point position, Owner owner);

}  // namespace brimtal
