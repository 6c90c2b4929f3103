/*
 * Checks the path helpers on plain strings, mostly through tables of inputs and expected results.
 * The tables fix the edge cases: empty paths, doubled or trailing separators, names that begin or
 * end with a dot, and folder names that are only a prefix of a longer name.
 */
#include "Runtime/Utilities/PathNameUtility.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(PathNameUtilityTests, AppendPathNameJoinsWithOneSeparator)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* expected;
    };
    // Of two separators meeting at the join one is dropped, but others stay: "a//" and "/b" give
    // "a//b". An empty side adds no separator.
    const Case cases[] = {
        {"a/", "/b", "a/b"}, {"a", "b", "a/b"}, {"", "b", "b"},     {"a", "", "a"},
        {"a/", "b", "a/b"},  {"a", "/b", "a/b"}, {"/", "/", "/"},   {"", "", ""},
        {"a//", "/b", "a//b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, AppendPathName(c.a, c.b)) << c.a << " + " << c.b;
}

TEST(PathNameUtilityTests, Extensions)
{
    struct Case
    {
        const char* path;
        const char* extension;
        const char* withoutExtension;
    };
    // Only a dot in the last component counts, so "dir.x/file" has no extension. "trailing." has
    // an empty one yet loses its dot, and ".hidden" is extension as a whole.
    const Case cases[] = {
        {"dir.x/file", "", "dir.x/file"},
        {"file.tar.gz", "gz", "file.tar"},
        {"a/b.png", "png", "a/b"},
        {"noext", "", "noext"},
        {"trailing.", "", "trailing"},
        {"", "", ""},
        {".hidden", "hidden", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.extension, GetPathNameExtension(std::string(c.path))) << c.path;
        // This overload returns a C string, so the text is compared and not the pointer.
        EXPECT_STREQ(c.extension, GetPathNameExtension(c.path, strlen(c.path))) << c.path;
        EXPECT_EQ(c.withoutExtension, DeletePathNameExtension(c.path)) << c.path;
    }
    EXPECT_EQ("a.txt", AppendPathNameExtension("a", "txt"));
    EXPECT_EQ("a", AppendPathNameExtension("a", ""));
}

TEST(PathNameUtilityTests, Components)
{
    struct Case
    {
        const char* path;
        const char* last;
        const char* parent;
    };
    // The separator goes away with the last component, so the parent of "/c" is empty, not "/".
    // After a trailing separator the last component is empty.
    const Case cases[] = {
        {"a/b/c", "c", "a/b"}, {"c", "c", ""}, {"/c", "c", ""}, {"a/", "", "a"}, {"", "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.last, GetLastPathNameComponent(std::string(c.path))) << c.path;
        EXPECT_STREQ(c.last, GetLastPathNameComponent(c.path, strlen(c.path))) << c.path;
        EXPECT_EQ(c.parent, DeleteLastPathNameComponent(c.path)) << c.path;
    }
}

TEST(PathNameUtilityTests, ConvertSeparatorsToUnix)
{
    // Each backslash is converted by itself, so the doubled one becomes "//".
    std::string path = "a\\b\\\\c/d";
    ConvertSeparatorsToUnix(path);
    EXPECT_EQ("a/b//c/d", path);
}

TEST(PathNameUtilityTests, StartsWithPath)
{
    struct Case
    {
        const char* path;
        const char* folder;
        bool expected;
    };
    // Case is ignored, but a match must end at a component's end: "Assets/Texture" is not inside
    // "Assets/Tex".
    const Case cases[] = {
        {"Assets/Tex/a", "assets/tex", true},
        {"Assets/Texture", "Assets/Tex", false},
        {"Assets", "ASSETS", true},
        {"Assets", "", true},
        {"As", "Assets", false},
        {"Other/Tex", "Assets", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, StartsWithPath(c.path, c.folder)) << c.path << " / " << c.folder;
}

TEST(PathNameUtilityTests, RemoveDotPathNameComponents)
{
    // Only "." components and surplus separators go; ".." stays, as in "a/../b". When nothing is
    // left the result is ".", or "/" for a path that began with a separator.
    const struct
    {
        const char* path;
        const char* clean;
    } cases[] = {
        {"", "."},          {".", "."},         {"./", "."},          {"/", "/"},
        {"//", "/"},        {"/./", "/"},       {"a", "a"},           {"./a", "a"},
        {"a/./b", "a/b"},   {"a//b/", "a/b"},   {"../a", "../a"},     {"a/../b", "a/../b"},
        {"/x/./y/.", "/x/y"}, {"/..", "/.."},   {".hidden/.", ".hidden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.clean, RemoveDotPathNameComponents(c.path)) << "path \"" << c.path << "\"";
}
