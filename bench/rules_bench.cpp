#include <array>
#include <memory>

#include <benchmark/benchmark.h>

#include "tests/support/scene.h"

namespace brimtal {
namespace {

constexpr Point kBoardSize{128, 128};
constexpr Point kStart{4, 4};
constexpr Point kIsland{120, 120};

// All land, but for a moat around one cell: the worst case for a search.
Map boardWithIsland() {
    Map map(kBoardSize.x, kBoardSize.y, 1);
    for (const Point cell : kIsland.neighbours()) {
        map.setHeight(cell, 0);
    }
    return map;
}

// The yardstick for the searches: the least that visiting the whole board can cost.
void plainFlood(benchmark::State& state) {
    const Map map = boardWithIsland();
    for ([[maybe_unused]] auto iteration : state) {
        Grid<char> seen(map.size());
        seen[kStart] = 1;
        Path queue{kStart};
        for (std::size_t next = 0; next < queue.size(); ++next) {
            for (const Point cell : queue[next].neighbours()) {
                if (map.isLand(cell) && seen[cell] == 0) {
                    seen[cell] = 1;
                    queue.push_back(cell);
                }
            }
        }
        benchmark::DoNotOptimize(queue.data());
    }
}
BENCHMARK(plainFlood)->Unit(benchmark::kMicrosecond);

void search(benchmark::State& state, Point goal) {
    const Map map = boardWithIsland();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(map.findPath(kStart, goal));
    }
}
BENCHMARK_CAPTURE(search, goalCutOffByWater, kIsland)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, goalInWater, kIsland.neighbours()[0]);
BENCHMARK_CAPTURE(search, goalOffTheBoard, kBoardSize);

void deployArmies(Scene& scene, int unitCount, Dice& dice) {
    constexpr std::array kKinds{UnitType::Warrior, UnitType::Scout, UnitType::TerraFormer, UnitType::Magician,
                                UnitType::Spirit};
    while (scene.units.lastId() < unitCount) {
        const Point cell{dice.draw() % kBoardSize.x, dice.draw() % kBoardSize.y};
        if (scene.map.isLand(cell) && scene.units.livingUnitAt(cell) == nullptr) {
            const auto index = static_cast<std::size_t>(scene.units.lastId());
            const Owner owner = index % 2 == 0 ? Owner::Player1 : Owner::Player2;
            scene.units.add(makeUnit(kKinds[index % kKinds.size()], cell, owner));
        }
    }
}

// The computer plans for both sides, and each iteration has a new board, so that the rare targets
// which water cuts off count as often as they would in play.
void endTurnWith200Units(benchmark::State& state) {
    RepeatableDice dice;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        Scene scene(kBoardSize);
        scene.units.setDice(dice);
        scene.floodAtRandom(30, dice);
        deployArmies(scene, 200, dice);
        scene.map.updateVisibility(Owner::Player1);
        state.ResumeTiming();

        scene.units.planRandomMoves(Owner::Player1);
        scene.units.planRandomMoves(Owner::Player2);
        scene.units.resolveRound();
        scene.map.updateVisibility(Owner::Player1);
    }
}
BENCHMARK(endTurnWith200Units)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brimtal
