#pragma once

#include "screen/event_code.h"
#include "world/point.h"

namespace brimtal {

// The window, the input and the display settings.
class VirtualBasicUserInterface {
public:
    // The setters change what is reported and what saveSettings writes; the open window stays as it is.
    virtual void setFullscreen(bool on) = 0;
    virtual bool isFullscreen() const = 0;
    virtual void setScreenSize(int width, int height, int depth) = 0;
    virtual void setScreenSize(Point size, int depth) = 0;
    // Sleeps until there is an event, and takes exactly one.
    virtual EventCode waitEvent(int unused) = 0;
    virtual void createDisplay() = 0;
    virtual void present() = 0;
    // False if the file could not be written; the old one is then intact.
    virtual bool saveSettings() = 0;
    // Returns when the player has closed the message box.
    virtual void showMessage(const char* text) = 0;

protected:
    ~VirtualBasicUserInterface() = default;
};

}  // namespace brimtal
