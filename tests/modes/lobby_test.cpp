/*
 * Tests the start screen through its menus: the mode that each row returns, the question before
 * quitting, and the choice and saving of the screen settings. The choice of resolution starts from
 * the size the screen has at that moment, and saving writes a file without touching the running
 * screen. Runs end by choosing a mode or by Quit and Confirm, which answers the question with yes.
 */
#include "modes/lobby.h"

#include <filesystem>

#include "tests/modes/scripted_game.h"

namespace brimtal {
namespace {

using enum EventCode;

struct StartScreen : ScriptedGame {
    RunModeId runLobby() { return run(Lobby(&graphics, &screen)); }
};

TEST_F(StartScreen, NamesTheChosenMode) {
    press({Confirm});
    EXPECT_EQ(runLobby(), RunModeId::Client);
    press({Down, Left});
    EXPECT_EQ(runLobby(), RunModeId::HotSeat);
    click("Editor");
    EXPECT_EQ(runLobby(), RunModeId::Editor);
}

TEST_F(StartScreen, AsksBeforeQuittingAndNoLeadsToAFreshMainMenu) {
    // Up goes from the first row round to the last, "Quit", and Right activates it as Confirm
    // would.
    press({Up, Right, Quit, Quit});
    click("Do you Really want to quit?");
    // Down and Right choose "No". Confirm then takes the first row, which shows that the main menu
    // begins at the top again and not at "Quit".
    press({Down, Right, Confirm});
    EXPECT_EQ(runLobby(), RunModeId::Client);

    click("Configuration");
    press({Quit, Confirm});
    EXPECT_EQ(runLobby(), RunModeId::Exit);
}

TEST_F(StartScreen, ResolutionStepsOnFromTheRunningSize) {
    const struct {
        Point running;
        EventCode key;
        std::string next;
    } cases[] = {{{640, 480}, Left, "640x480"},    {{800, 600}, Confirm, "1024x600"},
                 {{1000, 700}, Left, "1024x600"},  {{1000, 700}, Right, "1280x800"},
                 {{700, 900}, Right, "1680x1050"}, {{2560, 1440}, Right, "1920x1080"}};
    for (const auto& [running, key, next] : cases) {
        screen.setScreenSize({640, 480}, 16);
        // The size changes only after the first frame, so the menu must ask for it when it is
        // needed.
        then([this, size = running] { screen.setScreenSize(size, 16); });
        click("Configuration");
        press({key});
        see("<- Resolution (" + next + ") ->");
        press({Quit, Confirm});
        runLobby();
    }
}

TEST_F(StartScreen, SavingWritesTheChoiceButLeavesTheRunningScreenAlone) {
    click("Configuration");
    click("Give me more pixels!");
    // Together with the click above, this goes up from 640x480 over 800x500 and 1024x600 to
    // 1280x800. The click below goes back to 1024x600, which is saved.
    press({Confirm, Confirm});
    click("Less pixels, please!");
    click("Fullscreen (off)");
    click("Save settings!");
    see("Settings saved. Restart Brimtal to apply changes.");
    press({Confirm});
    click("Configuration");
    // The menu offers the running values again, not the saved ones.
    see("<- Resolution (640x480) ->");
    see("Fullscreen (off)");
    press({Quit, Confirm});

    runLobby();

    EXPECT_EQ(home.read(TemporaryHome::kSettings),
              "screenwidth 1024\nscreenhight 600\nsfullscreen 1\nscolordepth 16\nframepersec 60\n");
}

TEST_F(StartScreen, FailedSaveSaysSoAndAChangeOffersSavingAgain) {
    // Without this folder the settings file cannot be written.
    std::filesystem::remove_all(home.path(".config"));
    click("Configuration");
    click("Save settings!");
    see("Could not save the settings.");
    // Goes from the save row up to the full screen row and switches it, which replaces the message
    // by the offer to save.
    press({Up, Confirm});
    see("Fullscreen (on)");
    see("Save settings!");
    press({Quit, Confirm});

    EXPECT_EQ(runLobby(), RunModeId::Exit);
}

}  // namespace
}  // namespace brimtal
