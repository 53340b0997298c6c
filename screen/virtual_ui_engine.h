#pragma once

#include <vector>

#include "world/owner.h"
#include "world/point.h"
#include "world/unit.h"

namespace brimtal {

enum class TileKind { Water = 0, Grass = 1, Unseen = 2 };
enum class FocusKind { Summoner = 0, Selected = 1 };

// What the board view draws with. Points are pixels in the panel, and colours are 0xRRGGBB.
class VirtualUIEngine {
public:
    virtual void drawLine(Point from, Point to, int rgb) = 0;
    virtual void drawPath(const std::vector<Point>& points, int rgb) = 0;
    // `at` is the tile's top-left corner.
    virtual void drawTile(TileKind kind, Point at) = 0;
    // A sprite hangs from `at`, centred on it. For the fog overlay, `at` is the top-left corner.
    virtual void drawUnit(UnitType type, Owner owner, Point at) = 0;
    // `at` is the tile's top-left corner.
    virtual void drawFocus(FocusKind kind, Point at) = 0;
    virtual void holdDrawing(bool hold) = 0;
    virtual Point getTileSize() const = 0;

protected:
    ~VirtualUIEngine() = default;

    Point tileSize_;
    Point unitSize_;
};

}  // namespace brimtal
