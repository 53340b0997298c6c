/*
 * Tests the hot seat mode, in which two players take turns at one screen. Each player has a view
 * that is entered by the player's row and left by Quit or Confirm, and the match itself changes
 * only when "End Round" resolves the orders of both. The tests read the messages and pictures in
 * the views, and then save and reload the match to see what it holds.
 */
#include "modes/hot_seat.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/modes/scripted_game.h"

namespace brimtal {
namespace {

using enum EventCode;

struct HotSeatGame : ScriptedGame {
    World playAndSave() {
        click("Save Game");
        click("Quit Game");
        EXPECT_EQ(run(HotSeat(&graphics, &screen, &fs)), RunModeId::Lobby);
        return {kSaveGameMap, &fs};
    }

    // The Magician is selected at first; one step up or down takes it into the water.
    void drownMagicianOf(const std::string& player, EventCode step) {
        click(player);
        press({step, Confirm});
    }
};

TEST_F(HotSeatGame, RoundReachesBothViewsAndOnlyTheMatchForgetsTheDead) {
    // Beside the Magicians at (0, 0) and (3, 2), Player 1 has a TerraFormer at (1, 0), next to the
    // water at (2, 0).
    useMap("14 13 00 01  01 01 01 01  01 01 01 24  01 01 01 01");
    press({Confirm});
    click("Player 1");
    order({1, 0}, {2, 0});
    // There is no unit at (3, 3), so this places the Summoner of Player 1 at (1, 1), near enough
    // to the Magician for a Spirit.
    order({3, 3}, {1, 1});
    press({Quit});
    click("End Round 1");
    click("Player 2");
    see("terraf1", {2, 0});
    see("spirit1", {1, 1});
    // Clears the dead from the view of Player 2 alone; Player 1 still sees the TerraFormer below.
    click("Clear Report");
    see("grass1", {2, 0});
    order({0, 3}, {2, 3});
    press({Quit});
    click("Player 1");
    see("terraf1", {2, 0});
    press({Quit});

    const World saved = playAndSave();

    EXPECT_TRUE(saved.map()->isLand({2, 0}));
    EXPECT_EQ(saved.units()->selectNext(UnitType::TerraFormer, Owner::Neutral), nullptr);
    // The Summoner was moved after the round, and orders reach the match only when a round ends.
    EXPECT_EQ(saved.units()->selectNext(UnitType::Summoner, Owner::Player2)->position(), Point(3, 2));
}

TEST_F(HotSeatGame, FirstWinStandsWhilePlayGoesOn) {
    useMap("14 00 00 00  00 00 00 00  00 00 00 00  00 00 00 24");
    press({Confirm});
    click("End Round 1");
    // The Magician of Player 1 drowns in round 2, which gives Player 2 the win. The loss of the
    // other Magician in round 3 must not change that message.
    drownMagicianOf("Player 1", Keypad2);
    click("End Round 2");
    drownMagicianOf("Player 2", Keypad8);
    click("End Round 3");
    see("End Round 4");
    see("It took Player 2 2 Rounds to win.");

    EXPECT_FALSE(playAndSave().units()->hasLiving(UnitType::Magician, Owner::Neutral));
}

TEST_F(HotSeatGame, Player1IsNamedWhenBothLoseAtOnce) {
    useMap("14 00 00 00  00 00 00 00  00 00 00 00  00 00 00 24");
    press({Confirm});
    // Both Magicians step into the water in the same round, from (0, 0) down and from (3, 3) up.
    drownMagicianOf("Player 1", Keypad2);
    drownMagicianOf("Player 2", Keypad8);
    click("End Round 1");
    see("It took Player 1 1 Rounds to win.");

    EXPECT_FALSE(playAndSave().units()->hasLiving(UnitType::Magician, Owner::Neutral));
}

TEST_F(HotSeatGame, ComputerMovesOnlyForWhoeverTookNoTurn) {
    const World start("icu.map", &fs);
    // The empty name stands for a round in which nobody takes a turn.
    for (const std::string human : {"Player 1", "Player 2", ""}) {
        press({Confirm});
        click("AI (off)");
        if (!human.empty()) {
            click(human);
            // Ends the turn without an order. That still counts as a turn, so the units of this
            // player must stay where they are.
            press({Confirm});
        }
        click("End Round 1");

        const World saved = playAndSave();

        // One unit at a new place is enough. Units are matched by id, and one that did not survive
        // the round does not count as moved.
        const auto moved = [&](Owner side) {
            return std::ranges::any_of(start.units()->inIdOrder(), [&](const Unit* before) {
                const Unit* after = saved.units()->byId(before->id());
                return before->owner() == side && after != nullptr && after->position() != before->position();
            });
        };
        EXPECT_EQ(moved(Owner::Player1), human != "Player 1");
        EXPECT_EQ(moved(Owner::Player2), human != "Player 2");
    }
}

}  // namespace
}  // namespace brimtal
