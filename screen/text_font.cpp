#include "screen/text_font.h"

#include <array>
#include <iostream>

#include <allegro5/allegro_ttf.h>

namespace brimtal {
namespace {

constexpr int kFontSize = 16;

// The side menus are cut to fit Times. Liberation Serif has the same metrics; most others are too wide.
constexpr std::array kFontFiles{
    "c:/windows/fonts/times.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",    // Debian 12
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",     // Later Debian, Ubuntu
    "/usr/share/fonts/liberation-serif/LiberationSerif-Regular.ttf",        // Fedora
    "/usr/share/fonts/liberation-serif-fonts/LiberationSerif-Regular.ttf",  // Later Fedora
    "/usr/share/fonts/liberation/LiberationSerif-Regular.ttf",              // Arch, Alpine
    "/usr/share/fonts/liberation-fonts/LiberationSerif-Regular.ttf",        // Gentoo
    "/usr/share/fonts/truetype/LiberationSerif-Regular.ttf",                // openSUSE
};

}  // namespace

FontPtr loadTextFont() {
    for (const char* file : kFontFiles) {
        if (FontPtr font{al_load_ttf_font(file, kFontSize, 0)}) {
            return font;
        }
    }
    std::cerr << "Warning: Neither Times nor Liberation Serif was found. Will use the built-in font.\n";
    return FontPtr{al_create_builtin_font()};
}

}  // namespace brimtal
