#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "storage/virtual_fs_handler.h"
#include "world/brimception.h"
#include "world/grid.h"
#include "world/map.h"
#include "world/unit_list.h"

namespace brimtal {

// Both are described in docs/file-formats.md.
enum class MapFormat { Version1 = 1, Version2 = 2 };

// The water level of every loaded board is kLandHeight.
inline constexpr unsigned char kWaterHeight = 0;
inline constexpr unsigned char kLandHeight = 1;

// The one save game: the name it is written under, and the name by which it is found again.
inline constexpr const char* kSaveGameFile = "savegame01.map";
inline constexpr const char* kSaveGameMap = "save/savegame01.map";

// Turns a map file into a board and a unit list, and writes them back. This half knows the formats and
// where files belong; a subclass does the reading and writing.
class VirtualMapLoader {
public:
    // Each hands over, once, what the last load made; null if it made nothing. The loader goes on
    // borrowing both, to save them.
    virtual std::unique_ptr<Map> getMap() { return std::move(ownedMap_); }
    virtual std::unique_ptr<UnitList> getUnits() { return std::move(ownedUnits_); }
    // Lend the loader another board or list to save.
    void setMap(Map* map) { map_ = map; }
    void setUnits(UnitList* units) { units_ = units; }

    // Looks for the name in the search folders, then below "maps/" in them, and loads it. Ends the
    // program if it is nowhere.
    void loadMap(const std::string& name);
    // Throws Brimception if the file is no map or is damaged. Where the header was sound, the loader
    // then holds a board of that size, all land for version 1 and as far as it was read for version 2.
    virtual void load(const Al5PathName& path) = 0;

    // Saving needs a board and a unit list. On failure the result is false and the old file is intact.
    virtual bool save(const Al5PathName& path, MapFormat format) = 0;
    bool saveGame(const std::string& fileName);
    Al5PathName prepareSaveFolder();

    std::string formatVersion1() const;
    std::string formatVersion2() const;
    // The two digits of a version-1 cell code.
    static Owner cellOwner(unsigned code) { return static_cast<Owner>(code / 10 % 10); }
    static UnitType cellUnitType(unsigned code) { return static_cast<UnitType>(code % 10); }

protected:
    static constexpr std::string_view kVersion1Magic = "BTmap_V01";
    static constexpr std::string_view kVersion2Magic = "BTmap_V02";

    explicit VirtualMapLoader(VirtualFSHandler* fs) : fs_(fs) {}
    ~VirtualMapLoader() = default;

    void forgetLastLoad();
    // Makes a board of land and an empty list, for one of the two operations below to fill.
    void startBoard(Point size);
    void buildFromGrid(const Grid<unsigned>& codes);
    void parseVersion2Body(const std::string& text);
    // A game that began at the format's limits can outgrow them, and its save would then not load.
    bool fitsVersion2() const;

private:
    Al5PathName findMap(const std::string& name) const;
    std::string formatHeader(std::string_view magic) const;

    VirtualFSHandler* fs_;
    std::unique_ptr<Map> ownedMap_;
    std::unique_ptr<UnitList> ownedUnits_;
    Map* map_ = nullptr;
    UnitList* units_ = nullptr;
};

[[noreturn]] inline void throwDamagedMap() {
    throw Brimception("Error loading map.\n");
}

}  // namespace brimtal
