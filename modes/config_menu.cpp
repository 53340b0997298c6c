/*
 * Lets the player choose a resolution and full screen, and writes both to the settings. The choice
 * is kept in the menu's own fields; each change rewrites the label of its row, puts the save row
 * back to its first text and draws the menu again. Only save() hands the choice to the screen, and
 * it puts the running values back afterwards.
 */
#include "modes/config_menu.h"

#include <algorithm>
#include <array>

namespace brimtal {
namespace {

// The order must match that of the addItem calls in the constructor, since activate and relabel
// find a row by its number.
enum Row : std::size_t { kHeading, kResolution, kMorePixels, kLessPixels, kFullscreen, kSave, kBack };

constexpr const char* kSaveLabel = "Save settings!";

// Has to stay sorted by width and then by height, because resolutionIndexOf compares neighbours
// and the steps move to the next larger or smaller entry.
constexpr auto kResolutions = std::to_array<Point>({{640, 480},
                                                    {800, 500},
                                                    {1024, 600},
                                                    {1024, 768},
                                                    {1280, 800},
                                                    {1280, 1024},
                                                    {1680, 1050},
                                                    {1920, 1080}});
constexpr int kLastResolution = kResolutions.size() - 1;

// Throws std::out_of_range for an index outside the list, so callers keep it between 0 and
// kLastResolution.
Point resolutionAt(int index) {
    return kResolutions.at(static_cast<std::size_t>(index));
}

// The last entry whose predecessor the size has outgrown: in width, or in height where both are as wide.
int resolutionIndexOf(Point size) {
    // Goes from the largest entry down. For 1366x768, 1680x1050 is the first whose predecessor,
    // 1280x1024, is narrower, so the result is 6. For 1024x768 the predecessor 1024x600 is as
    // wide, the heights decide, and the result is 3.
    for (int index = kLastResolution; index > 0; --index) {
        const Point before = resolutionAt(index - 1);
        if (before.x == resolutionAt(index).x ? size.y > before.y : size.x > before.x) {
            return index;
        }
    }
    return 0;
}

}  // namespace

ConfigMenu::ConfigMenu(Al5UIMenu* surface, Lobby* lobby, Al5BasicUserInterface* ui)
    : Menu(surface),
      lobby_(lobby),
      ui_(ui),
      fullscreen_(ui->isFullscreen()),
      size_(ui->getSize()),
      resolutionIndex_(resolutionIndexOf(size_)) {
    addItem("Display Configuration", ItemState::Heading);
    addItem(resolutionText(), ItemState::Selected);
    addItem("Give me more pixels!");
    addItem("Less pixels, please!");
    addItem(fullscreenText());
    addItem(kSaveLabel);
    addItem("Back");
}

void ConfigMenu::activate(std::size_t row, Direction direction) {
    switch (row) {
        case kResolution:
            // Any direction other than Left steps up.
            return stepResolution(direction == Direction::Left ? -1 : 1);
        case kMorePixels:
            return stepResolution(1);
        case kLessPixels:
            return stepResolution(-1);
        case kFullscreen:
            return toggleFullscreen();
        case kSave:
            return save();
        case kBack:
            return lobby_->switchMenu(LobbyMenuId::Main);
        default:
            return;
    }
}

void ConfigMenu::stepResolution(int step) {
    // At either end of the list the index stays where it is. The size is still taken from the
    // list, so after the first step it is one of the entries.
    resolutionIndex_ = std::clamp(resolutionIndex_ + step, 0, kLastResolution);
    size_ = resolutionAt(resolutionIndex_);
    relabel(kResolution, resolutionText());
    resetSaveItem();
    draw();
}

void ConfigMenu::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    relabel(kFullscreen, fullscreenText());
    resetSaveItem();
    draw();
}

// The screen holds the choice only while it writes, because new panels take their size from it.
void ConfigMenu::save() {
    const Point runningSize = ui_->getSize();
    const bool runningFullscreen = ui_->isFullscreen();
    ui_->setFullscreen(fullscreen_);
    ui_->setScreenSize(size_, Settings::kDefaultColourDepth);
    // The result is kept rather than acted on here, so that the running values come back after a
    // failed save too.
    const bool saved = ui_->saveSettings();
    ui_->setFullscreen(runningFullscreen);
    ui_->setScreenSize(runningSize, Settings::kDefaultColourDepth);

    showMessage(kSave,
                saved ? "Settings saved. Restart Brimtal to apply changes." : "Could not save the settings.");
    // Moves the selection off the row that now shows the outcome.
    select(kBack);
    draw();
}

// The row may still show the outcome of an earlier save, which says nothing about a choice changed
// since.
void ConfigMenu::resetSaveItem() {
    relabel(kSave, kSaveLabel);
}

std::string ConfigMenu::resolutionText() const {
    return "<- Resolution (" + intToString(size_.x) + 'x' + intToString(size_.y) + ") ->";
}

std::string ConfigMenu::fullscreenText() const {
    return fullscreen_ ? "Fullscreen (on)" : "Fullscreen (off)";
}

}  // namespace brimtal
