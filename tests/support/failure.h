#pragma once

#include <string>

#include "world/brimception.h"

namespace brimtal {

// The message of the Brimception that the action throws; empty if it throws none.
template <typename Action>
std::string failureOf(Action action) {
    try {
        action();
    } catch (const Brimception& error) {
        return error.message();
    }
    return {};
}

}  // namespace brimtal
