#include "world/dice.h"

#include <ctime>
#include <random>

namespace brimtal {
namespace {

class ClockDice final : public Dice {
public:
    void reseed() override { generator_.seed(static_cast<std::mt19937::result_type>(std::time(nullptr))); }
    int draw() override { return static_cast<int>(generator_() % (kMaxDraw + 1)); }

private:
    // A linear congruential generator would open with nearly the same draw second after second.
    std::mt19937 generator_;
};

}  // namespace

Dice& clockDice() {
    static ClockDice dice;
    return dice;
}

}  // namespace brimtal
