/*
 * Tests the board view from both sides: what it draws for a given board, and what it answers to
 * keys and the mouse. A recording panel turns drawing calls into lines of text, so that a test
 * compares their order as well as their content. BoardView makes an engine for one drawing, while
 * BoardCommands keeps one engine through a test and looks at paths, selection and mouse after each
 * input.
 */
#include "views/engine.h"

#include <sstream>

#include <gmock/gmock.h>

#include "tests/support/scene.h"
#include "tests/support/stage.h"

namespace brimtal {
namespace {

using enum EventCode;
using testing::ElementsAre;

// Notes what is drawn, with pixels counted from the corner of cell (0, 0).
class RecordingPanel final : public Al5UIEngine {
public:
    using Al5UIEngine::Al5UIEngine;

    Point origin;
    std::vector<std::string> calls;

private:
    void clearToBlack() override { calls.emplace_back("clear"); }
    void drawTile(TileKind kind, Point at) override { note("tile", static_cast<int>(kind), {at}); }
    void drawFocus(FocusKind kind, Point at) override { note("focus", static_cast<int>(kind), {at}); }
    void drawLine(Point from, Point to, int rgb) override { note("line", rgb, {from, to}); }
    void drawPath(const Path& points, int rgb) override { note("path", rgb, points); }
    void drawUnit(UnitType type, Owner owner, Point at) override {
        // The owner is the first hex digit and the type the second: 25 is type 5 of owner 2, and 7
        // has owner 0.
        note("unit", static_cast<int>(owner) * 0x10 + static_cast<int>(type), {at});
    }

    void note(const char* what, int number, const Path& points) {
        std::ostringstream call;
        call << what << ' ' << std::hex << number << ' ';
        for (const Point point : points) {
            call << point - origin;
        }
        calls.push_back(call.str());
    }
};

struct BoardView : testing::Test, Stage {
    RecordingPanel panel{screen.getSize(), {0, 0}, &graphics, &screen};

    std::vector<std::string> drawingOf(Scene& scene, const Path& remembered = {}) {
        Engine engine(&scene.map, &scene.units, &panel, Owner::Player1);
        for (const Point cell : remembered) {
            scene.map.setVisibility(cell, Visibility::Remembered);
        }
        panel.origin = engine.cellToPixel({0, 0});
        engine.draw();
        return panel.calls;
    }

    std::vector<std::string> spritesOf(Scene& scene, const Path& remembered = {}) {
        std::vector<std::string> calls = drawingOf(scene, remembered);
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("unit"); });
        return calls;
    }
};

// Columns are 96 pixels apart and odd ones lie 32 lower, so cell (1,0) has its corner at (96,32).
// Lines run through the tile's middle, (64,32) from its corner, and a trail names its first point
// twice. Trails are grey and plans orange; the selected unit's come again in yellow and red.
TEST_F(BoardView, DrawsTerrainThenLinesThenMarksThenTheUnitsInSight) {
    Scene scene{"##~#"};
    // The huge id puts the warrior last among the trails and the units, although it is added
    // first.
    Unit& warrior = scene.add<Warrior>({0, 0}, Owner::Player1, 999'999'999);
    scene.add<Summoner>({3, 0}, Owner::Player1, 1);
    scene.add<Spirit>({0, 0}, Owner::Player2, 2);
    scene.add<Scout>({2, 0}, Owner::Player2, 3);
    warrior.addWaypoint({1, 0});
    // Life is a bar of one pixel a point, in columns of 48: the pale one for 100 points takes 48,
    // 48 and 4, and the red one for the 48 left fills one column.
    warrior.changeLife(-52);
    scene.units.selectLivingUnitAt({0, 0});

    EXPECT_THAT(drawingOf(scene), testing::ElementsAreArray({
                                      "clear",
                                      "tile 1 (0,0)",
                                      "tile 1 (96,32)",
                                      "tile 0 (192,0)",
                                      "unit 7 (192,0)",
                                      "tile 2 (288,32)",  //
                                      "path 7f7f7f (352,64)(352,64)",
                                      "path 7f7f7f (64,32)(64,32)",   //
                                      "path ff9900 (64,32)(160,64)",  //
                                      "path ffff00 (64,32)(64,32)",
                                      "path ff0000 (64,32)(160,64)",  //
                                      "focus 1 (0,0)",
                                      "focus 0 (288,32)",  //
                                      "unit 25 (64,0)",
                                      "line ff7777 (86,48)(86,43)",
                                      "line ff0000 (85,48)(85,43)",  //
                                      "unit 11 (64,0)",
                                      "line ff7777 (86,48)(86,0)",
                                      "line ff7777 (88,48)(88,0)",  //
                                      "line ff7777 (90,48)(90,44)",
                                      "line ff0000 (85,48)(85,0)",  //
                                  }));
}

