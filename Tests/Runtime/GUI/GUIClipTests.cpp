/*
 * Checks the GUI clip stack: how pushing and popping groups turns the pointer into local
 * coordinates, how rectangles and scroll offsets combine, and how a clip rectangle becomes the
 * matrix and 16 x 16 texture that mask drawing. The fixture makes a fresh clip state for each test
 * and holds one input event, which the stack calls rewrite in place, so a test reads the effect of
 * a push from that event. A push needs a begun stack beneath it, as one on an empty stack is
 * refused.
 */
#include <math.h>
#include <string.h>

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/GUI/GUIClip.h"
#include "Runtime/GUI/InputEvent.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// The null device, keeping what the clip texture and the repaint set-up hand it.
class RecordingDevice : public NullGfxDevice
{
public:
    void UploadTexture2D(TextureID texture, TextureDimension, const uint8_t* srcData, int srcSize, int width, int height, int format, int mipCount,
                         uint32_t, int) override
    {
        uploads++;
        texels.assign(srcData, srcData + srcSize);
        uploadWidth = width;
        uploadHeight = height;
        uploadFormat = format;
        uploadMips = mipCount;
        uploaded = texture;
    }
    void SetTextureParams(TextureID, TextureDimension, int filterMode, int wrapMode, int, bool) override
    {
        filter = filterMode;
        wrap = wrapMode;
    }

    int uploads = 0;
    std::vector<uint8_t> texels;
    // The -1 can't pass for a recorded value: the filter expected below is 0, which a zero start
    // would match without any call.
    int uploadWidth = 0, uploadHeight = 0, uploadFormat = -1, uploadMips = 0, filter = -1, wrap = -1;
    TextureID uploaded;
};

int ClipMatrixIndex()
{
    int index = -1;
    FindBuiltinMatrix("_GUIClipTextureMatrix", &index);
    return index;
}

class GUIClipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUIClip::CreateState();
        m_Event.type = InputEvent::kMouseDown;
    }
    void TearDown() override { GUIClip::DestroyState(); }

    void Begin(float x = 0, float y = 0, int type = InputEvent::kMouseDown)
    {
        m_Event.mousePosition = Vector2f(x, y);
        m_Event.type = type;
        GUIClip::Begin(m_Event, type);
    }
    void Push(float x, float y, float w, float h, Vector2f scroll = Vector2f())
    {
        GUIClip::Push(m_Event, m_Event.type, Rectf(x, y, w, h), scroll, Vector2f(), false);
    }

    InputEvent m_Event;
};

void ExpectRect(const Rectf& expected, const Rectf& actual)
{
    EXPECT_FLOAT_EQ(expected.x, actual.x);
    EXPECT_FLOAT_EQ(expected.y, actual.y);
    EXPECT_FLOAT_EQ(expected.width, actual.width);
    EXPECT_FLOAT_EQ(expected.height, actual.height);
}
} // namespace

// The child spans -20 to 80 in its parent. The part left of 0 is cut, leaving a width of 80, and
// the lost 20 pixels go into the scroll offset as -20. In the child's own coordinates the visible
// part therefore starts at 20.
TEST_F(GUIClipTest, AGroupPushedLeftOfItsParentIsCutAndScrolled)
{
    Begin(30, 40);
    Push(0, 0, 200, 200);
    EXPECT_FLOAT_EQ(30, m_Event.mousePosition.x);
    Push(-20, 0, 100, 100);
    ExpectRect(Rectf(0, 0, 80, 100), GUIClip::GetTopRect());
    const GUIClip::State& state = *GUIClip::GetState();
    EXPECT_FLOAT_EQ(-20, state.stack.back().scrollOffset.x);
    EXPECT_FLOAT_EQ(0, state.stack.back().scrollOffset.y);
    ExpectRect(Rectf(20, 0, 80, 100), state.visibleRect);
    // Content keeps its place: the pointer reads relative to the group's own origin at -20.
    EXPECT_FLOAT_EQ(50, m_Event.mousePosition.x);
    EXPECT_TRUE(state.enabled);
    GUIClip::Pop(m_Event, m_Event.type);
    EXPECT_FLOAT_EQ(30, m_Event.mousePosition.x);
}

