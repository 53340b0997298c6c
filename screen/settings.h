#pragma once

#include <istream>
#include <string>

#include "world/point.h"

namespace brimtal {

// What the settings file holds, with the values that a first start uses.
struct Settings {
    static constexpr int kDefaultColourDepth = 16;

    Point size{640, 480};
    bool fullscreen = false;
    int colourDepth = kDefaultColourDepth;
    float framesPerSecond = 60;
};

// Reads up to the first value that makes no sense. Throws Brimception unless that gave a size and a
// frame rate that the game can run with.
Settings parseSettings(std::istream& in);
std::string formatSettings(const Settings& settings);

}  // namespace brimtal
