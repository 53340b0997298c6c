#pragma once

#include <vector>

#include "screen/al5_ui.h"
#include "screen/virtual_ui_engine.h"

namespace brimtal {

// The panel that shows the board, drawn with the graphic set's bitmaps. drawUnit and drawFocus choose no
// target: call them only after another drawing operation of this panel.
class Al5UIEngine : public Al5UI, public VirtualUIEngine {
public:
    Al5UIEngine(Point size, Point position, Al5GraphicSet* set, Al5UI* parent);

    void drawLine(Point from, Point to, int rgb) override;
    void drawPath(const std::vector<Point>& points, int rgb) override;
    void drawTile(TileKind kind, Point at) override;
    void drawUnit(UnitType type, Owner owner, Point at) override;
    void drawFocus(FocusKind kind, Point at) override;
    void holdDrawing(bool /*hold*/) override {}
    Point getTileSize() const override { return tileSize_; }
};

}  // namespace brimtal
