#pragma once

#include <string>

#include <allegro5/allegro_font.h>

#include "screen/bitmap.h"
#include "screen/virtual_ui.h"

namespace brimtal {

// A panel over two Allegro bitmaps. It must not outlive its parent. An operation that draws on a layer
// leaves that layer as Allegro's target.
class Al5UI : public VirtualUI {
public:
    // Of no use until init has run.
    Al5UI() = default;
    Al5UI(Point size, Point position, Al5GraphicSet* set, Al5UI* parent);
    virtual ~Al5UI() = default;

    void init(Point size, Point position, Al5GraphicSet* set, Al5UI* parent);

    void setGraphicSet(Al5GraphicSet* set) override { graphicSet_ = set; }
    void holdDrawing(bool /*hold*/) override {}
    Point mousePosition() const override;
    void present() override;
    void clearToBlack() override;
    void clearBase() override;
    void clearOverlay() override;
    EventCode waitEvent(int /*unused*/) override { return EventCode::None; }
    void moveBy(Point delta) override;
    Point getSize() const override { return size_; }
    void setSize(Point size) override;
    void drawText(const std::string& text, Point at) override;

protected:
    // The screen, at the root of every tree of panels, answers these two for all of them.
    virtual Point mouseInWindow() const { return parent_->mouseInWindow(); }
    virtual const ALLEGRO_FONT* textFont() const { return parent_->textFont(); }

    const Al5GraphicSet& graphicSet() const { return *graphicSet_; }
    const BitmapPtr& overlayLayer() const { return overlayLayer_; }
    // Changes the size that the panel reports, but not its layers.
    void storeSize(Point size) { size_ = size; }

    void targetBaseLayer();
    void paintLine(Point from, Point to, ALLEGRO_COLOR colour, float thickness);
    void paintText(const std::string& text, Point at, ALLEGRO_COLOR colour, int alignment);

private:
    Point size_;
    Point position_;
    BitmapPtr baseLayer_;
    BitmapPtr overlayLayer_;
    Al5GraphicSet* graphicSet_ = nullptr;
    Al5UI* parent_ = nullptr;
};

}  // namespace brimtal
