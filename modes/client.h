#pragma once

#include <memory>
#include <string>

#include "modes/local_game.h"
#include "views/engine.h"
#include "views/menu.h"

namespace brimtal {

// One player's view of a match, with the loop of a turn. As a run mode it is single player: the human is
// player 1 and the computer player 2. Hot seat makes one for each player and only calls playTurn.
class Client final : public LocalGame {
public:
    Client(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Al5FSHandler* fs);
    // A hot-seat player's view. The board and the units must outlive it.
    Client(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Map* map, UnitList* units, Owner player);

    RunModeId run() override;
    // EventCode::EndTurn, or EventCode::Quit if the player left.
    EventCode playTurn();

private:
    void loadWorld(const std::string& mapFile);
    void startGame(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Map* map, UnitList* units,
                   Owner player);

    void beginTurn();
    void concede();
    void actOn(EventCode answer);
    void orderTo(Point cell);

    Map* map_ = nullptr;
    UnitList* units_ = nullptr;
    // Owner::Neutral once the player has lost, which lifts the fog.
    Owner player_ = Owner::Neutral;
    std::unique_ptr<Al5UIEngine> uiEngine_;
    std::unique_ptr<Al5UIMenu> sidePanel_;
    std::unique_ptr<Engine> engine_;
    Menu* menu_ = nullptr;  // The board view's only child.
};

}  // namespace brimtal
