/*
 * Checks that tag names map to ids counting up from 0 regardless of case, and that ids map back to
 * the spelling seen first. The table is global, so CleanupShaderTags runs before and after.
 */
#include <gtest/gtest.h>

#include "Runtime/Shaders/lumaform/ShaderTags.h"

TEST(ShaderTags, IdsIgnoreCaseAndKeepTheFirstSpelling)
{
    Lumaform::CleanupShaderTags();
    EXPECT_EQ(0, Lumaform::GetShaderTagID("Queue"));
    EXPECT_EQ(1, Lumaform::GetShaderTagID("Transparent"));
    EXPECT_EQ(0, Lumaform::GetShaderTagID("QUEUE"));
    EXPECT_EQ(0, Lumaform::GetShaderTagID("queue"));
    EXPECT_EQ(2, Lumaform::GetShaderTagID("Queue2"));
    // The empty string is a tag like any other and takes the next id.
    EXPECT_EQ(3, Lumaform::GetShaderTagID(""));
    EXPECT_EQ("Queue", Lumaform::GetShaderTagName(0));
    EXPECT_EQ("Transparent", Lumaform::GetShaderTagName(Lumaform::GetShaderTagID("TRANSPARENT")));
    EXPECT_EQ("<unknown tag>", Lumaform::GetShaderTagName(4));
    EXPECT_EQ("<unknown tag>", Lumaform::GetShaderTagName(-1));

    Lumaform::CleanupShaderTags();
    EXPECT_EQ("<unknown tag>", Lumaform::GetShaderTagName(0));
    // After cleanup numbering restarts and the new spelling is kept.
    EXPECT_EQ(0, Lumaform::GetShaderTagID("queue"));
    EXPECT_EQ("queue", Lumaform::GetShaderTagName(0));
    Lumaform::CleanupShaderTags();
}
