/*
 * Checks the settings as plain text, through parseSettings() and formatSettings(), and as a file
 * that Al5BasicUserInterface reads or creates when it is constructed. Expected files are spelled
 * by fileOf(), whose layout must match the written one to the byte.
 */
#include "screen/settings.h"

#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/captured.h"
#include "tests/support/failure.h"
#include "tests/support/scene.h"
#include "tests/support/stage.h"

namespace brimtal {
namespace {

// The keys are part of the format as spelled here, so a file with "screenheight" has no height and
// is refused below. The rate is text because 59.94 has to come back unchanged.
std::string fileOf(Point size, int fullscreen, int depth, const std::string& rate) {
    std::ostringstream text;
    text << "screenwidth " << size.x << "\nscreenhight " << size.y << "\nsfullscreen " << fullscreen
         << "\nscolordepth " << depth << "\nframepersec " << rate << '\n';
    return text.str();
}

std::string rewritten(const std::string& text) {
    std::istringstream in(text);
    return formatSettings(parseSettings(in));
}

TEST(Settings, AreReadLeniently) {
    // A key needs no space before its value, and unknown words are skipped. Fullscreen 2 becomes
    // 1, a colour depth that is 8 or missing becomes 16, and a missing rate becomes 60; only the
    // size cannot be left out.
    const struct {
        std::string text;
        std::string meaning;
    } cases[] = {
        {fileOf({8192, 8192}, 1, 32, "59.94"), fileOf({8192, 8192}, 1, 32, "59.94")},
        {"screenhight600 screen width 1 screenwidth 800", fileOf({800, 600}, 0, 16, "60")},
        {"screenwidth 1 screenhight 1 sfullscreen 2 scolordepth 8", fileOf({1, 1}, 1, 16, "60")},
        {"screenwidth 1 screenhight 1 framepersec 1000 scolordepth", fileOf({1, 1}, 0, 16, "1000")},
    };
    for (const auto& [text, meaning] : cases) {
        EXPECT_EQ(rewritten(text), meaning);
    }
}

TEST(Settings, ThatTheGameCannotRunWithAreInvalid) {
    // Each side may be 1 to 8192 and the rate at most 1000, so 8193 and 1000.5 fail here where
    // 8192 and 1000 pass above.
    const std::string texts[] = {
        "",
        "screenwidth 800\nscreenheight 600\n",
        "screenwidth wide\nscreenhight 600\n",
        fileOf({0, 480}, 0, 16, "60"),
        fileOf({640, 8193}, 0, 16, "60"),
        fileOf({640, 480}, 0, 16, "1000.5"),
        fileOf({640, 480}, 0, 16, "1e99"),
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(failureOf([&] { rewritten(text); }),
                  "Error: Invalid configuration. Will use default values.\n")
            << text;
    }
}

struct SettingsFile : testing::Test {
    VirtualDesktop desktop;
    TemporaryHome home;
    Al5FSHandler fs;
    // Both streams are captured before a test body runs, so nothing that the interface's
    // constructor prints is missed.
    Captured notices{std::cout};
    Captured errors{std::cerr};
    std::string path = home.path(TemporaryHome::kSettings);
};

TEST_F(SettingsFile, IsCreatedAndAnnouncedOnce) {
    { const Al5BasicUserInterface firstStart(&fs); }
    EXPECT_EQ(notices.take(), "Warning: No configuration file found. Created default at '" + path + "'.\n");
    EXPECT_EQ(home.read(path), fileOf({640, 480}, 0, 16, "60"));

    const Al5BasicUserInterface secondStart(&fs);
    EXPECT_EQ(notices.take() + errors.take(), "");
}

TEST_F(SettingsFile, ThatIsInvalidGivesTheDefaultsAndStaysAsItIs) {
    const std::string text = fileOf({20000, 20000}, 1, 16, "60");
    home.write(path, text);

    const Al5BasicUserInterface screen(&fs);

    EXPECT_EQ(screen.getSize(), Point(640, 480));
    // The file asked for fullscreen, so one bad value discards all of its settings and not just
    // the size.
    EXPECT_FALSE(screen.isFullscreen());
    EXPECT_EQ(errors.take(), "Error: Invalid configuration. Will use default values.\n");
    EXPECT_EQ(home.read(path), text);
}

TEST_F(SettingsFile, ThatCannotBeWrittenIsNotAnnouncedAsCreated) {
    home.write(".config", "a file where the folder should be");

    Al5BasicUserInterface screen(&fs);

    EXPECT_EQ(notices.take(), "");
    EXPECT_EQ(errors.take(), "Failed to write '" + path + "'.\n");
    EXPECT_FALSE(screen.saveSettings());
}

TEST_F(SettingsFile, FrameRateBelowTenBecomesFifteen) {
    home.write(path, fileOf({800, 500}, 0, 24, "9.5"));

    Al5BasicUserInterface screen(&fs);

    EXPECT_EQ(errors.take(),
              "Config says Brimtal should run with less than 10 FPS. "
              "This doeas not make sense, I will set FPS to 15.\n");
    EXPECT_TRUE(screen.saveSettings());
    EXPECT_EQ(home.read(path), fileOf({800, 500}, 0, 24, "15"));
}

}  // namespace
}  // namespace brimtal
