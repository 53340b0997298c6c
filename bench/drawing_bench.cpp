/*
 * Measures how long the board view takes to draw and present one frame, on a small and on a large
 * board. The board, the units and the view are set up before the timed loop, so only drawing and
 * presenting count.
 */
#include <benchmark/benchmark.h>

#include "tests/support/scene.h"
#include "tests/support/stage.h"
#include "views/engine.h"

namespace brimtal {
namespace {

// Presenting is part of the time, since only that makes the renderer finish its work.
void redraw(benchmark::State& state, Point boardSize, Point centre) {
    // Static, because the library may call this function several times, and each call then shares
    // one stage.
    static Stage stage;

    Scene scene(boardSize);
    RepeatableDice dice;
    scene.floodAtRandom(30, dice);
    forEachCell({3, 4}, [&](Point offset) { scene.add<Warrior>(centre - offset, Owner::Player1); });
    Al5UIEngine panel(stage.screen.getSize(), {0, 0}, &stage.graphics, &stage.screen);
    Engine engine(&scene.map, &scene.units, &panel, Owner::Player1);
    engine.centreOn(centre);

    for ([[maybe_unused]] auto iteration : state) {
        engine.draw();
        engine.present();
    }
}
BENCHMARK_CAPTURE(redraw, middleOf32x32, {32, 32}, {16, 16})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(redraw, farCornerOf256x256, {256, 256}, {255, 255})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace brimtal
