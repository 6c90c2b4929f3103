/*
 * Draws with a small shader program on a real OpenGL ES 2.0 device and reads pixels back to check
 * the GUI's clip texture and the matrices that go with it. The fixture swaps in its own screen
 * manager and global property sheet, then lets GUIClip build its state and publish the texture
 * there. Draw fetches that texture and renders one rectangle with it, and tests compare the red
 * channel with expected values. One test draws nothing and asks ClipTextureKeepsAll directly.
 */
#include <string>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GUI/GUIClip.h"
#include "Runtime/GUI/InputEvent.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"

namespace
{
// Draws positions through "mvp" and writes to red either 1 or, with "useClip" 1, the clip texture's
// alpha looked up through "clipMatrix".
const char kVertexShader[] =
    "attribute vec4 position;\n"
    "uniform mat4 mvp;\n"
    "uniform mat4 clipMatrix;\n"
    "varying vec2 clipUV;\n"
    "void main() {\n"
    "  gl_Position = mvp * position;\n"
    "  clipUV = (clipMatrix * position).xy;\n"
    "}\n";
// With useClip 0 the mix gives red 1 wherever the rectangle covers, which shows placement alone.
// With 1, red is the texture's alpha.
const char kFragmentShader[] =
    "precision mediump float;\n"
    "uniform sampler2D clipTexture;\n"
    "uniform float useClip;\n"
    "varying vec2 clipUV;\n"
    "void main() {\n"
    "  gl_FragColor = vec4(mix(1.0, texture2D(clipTexture, clipUV).a, useClip), 0.0, 0.0, 1.0);\n"
    "}\n";

// Uses EXPECT because an ASSERT needs a function returning void. A failed stage is therefore still
// returned, and the link check in Draw stops the drawing.
unsigned CompileStage(GLenum type, const char* source)
{
    const unsigned shader = gGL.glCreateShader(type);
    gGL.glShaderSource(shader, 1, &source, nullptr);
    gGL.glCompileShader(shader);
    GLint compiled = 0;
    gGL.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    EXPECT_EQ(GL_TRUE, compiled) << source;
    return shader;
}

class GUIClipGLES20Test : public GLES20DeviceTest
{
protected:
    GUIClipGLES20Test() : GLES20DeviceTest(320, 480) {}

    void SetUp() override
    {
        GLES20DeviceTest::SetUp();
        m_Screen.SetScreenSizeDirect(320, 480);
        m_PreviousScreen = ReplaceScreenManager(&m_Screen);
        m_PreviousGlobals = GetGlobalPropertySheet();
        // The sheet must be in place before the clip texture is initialised, as ClipTexture looks
        // the texture up in whichever sheet is global.
        SetGlobalPropertySheet(&m_Globals);
        GUIClip::CreateState();
        GUIClip::InitializeGUIClipTexture();
    }
    void TearDown() override
    {
        // The program is built by the first Draw, so a test that draws nothing has none to delete.
        if (m_Program != 0)
            gGL.glDeleteProgram(m_Program);
        // Undone in the reverse order of SetUp: the GUIClip state goes while the test's sheet and
        // screen are still installed, and the device goes last.
        GUIClip::DestroyState();
        SetGlobalPropertySheet(m_PreviousGlobals);
        ReplaceScreenManager(m_PreviousScreen);
        GLES20DeviceTest::TearDown();
    }

    // The clip texture the engine made, from the global property it was published under.
    TextureID ClipTexture()
    {
        FastPropertyName name;
        name.Init("_GUIClipTexture");
        TexEnv* texEnv = GetGlobalPropertySheet()->GetTexEnv(name);
        EXPECT_NE(nullptr, texEnv);
        return texEnv != nullptr ? texEnv->GetTextureID() : TextureID();
    }

