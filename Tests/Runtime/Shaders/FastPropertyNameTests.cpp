/*
 * Checks how FastPropertyName turns names into integers and back. Ordinary names get running
 * numbers from a shared table, while built-in names carry their kind in the top two bits and their
 * index below. The shared table outlives a single test, so the fixture empties it before and after
 * each one.
 */
#include <gtest/gtest.h>

#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"

namespace
{
int IndexOf(const char* name)
{
    FastPropertyName p;
    p.Init(name);
    return p.index;
}
}

class FastPropertyNameTest : public ::testing::Test
{
protected:
    void SetUp() override { CleanupFastPropertyNames(); }
    void TearDown() override { CleanupFastPropertyNames(); }
};

TEST_F(FastPropertyNameTest, OrdinaryNamesAreNumberedFromZeroSkippingBuiltins)
{
    EXPECT_EQ(0, IndexOf("_MainTex"));
    // Texture index 0 under the tag 0xC0000000. It uses up no ordinary number, so _Color still
    // gets 1.
    EXPECT_EQ((int)0xC0000000, IndexOf("white"));
    EXPECT_EQ(1, IndexOf("_Color"));
    EXPECT_EQ(0, IndexOf("_MainTex"));
    EXPECT_EQ(2, IndexOf("_maintex"));
}

TEST_F(FastPropertyNameTest, BuiltinNamesAreTaggedByKind)
{
    int vector = -1, matrix = -1, texture = -1;
    ASSERT_TRUE(FindBuiltinVector("vorna_FogColor", &vector));
    ASSERT_TRUE(FindBuiltinMatrix("_Projector", &matrix));
    ASSERT_TRUE(FindBuiltinTexture("bump", &texture));
    EXPECT_EQ(0x40000000 | vector, IndexOf("vorna_FogColor"));
    EXPECT_EQ((int)(0x80000000u | matrix), IndexOf("_Projector"));
    EXPECT_EQ((int)(0xC0000000u | texture), IndexOf("bump"));
    EXPECT_EQ(0x40000000 | 4, IndexOf("glstate_light0_position"));
    EXPECT_EQ((int)(0x80000000u | 3), IndexOf("vorna_World2Shadow1"));
    // Device matrices are not property names of their own kind.
    EXPECT_EQ(0, IndexOf("glstate_matrix_mvp"));
}

TEST_F(FastPropertyNameTest, GetNameGivesBackTheNames)
{
    FastPropertyName none;
    EXPECT_STREQ("<noninit>", none.GetName());

    FastPropertyName a, b, fog, white;
    a.Init("_A");
    b.Init("_B");
    fog.Init("vorna_FogEnd");
    white.Init("white");
    EXPECT_STREQ("_A", a.GetName());
    EXPECT_STREQ("_B", b.GetName());
    EXPECT_STREQ("vorna_FogEnd", fog.GetName());
    EXPECT_STREQ("white", white.GetName());
    EXPECT_TRUE(white.IsBuiltin());
    EXPECT_FALSE(a.IsBuiltin());

    FastPropertyName never;
    // Only _A and _B were numbered here, so 57 has no name behind it; neither has 500 under the
    // texture tag.
    never.index = 57;
    EXPECT_STREQ("<noninit>", never.GetName());
    never.index = (int)0xC0000000u | 500;
    EXPECT_STREQ("<noninit>", never.GetName());
}

TEST_F(FastPropertyNameTest, AliasesResolveToTheirTableName)
{
    FastPropertyName alias;
    alias.Init("glstate_light1_diffuse");
    // The name is read back through the index, so the spelling passed to Init is not kept.
    EXPECT_STREQ("vorna_LightColor1", alias.GetName());
    FastPropertyName again;
    again.Init("glstate_light1_diffuse");
    EXPECT_EQ(alias, again);
}
