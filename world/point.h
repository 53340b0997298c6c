#pragma once

#include <array>
#include <string>
#include <vector>

namespace brimtal {

// A cell, a pixel, a size or an offset. Cells are flat-topped hexagons, addressed by column and row;
// every odd column sits half a cell lower than the even ones.
struct Point {
    int x = -1;
    int y = -1;

    constexpr Point() = default;
    constexpr Point(int xValue, int yValue) : x(xValue), y(yValue) {}

    constexpr bool operator==(const Point&) const = default;

    constexpr bool allLess(Point other) const { return x < other.x && y < other.y; }
    constexpr bool anyLess(Point other) const { return x < other.x || y < other.y; }
    constexpr bool allGreater(Point other) const { return other.allLess(*this); }
    constexpr bool anyGreater(Point other) const { return other.anyLess(*this); }

    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(int divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }

    // The two differ only left of the board, where no column is odd by remainder.
    constexpr bool inOddColumn() const { return (x & 1) != 0; }
    constexpr bool inOddColumnByRemainder() const { return x % 2 == 1; }

    // The number of steps to another cell; exact unless that cell lies in a negative column.
    constexpr int hexDistance(Point other) const {
        const int columns = other.x > x ? other.x - x : x - other.x;
        const int rows = other.y > y ? other.y - y : y - other.y;
        const int freeRows = columns / 2;
        if (rows <= freeRows) {
            return columns;
        }
        const bool againstTheStagger = other.inOddColumnByRemainder() ? other.y > y : other.y < y;
        return rows + (againstTheStagger ? (columns + 1) / 2 : freeRows);
    }

    constexpr std::array<Point, 6> neighbours() const {
        const int slantedRow = inOddColumn() ? y + 1 : y - 1;
        return {{{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}, {x - 1, slantedRow}, {x + 1, slantedRow}}};
    }

    std::string toString() const;
};

// No position: a unit that is not placed, a mouse outside its panel.
inline constexpr Point kNowhere;

// Cells in the order in which they are walked.
using Path = std::vector<Point>;

}  // namespace brimtal
