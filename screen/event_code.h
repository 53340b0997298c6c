#pragma once

namespace brimtal {

// Both what the screen reports as input and what an input handler answers with.
enum class EventCode {
    // As input an idle frame tick; as an answer, "not handled".
    None = 0,
    // Escape, Q or the close button; as an answer, "leave".
    Quit = 1,
    // Any input without a code of its own, such as a mouse movement or a release.
    Other = 3,

    // A press is reported once; while the button stays down, every later event reports it as held.
    LeftPressed = 4,
    LeftHeld = 5,
    RightPressed = 6,
    RightHeld = 7,
    MiddlePressed = 8,
    MiddleHeld = 9,

    // The arrow keys or W, S, A and D.
    Up = 12,
    Down = 13,
    Left = 14,
    Right = 15,

    Keypad1 = 21,
    Keypad2 = 22,
    Keypad3 = 23,
    Keypad4 = 24,
    Keypad5 = 25,
    Keypad6 = 26,
    Keypad7 = 27,
    Keypad8 = 28,
    Keypad9 = 29,

    // Enter or Space; from the board view, "act on the hovered cell"; from the hub, "redraw me".
    Confirm = 37,

    // The rest are only ever answers.
    EndTurn = 10,
    PanelGrabbed = 11,
    PanelRightPressed = 16,
    SaveMap = 17,
    Player1 = 19,
    Player2 = 20,
    OrdersChanged = 31,
    StartGame = 32,
    SelectionChanged = 33,
    ReportCleared = 34,
    ItemActivated = 35,
    Redrawn = 36,
    SaveGame = 38,
    ContinueGame = 39,
    EndRoundAiBoth = 40,
    EndRoundAiPlayer1 = 41,
    EndRoundAiPlayer2 = 42,
};

}  // namespace brimtal
