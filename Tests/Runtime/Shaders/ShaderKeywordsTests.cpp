/*
 * Checks the process-wide table that numbers shader keywords and the 64-bit set those numbers
 * index. Built-in names take 0 to 18 and new names follow from 19. Since the table outlives a
 * test, each table test empties it before and after.
 */
#include <gtest/gtest.h>

#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include <string>

TEST(ShaderKeywords, BuiltinKeywordsComeFirstThenNewNamesInOrder)
{
    CleanupShaderKeywords();
    EXPECT_EQ(0, GetShaderKeywordIndex("SPOT"));
    EXPECT_EQ(18, GetShaderKeywordIndex("HDR_LIGHT_PREPASS_ON"));
    EXPECT_EQ(12, GetShaderKeywordIndex("LIGHTMAP_OFF"));
    EXPECT_EQ(19, GetShaderKeywordIndex("MY_FIRST"));
    EXPECT_EQ(20, GetShaderKeywordIndex("MY_SECOND"));
    EXPECT_EQ(19, GetShaderKeywordIndex("MY_FIRST"));
    // Names are case-sensitive.
    EXPECT_EQ(21, GetShaderKeywordIndex("spot"));
    CleanupShaderKeywords();
}

TEST(ShaderKeywords, FullTableReturnsIndicesOutsideTheSet)
{
    CleanupShaderKeywords();
    // Indices 19 to 63 are the 45 slots left after the built-in names. Once they are taken, a new
    // name gets 64, while known names still resolve.
    for (int i = 19; i < 64; ++i)
        ASSERT_EQ(i, GetShaderKeywordIndex("KW_" + std::to_string(i)));
    EXPECT_EQ(64, GetShaderKeywordIndex("ONE_TOO_MANY"));
    EXPECT_EQ(64, GetShaderKeywordIndex("ANOTHER_ONE"));
    EXPECT_EQ(63, GetShaderKeywordIndex("KW_63"));

    ShaderKeywordSet set;
    set.Enable(GetShaderKeywordIndex("ONE_TOO_MANY"));
    EXPECT_EQ(ShaderKeywordSet(), set);
    CleanupShaderKeywords();
    EXPECT_EQ(19, GetShaderKeywordIndex("ONE_TOO_MANY"));
    CleanupShaderKeywords();
}

TEST(ShaderKeywordSet, BitsSplitOverTwoWords)
{
    ShaderKeywordSet set;
    set.Enable(0);
    set.Enable(31);
    set.Enable(32);
    set.Enable(63);
    set.Enable(64);
    set.Enable(-1);
    // Bits 0 and 31 make 0x80000001, and 32 and 63 do the same in the second word; 64 and -1 are
    // ignored.
    EXPECT_EQ(0x80000001u, set.GetWord(0));
    EXPECT_EQ(0x80000001u, set.GetWord(1));
    EXPECT_TRUE(set.IsEnabled(63));
    EXPECT_FALSE(set.IsEnabled(64));
    set.Disable(31);
    EXPECT_EQ(1u, set.GetWord(0));
}
