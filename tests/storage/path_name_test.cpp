/*
 * Pins down how path texts are joined and compared, and that each path object has a text of its
 * own.
 */
#include <gtest/gtest.h>

#include "storage/al5_path_name.h"

namespace brimtal {
namespace {

TEST(PathName, JoinsAndCanonicalises) {
    // Joining adds a missing slash, drops "./", keeps "../" except directly after the root, and
    // lets an absolute argument replace the whole path.
    const struct {
        const char* path;
        const char* appended;
        const char* text;
    } cases[] = {
        {"./", "icu.map", "icu.map"},
        {"/usr/share/brimtal/", "maps/./icu.map", "/usr/share/brimtal/maps/icu.map"},
        {"/games/play/", "../", "/games/play/../"},
        {"/", "../x.map", "/x.map"},
        {"save/x.map", "y.map", "save/x.map/y.map"},
        {"save/", "/tmp/a.map", "/tmp/a.map"},
    };
    for (const auto& [path, appended, text] : cases) {
        EXPECT_EQ((Al5PathName(path) + appended).toString(), text);
    }
    EXPECT_TRUE(Al5PathName("a/./b").equals(Al5PathName("a/b")));
    EXPECT_FALSE(Al5PathName("a/b").equals(Al5PathName("a/B")));
}

TEST(PathName, CopiesAreIndependentAndAPathCanBeItsOwnArgument) {
    Al5PathName path("a/");
    const Al5PathName copy = path;
    // Through this alias the path is both source and target, so += reads the very text it is
    // changing: "a/" has to become "a/a/".
    const Al5PathName& itself = path;

    path = itself;
    path += itself;

    EXPECT_EQ(path.toString(), "a/a/");
    EXPECT_EQ(copy.toString(), "a/");
}

}  // namespace
}  // namespace brimtal
