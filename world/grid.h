#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

#include "world/point.h"

namespace brimtal {

// One value for each cell of a board, stored column by column.
template <typename Value>
class Grid {
public:
    // The size must not be negative.
    explicit Grid(Point size, const Value& fill = {})
        : size_(size), values_(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill) {}

    Point size() const { return size_; }
    bool contains(Point cell) const { return cell.allGreater({-1, -1}) && cell.allLess(size_); }

    // The cell must lie on the grid.
    Value& operator[](Point cell) { return values_[indexOf(cell)]; }
    const Value& operator[](Point cell) const { return values_[indexOf(cell)]; }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }

private:
    std::size_t indexOf(Point cell) const {
        assert(contains(cell));
        const int index = cell.x * size_.y + cell.y;
        return static_cast<std::size_t>(index);
    }

    Point size_;
    std::vector<Value> values_;
};

// Visits the cells of a board of this size, column by column and each column from the top.
template <typename Visit>
void forEachCell(Point size, Visit visit) {
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            visit(Point{x, y});
        }
    }
}

}  // namespace brimtal
