/*
 * Asks for confirmation: Yes sets Exit as the next run mode, No goes back to the main menu, and
 * the other two rows do nothing.
 */
#include "modes/quit_menu.h"

namespace brimtal {
namespace {

// Has to stay in step with the addItem calls below.
enum Row : std::size_t { kHeading, kQuestion, kYes, kNo };

}  // namespace

QuitMenu::QuitMenu(Al5UIMenu* surface, Lobby* lobby) : Menu(surface), lobby_(lobby) {
    addItem("Quit?", ItemState::Heading);
    addItem("Do you Really want to quit?", ItemState::Plain);
    addItem("Yes", ItemState::Selected);
    addItem("No");
}

void QuitMenu::activate(std::size_t row, Direction /*direction*/) {
    if (row == kYes) {
        lobby_->setNextMode(RunModeId::Exit);
    } else if (row == kNo) {
        lobby_->switchMenu(LobbyMenuId::Main);
    }
}

}  // namespace brimtal
