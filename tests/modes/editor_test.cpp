/*
 * Plays scripted mouse strokes and clicks into the editor, saves, and loads the saved file as a
 * World to compare its terrain and units. The results are thus what a later game would find, not
 * the editor's inner state. The last tests cover what the editor opens when the save is unreadable
 * or damaged.
 */
#include "modes/editor.h"

#include <gmock/gmock.h>

#include "modes/world.h"
#include "tests/modes/scripted_game.h"

namespace brimtal {
namespace {

using enum EventCode;
using testing::ElementsAre;

struct MapEditor : ScriptedGame {
    // All water but for the bottom row, which has a Magician of Player 1 at its left end and a
    // Warrior of Player 2 at its right.
    MapEditor() { useMap("00 00 00 00  00 00 00 00  00 00 00 00  14 01 01 21"); }

    RunModeId runEditor() { return run(Editor(&graphics, &screen, &fs)); }

    // Adds the last two clicks to the script and then plays all of it, so the strokes must be
    // queued before.
    World editAndSave() {
        click("Save map");
        click("Quit");
        runEditor();
        return {kSaveGameMap, &fs};
    }
};

TEST_F(MapEditor, StrokesPaintAndEraseAndGoOnWhenTheMouseComesBack) {
    atCell({1, 1}, LeftPressed);
    atCell({2, 1}, LeftHeld);
    atPixel({700, 200}, LeftHeld);
    atCell({3, 0}, LeftHeld);
    // An event without a button ends the stroke. The held button after it has no press of its own,
    // and (3, 2) stays water.
    atCell({3, 2}, Other);
    atCell({3, 2}, LeftHeld);
    atCell({2, 3}, RightPressed);
    atPixel({-5, 200}, RightHeld);
    atCell({3, 3}, RightHeld);

    const World saved = editAndSave();

    EXPECT_THAT(terrainOf(*saved.map()), ElementsAre("~~~#", "~##~", "~~~~", "##~~"));
    EXPECT_FALSE(saved.units()->hasLiving(UnitType::Warrior, Owner::Neutral));
}

TEST_F(MapEditor, UnitBrushPlacesOnlyOnFreeCellsOfTheBoardAndErasesOnlyTheUnit) {
    press({Confirm, Down, Left, Left});
    // The first click puts a Magician on (1, 1) and turns the water there into land. The others
    // change nothing: two cells are taken, and (4, 1) and (2, 4) lie outside the board.
    for (const Point cell : Path{{1, 1}, {1, 1}, {3, 3}, {4, 1}, {2, 4}}) {
        atCell(cell, LeftPressed);
    }
    // The first click removes the Magician. The second finds no unit and must leave the land as it
    // is.
    atCell({0, 3}, RightPressed);
    atCell({0, 3}, RightPressed);

    const World saved = editAndSave();

    EXPECT_THAT(terrainOf(*saved.map()), ElementsAre("~~~~", "~#~~", "~~~~", "####"));
    EXPECT_EQ(saved.units()->toString(),
              "2 ; 1 ; 6 ; 0 , 3 ; 0 ; 0 ; 0 , 3 | 0 , 3 | \n"
              "3 ; 2 ; 1 ; 3 , 3 ; 100 ; 100 ; 3 , 3 | 3 , 3 | \n"
              "4 ; 2 ; 4 ; 1 , 1 ; 15 ; 15 ; 1 , 1 | 1 , 1 | \n");
}

TEST_F(MapEditor, ClickOnTheMenuNeverPaints) {
    for (const char* row : {"Player 1", "Land/Water"}) {
        atCell({1, 3}, LeftPressed);
        click(row);
        // The button is still down from the click on the menu, and dragging it onto the board must
        // not start a stroke.
        press({LeftHeld});
        atCell({2, 1}, LeftHeld);
    }

    EXPECT_THAT(terrainOf(*editAndSave().map()), ElementsAre("~~~~", "~~~~", "~~~~", "####"));
}

TEST_F(MapEditor, UnreadableSaveGivesWayToTheDefaultMapAndStaysUntilThePlayerSaves) {
    const std::string unknown = "Unknown map format or map not found.\n";
    home.write(TemporaryHome::kSaveGame, "scribbles");
    see("warrior2", {3, 3});
    press({Quit});
    runEditor();
    EXPECT_EQ(errors.take(), unknown);

    // With the default map unreadable too, the editor returns at once without any input, after one
    // message for each file.
    home.write(".brimtal/maps/icu.map", "");
    EXPECT_EQ(runEditor(), RunModeId::Lobby);
    EXPECT_EQ(errors.take(), unknown + unknown);
    EXPECT_EQ(home.read(TemporaryHome::kSaveGame), "scribbles");
}

TEST_F(MapEditor, DamagedSaveWithASoundHeaderIsEditedAsPlainLand) {
    // Two cells are announced and one follows. Version 1 then leaves a board of plain land, so
    // even the 00 that was there does not become water.
    home.write(TemporaryHome::kSaveGame, "BTmap_V01 2 1 00");

    EXPECT_THAT(terrainOf(*editAndSave().map()), ElementsAre("##"));
    EXPECT_EQ(errors.take(), "Error loading map.\n");
}

}  // namespace
}  // namespace brimtal
