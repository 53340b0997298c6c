/*
 * Checks how UnitList gives out ids, finds, selects and drops units, and how a copy is made and
 * merged back. A unit keeps its id for as long as it exists, and lookup, removal and merging all
 * go by it. The tests mix these calls to show that the selection and the last id given out hold up
 * while units come and go.
 */
#include "world/unit_list.h"

#include <gmock/gmock.h>

#include "tests/support/scene.h"

namespace brimtal {
namespace {

using testing::ElementsAre;

std::vector<int> idsOf(const UnitList& units) {
    std::vector<int> ids;
    for (const Unit* unit : units.inIdOrder()) {
        ids.push_back(unit->id());
    }
    return ids;
}

TEST(UnitList, IdsAreUniqueAndNeverReused) {
    Scene scene{"###"};
    scene.add<Warrior>({0, 0}, Owner::Player1, 999'999'999);
    scene.add<Scout>({1, 0}, Owner::Player1, 7);
    auto impostor = std::make_unique<Spirit>(Point{2, 0}, Owner::Player2);
    impostor->setId(7);
    scene.units.add(std::move(impostor));
    scene.units.add(nullptr);
    // The units went in the other way round, and both the second unit with id 7 and the null
    // pointer are ignored.
    EXPECT_THAT(idsOf(scene.units), ElementsAre(7, 999'999'999));
    EXPECT_EQ(scene.units.byId(7)->type(), UnitType::Scout);

    EXPECT_EQ(scene.units.removeById(999'999'999)->type(), UnitType::Warrior);
    EXPECT_EQ(scene.units.removeById(999'999'999), nullptr);
    // The highest id has just left the list, yet counting goes on from it and not from 7.
    EXPECT_EQ(scene.add<Spirit>({2, 0}, Owner::Player1).id(), 1'000'000'000);
}

TEST(UnitList, OnlyTheLivingAreFoundOnACellOrCounted) {
    Scene scene{"##"};
    scene.add<Summoner>({0, 0}, Owner::Player1);
    scene.add<Magician>({0, 0}, Owner::Player1).kill();
    Unit& first = scene.add<Magician>({0, 0}, Owner::Player2);
    scene.add<Scout>({0, 0}, Owner::Player2);

    // The Summoner and the dead Magician were added earlier and are passed over.
    EXPECT_EQ(scene.units.selectLivingUnitAt({0, 0}), &first);
    EXPECT_EQ(scene.units.selectLivingUnitAt({1, 0}), nullptr);
    // A cell without a match clears the selection instead of leaving the old one.
    EXPECT_EQ(scene.units.selectedUnit(), nullptr);
    // Player1 has only a Summoner and a dead Magician, and neither counts, even with None as the
    // type.
    EXPECT_FALSE(scene.units.hasLiving(UnitType::None, Owner::Player1));
    EXPECT_TRUE(scene.units.hasLiving(UnitType::Magician, Owner::Neutral));
}

TEST(UnitList, SelectionCyclesThroughTheMatchesDeadOrAlive) {
    Scene scene{"####"};
    UnitList& units = scene.units;
    EXPECT_EQ(units.selectNext(UnitType::None, Owner::Neutral), nullptr);
    Unit& first = scene.add<Warrior>({0, 0}, Owner::Player1);
    Unit& enemy = scene.add<Warrior>({1, 0}, Owner::Player2);
    Unit& dead = scene.add<Scout>({2, 0}, Owner::Player1);
    Unit& last = scene.add<Summoner>({3, 0}, Owner::Player1);
    dead.kill();

    // With nothing selected, stepping back begins at the end of the list. None takes in the
    // Summoner here, unlike in hasLiving.
    EXPECT_EQ(units.selectPrevious(UnitType::None, Owner::Player1), &last);
    EXPECT_EQ(units.selectNext(UnitType::None, Owner::Player1), &first);
    EXPECT_EQ(units.selectNext(UnitType::None, Owner::Player1), &dead);
    // The selected unit is the only match, so the search comes round to it again.
    EXPECT_EQ(units.selectNext(UnitType::Scout, Owner::Player1), &dead);
    EXPECT_EQ(units.selectPrevious(UnitType::Warrior, Owner::Neutral), &enemy);
    // Without a match the result is null, but the selection stays where it was.
    EXPECT_EQ(units.selectNext(UnitType::Magician, Owner::Player1), nullptr);
    EXPECT_EQ(units.selectedUnit(), &enemy);

    units.selectLivingUnitAt(kNowhere);
    EXPECT_EQ(units.selectNext(UnitType::None, Owner::Neutral), &first);
}

TEST(UnitList, SelectionStaysOnItsUnitWhenOthersLeave) {
    Scene scene{"#####"};
    scene.add<Warrior>({0, 0}, Owner::Player1).kill();
    const int removed = scene.add<Warrior>({1, 0}, Owner::Player1).id();
    Unit& chosen = scene.add<Scout>({2, 0}, Owner::Player1);
    Unit& next = scene.add<Scout>({3, 0}, Owner::Player1);
    scene.add<Scout>({4, 0}, Owner::Player1);
    scene.units.selectLivingUnitAt({2, 0});

    // The dead unit ahead of the chosen one goes, and then a living one, so the chosen unit moves
    // up twice; the selection has to follow the unit and not its place.
    scene.units.clearReport();
    scene.units.removeById(removed);
    EXPECT_EQ(scene.units.selectedUnit(), &chosen);

    chosen.kill();
    scene.units.clearReport();
    EXPECT_EQ(scene.units.selectedUnit(), nullptr);

    scene.units.selectLivingUnitAt({3, 0});
    // Another Scout stands next in the list, and the selection must not slip on to it.
    scene.units.removeById(next.id());
    EXPECT_EQ(scene.units.selectedUnit(), nullptr);
}

TEST(UnitList, ClearingTheReportDropsTrailsAndTheDeadButNotOrdersOrSummoners) {
    Scene scene{"####"};
    Unit& walker = scene.add<Warrior>({0, 0}, Owner::Player1);
    scene.add<Warrior>({0, 0}, Owner::Player1).kill();
    scene.add<Summoner>({0, 0}, Owner::Player1);
    walker.addWaypoint({3, 0});
    scene.units.resolveRound();

    scene.units.clearReport();

    // A Summoner has 0 life from the start, so clearing cannot go by life alone: id 2 is dropped
    // and id 3 stays.
    EXPECT_THAT(idsOf(scene.units), ElementsAre(1, 3));
    EXPECT_EQ(walker.trail(), (Path{{2, 0}}));
    EXPECT_EQ(walker.path(), (Path{{3, 0}}));
}

TEST(UnitList, CopyKeepsWoundsButNoOrdersOrSelectionAndMergingCarriesOneSidesOrdersBack) {
    Scene scene{"####"};
    Unit& ours = scene.add<Warrior>({0, 0}, Owner::Player1);
    Unit& theirs = scene.add<Warrior>({3, 0}, Owner::Player2);
    ours.changeLife(-30);
    // Saves 70 as the life at the start of the round; the next loss makes 60, so the copy has two
    // different values to carry.
    ours.snapshotLife();
    ours.changeLife(-10);
    ours.addWaypoint({2, 0});
    scene.units.selectLivingUnitAt({0, 0});

    UnitList copy(scene.units);
    EXPECT_EQ(copy.selectedUnit(), nullptr);
    EXPECT_EQ(copy.byId(ours.id())->life(), 60);
    EXPECT_EQ(copy.byId(ours.id())->lifeAtRoundStart(), 70);
    // Had the copy kept the order to (2,0), this would extend it, and the merged path would be
    // longer than the single step to (1,0).
    copy.byId(ours.id())->addWaypoint({1, 0});
    copy.byId(theirs.id())->addWaypoint({2, 0});
    // Player1's orders from the copy replace those in the scene, while the order given to the
    // enemy stays behind.
    scene.units.mergeFrom(&copy, Owner::Player1);

    EXPECT_EQ(ours.path(), (Path{{1, 0}}));
    EXPECT_EQ(theirs.path(), Path{});
}

TEST(UnitList, MergingBringsDeathsAndLivingNewcomersAndRemovesNothing) {
    Scene scene{"####"};
    Unit& doomed = scene.add<Warrior>({0, 0}, Owner::Player1);
    scene.add<Warrior>({1, 0}, Owner::Player2);
    UnitList copy(scene.units);
    doomed.kill();
    scene.units.removeById(2);
    scene.add<Spirit>({2, 0}, Owner::Player2);
    scene.add<Spirit>({3, 0}, Owner::Player2).kill();

    UnitList stale(copy);
    copy.mergeAllFrom(&scene.units);
    // Unit 2 stays although the source no longer has it, and unit 3 is a living newcomer. Unit 4
    // is dead and left out, yet it still counts for lastId.
    EXPECT_THAT(idsOf(copy), ElementsAre(1, 2, 3));
    EXPECT_FALSE(copy.byId(1)->isAlive());
    EXPECT_EQ(copy.lastId(), 4);

    copy.mergeAllFrom(&stale);
    // Merging raises the last id of the source as well, so neither list gives a new unit an id
    // that the other has used.
    EXPECT_EQ(stale.lastId(), 4);
}

}  // namespace
}  // namespace brimtal
