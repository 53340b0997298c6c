/*
 * Turns mouse and keypad input into view movement, orders for the selected unit, and answers for
 * the caller. The mouse position is stored before anything else, because both the hovered cell and
 * the scrolling at the edges are worked out from it. Keypad keys act on the units at once, while
 * the left and right buttons only record a cell and set an event.
 */
#include <algorithm>
#include <array>

#include "views/engine.h"

namespace brimtal {
namespace {

struct StepKey {
    EventCode key;
    Point fromEvenColumn;
    Point fromOddColumn;
};

// Side steps from an odd column end one row lower than those from an even column. Keypad9 from (2,
// 5) leads to (3, 4), and Keypad1 from there leads back to (2, 5).
constexpr auto kStepKeys = std::to_array<StepKey>({
    {EventCode::Keypad7, {-1, -1}, {-1, 0}},
    {EventCode::Keypad8, {0, -1}, {0, -1}},
    {EventCode::Keypad9, {1, -1}, {1, 0}},
    {EventCode::Keypad1, {-1, 0}, {-1, 1}},
    {EventCode::Keypad2, {0, 1}, {0, 1}},
    {EventCode::Keypad3, {1, 0}, {1, 1}},
});

// The key must be one of the six above.
Point neighbourTowards(EventCode key, Point cell) {
    const StepKey& step = *std::ranges::find(kStepKeys, key, &StepKey::key);
    return cell + (cell.inOddColumnByRemainder() ? step.fromOddColumn : step.fromEvenColumn);
}

}  // namespace

void Engine::handleEvent(EventCode input) {
    mouse_ = uiEngine_->mousePosition();
    switch (input) {
        case EventCode::LeftPressed:
            return pointAtCell(EventCode::Confirm);
        case EventCode::LeftHeld:
        case EventCode::RightPressed:
        case EventCode::RightHeld:
            return pointAtCell(input);
        case EventCode::MiddlePressed:
            // The test for kNowhere comes first, so that a mouse outside the panel leaves hovered_
            // as it was. A press on the cell already held there does nothing.
            if (mouse_ != kNowhere && updateHoveredCell()) {
                centreOn(hovered_);
                answerWithRedraw();
            }
            return;
        case EventCode::Keypad1:
        case EventCode::Keypad2:
        case EventCode::Keypad3:
        case EventCode::Keypad7:
        case EventCode::Keypad8:
        case EventCode::Keypad9:
            stepCommand(input);
            // Answered even when stepCommand added no waypoint.
            return setResult(EventCode::OrdersChanged);
        case EventCode::Keypad4:
            units_->selectPrevious(UnitType::None, player_);
            return setResult(EventCode::SelectionChanged);
        case EventCode::Keypad6:
            units_->selectNext(UnitType::None, player_);
            return setResult(EventCode::SelectionChanged);
        case EventCode::Keypad5:
            if (Unit* unit = units_->selectedUnit()) {
                unit->clearPath();
            }
            return setResult(EventCode::OrdersChanged);
        default:
            // Every input not named above is a chance to scroll, and stays unanswered if the view
            // does not.
            if (scrollAtEdges()) {
                answerWithRedraw();
            }
    }
}

// A mouse outside the panel points at no cell, so its buttons go unanswered.
void Engine::pointAtCell(EventCode answer) {
    if (mouse_ != kNowhere) {
        updateHoveredCell();
        setResult(answer);
    }
}

void Engine::stepCommand(EventCode key) {
    Unit* unit = units_->selectedUnit();
    if (unit == nullptr || !isOwn(*unit)) {
        return;
    }
    // Counted from the unit's destination, not its position, so that several key presses can build
    // a path. A target off the board is dropped.
    if (const Point target = neighbourTowards(key, unit->destination()); map_->contains(target)) {
        unit->addWaypoint(target);
    }
}

void Engine::answerWithRedraw() {
    draw();
    setResult(EventCode::Redrawn);
}

}  // namespace brimtal
