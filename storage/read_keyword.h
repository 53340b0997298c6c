#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace brimtal {

// The next `length` characters that are not white space, or as many as are left. Map magics and
// settings keys are read this way, so they may hold blanks and need none behind them.
inline std::string readKeyword(std::istream& in, std::size_t length) {
    std::string keyword;
    for (char character = 0; keyword.size() < length && in >> character;) {
        keyword += character;
    }
    return keyword;
}

}  // namespace brimtal
