/*
 * Draws lines, tiles, units and focus marks for the board, choosing the bitmap from the graphic
 * set by kind, type and owner. Lines and tiles select the base layer as the target; units and
 * focus marks go to whatever target is current. Tile and unit sizes are measured in the
 * constructor and serve later for layout and centring.
 */
#include "screen/al5_ui_engine.h"

#include <cstddef>

#include "screen/al5_graphic_set.h"

namespace brimtal {
namespace {

// The casts keep the lowest eight bits, so 0xFF8000 gives red 255, green 128 and blue 0.
ALLEGRO_COLOR colourOf(int rgb) {
    return al_map_rgb(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                      static_cast<unsigned char>(rgb));
}

// Map files can hold sides beyond the two players; they look neutral.
const BitmapPtr& variantFor(Owner owner, const Al5GraphicSet::Variants& sprites) {
    const auto index = static_cast<std::size_t>(owner);
    // There are three sprites, so an owner value of 3 or more falls back to the one at index 0.
    return sprites[index < sprites.size() ? index : 0];
}

// Null for a type without a sprite.
const Al5GraphicSet::Variants* spritesOf(UnitType type, const Al5GraphicSet& set) {
    switch (type) {
        case UnitType::Warrior:
            return &set.warrior;
        case UnitType::Scout:
            return &set.scout;
        case UnitType::TerraFormer:
            return &set.terraFormer;
        case UnitType::Magician:
            return &set.magician;
        case UnitType::Spirit:
            return &set.spirit;
        default:
            return nullptr;
    }
}

}  // namespace

// The set must have its bitmaps loaded already, as they are measured here. The first player's
// warrior stands for the width of all units.
Al5UIEngine::Al5UIEngine(Point size, Point position, Al5GraphicSet* set, Al5UI* parent)
    : Al5UI(size, position, set, parent) {
    tileSize_ = sizeOf(set->water);
    unitSize_ = sizeOf(variantFor(Owner::Player1, set->warrior));
}

void Al5UIEngine::drawLine(Point from, Point to, int rgb) {
    paintLine(from, to, colourOf(rgb), 1);
}

void Al5UIEngine::drawPath(const std::vector<Point>& points, int rgb) {
    // Starts at the second point: three points give two lines, while an empty list or a single
    // point draws nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        drawLine(points[i - 1], points[i], rgb);
    }
}

void Al5UIEngine::drawTile(TileKind kind, Point at) {
    // A board is drawn from many tiles, and each call selects the target again, so it does not
    // matter which panel drew before.
    targetBaseLayer();
    switch (kind) {
        case TileKind::Water:
            return drawBitmap(graphicSet().water, at);
        case TileKind::Grass:
            return drawBitmap(graphicSet().grass, at);
        case TileKind::Unseen:
            return drawBitmap(graphicSet().tileFog, at);
    }
}

void Al5UIEngine::drawUnit(UnitType type, Owner owner, Point at) {
    // The fog bitmap is placed by its top left corner like a tile, whereas for a unit the point
    // marks the middle of its top edge.
    if (type == UnitType::FogOverlay) {
        drawBitmap(graphicSet().fog, at);
    } else if (const Al5GraphicSet::Variants* sprites = spritesOf(type, graphicSet())) {
        // With a unit width of 40, a unit at x = 100 is drawn from x = 80. A type without a sprite
        // never gets here and draws nothing.
        drawBitmap(variantFor(owner, *sprites), {at.x - unitSize_.x / 2, at.y});
    }
}

void Al5UIEngine::drawFocus(FocusKind kind, Point at) {
    // The checked access throws std::out_of_range for a kind beyond the three marks.
    drawBitmap(graphicSet().focus.at(static_cast<std::size_t>(kind)), at);
}

}  // namespace brimtal
