/*
 * Tests the menus by the rows they show and the answers they give. A readable panel keeps the
 * latest drawing as text; keys go straight to a menu, while a mouse press first places the
 * scripted mouse in the panel. A menu keeps its cursor and its state between inputs, so the steps
 * of a test build on those before them.
 */
#include <gmock/gmock.h>

#include "tests/support/scene.h"
#include "tests/support/stage.h"
#include "views/client_main_menu.h"
#include "views/editor_main_menu.h"
#include "views/player_loose_menu.h"
#include "views/player_switch_menu.h"
#include "views/start_game_menu.h"

namespace brimtal {
namespace {

using enum EventCode;
using testing::ElementsAre;

// Holds the rows as they were last drawn, a selected one marked with '>' and a plain one with '-'.
class ReadablePanel final : public Al5UIMenu {
public:
    using Al5UIMenu::Al5UIMenu;

    std::vector<std::string> rows;

private:
    void drawFrame() override { rows.clear(); }
    void drawTextCentredAt(const std::string& text, ItemState state, int /*y*/) override {
        std::string row = state == ItemState::Selected ? ">" : "";
        row += state == ItemState::Plain ? "-" : "";
        rows.push_back(row + text);
    }
};

struct Menus : testing::Test, Stage {
    ReadablePanel panel{{128, 300}, {8, 32}, &graphics, &screen};
    Scene scene{"####"};

    EventCode pressAt(Menu& menu, Point inPanel, EventCode button = LeftPressed) {
        // This corner must stay equal to the one given to the panel above.
        screen.mouse = Point{8, 32} + inPanel;
        return menu.dispatch(button);
    }

