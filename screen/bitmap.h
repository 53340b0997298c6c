/*
 * Ties Allegro bitmaps to al_destroy_bitmap through a handle, and lets callers measure and draw
 * them with whole-pixel Points.
 */
#pragma once

#include <allegro5/allegro.h>

#include "storage/handle.h"
#include "world/point.h"

namespace brimtal {

using BitmapPtr = Handle<ALLEGRO_BITMAP, al_destroy_bitmap>;

// The bitmap must be loaded, since Allegro reads its size directly.
inline Point sizeOf(const BitmapPtr& bitmap) {
    return {al_get_bitmap_width(bitmap.get()), al_get_bitmap_height(bitmap.get())};
}

// Onto Allegro's current target.
inline void drawBitmap(const BitmapPtr& bitmap, Point topLeft) {
    al_draw_bitmap(bitmap.get(), static_cast<float>(topLeft.x), static_cast<float>(topLeft.y), 0);
}

}  // namespace brimtal
