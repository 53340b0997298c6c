#pragma once

#include <initializer_list>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "world/map.h"
#include "world/unit_kinds.h"
#include "world/unit_list.h"

namespace brimtal {

// Lets GoogleTest show cells in its reports.
inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << point.toString();
}

// Gives the same draws over and over, from the first again after each reseeding.
class LoadedDice final : public Dice {
public:
    std::vector<int> draws{0};
    int drawsMade = 0;
    int reseedings = 0;

    void reseed() override {
        ++reseedings;
        next_ = 0;
    }
    int draw() override {
        ++drawsMade;
        return draws[next_++ % draws.size()];
    }

private:
    std::size_t next_ = 0;
};

// Fair, but the same in every run.
class RepeatableDice final : public Dice {
public:
    void reseed() override {}
    int draw() override { return static_cast<int>(generator_() % (kMaxDraw + 1)); }

private:
    std::mt19937 generator_;
};

// A board with its units. Rows are drawn with '#' for land and '~' for water.
struct Scene {
    Map map;
    LoadedDice dice;
    UnitList units{&map};

    explicit Scene(Point size) : map(size.x, size.y, 1) {
        map.setUnitList(&units);
        units.setDice(dice);
    }

    Scene(std::initializer_list<std::string_view> rows)
        : Scene(Point{static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size())}) {
        forEachCell(map.size(), [&](Point cell) {
            map.setHeight(cell, rows.begin()[cell.y][static_cast<std::size_t>(cell.x)] == '#' ? 1 : 0);
        });
    }

    template <typename Kind>
    Kind& add(Point cell, Owner owner, int id = 0) {
        auto unit = std::make_unique<Kind>(cell, owner);
        Kind& added = *unit;
        unit->setId(id);
        units.add(std::move(unit));
        return added;
    }

    void floodAtRandom(int percent, Dice& chance) {
        forEachCell(map.size(),
                    [&](Point cell) { map.setHeight(cell, chance.draw() % 100 < percent ? 0 : 1); });
    }
};

// The board's rows, drawn as for a Scene.
inline std::vector<std::string> terrainOf(const Map& map) {
    std::vector<std::string> rows(static_cast<std::size_t>(map.size().y));
    forEachCell(map.size(),
                [&](Point cell) { rows[static_cast<std::size_t>(cell.y)] += map.isLand(cell) ? '#' : '~'; });
    return rows;
}

}  // namespace brimtal
