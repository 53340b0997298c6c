#pragma once

#include <string>

#include "world/point.h"

namespace brimtal {

// The state of a menu row, which decides how it looks. Plain rows and headings cannot be selected.
enum class ItemState { Plain = 0, Selectable = 1, Selected = 2, Heading = 3 };

// What menus draw with. A text's top lies at the given y.
class VirtualUIMenu {
public:
    // Paints the whole panel black, with a white frame.
    virtual void drawFrame() = 0;
    // Centred across the panel.
    virtual void drawTextCentredAt(const std::string& text, ItemState state, int y) = 0;
    virtual void drawTextLeft(const std::string& text, ItemState state, Point at) = 0;
    virtual void drawTextCentred(const std::string& text, ItemState state, Point at) = 0;
    virtual void drawTextRight(const std::string& text, ItemState state, Point at) = 0;

protected:
    ~VirtualUIMenu() = default;
};

}  // namespace brimtal
