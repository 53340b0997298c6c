/*
 * Gives each panel two layers, a base and an overlay, and joins the panels into one picture. A
 * panel draws on its own layers; present then copies both into the parent's overlay and passes the
 * call upwards until the screen's override shows the result. Allegro's target bitmap is shared by
 * all panels, so drawing code here selects its layer first.
 */
#include "screen/al5_ui.h"

#include <allegro5/allegro_primitives.h>

#include "screen/give_up.h"

namespace brimtal {
namespace {

constexpr ALLEGRO_COLOR kTransparent{0, 0, 0, 0};

void fill(const BitmapPtr& layer, ALLEGRO_COLOR colour) {
    al_set_target_bitmap(layer.get());
    al_clear_to_color(colour);
}

// Allegro does not define the content of a new bitmap, hence the fill. Without it, leftovers could
// show through where nothing is drawn.
BitmapPtr makeLayer(Point size) {
    BitmapPtr layer{al_create_bitmap(size.x, size.y)};
    if (!layer) {
        giveUp("Failed to create a drawing layer of size " + size.toString() + ".\n");
    }
    fill(layer, kTransparent);
    return layer;
}

}  // namespace

Al5UI::Al5UI(Point size, Point position, Al5GraphicSet* set, Al5UI* parent) {
    init(size, position, set, parent);
}

void Al5UI::init(Point size, Point position, Al5GraphicSet* set, Al5UI* parent) {
    graphicSet_ = set;
    parent_ = parent;
    position_ = position;
    // Named with its class so that an override of setSize in a derived panel is not called during
    // set-up.
    Al5UI::setSize(size);
}

// Both layers are replaced and start transparent, so earlier drawings are lost and the panel has
// to be drawn again.
void Al5UI::setSize(Point size) {
    size_ = size;
    baseLayer_ = makeLayer(size);
    overlayLayer_ = makeLayer(size);
}

// The parents' positions are not added in: every panel that has children fills the window.
Point Al5UI::mousePosition() const {
    // With the panel at (100, 50), a mouse at (110, 70) in the window becomes (10, 20) in the
    // panel.
    const Point mouse = mouseInWindow() - position_;
    return mouse.allGreater({0, 0}) && mouse.allLess(size_) ? mouse : kNowhere;
}

// The overlay goes second to lie on top of the base. This needs a parent, so the root panel must
// override it.
void Al5UI::present() {
    al_set_target_bitmap(parent_->overlayLayer_.get());
    drawBitmap(baseLayer_, position_);
    drawBitmap(overlayLayer_, position_);
    parent_->present();
}

void Al5UI::clearToBlack() {
    fill(baseLayer_, al_map_rgb(0, 0, 0));
}

void Al5UI::clearBase() {
    fill(baseLayer_, kTransparent);
}

void Al5UI::clearOverlay() {
    fill(overlayLayer_, kTransparent);
}

// The parent's overlay still holds the panel's picture at the old place. Clearing it also wipes
// the other children there, which show again only after they present themselves.
void Al5UI::moveBy(Point delta) {
    position_ += delta;
    parent_->clearOverlay();
}

void Al5UI::drawText(const std::string& text, Point at) {
    paintText(text, at, al_map_rgb(255, 255, 255), ALLEGRO_ALIGN_LEFT);
}

void Al5UI::targetBaseLayer() {
    al_set_target_bitmap(baseLayer_.get());
}

// The coordinates are relative to the panel, since they apply to its own layer.
void Al5UI::paintLine(Point from, Point to, ALLEGRO_COLOR colour, float thickness) {
    targetBaseLayer();
    al_draw_line(static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
                 static_cast<float>(to.y), colour, thickness);
}

void Al5UI::paintText(const std::string& text, Point at, ALLEGRO_COLOR colour, int alignment) {
    targetBaseLayer();
    al_draw_text(textFont(), colour, static_cast<float>(at.x), static_cast<float>(at.y), alignment,
                 text.c_str());
}

}  // namespace brimtal
