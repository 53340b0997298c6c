#include <algorithm>
#include <vector>

#include "world/map.h"
#include "world/unit_list.h"

namespace brimtal {

void Map::updateVisibility(Owner player) {
    if (player == Owner::Neutral) {
        for (Cell& cell : cells_) {
            cell.visibility = Visibility::InSight;
        }
        return;
    }

    for (Cell& cell : cells_) {
        if (cell.visibility == Visibility::InSight) {
            cell.visibility = Visibility::Remembered;
        }
    }
    for (const Unit* unit : units_->inIdOrder()) {
        // A unit that fell in the last round still shows its side what happened there.
        if (unit->owner() == player && unit->lifeAtRoundStart() > 0) {
            revealAround(*unit);
        }
    }
    fogRemembered();
}

// Sight is exclusive: of the ring at exactly that distance, only the terrain becomes known.
void Map::revealAround(const Unit& unit) {
    const int sight = unit.sight();
    for (int dx = -sight; dx <= sight; ++dx) {
        for (int dy = -sight; dy <= sight; ++dy) {
            const Point cell = unit.position() + Point{dx, dy};
            const int distance = unit.position().hexDistance(cell);
            if (distance <= sight) {
                raiseVisibility(cell, distance < sight ? Visibility::InSight : Visibility::Fogged);
            }
        }
    }
}

// Fog creeps into every remembered cell that it can reach, so a side keeps watch only over the
// pockets that its sight closes off.
void Map::fogRemembered() {
    const auto holdsFog = [this](Point cell) {
        return contains(cell) && visibility(cell) <= Visibility::Fogged;
    };
    forEachCell(size(), [&](Point cell) {
        if (visibility(cell) == Visibility::Remembered && std::ranges::any_of(cell.neighbours(), holdsFog)) {
            fogConnected(cell);
        }
    });
}

// A work list in place of recursion, because a remembered region can be as large as the board.
void Map::fogConnected(Point cell) {
    std::vector<Point> pending;
    const auto fog = [&](Point reached) {
        if (visibility(reached) == Visibility::Remembered) {
            setVisibility(reached, Visibility::Fogged);
            pending.push_back(reached);
        }
    };

    fog(cell);
    while (!pending.empty()) {
        const Point fogged = pending.back();
        pending.pop_back();
        std::ranges::for_each(fogged.neighbours(), fog);
    }
}

}  // namespace brimtal
