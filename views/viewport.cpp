#include "views/viewport.h"

#include <algorithm>

namespace brimtal {
namespace {

// How far the view may scroll past the board's edges.
constexpr Point kMargin{96, 32};
constexpr int kEdgeZone = 31;
constexpr int kScrollStep = 5;

Point clamped(Point cell, Point mapSize) {
    return {std::clamp(cell.x, 0, mapSize.x), std::clamp(cell.y, 0, mapSize.y)};
}

}  // namespace

Viewport::Axis::Axis(double boardLength, int viewLength, int margin, int spareToCentre)
    : viewLength_(viewLength),
      scrollMin_(-margin),
      scrollMax_(static_cast<int>(boardLength - viewLength) + margin) {
    if (viewLength > static_cast<int>(boardLength) + spareToCentre) {
        // With both limits on the centring position, nothing can move the view again.
        scroll_ = scrollMin_ = scrollMax_ = -(static_cast<int>(viewLength - boardLength) / 2);
    }
}

// The view starts at -1, which may lie beyond a limit; it then does not jump to that limit.
bool Viewport::Axis::scrollAtEdges(int mouse) {
    bool moved = false;
    if (mouse <= kEdgeZone && scroll_ > scrollMin_) {
        scroll_ = std::max(scroll_ - kScrollStep, scrollMin_);
        moved = true;
    }
    if (mouse >= viewLength_ - kEdgeZone && scroll_ < scrollMax_) {
        scroll_ = std::min(scroll_ + kScrollStep, scrollMax_);
        moved = true;
    }
    return moved;
}

void Viewport::Axis::centreOn(int pixel) {
    scroll_ = std::clamp(pixel - viewLength_ / 2, scrollMin_, scrollMax_);
}

Viewport::Viewport(Point mapSize, Point tileSize, Point viewSize)
    : mapSize_(mapSize),
      tileSize_(tileSize),
      viewSize_(viewSize),
      x_((mapSize.x + 0.25) * tileSize.x * 0.75, viewSize.x, kMargin.x, 2 * kMargin.x),
      y_((mapSize.y + 0.5) * tileSize.y, viewSize.y, kMargin.y, 0) {}

Point Viewport::cornerInPlane(Point cell) const {
    return {cell.x * tileSize_.x * 3 / 4, cell.y * tileSize_.y + (cell.inOddColumn() ? tileSize_.y / 2 : 0)};
}

// Neighbouring columns overlap by a quarter of a tile, and each takes half of that.
Point Viewport::pixelToCell(Point pixel) const {
    const Point inPlane = pixel + scroll();
    Point cell;
    cell.x = (inPlane.x - tileSize_.x / 8) / (tileSize_.x * 3 / 4);
    cell.y = (inPlane.y - (cell.inOddColumnByRemainder() ? tileSize_.y / 2 : 0)) / tileSize_.y;
    return cell;
}

Viewport::CellRange Viewport::visibleCells() const {
    const auto cellAt = [this](Point inPlane) {
        return Point{inPlane.x * 4 / (tileSize_.x * 3), inPlane.y / tileSize_.y};
    };
    // A tile reaches into the next column's span, and in an odd column into the next row's.
    return {clamped(cellAt(scroll()) - Point{1, 1}, mapSize_),
            clamped(cellAt(scroll() + viewSize_) + Point{1, 1}, mapSize_)};
}

bool Viewport::scrollAtEdges(Point mouse) {
    if (mouse == kNowhere) {
        return false;
    }
    const bool movedAcross = x_.scrollAtEdges(mouse.x);
    const bool movedDown = y_.scrollAtEdges(mouse.y);
    return movedAcross || movedDown;
}

void Viewport::centreOn(Point cell) {
    x_.centreOn(cornerInPlane(cell).x + tileSize_.x / 2);
    y_.centreOn(cell.y * tileSize_.y + (cell.inOddColumnByRemainder() ? tileSize_.y : tileSize_.y / 2));
}

}  // namespace brimtal
