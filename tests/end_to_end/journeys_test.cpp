/*
 * Runs the built executable as a process of its own on a virtual desktop and judges it from
 * outside: by the pixels of its window, its exit status, its two output streams and the files in a
 * temporary home. A test writes the files it needs, calls start, and then alternates input through
 * xdotool with looks at the screen. Cells are turned into pixels by the fixture's own viewport, so
 * this must agree with the view that the game shows. Tests that get as far as the start screen end
 * in quit, which also checks the error output; the others wait for the exit status of a failed
 * start.
 */
#include <filesystem>
#include <memory>

#include <gmock/gmock.h>

#include "tests/support/onlooker.h"
#include "tests/support/scene.h"
#include "tests/support/temporary_home.h"
#include "tests/support/virtual_desktop.h"
#include "tests/support/wait_until.h"
#include "views/viewport.h"

namespace brimtal {
namespace {

using testing::HasSubstr;

constexpr Point kTile{128, 64};
constexpr Point kWindow{640, 480};

// Plays the real executable with real keys and clicks.
struct Journey : testing::Test {
    VirtualDesktop desktop;
    TemporaryHome home;
    Onlooker onlooker;
    std::unique_ptr<Process> game;
    // Fits the boards of 4 x 4 cells that most tests write; a test on another board has to replace
    // it before it looks at cells.
    Viewport viewport{{4, 4}, kTile, kWindow};

    // The environment text stands before the command, so it can hold options of env such as "-u
    // DISPLAY". Running in "/" keeps the game from finding files relative to the folder of the
    // tests. Each start empties "out" and "err", so after a second start they hold the output of
    // that run alone.
    void start(const std::string& environment = "") {
        game = std::make_unique<Process>("env -C / " + environment + " '" BRIMTAL_EXECUTABLE "' >" +
                                         home.path("out") + " 2>" + home.path("err"));
    }

    // Gives -1, which no process can exit with, if the game is still running when the wait ends.
    int exitStatus() const {
        EXPECT_TRUE(waitUntil([&] { return game->exitStatus().has_value(); }));
        return game->exitStatus().value_or(-1);
    }

    // From the start screen.
    void quit(const std::string& expectedErrors = "") const {
        // Other screens have a "Quit" row too, so the start screen must be there before the click.
        see("Main Menu");
        click("Quit");
        click("Yes");
        EXPECT_EQ(exitStatus(), 0);
        EXPECT_EQ(home.read("err"), expectedErrors);
    }

    void see(const std::string& row) const { onlooker.findRow(row); }
    void see(const std::string& picture, Point cell) const {
        Onlooker::findPicture(picture, viewport.cellToPixel(cell));
    }
    // The viewport gives the corner of a cell, and half a tile, (64, 32), leads from there to its
    // centre.
    Point centreOf(Point cell) const { return viewport.cellToPixel(cell) + kTile / 2; }

    void click(const std::string& row) const {
        moveMouseInWindow(onlooker.findRow(row));
        xdotool("click 1");
    }

    // The button is an X button number: "1" is left and "3" is right.
    void clickCell(Point cell, const char* button) const {
        moveMouseInWindow(centreOf(cell));
        xdotool(std::string("click ") + button);
    }

    void order(Point from, Point to) const {
        clickCell(from, "1");
        // The right click goes to whatever is selected, so the focus must be seen on the unit
        // first.
        see("focus1", from);
        orderSelected(to);
    }

    void orderSelected(Point to) const {
        clickCell(to, "3");
        // The red line of the order ends in the cell's centre, unless a unit there hides it.
        Onlooker::findColourNear(0xFF0000, centreOf(to));
    }

    // Waits for the file to exist, which proves something only while there is no earlier save. A
    // failed ASSERT leaves just this function, and the test goes on.
    void save(const std::string& row) const {
        click(row);
        ASSERT_TRUE(waitUntil([&] { return home.has(TemporaryHome::kSaveGame); }));
    }

