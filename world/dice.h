#pragma once

namespace brimtal {

// All the chance in the game, and its only use of the clock.
class Dice {
public:
    static constexpr int kMaxDraw = 32767;

    virtual void reseed() = 0;
    // A number from 0 to kMaxDraw.
    virtual int draw() = 0;

protected:
    ~Dice() = default;
};

// The dice of real play: reseeding starts the sequence that belongs to the current second.
Dice& clockDice();

}  // namespace brimtal
