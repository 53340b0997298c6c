/*
 * Binds each kind of unit to its fixed numbers and builds units from a type. The constructors pass
 * a constant row to the Unit base, which supplies the behaviour except in two places: TerraFormer
 * changes what follows a move, and Summoner changes how an order is taken. makeUnit picks the
 * class for a type known only at run time.
 */
#include "world/unit_kinds.h"

#include "world/map.h"

namespace brimtal {
namespace {

// clang-format off
//                                                     speed  sight  life  maximum life
constexpr UnitTraits kWarrior    {UnitType::Warrior,       2,     2,  100,  150};
constexpr UnitTraits kScout      {UnitType::Scout,         3,     3,   50,   75};
constexpr UnitTraits kTerraFormer{UnitType::TerraFormer,   2,     2,   20,   25};
constexpr UnitTraits kMagician   {UnitType::Magician,      2,     4,   15,   20};
constexpr UnitTraits kSpirit     {UnitType::Spirit,        2,     2,    5,    5};
// With a maximum life of 0, changeLife cannot bring a Summoner to life, so UnitList has to tell it
// apart from the fallen.
constexpr UnitTraits kSummoner   {UnitType::Summoner,      3,     0,    0,    0};
// clang-format on

}  // namespace

Warrior::Warrior(Point position, Owner owner) : Unit(kWarrior, position, owner) {}
Scout::Scout(Point position, Owner owner) : Unit(kScout, position, owner) {}
TerraFormer::TerraFormer(Point position, Owner owner) : Unit(kTerraFormer, position, owner) {}
Magician::Magician(Point position, Owner owner) : Unit(kMagician, position, owner) {}
Spirit::Spirit(Point position, Owner owner) : Unit(kSpirit, position, owner) {}
Summoner::Summoner(Point position, Owner owner) : Unit(kSummoner, position, owner) {}

void TerraFormer::step(int tick) {
    // Unlike the other kinds, it adds nothing to its trail while it stands still.
    if (!path().empty() && advance(tick)) {
        terraform();
    }
}

void TerraFormer::terraform() {
    if (map() == nullptr) {
        return;
    }
    // Land goes down by one, water up by one. Without a board the method has already returned, and
    // the unit keeps its life.
    map()->changeHeight(position(), map()->isLand(position()) ? -1 : 1);
    kill();
}

bool Summoner::addWaypoint(Point target) {
    // The position must change first, because resetTrail starts the new trail from it.
    setPosition(target);
    resetTrail();
    return true;
}

std::unique_ptr<Unit> makeUnit(UnitType type, Point position, Owner owner) {
    switch (type) {
        case UnitType::Warrior:
            return std::make_unique<Warrior>(position, owner);
        case UnitType::Scout:
            return std::make_unique<Scout>(position, owner);
        case UnitType::TerraFormer:
            return std::make_unique<TerraFormer>(position, owner);
        case UnitType::Magician:
            return std::make_unique<Magician>(position, owner);
        case UnitType::Spirit:
            return std::make_unique<Spirit>(position, owner);
        case UnitType::Summoner:
            return std::make_unique<Summoner>(position, owner);
        // None, FogOverlay and numbers outside the enum end here; UnitList::add ignores the null.
        default:
            return nullptr;
    }
}

}  // namespace brimtal