    // Puts a copy of the theme into the home, where the game prefers it to the one beside the
    // executable, and returns its folder with a slash at the end, ready for a file name.
    std::string copyTheme() const {
        const std::string theme = "graphics/bitmap/128x64/modernart/";
        // Only the parents are made here; the copy makes the last folder itself, but would fail
        // without them.
        std::filesystem::create_directories(home.path(".brimtal/graphics/bitmap/128x64"));
        std::filesystem::copy(std::filesystem::path(BRIMTAL_EXECUTABLE).parent_path() / theme,
                              home.path(".brimtal/" + theme));
        return home.path(".brimtal/" + theme);
    }
};

TEST_F(Journey, FirstStartAndAFewSinglePlayerTurns) {
    // This board is larger than the window. The game starts with the Magician at (1, 4) in the
    // middle, and the test's viewport has to do the same.
    viewport = Viewport({15, 10}, kTile, kWindow);
    viewport.centreOn({1, 4});
    start();
    click("Singleplayer");
    click("Start icu.map");
    see("magician1", {1, 4});

    order({3, 2}, {2, 4});
    click("End Turn");
    see("scout1", {2, 4});
    // No click is needed: the scout ordered in the turn before takes the step from (2, 4) to (2,
    // 5), and Return ends the turn.
    xdotool("key KP_Down Return");
    see("scout1", {2, 5});
    order({2, 3}, {2, 2});
    xdotool("key space");
    see("warrior1", {2, 2});

    xdotool("key Escape");
    quit();
    // The warning belongs to the normal output; quit has already checked that the error output is
    // empty.
    EXPECT_EQ(home.read("out"), "Warning: No configuration file found. Created default at '" +
                                    home.path(TemporaryHome::kSettings) + "'.\n");
}

TEST_F(Journey, HotSeatGameIsSavedContinuedAndWon) {
    // In a code such as 14 the first digit is the owner and the second the unit type. Player 1 has
    // a Magician at (0, 0) and a Warrior at (1, 1), Player 2 a Magician at (3, 3).
    home.write(".brimtal/maps/icu.map",
               "BTmap_V01 4 4  14 01 01 01  01 11 01 01  01 01 01 01  01 01 01 24\n");
    start();
    click("Hot Seat");
    click("Start icu.map");
    click("Player 1");
    see("End Turn");
    order({1, 1}, {2, 2});
    click("End Turn");
    click("Player 2");
    see("End Turn");
    // The Magician of Player 2 is selected when the view opens, so it can be ordered without a
    // left click.
    orderSelected({3, 2});
    click("End Turn");
    click("End Round 1");
    // The new number shows that the round is over, so the save holds the units at their new
    // places.
    see("End Round 2");
    save("Save Game");
    click("Quit Game");
    quit();

    start();
    click("Hot Seat");
    click("Continue last Game");
    click("Player 1");
    see("warrior1", {2, 2});
    see("magician2", {3, 2});
    xdotool("key Right");
    clickCell({1, 2}, "3");
    see("focus-summon", {1, 2});
    clickCell({2, 2}, "1");
    see("focus1", {2, 2});
    xdotool("key KP_Next Return");
    // Rounds are counted anew after loading: this is the second round played, but the first since
    // the save, and the win is reported after 1.
    click("End Round 1");
    see("It took Player 1 1 Rounds to win.");

    click("Player 2");
    see("You lost.");
    // The Spirit stands where the Summoner was placed, on land and near the Magician at (0, 0).
    see("spirit1", {1, 2});
    click("Quit");
    click("Quit Game");
    quit();
}

TEST_F(Journey, MapIsEditedSavedAndPlayed) {
    home.write(".brimtal/maps/icu.map",
               "BTmap_V01 4 4  14 01 01 01  01 00 00 00  01 01 01 01  01 01 01 24\n");
    start();
    click("Editor");
    see("water1", {2, 1});
    clickCell({2, 1}, "1");
    see("grass1", {2, 1});
    clickCell({1, 0}, "3");
    see("water1", {1, 0});
    click("Land/Water");
    see("Warrior");
    clickCell({1, 2}, "1");
    see("warrior1", {1, 2});
    save("Save map");
    click("Quit");

    // The editor saves under the name of the one save game, which is why "Continue last Game"
    // opens the edited map.
    click("Singleplayer");
    click("Continue last Game");
    see("End Turn");
    see("water1", {1, 0});
    see("grass1", {2, 1});
    see("warrior1", {1, 2});
    xdotool("key q");
    quit();
}

TEST_F(Journey, SavedResolutionTakesEffectAtTheNextStart) {
    start();
    click("Configuration");
    click("Give me more pixels!");
    see("<- Resolution (800x500) ->");
    click("Save settings!");
    see("Settings saved. Restart Brimtal to apply changes.");
    click("Back");
    EXPECT_EQ(Picture::ofWindow().size(), kWindow);
    quit();

    start();
    see("Main Menu");
    EXPECT_EQ(Picture::ofWindow().size(), Point(800, 500));
    quit();
    // The first run reports the configuration file it creates. The second finds that file and
    // overwrites "out", which therefore stays empty.
    EXPECT_EQ(home.read("out"), "");
}

TEST_F(Journey, FullScreenFillsTheDesktopAndClosingTheWindowAsksFirst) {
    // Full screen and the close request both need a window manager. It creates the file "managed"
    // once it is running, and the game must not start earlier.
    const Process windowManager("openbox --startup 'touch " + home.path("managed") + "' >/dev/null 2>&1");
    ASSERT_TRUE(waitUntil([&] { return home.has("managed"); }));
    home.write(TemporaryHome::kSettings, "screenwidth 640 screenhight 480 sfullscreen 1");
    start();

    click("Configuration");
    // The size in the settings, 640 x 480, gives way to that of the desktop.
    see("<- Resolution (1280x800) ->");
    EXPECT_EQ(Picture::ofWindow().size(), VirtualDesktop::kSize);
    EXPECT_NEAR(onlooker.findRow("Back").x, VirtualDesktop::kSize.x / 2.0, 1.0);

    // Asks the window to close, as its close button would. The answer "No" leads back to the main
    // menu, where quit begins.
    const Process closeButton("wmctrl -F -c Brimtal");
    click("No");
    quit();
}

TEST_F(Journey, DamagedSaveLeadsBackToTheStartScreenAndIsKept) {
    // The header promises 9 x 9 cells, but only 3 of the 81 follow.
    const std::string damaged = "BTmap_V02 9 9\n\n1 1 1";
    home.write(TemporaryHome::kSaveGame, damaged);
    start();

    // Each mode fails to load the save and returns to the start screen, or the next click would
    // find no row. That makes two error lines.
    for (const char* mode : {"Singleplayer", "Hot Seat"}) {
        click(mode);
        click("Continue last Game");
    }

    quit("Error loading map.\nError loading map.\n");
    EXPECT_EQ(home.read(TemporaryHome::kSaveGame), damaged);
}

TEST_F(Journey, MissingBitmapEndsTheProgram) {
    const std::string missing = copyTheme() + "scout2.tga";
    std::filesystem::remove(missing);

    start();

    EXPECT_EQ(exitStatus(), 255);
    EXPECT_EQ(home.read("err"), "Failed to load bitmap '" + missing + "'\n");
}

TEST_F(Journey, ThemeWithTinyTilesEndsTheProgram) {
    // A height of 3 is just below the limit of 4, while the width is the usual one.
    al_save_bitmap((copyTheme() + "water1.tga").c_str(), BitmapPtr(al_create_bitmap(128, 3)).get());

    start();

    EXPECT_EQ(exitStatus(), 255);
    EXPECT_THAT(home.read("err"), HasSubstr("smaller than 4 x 4"));
}

TEST_F(Journey, MissingDisplayEndsTheProgram) {
    start("-u DISPLAY");

    EXPECT_EQ(exitStatus(), 255);
    EXPECT_EQ(home.read("err"), "Failed to create display.\n");
}

}  // namespace
}  // namespace brimtal
