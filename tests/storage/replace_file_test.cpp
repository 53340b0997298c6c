/*
 * Runs replaceFile() on real files and checks that it either puts the whole new text in place or
 * fails, says so on stderr and keeps the old text. Failures are provoked with a size limit, file
 * modes, a missing folder and a directory in the way. Counting the entries of a folder reveals any
 * temporary file left behind.
 */
#include "storage/replace_file.h"

#include <csignal>
#include <filesystem>
#include <iterator>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "storage/al5_path_name.h"
#include "tests/support/captured.h"
#include "tests/support/temporary_home.h"

namespace brimtal {
namespace {

constexpr uid_t kNobody = 65534;

// As on a disk that fills up after a few bytes.
bool replaceOnFullDisk(const Al5PathName& path, const std::string& contents) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, to 8 bytes. With the hard limit kept, the usual value can be
    // put back afterwards.
    const rlimit tiny{8, usual.rlim_max};
    // Writing past the limit raises this signal, which by default ends the program; when it is
    // ignored, the write fails with an error instead.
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

    struct stat status() const {
        struct stat result {};
        EXPECT_EQ(stat(file.cStr(), &result), 0);
        return result;
    }

    // Root may write anything, so a test that runs as root hands its files to another user.
    uid_t tester = geteuid();
    uid_t player = tester == 0 ? kNobody : tester;

    // The folders are handed over too, because creating and renaming files takes write permission
    // on the folder, not on the file.
    void giveToPlayer(mode_t mode) const {
        for (const char* name : {"", "folder", "folder/file"}) {
            ASSERT_EQ(chown(home.path(name).c_str(), player, getegid()), 0);
        }
        ASSERT_EQ(chmod(file.cStr(), mode), 0);
    }

    bool replaceAsPlayer(const std::string& contents) const {
        // Only the effective user changes, so a test run by root can switch back afterwards.
        EXPECT_EQ(seteuid(player), 0);
        const bool replaced = replaceFile(file, contents);
        EXPECT_EQ(seteuid(tester), 0);
        return replaced;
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

    // Renaming over the link itself would have left this file with its old text.
    EXPECT_EQ(home.read("folder/file"), "new");
}

TEST_F(ReplaceFile, KeepsOwnerAndPermissions) {
    for (const mode_t mode : {0600U, 0664U}) {
        giveToPlayer(mode);

        EXPECT_TRUE(replaceFile(file, "new"));

        EXPECT_EQ(status().st_mode & ALLPERMS, mode);
        EXPECT_EQ(status().st_uid, player);
    }
}

TEST_F(ReplaceFile, LeavesAFileAloneWhileItIsReadOnly) {
    giveToPlayer(0444);
    // The player owns the folder and so could rename over the file; the refusal has to come from
    // the file's own mode.
    EXPECT_FALSE(replaceAsPlayer("new"));
    EXPECT_EQ(home.read("folder/file"), "the old contents");
    EXPECT_EQ(entriesIn("folder"), 1);
    EXPECT_EQ(errors.take(), "Failed to write '" + file.toString() + "'.\n");

    giveToPlayer(0644);
    EXPECT_TRUE(replaceAsPlayer("new"));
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
    // The first name has no folder to be created in; the second is a directory, which a file
    // cannot be renamed over.
    for (const char* name : {"missing/file", "folder"}) {
        EXPECT_FALSE(replaceFile(Al5PathName(home.path(name)), "new"));

        EXPECT_EQ(entriesIn(""), 1);
        EXPECT_EQ(errors.take(), "Failed to write '" + home.path(name) + "'.\n");
    }
}

}  // namespace
}  // namespace brimtal
