#pragma once

#include <string>

#include "screen/text_font.h"
#include "tests/support/picture.h"

namespace brimtal {

// Watches the game's window as a player would: reads its menus and recognises the theme's pictures.
// Each operation waits until it sees what it looks for, and throws if that never appears.
class Onlooker {
public:
    // Allegro must be running.
    Onlooker();

    // The middle of these words in a menu row.
    Point findRow(const std::string& text) const;
    // The picture is named without ".tga". A sprite is found within the tile that has this corner.
    static void findPicture(const std::string& name, Point tileCorner);
    static void findColourNear(int rgb, Point pixel);

private:
    Picture lettering(const std::string& text) const;

    FontPtr font_;
};

}  // namespace brimtal
