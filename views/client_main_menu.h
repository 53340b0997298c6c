#pragma once

#include "views/menu.h"
#include "world/unit_list.h"

namespace brimtal {

// The side menu of a player's turn. Left and Right step through the player's units, whatever the row.
class ClientMainMenu final : public Menu {
public:
    ClientMainMenu(Al5UIMenu* surface, UnitList* units, Owner player);

private:
    void activate(std::size_t row, Direction direction) override;
    void activateRow(std::size_t row);
    void selectPreviousUnit();
    void selectNextUnit();
    void reportSelection();

    UnitList* units_;
    Owner player_;
};

}  // namespace brimtal
