#pragma once

#include "views/menu.h"
#include "world/owner.h"

namespace brimtal {

// The hub of a hot-seat game. It counts rounds and turns, and so knows for whom the computer has to
// move. Its rows change without a redraw; that is left to its owner.
class PlayerSwitchMenu final : public Menu {
public:
    explicit PlayerSwitchMenu(Al5UIMenu* surface);

    // Call it after the deciding round has ended. The text takes the place of the AI row.
    void showWinner(Owner player);
    // Owner::Neutral until a winner was shown.
    Owner winner() const { return winner_; }

private:
    void activate(std::size_t row, Direction direction) override;
    EventCode endOfRoundResult() const;
    void startNextRound();

    int round_ = 1;
    int turnsPlayer1_ = 0;
    int turnsPlayer2_ = 0;
    bool aiOn_ = false;
    Owner winner_ = Owner::Neutral;
};

}  // namespace brimtal
