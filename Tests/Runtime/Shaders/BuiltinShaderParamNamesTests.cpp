/*
 * Checks the tables that pair built-in shader parameter names with indices, in both directions.
 * One test reads names by index and looks each vector name up again; the other looks up further
 * spellings that lead to known indices, and near misses that have to fail. That second test also
 * builds and frees the look-up lists itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"

TEST(BuiltinShaderParamNames, TablesHoldDistinctNamesAtTheirIndices)
{
    std::set<std::string> all;
    for (int i = 0; i < kShaderBuiltinVectorCount; ++i)
    {
        // Stop here on null, because building a std::string from a null pointer is undefined.
        ASSERT_NE(nullptr, GetBuiltinVectorName(i)) << i;
        all.insert(GetBuiltinVectorName(i));
    }
    // A set drops repeats, so two indices sharing a name would leave it smaller than the count.
    EXPECT_EQ((size_t)kShaderBuiltinVectorCount, all.size());
    EXPECT_STREQ("_glesFFColor", GetBuiltinVectorName(79));
    EXPECT_STREQ("_glesFrontMaterial.emission", GetBuiltinVectorName(88));
    EXPECT_STREQ("_glesAlphaTestReference", GetBuiltinVectorName(93));
    EXPECT_STREQ("_glesFogParams", GetBuiltinVectorName(95));
    EXPECT_STREQ("vorna_FogStart", GetBuiltinVectorName(57));
    EXPECT_STREQ("_glesNormalMatrix", GetDeviceMatrixName(15));
    EXPECT_STREQ("_LightMatrix0", GetBuiltinMatrixName(11));
    EXPECT_STREQ("vorna_RandomRotation16", GetBuiltinTextureName(13));

    for (int i = 0; i < kShaderBuiltinVectorCount; ++i)
    {
        int index = -1;
        ASSERT_TRUE(FindBuiltinVector(GetBuiltinVectorName(i), &index));
        EXPECT_EQ(i, index);
    }
}

TEST(BuiltinShaderParamNames, FurtherNamesAndExactMatching)
{
    BuildBuiltinParamNameLists();
    int index = -1;
    EXPECT_TRUE(FindBuiltinVector("glstate_light2_diffuse", &index));
    EXPECT_EQ(2, index);
    EXPECT_TRUE(FindBuiltinVector("glstate_light3_position", &index));
    EXPECT_EQ(7, index);
    EXPECT_TRUE(FindBuiltinVector("glstate_light0_attenuation", &index));
    EXPECT_EQ(12, index);
    EXPECT_TRUE(FindBuiltinMatrix("vorna_World2Shadow0", &index));
    EXPECT_EQ(2, index);
    // A second spelling of one matrix: this name and vorna_World2Shadow0 both give index 2.
    EXPECT_TRUE(FindBuiltinMatrix("_World2Shadow", &index));
    EXPECT_EQ(2, index);
    EXPECT_TRUE(FindBuiltinMatrix("vorna_World2Shadow3", &index));
    EXPECT_EQ(5, index);
    EXPECT_TRUE(FindDeviceMatrix("glstate_matrix_mvp", &index));
    EXPECT_EQ(0, index);
    EXPECT_TRUE(FindBuiltinTexture("bump", &index));
    EXPECT_EQ(7, index);

    EXPECT_FALSE(FindBuiltinTexture("White"));
    EXPECT_FALSE(FindBuiltinVector("_Time "));
    // FindDeviceMatrix knows this name as index 0, but device matrices are looked up apart from
    // the built-in ones.
    EXPECT_FALSE(FindBuiltinMatrix("glstate_matrix_mvp"));
    EXPECT_FALSE(FindBuiltinVector(""));
    EXPECT_FALSE(FindBuiltinVector(nullptr));
    FreeBuiltinParamNameLists();
    // Look-ups after freeing build the lists again.
    EXPECT_TRUE(FindBuiltinTexture("white"));
}
