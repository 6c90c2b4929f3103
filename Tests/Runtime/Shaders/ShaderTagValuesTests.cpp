/*
 * Checks how render queue strings become numbers and which names belong to light modes and texture
 * dimensions. A queue string is a known name, matched without regard to case, with an optional
 * offset.
 */
#include <gtest/gtest.h>

#include "Runtime/Shaders/Base/ShaderTagValues.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"

TEST(ShaderTagValues, RenderQueueStrings)
{
    struct Case
    {
        const char* text;
        bool ok;
        int queue;
    };
    // The offset is added to the name's base, so "Geometry-20" gives 2000 - 20 = 1980. Text after
    // the digits is ignored. Huge offsets saturate: upwards the result stops at 2147483647,
    // downwards the offset stops at the lowest int before 1000 is added.
    const Case cases[] = {
        { "Transparent+1", true, 3001 },
        { "Geometry-20", true, 1980 },
        { "Overlay", true, 4000 },
        { "transparent", true, 3000 },
        { "Background", true, 1000 },
        { "AlphaTest+5", true, 2455 },
        { "Transparent+1abc", true, 3001 },
        { "Geometry 3", true, 2003 },
        { "Geometry+ 3", false, 0 },
        { "3000", false, 0 },
        { "TRANSPARENTX", false, 0 },
        { "Transparen", false, 0 },
        { "", false, 0 },
        { "Transparent+99999999999999999999", true, 2147483647 },
        { "Background-99999999999999999999", true, -2147483647 - 1 + 1000 },
    };
    for (const Case& c : cases)
    {
        // A value that no case expects shows that a failed parse leaves the output untouched.
        int queue = -7;
        EXPECT_EQ(c.ok, GetRenderQueueFromString(c.text, queue)) << c.text;
        EXPECT_EQ(c.ok ? c.queue : -7, queue) << c.text;
    }
}

TEST(ShaderTagValues, LightModeAndTextureDimensionNames)
{
    EXPECT_STREQ("ALWAYS", kLightModeNames[kLightModeAlways]);
    EXPECT_STREQ("SHADOWCASTER", kLightModeNames[8]);
    EXPECT_STREQ("SHADOWCOLLECTOR", kLightModeNames[kLightModeCount - 1]);
    EXPECT_STREQ("cubemap", GetTextureDimensionName(kTexDimCUBE));
    EXPECT_STREQ("any", GetTextureDimensionName(5));
    EXPECT_STREQ("<invalid>", GetTextureDimensionName(6));
}
