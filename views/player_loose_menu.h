#pragma once

#include "views/menu.h"

namespace brimtal {

// Takes the side menu's place once a player has lost.
class PlayerLooseMenu final : public Menu {
public:
    explicit PlayerLooseMenu(Al5UIMenu* surface);

private:
    void activate(std::size_t row, Direction direction) override;
};

}  // namespace brimtal
