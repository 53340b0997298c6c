/*
 * Starts an Xvfb server, learns its display number through a pipe and makes that the DISPLAY of
 * this process and its later children; input is then sent with the xdotool program.
 */
#include "tests/support/virtual_desktop.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace brimtal {

// Xvfb picks a free display, and writes its number into the pipe once it takes connections.
VirtualDesktop::VirtualDesktop() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    const auto [readEnd, writeEnd] = ends;
    server_ = std::make_unique<Process>("Xvfb -noreset -screen 0 " + std::to_string(kSize.x) + 'x' +
                                        std::to_string(kSize.y) + "x24 -displayfd " +
                                        std::to_string(writeEnd) + " >/dev/null 2>&1");
    // Once this copy is closed the server holds the last write end, so if it dies the read below
    // ends instead of waiting forever.
    close(writeEnd);

    std::string display = ":";
    for (char digit = 0; read(readEnd, &digit, 1) == 1 && digit != '\n';) {
        display += digit;
    }
    close(readEnd);
    if (display == ":") {
        throw std::runtime_error("Cannot start Xvfb");
    }
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
}

void xdotool(const std::string& arguments) {
    if (std::system(("xdotool " + arguments).c_str()) != 0) {
        throw std::runtime_error("Failed: xdotool " + arguments);
    }
}

void moveMouseInWindow(Point pixel) {
    // %1 is the first window that the search found, and the pixel counts from that window's
    // corner.
    xdotool("search --name '^Brimtal$' mousemove --window %1 " + std::to_string(pixel.x) + ' ' +
            std::to_string(pixel.y));
}

}  // namespace brimtal
