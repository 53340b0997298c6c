#pragma once

#include <memory>
#include <string>

#include "modes/client.h"
#include "modes/local_game.h"
#include "views/player_switch_menu.h"

namespace brimtal {

// Two players at one machine. Each gives orders on copies of the board and the units, which keep that
// player's fog of war and report; the end of a round carries orders to the match and the outcome back.
class HotSeat final : public LocalGame {
public:
    HotSeat(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Al5FSHandler* fs);

    RunModeId run() override;

private:
    // Everything that one player has alone.
    struct Seat {
        Seat(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, const World& world, Owner side);

        void letComputerPlan() { units.planRandomMoves(player); }

        Owner player;
        Map map;
        UnitList units;
        Client client;
    };

    void setupGame(const std::string& mapFile);
    void actOn(EventCode answer);
    void endRound();
    void announceWinner();

    std::unique_ptr<Seat> player1_;
    std::unique_ptr<Seat> player2_;
    std::unique_ptr<PlayerSwitchMenu> playerSwitchMenu_;
};

}  // namespace brimtal
