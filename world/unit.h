#pragma once

#include <memory>
#include <string>

#include "world/owner.h"
#include "world/point.h"

namespace brimtal {

class Map;

// Map files store these numbers.
enum class UnitType {
    None = 0,
    Warrior = 1,
    Scout = 2,
    TerraFormer = 3,
    Magician = 4,
    Spirit = 5,
    Summoner = 6,
    FogOverlay = 7,  // No unit: the fog picture, which the board panel draws like a sprite.
};

// What all units of one kind have in common.
struct UnitTraits {
    UnitType type = UnitType::None;
    int speed = 0;  // Moves in a round.
    int sight = 0;  // Cells nearer than this are in sight.
    int life = 0;   // At creation.
    int maxLife = 0;
};

// One piece on the board, with its orders (the path) and the cells it has stood on since the report
// was last cleared (the trail). It needs a board to take orders and to move; a UnitList gives it one.
class Unit {
public:
    virtual ~Unit() = default;
    Unit& operator=(const Unit&) = delete;

    // The same kind in the same state, but without orders and with a fresh trail.
    virtual std::unique_ptr<Unit> clone() const = 0;
    // Takes what orders and rounds change: lives, position, path and trail.
    void copyStateFrom(const Unit& other);

    UnitType type() const { return traits_.type; }
    int speed() const { return traits_.speed; }
    int sight() const { return traits_.sight; }
    int maxLife() const { return traits_.maxLife; }
    Owner owner() const { return owner_; }

    // 0 while the unit has none. Its first id stays for life.
    int id() const { return id_; }
    void setId(int id);
    void setMap(Map* map) { map_ = map; }

    int life() const { return life_; }
    int lifeAtRoundStart() const { return lifeAtRoundStart_; }
    bool isAlive() const { return life_ > 0; }
    // Life stays between 0 and the maximum, and the dead stay dead.
    void changeLife(int delta);
    void kill() { life_ = 0; }
    void snapshotLife() { lifeAtRoundStart_ = life_; }

    Point position() const { return position_; }
    void setPosition(Point cell) { position_ = cell; }

    const Path& path() const { return path_; }
    // Where the orders end, and so where the next one begins.
    Point destination() const { return path_.empty() ? position_ : path_.back(); }
    // Extends the path to the target. False, and no change, if the unit is dead or finds no way.
    virtual bool addWaypoint(Point target);
    void clearPath() { path_.clear(); }

    // Never empty.
    const Path& trail() const { return trail_; }
    void resetTrail() { trail_ = {position_}; }

    // A round runs from tick 0 to 100, and a unit's moves are spread evenly over it.
    virtual void step(int tick);

    // The unit's line in a save game, without the line end.
    std::string toString() const;

protected:
    Unit() = default;
    Unit(const UnitTraits& traits, Point position, Owner owner);
    Unit(const Unit& other);

    void setup(Point position, Owner owner);
    Map* map() const { return map_; }
    // Makes the move that is due at this tick, if there is one. True if it led off the land.
    bool advance(int tick);

private:
    bool movesAt(int tick) const;

    UnitTraits traits_;
    Map* map_ = nullptr;
    Owner owner_ = Owner::Neutral;
    int id_ = 0;
    int life_ = 0;
    int lifeAtRoundStart_ = 0;
    Point position_;
    Path path_;
    Path trail_;
};

}  // namespace brimtal
