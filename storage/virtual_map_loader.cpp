/*
 * Holds the steps that both map formats share: finding the file, dropping the old board, starting
 * a new one and writing the header. The parsers fill the board through map_ and units_, so
 * startBoard must run before them.
 */
#include "storage/virtual_map_loader.h"

#include <cstdlib>
#include <iostream>

namespace brimtal {
namespace {

constexpr int kMissingMapStatus = 1;

}  // namespace

void VirtualMapLoader::loadMap(const std::string& name) {
    load(findMap(name));
}

Al5PathName VirtualMapLoader::findMap(const std::string& name) const {
    try {
        // "isle" is tried in every search folder first, and only then "maps/isle". If that fails
        // too, the program ends here with status 1.
        return fs_->findFile(fs_->fileExists(name) ? name : Al5PathName("maps/") + name.c_str());
    } catch (const Brimception& error) {
        std::cerr << error.message();
        std::exit(kMissingMapStatus);
    }
}

bool VirtualMapLoader::saveGame(const std::string& fileName) {
    return save(prepareSaveFolder() + fileName.c_str(), MapFormat::Version2);
}

// A folder that cannot be made shows when the file cannot be written.
Al5PathName VirtualMapLoader::prepareSaveFolder() {
    Al5PathName folder = fs_->getUserSettingsDir() + "save/";
    fs_->makeDirectory(folder);
    return folder;
}

// The units go before the map because their list was made with a pointer to it. Running this
// before startBoard keeps an old list from outliving its map.
void VirtualMapLoader::forgetLastLoad() {
    ownedUnits_.reset();
    ownedMap_.reset();
    units_ = nullptr;
    map_ = nullptr;
}

void VirtualMapLoader::startBoard(Point size) {
    ownedMap_ = std::make_unique<Map>(size.x, size.y, kLandHeight);
    map_ = ownedMap_.get();
    ownedUnits_ = std::make_unique<UnitList>(map_);
    units_ = ownedUnits_.get();
}

std::string VirtualMapLoader::formatHeader(std::string_view magic) const {
    const auto [width, height] = map_->size();
    return std::string(magic) + ' ' + std::to_string(width) + ' ' + std::to_string(height) + '\n';
}

}  // namespace brimtal
