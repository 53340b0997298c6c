#pragma once

#include <string>

namespace brimtal {

// Every picture of the game, all from one theme.
class VirtualGraphicSet {
public:
    virtual void setTheme(const std::string& name) = 0;

protected:
    ~VirtualGraphicSet() = default;
};

}  // namespace brimtal
