/*
 * Sends real X input to a live Allegro screen and checks the codes that waitEvent makes of it, as
 * well as the mouse position that belongs to a press. Input arrives asynchronously, so perform
 * returns only when Allegro has seen all of it, and the tests read the codes after that. The
 * message box is tested in a child process.
 */
#include <cstdlib>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/scene.h"
#include "tests/support/stage.h"
#include "tests/support/wait_until.h"

namespace brimtal {
namespace {

using enum EventCode;
using testing::ElementsAre;
using testing::IsEmpty;

struct Input : testing::Test {
    VirtualDesktop desktop;
    TemporaryHome home;
    Al5FSHandler fs;
    Al5BasicUserInterface screen{&fs};
    // Where the tests last put the mouse, in pixels of the window.
    Point mouse{100, 100};

    // Does nothing but move the mouse, and so waits until the window takes input at all.
    Input() { perform("sleep 0"); }

    // Ends with a mouse movement: once Allegro has seen that, it has seen everything before it.
    void perform(const std::string& actions) {
        xdotool(actions);
        // The target must be a new place each time, or the wait would be over before the movement
        // arrived.
        mouse.x += 1;
        moveMouseInWindow(mouse);
        ASSERT_TRUE(waitUntil([&] { return liveMouse() == mouse; }));
    }

    static Point liveMouse() {
        ALLEGRO_MOUSE_STATE state;
        al_get_mouse_state(&state);
        return {state.x, state.y};
    }

    // Up to the next idle tick, which never comes while a button is held.
    std::vector<EventCode> codesAfter(const std::string& actions) {
        perform(actions);
        std::vector<EventCode> codes;
        for (EventCode code = screen.waitEvent(0); code != None; code = screen.waitEvent(0)) {
            // Events without a meaning for the game, among them the mouse movement that perform
            // adds.
            if (code != Other) {
                codes.push_back(code);
            }
        }
        return codes;
    }

    // Skips repeats of one code and those without a meaning. It goes on waiting until another code
    // comes.
    EventCode nextCodeBut(EventCode ignored) {
        EventCode code = ignored;
        while (code == ignored || code == Other) {
            code = screen.waitEvent(0);
        }
        return code;
    }
};

TEST_F(Input, KeysArriveAsTheirCodes) {
    EXPECT_THAT(codesAfter("key w Up s Down a Left d Right"),
                ElementsAre(Up, Up, Down, Down, Left, Left, Right, Right));
    EXPECT_THAT(codesAfter("key q Escape Return space KP_Enter"),
                ElementsAre(Quit, Quit, Confirm, Confirm, Confirm));
    // These are the names X gives the number keys without Num Lock, in the order 1 to 9: KP_Next
    // is 3 and KP_Prior is 9.
    EXPECT_THAT(codesAfter("key KP_End KP_Down KP_Next KP_Left KP_Begin KP_Right KP_Home KP_Up KP_Prior"),
                ElementsAre(Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9));
    EXPECT_THAT(codesAfter("key F1 KP_Insert x"), IsEmpty());
}

TEST_F(Input, ClicksThatAreOverBeforeTheyAreHandledStillCount) {
    // All clicks are over before the first code is read, and each still gives one press. Buttons 4
    // and 9 give nothing.
    EXPECT_THAT(codesAfter("click 1 click 1 click 3 click 2 click 4 click 9"),
                ElementsAre(LeftPressed, LeftPressed, RightPressed, MiddlePressed));
}

TEST_F(Input, PressStaysWhereItWasMadeAndAHeldButtonFollowsTheMouse) {
    const Al5UI panel({200, 200}, {8, 32}, nullptr, &screen);
    for (const std::string button : {"1", "2", "3"}) {
        const Point pressedAt = mouse;
        perform("mousedown " + button);

        nextCodeBut(None);
        // The mouse has already moved on by one pixel, but the press reports where it was made.
        // Positions are relative to the panel, hence the (8, 32).
        EXPECT_EQ(panel.mousePosition(), pressedAt - Point(8, 32)) << button;
        // The next code is that of the held button, which takes the present position.
        screen.waitEvent(0);
        EXPECT_EQ(panel.mousePosition(), mouse - Point(8, 32)) << button;

        EXPECT_THAT(codesAfter("mouseup " + button), IsEmpty());
    }
}

TEST_F(Input, ButtonIsPressedOnceAndThenHeldAndTheLeftOneComesFirst) {
    perform("mousedown 1");
    EXPECT_EQ(nextCodeBut(None), LeftPressed);
    for (int event = 0; event < 10; ++event) {
        EXPECT_EQ(screen.waitEvent(0), LeftHeld);
    }

    perform("mousedown 3");
    // While both buttons are down the left one is reported, so pressing the right one brings a
    // second LeftPressed and no RightPressed.
    EXPECT_EQ(nextCodeBut(LeftHeld), LeftPressed);

    perform("mouseup 1");
    // With the left button gone, the right one shows up as held, without a press of its own.
    EXPECT_EQ(screen.waitEvent(0), RightHeld);

    EXPECT_THAT(codesAfter("mouseup 3"), IsEmpty());
}

bool messageBoxOpensAndCloses() {
    const TemporaryHome home;
    Al5FSHandler fs;
    Al5BasicUserInterface screen(&fs);
    // A script has to close the box, because showMessage blocks until then. It waits for a second
    // window of this program, notes in a file that it was there, and sends Escape again and again,
    // as a single one could come too early.
    const Process player("sh " + home.write("close-the-box", R"(
        until [ $(xdotool search --onlyvisible --class screen_tests | wc -l) = 2 ]; do sleep 0.05; done
        touch ~/box-seen
        while xdotool mousemove 9 9 key Escape; do sleep 0.05; done)"));

    screen.showMessage("Hello");

    return home.has("box-seen");
}

// In a process of its own, because the box leaves a GTK thread behind that cannot be stopped.
TEST(MessageBoxDeathTest, OpensAndReturnsWhenClosed) {
    const VirtualDesktop desktop;
    // Leaves without running exit handlers or static destructors, and so without waiting for that
    // thread.
    EXPECT_EXIT(std::_Exit(messageBoxOpensAndCloses() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace brimtal
