/*
 * Edits a map with the mouse. Each input goes through the view tree, and the answer decides
 * whether to paint, erase, save, drag the menu or only present. A stroke is held in two fields:
 * lastAction_ tells which press began it, and cursorCell_ where it last acted. run() updates
 * lastAction_ before it calls actOn, because brushing reads it to tell painting from erasing.
 */
#include "modes/editor.h"

#include <iostream>

#include "modes/drag_panel.h"
#include "views/start_game_menu.h"
#include "world/unit_kinds.h"

namespace brimtal {
namespace {

constexpr Point kMenuPanelSize{128, 196};
constexpr Point kMenuPanelPosition{0, 16};

// Tells whether lastAction_ may stay as it is. After Confirm, a LeftHeld answer keeps it, so
// painting goes on. PanelGrabbed does not: it becomes the last action itself, and a held button
// then paints nothing.
bool keepsStroke(EventCode input, EventCode answer) {
    switch (answer) {
        // The mouse is outside the window; the stroke goes on when it comes back.
        case EventCode::None:
            return input == EventCode::LeftHeld || input == EventCode::RightHeld;
        // Keys may change the brush in mid-stroke, but a click on the menu must not paint beneath it.
        case EventCode::Player1:
        case EventCode::Player2:
        case EventCode::SelectionChanged:
            return input != EventCode::LeftPressed;
        case EventCode::LeftHeld:
        case EventCode::RightHeld:
        case EventCode::Redrawn:
            return true;
        default:
            return false;
    }
}

}  // namespace

Editor::Editor(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Al5FSHandler* fs)
    : ui_(ui),
      mapLoader_(fs),
      uiEngine_(ui->getSize(), {0, 0}, graphicSet, ui),
      menuPanel_(kMenuPanelSize, kMenuPanelPosition, graphicSet, &uiEngine_) {
    if (fs->fileExists(kSaveGameMap)) {
        load(kSaveGameMap);
    }
    // Also reached when the save game exists but gave no map. If the default fails as well, there
    // is no view, and run() returns to the lobby at once.
    if (!map_) {
        load(kDefaultMap);
    }
    if (map_) {
        engine_ = std::make_unique<Engine>(map_.get(), units_.get(), &uiEngine_, Owner::Neutral);
        menu_ = engine_->addChild(std::make_unique<EditorMainMenu>(&menuPanel_));
    }
}

// Whatever can be made of a damaged map is worth editing.
void Editor::load(const char* mapFile) {
    try {
        mapLoader_.loadMap(mapFile);
    } catch (const Brimception& error) {
        std::cerr << error.message();
    }
    map_ = mapLoader_.getMap();
    units_ = mapLoader_.getUnits();
}

RunModeId Editor::run() {
    if (!map_) {
        return RunModeId::Lobby;
    }
    engine_->draw();
    menu_->draw();
    menu_->present();
    while (true) {
        const EventCode input = ui_->waitEvent(0);
        if (input == EventCode::None) {
            engine_->present();
            // An idle tick must not reach the check below, which would take it for the end of a
            // stroke.
            continue;
        }
        const EventCode answer = engine_->dispatch(input);
        if (answer == EventCode::Quit) {
            return RunModeId::Lobby;
        }
        if (!keepsStroke(input, answer)) {
            lastAction_ = answer;
        }
        actOn(answer);
    }
}

void Editor::actOn(EventCode answer) {
    switch (answer) {
        case EventCode::Confirm:
        case EventCode::RightPressed:
            return brushHoveredCell();
        case EventCode::LeftHeld:
            return continueStroke(EventCode::Confirm);
        case EventCode::RightHeld:
            return continueStroke(EventCode::RightPressed);
        case EventCode::PanelGrabbed:
            return dragPanel(*menu_, *ui_);
        case EventCode::SaveMap:
            mapLoader_.saveGame(kSaveGameFile);
            return menu_->present();
        case EventCode::Player1:
        case EventCode::Player2:
        case EventCode::SelectionChanged:
        case EventCode::ItemActivated:
            return menu_->present();
        case EventCode::Redrawn:
            return engine_->present();
        default:
            return;
    }
}

void Editor::brushHoveredCell() {
    cursorCell_ = engine_->hoveredCell();
    // After a press, lastAction_ is the press itself: Confirm places, and RightPressed erases.
    applyBrush(lastAction_ == EventCode::Confirm);
    engine_->draw();
}

void Editor::continueStroke(EventCode begunBy) {
    // Acts once for each cell entered. A press on {3, 4} paints there, further movement within
    // that cell does nothing, and reaching {4, 4} paints again.
    if (lastAction_ == begunBy && engine_->hoveredCell() != cursorCell_) {
        brushHoveredCell();
        // No idle tick comes while a button is held.
        engine_->present();
    }
}

// Erasing removes a unit whatever the brush, but only the land and water brush also turns the cell
// to water. Placing leaves an occupied cell alone, as well as one outside the map.
void Editor::applyBrush(bool place) {
    const Brush brush = menu_->getBrush();
    const Unit* occupant = units_->livingUnitAt(cursorCell_);
    if (!place) {
        if (occupant != nullptr) {
            units_->removeById(occupant->id());
        }
        if (brush == Brush::LandWater) {
            map_->setHeight(cursorCell_, kWaterHeight);
        }
    } else if (occupant == nullptr && map_->contains(cursorCell_)) {
        // Comes before the unit is added, so that a unit placed on water gets land under it.
        map_->setHeight(cursorCell_, kLandHeight);
        if (brush != Brush::LandWater) {
            // The cast needs every brush except LandWater to have the same number as the unit type
            // it places.
            units_->add(makeUnit(static_cast<UnitType>(brush), cursorCell_, menu_->getPlayer()));
        }
    }
}

}  // namespace brimtal
