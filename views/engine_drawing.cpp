/*
 * Paints the board view from back to front: terrain and fog, then the viewing side's trails,
 * orders and marks, then units with their life bars. The order matters, since later painting
 * covers earlier. The unit list is fetched once per draw, and a filtered copy of it limits the
 * plans to the side's own units. The small helpers at the end turn cells into panel pixels.
 */
#include <algorithm>
#include <utility>

#include "views/engine.h"

namespace brimtal {
namespace {

constexpr int kTrailColour = 0x7F7F7F;
constexpr int kOrdersColour = 0xFF9900;
constexpr int kSelectedTrailColour = 0xFFFF00;
constexpr int kSelectedOrdersColour = 0xFF0000;
constexpr int kFormerLifeColour = 0xFF7777;
constexpr int kLifeColour = 0xFF0000;

}  // namespace

void Engine::draw() {
    const std::vector<const Unit*> units = units_->inIdOrder();
    std::vector<const Unit*> own = units;
    // Only the copy is filtered; drawUnits still needs the units of every side.
    std::erase_if(own, [this](const Unit* unit) { return !isOwn(*unit); });

    // Must be paired with the call at the end, so an early return in between would leave drawing
    // on hold.
    uiEngine_->holdDrawing(true);
    uiEngine_->clearToBlack();
    drawTerrain();
    drawOwnPlans(own);
    drawUnits(units);
    uiEngine_->holdDrawing(false);
}

void Engine::drawTerrain() {
    // The end corner is exclusive on both axes.
    const auto [first, end] = viewport_.visibleCells();
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            drawCell({x, y});
        }
    }
}

void Engine::drawCell(Point cell) {
    const Visibility visibility = map_->visibility(cell);
    // Returns before the terrain is looked up, so an unseen cell does not give away whether it is
    // land or water.
    if (visibility == Visibility::Unseen) {
        drawTile(TileKind::Unseen, cell);
        return;
    }
    drawTile(map_->isLand(cell) ? TileKind::Grass : TileKind::Water, cell);
    if (visibility == Visibility::Fogged) {
        drawSprite(UnitType::FogOverlay, Owner::Neutral, cell);
    }
}

// In separate passes, so that no trail ever hides an order, and no line a mark.
void Engine::drawOwnPlans(const std::vector<const Unit*>& own) {
    for (const Unit* unit : own) {
        drawTrail(*unit, kTrailColour);
    }
    for (const Unit* unit : own) {
        // A dead unit keeps the trail drawn above, but the orders it can no longer carry out are
        // left out.
        if (unit->isAlive()) {
            drawOrders(*unit, kOrdersColour);
        }
    }
    // Drawn a second time, over the grey and orange lines of the others. A selected unit of
    // another side gets neither lines nor mark.
    if (const Unit* selected = units_->selectedUnit(); selected != nullptr && isOwn(*selected)) {
        drawTrail(*selected, kSelectedTrailColour);
        drawOrders(*selected, kSelectedOrdersColour);
        drawFocus(FocusKind::Selected, selected->position());
    }
    for (const Unit* unit : own) {
        // This mark is all that is shown of a Summoner, as drawUnits skips the type. One of
        // another side is not drawn at all.
        if (unit->type() == UnitType::Summoner) {
            drawFocus(FocusKind::Summoner, unit->position());
        }
    }
}

void Engine::drawTrail(const Unit& unit, int rgb) {
    Path cells = unit.trail();
    // The trail is extended to the unit's own cell, where the line of its orders begins.
    cells.push_back(unit.position());
    drawPath(std::move(cells), rgb);
}

void Engine::drawOrders(const Unit& unit, int rgb) {
    Path cells = unit.path();
    cells.insert(cells.begin(), unit.position());
    drawPath(std::move(cells), rgb);
}

// The dead are part of the report until the player clears it. They go first, so as to hide no survivor.
void Engine::drawUnits(std::vector<const Unit*> units) {
    // False sorts before true, which puts the dead first. The sort is stable, so id order is kept
    // within both groups.
    std::ranges::stable_sort(units, {}, &Unit::isAlive);
    for (const Unit* unit : units) {
        if (unit->type() != UnitType::Summoner &&
            map_->visibility(unit->position()) >= Visibility::Remembered) {
            drawUnit(unit);
        }
    }
}

void Engine::drawUnit(const Unit* unit) {
    const Point corner = cellToPixel(unit->position());
    const Point tile = viewport_.tileSize();
    uiEngine_->drawUnit(unit->type(), unit->owner(), corner + Point{tile.x / 2, 0});

    // The two bars interleave, so what the last round cost shows as the pale one's excess.
    const Point foot = corner + Point{tile.x * 2 / 3, tile.y * 3 / 4};
    drawLifeBar(unit->lifeAtRoundStart(), foot + Point{1, 0}, kFormerLifeColour);
    drawLifeBar(unit->life(), foot, kLifeColour);
}

// One pixel for each point of life, in as many columns as it takes.
void Engine::drawLifeBar(int life, Point foot, int rgb) {
    // The division comes first and rounds down: a tile 50 high gives 36, not 37. With a tile 64
    // high the column is 48, and a life of 100 is drawn as columns of 48, 48 and 4.
    const int columnHeight = viewport_.tileSize().y / 4 * 3;
    for (int left = life; left > 0; left -= columnHeight) {
        uiEngine_->drawLine(foot, foot - Point{0, std::min(left, columnHeight)}, rgb);
        // A step of two leaves a gap between columns, which the other bar fills because it starts
        // one pixel to the side.
        foot.x += 2;
    }
}

void Engine::drawPath(Path cells, int rgb) {
    for (Point& point : cells) {
        // From the corner of the cell to the middle of its tile. The list is a copy, so it can be
        // overwritten.
        point = cellToPixel(point) + viewport_.tileSize() / 2;
    }
    uiEngine_->drawPath(cells, rgb);
}

void Engine::drawTile(TileKind kind, Point cell) {
    uiEngine_->drawTile(kind, cellToPixel(cell));
}

void Engine::drawFocus(FocusKind kind, Point cell) {
    uiEngine_->drawFocus(kind, cellToPixel(cell));
}

void Engine::drawSprite(UnitType kind, Owner variant, Point cell) {
    uiEngine_->drawUnit(kind, variant, cellToPixel(cell));
}

}  // namespace brimtal
