#pragma once

#include "screen/bitmap.h"
#include "world/grid.h"

namespace brimtal {

// Pixels as 0xRRGGBB, for looking at what was drawn.
class Picture {
public:
    // Stands for any pixel that is not fully opaque.
    static constexpr int kClear = -1;

    explicit Picture(Point size) : pixels_(size, kClear) {}
    explicit Picture(ALLEGRO_BITMAP* bitmap);

    // The game's window as the X server shows it; of size 0 while there is none.
    static Picture ofWindow();

    Point size() const { return pixels_.size(); }
    int at(Point pixel) const { return pixels_.contains(pixel) ? pixels_[pixel] : kClear; }
    // True if the part's opaque pixels stand here, but for the few that a line or a Spirit may cover.
    bool shows(const Picture& part, Point topLeft) const;

private:
    Grid<int> pixels_;
};

}  // namespace brimtal
