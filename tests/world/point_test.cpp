/*
 * Checks the arithmetic and comparisons of Point, and its distance between hexagons that are
 * numbered by plain columns and rows.
 */
#include "world/point.h"

#include <gtest/gtest.h>

#include "tests/support/scene.h"

namespace brimtal {
namespace {

TEST(Point, ComparesAndComputesOnBothAxes) {
    EXPECT_EQ(Point().toString(), "(-1,-1)");
    // Division drops the fraction towards zero, so -3 / 2 is -1.
    EXPECT_EQ(Point(7, -3) / 2, Point(3, -1));
    EXPECT_EQ(-(Point(1, 2) * 3 - Point(1, 1)), Point(-2, -5));

    Point moved{1, 1};
    EXPECT_EQ(moved += Point(2, 3), Point(3, 4));
    EXPECT_EQ(moved -= Point(1, 0), Point(2, 4));

    EXPECT_FALSE(moved.allLess(moved) || moved.allGreater(moved) || moved.anyLess(moved));
    EXPECT_TRUE(moved.anyLess({3, 0}) && moved.anyGreater({3, 0}));
    EXPECT_FALSE(moved.allLess({3, 0}) || moved.allGreater({3, 0}));
}

TEST(Point, HexDistanceIsTheNumberOfStepsBetweenNeighbours) {
    constexpr Point kSize{9, 9};
    forEachCell(kSize, [&](Point start) {
        Grid<int> steps(kSize, -1);
        // Spreads out breadth first, so a cell has its final count of steps when its turn comes;
        // -1 marks cells not reached yet.
        steps[start] = 0;
        Path reached{start};
        // reached grows during the loop, hence the index and the copied cell.
        for (std::size_t next = 0; next < reached.size(); ++next) {
            const Point cell = reached[next];
            ASSERT_EQ(start.hexDistance(cell), steps[cell]) << start << " to " << cell;
            for (const Point neighbour : cell.neighbours()) {
                if (steps.contains(neighbour) && steps[neighbour] < 0) {
                    steps[neighbour] = steps[cell] + 1;
                    reached.push_back(neighbour);
                }
            }
        }
    });
}

TEST(Point, OddColumnsSitLowerButNotLeftOfTheBoard) {
    EXPECT_EQ(Point(0, 0).hexDistance({1, -1}), 1);
    EXPECT_EQ(Point(0, 0).hexDistance({1, 1}), 2);
    // Column -1 does not sit lower: (0,5) touches row 6 there, while in column 1 its neighbours
    // are rows 4 and 5.
    EXPECT_EQ(Point(0, 5).hexDistance({-1, 6}), 1);
}

}  // namespace
}  // namespace brimtal
