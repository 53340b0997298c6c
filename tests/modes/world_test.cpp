/*
 * Tests the match itself without any screen: each test loads a map from text, lets World summon or
 * save, and looks at the units. Cases of summoning are read off the ids that new Spirits get,
 * which count on from the highest id in the map.
 */
#include "modes/world.h"

#include <gtest/gtest.h>

#include "storage/al5_fs_handler.h"
#include "tests/support/captured.h"
#include "tests/support/scene.h"
#include "tests/support/temporary_home.h"

namespace brimtal {
namespace {

struct Match : testing::Test {
    TemporaryHome home;
    Al5FSHandler fs;

    World load(const std::string& text) { return {home.write("test.map", text), &fs}; }
};

TEST_F(Match, SummonerOnLandCallsOneSpiritForEachOwnMagicianWithinThreeCells) {
    // Column 1 is water and column -1 is off the board. A dead Magician still counts: column 3 is
    // near those in columns 0 and 2, column 4 only near the dead one in column 2, and column 6
    // near neither, as the limit is 3.
    const struct {
        int column;
        int spirits;
    } cases[] = {{0, 2}, {1, 0}, {2, 2}, {3, 2}, {4, 1}, {6, 0}, {-1, 0}};
    for (const auto& [column, spirits] : cases) {
        // The Magician in column 2 is dead, and the one in column 6 is an enemy.
        World world = load(
            "BTmap_V02 7 1 1 0 1 1 1 1 1\n"
            "1 ; 1 ; 6 ; 0 , 0 ; 0 ; 0\n"
            "2 ; 2 ; 4 ; 6 , 0 ; 15 ; 15\n"
            "3 ; 1 ; 4 ; 2 , 0 ; 0 ; 15\n"
            "999999990 ; 1 ; 4 ; 0 , 0 ; 15 ; 15\n");
        world.units()->byId(1)->addWaypoint({column, 0});

        world.summonSpirits();

        EXPECT_EQ(world.units()->lastId() - 999'999'990, spirits) << "column " << column;
    }
}

TEST_F(Match, SpiritsAreNumberedInTheOrderOfTheirSummonersIds) {
    // The Summoners are listed against the order of their ids. Number 2 still comes first, so
    // Spirit 4 appears at (2, 0) and Spirit 5 at (1, 0).
    World world = load(
        "BTmap_V02 3 1 1 1 1\n"
        "3 ; 2 ; 6 ; 1 , 0 ; 0 ; 0\n"
        "2 ; 2 ; 6 ; 2 , 0 ; 0 ; 0\n"
        "1 ; 2 ; 4 ; 0 , 0 ; 15 ; 15\n");

    world.summonSpirits();

    EXPECT_EQ(world.units()->byId(4)->toString(), "4 ; 2 ; 5 ; 2 , 0 ; 5 ; 5 ; 2 , 0 | 2 , 0 | ");
    EXPECT_EQ(world.units()->byId(5)->position(), Point(1, 0));
}

TEST_F(Match, GameSavedOnTheVeryFirstStartIsFoundAndCanStillSummon) {
    World world = load("BTmap_V01 2 1 14 01\n");
    // The new place of the Summoner has to survive saving and loading, because the Spirit is
    // called there only afterwards.
    world.units()->selectNext(UnitType::Summoner, Owner::Player1)->addWaypoint({1, 0});
    ASSERT_TRUE(world.saveGame());
    EXPECT_TRUE(home.has(TemporaryHome::kSaveGame));

    World continued(kSaveGameMap, &fs);
    continued.summonSpirits();

    ASSERT_NE(continued.units()->livingUnitAt({1, 0}), nullptr);
    EXPECT_EQ(continued.units()->livingUnitAt({1, 0})->type(), UnitType::Spirit);
}

TEST_F(Match, FailedSaveIsReported) {
    // A file of this name keeps the save folder from being made.
    home.write(".config/brimtal/save", "a file where the folder should be");
    Captured errors(std::cerr);

    EXPECT_FALSE(load("BTmap_V01 1 1 14\n").saveGame());

    EXPECT_EQ(errors.take(), "Failed to write '" + home.path(TemporaryHome::kSaveGame) + "'.\n");
}

}  // namespace
}  // namespace brimtal