    // A row is 32 pixels high and row 0 begins at 16, so + 40 lands inside it: row 1 takes 48 to
    // 79 and is pressed at 72. The first row that begins with the label is taken, and one must
    // exist, since the search has no other end.
    EventCode click(Menu& menu, const std::string& label) {
        std::size_t row = 0;
        while (!menu.itemText(row).starts_with(label)) {
            ++row;
        }
        return pressAt(menu, {64, static_cast<int>(row) * 32 + 40});
    }
};

TEST_F(Menus, CursorWrapsAroundAndSkipsWhatCannotBeSelected) {
    EditorMainMenu menu(&panel);
    EXPECT_EQ(menu.dispatch(Up), Redrawn);
    EXPECT_THAT(panel.rows, ElementsAre("Menu", "Player 1", "Land/Water", "Save map", ">Quit"));
    EXPECT_EQ(menu.dispatch(Down), Redrawn);
    EXPECT_EQ(panel.rows[1], ">Player 1");

    PlayerLooseMenu lost(&panel);
    lost.dispatch(Down);
    EXPECT_THAT(panel.rows, ElementsAre("You lost.", "Better luck", "next time!", ">Quit"));
    EXPECT_EQ(lost.dispatch(Left), Quit);

    lost.clearItems();
    EXPECT_EQ(lost.dispatch(Up), Redrawn);
    EXPECT_EQ(pressAt(lost, {64, 120}), PanelGrabbed);
}

TEST_F(Menus, PressHitsARowGrabsThePanelOrIsLeftToTheParent) {
    const struct {
        Point at;
        EventCode button;
        EventCode answer;
    } cases[] = {
        {{64, 10}, LeftPressed, PanelGrabbed}, {{64, 47}, LeftPressed, PanelGrabbed},
        {{64, 48}, LeftPressed, Player2},      {{64, 79}, LeftPressed, Player1},
        {{64, 175}, LeftPressed, Quit},        {{64, 176}, LeftPressed, PanelGrabbed},
        {{128, 60}, LeftPressed, None},        {{64, 60}, RightPressed, PanelRightPressed},
        {{128, 60}, RightPressed, None},       {{64, 60}, LeftHeld, None},
    };
    // The same menu serves each case, so their order counts: the press at y = 48 switches to
    // player 2, and the one at 79, on the same row, back to player 1. The panel is 128 wide, so x
    // = 128 is already outside it.
    EditorMainMenu menu(&panel);
    for (const auto& [at, button, answer] : cases) {
        EXPECT_EQ(pressAt(menu, at, button), answer) << at;
    }
}

TEST_F(Menus, SideMenuStepsThroughOwnUnitsWithLeftAndRightOnAnyRow) {
    ClientMainMenu menu(&panel, &scene.units, Owner::Player1);
    EXPECT_EQ(menu.dispatch(Right), Redrawn);

    Unit& first = scene.add<Warrior>({0, 0}, Owner::Player1);
    Unit& second = scene.add<Warrior>({1, 0}, Owner::Player1);
    Unit& third = scene.add<Warrior>({2, 0}, Owner::Player1);
    scene.add<Warrior>({3, 0}, Owner::Player2);
    // Nothing is selected yet, so Left begins at the last own unit; Right then wraps to the first
    // and skips the enemy. Neither key moves the cursor, so Confirm still ends the turn.
    EXPECT_EQ(menu.dispatch(Left), SelectionChanged);
    EXPECT_EQ(scene.units.selectedUnit(), &third);
    menu.dispatch(Right);
    EXPECT_EQ(scene.units.selectedUnit(), &first);
    EXPECT_EQ(menu.dispatch(Confirm), EndTurn);

    click(menu, "Next Unit");
    EXPECT_EQ(scene.units.selectedUnit(), &second);
    click(menu, "Prev Unit");
    EXPECT_EQ(scene.units.selectedUnit(), &first);
}

TEST_F(Menus, SideMenuClearsOneUnitsOrdersTheReportOrEverything) {
    ClientMainMenu menu(&panel, &scene.units, Owner::Player1);
    EXPECT_EQ(click(menu, "Cancel Commands"), OrdersChanged);
    // The ids used below, 1 to 3, follow the order in which the units are added.
    Unit& selected = scene.add<Warrior>({0, 0}, Owner::Player1);
    Unit& other = scene.add<Warrior>({1, 0}, Owner::Player1);
    scene.add<Warrior>({2, 0}, Owner::Player2).kill();
    selected.addWaypoint({3, 0});
    other.addWaypoint({3, 0});
    scene.units.selectLivingUnitAt({0, 0});

    click(menu, "Cancel Commands");
    EXPECT_EQ(click(menu, "Clear Report"), ReportCleared);
    EXPECT_TRUE(selected.path().empty());
    EXPECT_FALSE(other.path().empty());
    EXPECT_EQ(scene.units.byId(3), nullptr);

    // The next row clears orders and report together: the other unit loses its path, and the
    // fallen one leaves the list, so it is looked up by id.
    selected.kill();
    menu.dispatch(Down);
    EXPECT_EQ(menu.dispatch(Confirm), ReportCleared);
    EXPECT_TRUE(other.path().empty());
    EXPECT_EQ(scene.units.byId(1), nullptr);
}

TEST_F(Menus, EditorBrushCyclesBothWays) {
    EditorMainMenu menu(&panel);
    menu.dispatch(Down);
    // Left from Land/Water goes round to Spirit, so the first Confirm below must bring Land/Water
    // back.
    EXPECT_EQ(menu.dispatch(Left), SelectionChanged);
    EXPECT_EQ(menu.getBrush(), Brush::Spirit);

    for (const char* label : {">Land/Water", ">Warrior", ">Scout", ">Terraformer", ">Magician"}) {
        menu.dispatch(Confirm);
        EXPECT_EQ(panel.rows[2], label);
    }
    EXPECT_EQ(menu.getBrush(), Brush::Magician);
}

TEST_F(Menus, HubLetsTheComputerMoveForWhoeverTookNoTurn) {
    // The AI switch, turned on in the second round, stays on until the sixth, while the marks of
    // who played are gone after each End Round. So in the third round only player 1 is done, and
    // the computer moves for player 2.
    const struct {
        std::vector<std::string> clicks;
        EventCode answer;
    } rounds[] = {{{}, EndTurn},
                  {{"AI"}, EndRoundAiBoth},
                  {{"Player 1"}, EndRoundAiPlayer2},
                  {{"Player 2"}, EndRoundAiPlayer1},
                  {{"Player 1", "Player 2"}, EndTurn},
                  {{"AI (on)"}, EndTurn}};
    PlayerSwitchMenu menu(&panel);
    for (const auto& [clicks, answer] : rounds) {
        for (const std::string& label : clicks) {
            click(menu, label);
        }
        EXPECT_EQ(click(menu, "End Round"), answer);
    }

    // Six rounds were ended above, hence 6 for the win and 7 for the next. Player 2 is chosen
    // twice, by the click and by Left on the same row, which gives 2X. Down then passes over the
    // plain row.
    menu.showWinner(Owner::Player2);
    click(menu, "Player 2");
    EXPECT_EQ(menu.dispatch(Left), Player2);
    menu.dispatch(Down);
    EXPECT_THAT(panel.rows,
                ElementsAre("Switch Player", "Player 1", "Player 2 (done, 2X)",
                            "-It took Player 2 6 Rounds to win.", ">End Round 7", "Save Game", "Quit Game"));
}

TEST_F(Menus, StartRowAlwaysNamesTheMapThatItStarts) {
    StartGameMenu menu(&panel);
    for (const std::string file : {"armada.map", "bridge.map", "reinforce.map", "icu.map"}) {
        menu.dispatch(Down);
        EXPECT_EQ(menu.dispatch(Right), Redrawn);
        EXPECT_EQ(menu.getMapFile(), file);
        EXPECT_EQ(panel.rows[1], "Start " + file);
    }
    EXPECT_EQ(click(menu, "Armada"), ItemActivated);
    // The row can be found by this text only if it was renamed along with the choice.
    EXPECT_EQ(click(menu, "Start armada.map"), StartGame);
}

}  // namespace
}  // namespace brimtal
