#pragma once

#include "views/menu.h"
#include "world/owner.h"

namespace brimtal {

// What a click in the editor places. A unit's brush has the number of its UnitType.
enum class Brush { LandWater = 0, Warrior = 1, Scout = 2, TerraFormer = 3, Magician = 4, Spirit = 5 };

// The editor's side menu. It holds the choice of player and brush.
class EditorMainMenu final : public Menu {
public:
    explicit EditorMainMenu(Al5UIMenu* surface);

    Owner getPlayer() const { return player_; }
    Brush getBrush() const { return brush_; }

private:
    void activate(std::size_t row, Direction direction) override;
    void togglePlayer();
    void stepBrush(Direction direction);
    void updateBrushItem();

    Owner player_ = Owner::Player1;
    Brush brush_ = Brush::LandWater;
};

}  // namespace brimtal
