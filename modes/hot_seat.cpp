/*
 * Runs a match between two players who take turns at one screen. The switch menu between turns
 * gives the answers that actOn handles: a player's turn, a save, or the end of the round, with or
 * without computer plans. A turn changes only that player's seat. The shared world learns of the
 * orders in endRound, which resolves them and then copies the outcome to both seats.
 */
#include "modes/hot_seat.h"

#include "modes/await_answer.h"

namespace brimtal {

// The client keeps pointers to this seat's own map and units, so these are declared before it, and
// a seat must stay at one address; HotSeat holds each through a unique_ptr.
HotSeat::Seat::Seat(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, const World& world, Owner side)
    : player(side), map(*world.map()), units(*world.units()), client(graphicSet, ui, &map, &units, side) {}

HotSeat::HotSeat(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Al5FSHandler* fs) {
    init(graphicSet, ui, fs);
}

RunModeId HotSeat::run() {
    if (!openChosenMap([this](const std::string& mapFile) { setupGame(mapFile); })) {
        return RunModeId::Lobby;
    }
    // Made once for the whole match, because it also remembers the winner that announceWinner asks
    // for.
    playerSwitchMenu_ = std::make_unique<PlayerSwitchMenu>(menuSurface_.get());
    while (true) {
        playerSwitchMenu_->draw();
        const EventCode answer = awaitAnswer(*playerSwitchMenu_, *ui_);
        if (answer == EventCode::Quit) {
            return RunModeId::Lobby;
        }
        actOn(answer);
    }
}

void HotSeat::setupGame(const std::string& mapFile) {
    world_ = std::make_unique<World>(mapFile, fs_);
    player1_ = std::make_unique<Seat>(graphicSet_, ui_, *world_, Owner::Player1);
    player2_ = std::make_unique<Seat>(graphicSet_, ui_, *world_, Owner::Player2);
}

void HotSeat::actOn(EventCode answer) {
    switch (answer) {
        // Leaving a turn ends it like "End Turn" does: the orders given so far stand.
        case EventCode::Player1:
            player1_->client.playTurn();
            break;
        case EventCode::Player2:
            player2_->client.playTurn();
            break;
        case EventCode::SaveGame:
            world_->saveGame();
            break;
        case EventCode::EndRoundAiBoth:
            player1_->letComputerPlan();
            player2_->letComputerPlan();
            endRound();
            break;
        case EventCode::EndRoundAiPlayer1:
            // Has to come before endRound, which collects the orders. Player 2's orders go in as
            // that player left them.
            player1_->letComputerPlan();
            endRound();
            break;
        case EventCode::EndRoundAiPlayer2:
            player2_->letComputerPlan();
            endRound();
            break;
        case EventCode::EndTurn:
            endRound();
            break;
        default:
            break;
    }
}

void HotSeat::endRound() {
    const auto seats = {player1_.get(), player2_.get()};
    // The orders of both sides go in before anything is resolved, so that neither player's moves
    // are worked out ahead of the other's.
    for (Seat* seat : seats) {
        world_->mergeOrders(&seat->units, seat->player);
    }
    world_->summonSpirits();
    world_->resolveRound();
    for (Seat* seat : seats) {
        seat->units.mergeAllFrom(world_->units());
        seat->map.copyTerrainFrom(*world_->map());
    }
    // Only now, so that both players get to see the round's trails and its dead.
    world_->units()->clearReport();
    announceWinner();
}

// Play may go on after a win, but the first result stands.
void HotSeat::announceWinner() {
    if (playerSwitchMenu_->winner() != Owner::Neutral) {
        return;
    }
    // This test comes first, so if one round kills the last Magician on both sides, Player1 is
    // shown as the winner.
    if (!world_->units()->hasLiving(UnitType::Magician, Owner::Player2)) {
        playerSwitchMenu_->showWinner(Owner::Player1);
    } else if (!world_->units()->hasLiving(UnitType::Magician, Owner::Player1)) {
        playerSwitchMenu_->showWinner(Owner::Player2);
    }
}

}  // namespace brimtal
