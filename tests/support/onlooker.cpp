/*
 * Finds rows of text, theme pictures and colours by looking at the window's pixels. Text and
 * pictures are first drawn or loaded in memory; waitToSee() then takes one picture of the window
 * after another until the wanted thing appears, and throws if it never does. InMemory brackets the
 * Allegro work, because the new bitmap flags and the target bitmap are also used by the game.
 */
#include "tests/support/onlooker.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>

#include <allegro5/allegro_image.h>
#include <allegro5/allegro_ttf.h>

#include "storage/al5_fs_handler.h"
#include "tests/support/wait_until.h"

namespace brimtal {
namespace {

// Keeps the onlooker's bitmaps off the display, and the game's drawing state as it was.
class InMemory {
public:
    InMemory() {
        al_store_state(&state_, ALLEGRO_STATE_NEW_BITMAP_PARAMETERS | ALLEGRO_STATE_TARGET_BITMAP);
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    }
    ~InMemory() { al_restore_state(&state_); }

private:
    ALLEGRO_STATE state_{};
};

// Every style of row has red in it, so that channel is enough to read by.
int redOf(int rgb) {
    return rgb >> 16;
}

std::optional<Point> locate(const Picture& lettering, const Picture& window) {
    Path samples;
    forEachCell(lettering.size(), [&](Point pixel) { samples.push_back(pixel); });
    // The brightest first, which rules out nearly every place at once.
    std::ranges::sort(samples, std::greater(), [&](Point pixel) { return lettering.at(pixel); });

    std::optional<Point> found;
    forEachCell(window.size() - lettering.size(), [&](Point corner) {
        const int brightest = redOf(window.at(corner + samples.front()));
        const auto agrees = [&](Point pixel) {
            // Scales the white lettering to the brightness of the row: if its brightest pixel is
            // 255 here and 127 in the window, a pixel of 128 should read 128 * 127 / 255 = 63,
            // give or take 7.
            const int expected =
                redOf(lettering.at(pixel)) * brightest / redOf(lettering.at(samples.front()));
            return std::abs(redOf(window.at(corner + pixel)) - expected) < 8;
        };
        // Without the lower bound a black area would match any text, since all expected values
        // would be 0 there. If several places match, the last one wins.
        if (brightest > 64 && std::ranges::all_of(samples, agrees)) {
            found = corner + lettering.size() / 2;
        }
    });
    return found;
}

template <typename Condition>
void waitToSee(const std::string& what, Condition condition) {
    if (!waitUntil([&] { return condition(Picture::ofWindow()); })) {
        throw std::runtime_error("The window never showed " + what);
    }
}

}  // namespace

Onlooker::Onlooker() {
    const InMemory inMemory;
    al_init_font_addon();
    if (!al_is_ttf_addon_initialized()) {
        al_init_ttf_addon();
    }
    al_init_image_addon();
    font_ = loadTextFont();
}

Point Onlooker::findRow(const std::string& text) const {
    const Picture letters = lettering(text);
    std::optional<Point> place;
    waitToSee('"' + text + '"', [&](const Picture& window) {
        place = locate(letters, window);
        return place.has_value();
    });
    return place.value_or(kNowhere);
}

// With a narrow margin, and without the top and bottom, where the bars of a selected row lie.
Picture Onlooker::lettering(const std::string& text) const {
    const InMemory inMemory;
    const BitmapPtr bitmap{al_create_bitmap(al_get_text_width(font_.get(), text.c_str()) + 4, 18)};
    al_set_target_bitmap(bitmap.get());
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // Leaves two pixels of margin on either side, while starting at -2 pushes the top two rows of
    // the text out of the bitmap.
    al_draw_text(font_.get(), al_map_rgb(255, 255, 255), 2, -2, 0, text.c_str());
    return Picture(bitmap.get());
}

void Onlooker::findPicture(const std::string& name, Point tileCorner) {
    const InMemory inMemory;
    const Al5PathName file = Al5FSHandler().findFile("graphics/bitmap/128x64/modernart/" + name + ".tga");
    // The bitmap is a temporary that ends with this statement, so the picture has to hold its own
    // copy of the pixels.
    const Picture picture(BitmapPtr(al_load_bitmap(file.cStr())).get());
    // Centres the picture on a tile 128 wide; one of 64 starts 32 pixels further right.
    const Point corner = tileCorner + Point{(128 - picture.size().x) / 2, 0};
    waitToSee(name + " at " + tileCorner.toString(),
              [&](const Picture& window) { return window.shows(picture, corner); });
}

void Onlooker::findColourNear(int rgb, Point pixel) {
    waitToSee("the colour near " + pixel.toString(), [&](const Picture& window) {
        bool found = false;
        // Looks at the 5 by 5 pixels around the given one, so the colour may be up to two pixels
        // off in x and y.
        forEachCell({5, 5}, [&](Point offset) {
            found = found || window.at(pixel + offset - Point{2, 2}) == rgb;
        });
        return found;
    });
}

}  // namespace brimtal
