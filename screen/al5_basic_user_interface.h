#pragma once

#include <optional>

#include <allegro5/allegro.h>

#include "screen/al5_ui.h"
#include "screen/settings.h"
#include "screen/text_font.h"
#include "screen/virtual_basic_user_interface.h"
#include "storage/virtual_fs_handler.h"

namespace brimtal {

// The screen: it owns the window, the font and the input, and is the root of all panels. Allegro must
// be running for as long as it lives. If it cannot open a window, the program ends.
class Al5BasicUserInterface : public Al5UI, public VirtualBasicUserInterface {
public:
    explicit Al5BasicUserInterface(VirtualFSHandler* fs);

    // Also gives the window its icon.
    void setGraphicSet(Al5GraphicSet* set) override;
    // Shows what the panels have presented. The screen's own base layer is never shown.
    void present() override;
    EventCode waitEvent(int unused) override;

    void setFullscreen(bool on) override { settings_.fullscreen = on; }
    bool isFullscreen() const override { return settings_.fullscreen; }
    void setScreenSize(int width, int height, int depth) override { setScreenSize({width, height}, depth); }
    void setScreenSize(Point size, int depth) override;
    void createDisplay() final;
    bool saveSettings() final;
    void showMessage(const char* text) override;

protected:
    Point mouseInWindow() const override;
    const ALLEGRO_FONT* textFont() const override { return textFont_.get(); }

private:
    // Keeps Allegro's addons running.
    struct Addons {
        Addons();
        ~Addons();
        Addons(const Addons&) = delete;
        Addons& operator=(const Addons&) = delete;
    };

    void createFrameTimer();
    void createEventQueue();
    void startInput();

    void locateSettingsFile();
    void loadSettings();
    void loadSettingsOrDefaults();

    // Each gives EventCode::None if it has nothing to report.
    EventCode ownCodeOf(const ALLEGRO_EVENT& event, unsigned buttonsDown);
    EventCode pressButton(Point at, unsigned buttonsDown);
    EventCode pollHeldButton(unsigned buttonsDown);

    VirtualFSHandler* fsHandler_;
    Al5PathName settingsPath_;
    Settings settings_;

    Addons addons_;
    Handle<ALLEGRO_TIMER, al_destroy_timer> frameTimer_;
    Handle<ALLEGRO_EVENT_QUEUE, al_destroy_event_queue> eventQueue_;
    Handle<ALLEGRO_DISPLAY, al_destroy_display> display_;
    FontPtr textFont_;

    // The press or hold that was reported last; None once all buttons are released.
    EventCode inputState_ = EventCode::None;
    // Where the press that is being handled was made. The live mouse may be far from there by now.
    std::optional<Point> pressPosition_;
};

}  // namespace brimtal
