#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brimtal {

// An empty home folder for one test, which keeps it away from the player's own settings and save.
// Allegro runs for as long as it lives, as it does in the game. Names are relative to the folder.
class TemporaryHome {
public:
    static constexpr const char* kSaveGame = ".config/brimtal/save/savegame01.map";
    static constexpr const char* kSettings = ".config/brimtal/cfg/uisettings.cfg";

    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    std::string path(const std::string& name) const { return folder_ / name; }
    bool has(const std::string& name) const { return std::filesystem::exists(path(name)); }
    // Empty if there is no such file.
    std::string read(const std::string& name) const;
    // Makes the folders on the way, and gives the full path.
    std::string write(const std::string& name, std::string_view text) const;

private:
    std::filesystem::path folder_;
};

}  // namespace brimtal
