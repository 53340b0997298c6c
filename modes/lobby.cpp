/*
 * Shows the start menus on one shared panel and returns the mode that one of them has set. Quit
 * does not leave the loop but opens the quit menu; only setNextMode ends it.
 */
#include "modes/lobby.h"

#include <utility>

#include "modes/await_answer.h"
#include "modes/config_menu.h"
#include "modes/main_menu.h"
#include "modes/quit_menu.h"

namespace brimtal {

Lobby::Lobby(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui)
    : ui_(ui), panel_(ui->getSize(), {0, 0}, graphicSet, ui), menu_(makeMenu(LobbyMenuId::Main)) {}

RunModeId Lobby::run() {
    menu_->draw();
    while (nextMode_ == RunModeId::Lobby) {
        if (awaitAnswer(*menu_, *ui_) == EventCode::Quit) {
            switchMenu(LobbyMenuId::Quit);
        }
    }
    return nextMode_;
}

void Lobby::switchMenu(LobbyMenuId id) {
    // The new menu is made first, then the old one is retired. What this destroys is the menu
    // retired by the switch before.
    retiredMenu_ = std::exchange(menu_, makeMenu(id));
    menu_->draw();
}

std::unique_ptr<Menu> Lobby::makeMenu(LobbyMenuId id) {
    switch (id) {
        case LobbyMenuId::Config:
            return std::make_unique<ConfigMenu>(&panel_, this, ui_);
        case LobbyMenuId::Quit:
            return std::make_unique<QuitMenu>(&panel_, this);
        case LobbyMenuId::Main:
            break;
    }
    return std::make_unique<MainMenu>(&panel_, this);
}

}  // namespace brimtal