// The child starts at 150, past the parent's far edge at 100. The size stops at 0 instead of going
// negative, the position stays, and a top clip without size turns enabled off.
TEST_F(GUIClipTest, AChildWhollyOutsideItsParentHasNoSize)
{
    Begin();
    Push(0, 0, 100, 100);
    Push(150, 120, 30, 30);
    ExpectRect(Rectf(150, 120, 0, 0), GUIClip::GetTopRect());
    EXPECT_FALSE(GUIClip::GetState()->enabled);
}

TEST_F(GUIClipTest, TheDeltaIsLocalExceptForTheScrollWheel)
{
    m_Event.delta = Vector2f(3, 4);
    Begin(50, 60);
    Push(10, 10, 100, 100);
    // The push moves the origin by 10, but a delta is a difference of two positions, so the shift
    // cancels out. The scale does change it: 3 / 2 = 1.5.
    EXPECT_FLOAT_EQ(3, m_Event.delta.x);
    GUIClip::SetMatrix(m_Event, m_Event.type, Matrix4x4f().SetScale(Vector3f(2, 2, 1)));
    EXPECT_FLOAT_EQ(1.5f, m_Event.delta.x);

    // A wheel's delta is a scroll amount and not a distance on screen, so push and pop must hand
    // it on unchanged.
    InputEvent wheel;
    wheel.type = InputEvent::kScrollWheel;
    wheel.mousePosition = Vector2f(50, 60);
    wheel.delta = Vector2f(0, -7);
    GUIClip::Begin(wheel, wheel.type);
    GUIClip::Push(wheel, wheel.type, Rectf(10, 10, 100, 100), Vector2f(), Vector2f(), false);
    GUIClip::Pop(wheel, wheel.type);
    EXPECT_FLOAT_EQ(-7, wheel.delta.y);
    EXPECT_FLOAT_EQ(0, wheel.delta.x);
}

TEST_F(GUIClipTest, UnclipUndoesClipUnderIdentityButNotUnderScale)
{
    Begin();
    Push(10, 20, 100, 100, Vector2f(5, 5));
    const Vector2f p(33, 44);
    Vector2f back = GUIClip::Unclip(GUIClip::Clip(p));
    EXPECT_FLOAT_EQ(p.x, back.x);
    EXPECT_FLOAT_EQ(p.y, back.y);
    GUIClip::SetMatrix(m_Event, m_Event.type, Matrix4x4f().SetScale(Vector3f(2, 2, 1)));
    back = GUIClip::Unclip(GUIClip::Clip(p));
    EXPECT_NE(p.x, back.x);
    // The rectangle forms leave the matrix out; Clip subtracts the global scroll, Unclip adds the local one.
    ExpectRect(Rectf(33 - 10 - 5, 44 - 20 - 5, 7, 8), GUIClip::Clip(Rectf(33, 44, 7, 8)));
    // Clip gives (18, 19) and Unclip (48, 69). They mirror each other here because this group's
    // local and global scroll are both (5, 5).
    ExpectRect(Rectf(33 + 10 + 5, 44 + 20 + 5, 7, 8), GUIClip::Unclip(Rectf(33, 44, 7, 8)));
}

TEST_F(GUIClipTest, TheRootsLocalOriginIsTheAbsoluteScroll)
{
    GUIClip::GetState()->absoluteGUIScroll = Vector2f(7, 9);
    Begin(10, 10);
    Push(0, 0, 50, 50, Vector2f(2, 3));
    ExpectRect(Rectf(7, 9, 50, 50), GUIClip::GetTopRect());
    // Scroll adds up along the stack: the root's 7 plus the group's 2 gives 9, and 9 + 3 = 12 in
    // y.
    EXPECT_FLOAT_EQ(9, GUIClip::GetState()->stack.back().globalScrollOffset.x);
    // Clip takes off the summed scroll and also the top rectangle's position, so the absolute
    // scroll counts twice: 10 - 9 - 7 = -6 and 10 - 12 - 9 = -11.
    ExpectRect(Rectf(10 - 9 - 7, 10 - 12 - 9, 1, 1), GUIClip::Clip(Rectf(10, 10, 1, 1)));
}

