#pragma once

#include <vector>

#include "screen/al5_ui_engine.h"
#include "views/ie.h"
#include "views/viewport.h"
#include "world/map.h"
#include "world/unit_list.h"

namespace brimtal {

// The board view: shows a board and its units as one side knows them, and takes that side's input. The
// keypad gives orders here; for a mouse button the view only notes the cell, and its owner decides what
// happens there. The board, the units and the panel must outlive it.
class Engine final : public IE {
public:
    // Brings the board's fog of war up to date. Owner::Neutral sees every cell.
    Engine(Map* map, UnitList* units, Al5UIEngine* uiEngine, Owner player);

    Point cellToPixel(Point cell) const { return viewport_.cellToPixel(cell); }
    Point pixelToCell(Point pixel) const { return viewport_.pixelToCell(pixel); }
    void centreOn(Point cell) { viewport_.centreOn(cell); }
    // The cell of the last mouse button that the view answered. It may lie off the board.
    Point hoveredCell() const { return hovered_; }

    void draw() override;

private:
    bool updateHoveredCell();
    bool scrollAtEdges() { return viewport_.scrollAtEdges(mouse_); }
    bool isOwn(const Unit& unit) const { return unit.owner() == player_; }

    void drawTerrain();
    void drawCell(Point cell);
    void drawOwnPlans(const std::vector<const Unit*>& own);
    void drawTrail(const Unit& unit, int rgb);
    void drawOrders(const Unit& unit, int rgb);
    void drawUnits(std::vector<const Unit*> units);
    void drawUnit(const Unit* unit);
    void drawLifeBar(int life, Point foot, int rgb);
    void drawPath(Path cells, int rgb);
    void drawTile(TileKind kind, Point cell);
    void drawFocus(FocusKind kind, Point cell);
    void drawSprite(UnitType kind, Owner variant, Point cell);

    void handleEvent(EventCode input) override;
    void pointAtCell(EventCode answer);
    void stepCommand(EventCode key);
    void answerWithRedraw();

    Map* map_;
    UnitList* units_;
    Al5UIEngine* uiEngine_;
    Owner player_;
    Viewport viewport_;
    Point mouse_;
    Point hovered_;
};

}  // namespace brimtal
