/*
 * Checks units one at a time: the numbers of each kind, which orders are accepted, the bounds of
 * life, and what sets the Summoner and the TerraFormer apart. Scene puts a unit on a board, which
 * orders and terraforming work on; a unit built directly has none.
 */
#include "world/unit.h"

#include <tuple>
#include <typeinfo>

#include <gtest/gtest.h>

#include "tests/support/scene.h"

namespace brimtal {
namespace {

TEST(Unit, EachKindHasItsNumbersAndKeepsItsClassWhenCloned) {
    // After the type come speed, sight, life and maximum life.
    const UnitTraits kinds[] = {
        {UnitType::Warrior, 2, 2, 100, 150},   {UnitType::Scout, 3, 3, 50, 75},
        {UnitType::TerraFormer, 2, 2, 20, 25}, {UnitType::Magician, 2, 4, 15, 20},
        {UnitType::Spirit, 2, 2, 5, 5},        {UnitType::Summoner, 3, 0, 0, 0},
    };
    for (const auto& [type, speed, sight, life, maxLife] : kinds) {
        const auto made = makeUnit(type, {2, 3}, Owner::Player2);
        const auto cloned = made->clone();
        const Unit& unit = *made;
        const Unit& clone = *cloned;

        // Through a reference typeid gives the real class of the object, so a clone of another
        // class fails here even if its numbers match.
        EXPECT_EQ(typeid(clone), typeid(unit));
        EXPECT_EQ(std::tuple(clone.type(), clone.speed(), clone.sight(), clone.life(), clone.maxLife()),
                  std::tuple(type, speed, sight, life, maxLife));
        EXPECT_EQ(clone.lifeAtRoundStart(), life);
    }
    // Not every UnitType makes a unit, so a caller has to reckon with null.
    EXPECT_EQ(makeUnit(UnitType::FogOverlay, {0, 0}, Owner::Player1), nullptr);
}

TEST(Unit, OrdersChainAndARefusedOneChangesNothing) {
    Scene scene{"####~#"};
    Unit& warrior = scene.add<Warrior>({0, 0}, Owner::Player1);

    EXPECT_TRUE(warrior.addWaypoint({3, 0}));
    EXPECT_FALSE(warrior.addWaypoint({3, 0}));
    EXPECT_FALSE(warrior.addWaypoint({5, 0}));
    // Starts from (3,0), the end of the last accepted order, and not from the unit's own cell, so
    // it adds (2,0) and (1,0).
    EXPECT_TRUE(warrior.addWaypoint({1, 0}));
    warrior.kill();
    EXPECT_FALSE(warrior.addWaypoint({0, 0}));

    EXPECT_EQ(warrior.path(), (Path{{1, 0}, {2, 0}, {3, 0}, {2, 0}, {1, 0}}));
}

TEST(Unit, LifeStaysWithinItsBoundsAndTheDeadStayDead) {
    Warrior warrior({0, 0}, Owner::Player1);
    warrior.changeLife(200);
    EXPECT_EQ(warrior.life(), 150);
    warrior.changeLife(-500);
    EXPECT_EQ(warrior.life(), 0);
    // 0 is final, and a later gain is ignored.
    warrior.changeLife(10);
    EXPECT_EQ(warrior.life(), 0);
}

TEST(Unit, SummonerJumpsAnywhereAtOnce) {
    Scene scene{"#~"};
    Unit& summoner = scene.add<Summoner>({0, 0}, Owner::Player1);
    // Water and a cell far off the board are both accepted. The trail restarts at the target, and
    // no path is left to walk.
    for (const Point target : Path{{1, 0}, {-7, 40}}) {
        EXPECT_TRUE(summoner.addWaypoint(target));
        EXPECT_EQ(summoner.position(), target);
        EXPECT_EQ(summoner.trail(), Path{target});
        EXPECT_EQ(summoner.path(), Path{});
    }
}

TEST(Unit, TerraformingLowersLandAndNeedsABoard) {
    TerraFormer boardless({0, 0}, Owner::Player1);
    // With no board there is nothing to change, so the unit is not spent.
    boardless.terraform();
    EXPECT_TRUE(boardless.isAlive());

    Scene scene{"#"};
    // No enemy is needed to lower land, here from 1 to 0; water would be raised instead.
    scene.add<TerraFormer>({0, 0}, Owner::Player1).terraform();
    EXPECT_FALSE(scene.map.isLand({0, 0}));
}

}  // namespace
}  // namespace brimtal
