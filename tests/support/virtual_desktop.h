#pragma once

#include <memory>
#include <string>

#include "tests/support/process.h"
#include "world/point.h"

namespace brimtal {

// An X server for one test alone, so that tests can run side by side and never touch the real desktop.
// It must be up before Allegro starts, and stay until Allegro has stopped.
class VirtualDesktop {
public:
    static constexpr Point kSize{1280, 800};

    VirtualDesktop();

private:
    std::unique_ptr<Process> server_;
};

// Sends real key and mouse events to the virtual desktop.
void xdotool(const std::string& arguments);
// Without a window manager, keys reach a window only while the mouse is inside it.
void moveMouseInWindow(Point pixel);

}  // namespace brimtal
