/*
 * Opens the window, the timer and the event queue, and shows the finished picture. The constructor
 * builds these in a fixed order, as later steps use what earlier ones made. Panels draw themselves
 * into this object's overlay layer, and present copies that layer to the window. Screen settings
 * are only recorded when they are set; the window follows at the next createDisplay.
 */
#include "screen/al5_basic_user_interface.h"

#include <cstddef>
#include <iostream>

#include <allegro5/allegro_image.h>
#include <allegro5/allegro_native_dialog.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include "screen/al5_graphic_set.h"
#include "screen/give_up.h"
#include "storage/al5_fs_handler.h"
#include "world/owner.h"

namespace brimtal {
namespace {

constexpr float kLowestFrameRate = 10;
constexpr float kCorrectedFrameRate = 15;

// Allegro keeps the flags for new displays as state, so they are set afresh before each attempt.
ALLEGRO_DISPLAY* openDisplay(Point size, int flags) {
    al_set_new_display_flags(flags);
    return al_create_display(size.x, size.y);
}

}  // namespace

// The font addon has to run before the TTF addon, which registers its loader there.
Al5BasicUserInterface::Addons::Addons() {
    al_init_primitives_addon();
    al_init_font_addon();
    al_init_ttf_addon();
    al_init_image_addon();
}

// TTF goes before the font addon that it builds on.
Al5BasicUserInterface::Addons::~Addons() {
    al_shutdown_primitives_addon();
    al_shutdown_ttf_addon();
    al_shutdown_font_addon();
    al_shutdown_image_addon();
}

// The settings come first because the timer needs the frame rate and the display needs the size.
// The queue must exist before createDisplay registers the window with it. The layers are made by
// init only after createDisplay, which has stored the window's real size for getSize.
Al5BasicUserInterface::Al5BasicUserInterface(VirtualFSHandler* fs) : fsHandler_(fs) {
    locateSettingsFile();
    loadSettingsOrDefaults();
    textFont_ = loadTextFont();
    createFrameTimer();
    createEventQueue();
    createDisplay();
    init(Al5UI::getSize(), {0, 0}, nullptr, nullptr);
    startInput();
    fsHandler_->setProgramPath(Al5FSHandler::getStandardPath(ALLEGRO_EXENAME_PATH));
}

void Al5BasicUserInterface::createFrameTimer() {
    // A rate of 5 becomes 15, while exactly 10 is kept. The check also keeps zero out of the
    // division below.
    if (settings_.framesPerSecond < kLowestFrameRate) {
        std::cerr << "Config says Brimtal should run with less than 10 FPS. "
                     "This doeas not make sense, I will set FPS to 15.\n";
        settings_.framesPerSecond = kCorrectedFrameRate;
    }
    frameTimer_.reset(al_create_timer(1.0 / settings_.framesPerSecond));
    if (!frameTimer_) {
        giveUp("Failed to create timer.\n");
    }
}

void Al5BasicUserInterface::createEventQueue() {
    eventQueue_.reset(al_create_event_queue());
    if (!eventQueue_) {
        giveUp("Failed to create event_queue!\n");
    }
}

void Al5BasicUserInterface::createDisplay() {
    // Destroying a display also takes it off the event queue.
    display_.reset();
    if (settings_.fullscreen) {
        display_.reset(openDisplay(settings_.size, ALLEGRO_FULLSCREEN_WINDOW));
    }
    // Reached with no display either because a window was asked for or because full screen failed,
    // so full screen falls back to a window.
    if (!display_) {
        display_.reset(openDisplay(settings_.size, ALLEGRO_WINDOWED));
    }
    if (!display_) {
        giveUp("Failed to create display.\n");
    }

    // A full-screen window has the desktop's size, whatever was asked for.
    storeSize({al_get_display_width(display_.get()), al_get_display_height(display_.get())});
    al_set_window_title(display_.get(), "Brimtal");
    al_register_event_source(eventQueue_.get(), al_get_display_event_source(display_.get()));
}

// The keyboard and mouse must be installed before their event sources can be fetched. The timer
// starts last, once the queue listens to it.
void Al5BasicUserInterface::startInput() {
    al_install_keyboard();
    al_install_mouse();
    al_register_event_source(eventQueue_.get(), al_get_timer_event_source(frameTimer_.get()));
    al_register_event_source(eventQueue_.get(), al_get_keyboard_event_source());
    al_register_event_source(eventQueue_.get(), al_get_mouse_event_source());
    al_start_timer(frameTimer_.get());
}

void Al5BasicUserInterface::setGraphicSet(Al5GraphicSet* set) {
    Al5UI::setGraphicSet(set);
    al_set_display_icon(display_.get(), set->magician[static_cast<std::size_t>(Owner::Neutral)].get());
}

// The panels leave their own layers as the target, so the window's back buffer has to be selected
// again. It is cleared because the overlay layer may be transparent in places.
void Al5BasicUserInterface::present() {
    al_set_target_backbuffer(display_.get());
    al_clear_to_color(al_map_rgb(0, 0, 0));
    drawBitmap(overlayLayer(), {0, 0});
    al_flip_display();
}

// The reported size changes at once, but the open window and the layers stay as they are.
void Al5BasicUserInterface::setScreenSize(Point size, int depth) {
    storeSize(size);
    settings_.size = size;
    settings_.colourDepth = depth;
}

void Al5BasicUserInterface::showMessage(const char* text) {
    // Allegro aborts on a null title or heading.
    al_show_native_message_box(nullptr, "", "", text, nullptr, 0);
}

}  // namespace brimtal
