#pragma once

#include "world/point.h"

namespace brimtal {

// The geometry of the board view: which part of the board's plane of pixels a panel shows, and where
// the cells lie in it. Columns stand three quarters of a tile apart, and odd ones half a tile lower.
class Viewport {
public:
    // From `first` up to, but not including, `end`.
    struct CellRange {
        Point first;
        Point end;
    };

    // `mapSize` is in cells, the others are in pixels. A tile is at least 4 x 4.
    Viewport(Point mapSize, Point tileSize, Point viewSize);

    Point tileSize() const { return tileSize_; }
    // The pixel of the plane that lies at the view's top-left corner.
    Point scroll() const { return {x_.scroll(), y_.scroll()}; }

    // The top-left corner of the cell's tile.
    Point cellToPixel(Point cell) const { return cornerInPlane(cell) - scroll(); }
    // Cuts each column into plain rows, ignoring the slanted edges. The cell may lie off the board.
    Point pixelToCell(Point pixel) const;
    // Holds every cell of the board whose tile reaches into the view, and hardly any more.
    CellRange visibleCells() const;

    // One step towards each edge that the mouse is near. True if the view moved.
    bool scrollAtEdges(Point mouse);
    // As nearly as the limits of scrolling allow.
    void centreOn(Point cell);

private:
    // Scrolling along one axis. Where the board fits into the view, it stays centred instead.
    class Axis {
    public:
        // `spareToCentre` is how much longer than the board the view must be for that.
        Axis(double boardLength, int viewLength, int margin, int spareToCentre);

        int scroll() const { return scroll_; }
        bool scrollAtEdges(int mouse);
        void centreOn(int pixel);

    private:
        int viewLength_;
        int scroll_ = -1;
        int scrollMin_;
        int scrollMax_;
    };

    Point cornerInPlane(Point cell) const;

    Point mapSize_;
    Point tileSize_;
    Point viewSize_;
    Axis x_;
    Axis y_;
};

}  // namespace brimtal
