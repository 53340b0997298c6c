/*
 * Plays rounds with resolveRound and checks walking, terraforming, fights and merging. Units are
 * placed and given orders first; the round then moves them step by step and settles what happens
 * when they share or swap cells. The tests read the outcome through references taken before the
 * round, so a unit that dies must stay in the list until the report is cleared. Where chance
 * decides, scripted draws replace it, repeating when they run out and starting over on a reseed.
 */
#include <gmock/gmock.h>

#include "tests/support/scene.h"

namespace brimtal {
namespace {

using testing::ElementsAre;

TEST(Round, UnitsWalkAsFarAsTheirSpeedAndLeaveTrails) {
    Scene scene{"#####", "~~~~~", "#####", "~~~~~", "#~#~~"};
    Unit& warrior = scene.add<Warrior>({0, 0}, Owner::Player1);
    Unit& scout = scene.add<Scout>({0, 2}, Owner::Player1);
    Unit& idleMagician = scene.add<Magician>({0, 4}, Owner::Player1);
    Unit& idleFormer = scene.add<TerraFormer>({2, 4}, Owner::Player1);
    warrior.addWaypoint({3, 0});
    scout.addWaypoint({4, 2});

    scene.units.resolveRound();

    EXPECT_EQ(warrior.position(), Point(2, 0));
    EXPECT_EQ(warrior.path(), (Path{{3, 0}}));
    // The trail opens with the starting cell, and each step adds the cell being left, so two steps
    // from (0,0) give (0,0), (0,0), (1,0).
    EXPECT_EQ(warrior.trail(), (Path{{0, 0}, {0, 0}, {1, 0}}));
    EXPECT_EQ(scout.position(), Point(3, 2));
    // Standing still fills a trail too: the first entry and two more for speed 2. The idle
    // TerraFormer gets no more than the first.
    EXPECT_EQ(idleMagician.trail().size(), 3U);
    EXPECT_EQ(idleFormer.trail().size(), 1U);
}

TEST(Round, StepIntoWaterDrownsAndTheDeadWalkNoFurther) {
    Scene scene{"#~#"};
    Unit& scout = scene.add<Scout>({0, 0}, Owner::Player1);
    scout.addWaypoint({1, 0});
    // A speed of 3 would be enough to get here, so only drowning keeps the Scout on (1,0).
    scout.addWaypoint({2, 0});

    scene.units.resolveRound();

    EXPECT_FALSE(scout.isAlive());
    EXPECT_EQ(scout.lifeAtRoundStart(), 50);
    EXPECT_EQ(scout.position(), Point(1, 0));
}

TEST(Round, TerraFormerTurnsWaterIntoLandAndIsSpent) {
    Scene scene{"#~#~"};
    Unit& former = scene.add<TerraFormer>({0, 0}, Owner::Player1);
    Unit& stray = scene.add<TerraFormer>({2, 0}, Owner::Player1);
    former.addWaypoint({1, 0});
    // Below the only row, so there is no cell to raise, but the unit is spent all the same.
    stray.addWaypoint({2, 1});

    scene.units.resolveRound();

    EXPECT_THAT(terrainOf(scene.map), ElementsAre("###~"));
    EXPECT_FALSE(former.isAlive());
    EXPECT_FALSE(stray.isAlive());
}

TEST(Round, TerraFormerSinksAnEnemyWarriorButNeverBelowTheSeaFloor) {
    Scene scene{"#~#"};
    // Beside an enemy Warrior a TerraFormer lowers the cell instead of raising water: (0,0) goes
    // from 1 to 0, (1,0) is at 0 already and stays there, and (-5,9) lies off the board.
    for (const Point cell : Path{{0, 0}, {1, 0}, {-5, 9}}) {
        scene.add<Warrior>(cell, Owner::Player1);
        scene.add<TerraFormer>(cell, Owner::Player2);
    }

    scene.units.resolveRound();

    // None and Neutral act as wildcards here, for the type and for the owner.
    EXPECT_FALSE(scene.units.hasLiving(UnitType::None, Owner::Neutral));
    EXPECT_THAT(terrainOf(scene.map), ElementsAre("~~#"));
}

TEST(Round, SpiritTakesFiveLifeAndDies) {
    Scene scene{"###"};
    scene.add<Spirit>({0, 0}, Owner::Player2);
    Unit& warrior = scene.add<Warrior>({0, 0}, Owner::Player1);
    scene.add<Spirit>({0, 0}, Owner::Player2);
    scene.add<Summoner>({0, 0}, Owner::Player2);
    scene.add<Spirit>({2, 0}, Owner::Player1);
    scene.add<Spirit>({2, 0}, Owner::Player2);

    scene.units.resolveRound();

    // Both enemy Spirits strike, 100 - 5 - 5, and the Summoner beside them takes no part.
    EXPECT_EQ(warrior.life(), 90);
    EXPECT_FALSE(scene.units.hasLiving(UnitType::Spirit, Owner::Neutral));
}

TEST(Round, NeighboursFightOnlyWhenTheySwappedTheCellsWhereTheirTrailsBegin) {
    for (const bool reportCleared : {true, false}) {
        Scene scene{"####"};
        Unit& warrior = scene.add<Warrior>({0, 0}, Owner::Player1);
        Unit& spirit = scene.add<Spirit>({2, 0}, Owner::Player2);
        warrior.addWaypoint({1, 0});
        scene.units.resolveRound();
        ASSERT_TRUE(spirit.isAlive());
        // Clearing restarts the warrior's trail at (1,0), the cell that the spirit then enters, so
        // the swap counts and costs 5 life. Uncleared, the trail still begins at (0,0) and the two
        // pass each other.
        if (reportCleared) {
            scene.units.clearReport();
        }

        warrior.addWaypoint({2, 0});
        spirit.addWaypoint({1, 0});
        scene.units.resolveRound();

        EXPECT_EQ(warrior.life(), reportCleared ? 95 : 100);
    }
}

// A unit's kind, the cells that it walks from its start, and whether it lives through the round.
struct Walker {
    UnitType type;
    Path cells;
    bool survives;

