#pragma once

#include <chrono>
#include <thread>

namespace brimtal {

// False if the condition never came true. The limit is generous, since only a failing test waits it out.
template <typename Condition>
[[nodiscard]] bool waitUntil(Condition condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace brimtal
