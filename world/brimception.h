#pragma once

#include <exception>
#include <string>
#include <utility>

namespace brimtal {

// The game's one exception. Its message is meant for the player, and catchers print it unchanged.
class Brimception : public std::exception {
public:
    explicit Brimception(std::string message) : message_(std::move(message)) {}

    const char* message() const { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace brimtal
