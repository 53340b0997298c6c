#include "views/engine.h"

#include <utility>

namespace brimtal {

Engine::Engine(Map* map, UnitList* units, Al5UIEngine* uiEngine, Owner player)
    : IE(uiEngine),
      map_(map),
      units_(units),
      uiEngine_(uiEngine),
      player_(player),
      viewport_(map->size(), uiEngine->getTileSize(), uiEngine->getSize()) {
    map_->updateVisibility(player_);
}

// True if the mouse is on another cell than last time.
bool Engine::updateHoveredCell() {
    const Point cell = pixelToCell(mouse_);
    return std::exchange(hovered_, cell) != cell;
}

}  // namespace brimtal
