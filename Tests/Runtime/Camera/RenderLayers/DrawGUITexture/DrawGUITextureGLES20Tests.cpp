#include <gtest/gtest.h>

#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureGLES20Test.h"

namespace
{
// Red in the upper half (the last rows), blue in the lower; opaque.
unsigned RedOverBlue(int, int y)
{
    return y >= 8 ? 0xFF0000FFu : 0x0000FFFFu;
}

// A red 4-texel rim around blue.
unsigned RedRim(int x, int y)
{
    return x < 4 || y < 4 || x >= 28 || y >= 28 ? 0xFF0000FFu : 0x0000FFFFu;
}

// The built-in GUI texture shader drawing on the 128 x 128 Mesa pbuffer in a y-down pixel space.
class DrawGUITextureGLES20Test : public GUITextureGLES20Test
{
protected:
    void SetUp() override
    {
        GUITextureGLES20Test::SetUp();
        if (HasFatalFailure())
            return;
        const float black[4] = { 0, 0, 0, 1 };
        GetGfxDevice().SetViewport(0, 0, 128, 128);
        GetGfxDevice().Clear(kGfxClearAll, black, 1.0f, 0);
        LoadPixelMatrix(Rectf(0, 128, 128, -128), true, true);
        GetGfxDevice().SetWorldMatrix(Matrix4x4f::identity);
    }
};
} // namespace

// Half-grey vertex colour doubles to the texture's own colour; the picture is upright in y-down space.
TEST_F(DrawGUITextureGLES20Test, TheTextureFillsExactlyItsRectangleUpright)
{
    DrawGUITexture(Rectf(48, 48, 32, 32), MakeTexture(16, &RedOverBlue), ColorRGBA32(128, 128, 128, 128));
    // Read-back rows count up from the bottom: rows 64-79 are the rectangle's upper half.
    ExpectPixelNear(ReadPixelRGBA(48, 79), 255, 0, 0, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(79, 64), 255, 0, 0, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(48, 48), 0, 0, 255, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(79, 63), 0, 0, 255, 255, 0);
    const int outside[4][2] = { { 47, 64 }, { 80, 64 }, { 64, 47 }, { 64, 80 } };
    for (const auto& p : outside)
        ExpectPixelNear(ReadPixelRGBA(p[0], p[1]), 0, 0, 0, 255, 0);
}

TEST_F(DrawGUITextureGLES20Test, ANineSliceKeepsItsBordersAtTheirPixelSize)
{
    DrawGUITexture(Rectf(32, 32, 64, 64), MakeTexture(32, &RedRim), 4, 4, 4, 4, ColorRGBA32(128, 128, 128, 128));
    for (int i = 32; i < 96; i += 7)
    {
        SCOPED_TRACE(i);
        const int rim[8][2] = { { 32, i }, { 35, i }, { 95, i }, { 92, i }, { i, 32 }, { i, 35 }, { i, 95 }, { i, 92 } };
        for (const auto& p : rim)
            ExpectPixelNear(ReadPixelRGBA(p[0], p[1]), 255, 0, 0, 255, 0);
    }
    ExpectPixelNear(ReadPixelRGBA(36, 36), 0, 0, 255, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(91, 64), 0, 0, 255, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(31, 64), 0, 0, 0, 255, 0);
}
