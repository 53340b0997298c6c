#pragma once

#include <functional>
#include <memory>
#include <string>

#include "modes/run_mode.h"
#include "modes/world.h"
#include "screen/al5_basic_user_interface.h"
#include "screen/al5_ui_menu.h"
#include "storage/al5_fs_handler.h"

namespace brimtal {

// What single player and hot seat share: the choice of a map, and the match that is played on it.
class LocalGame : public RunMode {
protected:
    ~LocalGame() = default;

    // Keeps the services and makes the full-screen panel.
    void init(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Al5FSHandler* fs);

    // Lets the player choose a map and hands its name to `open`. False if the player went back instead,
    // or if `open` threw Brimception, whose message is then printed.
    bool openChosenMap(const std::function<void(const std::string&)>& open);

    Al5FSHandler* fs_ = nullptr;
    Al5BasicUserInterface* ui_ = nullptr;
    Al5GraphicSet* graphicSet_ = nullptr;
    std::unique_ptr<Al5UIMenu> menuSurface_;
    // Here in the base, it outlives the views that a subclass has of it.
    std::unique_ptr<World> world_;

private:
    // EventCode::StartGame, with mapFile_ set, or EventCode::Quit.
    EventCode chooseMap();

    std::string mapFile_;
};

}  // namespace brimtal
