#pragma once

#include "screen/virtual_ui.h"
#include "views/ie.h"

namespace brimtal {

// Moves the menu's panel with the mouse for as long as the left button is held. The input that ends the
// drag is dropped.
void dragPanel(IE& menu, VirtualUI& screen);

}  // namespace brimtal
