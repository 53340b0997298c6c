/*
 * Turns settings into lines of a key and a value, and back again. Reading takes a key of fixed
 * length, lets the stream parse the value as the matching field's type, and checks the result as a
 * whole before returning it. Both directions share the key constants, so they must change
 * together.
 */
#include "screen/settings.h"

#include <sstream>
#include <string_view>

#include "storage/read_keyword.h"
#include "world/brimception.h"

namespace brimtal {
namespace {

// All keys have the same length. "screenhight" is the spelling in players' existing settings files.
constexpr std::string_view kWidthKey = "screenwidth";
constexpr std::string_view kHeightKey = "screenhight";
constexpr std::string_view kFullscreenKey = "sfullscreen";
constexpr std::string_view kColourDepthKey = "scolordepth";
constexpr std::string_view kFrameRateKey = "framepersec";

// Far beyond these, Allegro accepts the value and then hangs.
constexpr Point kLargestSize{8192, 8192};
constexpr float kHighestFrameRate = 1000;

bool isUsable(const Settings& settings) {
    return settings.size.allGreater({0, 0}) && !settings.size.anyGreater(kLargestSize) &&
           settings.framesPerSecond <= kHighestFrameRate;
}

}  // namespace

Settings parseSettings(std::istream& in) {
    // The size starts as kNowhere so that the default 640 by 480 cannot stand in for one that the
    // file lacks. Other fields keep their defaults if their key is missing.
    Settings settings{.size = kNowhere};
    // A value that cannot be parsed fails the stream and ends the loop, so later keys are not
    // read. A width of "abc" is stored as 0, which isUsable then refuses.
    while (in.good()) {
        const std::string key = readKeyword(in, kWidthKey.size());
        if (key == kWidthKey) {
            in >> settings.size.x;
        } else if (key == kHeightKey) {
            in >> settings.size.y;
        } else if (key == kFullscreenKey) {
            in >> settings.fullscreen;
        } else if (key == kColourDepthKey) {
            in >> settings.colourDepth;
        } else if (key == kFrameRateKey) {
            in >> settings.framesPerSecond;
        }
    }
    if (!isUsable(settings)) {
        throw Brimception("Error: Invalid configuration. Will use default values.\n");
    }
    return settings;
}

std::string formatSettings(const Settings& settings) {
    std::ostringstream text;
    text << kWidthKey << ' ' << settings.size.x << '\n';
    text << kHeightKey << ' ' << settings.size.y << '\n';
    text << kFullscreenKey << ' ' << settings.fullscreen << '\n';
    text << kColourDepthKey << ' ' << settings.colourDepth << '\n';
    text << kFrameRateKey << ' ' << settings.framesPerSecond << '\n';
    return text.str();
}

}  // namespace brimtal
