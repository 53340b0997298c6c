/*
 * Guards the board's cells against bad sizes and stray positions, and writes the heights out as
 * text. Relative changes and terrain copies end in setHeight, and raiseVisibility in
 * setVisibility, so the bounds check for their writes sits in those two setters. Reading a height
 * has no such check.
 */
#include "world/map.h"

#include <algorithm>
#include <climits>
#include <sstream>

#include "world/brimception.h"

namespace brimtal {
namespace {

// Must run before cells_ is built, since Grid casts each side to an unsigned count. Zero passes
// and gives an empty board.
Point checkedSize(Point size) {
    if (size.anyLess({0, 0})) {
        throw Brimception("Invalid map size.");
    }
    return size;
}

}  // namespace

Map::Map(int width, int height, unsigned char fill)
    : cells_(checkedSize({width, height}), Cell{.height = fill}), waterLevel_(fill) {}

Map::Map(const Map& other) : cells_(other.cells_), waterLevel_(other.waterLevel_) {}

void Map::setHeight(Point cell, unsigned char height) {
    if (contains(cell)) {
        cells_[cell].height = height;
    }
}

void Map::changeHeight(Point cell, int delta) {
    if (contains(cell)) {
        // The sum is an int, so 255 + 1 stops at 255 instead of wrapping to 0.
        setHeight(cell, static_cast<unsigned char>(std::clamp(height(cell) + delta, 0, UCHAR_MAX)));
    }
}

void Map::copyTerrainFrom(const Map& other) {
    forEachCell(size(), [&](Point cell) { setHeight(cell, other.height(cell)); });
}

Visibility Map::visibility(Point cell) const {
    return contains(cell) ? cells_[cell].visibility : Visibility::Unseen;
}

void Map::setVisibility(Point cell, Visibility visibility) {
    if (contains(cell)) {
        cells_[cell].visibility = visibility;
    }
}

void Map::raiseVisibility(Point cell, Visibility atLeast) {
    // Relies on the enum's order: a Remembered cell raised to Fogged stays Remembered.
    setVisibility(cell, std::max(visibility(cell), atLeast));
}

std::string Map::toString() const {
    std::ostringstream text;
    for (int x = 0; x < size().x; ++x) {
        for (int y = 0; y < size().y; ++y) {
            // Odd columns are indented, so that the text is staggered like the board.
            const Point cell{x, y};
            // An unsigned char would print as a character.
            const int number = height(cell);
            if (cell.inOddColumn()) {
                text << ' ' << number;
            } else {
                text << number << ' ';
            }
        }
        text << '\n';
    }
    return text.str();
}

}  // namespace brimtal
