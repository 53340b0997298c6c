#pragma once

#include <string>

#include "world/grid.h"
#include "world/owner.h"
#include "world/point.h"

namespace brimtal {

class Unit;
class UnitList;

// What the viewing side knows of a cell, from least to most.
enum class Visibility : unsigned char { Unseen = 0, Fogged = 1, Remembered = 2, InSight = 3 };

// The board: each cell's height, and what one side knows of it. A cell off the board is never an
// error: it is not land, it is unseen, and writing to it does nothing.
class Map {
public:
    // Every cell starts unseen and as land, since `fill` is both its height and the water level.
    // Throws Brimception for a negative size.
    Map(int width, int height, unsigned char fill);
    // The copy starts without a unit list.
    Map(const Map& other);
    Map& operator=(const Map&) = delete;

    Point size() const { return cells_.size(); }
    bool contains(Point cell) const { return cells_.contains(cell); }

    unsigned char waterLevel() const { return waterLevel_; }
    // The cell must lie on the board.
    unsigned char height(Point cell) const { return cells_[cell].height; }
    bool isLand(Point cell) const { return contains(cell) && height(cell) >= waterLevel_; }
    void setHeight(Point cell, unsigned char height);
    void setHeight(int x, int y, unsigned char height) { setHeight({x, y}, height); }
    // Stops at the lowest and the highest height.
    void changeHeight(Point cell, int delta);
    // The other board must have the same size. Visibility stays as it is.
    void copyTerrainFrom(const Map& other);

    Visibility visibility(Point cell) const;
    void setVisibility(Point cell, Visibility visibility);
    void raiseVisibility(Point cell, Visibility atLeast);

    // One line of heights for each column, as in a save game.
    std::string toString() const;

    // The cells to step into, without the start; empty if there is no way. A neighbouring target is
    // always reached, whatever it is: this is how units come to terraform and to drown.
    Path findPath(Point start, Point target) const;
    // A way over land only. It is short, but not always the shortest.
    Path searchPath(Point start, Point goal) const;

    // The units whose sight reveals this board. They must be set before, and outlive, every
    // updateVisibility for a player.
    void setUnitList(const UnitList* units) { units_ = units; }
    // Brings the fog of war up to date for one side. Owner::Neutral sees everything.
    void updateVisibility(Owner player);

private:
    struct Cell {
        unsigned char height = 0;
        Visibility visibility = Visibility::Unseen;
    };

    void revealAround(const Unit& unit);
    void fogRemembered();
    void fogConnected(Point cell);

    Grid<Cell> cells_;
    unsigned char waterLevel_;
    const UnitList* units_ = nullptr;
};

}  // namespace brimtal
