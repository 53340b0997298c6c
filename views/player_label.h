/*
 * Builds a player's label from the number of its enum value.
 */
#pragma once

#include <string>

#include "views/ie.h"
#include "world/owner.h"

namespace brimtal {

inline std::string playerLabel(Owner player) {
    return "Player " + IE::intToString(static_cast<int>(player));
}

}  // namespace brimtal
