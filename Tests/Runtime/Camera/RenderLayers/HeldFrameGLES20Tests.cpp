/*
 * Renders frames through a real GLES 2.0 device and reads the window back to check that a held
 * picture can stand in for the cameras. Hold asks for a picture of what lies up to a given depth;
 * the next RenderCameras makes it, and later passes show it and draw only the GUI elements above
 * that depth. To tell whether the picture is in use, the tests change the camera's background
 * colour: while the picture stands, the change must not show. The last test skips HeldFrame and
 * exercises the device's surface copy alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/HeldFrame.h"
#include "Runtime/Camera/RenderLayers/GUILayer.h"
#include "Runtime/Camera/RenderLayers/GUITexture.h"
#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Camera/RenderLayers/GUILayerGLES20Test.h"

namespace
{
// White above a black lower half: a picture drawn upside down shows.
unsigned HalvesTexel(int, int y)
{
    return y >= 8 ? 0xFFFFFFFFu : 0x000000FFu;
}

// Registered during static initialisation, before the tests run. The framework takes ownership of
// the environment, so it is not deleted here.
testing::Environment* const s_PicturesEnvironment = testing::AddGlobalTestEnvironment(new GUILayerPicturesEnvironment);
} // namespace

namespace
{
// Pixels are stored row by row, so pixel (x, y) of the 128 by 128 window is element y * 128 + x,
// the form used by the tests below.
std::vector<uint32_t> ReadWindow()
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++)
            pixels.push_back(ReadPixelRGBA(x, y));
    return pixels;
}

// Elements that one list has and the other lacks count as different too: lists of 5 and 3 whose
// first 3 agree give 2. A short read therefore cannot pass as equal.
size_t CountDifferent(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    size_t different = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i++)
        different += a[i] != b[i];
    return different + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

// A held frame under a translucent shade at depth -0.5, a widget at depth 0 over it.
class HeldFrameGLES20Test : public GUILayerGLES20Test
{
protected:
    void SetUp() override
    {
        GUILayerGLES20Test::SetUp();
        // A fatal assertion only leaves the base's SetUp, not this one, so without the check the
        // code below would go on without a working device.
        if (HasFatalFailure())
            return;
        InitializeRenderBufferManager();
        GUITextureTest::AddBuiltinResource("Internal-BlitCopy.shader",
                                           MakeShader(GUITextureTest::BuiltinShaderText("Internal-BlitCopy.shader")));
        m_Camera = BlackCamera(true);
        m_Camera->SetBackgroundColor(ColorRGBAf(0.2f, 0.6f, 0.4f, 1));
        // Centred at (64, 64), the 128-pixel inset covers the whole window, so each pixel of the
        // camera's picture is shaded.
        GUITexture* shade = NewGUITexture(MakeTexture(16, &HalvesTexel), Rectf(-64, -64, 128, 128), ColorRGBAf(0.1f, 0.1f, 0.3f, 0.3f));
        shade->GetGameObject()->QueryComponent<Transform>()->SetLocalPosition(Vector3f(0.5f, 0.5f, -0.5f));
        m_Widget = NewGUITexture(MakeTexture(32, &RimTexel), Rectf(-16, -16, 32, 32), ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f));
    }
    void TearDown() override
    {
        // The held picture is a temporary buffer of the render buffer manager, so it has to be
        // given back before that manager is cleaned up.
        HeldFrame::Release();
        CleanupRenderBufferManager();
        GUILayerGLES20Test::TearDown();
    }

    Camera* m_Camera = nullptr;
    GUITexture* m_Widget = nullptr;
};
} // namespace

TEST_F(HeldFrameGLES20Test, TheHeldPictureStandsForTheCamerasUntilHeldAgain)
{
    m_Manager->RenderCameras();
    const std::vector<uint32_t> full = ReadWindow();

    // The shade lies exactly at the held depth and belongs to the picture; the widget at depth 0
    // does not.
    HeldFrame::Hold(-0.5f);
    m_Manager->RenderCameras();
    EXPECT_EQ(0u, CountDifferent(full, ReadWindow())) << "the frame the picture is made in";
    EXPECT_NE(full[4 * 128 + 4], full[123 * 128 + 4]) << "the shade's halves differ";
    EXPECT_FALSE(HeldFrame::Stands()) << "outside the cameras' pass";
    // The one buffer taken is the held picture.
    EXPECT_EQ(1u, GetRenderBufferManager().GetTakenCount());

    // The camera is skipped while the picture stands: its new colour does not show.
    m_Camera->SetBackgroundColor(ColorRGBAf(1, 0, 0, 1));
    for (int frame = 0; frame < 2; frame++)
    {
        m_Manager->RenderCameras();
        EXPECT_EQ(0u, CountDifferent(full, ReadWindow())) << "standing frame " << frame;
    }

    // The widget above the held depth is drawn each frame over the picture, which lacks it.
    m_Widget->SetPixelInset(Rectf(-48, -48, 32, 32));
    m_Manager->RenderCameras();
    const std::vector<uint32_t> moved = ReadWindow();
    // Pixel (4, 64) is in the same row as the old centre but outside the widget, so it has the
    // same half of the shade over the same background.
    EXPECT_EQ(moved[64 * 128 + 64], full[64 * 128 + 4]) << "the widget's old place shows the shaded camera";
    EXPECT_EQ(moved[(16 + 20) * 128 + 16 + 20], full[64 * 128 + 64]) << "the widget drawn at its new place";

    // Held again, the picture is made again from the cameras.
    HeldFrame::Hold(-0.5f);
    // The first pass makes the new picture, now with the red background, and the second shows it.
    // The pixel read below therefore comes from the standing picture.
    m_Manager->RenderCameras();
    m_Manager->RenderCameras();
    const uint32_t shadedRed = ReadPixelRGBA(4, 4);
    EXPECT_NE(full[4 * 128 + 4], shadedRed);

    HeldFrame::Release();
    EXPECT_EQ(0u, GetRenderBufferManager().GetTakenCount());
    // Drawn directly by the camera, the pixel has to match the one from the picture.
    m_Manager->RenderCameras();
    EXPECT_EQ(shadedRed, ReadPixelRGBA(4, 4));
    m_Camera->SetBackgroundColor(ColorRGBAf(0, 0, 1, 1));
    m_Manager->RenderCameras();
    EXPECT_NE(shadedRed, ReadPixelRGBA(4, 4)) << "released, the camera draws again";
}

TEST_F(HeldFrameGLES20Test, WithoutAGUILayerTheCamerasPictureIsHeld)
{
    // With the layer off neither shade nor widget is drawn, which leaves the plain background.
    m_Camera->GetGameObject()->QueryComponent<GUILayer>()->SetEnabled(false);
    HeldFrame::Hold(0.0f);
    m_Manager->RenderCameras();
    const std::vector<uint32_t> made = ReadWindow();
    m_Camera->SetBackgroundColor(ColorRGBAf(1, 0, 0, 1));
    m_Manager->RenderCameras();
    EXPECT_EQ(0u, CountDifferent(made, ReadWindow()));
    // The first background, not the red one: 0.2, 0.6 and 0.4 of 255 are 51, 153 and 102.
    ExpectPixelNear(ReadPixelRGBA(64, 64), 51, 153, 102, 255, 1);
}

// The standing picture is copied by the device's framebuffer blit where the context has one, and
// drawn as a quad where it has not: both give back the frame it was made of.
TEST_F(HeldFrameGLES20Test, TheStandingPictureIsTheFrameCopiedOrDrawn)
{
    ASSERT_TRUE(gGraphicsCaps.gles20.hasFramebufferBlit) << "Mesa's ES 3 context has the blit";
    const ColorRGBAf background = m_Camera->GetBackgroundColor();
    for (const bool copied : { true, false })
    {
        SCOPED_TRACE(copied ? "copied" : "drawn");
        // Clearing the capability forces the path that draws a quad, although the context has the
        // blit.
        gGraphicsCaps.gles20.hasFramebufferBlit = copied;
        // The previous round left the background red, so it is put back before the reference frame
        // is taken.
        m_Camera->SetBackgroundColor(background);
        m_Manager->RenderCameras();
        const std::vector<uint32_t> full = ReadWindow();
        HeldFrame::Hold(-0.5f);
        m_Manager->RenderCameras();
        m_Camera->SetBackgroundColor(ColorRGBAf(1, 0, 0, 1));
        m_Manager->RenderCameras();
        EXPECT_EQ(0u, CountDifferent(full, ReadWindow()));
        HeldFrame::Release();
    }
    // The capabilities are global, and the last round left the flag false for whatever runs next.
    gGraphicsCaps.gles20.hasFramebufferBlit = true;
}

TEST_F(HeldFrameGLES20Test, TheDeviceCopiesAColourSurfaceOverTheWholeTargetWhateverTheScissor)
{
    m_Manager->RenderCameras();
    const std::vector<uint32_t> full = ReadWindow();
    RenderTexture* picture = GetRenderBufferManager().GetTempBuffer(128, 128, kDepthFormatNone, GetGfxDevice().GetDefaultRTFormat(), false,
                                                                    false, RenderBufferManager::kColorSpaceNeverSRGB);
    // A buffer from the pool may or may not have its surfaces yet; they must exist before pixels
    // are grabbed into it.
    ASSERT_TRUE(picture != nullptr && (picture->IsCreated() || picture->Create()));
    picture->GrabPixels(0, 0, 128, 128);
    m_Camera->SetBackgroundColor(ColorRGBAf(1, 0, 0, 1));
    m_Manager->RenderCameras();
    ASSERT_NE(0u, CountDifferent(full, ReadWindow()));

    GfxDevice& device = GetGfxDevice();
    // A GL framebuffer blit is clipped by the scissor. If the device left it on, only this 8 by 8
    // corner would be replaced and the rest would stay red.
    device.SetScissorRect(0, 0, 8, 8);
    EXPECT_TRUE(device.CopyColorSurfaceToTarget(picture->GetColorSurfaceHandle()));
    EXPECT_EQ(0u, CountDifferent(full, ReadWindow()));
    EXPECT_FALSE(device.IsScissorEnabled());

    // Source and target are now the same surface, and the device must refuse the copy by returning
    // false.
    RenderTexture::SetActive(picture);
    EXPECT_FALSE(device.CopyColorSurfaceToTarget(picture->GetColorSurfaceHandle())) << "into the surface's own framebuffer";
    // Back to the window, so that the next refusal is due to the empty handle alone and the buffer
    // is not the active target when it is released.
    RenderTexture::SetActive(nullptr);
    EXPECT_FALSE(device.CopyColorSurfaceToTarget(RenderSurfaceHandle())) << "no surface";
    GetRenderBufferManager().ReleaseTempBuffer(picture);
}
