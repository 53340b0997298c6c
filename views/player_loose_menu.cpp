/*
 * Shows three heading rows, which cannot be selected, above a Quit row that answers with
 * EventCode::Quit.
 */
#include "views/player_loose_menu.h"

namespace brimtal {
namespace {

// Must match the constructor: the headings take rows 0 to 2.
constexpr std::size_t kQuitRow = 3;

}  // namespace

PlayerLooseMenu::PlayerLooseMenu(Al5UIMenu* surface) : Menu(surface) {
    addItem("You lost.", ItemState::Heading);
    addItem("Better luck", ItemState::Heading);
    addItem("next time!", ItemState::Heading);
    addItem("Quit", ItemState::Selected);
}

void PlayerLooseMenu::activate(std::size_t row, Direction /*direction*/) {
    if (row == kQuitRow) {
        setResult(EventCode::Quit);
    }
}

}  // namespace brimtal
