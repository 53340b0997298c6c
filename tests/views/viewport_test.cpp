/*
 * Drives a Viewport, the window onto a board, through centring, picking, edge scrolling and the
 * range of cells in view. Each test builds it from a board size in cells, a tile size and a view
 * size in pixels, and compares pixels or cells with worked values. Columns lie three quarters of a
 * tile apart and odd ones sit half a tile lower, which explains most of the numbers.
 */
#include "views/viewport.h"

#include <gtest/gtest.h>

#include "tests/support/scene.h"

namespace brimtal {
namespace {

constexpr Point kTile{128, 64};
constexpr Point kWindow{640, 480};

TEST(Viewport, CentresOnACellWithinItsLimitsAndKeepsASmallBoardCentred) {
    // The corner of cell (8,7) lies at (768,448), so half a tile more and half a view less give
    // (512,240). Cell (0,0) would need (-256,-208) and stops at the limit of (-96,-32).
    const struct {
        Point board;
        Point view;
        Point cell;
        Point scroll;
    } cases[] = {
        {{20, 15}, kWindow, {0, 0}, {-96, -32}},   {{20, 15}, kWindow, {19, 14}, {1400, 544}},
        {{20, 15}, kWindow, {8, 7}, {512, 240}},   {{20, 15}, kWindow, {9, 7}, {608, 272}},
        {{4, 6}, {800, 500}, {3, 5}, {-196, -42}}, {{4, 6}, {600, 416}, {3, 5}, {-96, 32}},
        {{4, 6}, {601, 417}, {3, 5}, {-96, 0}},
    };
    for (const auto& [board, view, cell, scroll] : cases) {
        Viewport viewport(board, kTile, view);
        viewport.centreOn(cell);
        EXPECT_EQ(viewport.scroll(), scroll) << board << " in " << view << " on " << cell;
    }
}

TEST(Viewport, PicksCellsByPlainColumnsAndRows) {
    Viewport viewport({20, 15}, kTile, kWindow);
    viewport.centreOn({0, 0});
    EXPECT_EQ(viewport.cellToPixel({3, 2}), Point(288 + 96, 160 + 32));

    // Cell (3,2) has its corner at x 384, yet column 3 is picked only from 400 on; 399 still
    // belongs to column 2.
    const struct {
        Point pixel;
        Point cell;
    } cases[] = {{{399, 223}, {2, 2}}, {{399, 224}, {2, 3}}, {{400, 224}, {3, 2}},
                 {{400, 191}, {3, 1}}, {{50, 10}, {0, 0}},   {{10, 10}, {-1, 0}}};
    for (const auto& [pixel, cell] : cases) {
        EXPECT_EQ(viewport.pixelToCell(pixel), cell) << pixel;
    }
}

TEST(Viewport, ScrollsFivePixelsAtATimeNearAnEdgeAndStopsOnTheLimit) {
    Viewport viewport({20, 15}, kTile, kWindow);
    for (const Point mouse : Path{kNowhere, {32, 32}, {608, 448}}) {
        EXPECT_FALSE(viewport.scrollAtEdges(mouse)) << mouse;
    }
    EXPECT_TRUE(viewport.scrollAtEdges({609, 31}));
    EXPECT_EQ(viewport.scroll(), Point(4, -6));

    // From (4,-6), steps of five would run on to 1404 and -36, so the last ones are cut to the
    // limit. A call that moves nothing returns false and ends the loop.
    while (viewport.scrollAtEdges({639, 1})) {
    }
    EXPECT_EQ(viewport.scroll(), Point(1400, -32));

    EXPECT_FALSE(Viewport({4, 6}, kTile, {800, 500}).scrollAtEdges({1, 499}));
}

TEST(Viewport, VisibleCellsHoldEveryTileThatReachesIntoTheView) {
    constexpr Point kBoard{30, 30};
    for (const Point tile : Path{kTile, {50, 33}}) {
        Viewport viewport(kBoard, tile, kWindow);
        viewport.centreOn({0, 0});
        while (viewport.scrollAtEdges(kWindow - Point{1, 1})) {
            const Viewport::CellRange range = viewport.visibleCells();
            // Without this cap a range over the whole board would pass. For tiles of 128 by 64 it
            // allows 9 by 10 cells out of 30 by 30.
            ASSERT_FALSE((range.end - range.first).anyGreater({640 * 4 / 3 / tile.x + 3, 480 / tile.y + 3}));
            forEachCell(kBoard, [&](Point cell) {
                const Point corner = viewport.cellToPixel(cell);
                if (corner.allLess(kWindow) && corner.allGreater(-tile)) {
                    ASSERT_TRUE(!cell.anyLess(range.first) && cell.allLess(range.end))
                        << cell << viewport.scroll();
                }
            });
        }
    }
}

}  // namespace
}  // namespace brimtal
