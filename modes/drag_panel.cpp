#include "modes/drag_panel.h"

namespace brimtal {

void dragPanel(IE& menu, VirtualUI& screen) {
    Point dragStart = screen.mousePosition();
    while (screen.waitEvent(0) == EventCode::LeftHeld) {
        const Point dragPos = screen.mousePosition();
        if (dragPos == kNowhere) {
            continue;
        }
        // A panel that hangs over the window's edge can be grabbed where the screen reports no mouse.
        if (dragStart != kNowhere) {
            menu.moveBy(dragPos - dragStart);
            menu.present();
        }
        dragStart = dragPos;
    }
}

}  // namespace brimtal
