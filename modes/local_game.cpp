/*
 * Gets a match started for the modes played at one machine: it shows the map menu, settles the
 * file name and hands it to the caller's function. init must come first, since the menu needs the
 * panel made there.
 */
#include "modes/local_game.h"

#include <iostream>

#include "modes/await_answer.h"
#include "views/start_game_menu.h"
#include "world/brimception.h"

namespace brimtal {

void LocalGame::init(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Al5FSHandler* fs) {
    graphicSet_ = graphicSet;
    ui_ = ui;
    fs_ = fs;
    menuSurface_ = std::make_unique<Al5UIMenu>(ui->getSize(), Point{0, 0}, graphicSet, ui);
}

bool LocalGame::openChosenMap(const std::function<void(const std::string&)>& open) {
    if (chooseMap() == EventCode::Quit) {
        return false;
    }
    try {
        open(mapFile_);
        return true;
    } catch (const Brimception& error) {
        // A map that cannot be opened looks like going back to the caller, which returns to the
        // lobby in both cases.
        std::cerr << error.message();
        return false;
    }
}

EventCode LocalGame::chooseMap() {
    StartGameMenu menu(menuSurface_.get());
    menu.draw();
    while (true) {
        switch (awaitAnswer(menu, *ui_)) {
            case EventCode::StartGame:
                mapFile_ = menu.getMapFile();
                return EventCode::StartGame;
            case EventCode::ContinueGame:
                // Without a save game, continuing starts the map chosen in the menu, and the
                // caller sees StartGame either way.
                mapFile_ = fs_->fileExists(kSaveGameMap) ? kSaveGameMap : menu.getMapFile();
                return EventCode::StartGame;
            case EventCode::Quit:
                return EventCode::Quit;
            default:
                break;
        }
    }
}

}  // namespace brimtal
