/*
 * Turns a click, a confirm key or an arrow key into a change of the unit list and an event for the
 * caller. The direction is looked at first, so Left and Right step through the units without
 * reading the row. Units and report are changed on the spot, and the event set afterwards only
 * says what kind of change it was; End Turn changes nothing here.
 */
#include "views/client_main_menu.h"

namespace brimtal {
namespace {

// The values are row indices and must follow the order of the addItem calls below.
enum Row : std::size_t { kHeading, kPrevUnit, kNextUnit, kCancelCommands, kClearReport, kClear, kEndTurn };

}  // namespace

ClientMainMenu::ClientMainMenu(Al5UIMenu* surface, UnitList* units, Owner player)
    : Menu(surface), units_(units), player_(player) {
    addItem("Menu", ItemState::Heading);
    addItem("Prev Unit");
    addItem("Next Unit");
    addItem("Cancel Commands");
    addItem("Clear Report");
    addItem("Clear");
    addItem("End Turn", ItemState::Selected);
}

void ClientMainMenu::activate(std::size_t row, Direction direction) {
    switch (direction) {
        case Direction::Left:
            return selectPreviousUnit();
        case Direction::Right:
            return selectNextUnit();
        case Direction::None:
            return activateRow(row);
    }
}

void ClientMainMenu::activateRow(std::size_t row) {
    switch (row) {
        case kPrevUnit:
            return selectPreviousUnit();
        case kNextUnit:
            return selectNextUnit();
        case kCancelCommands:
            if (Unit* unit = units_->selectedUnit()) {
                unit->clearPath();
            }
            // Answered even if no unit was selected and no path was cleared.
            return setResult(EventCode::OrdersChanged);
        case kClearReport:
            units_->clearReport();
            return setResult(EventCode::ReportCleared);
        case kClear:
            units_->clearReport();
            units_->clearAllPaths();
            return setResult(EventCode::ReportCleared);
        case kEndTurn:
            return setResult(EventCode::EndTurn);
        default:
            return;
    }
}

void ClientMainMenu::selectPreviousUnit() {
    units_->selectPrevious(UnitType::None, player_);
    reportSelection();
}

void ClientMainMenu::selectNextUnit() {
    units_->selectNext(UnitType::None, player_);
    reportSelection();
}

void ClientMainMenu::reportSelection() {
    // Without a selected unit nothing is set here, so the answer stays Menu's own: ItemActivated
    // for a click, Redrawn for an arrow key.
    if (units_->selectedUnit() != nullptr) {
        setResult(EventCode::SelectionChanged);
    }
}

}  // namespace brimtal
