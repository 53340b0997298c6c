#pragma once

#include <memory>
#include <string>

#include "storage/al5_map_loader.h"
#include "world/map.h"
#include "world/unit_list.h"

namespace brimtal {

// The true state of a match. A round is: orders (given here or merged in), summonSpirits, resolveRound.
// Whoever borrows the board or the units must not outlive it.
class World {
public:
    // Throws Brimception if the map cannot be read.
    World(const std::string& mapFile, VirtualFSHandler* fs);

    Map* map() const { return map_.get(); }
    UnitList* units() const { return units_.get(); }

    void mergeOrders(UnitList* playersCopy, Owner player) { units_->mergeFrom(playersCopy, player); }
    // Each Summoner on land calls up one Spirit for each Magician of its side nearby.
    void summonSpirits();
    void resolveRound() { units_->resolveRound(); }

    bool saveGame() { return loader_.saveGame(kSaveGameFile); }

private:
    std::unique_ptr<Map> map_;
    std::unique_ptr<UnitList> units_;
    Al5MapLoader loader_;
};

}  // namespace brimtal
