/*
 * Feeds map texts to the loader and compares the board and units it makes, then saves scenes and
 * compares the text. The fixture writes each text into the temporary home, loads it by name and
 * takes ownership of the result. Version 1 has one code per cell for land and unit together;
 * version 2 has a height per cell, followed by one record per unit.
 */
#include <gmock/gmock.h>

#include "storage/al5_fs_handler.h"
#include "storage/al5_map_loader.h"
#include "tests/support/captured.h"
#include "tests/support/failure.h"
#include "tests/support/scene.h"
#include "tests/support/temporary_home.h"

namespace brimtal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MapLoader : testing::Test {
    TemporaryHome home;
    Al5FSHandler fs;
    Al5MapLoader loader{&fs};
    std::unique_ptr<Map> map;
    std::unique_ptr<UnitList> units;

    // Takes over whatever the load made, and gives its error message.
    std::string load(const std::string& text) {
        home.write(".brimtal/maps/test.map", text);
        // The result is collected after a failure too, since some damaged files leave a board
        // behind. Whatever an earlier load gave is replaced, and map is null if no board was made.
        std::string failure = failureOf([&] { loader.loadMap("test.map"); });
        units = loader.getUnits();
        map = loader.getMap();
        return failure;
    }

    std::string saved(Scene& scene, MapFormat format) {
        loader.setMap(&scene.map);
        loader.setUnits(&scene.units);
        EXPECT_TRUE(loader.save(home.path("saved.map"), format));
        return home.read("saved.map");
    }

    // Each as id, owner and type digits, cell and life.
    std::vector<std::string> loadedUnits() const {
        std::vector<std::string> lines;
        for (const Unit* unit : units->inIdOrder()) {
            std::ostringstream line;
            line << '#' << unit->id() << ' ' << static_cast<int>(unit->owner())
                 << static_cast<int>(unit->type()) << ' ' << unit->position() << ' ' << unit->life();
            lines.push_back(line.str());
        }
        return lines;
    }
};

TEST_F(MapLoader, ReadsVersion1ColumnByColumnAndGivesEachMagicianASummoner) {
    // The left digit is the owner and the right one the type; 00 is water. Codes such as 10, 05,
    // 16 and 19 give land without a unit, and 114 counts as 14. Ids run down each column first, so
    // the 35 in the second column comes before the 14 in the fourth.
    ASSERT_EQ(load("\n BT map_V01 4 3\n"
                   "21 00 10  114\n"
                   "12 05 16  00\n"
                   "00 35 19  13\n"),
              "");

    EXPECT_THAT(terrainOf(*map), ElementsAre("#~##", "###~", "~###"));
    EXPECT_THAT(loadedUnits(), ElementsAre("#1 21 (0,0) 100", "#2 12 (0,1) 50", "#3 35 (1,2) 5",
                                           "#4 14 (3,0) 15", "#5 16 (3,0) 0", "#6 13 (3,2) 20"));
}

TEST_F(MapLoader, WritesVersion1WithTheFirstLivingUnitOfEachCell) {
    Scene scene{"#~", "##"};
    scene.add<Summoner>({0, 1}, Owner::Player1);
    scene.add<Magician>({0, 1}, Owner::Player1);
    scene.add<Scout>({0, 1}, Owner::Player2);
    scene.add<Scout>({1, 1}, Owner::Player2).kill();

    // The Summoner has no life and is passed over, so its cell gets 14 for the Magician. The dead
    // Scout leaves the 01 of bare land.
    EXPECT_EQ(saved(scene, MapFormat::Version1), "BTmap_V01 2 2\n01 00\n14 01\n");
}

