/*
 * Fills a GpuProgramParams by hand and checks how it sorts parameters into device matrices, value
 * parameters and textures. Adding a value parameter marks the list dirty; asking for the ready
 * list or looking up a name sorts it first, so callers need no separate step between adding and
 * finding.
 */
#include "Runtime/GfxDevice/GpuProgramParams.h"

#include <gtest/gtest.h>

#include "Runtime/Shaders/Base/FastPropertyName.h"

namespace
{
// Gives the number a name is stored under, as parameters keep that number and not the text.
int Index(const char* name)
{
    FastPropertyName p;
    p.Init(name);
    return p.index;
}
}

TEST(GpuProgramParams, DeviceMatricesOnlySetTheirBinding)
{
    GpuProgramParams params;
    params.AddMatrixParam(7, "glstate_matrix_mvp", 4, 4);
    EXPECT_EQ(0u, params.GetValueParams().size());
    // The device supplies this matrix itself, so it takes no space among the values and the status
    // stays new.
    EXPECT_EQ(0, params.GetValuesSize());
    EXPECT_EQ(GpuProgramParams::kStatusNew, params.GetStatus());
    EXPECT_EQ(7, params.GetDeviceMatrix(0).location);
    EXPECT_EQ(4, params.GetDeviceMatrix(0).rows);
    EXPECT_EQ(-1, params.GetDeviceMatrix(1).location);

    params.AddMatrixParam(3, "vorna_LightmapMatrix", 4, 4);
    ASSERT_EQ(1u, params.GetValueParams().size());
    // Sixteen floats of four bytes each.
    EXPECT_EQ(64, params.GetValuesSize());
    EXPECT_EQ(GpuProgramParams::kStatusDirty, params.GetStatus());
    EXPECT_EQ(Index("vorna_LightmapMatrix"), params.GetValueParams()[0].name);
}

TEST(GpuProgramParams, ReadyParamsAreSortedAndFound)
{
    GpuProgramParams params;
    params.AddVectorParam(10, 4, "_ZColor");
    params.AddMatrixParam(11, "_ZMatrix", 3, 3);
    params.AddVectorParam(12, 1, "_AFloat");
    params.AddVectorParam(13, 4, "vorna_LightColor0");
    params.AddTextureParam(14, "_MainTex", 2);
    params.AddTextureParam(15, "_Cube", 4);
    // Vectors count 16 bytes even with one component, the 3x3 matrix counts a full 64 and each
    // texture 80, 272 in total.
    EXPECT_EQ(16 + 64 + 16 + 16 + 80 + 80, params.GetValuesSize());

    const GpuProgramParams::ValueParameterArray& ready = params.GetReadyParams();
    EXPECT_EQ(GpuProgramParams::kStatusReady, params.GetStatus());
    ASSERT_EQ(4u, ready.size());
    // The order follows the name numbers, not the spelling. Strictly rising also means that no
    // name occurs twice.
    for (size_t i = 1; i < ready.size(); ++i)
        EXPECT_LT(ready[i - 1].name, ready[i].name);

    const GpuProgramParams::ValueParameter* color = params.FindVectorParam(Index("_ZColor"));
    ASSERT_NE(nullptr, color);
    EXPECT_EQ(10, color->location);
    EXPECT_EQ(4, color->cols);
    EXPECT_EQ(1, color->arraySize);
    const GpuProgramParams::ValueParameter* matrix = params.FindMatrixParam(Index("_ZMatrix"));
    ASSERT_NE(nullptr, matrix);
    EXPECT_EQ(3, matrix->rows);
    // A lookup also checks the kind, so a matrix is not found as a vector, nor the reverse.
    EXPECT_EQ(nullptr, params.FindVectorParam(Index("_ZMatrix")));
    EXPECT_EQ(nullptr, params.FindMatrixParam(Index("_ZColor")));
    EXPECT_EQ(nullptr, params.FindVectorParam(Index("_NeverAdded")));
    const GpuProgramParams::ValueParameter* light = params.FindVectorParam(Index("vorna_LightColor0"));
    ASSERT_NE(nullptr, light);
    EXPECT_EQ(13, light->location);

    // The sampler unit is the position in the texture list.
    ASSERT_EQ(2u, params.GetTextureParams().size());
    EXPECT_EQ(Index("_MainTex"), params.GetTextureParams()[0].name);
    EXPECT_EQ(4, params.GetTextureParams()[1].dim);

    // Adding after the sort makes the list dirty again.
    params.AddVectorParam(16, 2, "_Another");
    EXPECT_EQ(GpuProgramParams::kStatusDirty, params.GetStatus());
    // The lookup does the sorting itself: the status goes from dirty to ready with no call to
    // GetReadyParams in between.
    ASSERT_NE(nullptr, params.FindVectorParam(Index("_Another")));
    EXPECT_EQ(GpuProgramParams::kStatusReady, params.GetStatus());
}