// The waypoint gives no plan line once the unit is dead, and its bar has no red part. The selected
// enemy brings neither yellow and red lines nor a focus.
TEST_F(BoardView, FallenUnitKeepsItsTrailAndPaleBarAndASelectedEnemyShowsNoPlans) {
    Scene scene{"##"};
    Unit& fallen = scene.add<Spirit>({0, 0}, Owner::Player1);
    fallen.addWaypoint({1, 0});
    fallen.kill();
    scene.add<Summoner>({1, 0}, Owner::Player2);
    scene.units.selectNext(UnitType::None, Owner::Player2);

    EXPECT_THAT(drawingOf(scene),
                ElementsAre("clear", "tile 1 (0,0)", "tile 1 (96,32)", "path 7f7f7f (64,32)(64,32)",
                            "unit 15 (64,0)", "line ff7777 (86,48)(86,43)"));
}

TEST_F(BoardView, TrailRunsThroughEveryCellThatWasWalked) {
    Scene scene{"###"};
    // The order names a cell two columns away; the walk passes (1,0), whose middle (160,64) must
    // be in the trail.
    scene.add<Warrior>({0, 0}, Owner::Player1).addWaypoint({2, 0});
    scene.units.resolveRound();
    scene.units.selectLivingUnitAt({2, 0});

    EXPECT_THAT(drawingOf(scene), testing::IsSupersetOf({"path 7f7f7f (64,32)(64,32)(160,64)(256,32)",
                                                         "path ffff00 (64,32)(64,32)(160,64)(256,32)"}));
}

// Fog is drawn through drawUnit too, as number 7. Cell (2,0) is out of sight and gets it, while
// (3,0) is remembered and shows the scout, 22, at 288 + 64 = 352.
TEST_F(BoardView, RememberedCellShowsItsUnitAndOnlyAFoggedOneTheFog) {
    Scene scene{"####"};
    scene.add<Warrior>({0, 0}, Owner::Player1);
    scene.add<Scout>({3, 0}, Owner::Player2);

    EXPECT_THAT(spritesOf(scene, {{3, 0}}),
                ElementsAre("unit 7 (192,0)", "unit 11 (64,0)", "unit 22 (352,32)"));
}

// The units are added in falling id order, so that order cannot give this result: the dead 2 and 4
// come first, then the living 1 and 3.
TEST_F(BoardView, LivingAreDrawnOverTheDeadAndEachInIdOrder) {
    Scene scene{"#"};
    scene.add<Magician>({0, 0}, Owner::Player2, 4).kill();
    scene.add<Warrior>({0, 0}, Owner::Player1, 3);
    scene.add<Spirit>({0, 0}, Owner::Player1, 2).kill();
    scene.add<Scout>({0, 0}, Owner::Player1, 1);

    EXPECT_THAT(spritesOf(scene),
                ElementsAre("unit 15 (64,0)", "unit 24 (64,0)", "unit 12 (64,0)", "unit 11 (64,0)"));
}

struct BoardCommands : BoardView {
    Scene scene{Point{20, 15}};
    Unit& own = scene.add<Warrior>({4, 1}, Owner::Player1);
    Unit& enemy = scene.add<Warrior>({9, 9}, Owner::Player2);
    Engine engine{&scene.map, &scene.units, &panel, Owner::Player1};

    void pointAt(Point cell) { screen.mouse = engine.cellToPixel(cell) + Point{64, 32}; }
};

