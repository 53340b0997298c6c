#pragma once

#include <memory>

#include "modes/run_mode.h"
#include "screen/al5_basic_user_interface.h"
#include "views/menu.h"

namespace brimtal {

enum class LobbyMenuId { Main = 2, Config = 3, Quit = 4 };

// The start screen. It shows one menu at a time, until one of them names the next run mode.
class Lobby final : public RunMode {
public:
    Lobby(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui);

    RunModeId run() override;

    void setNextMode(RunModeId mode) { nextMode_ = mode; }
    // The current menu may call this from its own activate.
    void switchMenu(LobbyMenuId id);

private:
    std::unique_ptr<Menu> makeMenu(LobbyMenuId id);

    Al5BasicUserInterface* ui_;
    Al5UIMenu panel_;
    // The menu that asked for the last switch was still handling its input then, so it lives on here.
    std::unique_ptr<Menu> retiredMenu_;
    std::unique_ptr<Menu> menu_;
    RunModeId nextMode_ = RunModeId::Lobby;
};

}  // namespace brimtal
