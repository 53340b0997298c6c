#include "storage/replace_file.h"

#include <csignal>
#include <filesystem>
#include <iterator>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "storage/al5_path_name.h"
#include "tests/support/captured.h"
#include "tests/support/temporary_home.h"

namespace brimtal {
namespace {

// As on a disk that fills up after a few bytes.
bool replaceOnFullDisk(const Al5PathName& path, const std::string& contents) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{8, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool replaced = replaceFile(path, contents);
    setrlimit(RLIMIT_FSIZE, &usual);
    return replaced;
}

struct ReplaceFile : testing::Test {
    TemporaryHome home;
    Captured errors{std::cerr};
    Al5PathName file = home.write("folder/file", "the old contents");

    auto entriesIn(const std::string& folder) const {
        return std::distance(std::filesystem::directory_iterator(home.path(folder)), {});
    }
};

TEST_F(ReplaceFile, LeavesOnlyTheNewContents) {
    EXPECT_TRUE(replaceFile(file, "new"));

    EXPECT_EQ(home.read("folder/file"), "new");
    EXPECT_EQ(entriesIn("folder"), 1);
    EXPECT_EQ(errors.take(), "");
}

TEST_F(ReplaceFile, WritesThroughALink) {
    std::filesystem::create_symlink("folder/file", home.path("link"));

    EXPECT_TRUE(replaceFile(Al5PathName(home.path("link")), "new"));

    EXPECT_EQ(home.read("folder/file"), "new");
}

TEST_F(ReplaceFile, FullDiskKeepsTheOldFileAndLeavesNoLitter) {
    // A short text fails when it is flushed, a long one while it is written.
    for (const std::size_t length : {100U, 1'000'000U}) {
        EXPECT_FALSE(replaceOnFullDisk(file, std::string(length, 'x')));

        EXPECT_EQ(home.read("folder/file"), "the old contents");
        EXPECT_EQ(entriesIn("folder"), 1);
        EXPECT_EQ(errors.take(), "Failed to write '" + file.toString() + "'.\n");
    }
}

TEST_F(ReplaceFile, FailsCleanlyWhenItCannotCreateOrRename) {
    for (const char* name : {"missing/file", "folder"}) {
        EXPECT_FALSE(replaceFile(Al5PathName(home.path(name)), "new"));

        EXPECT_EQ(entriesIn(""), 1);
        EXPECT_EQ(errors.take(), "Failed to write '" + home.path(name) + "'.\n");
    }
}

}  // namespace
}  // namespace brimtal
