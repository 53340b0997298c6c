/*
 * Loads each map by name and checks that the sides are even and the game can be decided: land and
 * armies must match under a symmetry of the board, and the way between the camps must be passable.
 * The constructor takes the board and units out of a loader that lives only there, so they outlast
 * it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "storage/al5_fs_handler.h"
#include "storage/al5_map_loader.h"
#include "tests/support/scene.h"
#include "tests/support/temporary_home.h"

namespace brimtal {
namespace {

struct ShippedMap : testing::TestWithParam<std::string> {
    // Declared first, so that the player's folders, which are searched before the game's, are
    // those of the temporary home when the map is looked up.
    TemporaryHome home;
    std::unique_ptr<Map> map;
    std::unique_ptr<UnitList> units;

    ShippedMap() {
        Al5FSHandler fs;
        Al5MapLoader loader(&fs);
        loader.loadMap(GetParam() + ".map");
        map = loader.getMap();
        units = loader.getUnits();
    }

    // Only these two symmetries keep neighbours neighbours on a staggered grid.
    Point opposite(Point cell) const {
        const Point last = map->size() - Point{1, 1};
        // On a board of 4 by 3, (0, 0) goes to (3, 2). A width of 5 only swaps left and right, so
        // (1, 2) goes to (3, 2).
        return map->size().x % 2 == 0 ? last - cell : Point{last.x - cell.x, cell.y};
    }

    std::vector<const Unit*> unitsOf(UnitType type, Owner owner) const {
        std::vector<const Unit*> found = units->inIdOrder();
        std::erase_if(found,
                      [&](const Unit* unit) { return unit->type() != type || unit->owner() != owner; });
        return found;
    }

    // How many cells of water lie on the driest way between two cells.
    int waterBetween(Point start, Point goal) const {
        // 1000 marks a cell that has not been reached. A cell is queued again whenever a drier way
        // to it turns up, so the counts settle at their lowest.
        Grid<int> water(map->size(), 1000);
        water[start] = 0;
        for (Path improved{start}; !improved.empty();) {
            const Point cell = improved.front();
            improved.erase(improved.begin());
            for (const Point next : cell.neighbours()) {
                const int crossed = water[cell] + (map->isLand(next) ? 0 : 1);
                if (water.contains(next) && crossed < water[next]) {
                    water[next] = crossed;
                    improved.push_back(next);
                }
            }
        }
        return water[goal];
    }
};

TEST_P(ShippedMap, IsFairAndKeepsTheArmiesClearOfTheMenu) {
    forEachCell(map->size(),
                [&](Point cell) { EXPECT_EQ(map->isLand(cell), map->isLand(opposite(cell))) << cell; });
    for (const Unit* unit : units->inIdOrder()) {
        const Owner enemy = unit->owner() == Owner::Player1 ? Owner::Player2 : Owner::Player1;
        EXPECT_EQ(
            std::ranges::count(unitsOf(unit->type(), enemy), opposite(unit->position()), &Unit::position), 1)
            << unit->toString();
        EXPECT_GT(unit->position().x, 0);
    }
}

TEST_P(ShippedMap, CanBeWon) {
    const auto magicians = unitsOf(UnitType::Magician, Owner::Player1);
    ASSERT_FALSE(magicians.empty());
    const Point camp = magicians.front()->position();

    const int water = waterBetween(camp, opposite(camp));

    // Here the camps are cut off from each other, and a player needs more TerraFormers than there
    // are cells of water to cross: 3 cells would take at least 4.
    if (GetParam() == "bridge") {
        EXPECT_GT(water, 0);
        EXPECT_GT(std::ssize(unitsOf(UnitType::TerraFormer, Owner::Player1)), water);
    } else {
        EXPECT_EQ(water, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedMap, testing::Values("armada", "bridge", "icu", "reinforce"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace brimtal
