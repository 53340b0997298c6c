/*
 * Keeps the chosen player and brush in step with the rows that show them. Activating either row
 * changes the field, rewrites the label, redraws the menu and then sets an event, after which the
 * choice can be read through getPlayer and getBrush. Save map and Quit only set an event.
 */
#include "views/editor_main_menu.h"

#include <array>

#include "views/player_label.h"

namespace brimtal {
namespace {

enum Row : std::size_t { kHeading, kPlayer, kBrush, kSaveMap, kQuit };

// Indexed by the value of Brush, so the order must match that enum. The size is also where
// stepBrush wraps.
constexpr std::array kBrushLabels{"Land/Water", "Warrior", "Scout", "Terraformer", "Magician", "Spirit"};

const char* labelOf(Brush brush) {
    return kBrushLabels.at(static_cast<std::size_t>(brush));
}

}  // namespace

EditorMainMenu::EditorMainMenu(Al5UIMenu* surface) : Menu(surface) {
    addItem("Menu", ItemState::Heading);
    addItem(playerLabel(player_), ItemState::Selected);
    addItem(labelOf(brush_));
    addItem("Save map");
    addItem("Quit");
}

void EditorMainMenu::activate(std::size_t row, Direction direction) {
    switch (row) {
        case kPlayer:
            togglePlayer();
            // Read after the toggle, so the event names the new player.
            return setResult(player_ == Owner::Player1 ? EventCode::Player1 : EventCode::Player2);
        case kBrush:
            stepBrush(direction);
            return setResult(EventCode::SelectionChanged);
        case kSaveMap:
            return setResult(EventCode::SaveMap);
        case kQuit:
            return setResult(EventCode::Quit);
        default:
            return;
    }
}

void EditorMainMenu::togglePlayer() {
    player_ = player_ == Owner::Player1 ? Owner::Player2 : Owner::Player1;
    relabel(kPlayer, playerLabel(player_));
    draw();
}

void EditorMainMenu::stepBrush(Direction direction) {
    // Left goes size - 1 steps forward, which keeps the unsigned sum from dropping below zero:
    // from brush 0, (0 + 5) % 6 gives 5. A click counts as a step forward, like Right.
    const std::size_t step = direction == Direction::Left ? kBrushLabels.size() - 1 : 1;
    brush_ = static_cast<Brush>((static_cast<std::size_t>(brush_) + step) % kBrushLabels.size());
    updateBrushItem();
}

void EditorMainMenu::updateBrushItem() {
    relabel(kBrush, labelOf(brush_));
    draw();
}

}  // namespace brimtal
