/*
 * Converts between the board and a grid with one number per cell, which stands for either terrain
 * or a unit. A unit's code takes the place of the terrain under it, and since only 0 is read as
 * water, its cell becomes land on loading.
 */
#include <string>

#include "storage/virtual_map_loader.h"
#include "world/unit_kinds.h"

namespace brimtal {
namespace {

// The owner's number comes before the type's: owner 1 and type 2 give "12". Without a living unit,
// "01" is read back as 1 and makes land, and "00" as 0 and makes water.
std::string cellCode(const Map& map, const UnitList& units, Point cell) {
    if (const Unit* unit = units.livingUnitAt(cell)) {
        return std::to_string(static_cast<unsigned>(unit->owner())) +
               std::to_string(static_cast<unsigned>(unit->type()));
    }
    return map.isLand(cell) ? "01" : "00";
}

}  // namespace

void VirtualMapLoader::buildFromGrid(const Grid<unsigned>& codes) {
    forEachCell(map_->size(), [&](Point cell) {
        const unsigned code = codes[cell];
        map_->setHeight(cell, code == 0 ? kWaterHeight : kLandHeight);

        const Owner owner = cellOwner(code);
        const UnitType type = cellUnitType(code);
        // Summoners have no code of their own: each Magician brings one.
        if (owner != Owner::Neutral && type != UnitType::Summoner) {
            units_->add(makeUnit(type, cell, owner));
            if (type == UnitType::Magician) {
                units_->add(makeUnit(UnitType::Summoner, cell, owner));
            }
        }
    });
}

std::string VirtualMapLoader::formatVersion1() const {
    std::string text = formatHeader(kVersion1Magic);
    for (int y = 0; y < map_->size().y; ++y) {
        for (int x = 0; x < map_->size().x; ++x) {
            text += x == 0 ? "" : " ";
            text += cellCode(*map_, *units_, {x, y});
        }
        text += '\n';
    }
    return text;
}

}  // namespace brimtal
