#pragma once

#include <string>

#include "screen/event_code.h"
#include "world/point.h"

namespace brimtal {

class Al5GraphicSet;

// A panel: a rectangle inside a parent panel, with two layers. Its owner draws on the base layer, and
// its children present themselves into the overlay, where they stay until it is cleared.
class VirtualUI {
public:
    virtual void setGraphicSet(Al5GraphicSet* set) = 0;
    // Called with true before a full redraw and with false after it.
    virtual void holdDrawing(bool hold) = 0;
    // Relative to the panel; kNowhere unless the mouse is strictly inside. From a button's press until
    // the next waitEvent, the mouse counts as being where the press was made.
    virtual Point mousePosition() const = 0;
    // Puts both layers into the parent's overlay, and so on up to the window.
    virtual void present() = 0;
    virtual void clearToBlack() = 0;
    virtual void clearBase() = 0;
    virtual void clearOverlay() = 0;
    // Only the screen has events; any other panel gives EventCode::None at once.
    virtual EventCode waitEvent(int unused) = 0;
    // Wipes the parent's overlay, so the panel and its siblings must be presented again.
    virtual void moveBy(Point delta) = 0;
    virtual Point getSize() const = 0;
    // Both layers start out transparent again.
    virtual void setSize(Point size) = 0;
    virtual void drawText(const std::string& text, Point at) = 0;

protected:
    ~VirtualUI() = default;
};

}  // namespace brimtal
