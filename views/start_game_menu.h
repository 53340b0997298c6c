#pragma once

#include <string>

#include "views/menu.h"

namespace brimtal {

// Everyone's first map, and the one that the game falls back to.
inline constexpr const char* kDefaultMap = "icu.map";

// The choice of what to play: one of four maps, or the saved game.
class StartGameMenu final : public Menu {
public:
    explicit StartGameMenu(Al5UIMenu* surface);

    const std::string& getMapFile() const { return mapFile_; }

private:
    void activate(std::size_t row, Direction direction) override;
    void choose(const char* mapFile);
    std::string startLabel() const { return "Start " + mapFile_; }

    std::string mapFile_ = kDefaultMap;
};

}  // namespace brimtal