TEST_F(GUIClipTest, MisuseIsLoggedAndLeavesTheStack)
{
    LogRecorder log;
    m_Event.type = InputEvent::kMouseDown;
    GUIClip::Push(m_Event, m_Event.type, Rectf(0, 0, 10, 10), Vector2f(), Vector2f(), false);
    EXPECT_EQ(1u, log.Count("GUIClip pushing empty stack not allowed."));
    EXPECT_TRUE(GUIClip::GetState()->stack.empty());
    ExpectRect(Rectf(), GUIClip::GetTopRect());
    EXPECT_FLOAT_EQ(0, GUIClip::Clip(Vector2f(5, 5)).x);

    Begin();
    GUIClip::Pop(m_Event, m_Event.type);
    EXPECT_EQ(1u, log.Count("Invalid GUIClip stack popping"));
    EXPECT_EQ(1u, GUIClip::GetState()->stack.size());

    Push(0, 0, 10, 10);
    // Two entries are left here. End reports the group nobody popped and leaves one entry, so it
    // takes a second End to empty the stack.
    GUIClip::End(InputEvent::kRepaint);
    EXPECT_EQ(1u, log.Count("GUI Error: You are pushing more GUIClips than you are popping. Make sure they are balanced (type:7)"));
    EXPECT_EQ(1u, GUIClip::GetState()->stack.size());
    GUIClip::End(InputEvent::kRepaint);
    EXPECT_TRUE(GUIClip::GetState()->stack.empty());
    GUIClip::End(InputEvent::kMouseDown);
    EXPECT_EQ(1u, log.Count("GUI Error: You are popping more GUIClips than you are pushing. Make sure they are balanced (type:0)"));

    // Ignore and Used end quietly; an exception discards the stack without a word.
    const size_t logged = log.Size();
    Begin();
    Push(0, 0, 10, 10);
    GUIClip::End(InputEvent::kUsed);
    // This push needs an entry beneath it, as a push on an empty stack logs an error; the
    // unchanged log size at the end shows that End left one.
    Push(0, 0, 10, 10);
    GUIClip::EndThroughException();
    EXPECT_TRUE(GUIClip::GetState()->stack.empty());
    GUIClip::End(InputEvent::kIgnore);
    EXPECT_EQ(logged, log.Size());
}

TEST_F(GUIClipTest, AMatrixWithoutInverseIsRefusedAndTheOldOneStays)
{
    LogRecorder log;
    Begin(20, 20);
    const Matrix4x4f scale = Matrix4x4f().SetScale(Vector3f(2, 2, 1));
    GUIClip::SetMatrix(m_Event, m_Event.type, scale);
    EXPECT_FLOAT_EQ(10, m_Event.mousePosition.x);
    // A Z scale of 0 makes the determinant 0, so there is no inverse to take the pointer into
    // local coordinates. The old matrix and its pointer, 20 / 2 = 10, must both survive.
    GUIClip::SetMatrix(m_Event, m_Event.type, Matrix4x4f().SetScale(Vector3f(3, 3, 0)));
    EXPECT_EQ(1u, log.Count("Ignoring invalid matrix assinged to GUI.matrix - the matrix needs to be invertible. Did you scale by 0 on Z-axis?"));
    EXPECT_TRUE(CompareApproximately(scale, GUIClip::GetMatrix()));
    EXPECT_FLOAT_EQ(10, m_Event.mousePosition.x);
}

TEST_F(GUIClipTest, TheClipTextureMatrixMapsTheRectangleOntoTheTexturesInside)
{
    const Matrix4x4f m = GUIClip::CalculateClipTextureMatrix(Rectf(10, 20, 80, 40));
    EXPECT_FLOAT_EQ(0.0109375f, m.Get(0, 0));
    EXPECT_FLOAT_EQ(0.021875f, m.Get(1, 1));
    EXPECT_FLOAT_EQ(0.0f, m.Get(2, 2));
    EXPECT_FLOAT_EQ(1.0f, m.Get(2, 3));
    EXPECT_FLOAT_EQ(1.0f, m.Get(3, 3));
    // Every point of the rectangle samples an inner texel (1 to 14 of 16); just outside, the border.
    unsigned char texels[16 * 16];
    GUIClip::FillGUIClipTexels(texels);
    // The far probes stop just short of 90 and 60, since those edges already fall on the border:
    // 89.99 maps to 0.93739, times 16 is 14.998, texel 14.
    const float probes[][2] = { { 10, 20 }, { 89.99f, 59.99f }, { 10, 59.99f }, { 89.99f, 20 }, { 50, 40 } };
    for (const float* p : probes)
    {
        const Vector3f uv = m.MultiplyPoint3(Vector3f(p[0], p[1], 0));
        EXPECT_EQ(255, texels[int(uv.y * 16) * 16 + int(uv.x * 16)]) << p[0] << ", " << p[1];
    }
    const float outside[][2] = { { 9.9f, 30 }, { 90.1f, 30 }, { 50, 19.9f }, { 50, 60.1f } };
    for (const float* p : outside)
    {
        const Vector3f uv = m.MultiplyPoint3(Vector3f(p[0], p[1], 0));
        EXPECT_EQ(0, texels[int(uv.y * 16) * 16 + int(uv.x * 16)]) << p[0] << ", " << p[1];
    }
    // Zero and negative sizes both give positive infinity. Plain division would give -0.875 for
    // the height of -1 and mirror the mapping.
    const Matrix4x4f flat = GUIClip::CalculateClipTextureMatrix(Rectf(10, 20, 0, -1));
    EXPECT_EQ(std::numeric_limits<float>::infinity(), flat.Get(0, 0));
    EXPECT_EQ(std::numeric_limits<float>::infinity(), flat.Get(1, 1));
}

