/*
 * Turns Allegro's events into the game's event codes, one for each call of waitEvent. An event's
 * own meaning comes first, then a button that is still held, and Other is the last resort. The
 * last reported press or hold is kept between calls in inputState_, which tells a new press from a
 * held button. The place of a press is kept only until the next call, so that mouse queries made
 * while handling it match the click.
 */
#include <algorithm>
#include <array>

#include "screen/al5_basic_user_interface.h"

namespace brimtal {
namespace {

// Several keys may share a code, but each key should appear once, since the search stops at the
// first match.
struct KeyBinding {
    int key;
    EventCode code;
};

// clang-format off
constexpr auto kKeyBindings = std::to_array<KeyBinding>({
    {ALLEGRO_KEY_W, EventCode::Up},    {ALLEGRO_KEY_UP, EventCode::Up},
    {ALLEGRO_KEY_S, EventCode::Down},  {ALLEGRO_KEY_DOWN, EventCode::Down},
    {ALLEGRO_KEY_A, EventCode::Left},  {ALLEGRO_KEY_LEFT, EventCode::Left},
    {ALLEGRO_KEY_D, EventCode::Right}, {ALLEGRO_KEY_RIGHT, EventCode::Right},
    {ALLEGRO_KEY_Q, EventCode::Quit},  {ALLEGRO_KEY_ESCAPE, EventCode::Quit},

    {ALLEGRO_KEY_ENTER, EventCode::Confirm},
    {ALLEGRO_KEY_SPACE, EventCode::Confirm},
    {ALLEGRO_KEY_PAD_ENTER, EventCode::Confirm},

    {ALLEGRO_KEY_PAD_1, EventCode::Keypad1},
    {ALLEGRO_KEY_PAD_2, EventCode::Keypad2},
    {ALLEGRO_KEY_PAD_3, EventCode::Keypad3},
    {ALLEGRO_KEY_PAD_4, EventCode::Keypad4},
    {ALLEGRO_KEY_PAD_5, EventCode::Keypad5},
    {ALLEGRO_KEY_PAD_6, EventCode::Keypad6},
    {ALLEGRO_KEY_PAD_7, EventCode::Keypad7},
    {ALLEGRO_KEY_PAD_8, EventCode::Keypad8},
    {ALLEGRO_KEY_PAD_9, EventCode::Keypad9},
});
// clang-format on

struct MouseButton {
    // The button's place in the mask of Allegro's mouse state.
    unsigned bit;
    EventCode pressed;
    EventCode held;
};

// In Allegro's order. Where several are down, the first counts.
constexpr auto kMouseButtons = std::to_array<MouseButton>({
    {0b001, EventCode::LeftPressed, EventCode::LeftHeld},
    {0b010, EventCode::RightPressed, EventCode::RightHeld},
    {0b100, EventCode::MiddlePressed, EventCode::MiddleHeld},
});

ALLEGRO_MOUSE_STATE mouseState() {
    ALLEGRO_MOUSE_STATE state;
    al_get_mouse_state(&state);
    return state;
}

// The mouse state is live, and after a quick click the button is up again before its event is handled.
unsigned buttonsDownAt(const ALLEGRO_EVENT& event) {
    auto buttons = static_cast<unsigned>(mouseState().buttons);
    // The event is a union, so its type is checked before the mouse part is read. Buttons count
    // from 1: the left one has index 0. A button number of 0 would wrap round to a huge value and
    // fail the test, as does a fourth button.
    if (event.type == ALLEGRO_EVENT_MOUSE_BUTTON_DOWN && event.mouse.button - 1 < kMouseButtons.size()) {
        buttons |= kMouseButtons[event.mouse.button - 1].bit;
    }
    return buttons;
}

// An unbound key gives None, so waitEvent goes on to report a held button or Other for it.
EventCode codeOfKey(int key) {
    const auto* binding = std::ranges::find(kKeyBindings, key, &KeyBinding::key);
    return binding != kKeyBindings.end() ? binding->code : EventCode::None;
}

}  // namespace

EventCode Al5BasicUserInterface::waitEvent(int /*unused*/) {
    // Forgets the last press, so that mouseInWindow follows the live mouse again unless this event
    // is a press too.
    pressPosition_.reset();
    ALLEGRO_EVENT event;
    al_wait_for_event(eventQueue_.get(), &event);
    const unsigned buttonsDown = buttonsDownAt(event);

    // A tick is idle only with nothing queued behind it, so that slow frames do not pile up.
    if (event.type == ALLEGRO_EVENT_TIMER && al_is_event_queue_empty(eventQueue_.get())) {
        // Gives None if no button is held. Otherwise each idle tick repeats the held code, even
        // when the mouse does not move.
        return pollHeldButton(buttonsDown);
    }
    // Checked before the held button, so a key still gets through while a button is down.
    if (const EventCode code = ownCodeOf(event, buttonsDown); code != EventCode::None) {
        return code;
    }
    // A tick with other events behind it also ends up here, and is reported as held or Other
    // rather than as idle.
    if (const EventCode held = pollHeldButton(buttonsDown); held != EventCode::None) {
        return held;
    }
    // Reached only when no reported button is still down. If left and right are down and right is
    // released, the call above has already given LeftHeld and the state stays.
    if (event.type == ALLEGRO_EVENT_MOUSE_BUTTON_UP) {
        inputState_ = EventCode::None;
    }
    return EventCode::Other;
}

EventCode Al5BasicUserInterface::ownCodeOf(const ALLEGRO_EVENT& event, unsigned buttonsDown) {
    switch (event.type) {
        case ALLEGRO_EVENT_KEY_DOWN:
            return codeOfKey(event.keyboard.keycode);
        case ALLEGRO_EVENT_DISPLAY_CLOSE:
            return EventCode::Quit;
        case ALLEGRO_EVENT_MOUSE_BUTTON_DOWN:
            return pressButton({event.mouse.x, event.mouse.y}, buttonsDown);
        default:
            return EventCode::None;
    }
}

// The press is taken from the mask, not from the event's button number. If the state is
// LeftPressed and right goes down as well, the mask is 0b011: left is skipped as already reported,
// and the result is RightPressed.
EventCode Al5BasicUserInterface::pressButton(Point at, unsigned buttonsDown) {
    for (const MouseButton& button : kMouseButtons) {
        if ((buttonsDown & button.bit) != 0 && inputState_ != button.pressed) {
            inputState_ = button.pressed;
            // Stored from the event, as the mouse may have moved on while the event was waiting in
            // the queue.
            pressPosition_ = at;
            return inputState_;
        }
    }
    return EventCode::None;
}

EventCode Al5BasicUserInterface::pollHeldButton(unsigned buttonsDown) {
    // A button counts as held only after a press was reported.
    if (inputState_ == EventCode::None) {
        return EventCode::None;
    }
    for (const MouseButton& button : kMouseButtons) {
        if ((buttonsDown & button.bit) != 0) {
            inputState_ = button.held;
            return inputState_;
        }
    }
    // The state is left alone here although no button is down; waitEvent clears it when it handles
    // the release.
    return EventCode::None;
}

// Panels reach this through their parents, so while a press is being handled they all see the
// place of the click.
Point Al5BasicUserInterface::mouseInWindow() const {
    const ALLEGRO_MOUSE_STATE state = mouseState();
    return pressPosition_.value_or(Point{state.x, state.y});
}

}  // namespace brimtal
