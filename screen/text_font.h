#pragma once

#include <allegro5/allegro_font.h>

#include "storage/handle.h"

namespace brimtal {

using FontPtr = Handle<ALLEGRO_FONT, al_destroy_font>;

// The best font for the menus that this machine has. Allegro's font addons must be running.
FontPtr loadTextFont();

}  // namespace brimtal
