#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "world/dice.h"
#include "world/unit.h"

namespace brimtal {

class Map;

// Owns the units of one match, or of one side's view of it, and plays its rounds. Units stay in the
// order in which they were added: they move, fight and are found in that order, and the earlier one
// wins a tie.
//
// In a filter by type and owner, UnitType::None and Owner::Neutral match anything.
class UnitList {
public:
    // The board must outlive the list.
    explicit UnitList(Map* map) : map_(map) {}
    // The copy stands on the same board. It has no selection, and its units have no orders.
    UnitList(const UnitList& other);
    UnitList& operator=(const UnitList&) = delete;

    // Replaces the clock's dice. The new ones must outlive the list and its copies.
    void setDice(Dice& dice) { dice_ = &dice; }

    // A unit without an id gets the next one; a unit whose id is taken is dropped.
    void add(std::unique_ptr<Unit> unit);
    // Null if no unit has this id.
    std::unique_ptr<Unit> removeById(int id);
    // No id up to this one is handed out again.
    int lastId() const { return lastId_; }

    Unit* byId(int id) const;
    // The units as they are now; the list may grow while the result is walked.
    std::vector<const Unit*> inIdOrder() const;
    Unit* livingUnitAt(Point cell) const;
    bool matches(std::size_t index, UnitType type, Owner owner) const;
    bool hasLiving(UnitType type, Owner owner) const;

    Unit* selectedUnit() const { return selected_; }
    // An empty cell clears the selection.
    Unit* selectLivingUnitAt(Point cell);
    // Both cycle through the list, dead units included. Without a match they give null and leave the
    // selection as it is.
    Unit* selectNext(UnitType type, Owner owner);
    Unit* selectPrevious(UnitType type, Owner owner);

    void clearAllPaths();
    // Forgets what the last rounds left behind: the trails and the dead.
    void clearReport();

    // Takes over the state of the other list's units by id, and copies of the living ones that are new
    // here. Nothing is removed. Both lists then share the higher lastId, so that new ids never clash.
    void mergeFrom(UnitList* other, Owner owner);
    void mergeAllFrom(UnitList* other) { mergeFrom(other, Owner::Neutral); }

    // One line for each unit, as in a save game.
    std::string toString() const;

    // Moves all units at once along their paths, and settles every meeting on the way.
    void resolveRound();
    void snapshotLives();
    // True if the two met as living enemies.
    bool fight(Unit* later, Unit* earlier);
    // What one blow does to the defender's life: between -10 and -1.
    static int hitDelta(int attackerLife, int defenderMaxLife);
    // Of living units on one cell, the strongest absorbs the others.
    void mergeStacks();

    // The computer player: new random orders for every unit of exactly this owner.
    void planRandomMoves(Owner owner);
    // True if the unit would end the round on land, and apart from the rest of its side.
    bool isGoodMove(std::size_t index) const;

private:
    Unit* selectCyclically(bool forwards, UnitType type, Owner owner);

    void moveUnits(int tick);
    template <typename Meet>
    void forEachPair(Meet meet);
    void duel(Unit& later, Unit& earlier);

    void planRandomMove(std::size_t index);

    std::vector<std::unique_ptr<Unit>> units_;
    Map* map_;
    Dice* dice_ = &clockDice();
    int lastId_ = 0;
    Unit* selected_ = nullptr;
};

}  // namespace brimtal
