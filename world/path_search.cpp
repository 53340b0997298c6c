#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "world/map.h"
#include "world/path_node.h"

namespace brimtal {
namespace {

// Column by column, each from the top. The order decides between equally good routes.
std::array<Point, 6> neighboursInScanOrder(Point cell) {
    const auto [x, y] = cell;
    const int top = cell.inOddColumn() ? y : y - 1;
    return {{{x - 1, top}, {x - 1, top + 1}, {x, y - 1}, {x, y + 1}, {x + 1, top}, {x + 1, top + 1}}};
}

Path pathTo(const PathNode& last) {
    Path path;
    for (const PathNode* node = &last; node->parent != nullptr; node = node->parent) {
        path.push_back(node->position);
    }
    std::ranges::reverse(path);
    return path;
}

// One A* search over the land of a board.
class Search {
public:
    Search(const Map& map, Point goal) : map_(map), goal_(goal), visitAt_(map.size()) {}

    Path from(Point start) {
        open(PathNode(start, nullptr, goal_));
        while (!open_.empty()) {
            PathNode& current = closeNext();
            if (current.position == goal_) {
                return pathTo(current);
            }
            for (const Point cell : neighboursInScanOrder(current.position)) {
                if (map_.isLand(cell)) {
                    reach(cell, current);
                }
            }
        }
        return {};
    }

private:
    struct Visit {
        PathNode node;
        bool closed = false;
    };

    void reach(Point cell, PathNode& from) {
        Visit* known = visitAt_[cell];
        if (known == nullptr) {
            open(PathNode(cell, &from, goal_));
        } else if (!known->closed && from.g + 1 < known->node.g) {
            // The node keeps its place in the open list, which is why a path is not always the shortest.
            known->node.setParent(&from);
        }
    }

    // Among equally promising cells the newest goes first; this decides which of two equal routes a
    // unit walks. The list is not quite sorted, so the place cannot be found by bisection.
    void open(const PathNode& node) {
        Visit& visit = visits_.emplace_back(Visit{node});
        if (visitAt_.contains(node.position)) {
            visitAt_[node.position] = &visit;
        }
        const auto firstNoBetter = std::find_if(open_.rbegin(), open_.rend(),
                                                [&](const Visit* other) { return other->node.f >= node.f; });
        open_.insert(firstNoBetter.base(), &visit);
    }

    PathNode& closeNext() {
        Visit& visit = *open_.back();
        open_.pop_back();
        visit.closed = true;
        return visit.node;
    }

    const Map& map_;
    Point goal_;
    std::deque<Visit> visits_;  // A deque, because nodes point to each other while it grows.
    Grid<Visit*> visitAt_;
    std::vector<Visit*> open_;  // The next to be taken is at the back.
};

}  // namespace

Path Map::findPath(Point start, Point target) const {
    switch (start.hexDistance(target)) {
        case 0:
            return {};
        case 1:
            return {target};
        default:
            return searchPath(start, target);
    }
}

Path Map::searchPath(Point start, Point goal) const {
    return isLand(goal) ? Search(*this, goal).from(start) : Path{};
}

}  // namespace brimtal