    // Looks the unit up again by id because add takes over its ownership. The first cell is where
    // the unit already stands, so ordering it adds no step and the later cells form the route.
    const Unit& enter(Scene& scene, Owner owner) const {
        scene.units.add(makeUnit(type, cells.front(), owner));
        Unit& unit = *scene.units.byId(scene.units.lastId());
        for (const Point cell : cells) {
            unit.addWaypoint(cell);
        }
        return unit;
    }
};

TEST(Round, MeetingsOnTheWayAreSettledAlikeWhicheverUnitIsListedFirst) {
    using enum UnitType;
    // A Scout takes three steps and the slower kinds two, in the order Scout, slow, Scout, slow,
    // Scout. In the fourth case the Scout therefore enters (2,0) and (3,0) each time just after
    // the Spirit has left.
    const struct {
        const char* what;
        Walker one;
        Walker other;
        Owner othersSide = Owner::Player2;
        const char* topRow = "#####";
    } cases[] = {
        {"enemies who cross fight",
         {Warrior, {{0, 0}, {1, 0}, {2, 0}}, true},
         {Spirit, {{2, 0}, {1, 0}, {0, 0}}, false}},
        {"friends who cross do not merge",
         {Warrior, {{0, 0}, {1, 0}, {2, 0}}, true},
         {Spirit, {{2, 0}, {1, 0}, {0, 0}}, true},
         Owner::Player1},
        {"a Scout moves before each step of a slower unit",
         {Scout, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, true},
         {Spirit, {{0, 0}, {1, 0}, {2, 0}}, true}},
        {"a Scout never moves twice between those steps",
         {Scout, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, true},
         {Spirit, {{2, 0}, {3, 0}, {4, 0}}, true}},
        {"following is no swap", {Warrior, {{1, 0}, {2, 0}}, true}, {Spirit, {{0, 0}, {1, 0}}, true}},
        {"exchanging distant cells is no swap",
         {Warrior, {{0, 1}, {1, 0}, {2, 1}}, true},
         {Spirit, {{2, 1}, {1, 1}, {0, 1}}, true}},
        {"no cell sinks under a Scout", {Scout, {{0, 0}, {1, 0}}, true}, {TerraFormer, {{1, 0}}, false}},
        {"in a swap the Warrior's cell sinks",
         {Warrior, {{0, 0}, {1, 0}}, false},
         {TerraFormer, {{1, 0}, {0, 0}}, false},
         Owner::Player2,
         "#~###"},
    };
    for (const auto& [what, one, other, othersSide, topRow] : cases) {
        // Swapping the pair changes which unit is added first and, between enemies, which side it
        // is on.
        for (const auto& [first, second] : {std::pair(one, other), std::pair(other, one)}) {
            Scene scene{"#####", "#####"};
            scene.dice.draws = {0, Dice::kMaxDraw};
            const Unit& earlier = first.enter(scene, Owner::Player1);
            const Unit& later = second.enter(scene, othersSide);

            scene.units.resolveRound();

            EXPECT_EQ(earlier.isAlive(), first.survives) << what;
            EXPECT_EQ(later.isAlive(), second.survives) << what;
            EXPECT_THAT(terrainOf(scene.map), ElementsAre(topRow, "#####")) << what;
        }
    }
}

TEST(Round, DuelFavoursTheFasterUnit) {
    // The later unit is hit by draws below its chance: 0.45 for the faster and 0.55 for the slower.
    const struct {
        UnitType earlier;
        UnitType later;
        // Draws count as fractions of 32767: 0.45 * 32767 is 14745.15, so 14745 still hits and
        // 14746 does not. Equal speeds, as with Warrior and Magician, give a chance of 0.5 and so
        // 16384.
        int lowestSafeDraw;
    } cases[] = {
        {UnitType::Warrior, UnitType::Scout, 14746},
        {UnitType::Warrior, UnitType::Magician, 16384},
        {UnitType::Scout, UnitType::Warrior, 18022},
    };
    for (const auto& [earlier, later, lowestSafeDraw] : cases) {
        for (const int draw : {lowestSafeDraw - 1, lowestSafeDraw}) {
            Scene scene{"#"};
            // A single draw, repeated, hits the same side in every exchange and so decides the
            // whole duel.
            scene.dice.draws = {draw};
            scene.units.add(makeUnit(earlier, {0, 0}, Owner::Player1));
            scene.units.add(makeUnit(later, {0, 0}, Owner::Player2));

            scene.units.resolveRound();

            EXPECT_EQ(scene.units.livingUnitAt({0, 0})->type(), draw == lowestSafeDraw ? later : earlier)
                << draw;
        }
    }
}

TEST(Round, EveryDuelStartsFromFreshDiceAndTheWoundedStrikeMoreSoftly) {
    Scene scene{"###"};
    // 0 hits the later unit and kMaxDraw the earlier one. The duel takes 19 draws, as the tenth
    // exchange ends with its first blow, so without a reseed the second duel would open on
    // kMaxDraw and hit the other side first.
    scene.dice.draws = {0, Dice::kMaxDraw};
    for (const Point cell : Path{{0, 0}, {2, 0}}) {
        scene.add<Magician>(cell, Owner::Player1);
        scene.add<Magician>(cell, Owner::Player2);
    }

    scene.units.resolveRound();

    // Lives after each exchange: 13:12, 11:10, 10:8, 9:6, 8:5, 7:4, 6:3, 5:2, 4:1, 4:0.
    EXPECT_EQ(scene.units.byId(1)->life(), 4);
    EXPECT_EQ(scene.units.byId(3)->life(), 4);
    EXPECT_EQ(scene.dice.reseedings, 2);
}

TEST(Round, BlowGrowsWithTheAttackersLifeAndShrinksWithTheDefendersToughness) {
    EXPECT_EQ(UnitList::hitDelta(100, 150), -3);
    EXPECT_EQ(UnitList::hitDelta(100, 20), -8);
    EXPECT_EQ(UnitList::hitDelta(50, 25), -6);
    // A unit with 1 life left still takes 1 from its enemy, so blows never fade to nothing.
    EXPECT_EQ(UnitList::hitDelta(1, 150), -1);
}

TEST(Round, StrongestFriendOnACellAbsorbsTheOthersEvenItsMagician) {
    Scene scene{"###"};
    Unit& magician = scene.add<Magician>({0, 0}, Owner::Player1);
    Unit& guard = scene.add<Warrior>({0, 0}, Owner::Player1);
    Unit& elder = scene.add<Scout>({2, 0}, Owner::Player1);
    Unit& younger = scene.add<Scout>({2, 0}, Owner::Player1);

    scene.units.resolveRound();

    // 15 + 100 makes 115, while 50 + 50 is cut to the Scout's maximum of 75. Between equals the
    // one added first stays.
    EXPECT_EQ(guard.life(), 115);
    EXPECT_EQ(elder.life(), 75);
    EXPECT_FALSE(magician.isAlive());
    EXPECT_FALSE(younger.isAlive());
}

TEST(Round, ClockDiceCoverTheRangeThatDuelsExpect) {
    Dice& dice = clockDice();
    dice.reseed();
    int lowerHalf = 0;
    for (int i = 0; i < 10'000; ++i) {
        const int draw = dice.draw();
        ASSERT_TRUE(draw >= 0 && draw <= 32767) << draw;
        // 16384 splits the 32768 allowed values in half. Over 10,000 fair draws the count strays
        // by about 50, so a margin of 500 hardly ever trips by chance.
        lowerHalf += draw < 16384 ? 1 : 0;
    }
    EXPECT_NEAR(lowerHalf, 5000, 500);
}

}  // namespace
}  // namespace brimtal
