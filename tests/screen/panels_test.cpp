/*
 * Draws on a board panel and on a menu panel nested in it, then compares pixels with the theme's
 * bitmaps or with fixed colours. Drawing is judged either on the layer that a panel has just drawn
 * on, read back at once, or in the window, which needs present() and is polled until it matches.
 */
#include <gtest/gtest.h>

#include "screen/al5_ui_engine.h"
#include "screen/al5_ui_menu.h"
#include "tests/support/picture.h"
#include "tests/support/scene.h"
#include "tests/support/stage.h"
#include "tests/support/wait_until.h"

namespace brimtal {
namespace {

struct Panels : testing::Test, Stage {
    Al5UIEngine board{screen.getSize(), {0, 0}, &graphics, &screen};
    Al5UIMenu menu{{128, 256}, {8, 32}, &graphics, &board};

    // Works because drawing leaves the panel's layer as Allegro's target bitmap, so it has to be
    // called right after drawing on the panel in question.
    static Picture lastDrawnLayer() { return Picture(al_get_target_bitmap()); }
    static bool windowShows(const BitmapPtr& bitmap, Point topLeft) {
        return waitUntil([&] { return Picture::ofWindow().shows(Picture(bitmap.get()), topLeft); });
    }
};

TEST_F(Panels, MouseIsReportedOnlyStrictlyInside) {
    // The menu's corner is at (8, 32), so window (9, 33) is (1, 1) in the panel. Offset 0 already
    // counts as outside, and so do 128 across and 256 down.
    const struct {
        Point inWindow;
        Point inPanel;
    } cases[] = {{{9, 33}, {1, 1}},   {{135, 287}, {127, 255}}, {{8, 33}, kNowhere},
                 {{9, 32}, kNowhere}, {{136, 287}, kNowhere},   {{135, 288}, kNowhere}};
    for (const auto& [inWindow, inPanel] : cases) {
        screen.mouse = inWindow;
        EXPECT_EQ(menu.mousePosition(), inPanel) << inWindow;
    }
}

TEST_F(Panels, ChildCoversItsParentUntilItMovesAway) {
    board.clearToBlack();
    board.drawTile(TileKind::Water, {8, 100});
    board.drawTile(TileKind::Grass, {300, 100});
    menu.drawFrame();
    menu.present();
    board.present();
    // Waiting for the grass first shows that the window has been painted, so the black pixel read
    // next belongs to the menu.
    ASSERT_TRUE(windowShows(graphics.grass, {300, 100}));
    EXPECT_EQ(Picture::ofWindow().at({72, 132}), 0x000000);

    // The menu now spans x 300 to 427 and hides the grass instead. Only the menu is presented
    // afterwards, so that alone has to bring back the water it uncovered.
    menu.moveBy({292, 0});
    menu.present();

    ASSERT_TRUE(windowShows(graphics.water, {8, 100}));
    EXPECT_EQ(Picture::ofWindow().at({364, 132}), 0x000000);
}

TEST_F(Panels, ResizingGivesFreshLayers) {
    menu.clearToBlack();
    menu.setSize({40, 30});
    menu.drawText("H", {10, 5});

    const Picture base = lastDrawnLayer();
    EXPECT_EQ(base.size(), Point(40, 30));
    EXPECT_EQ(base.at({0, 0}), Picture::kClear);
}

TEST_F(Panels, SpriteHangsFromItsPointInItsOwnersColours) {
    const struct {
        UnitType type;
        int owner;
        const BitmapPtr& sprite;
    } cases[] = {
        {UnitType::Warrior, 1, graphics.warrior[1]},         {UnitType::Scout, 2, graphics.scout[2]},
        {UnitType::TerraFormer, 0, graphics.terraFormer[0]}, {UnitType::Magician, 3, graphics.magician[0]},
        {UnitType::Spirit, -1, graphics.spirit[0]},
    };
    // Owners 1 and 2 have sprites of their own, while 0, 3 and -1 use index 0. The sprite starts
    // 32 pixels left of the given point, at 100 - 32 = 68, and drawing a Summoner there must leave
    // it intact.
    for (const auto& [type, owner, sprite] : cases) {
        board.clearToBlack();
        board.drawUnit(type, static_cast<Owner>(owner), {100, 40});
        board.drawUnit(UnitType::Summoner, Owner::Player1, {100, 40});

        EXPECT_TRUE(lastDrawnLayer().shows(Picture(sprite.get()), {68, 40})) << static_cast<int>(type);
    }
}

TEST_F(Panels, FogVeilsTheTileBeneathIt) {
    board.drawTile(TileKind::Grass, {100, 40});
    const Picture bare = lastDrawnLayer();

    board.drawUnit(UnitType::FogOverlay, Owner::Neutral, {100, 40});

    const Picture veiled = lastDrawnLayer();
    for (const Point pixel : Path{{110, 72}, {218, 72}}) {
        EXPECT_NE(veiled.at(pixel), bare.at(pixel)) << pixel;
    }
}

TEST_F(Panels, PathJoinsItsPointsInItsColour) {
    board.clearToBlack();
    board.drawPath({{10, 10}, {50, 50}, {90, 10}}, 0xFF9900);

    const Picture base = lastDrawnLayer();
    EXPECT_EQ(base.at({30, 30}), 0xFF9900);
    // The centre of this pixel is (69.5, 30.5), which lies on the second leg, where x + y = 100.
    // Pixel (50, 10) would be coloured only if the path were closed.
    EXPECT_EQ(base.at({69, 30}), 0xFF9900);
    EXPECT_EQ(base.at({50, 10}), 0x000000);
}

TEST_F(Panels, MenuRowIsStyledByItsState) {
    const struct {
        ItemState state;
        int text;
        int bars;
    } cases[] = {{ItemState::Plain, 0x7F7F7F, 0},
                 {ItemState::Selectable, 0xBFBFBF, 0},
                 {ItemState::Selected, 0xFFFFFF, 0xFF0000},
                 {ItemState::Heading, 0xFF0000, 0}};
    for (const auto& [state, text, bars] : cases) {
        menu.drawFrame();
        menu.drawTextCentredAt("\u2588", state, 64);  // A full block.

        const Picture base = lastDrawnLayer();
        EXPECT_EQ(base.at({64, 74}), text);
        EXPECT_EQ(base.at({48, 64}), bars);
        EXPECT_EQ(base.at({79, 88}), bars);
    }
}

TEST_F(Panels, ThemesTilesMeetWithoutGapOrOverlap) {
    for (const BitmapPtr* bitmap : {&graphics.grass, &graphics.water, &graphics.tileFog}) {
        const Picture tile(bitmap->get());
        ASSERT_EQ(tile.size(), Point(128, 64));
        int faults = 0;
        forEachCell(tile.size(), [&](Point pixel) {
            int layers = 0;
            // Lays the tile and its four diagonal neighbours over each other. Pixel (0, 0), for
            // example, may be filled by the tile itself or by pixel (96, 32) of the upper left
            // neighbour, but not by both or neither.
            for (const Point corner : Path{{0, 0}, {-96, -32}, {-96, 32}, {96, -32}, {96, 32}}) {
                layers += tile.at(pixel - corner) != Picture::kClear ? 1 : 0;
            }
            faults += layers != 1 ? 1 : 0;
        });
        EXPECT_EQ(faults, 0);
    }
}

}  // namespace
}  // namespace brimtal
