/*
 * Checks how updateVisibility turns one player's units into a picture of the board. fogAfterUpdate
 * runs the update and renders a letter per cell, so most tests compare rows of text. The map keeps
 * its state between updates, and several results depend on what an earlier one left behind.
 */
#include <gmock/gmock.h>

#include "tests/support/scene.h"

namespace brimtal {
namespace {

using testing::ElementsAre;

// '.' unseen, 'f' fogged, 'r' remembered, 'S' in sight.
std::vector<std::string> fogAfterUpdate(Map& map, Owner player) {
    map.updateVisibility(player);
    std::vector<std::string> rows(static_cast<std::size_t>(map.size().y));
    forEachCell(map.size(), [&](Point cell) {
        // The letter is chosen by enum value, so this string must keep the order of Visibility.
        rows[static_cast<std::size_t>(cell.y)] += ".frS"[static_cast<int>(map.visibility(cell))];
    });
    return rows;
}

TEST(FogOfWar, UnitSeesWithinItsSightAndKnowsTheTerrainOneRingFurther) {
    Scene scene(Point{9, 7});
    // Sight 3 covers distances 0 to 2, and distance 3 gives the fogged ring. The enemy Scout and
    // the Summoner, whose sight is 0, add nothing.
    scene.add<Scout>({4, 3}, Owner::Player1, 999'999'999);
    scene.add<Scout>({0, 0}, Owner::Player2);
    scene.add<Summoner>({8, 6}, Owner::Player1);

    EXPECT_THAT(fogAfterUpdate(scene.map, Owner::Player1), ElementsAre("...fff...",  //
                                                                       ".ffSSSff.",  //
                                                                       ".fSSSSSf.",  //
                                                                       ".fSSSSSf.",  //
                                                                       ".fSSSSSf.",  //
                                                                       "..ffSff..",  //
                                                                       "....f...."));
}

TEST(FogOfWar, FallenUnitRevealsForOneMoreTurn) {
    Scene scene(Point{4, 1});
    scene.add<Warrior>({0, 0}, Owner::Player1).kill();
    EXPECT_THAT(fogAfterUpdate(scene.map, Owner::Player1), ElementsAre("SSf."));

    scene.units.resolveRound();
    EXPECT_THAT(fogAfterUpdate(scene.map, Owner::Player1), ElementsAre("fff."));
}

TEST(FogOfWar, GroundIsRememberedOnlyWhileSightSealsItOffFromTheFog) {
    Scene scene(Point{9, 1});
    Unit& warrior = scene.add<Warrior>({1, 0}, Owner::Player1);
    scene.map.updateVisibility(Owner::Player1);

    warrior.setPosition({4, 0});
    EXPECT_THAT(fogAfterUpdate(scene.map, Owner::Player1), ElementsAre("rrrSSSf.."));

    // Cells 3 to 5 drop out of sight beside the fog on 6, which spreads through them. Before, the
    // warrior's own sight stood between the fog and cells 0 to 2.
    warrior.setPosition({1, 0});
    EXPECT_THAT(fogAfterUpdate(scene.map, Owner::Player1), ElementsAre("SSSffff.."));
}

TEST(FogOfWar, NeutralSeesEverythingWithoutAnyUnits) {
    Map map(3, 1, 1);
    EXPECT_THAT(fogAfterUpdate(map, Owner::Neutral), ElementsAre("SSS"));
}

TEST(FogOfWar, HugeRegionFogsWithoutExhaustingTheStack) {
    Scene scene(Point{1, 500'000});
    scene.map.updateVisibility(Owner::Neutral);
    // From this one cell the fog has to spread over 500,000 cells to reach (0,0), far too deep for
    // one nested call per cell.
    scene.map.setVisibility({0, 499'999}, Visibility::Fogged);

    scene.map.updateVisibility(Owner::Player1);

    EXPECT_EQ(scene.map.visibility({0, 0}), Visibility::Fogged);
}

}  // namespace
}  // namespace brimtal
