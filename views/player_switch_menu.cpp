/*
 * Counts the turns each player takes in a round and picks the event that ends it. Activating a
 * player's row raises that count and shows it in the label. Ending the round first reads both
 * counts to see who was idle, then resets them and moves on to the next round number.
 */
#include "views/player_switch_menu.h"

#include "views/player_label.h"

namespace brimtal {
namespace {

// Must follow the order of the addItem calls, since relabel and activate use these as row indices.
enum Row : std::size_t { kHeading, kPlayer1, kPlayer2, kAi, kEndRound, kSaveGame, kQuitGame };

std::string doneLabel(Owner player, int turns) {
    return playerLabel(player) + " (done, " + IE::intToString(turns) + "X)";
}

std::string aiLabel(bool on) {
    return on ? "AI (on)" : "AI (off)";
}

std::string endRoundLabel(int round) {
    return "End Round " + IE::intToString(round);
}

}  // namespace

PlayerSwitchMenu::PlayerSwitchMenu(Al5UIMenu* surface) : Menu(surface) {
    addItem("Switch Player", ItemState::Heading);
    addItem(playerLabel(Owner::Player1), ItemState::Selected);
    addItem(playerLabel(Owner::Player2));
    addItem(aiLabel(aiOn_));
    addItem(endRoundLabel(round_));
    addItem("Save Game");
    addItem("Quit Game");
}

void PlayerSwitchMenu::activate(std::size_t row, Direction /*direction*/) {
    switch (row) {
        case kPlayer1:
            // Raised before the label is built, so the first turn reads "1X".
            relabel(kPlayer1, doneLabel(Owner::Player1, ++turnsPlayer1_));
            return setResult(EventCode::Player1);
        case kPlayer2:
            relabel(kPlayer2, doneLabel(Owner::Player2, ++turnsPlayer2_));
            return setResult(EventCode::Player2);
        case kAi:
            aiOn_ = !aiOn_;
            relabel(kAi, aiLabel(aiOn_));
            return setResult(EventCode::Confirm);
        case kEndRound:
            // Has to come before startNextRound, which sets both counts to zero. Afterwards both
            // players would look idle.
            setResult(endOfRoundResult());
            return startNextRound();
        case kSaveGame:
            return setResult(EventCode::SaveGame);
        case kQuitGame:
            return setResult(EventCode::Quit);
        default:
            return;
    }
}

// The computer moves for whoever took no turn.
EventCode PlayerSwitchMenu::endOfRoundResult() const {
    // With the AI on and turns of 1 and 0, the answer is EndRoundAiPlayer2. With it off, the
    // answer is EndTurn even if nobody moved.
    const bool forPlayer1 = aiOn_ && turnsPlayer1_ == 0;
    const bool forPlayer2 = aiOn_ && turnsPlayer2_ == 0;
    if (forPlayer1) {
        return forPlayer2 ? EventCode::EndRoundAiBoth : EventCode::EndRoundAiPlayer1;
    }
    return forPlayer2 ? EventCode::EndRoundAiPlayer2 : EventCode::EndTurn;
}

void PlayerSwitchMenu::startNextRound() {
    turnsPlayer1_ = 0;
    turnsPlayer2_ = 0;
    relabel(kPlayer1, playerLabel(Owner::Player1));
    relabel(kPlayer2, playerLabel(Owner::Player2));
    relabel(kEndRound, endRoundLabel(++round_));
}

void PlayerSwitchMenu::showWinner(Owner player) {
    winner_ = player;
    // The round number has already moved on by now: a win in round 5 finds round_ at 6 and shows
    // 5.
    showMessage(kAi, "It took " + playerLabel(winner_) + ' ' + intToString(round_ - 1) + " Rounds to win.");
}

}  // namespace brimtal
