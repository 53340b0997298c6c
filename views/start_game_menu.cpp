/*
 * Offers a choice of map and the ways to start, continue or go back. Picking a map stores its file
 * name and refreshes the Start row, but sets no event, so Menu's default answer stands; the game
 * begins only with a later activation of Start or Continue.
 */
#include "views/start_game_menu.h"

namespace brimtal {
namespace {

// Must follow the order of the addItem calls below.
enum Row : std::size_t { kHeading, kStart, kArmada, kBridgebuilder, kReinforcements, kICU, kContinue, kBack };

}  // namespace

StartGameMenu::StartGameMenu(Al5UIMenu* surface) : Menu(surface) {
    addItem("Choose Map", ItemState::Heading);
    addItem(startLabel(), ItemState::Selected);
    addItem("Armada");
    addItem("Bridgebuilder");
    addItem("Reinforcements");
    addItem("I C U");
    addItem("Continue last Game");
    addItem("Back");
}

void StartGameMenu::activate(std::size_t row, Direction /*direction*/) {
    switch (row) {
        case kStart:
            return setResult(EventCode::StartGame);
        case kArmada:
            return choose("armada.map");
        case kBridgebuilder:
            return choose("bridge.map");
        case kReinforcements:
            return choose("reinforce.map");
        case kICU:
            return choose("icu.map");
        case kContinue:
            return setResult(EventCode::ContinueGame);
        case kBack:
            return setResult(EventCode::Quit);
        default:
            return;
    }
}

void StartGameMenu::choose(const char* mapFile) {
    // Stored before startLabel is called, so that the new label can reflect it.
    mapFile_ = mapFile;
    relabel(kStart, startLabel());
    draw();
}

}  // namespace brimtal
