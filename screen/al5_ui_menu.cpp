/*
 * Paints a menu's frame and its rows of text on the panel's base layer. Each text method gets its
 * colour from applyItemStyle, which also draws the bars if the row is selected, and then paints
 * the text with its own alignment. drawFrame wipes the layer, so it has to come before the rows.
 */
#include "screen/al5_ui_menu.h"

#include <allegro5/allegro_primitives.h>

namespace brimtal {
namespace {

constexpr ALLEGRO_COLOR kWhite{1, 1, 1, 1};
constexpr ALLEGRO_COLOR kRed{1, 0, 0, 1};

constexpr float kFrameInset = 4;
constexpr float kFrameRadius = 8;

constexpr int kBarHalfWidth = 16;
constexpr int kBarSpacing = 24;
constexpr float kBarThickness = 2;

}  // namespace

void Al5UIMenu::drawFrame() {
    clearToBlack();
    // Names no target of its own: clearToBlack has just left the base layer selected.
    al_draw_rounded_rectangle(kFrameInset, kFrameInset, static_cast<float>(getSize().x) - kFrameInset,
                              static_cast<float>(getSize().y) - kFrameInset, kFrameRadius, kFrameRadius,
                              kWhite, 1);
}

void Al5UIMenu::drawTextCentredAt(const std::string& text, ItemState state, int y) {
    // Centres on the panel's width: at 640 pixels the text is centred on x = 320.
    drawTextCentred(text, state, {getSize().x / 2, y});
}

void Al5UIMenu::drawTextLeft(const std::string& text, ItemState state, Point at) {
    paintText(text, at, applyItemStyle(state, at), ALLEGRO_ALIGN_LEFT);
}

void Al5UIMenu::drawTextCentred(const std::string& text, ItemState state, Point at) {
    paintText(text, at, applyItemStyle(state, at), ALLEGRO_ALIGN_CENTRE);
}

void Al5UIMenu::drawTextRight(const std::string& text, ItemState state, Point at) {
    paintText(text, at, applyItemStyle(state, at), ALLEGRO_ALIGN_RIGHT);
}

// Runs as an argument of paintText, so the bars are drawn before the text and lie beneath it.
ALLEGRO_COLOR Al5UIMenu::applyItemStyle(ItemState state, Point at) {
    switch (state) {
        case ItemState::Plain:
            return al_map_rgb(127, 127, 127);
        case ItemState::Heading:
            return kRed;
        case ItemState::Selected:
            // For a row at (320, 100) the bars run from x = 304 to 336, at y = 100 and y = 124.
            // They are centred on the given point even when the text is aligned left or right.
            for (const int y : {at.y, at.y + kBarSpacing}) {
                paintLine({at.x - kBarHalfWidth, y}, {at.x + kBarHalfWidth, y}, kRed, kBarThickness);
            }
            return kWhite;
        default:
            // Lighter than the grey of plain text, which sets a row that can be chosen apart from
            // one that only informs.
            return al_map_rgb(191, 191, 191);
    }
}

}  // namespace brimtal