TEST_F(GUIClipTest, TheClipTextureIsMadeOnceWithAnEmptyBorder)
{
    RecordingDevice device;
    SetGfxDevice(&device);
    GUIClip::InitializeGUIClipTexture();
    GUIClip::InitializeGUIClipTexture();
    EXPECT_EQ(1, device.uploads);
    EXPECT_EQ(16, device.uploadWidth);
    EXPECT_EQ(16, device.uploadHeight);
    EXPECT_EQ(kTexFormatAlpha8, device.uploadFormat);
    EXPECT_EQ(1, device.uploadMips);
    EXPECT_EQ(0, device.filter);
    EXPECT_EQ(1, device.wrap);
    ASSERT_EQ(256u, device.texels.size());
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
        {
            const bool border = x == 0 || y == 0 || x == 15 || y == 15;
            ASSERT_EQ(border ? 0 : 255, device.texels[y * 16 + x]) << x << "," << y;
        }
    // The state is dropped while this test's device is still installed, and a new one is made
    // because TearDown destroys the state again.
    GUIClip::DestroyState();
    SetGfxDevice(nullptr);
    GUIClip::CreateState();
}

TEST_F(GUIClipTest, ARepaintDrawsLocalCoordinatesAtTheClipsPixel)
{
    RecordingDevice device;
    SetGfxDevice(&device);
    ScreenManager screen;
    screen.SetScreenSizeDirect(320, 480);
    ScreenManager* previous = ReplaceScreenManager(&screen);

    Begin(0, 0, InputEvent::kRepaint);
    Push(10, 20, 100, 50);
    int viewport[4] = {};
    device.GetViewport(viewport);
    EXPECT_EQ(0, viewport[0]);
    EXPECT_EQ(320, viewport[2]);
    EXPECT_EQ(480, viewport[3]);
    // Local (0, 0) in normalized device coordinates, then in pixels from the top.
    Vector3f ndc;
    ASSERT_TRUE(device.GetProjectionMatrix().ProjectPoint(Vector3f(0, 0, 0), ndc));
    // Normalized coordinates run from -1 to 1 with y upwards. Pixel 10 of 320 is -0.9375 in x, and
    // y is subtracted from the height to count from the top.
    EXPECT_NEAR(10.0f, (ndc.x + 1) * 0.5f * 320, 1e-3);
    EXPECT_NEAR(20.0f, 480 - (ndc.y + 1) * 0.5f * 480, 1e-3);
    ASSERT_TRUE(device.GetProjectionMatrix().ProjectPoint(Vector3f(100, 50, 0), ndc));
    EXPECT_NEAR(110.0f, (ndc.x + 1) * 0.5f * 320, 1e-3);
    EXPECT_NEAR(70.0f, 480 - (ndc.y + 1) * 0.5f * 480, 1e-3);
    EXPECT_TRUE(CompareApproximately(Matrix4x4f::identity, device.GetViewMatrix()));
    const Matrix4x4f& clip = device.GetBuiltinParamValues().GetMatrixParam(ClipMatrixIndex());
    EXPECT_FLOAT_EQ(0.875f / 100, clip.Get(0, 0));
    // The offset is 1/16 with no share of the group's position (10, 20), so the clip matrix takes
    // local coordinates, in which the group starts at 0.
    EXPECT_FLOAT_EQ(0.0625f, clip.Get(0, 3));

    ReplaceScreenManager(previous);
    SetGfxDevice(nullptr);
}
