/*
 * Writes a point as bracketed text, column first: (3,-1).
 */
#include "world/point.h"

namespace brimtal {

std::string Point::toString() const {
    return '(' + std::to_string(x) + ',' + std::to_string(y) + ')';
}

}  // namespace brimtal
