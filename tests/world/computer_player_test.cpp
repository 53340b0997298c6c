/*
 * Feeds scripted dice to planRandomMoves and checks which orders the computer's units end up with.
 * A try takes two draws, the x offset first, and tries go on until a cell is accepted or the
 * planner gives up.
 */
#include <gtest/gtest.h>

#include "tests/support/scene.h"

namespace brimtal {
namespace {

// Encodes offsets from -3 to 3 so that the remainder by 7, less 3, gives them back: (0,-3) becomes
// 10 and 700, and 10 % 7 - 3 is 0 again.
std::vector<int> drawsFor(const Path& offsets) {
    std::vector<int> draws;
    for (const Point offset : offsets) {
        draws.push_back(offset.x + 3 + 7);
        draws.push_back(offset.y + 3 + 700);
    }
    return draws;
}

TEST(ComputerPlayer, ReplacesTheOrdersOfItsOwnUnitsOnly) {
    Scene scene(Point{8, 8});
    Unit& human = scene.add<Warrior>({0, 0}, Owner::Player1);
    Unit& computer = scene.add<Warrior>({4, 4}, Owner::Player2);
    human.addWaypoint({0, 1});
    computer.addWaypoint({7, 7});
    scene.dice.draws = drawsFor({{0, -3}});

    scene.units.planRandomMoves(Owner::Player2);

    EXPECT_EQ(computer.path(), (Path{{4, 3}, {4, 2}, {4, 1}}));
    EXPECT_EQ(human.path(), (Path{{0, 1}}));
    EXPECT_EQ(scene.dice.reseedings, 1);
}

TEST(ComputerPlayer, RefusesToEndInWaterOrWhereAFriendEnds) {
    Scene scene{"#####~", "~~~~~~"};
    Unit& planned = scene.add<Warrior>({2, 0}, Owner::Player2);
    scene.add<Warrior>({0, 0}, Owner::Player2).kill();
    // Three steps a round take this Scout to (3,0) and not yet to (4,0), so (3,0) is refused to
    // its friend while (4,0) stays open.
    scene.add<Scout>({0, 0}, Owner::Player2).addWaypoint({4, 0});
    scene.add<Warrior>({4, 0}, Owner::Player1);
    // Its own cell, water, a dead friend, the end of a friend's old orders, and at last an enemy.
    scene.dice.draws = drawsFor({{0, 0}, {0, 1}, {-2, 0}, {1, 0}, {2, 0}});

    scene.units.planRandomMoves(Owner::Player2);

    EXPECT_EQ(planned.path(), (Path{{3, 0}, {4, 0}}));
}

TEST(ComputerPlayer, GivesUpAfter27TriesAndLeavesASummonerWhereItStrayed) {
    Scene scene{"#~"};
    Unit& castaway = scene.add<Warrior>({0, 0}, Owner::Player2);
    Unit& summoner = scene.add<Summoner>({0, 0}, Owner::Player2);
    // The castaway aims at the water on (1,0) every time, while the Summoner jumps at once and so
    // gets 1 further with each of the 27 tries.
    scene.dice.draws = drawsFor({{1, 0}});

    scene.units.planRandomMoves(Owner::Player2);

    EXPECT_EQ(castaway.path(), Path{});
    EXPECT_EQ(summoner.position(), Point(27, 0));
    EXPECT_EQ(scene.dice.drawsMade, 2 * 27 * 2);
}

}  // namespace
}  // namespace brimtal