// Odd columns lie half a cell lower, so a diagonal step changes the row number only every other
// time: Keypad3 goes from (4,1) to (5,1) and then to (6,2). The first Keypad2 finds no unit
// selected and adds nothing. The eleven keys in the loop give ten waypoints, since the second
// Keypad8 meets the top edge at (8,0).
TEST_F(BoardCommands, KeypadWalksARouteFromTheEndOfTheOrdersAndStopsAtTheEdge) {
    EXPECT_EQ(engine.dispatch(Keypad2), OrdersChanged);
    EXPECT_EQ(engine.dispatch(Keypad6), SelectionChanged);
    for (const EventCode key : {Keypad3, Keypad3, Keypad9, Keypad9, Keypad8, Keypad8, Keypad1, Keypad1,
                                Keypad2, Keypad7, Keypad7}) {
        EXPECT_EQ(engine.dispatch(key), OrdersChanged);
    }

    EXPECT_EQ(own.path(),
              (Path{{5, 1}, {6, 2}, {7, 1}, {8, 1}, {8, 0}, {7, 0}, {6, 1}, {6, 2}, {5, 1}, {4, 1}}));
}

// With nothing selected, going backwards begins at the last own unit; going forwards from there
// wraps round to the first and passes over the enemy.
TEST_F(BoardCommands, Keypad4SelectsBackwardsAnd6Forwards) {
    scene.add<Scout>({5, 5}, Owner::Player1);
    Unit& last = scene.add<Scout>({6, 6}, Owner::Player1);

    engine.dispatch(Keypad4);
    EXPECT_EQ(scene.units.selectedUnit(), &last);
    engine.dispatch(Keypad6);
    EXPECT_EQ(scene.units.selectedUnit(), &own);
}

TEST_F(BoardCommands, KeypadCanCancelAnEnemysOrdersButNotGiveAny) {
    enemy.addWaypoint({9, 8});
    scene.units.selectLivingUnitAt(enemy.position());

    engine.dispatch(Keypad8);
    EXPECT_EQ(enemy.path().size(), 1U);
    engine.dispatch(Keypad5);
    EXPECT_EQ(enemy.path(), Path{});
    engine.dispatch(Keypad4);
    EXPECT_EQ(scene.units.selectedUnit(), &own);
}

TEST_F(BoardCommands, ButtonsPointAtACellOnlyFromInsideThePanel) {
    const std::pair<EventCode, EventCode> answers[] = {{LeftPressed, Confirm},
                                                       {LeftHeld, LeftHeld},
                                                       {RightPressed, RightPressed},
                                                       {RightHeld, RightHeld},
                                                       {MiddlePressed, Redrawn}};
    Point cell{3, 0};
    for (const auto& [input, answer] : answers) {
        // Each input gets a new cell, so the hovered cell must come from this input and not from
        // the one before.
        ++cell.y;
        pointAt(cell);
        EXPECT_EQ(engine.dispatch(input), answer);

        screen.mouse = {0, 200};
        EXPECT_EQ(engine.dispatch(input), None);
        EXPECT_EQ(engine.hoveredCell(), cell);
    }
}

TEST_F(BoardCommands, MiddleClickCentresOnANewCellAndMovingNearAnEdgeScrolls) {
    pointAt({5, 6});
    engine.dispatch(MiddlePressed);
    // Worked out afresh, because the click moved the view: the cell now lies in the middle of the
    // window, where another click has nothing to change.
    pointAt({5, 6});
    EXPECT_EQ(screen.mouse, Point(320, 240));
    EXPECT_EQ(engine.dispatch(MiddlePressed), None);
    EXPECT_EQ(engine.dispatch(Other), None);

    screen.mouse = {639, 240};
    panel.calls.clear();
    EXPECT_EQ(engine.dispatch(Other), Redrawn);
    EXPECT_FALSE(panel.calls.empty());
    // The scroll towards the right edge moved the cell from 320 to 315, five pixels to the left.
    pointAt({5, 6});
    EXPECT_EQ(screen.mouse, Point(315, 240));
}

}  // namespace
}  // namespace brimtal
