/*
 * Tests the single player mode in two ways. SinglePlayer runs the whole mode from the map choice
 * on, with maps written as files, while Turn builds a scene in memory and calls playTurn directly,
 * so that paths and positions can be read afterwards. In both, the player's input is queued first
 * and is consumed only when the mode runs.
 */
#include "modes/client.h"

#include "tests/modes/scripted_game.h"
#include "tests/support/wait_until.h"

namespace brimtal {
namespace {

using enum EventCode;

struct SinglePlayer : ScriptedGame {
    RunModeId runClient() { return run(Client(&graphics, &screen, &fs)); }
};

TEST_F(SinglePlayer, CanBeLeftAtTheMapChoice) {
    press({Quit});
    EXPECT_EQ(runClient(), RunModeId::Lobby);
    click("Back");
    EXPECT_EQ(runClient(), RunModeId::Lobby);
}

TEST_F(SinglePlayer, ChosenMapStartsAlsoWhenThereIsNoSaveToContinueAndGoesOnWithoutAnEnemy) {
    useMap("14 01 01 01  01 01 01 01  01 01 01 01  01 01 01 01", "bridge.map");
    for (const char* start : {"Start bridge.map", "Continue last Game"}) {
        click("Bridgebuilder");
        click(start);
        atCell({3, 1}, RightPressed);
        // The map has already been started by the click, so these end two turns, after which the
        // Magician has come from (0, 0) to (3, 1).
        press({Confirm, Confirm});
        see("magician1", {3, 1});
        press({Quit});

        EXPECT_EQ(runClient(), RunModeId::Lobby);
    }
    EXPECT_FALSE(home.has(TemporaryHome::kSaveGame));
}

TEST_F(SinglePlayer, ComputerMovesPlayer2) {
    // The only move that these Spirits have is onto the weakened Magician. Among so many, one finds it.
    std::string map = "BTmap_V02 1 2  1 1\n0 ; 1 ; 4 ; 0 , 0 ; 5 ; 5\n";
    for (int spirit = 0; spirit < 50; ++spirit) {
        map += "0 ; 2 ; 5 ; 0 , 1 ; 5 ; 5\n";
    }
    home.write(".brimtal/maps/icu.map", map);
    // The first starts the map, the second ends a turn without orders.
    press({Confirm, Confirm});
    see("You lost.");
    press({Quit});

    EXPECT_EQ(runClient(), RunModeId::Lobby);
}

TEST_F(SinglePlayer, LosingTheLastMagicianLiftsTheFogAndLeavesOnlyQuit) {
    useMap("14 00 00 00  00 00 00 00  00 00 00 00  00 00 00 24");
    press({Confirm});
    see("tile_fog", {3, 3});
    // The step down from (0, 0) ends in water and drowns the Magician.
    press({Keypad2, Confirm});
    see("You lost.");
    see("magician2", {3, 3});
    click("Quit");

    EXPECT_EQ(runClient(), RunModeId::Lobby);
}

struct Turn : ScriptedGame {
    Scene scene{kBoard};
    Unit& magician = scene.add<Magician>({0, 0}, Owner::Player1);
    Unit& summoner = scene.add<Summoner>({0, 0}, Owner::Player1);
    Unit& enemy = scene.add<Warrior>({2, 2}, Owner::Player2);
    // Declared last, because it is built from the scene above it.
    Client client{&graphics, &screen, &scene.map, &scene.units, Owner::Player1};
};

TEST_F(Turn, RightClickOrdersAnOwnUnitOrWithNothingSelectedPlacesTheSummoner) {
    atCell({0, 2}, RightPressed);
    // Clicks on the enemy and on the empty cell (3, 0) leave nothing selected, so the right clicks
    // after them move the Summoner. The last one on the board, at (2, 1), counts; pixel (0, 0)
    // lies off the board.
    order({2, 2}, {3, 3});
    order({3, 0}, {1, 1});
    atCell({2, 1}, RightPressed);
    atPixel({0, 0}, RightPressed);
    click("End Turn");

    EXPECT_EQ(client.playTurn(), EndTurn);

    EXPECT_EQ(magician.path(), (Path{{0, 1}, {0, 2}}));
    EXPECT_EQ(enemy.path(), Path{});
    EXPECT_EQ(summoner.position(), Point(2, 1));
}

TEST_F(Turn, SideMenuFollowsADragAndTheInputThatEndsItIsDropped) {
    Point before;
    then([&] { before = onlooker.findRow("End Turn"); });
    atPixel({50, 60}, LeftPressed);
    atPixel({90, 70}, LeftHeld);
    // Outside the window of 640 x 480. The drag survives this, and its end at (150, 110) leaves
    // the menu (100, 50) from where it was.
    atPixel({-30, 900}, LeftHeld);
    atPixel({150, 110}, LeftHeld);
    // Ends the drag and nothing more; otherwise playTurn would return EndTurn here.
    press({Confirm});
    then([&] {
        EXPECT_TRUE(waitUntil([&] { return onlooker.findRow("End Turn") == before + Point{100, 50}; }));
    });
    press({Quit});

    EXPECT_EQ(client.playTurn(), Quit);
}

}  // namespace
}  // namespace brimtal
