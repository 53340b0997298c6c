/*
 * Feeds each input to two readers, first as a settings file and then as a map on which a whole
 * round is planned, resolved and saved. A Brimception counts as a proper refusal and ends only the
 * reader that threw it; any other exception or a crash is a finding.
 */
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "modes/world.h"
#include "screen/settings.h"
#include "storage/al5_fs_handler.h"
#include "tests/support/scene.h"
#include "tests/support/temporary_home.h"

namespace brimtal {
namespace {

void readAsSettings(const std::string& text) {
    std::istringstream in(text);
    formatSettings(parseSettings(in));
}

void playAsMap(const std::string& text) {
    // Made once and shared by all inputs, each of which overwrites the same map file.
    static const TemporaryHome home;
    static Al5FSHandler fs;

    // New for each input, so that no throws are carried over from the one before.
    RepeatableDice dice;
    World world(home.write("fuzzed.map", text), &fs);
    world.units()->setDice(dice);
    world.map()->setUnitList(world.units());
    for (const Owner player : {Owner::Player1, Owner::Player2}) {
        world.map()->updateVisibility(player);
        world.units()->planRandomMoves(player);
    }
    world.summonSpirits();
    world.resolveRound();
    world.saveGame();
}

}  // namespace
}  // namespace brimtal

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto read : {brimtal::readAsSettings, brimtal::playAsMap}) {
        try {
            read(std::string(data, data + size));
        } catch (const brimtal::Brimception&) {
            // Refusing a file is the right answer to most of them.
        }
    }
    return 0;
}
