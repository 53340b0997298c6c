#pragma once

#include "world/point.h"

namespace brimtal {

// A cell that the path search has reached, with the best way to it known so far.
struct PathNode {
    Point position;
    PathNode* parent = nullptr;
    int g = 0;  // Steps from the start.
    int f = 0;  // g plus the hex distance to the goal.

    PathNode() = default;
    PathNode(Point cell, PathNode* reachedFrom, Point goal)
        : position(cell),
          parent(reachedFrom),
          g(reachedFrom != nullptr ? reachedFrom->g + 1 : 0),
          f(g + cell.hexDistance(goal)) {}

    void setParent(PathNode* reachedFrom) {
        const int toGoal = f - g;
        parent = reachedFrom;
        g = reachedFrom->g + 1;
        f = g + toGoal;
    }
};

}  // namespace brimtal
