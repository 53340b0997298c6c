/*
 * Loads a board with its units and raises Spirits for the Summoners on it. The units come from the
 * loader, and the Spirits are added to that same list.
 */
#include "modes/world.h"

#include <vector>

#include "world/unit_kinds.h"

namespace brimtal {
namespace {

constexpr int kSummoningRange = 3;

// A dead Magician still lends its power, until a cleared report removes it.
bool empowers(const Unit& unit, const Summoner& summoner) {
    return unit.type() == UnitType::Magician && unit.owner() == summoner.owner() &&
           summoner.position().hexDistance(unit.position()) <= kSummoningRange;
}

}  // namespace

World::World(const std::string& mapFile, VirtualFSHandler* fs) : loader_(fs) {
    loader_.loadMap(mapFile);
    map_ = loader_.getMap();
    units_ = loader_.getUnits();
}

void World::summonSpirits() {
    // Taken before the first add, so the loops run over a fixed set and do not visit the new
    // Spirits.
    const std::vector<const Unit*> present = units_->inIdOrder();
    for (const Unit* unit : present) {
        const auto* summoner = dynamic_cast<const Summoner*>(unit);
        if (summoner == nullptr || !map_->isLand(summoner->position())) {
            continue;
        }
        for (const Unit* other : present) {
            // Two Magicians of the Summoner's owner at distances 1 and 3 give two Spirits; one at
            // distance 4 gives none.
            if (empowers(*other, *summoner)) {
                units_->add(summoner->createSpirit());
            }
        }
    }
}

}  // namespace brimtal
