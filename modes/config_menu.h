#pragma once

#include <string>

#include "modes/lobby.h"
#include "views/menu.h"

namespace brimtal {

// Chooses the window's size and full screen for the next start. The open window stays as it is.
class ConfigMenu final : public Menu {
public:
    ConfigMenu(Al5UIMenu* surface, Lobby* lobby, Al5BasicUserInterface* ui);

private:
    void activate(std::size_t row, Direction direction) override;
    void stepResolution(int step);
    void toggleFullscreen();
    void save();
    void resetSaveItem();

    std::string resolutionText() const;
    std::string fullscreenText() const;

    Lobby* lobby_;
    Al5BasicUserInterface* ui_;
    bool fullscreen_;
    // Until the first step this is the running size, which need not be one of the list.
    Point size_;
    int resolutionIndex_;
};

}  // namespace brimtal
