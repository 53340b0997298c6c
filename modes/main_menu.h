#pragma once

#include "modes/lobby.h"
#include "views/menu.h"

namespace brimtal {

// The start screen's first menu.
class MainMenu final : public Menu {
public:
    MainMenu(Al5UIMenu* surface, Lobby* lobby);

private:
    void activate(std::size_t row, Direction direction) override;

    Lobby* lobby_;
};

}  // namespace brimtal
