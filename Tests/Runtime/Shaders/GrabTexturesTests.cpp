/*
 * Runs grab passes against a fake camera and a fake texture pool and compares the calls they make,
 * in order. The fixture points the runtime hooks at free functions, which append text to the
 * GrabRecord behind s_Record and answer from its fields. A test sets those fields, applies a pass
 * of the compiled shader and reads the call list. Textures are released or forgotten explicitly,
 * since the grab code holds on to them between passes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/GrabTextures.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Pass.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/Utilities/Word.h"
#include "Tests/Runtime/Shaders/ShaderTestSupport.h"

using namespace Lumaform;

namespace
{
// What the camera and render-texture side was asked, in order.
struct GrabRecord
{
    std::vector<std::string> calls;
    char cameraObject = 0;
    char textures[16] = {};
    int nextTexture = 0;
    bool haveCamera = true;
    bool activeTarget = false;
    bool hdr = false;
    bool poolEmpty = false;
    Rectf viewport = Rectf(0, 0, 320, 240);
    Rectf renderRect = Rectf(0, 0, 320, 240);
    Matrix4x4f projection;

    // Turns a fake texture pointer back into its position in the array: the address of textures[1]
    // gives 1. Valid only for pointers that TempBuffer handed out.
    int TextureNumber(RenderTexture* texture) const { return (int)(reinterpret_cast<char*>(texture) - textures); }
};
// The hooks are plain function pointers without a context argument, so they reach the running
// test's record through this. It has to be set before a hook runs.
GrabRecord* s_Record = nullptr;

Camera* CurrentCamera()
{
    return s_Record->haveCamera ? reinterpret_cast<Camera*>(&s_Record->cameraObject) : nullptr;
}

Rectf Viewport(Camera*) { return s_Record->viewport; }
Rectf RenderRectangle(Camera*) { return s_Record->renderRect; }
void Projection(Camera*, Matrix4x4f& out) { out = s_Record->projection; }
bool RendersHDR(Camera*) { return s_Record->hdr; }
bool Enabled() { return true; }

bool ActiveSize(int& width, int& height)
{
    // On false, width and height are left untouched and the caller has to take its size from
    // elsewhere.
    if (!s_Record->activeTarget)
        return false;
    width = 64;
    height = 32;
    return true;
}

RenderTexture* TempBuffer(int width, int height, int depth, int format)
{
    // Logged before the empty-pool check, so a failed request still shows up in the list.
    s_Record->calls.push_back(Format("take %dx%d depth %d format %d", width, height, depth, format));
    if (s_Record->poolEmpty)
        return nullptr;
    // Numbers are not reused after a return, so a second take is told apart from the first: the
    // textures come out as 0, 1, 2.
    return reinterpret_cast<RenderTexture*>(&s_Record->textures[s_Record->nextTexture++]);
}

void ReleaseBuffer(RenderTexture* texture)
{
    s_Record->calls.push_back(Format("return %d", s_Record->TextureNumber(texture)));
}

void GrabPixels(RenderTexture* texture, int x, int y, int width, int height)
{
    s_Record->calls.push_back(Format("grab %d at %d,%d %dx%d", s_Record->TextureNumber(texture), x, y, width, height));
}

void TexelSign(RenderTexture* texture, bool positive)
{
    s_Record->calls.push_back(Format("texel sign %d %s", s_Record->TextureNumber(texture), positive ? "+" : "-"));
}

void FilterMode(RenderTexture* texture, int mode)
{
    s_Record->calls.push_back(Format("filter %d %d", s_Record->TextureNumber(texture), mode));
}

TexEnv* SetGlobal(RenderTexture* texture, int name)
{
    FastPropertyName property;
    // The hook gets the bare property index, so it is put straight into a FastPropertyName instead
    // of going through Init.
    property.index = name;
    s_Record->calls.push_back(Format("publish %d as %s", s_Record->TextureNumber(texture), property.GetName()));
    // Creates the property in the global sheet, where Global() finds it later. The returned TexEnv
    // starts with a reset matrix, so a projection seen there afterwards was written by the grab
    // code.
    TexEnv* env = GetGlobalPropertySheet()->GetOrCreateTextureProperty(property).texEnv;
    env->ResetMatrix();
    return env;
}

class GrabTexturesTest : public ShaderTest
{
protected:
    void SetUp() override
    {
        ShaderTest::SetUp();
        s_Record = &m_Record;
        m_Record.projection.SetPerspective(60.0f, 4.0f / 3.0f, 0.3f, 100.0f);
        ShaderRuntimeHooks& hooks = GetShaderRuntimeHooks();
        hooks.getCurrentCamera = &CurrentCamera;
        hooks.getScreenViewportRect = &Viewport;
        hooks.getRenderRectangle = &RenderRectangle;
        hooks.getProjectionMatrix = &Projection;
        hooks.rendersHDR = &RendersHDR;
        hooks.areRenderTexturesEnabled = &Enabled;
        hooks.getActiveRenderTextureSize = &ActiveSize;
        hooks.getTempBuffer = &TempBuffer;
        hooks.releaseTempBuffer = &ReleaseBuffer;
        hooks.grabPixels = &GrabPixels;
        hooks.setTexelSizeYSign = &TexelSign;
        hooks.setFilterMode = &FilterMode;
        hooks.setGlobalProperty = &SetGlobal;

        // Pass 0 is the named grab and pass 1 the unnamed one, which publishes as _GrabTexture.
        // The tests pick them by these numbers.
        m_Shader = Compile("Shader \"G\" { SubShader { GrabPass { \"_Behind\" } GrabPass { } Pass { } } }");
        ASSERT_TRUE(m_Shader != nullptr) << DescribeErrors(m_Errors);
    }
    void TearDown() override
    {
        // The grab code may still hold pointers into m_Record, which dies with this fixture.
        // Dropping them here keeps the next test from returning them.
        ForgetGrabTextures();
        m_Shader.reset();
        s_Record = nullptr;
        ShaderTest::TearDown();
    }

    const ChannelAssigns* Apply(int pass) { return m_Shader->GetSubShader(0).GetPass(pass)->ApplyPass(m_Shader->GetDefaultProperties()); }
    TexEnv* Global(const char* name)
    {
        FastPropertyName property;
        property.Init(name);
        return GetGlobalPropertySheet()->GetTexEnv(property);
    }

    GrabRecord m_Record;
    std::unique_ptr<IntShader> m_Shader;
};

TEST_F(GrabTexturesTest, ANamedGrabIsTakenOncePerCamera)
{
    // A grab pass draws nothing itself, so it gives back no channel assignments.
    EXPECT_EQ(nullptr, Apply(0));
    EXPECT_EQ(nullptr, Apply(0));
    // The second line of calls belongs to the second Apply: it takes and grabs nothing, but sets
    // the filter and publishes texture 0 again.
    std::vector<std::string> expected = {
        "take 320x240 depth 2 format 7", "grab 0 at 0,0 320x240", "texel sign 0 -", "filter 0 1", "publish 0 as _Behind",
        "filter 0 1", "publish 0 as _Behind",
    };
    EXPECT_EQ(expected, m_Record.calls);

    m_Record.calls.clear();
    ReleaseGrabTextures();
    EXPECT_EQ(std::vector<std::string>{"return 0"}, m_Record.calls);

    // The next camera grabs again.
    m_Record.calls.clear();
    Apply(0);
    ASSERT_FALSE(m_Record.calls.empty());
    EXPECT_EQ("take 320x240 depth 2 format 7", m_Record.calls[0]);
    EXPECT_EQ("grab 1 at 0,0 320x240", m_Record.calls[1]);
}

TEST_F(GrabTexturesTest, AnUnnamedGrabReturnsThePreviousTextureFirst)
{
    Apply(1);
    Apply(1);
    // Unlike a named grab, each use copies the screen anew. The old texture goes back before the
    // new one is taken, so the unnamed grab holds one texture at a time.
    std::vector<std::string> expected = {
        "take 320x240 depth 2 format 7", "grab 0 at 0,0 320x240", "texel sign 0 -", "filter 0 1", "publish 0 as _GrabTexture",
        "return 0", "take 320x240 depth 2 format 7", "grab 1 at 0,0 320x240", "texel sign 1 -", "filter 1 1", "publish 1 as _GrabTexture",
    };
    EXPECT_EQ(expected, m_Record.calls);

    Apply(0);
    m_Record.calls.clear();
    ReleaseGrabTextures();
    // Texture 1 is the last unnamed grab and 2 the named one just taken. Texture 0 was already
    // returned by the second Apply, so it must not appear again.
    EXPECT_EQ((std::vector<std::string>{"return 1", "return 2"}), m_Record.calls);
    m_Record.calls.clear();
    ReleaseGrabTextures();
    EXPECT_TRUE(m_Record.calls.empty());
}

TEST_F(GrabTexturesTest, ThePublishedMatrixProjectsTheScreenOntoTheGrab)
{
    Apply(1);
    TexEnv* env = Global("_GrabTexture");
    ASSERT_TRUE(env != nullptr);
    // The same value that TexGen EyeLinear gives for a texture property in IntShaderTests.
    EXPECT_EQ(3, env->GetTexGen());
    // Maps clip space from -1..1 to 0..1 after the divide by w. Row 0 gives 0.5x + 0.5w, so x = -w
    // becomes 0 and x = w becomes w, which divides to 1.
    const Matrix4x4f bias(0.5f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f);
    Matrix4x4f expected = bias * m_Record.projection;
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(expected[i], env->GetOwnMatrix()[i], 1e-6f) << i;
    // Row 1 of the product: the projection's row 1 and row 3, halved.
    EXPECT_NEAR(0.5f * m_Record.projection.Get(1, 1) + 0.5f * m_Record.projection.Get(3, 1), env->GetOwnMatrix().Get(1, 1), 1e-6f);
    EXPECT_FALSE(env->IsIdentity());
}

TEST_F(GrabTexturesTest, SizeFormatAndRectangle)
{
    m_Record.viewport = Rectf(5, 5, 100.4f, 50.6f);
    // The origin comes from this rectangle, not from the viewport's 5,5: 10.5 rounds to 11 and
    // 20.4 to 20. The size 100.4 by 50.6 rounds to 100x51.
    m_Record.renderRect = Rectf(10.5f, 20.4f, 99.6f, 50.5f);
    m_Record.hdr = true;
    Apply(1);
    ASSERT_GE(m_Record.calls.size(), 2u);
    EXPECT_EQ("take 100x51 depth 2 format 9", m_Record.calls[0]);
    EXPECT_EQ("grab 0 at 11,20 100x51", m_Record.calls[1]);

    m_Record.calls.clear();
    // An active render texture overrides the viewport, so its 64x32 is requested although the
    // viewport still measures 100.4 by 50.6.
    m_Record.activeTarget = true;
    m_Record.hdr = false;
    Apply(0);
    ASSERT_FALSE(m_Record.calls.empty());
    EXPECT_EQ("take 64x32 depth 2 format 7", m_Record.calls[0]);
}

TEST_F(GrabTexturesTest, NothingIsGrabbedWithoutCameraViewportOrTexture)
{
    m_Record.haveCamera = false;
    Apply(0);
    Apply(1);
    EXPECT_TRUE(m_Record.calls.empty());

    m_Record.haveCamera = true;
    // Sizes that give no usable whole number: zero, negative, -0.2 which rounds to zero, not a
    // number, and 1e20 which is beyond int. They must be turned down before a texture is
    // requested.
    for (Rectf viewport : {Rectf(0, 0, 0, 240), Rectf(0, 0, 320, -10), Rectf(0, 0, -0.2f, 100), Rectf(0, 0, NAN, 10),
                           Rectf(0, 0, 1e20f, 10)})
    {
        m_Record.viewport = viewport;
        Apply(0);
        Apply(1);
        EXPECT_TRUE(m_Record.calls.empty()) << viewport.width << "x" << viewport.height;
    }

    // The pool has nothing to give: nothing is grabbed or published, and the next use asks again.
    m_Record.viewport = Rectf(0, 0, 16, 16);
    m_Record.poolEmpty = true;
    Apply(0);
    Apply(0);
    Apply(1);
    EXPECT_EQ((std::vector<std::string>{"take 16x16 depth 2 format 7", "take 16x16 depth 2 format 7", "take 16x16 depth 2 format 7"}),
              m_Record.calls);
    // SetGlobal is what creates this property, so its absence shows that nothing was published.
    EXPECT_TRUE(Global("_GrabTexture") == nullptr);
    m_Record.calls.clear();
    ReleaseGrabTextures();
    EXPECT_TRUE(m_Record.calls.empty());
}

TEST_F(GrabTexturesTest, ForgottenTexturesAreNotReturned)
{
    Apply(0);
    Apply(1);
    ForgetGrabTextures();
    m_Record.calls.clear();
    ReleaseGrabTextures();
    EXPECT_TRUE(m_Record.calls.empty());
    // With a texture still held, an unnamed grab would begin with a return; after forgetting, it
    // begins with a take.
    Apply(1);
    ASSERT_FALSE(m_Record.calls.empty());
    EXPECT_EQ("take 320x240 depth 2 format 7", m_Record.calls[0]) << "no return of the forgotten texture";
}

TEST_F(GrabTexturesTest, GrabPassesNeedRenderTexturesAndNonPowerOfTwoTextures)
{
    Pass& grab = *m_Shader->GetSubShader(0).GetPass(0);
    EXPECT_TRUE(grab.IsSupported(nullptr));
    gGraphicsCaps.npotLevel = 1;
    EXPECT_TRUE(grab.IsSupported(nullptr));
    gGraphicsCaps.npotLevel = 0;
    EXPECT_FALSE(grab.IsSupported(nullptr));
    // Put back so that the missing hook is the only reason left for the pass to be unsupported. A
    // null hook counts as render textures being off.
    gGraphicsCaps.npotLevel = 2;
    GetShaderRuntimeHooks().areRenderTexturesEnabled = nullptr;
    EXPECT_FALSE(grab.IsSupported(nullptr));
}
}