TEST_F(MapLoader, WritesVersion2ExactlyAndReadsBackAllButTrailsAndOrders) {
    Scene scene{"#~#", "###"};
    Unit& magician = scene.add<Magician>({0, 0}, Owner::Player1);
    scene.add<Summoner>({-3, 40}, Owner::Player2, 7);
    magician.addWaypoint({2, 0});
    magician.addWaypoint({2, 1});
    scene.units.resolveRound();
    magician.changeLife(-4);

    const std::string text = saved(scene, MapFormat::Version2);

    // Land is written one line per column, so this board of 3 by 2 gives three lines of two. The
    // Magician's life is 15 - 4 = 11, written before the 15, and the Summoner keeps its id 7 and
    // its cell off the board.
    EXPECT_EQ(text,
              "BTmap_V02 3 2\n\n1 1 \n 0 1\n1 1 \n\n"
              "1 ; 1 ; 4 ; 1 , 1 ; 11 ; 15 ; 0 , 1 ; 0 , 0 ; 0 , 0 | 1 , 1 | 2 , 1 ; 2 , 0 ; 2 , 1 ; \n"
              "7 ; 2 ; 6 ; -3 , 40 ; 0 ; 0 ; -3 , 40 | -3 , 40 | \n\n");
    ASSERT_EQ(load(text), "");
    EXPECT_EQ(terrainOf(*map), terrainOf(scene.map));
    EXPECT_THAT(loadedUnits(), ElementsAre("#1 14 (1,1) 11", "#7 26 (-3,40) 0"));
    EXPECT_THAT(units->byId(1)->path(), IsEmpty());
    EXPECT_EQ(units->byId(1)->trail(), (Path{{1, 1}}));
}

TEST_F(MapLoader, LinesOfAnyLengthAreRead) {
    Scene scene(Point{1, 1024});
    // The far waypoint makes the Scout's record very long, and the Warrior's record after it must
    // still be found.
    scene.add<Scout>({0, 0}, Owner::Player1).addWaypoint({0, 1023});
    scene.add<Warrior>({0, 5}, Owner::Player2);

    ASSERT_EQ(load(saved(scene, MapFormat::Version2)), "");

    EXPECT_THAT(loadedUnits(), ElementsAre("#1 12 (0,0) 50", "#2 21 (0,5) 100"));
}

TEST_F(MapLoader, Version2ToleratesOddButReadableRecords) {
    Captured errors(std::cerr);
    // Separators may be other words than the usual signs. The second record is dropped because id
    // 5 is taken, and the fourth because there is no type 7; id 0 is replaced by the next free
    // one, 6. Life is kept within bounds, so 200 gives 150 and -32768 gives 0.
    ASSERT_EQ(load("BTmap_V02 1 1 300\n"
                   "5 x 9 xx 1 x 0 x 0 x 200 x 0\r\n"
                   "5 ; 1 ; 2 ; 0 , 0 ; 50 ; 50 ; the id is taken\n"
                   "0 ; 1 ; 1 ; +0 , 00 ; -32768 ; 100\n"
                   "8 ; 1 ; 7 ; 0 , 0 ; 50 ; 50 ; no such kind\n"
                   "1000000000 ; 2 ; 5 ; -1000000 , 1000000 ; 5 ; 5"),
              "");

    // Heights wrap at 256: 300 - 256 = 44.
    EXPECT_EQ(map->height({0, 0}), 44);
    EXPECT_THAT(loadedUnits(),
                ElementsAre("#5 91 (0,0) 150", "#6 11 (0,0) 0", "#1000000000 25 (-1000000,1000000) 5"));
    EXPECT_EQ(errors.take(), "");
}

TEST_F(MapLoader, UnreadableRecordEndsTheReadingWithAWarning) {
    Captured errors(std::cerr);
    // The first text breaks off inside a record, and the second has a word where an id belongs.
    // Record 3 is readable but comes after that word, so it is lost too.
    for (const std::string rest : {"2 ; 1 ; 1 ; 0", "junk\n3 ; 1 ; 1 ; 0 , 0 ; 9 ; 9\n"}) {
        ASSERT_EQ(load("BTmap_V02 1 1 1\n1 ; 1 ; 1 ; 0 , 0 ; 9 ; 9\n" + rest), "");

        EXPECT_THAT(loadedUnits(), ElementsAre("#1 11 (0,0) 9"));
        EXPECT_EQ(errors.take(), "Warning: Ignored unreadable unit data in map file.\n");
    }
}