    // Draws the rectangle through the given matrices, sampling the clip texture when asked.
    void Draw(float x, float y, float width, float height, const Matrix4x4f& mvp, const Matrix4x4f& clipMatrix, bool useClip)
    {
        if (m_Program == 0)
        {
            m_Program = gGL.glCreateProgram();
            gGL.glAttachShader(m_Program, CompileStage(GL_VERTEX_SHADER, kVertexShader));
            gGL.glAttachShader(m_Program, CompileStage(GL_FRAGMENT_SHADER, kFragmentShader));
            // An attribute binding takes effect at link time, so this has to come before
            // glLinkProgram. Location 0 is the one the vertex pointer below uses.
            gGL.glBindAttribLocation(m_Program, 0, "position");
            gGL.glLinkProgram(m_Program);
            GLint linked = 0;
            gGL.glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
            ASSERT_EQ(GL_TRUE, linked);
        }
        Device().SetTexture(0, ClipTexture(), kTexDim2D);
        // glUniform calls write to the program in use, so it is made current before they run.
        gGL.glUseProgram(m_Program);
        // OpenGL ES 2.0 accepts just GL_FALSE for transpose, so the matrix memory has to be in
        // column order already.
        gGL.glUniformMatrix4fv(gGL.glGetUniformLocation(m_Program, "mvp"), 1, GL_FALSE, mvp.GetPtr());
        gGL.glUniformMatrix4fv(gGL.glGetUniformLocation(m_Program, "clipMatrix"), 1, GL_FALSE, clipMatrix.GetPtr());
        // A sampler takes the number of a texture unit, here 0, the unit SetTexture filled above.
        gGL.glUniform1i(gGL.glGetUniformLocation(m_Program, "clipTexture"), 0);
        gGL.glUniform1f(gGL.glGetUniformLocation(m_Program, "useClip"), useClip ? 1.0f : 0.0f);
        // Any of these tests could drop or mix pixels. Culling matters because a projection that
        // flips y, as a GUI counting from the top needs, reverses the winding of the strip.
        gGL.glDisable(GL_DEPTH_TEST);
        gGL.glDisable(GL_CULL_FACE);
        gGL.glDisable(GL_BLEND);
        const float vertices[] = {x, y, 0, x + width, y, 0, x, y + height, 0, x + width, y + height, 0};
        // With no buffer bound, the pointer below refers to client memory, so the local array has
        // to live until glDrawArrays returns.
        gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
        gGL.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, vertices);
        gGL.glEnableVertexAttribArray(0);
        gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        gGL.glDisableVertexAttribArray(0);
        gGL.glUseProgram(0);
    }
    void Clear()
    {
        // Blue has no red in it, so an untouched pixel reads red 0, and its blue byte still tells
        // it from a clipped one, which is black.
        gGL.glClearColor(0, 0, 1, 1);
        gGL.glClear(GL_COLOR_BUFFER_BIT);
    }

    static int ClipMatrixIndex();
    // The red byte of the pixel at (x, y) counted from the top, as the GUI counts.
    int RedFromTop(int x, int y) { return ReadPixel(x, m_Height - 1 - y) & 0xff; }

    ScreenManager m_Screen;
    ScreenManager* m_PreviousScreen = nullptr;
    Lumaform::PropertySheet m_Globals;
    Lumaform::PropertySheet* m_PreviousGlobals = nullptr;
    unsigned m_Program = 0;
};

int GUIClipGLES20Test::ClipMatrixIndex()
{
    // Stays -1 unless the lookup stores an index.
    int index = -1;
    FindBuiltinMatrix("_GUIClipTextureMatrix", &index);
    return index;
}
} // namespace

