/*
 * Plants the same file name in five places and removes each copy once it is found, so the handler
 * has to fall back to the next place in the expected order. When none is left, the search must
 * fail with a message. The current folder is moved into the temporary home and put back at the
 * end.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "storage/al5_fs_handler.h"
#include "tests/support/failure.h"
#include "tests/support/temporary_home.h"

namespace brimtal {
namespace {

namespace fs = std::filesystem;

TEST(FileSearch, TriesThePlayersFoldersBeforeTheGamesAndTheCurrentOneLast) {
    const TemporaryHome home;
    const Al5FSHandler handler;
    const fs::path besideExecutable = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path previousFolder = fs::current_path();
    fs::current_path(home.path(""));

    // The player's folders come into being only now, as on a very first start.
    const std::string name = "search-order.probe";
    // The last candidate is a bare name: home.write() puts it in the home, which is the current
    // folder by now.
    const std::string candidates[] = {home.path(".brimtal/" + name), home.path(".config/brimtal/" + name),
                                      besideExecutable / ".." / name, besideExecutable / name, name};
    for (const std::string& candidate : candidates) {
        home.write(candidate, "");
    }
    for (const std::string& candidate : candidates) {
        EXPECT_EQ(handler.findFile(name).toString(), candidate);
        fs::remove(candidate);
    }

    EXPECT_FALSE(handler.fileExists(name));
    EXPECT_EQ(failureOf([&] { handler.findFile(name); }), "File not found: search-order.probe\n");
    fs::current_path(previousFolder);
}

}  // namespace
}  // namespace brimtal
