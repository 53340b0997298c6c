/*
 * Fills a menu with a heading and five choices, and turns an activated row into a request to the
 * lobby. Three choices set the next run mode, two open another menu, and the heading does nothing.
 */
#include "modes/main_menu.h"

namespace brimtal {
namespace {

// The values follow the order of the addItem calls: Hot Seat is added third, so its row is 2.
enum Row : std::size_t { kHeading, kSingleplayer, kHotSeat, kEditor, kConfiguration, kQuit };

}  // namespace

MainMenu::MainMenu(Al5UIMenu* surface, Lobby* lobby) : Menu(surface), lobby_(lobby) {
    addItem("Main Menu", ItemState::Heading);
    addItem("Singleplayer", ItemState::Selected);
    addItem("Hot Seat");
    addItem("Editor");
    addItem("Configuration");
    addItem("Quit");
}

void MainMenu::activate(std::size_t row, Direction /*direction*/) {
    switch (row) {
        case kSingleplayer:
            return lobby_->setNextMode(RunModeId::Client);
        case kHotSeat:
            return lobby_->setNextMode(RunModeId::HotSeat);
        case kEditor:
            return lobby_->setNextMode(RunModeId::Editor);
        case kConfiguration:
            return lobby_->switchMenu(LobbyMenuId::Config);
        case kQuit:
            return lobby_->switchMenu(LobbyMenuId::Quit);
        default:
            return;
    }
}

}  // namespace brimtal