// The texture stretched over the whole surface: each of its 16 x 16 texels covers 20 x 30 pixels.
TEST_F(GUIClipGLES20Test, TheClipTextureIsEmptyOnItsBorderAndFullInside)
{
    Clear();
    Matrix4x4f toTexture(Matrix4x4f::identity);
    // Maps -1..1 to 0..1 on both axes: x = -1 gives 0 and x = 1 gives 1, so the surface spans the
    // texture exactly once.
    toTexture.Get(0, 0) = toTexture.Get(1, 1) = 0.5f;
    toTexture.Get(0, 3) = toTexture.Get(1, 3) = 0.5f;
    Draw(-1, -1, 2, 2, Matrix4x4f::identity, toTexture, true);
    // The points lie near texel centres, away from any blending between neighbours. x = 10 falls
    // in column 0 and 310 in column 15, both border; 30 and 290 fall in columns 1 and 14, the
    // first and last inner ones. Rows work alike in steps of 30.
    const struct { int x, y, red; } cases[] = {
        {10, 15, 0},   {10, 240, 0},  {310, 240, 0}, {160, 15, 0},  {160, 465, 0}, {310, 465, 0},
        {30, 45, 255}, {290, 435, 255}, {160, 240, 255}, {30, 435, 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.red, int(ReadPixel(c.x, c.y) & 0xff)) << c.x << "," << c.y;
}

// A rectangle needs no clip texture when the centres of its outermost pixels, through the device's
// view and world matrices, sample the texture's inner texels: a rectangle as large as the clip
// does, one a pixel wider does not.
TEST_F(GUIClipGLES20Test, TheClipKeepsAllOfARectangleWhosePixelCentresLieInsideIt)
{
    GfxDevice& device = GetGfxDevice();
    GUIClip::SetGUIClipRect(Rectf(10, 20, 100, 50));
    Matrix4x4f doubled(Matrix4x4f::identity);
    doubled.Get(0, 0) = doubled.Get(1, 1) = 2.0f;
    // The clip spans x 10 to 110 and y 20 to 70. Three cases pass it by one pixel at the left,
    // right and top, one lies wholly outside and one has no width. Doubled, (5, 10, 50, 25)
    // becomes the clip itself, while a width of 51 ends at 112.
    const struct
    {
        Rectf drawn;
        bool scaled, kept;
    } cases[] = {
        { Rectf(10, 20, 100, 50), false, true }, { Rectf(40, 30, 20, 10), false, true }, { Rectf(9, 20, 101, 50), false, false },
        { Rectf(10, 20, 101, 50), false, false }, { Rectf(10, 19, 100, 51), false, false }, { Rectf(200, 20, 10, 10), false, false },
        { Rectf(10, 20, 0, 50), false, false },  { Rectf(5, 10, 50, 25), true, true },     { Rectf(5, 10, 51, 25), true, false },
    };
    for (const auto& c : cases)
    {
        device.SetViewMatrix(Matrix4x4f::identity);
        device.SetWorldMatrix(c.scaled ? doubled : Matrix4x4f::identity);
        EXPECT_EQ(c.kept, GUIClip::ClipTextureKeepsAll(c.drawn))
            << c.drawn.x << "," << c.drawn.y << " " << c.drawn.width << "x" << c.drawn.height << (c.scaled ? " doubled" : "");
    }
    device.SetWorldMatrix(Matrix4x4f::identity);
}

// The repaint's matrices put the pushed group's local origin at its pixel counted from the top,
// and its clip texture matrix keeps the group's inside and drops what lies well outside it.
TEST_F(GUIClipGLES20Test, ARepaintDrawsLocalCoordinatesAtTheGroupsPixel)
{
    InputEvent repaint;
    repaint.type = InputEvent::kRepaint;
    GUIClip::Begin(repaint, InputEvent::kRepaint);
    // The matrices read below belong to this group, so they are fetched before Pop.
    GUIClip::Push(repaint, InputEvent::kRepaint, Rectf(10, 20, 100, 50), Vector2f(), Vector2f(), false);
    Matrix4x4f mvp;
    // No world matrix goes in, so the rectangles below are given in the group's local coordinates.
    MultiplyMatrices4x4(Device().GetProjectionMatrix(), Device().GetViewMatrix(), mvp);
    const Matrix4x4f clip = Device().GetBuiltinParamValues().GetMatrixParam(ClipMatrixIndex());

    Clear();
    Draw(0, 0, 100, 50, mvp, clip, false);
    // The group covers columns 10 to 109 and rows 20 to 69. The first four points are its corner
    // pixels, the other four lie one pixel past an edge.
    const struct { int x, y, red; } placed[] = {
        {10, 20, 255}, {109, 20, 255}, {10, 69, 255}, {109, 69, 255},
        {9, 20, 0},    {10, 19, 0},    {110, 69, 0},  {109, 70, 0},
    };
    for (const auto& c : placed)
        EXPECT_EQ(c.red, RedFromTop(c.x, c.y)) << c.x << "," << c.y;
    // The red byte is the lowest, so this value is opaque blue, the clear colour: nothing was
    // drawn there.
    EXPECT_EQ(0xffff0000u, ReadPixel(200, 200));

    Clear();
    // Local x from -40 to 140 lands on pixels -30 to 150, so pixel 2 is covered by the rectangle
    // and its red 0 must come from the clip texture. Row 45 is halfway down the group, which
    // leaves the side edges as the thing tested.
    Draw(-40, 0, 180, 50, mvp, clip, true);
    EXPECT_EQ(255, RedFromTop(60, 45));
    EXPECT_EQ(0, RedFromTop(2, 45));

    GUIClip::Pop(repaint, InputEvent::kRepaint);
    GUIClip::End(InputEvent::kRepaint);
}