TEST_F(MapLoader, DamagedFilesAreRefused) {
    const std::string unknown = "Unknown map format or map not found.\n";
    const std::string damaged = "Error loading map.\n";
    const struct {
        std::string text;
        std::string message;
        // True where the size was accepted and the trouble came later, in the cells or units. A
        // side of 33 in version 1 or 1025 in version 2 is refused before there is a board.
        bool leavesBoard;
    } cases[] = {
        {"", unknown, false},
        {"BTmap_V03 1 1 1\n", unknown, false},
        {"BTmap_V01 1 x\n", damaged, false},
        {"BTmap_V01 -1 1\n", damaged, false},
        {"BTmap_V01 1 33\n", damaged, false},
        {"BTmap_V01 32 32\n", damaged, true},
        {"BTmap_V01 2 1 00 word\n", damaged, true},
        {"BTmap_V01 2 1 00 14", damaged, true},
        {"BTmap_V02", damaged, false},
        {"BTmap_V02 1025 1\n", damaged, false},
        {"BTmap_V02 1 99999999999\n", damaged, false},
        {"BTmap_V02 2 2 1 1 1\n", damaged, true},
        {"BTmap_V02 1 1 1\n1000000001 ; 1 ; 1 ; 0 , 0 ; 9 ; 9\n", damaged, true},
        {"BTmap_V02 1 1 1\n99999999999999999999 ; 1 ; 1 ; 0 , 0 ; 9 ; 9\n", damaged, true},
        {"BTmap_V02 1 1 1\n-1 ; 1 ; 1 ; 0 , 0 ; 9 ; 9\n", damaged, true},
        {"BTmap_V02 1 1 1\n1 ; 1 ; 1 ; 1000001 , 0 ; 9 ; 9\n", damaged, true},
        {"BTmap_V02 1 1 1\n1 ; 1 ; 1 ; 0 , -1000001 ; 9 ; 9\n", damaged, true},
    };
    for (const auto& [text, message, leavesBoard] : cases) {
        EXPECT_EQ(load(text), message) << text;
        EXPECT_EQ(map != nullptr, leavesBoard) << text;
    }
}

TEST_F(MapLoader, SecondLoadSparesWhatTheCallerTookAndDropsWhatItDidNot) {
    ASSERT_EQ(load("BTmap_V01 2 1 00 11\n"), "");

    // Nobody collects this result, so the next load has to discard it even though that load fails.
    loader.loadMap("test.map");
    EXPECT_NE(failureOf([&] { loader.load(home.path("missing.map")); }), "");

    EXPECT_EQ(loader.getMap(), nullptr);
    EXPECT_THAT(terrainOf(*map), ElementsAre("~#"));
    EXPECT_THAT(loadedUnits(), ElementsAre("#1 11 (1,0) 100"));
}

TEST_F(MapLoader, UnknownFormatLeavesTheFileAlone) {
    ASSERT_EQ(load("BTmap_V01 1 1 01\n"), "");

    EXPECT_FALSE(loader.save(home.write("precious.map", "precious"), static_cast<MapFormat>(3)));

    EXPECT_EQ(home.read("precious.map"), "precious");
}

TEST_F(MapLoader, GameThatWouldNotLoadAgainDoesNotReplaceTheSave) {
    Captured errors(std::cerr);
    const std::string path = home.write("precious.map", "precious");
    ASSERT_EQ(load("BTmap_V02 1 1 1\n1000000000 ; 1 ; 6 ; 0 , 0 ; 0 ; 0\n"), "");
    // The new unit gets the id after the highest, 1000000001, which is one more than the loader
    // accepts. The save has to find that out before it touches the old file.
    units->add(makeUnit(UnitType::Spirit, {0, 0}, Owner::Player1));

    EXPECT_FALSE(loader.save(path, MapFormat::Version2));

    EXPECT_EQ(home.read("precious.map"), "precious");
    EXPECT_EQ(errors.take(), "Failed to write '" + path + "'.\n");
}

TEST_F(MapLoader, MissingMapEndsTheProgram) {
    EXPECT_EXIT(loader.loadMap("nowhere.map"), testing::ExitedWithCode(1),
                "^File not found: maps/nowhere.map\n$");
}

}  // namespace
}  // namespace brimtal
