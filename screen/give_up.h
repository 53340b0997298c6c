#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace brimtal {

// Ends the program when there is no way to show the game. The message brings its own line end.
[[noreturn]] inline void giveUp(std::string_view message) {
    std::cerr << message;
    std::exit(-1);
}

}  // namespace brimtal
