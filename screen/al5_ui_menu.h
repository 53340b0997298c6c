#pragma once

#include <string>

#include "screen/al5_ui.h"
#include "screen/virtual_ui_menu.h"

namespace brimtal {

// The panel that shows a menu. It keeps nothing of the menu but its picture.
class Al5UIMenu : public Al5UI, public VirtualUIMenu {
public:
    Al5UIMenu(Point size, Point position, Al5GraphicSet* set, Al5UI* parent)
        : Al5UI(size, position, set, parent) {}

    void drawFrame() override;
    void drawTextCentredAt(const std::string& text, ItemState state, int y) override;
    void drawTextLeft(const std::string& text, ItemState state, Point at) override;
    void drawTextCentred(const std::string& text, ItemState state, Point at) override;
    void drawTextRight(const std::string& text, ItemState state, Point at) override;

private:
    // Draws the bars of a selected row, and gives the colour for the row's text.
    ALLEGRO_COLOR applyItemStyle(ItemState state, Point at);
};

}  // namespace brimtal
