/*
 * Pins down the edge cases of Map: cells off the board, copying, the text form and a refused size.
 * Terrain is read back as rows of '#' for land and '~' for water, which has height 0.
 */
#include "world/map.h"

#include <gmock/gmock.h>

#include "tests/support/failure.h"
#include "tests/support/scene.h"

namespace brimtal {
namespace {

using testing::ElementsAre;

TEST(Map, CellsOffTheBoardAreUnseenWaterThatCannotBeChanged) {
    Map map(3, 2, 1);
    // Stored row by row, (3,0) would share its index with (0,1), so the terrain check at the end
    // also catches a write that wraps round.
    for (const Point outside : Path{{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {1, -1}}) {
        map.setHeight(outside, 0);
        map.changeHeight(outside, -1);
        map.setVisibility(outside, Visibility::InSight);

        EXPECT_FALSE(map.isLand(outside)) << outside;
        EXPECT_EQ(map.visibility(outside), Visibility::Unseen) << outside;
    }
    EXPECT_THAT(terrainOf(map), ElementsAre("###", "###"));
}

TEST(Map, CopyKeepsTheFogButTakingTerrainDoesNot) {
    Scene scene{"##~", "###"};
    scene.map.setVisibility({2, 1}, Visibility::InSight);
    Map copy(scene.map);
    EXPECT_THAT(terrainOf(copy), ElementsAre("##~", "###"));

    scene.map.setHeight(0, 1, 0);
    scene.map.setVisibility({2, 1}, Visibility::Fogged);
    copy.copyTerrainFrom(scene.map);

    EXPECT_THAT(terrainOf(copy), ElementsAre("##~", "~##"));
    // Still in sight: the copy constructor brought the fog along, and copyTerrainFrom left it
    // alone.
    EXPECT_EQ(copy.visibility({2, 1}), Visibility::InSight);
}

TEST(Map, TextHoldsEachHeightInFull) {
    Scene scene{"#~", "##"};
    scene.map.setHeight({0, 1}, 2);
    scene.map.setHeight({1, 1}, 255);

    // Each line holds one column, x = 0 first, and the odd column puts its spaces before the
    // numbers.
    EXPECT_EQ(scene.map.toString(), "1 2 \n 0 255\n");
}

TEST(Map, NegativeSizeIsRefused) {
    EXPECT_EQ(failureOf([] { return Map(3, -1, 1); }), "Invalid map size.");
}

}  // namespace
}  // namespace brimtal
