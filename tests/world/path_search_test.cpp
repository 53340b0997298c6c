/*
 * Checks that the path search returns one fixed route and not merely a valid one. Small boards pin
 * the choice between equal routes, the detours and the steps off the land; then PlainSearch must
 * give identical paths on thousands of random boards. A path leaves out its start, ends with its
 * goal, and is empty when there is no way or nowhere to go.
 */
#include <algorithm>
#include <list>

#include <gtest/gtest.h>

#include "tests/support/scene.h"
#include "world/path_node.h"

namespace brimtal {
namespace {

TEST(PathSearch, PicksTheSameOfSeveralEqualRoutesEveryTime) {
    // From (0,0) to (3,0) the way over (2,0) is as short as the one over (2,1), but only the
    // latter is accepted.
    const struct {
        Point start;
        Point target;
        Path path;
    } cases[] = {
        {{2, 2}, {2, 2}, {}},
        {{0, 0}, {1, 1}, {{1, 0}, {1, 1}}},
        {{0, 0}, {2, 2}, {{1, 0}, {2, 1}, {2, 2}}},
        {{0, 0}, {3, 0}, {{1, 0}, {2, 1}, {3, 0}}},
        {{1, 1}, {4, 3}, {{2, 2}, {3, 2}, {4, 3}}},
        {{4, 3}, {1, 1}, {{3, 2}, {2, 2}, {1, 1}}},
    };
    const Map map(6, 6, 1);
    for (const auto& [start, target, path] : cases) {
        EXPECT_EQ(map.findPath(start, target), path) << start << " to " << target;
    }
}

TEST(PathSearch, GoesAroundWaterThoughNotAlwaysByTheShortestWay) {
    const Scene lake{"#~##", "#~##", "#~##", "####"};
    EXPECT_EQ(lake.map.findPath({0, 1}, {2, 1}), (Path{{0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}, {2, 1}}));

    const Scene pond{"#~##", "####", "####"};
    // Four steps would do, over (2,2), (1,1), (0,1) and (0,0); the search settles on five.
    EXPECT_EQ(pond.map.findPath({3, 2}, {0, 0}), (Path{{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
}

TEST(PathSearch, OnlyASingleStepLeadsOffTheLand) {
    const Scene scene{"##~#"};
    EXPECT_EQ(scene.map.findPath({1, 0}, {2, 0}), (Path{{2, 0}}));
    EXPECT_EQ(scene.map.findPath({0, 0}, {-1, 0}), (Path{{-1, 0}}));
    EXPECT_EQ(scene.map.findPath({0, 0}, {2, 0}), Path{});
    EXPECT_EQ(scene.map.findPath({0, 0}, {3, 0}), Path{});
    EXPECT_EQ(scene.map.findPath({0, 0}, {0, 5}), Path{});
}

// The search with two plain lists and no index: slow, but easy to trust.
class PlainSearch {
public:
    Path run(const Map& map, Point start, Point goal) {
        open_.emplace_back(start, nullptr, goal);
        while (!open_.empty()) {
            // Splicing moves the node without copying it, so its address holds and the parent
            // pointers of later nodes stay valid.
            closed_.splice(closed_.end(), open_, open_.begin());
            PathNode* current = &closed_.back();
            if (current->position == goal) {
                Path path;
                for (; current->position != start; current = current->parent) {
                    path.insert(path.begin(), current->position);
                }
                return path;
            }
            // hexDistance leaves only the true neighbours out of the nine cells. The order in
            // which they are tried helps to decide between equal routes.
            forEachCell({3, 3}, [&](Point offset) {
                const Point cell = current->position + offset - Point{1, 1};
                if (map.isLand(cell) && current->position.hexDistance(cell) == 1) {
                    consider(PathNode(cell, current, goal));
                }
            });
        }
        return {};
    }

private:
    // Inserts a new node ahead of the first one with an equal or greater f. A cheaper route
    // overwrites an open node where it stands, without moving it, and closed nodes are final.
    // Changing any of this can change the path that is returned.
    void consider(const PathNode& node) {
        if (std::ranges::count(closed_, node.position, &PathNode::position) > 0) {
            return;
        }
        const auto known = std::ranges::find(open_, node.position, &PathNode::position);
        if (known == open_.end()) {
            open_.insert(std::ranges::find_if(open_, [&](const auto& other) { return other.f >= node.f; }),
                         node);
        } else if (node.f < known->f) {
            *known = node;
        }
    }

    std::list<PathNode> open_;
    std::list<PathNode> closed_;
};

TEST(PathSearch, AgreesWithThePlainSearchOnRandomBoards) {
    RepeatableDice dice;
    // Braces fix the order of the two draws, x before y, so a trial does not depend on the
    // compiler. The ranges, -1 to 14 and -1 to 11, reach one cell past the board on each side.
    const auto cellOnOrBesideTheBoard = [&] { return Point{dice.draw() % 16 - 1, dice.draw() % 13 - 1}; };
    Scene scene(Point{14, 11});
    int found = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        scene.floodAtRandom(trial % 45, dice);
        const Point start = cellOnOrBesideTheBoard();
        const Point goal = cellOnOrBesideTheBoard();

        const Path path = scene.map.searchPath(start, goal);

        // A new PlainSearch for each trial, since its lists keep their nodes after a run.
        ASSERT_EQ(path, PlainSearch().run(scene.map, start, goal)) << "trial " << trial;
        found += path.empty() ? 0 : 1;
    }
    // Two empty paths agree as well, so enough trials must have found a real one.
    EXPECT_GT(found, 1000);
}

}  // namespace
}  // namespace brimtal
