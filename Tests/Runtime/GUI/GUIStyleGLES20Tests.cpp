#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>

#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/GUI/GUIClip.h"
#include "Runtime/GUI/GUIPictureQueue.h"
#include "Runtime/GUI/InputEvent.h"
#include "Runtime/GUI/GUIStyle.h"
#include "Runtime/GUI/Private/TextMeshGenerator2.h"
#include "Runtime/GUI/TextUtil.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureTestSupport.h"
#include "Tests/Runtime/Filters/Misc/FontTestSupport.h"

namespace
{
unsigned Opaque(unsigned rgb)
{
    return rgb << 8 | 0xFF;
}
unsigned WhiteTexel(int, int) { return 0xFFFFFFFFu; }
unsigned RedTexel(int, int) { return 0xFF0000FFu; }
unsigned BlueTexel(int, int) { return 0x0000FFFFu; }


// Styles drawn by the built-in GUI shaders (made from their sources) on the 128 x 128 Mesa
// pbuffer, in the GUI's y-down pixel space with an open clip; the default font is a rectangle
// font of solid 10 x 15 glyphs and 5 px spaces.
class GUIStyleGLES20Test : public CameraGLES20Test
{
public:
    using CameraTest::MakeShader;
    using CameraTest::Track;
    void Clear()
    {
        const float black[4] = { 0, 0, 0, 1 };
        GfxDevice& device = GetGfxDevice();
        device.SetViewport(0, 0, 128, 128);
        device.Clear(kGfxClearAll, black, 1.0f, 0);
        LoadPixelMatrix(Rectf(0, 128, 128, -128), true, true);
        device.SetWorldMatrix(Matrix4x4f::identity);
        GUIClip::SetGUIClipRect(Rectf(0, 0, 128, 128));
    }

protected:
    void SetUp() override
    {
        SetClassRegistrationFunction(Font::GetClassIDStatic(), &RegisterClass_Font, &Font::RegisterClassRecord);
        CameraGLES20Test::SetUp();
        if (HasFatalFailure())
            return;
        InitializeBuiltinTextures();
        GUITextureTest::InstallBuiltinShader(MakeShader(GUITextureTest::BuiltinShaderText("Internal-GUITexture.shader")));
        for (const char* name : { "Internal-GUITextureClip.shader", "Internal-GUITextureClipText.shader", "Internal-GUITextureBlit.shader" })
            GUITextureTest::AddBuiltinResource(name, MakeShader(GUITextureTest::BuiltinShaderText(name)));
        GUIClip::CreateState();
        GUIStyleGlobals::SetEnabled(true);
        m_Font = static_cast<Font*>(Track(MakeRectangleFont(10.0f, 5.0f, 15.0f)));
        m_Atlas = static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(256, 1, false, &WhiteTexel)));
        m_Font->SetTexture(m_Atlas);
        GUIStyleGlobals::SetDefaultFont(m_Font);
        Clear();
    }
    void TearDown() override
    {
        TextMeshGenerator2::Flush();
        for (Vorna::Material* material : { GUIStyleGlobals::GetClipMaterial(), GUIStyleGlobals::GetTextMaterial(), GUIStyleGlobals::GetBlitMaterial() })
            if (material != nullptr)
                DestroySingleObject(material);
        GUIStyleGlobals::SetEnabled(true);
        GUIStyleGlobals::SetDefaultFont(nullptr);
        GUIClip::DestroyState();
        GUITextureTest::UninstallBuiltinShader();
        CameraGLES20Test::TearDown();
    }

    Texture2D* Background(unsigned (*texel)(int, int))
    {
        return static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(4, 4, false, texel)));
    }
    UTF16String Text(const std::u16string& text)
    {
        m_Texts.push_back(text);
        return UTF16String(reinterpret_cast<const UInt16*>(m_Texts.back().data()), (int)m_Texts.back().size());
    }
    // The colour at (x, y) of the y-down GUI space.
    uint32_t At(int x, int y) { return ReadPixelRGBA(x, 127 - y); }
    // Whether the pixel of the y-down space is lit (not the black background).
    bool Lit(int x, int y) { return (At(x, y) & 0xFFFFFFu) != 0; }
    // The lit pixels' bounding rectangle (x, y, right, bottom exclusive) within the first rows and columns.
    void LitBounds(int size, int bounds[4])
    {
        bounds[0] = bounds[1] = size;
        bounds[2] = bounds[3] = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (Lit(x, y))
                {
                    bounds[0] = std::min(bounds[0], x);
                    bounds[1] = std::min(bounds[1], y);
                    bounds[2] = std::max(bounds[2], x + 1);
                    bounds[3] = std::max(bounds[3], y + 1);
                }
    }

    Font* m_Font = nullptr;
    Texture2D* m_Atlas = nullptr;
    std::list<std::u16string> m_Texts;
};
} // namespace

// Draw rounds the edges (0.4 + 10.4 reaches 11), the selection draw each value by itself.
TEST_F(GUIStyleGLES20Test, DrawRoundsTheEdgesAndTheSelectionDrawEachValue)
{
    GUIStyle style;
    style.states[0].background = Background(&WhiteTexel)->GetInstanceID();
    style.Draw(Rectf(0.4f, 0.4f, 10.4f, 10.4f), Text(u""), nullptr, false, false, false, false);
    int bounds[4];
    LitBounds(20, bounds);
    EXPECT_EQ(0, bounds[0]);
    EXPECT_EQ(0, bounds[1]);
    EXPECT_EQ(11, bounds[2]);
    EXPECT_EQ(11, bounds[3]);
    ExpectPixelNear(At(5, 5), 255, 255, 255, 255, 0);

    Clear();
    style.DrawWithTextSelection(Rectf(0.4f, 0.4f, 10.4f, 10.4f), Text(u""), nullptr, false, false, false, false, false, 0, 0,
                                ColorRGBAf(1, 1, 1, 1), ColorRGBAf(1, 1, 1, 1));
    LitBounds(20, bounds);
    EXPECT_EQ(0, bounds[0]);
    EXPECT_EQ(0, bounds[1]);
    EXPECT_EQ(10, bounds[2]);
    EXPECT_EQ(10, bounds[3]);
}

TEST_F(GUIStyleGLES20Test, TheChosenStateDrawsItsBackgroundAndTheDisabledGUIHalvesAlpha)
{
    GUIStyle style;
    style.states[0].background = Background(&RedTexel)->GetInstanceID();
    GUIStyle withHover = style;
    withHover.states[1].background = Background(&BlueTexel)->GetInstanceID();
    struct Case
    {
        const char* name;
        const GUIStyle* style;
        bool hover, enabled;
        unsigned expected;
    };
    const Case cases[] = {
        { "normal", &style, false, true, Opaque(0xFF0000) },
        { "hover without background", &style, true, true, Opaque(0xFF0000) },
        { "hover with background", &withHover, true, true, Opaque(0x0000FF) },
        { "disabled hover", &withHover, true, false, Opaque(0x800000) },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear();
        GUIStyleGlobals::SetEnabled(c.enabled);
        c.style->Draw(Rectf(10, 10, 20, 20), Text(u""), nullptr, c.hover, false, false, false);
        GUIStyleGlobals::SetEnabled(true);
        const uint32_t pixel = At(20, 20);
        ExpectPixelNear(pixel, c.expected >> 24, (c.expected >> 16) & 0xFF, (c.expected >> 8) & 0xFF, int(pixel >> 24), 1);
        ExpectPixelNear(At(9, 20), 0, 0, 0, 255, 0);
    }
}

// The text lands on its placement: two solid glyphs of 10 x 15 centred in the padded rectangle,
// in the text colour, at half alpha when the GUI is disabled.
TEST_F(GUIStyleGLES20Test, TextIsDrawnInItsRectangleInTheStateTextColour)
{
    GUIStyle style;
    style.alignment = 4;
    style.padding.left = style.padding.right = style.padding.top = style.padding.bottom = 2;
    style.states[0].textColor = ColorRGBAf(0, 1, 0, 1);
    for (bool enabled : { true, false })
    {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        Clear();
        GUIStyleGlobals::SetEnabled(enabled);
        style.Draw(Rectf(0, 0, 55, 41), Text(u"Hi"), nullptr, false, false, false, false);
        GUIStyleGlobals::SetEnabled(true);
        // Content 51 x 37 at (2, 2); text 20 x 15 at x floor(15.5 + 2 + 0.5) = 18, y floor(11 + 2 + 0.5) = 13.
        int bounds[4];
        LitBounds(64, bounds);
        EXPECT_EQ(18, bounds[0]);
        EXPECT_EQ(13, bounds[1]);
        EXPECT_EQ(38, bounds[2]);
        EXPECT_EQ(28, bounds[3]);
        const uint32_t pixel = At(25, 20);
        ExpectPixelNear(pixel, 0, enabled ? 255 : 128, 0, int(pixel >> 24), 1);
    }
}

// Text wider than the padded rectangle is cut to it when the style clips (the clip texture's
// sampled edge lies within 2 pixels of the far edge) and runs on when it does not; the clip
// rectangle is given back afterwards.
TEST_F(GUIStyleGLES20Test, AClippedContentStaysInsideThePaddedRectangle)
{
    GUIStyle style;
    style.padding.left = 4;
    style.states[0].textColor = ColorRGBAf(1, 1, 1, 1);
    for (int clipping : { 1, 0 })
    {
        SCOPED_TRACE(clipping);
        Clear();
        style.clipping = clipping;
        style.Draw(Rectf(0, 0, 30, 20), Text(u"WWWWW"), nullptr, false, false, false, false);
        int bounds[4];
        LitBounds(64, bounds);
        EXPECT_EQ(4, bounds[0]);
        if (clipping != 0)
        {
            EXPECT_LE(bounds[2], 30);
            EXPECT_GE(bounds[2], 28);
        }
        else
            EXPECT_EQ(54, bounds[2]);
        ASSERT_NE(nullptr, GUIClip::GetState());
        EXPECT_FLOAT_EQ(128.0f, GUIClip::GetState()->clipRect.width);
    }
}

// Selection and cursor lie under the text: a two-character selection of a one-line text, and the
// cursor one pixel wide and one line high.
TEST_F(GUIStyleGLES20Test, SelectionAndCursorAreDrawnWithKeyboardFocusOnly)
{
    GUIStyle style;
    style.states[0].textColor = ColorRGBAf(0, 0, 0, 0);
    const ColorRGBAf cursor(1, 0, 0, 1), selection(0, 0, 1, 1);
    style.DrawWithTextSelection(Rectf(0, 0, 100, 30), Text(u"abcd"), nullptr, false, false, false, false, false, 1, 3, cursor, selection);
    int bounds[4];
    LitBounds(64, bounds);
    EXPECT_EQ(64, bounds[0]) << "nothing without keyboard focus";

    style.DrawWithTextSelection(Rectf(0, 0, 100, 30), Text(u"abcd"), nullptr, false, false, false, true, false, 1, 3, cursor, selection);
    LitBounds(64, bounds);
    EXPECT_EQ(10, bounds[0]);
    EXPECT_EQ(0, bounds[1]);
    EXPECT_EQ(31, bounds[2]);
    EXPECT_EQ(15, bounds[3]);
    ExpectPixelNear(At(20, 7), 0, 0, 255, 255, 0);

    Clear();
    style.DrawWithTextSelection(Rectf(0, 0, 100, 30), Text(u"abcd"), nullptr, false, false, false, true, false, 2, 2, cursor, selection);
    LitBounds(64, bounds);
    EXPECT_EQ(20, bounds[0]);
    EXPECT_EQ(21, bounds[2]);
    EXPECT_EQ(15, bounds[3]);
    ExpectPixelNear(At(20, 7), 255, 0, 0, 255, 0);
}

TEST_F(GUIStyleGLES20Test, WithoutAnyFontTheBackgroundIsDrawnAndTheTextIsNot)
{
    GUIStyleGlobals::SetDefaultFont(nullptr);
    DestroySingleObject(m_Font);
    m_Font = nullptr;
    GUIStyle style;
    style.states[0].background = Background(&RedTexel)->GetInstanceID();
    style.states[0].textColor = ColorRGBAf(1, 1, 1, 1);
    style.Draw(Rectf(0, 0, 40, 20), Text(u"Hello"), nullptr, false, false, false, false);
    EXPECT_NE(Logged().end(), std::find(Logged().begin(), Logged().end(), "Couldn't load default font or font material!"));
    int bounds[4];
    LitBounds(64, bounds);
    EXPECT_EQ(40, bounds[2]);
    ExpectPixelNear(At(10, 10), 255, 0, 0, 255, 0);
}

namespace
{
unsigned Gradient(int x, int y)
{
    return unsigned(x * 37 & 255) << 24 | unsigned(y * 53 & 255) << 16 | unsigned((x + y) * 11 & 255) << 8 | 0xFFu;
}

// Pictures drawn as the GUI draws them, with every built-in GUI shader and a 128 x 128 screen, over
// a gradient; the reference is the same picture drawn by the unclipped picture shader, which
// samples its texture. The same suite as the styles': the GL context and the clip texture made in
// it live as long as the suite.
struct PictureScene
{
    explicit PictureScene(GUIStyleGLES20Test& test) : m_Test(test)
    {
        for (const char* name : { "Internal-GUITextureUnclipped.shader", "Internal-GUITextureOpaque.shader", "Internal-GUIColor.shader",
                                  "Internal-GUIColorOpaque.shader", "Internal-BlitCopy.shader" })
            GUITextureTest::AddBuiltinResource(name, test.MakeShader(GUITextureTest::BuiltinShaderText(name)));
        m_Sampled = static_cast<Vorna::Material*>(test.Track(
            Vorna::Material::CreateMaterial(*test.MakeShader(GUITextureTest::BuiltinShaderText("Internal-GUITextureUnclipped.shader")), 0)));
        m_Screen.SetScreenSizeDirect(128, 128);
        m_PreviousScreen = ReplaceScreenManager(&m_Screen);
        m_Gradient = static_cast<Texture2D*>(test.Track(GUITextureTest::MakeTexture(128, 128, false, &Gradient)));
    }
    ~PictureScene()
    {
        GUIStyleGlobals::ForgetPictureMaterials();
        ReplaceScreenManager(m_PreviousScreen);
    }
    void DrawBackground()
    {
        m_Test.Clear();
        DrawGUITexture(Rectf(0, 0, 128, 128), m_Gradient, ColorRGBA32(255, 255, 255, 255), m_Sampled);
    }
    // A 12 x 12 frame: a ring two texels wide of opaque brown around clear texels.
    Texture2D* Frame()
    {
        return static_cast<Texture2D*>(m_Test.Track(GUITextureTest::MakeTexture(12, 12, false, [](int x, int y) {
            return x >= 2 && x < 10 && y >= 2 && y < 10 ? 0u : 0x785A32FFu;
        })));
    }
    Texture2D* OneColor(ColorRGBA32 color)
    {
        s_Texel = unsigned(color.r) << 24 | unsigned(color.g) << 16 | unsigned(color.b) << 8 | color.a;
        return static_cast<Texture2D*>(m_Test.Track(GUITextureTest::MakeTexture(8, 8, false, [](int, int) { return s_Texel; })));
    }
    static std::vector<uint32_t> Screen()
    {
        std::vector<uint32_t> pixels(128 * 128);
        gGL.glPixelStorei(GL_PACK_ALIGNMENT, 1);
        gGL.glReadPixels(0, 0, 128, 128, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    static int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
    {
        int count = 0;
        for (size_t i = 0; i < a.size(); ++i)
            count += a[i] != b[i];
        return count;
    }

    inline static unsigned s_Texel = 0;
    GUIStyleGLES20Test& m_Test;
    ScreenManager m_Screen;
    ScreenManager* m_PreviousScreen = nullptr;
    Vorna::Material* m_Sampled = nullptr;
    Texture2D* m_Gradient = nullptr;
};
} // namespace

// A picture of one colour, drawn as that colour times the GUI colour, has the pixels of the sampled
// picture: opaque, translucent and clear texels, tinted and halved colours, plain and nine-sliced,
// covering part of the screen or all of it.
TEST_F(GUIStyleGLES20Test, APictureOfOneColourHasThePixelsOfItsSampledPicture)
{
    PictureScene scene(*this);
    const ColorRGBA32 texels[] = { ColorRGBA32(200, 100, 50, 255), ColorRGBA32(40, 180, 220, 128), ColorRGBA32(10, 20, 30, 0) };
    const ColorRGBA32 colors[] = { ColorRGBA32(255, 255, 255, 255), ColorRGBA32(255, 255, 255, 128), ColorRGBA32(128, 64, 255, 255),
                                   ColorRGBA32(77, 200, 13, 191) };
    const Rectf rects[] = { Rectf(5.4f, 7.6f, 60, 40), Rectf(0, 0, 128, 128) };
    for (const ColorRGBA32& texel : texels)
        for (const ColorRGBA32& color : colors)
            for (const Rectf& rect : rects)
                for (int border : { 0, 3 })
                {
                    SCOPED_TRACE(testing::Message() << "texel (" << int(texel.r) << ", " << int(texel.g) << ", " << int(texel.b) << ", "
                                                    << int(texel.a) << "), colour (" << int(color.r) << ", " << int(color.g) << ", "
                                                    << int(color.b) << ", " << int(color.a) << "), " << rect.width << " wide, border "
                                                    << border);
                    Texture2D* picture = scene.OneColor(texel);
                    scene.DrawBackground();
                    ASSERT_TRUE(GUIClip::ClipTextureKeepsAll(SnapGUIRect(rect))) << "the picture needs its clip";
                    DrawGUITexture(rect, picture, border, border, border, border, color, scene.m_Sampled);
                    const std::vector<uint32_t> sampled = scene.Screen();
                    scene.DrawBackground();
                    GUIStyleGlobals::DrawGUIPicture(rect, picture, Rectf(0, 0, 1, 1), border, border, border, border, color,
                                                    GUIStyleGlobals::GetClipMaterial());
                    EXPECT_EQ(0, scene.Differing(sampled, scene.Screen()));
                }
}

// A picture of opaque texels has the pixels of its sampled picture, white (sampled without the
// colour's product) or tinted: magnified, at one texel a pixel, shrunk, at fractional places, plain
// and nine-sliced.
TEST_F(GUIStyleGLES20Test, AnOpaquePictureHasThePixelsOfItsSampledPicture)
{
    PictureScene scene(*this);
    Texture2D* small = static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(16, 16, false, &Gradient)));
    Texture2D* odd = static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(37, 23, false, &Gradient)));
    ASSERT_TRUE(small->IsOpaque());
    ASSERT_TRUE(odd->IsOpaque());
    const ColorRGBA32 colors[] = { ColorRGBA32(255, 255, 255, 255), ColorRGBA32(128, 64, 255, 255) };
    const Rectf rects[] = { Rectf(5.4f, 7.6f, 60, 40), Rectf(10, 20, 37, 23), Rectf(3, 3, 16, 16), Rectf(0, 0, 128, 128), Rectf(2, 9, 11, 7) };
    for (Texture2D* picture : { small, odd })
        for (const ColorRGBA32& color : colors)
            for (const Rectf& rect : rects)
                for (int border : { 0, 3 })
                {
                    SCOPED_TRACE(testing::Message() << picture->GetDataWidth() << " texels wide, colour (" << int(color.r) << ", "
                                                    << int(color.g) << ", " << int(color.b) << "), " << rect.width << " x " << rect.height
                                                    << " at " << rect.x << ", " << rect.y << ", border " << border);
                    scene.DrawBackground();
                    DrawGUITexture(rect, picture, border, border, border, border, color, scene.m_Sampled);
                    const std::vector<uint32_t> sampled = scene.Screen();
                    scene.DrawBackground();
                    GUIStyleGlobals::DrawGUIPicture(rect, picture, Rectf(0, 0, 1, 1), border, border, border, border, color,
                                                    GUIStyleGlobals::GetClipMaterial());
                    EXPECT_EQ(0, scene.Differing(sampled, scene.Screen()));
                }
}

// Only a picture over every pixel of the screen may stand as a clear: one a pixel short of an edge,
// in a smaller viewport, under a scissor or turned leaves the screen's other pixels as they were.
TEST_F(GUIStyleGLES20Test, APictureCoversTheScreenOnlyOverEveryPixelOfIt)
{
    PictureScene scene(*this);
    // The picture one pixel short of the bottom keeps the gradient's last row.
    scene.DrawBackground();
    const std::vector<uint32_t> before = scene.Screen();
    GUIStyleGlobals::DrawGUIPicture(Rectf(0, 0, 128, 127), scene.OneColor(ColorRGBA32(100, 150, 200, 255)), Rectf(0, 0, 1, 1), 0, 0, 0, 0,
                                    ColorRGBA32(255, 255, 255, 255), GUIStyleGlobals::GetClipMaterial());
    const std::vector<uint32_t> after = scene.Screen();
    for (int x = 0; x < 128; ++x)
    {
        EXPECT_EQ(before[x], after[x]) << "bottom row, x " << x;
        EXPECT_EQ(0xFFC89664u, after[128 + x]) << "row above, x " << x;
    }

    GfxDevice& device = GetGfxDevice();
    EXPECT_TRUE(GUIClip::CoversScreen(Rectf(0, 0, 128, 128)));
    EXPECT_TRUE(GUIClip::CoversScreen(Rectf(-10, -10, 150, 150)));
    for (const Rectf& rect : { Rectf(1, 0, 127, 128), Rectf(0, 0, 127, 128), Rectf(0, 1, 128, 127), Rectf(0, 0, 128, 127) })
        EXPECT_FALSE(GUIClip::CoversScreen(rect)) << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;

    device.SetScissorRect(0, 0, 64, 64);
    EXPECT_FALSE(GUIClip::CoversScreen(Rectf(0, 0, 128, 128))) << "scissored";
    device.DisableScissor();

    Matrix4x4f turned;
    turned.SetTR(Vector3f(64, 64, 0), Quaternionf(0, 0, 0.38268343f, 0.92387953f));
    device.SetWorldMatrix(turned);
    EXPECT_FALSE(GUIClip::CoversScreen(Rectf(-200, -200, 400, 400))) << "turned";
    device.SetWorldMatrix(Matrix4x4f::identity);

    device.SetViewport(0, 0, 64, 128);
    EXPECT_FALSE(GUIClip::CoversScreen(Rectf(0, 0, 128, 128))) << "a smaller viewport";
    device.SetViewport(0, 0, 128, 128);
}

// A nine-slice whose centre samples only clear texels has the pixels of the whole sampled frame:
// centres stretched, of no texels, reaching the ring, drawn smaller than their texels, tinted.
TEST_F(GUIStyleGLES20Test, ANineSliceWithAClearCentreHasThePixelsOfTheWholeFrame)
{
    PictureScene scene(*this);
    Texture2D* frame = scene.Frame();
    const struct
    {
        Rectf rect;
        int border;
        ColorRGBA32 color;
    } cases[] = {
        { Rectf(4, 6, 100, 70), 3, ColorRGBA32(255, 255, 255, 255) }, { Rectf(4, 6, 100, 70), 6, ColorRGBA32(255, 255, 255, 255) },
        { Rectf(4, 6, 100, 70), 2, ColorRGBA32(255, 255, 255, 255) }, { Rectf(10.5f, 3, 9, 9), 3, ColorRGBA32(255, 255, 255, 255) },
        { Rectf(0, 0, 128, 128), 4, ColorRGBA32(128, 200, 90, 160) },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rect.width << " x " << c.rect.height << ", border " << c.border);
        scene.DrawBackground();
        DrawGUITexture(c.rect, frame, c.border, c.border, c.border, c.border, c.color, scene.m_Sampled);
        const std::vector<uint32_t> sampled = scene.Screen();
        scene.DrawBackground();
        GUIStyleGlobals::DrawGUIPicture(c.rect, frame, Rectf(0, 0, 1, 1), c.border, c.border, c.border, c.border, c.color,
                                        GUIStyleGlobals::GetClipMaterial());
        EXPECT_EQ(0, scene.Differing(sampled, scene.Screen()));
    }
}

// The pictures of a repaint are held back: one whose pixels all lie under a later opaque picture is
// not drawn (the GUI pixel count drops by its area), and the screen is the one the pictures drawn at
// once give. A picture partly covered, under a translucent or a clipped one, or drawn before another
// kind of draw (which draws the held pictures first) is drawn.
TEST_F(GUIStyleGLES20Test, APictureWhollyUnderALaterOpaqueOneIsNotDrawn)
{
    PictureScene scene(*this);
    Texture2D* opaque = scene.Frame();
    Texture2D* solid = static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(16, 16, false, &Gradient)));
    Texture2D* glass = scene.OneColor(ColorRGBA32(40, 180, 220, 128));
    ASSERT_TRUE(solid->IsOpaque());
    auto picture = [](const Rectf& rect, Texture2D* texture, ColorRGBA32 color) {
        GUIStyleGlobals::DrawGUIPicture(rect, texture, Rectf(0, 0, 1, 1), 0, 0, 0, 0, color, GUIStyleGlobals::GetClipMaterial());
    };
    const ColorRGBA32 white(255, 255, 255, 255), halved(255, 255, 255, 128);
    const Rectf under(10, 10, 40, 30), over(10, 10, 40, 30), wider(5, 5, 60, 50), aside(20, 5, 60, 50);
    const struct
    {
        const char* name;
        std::function<void()> draw;
        float skipped; // pixels not drawn
    } cases[] = {
        { "under an opaque one", [&] { picture(under, solid, white); picture(wider, solid, white); }, 40 * 30 },
        { "under one of its own rectangle", [&] { picture(under, opaque, white); picture(over, solid, white); }, 40 * 30 },
        { "a translucent one under an opaque one", [&] { picture(under, glass, white); picture(wider, solid, white); }, 40 * 30 },
        { "a framed nine-slice under an opaque one",
          [&] {
              GUIStyleGlobals::DrawGUIPicture(under, opaque, Rectf(0, 0, 1, 1), 3, 3, 3, 3, white, GUIStyleGlobals::GetClipMaterial());
              picture(wider, solid, white);
          },
          40 * 30 },
        { "partly covered", [&] { picture(under, solid, white); picture(aside, solid, white); }, 0 },
        { "drawn around an opaque one inside it", [&] { picture(Rectf(4, 4, 112, 112), solid, white); picture(Rectf(30, 30, 70, 70), solid, white); },
          70 * 70 },
        { "drawn around an opaque one over its corner",
          [&] { picture(Rectf(4, 4, 100, 100), solid, white); picture(Rectf(40, 40, 80, 80), solid, white); }, 64 * 64 },
        { "a translucent nine-slice drawn around an opaque one",
          [&] {
              GUIStyleGlobals::DrawGUIPicture(Rectf(4, 4, 112, 112), glass, Rectf(0, 0, 1, 1), 3, 3, 3, 3, white, GUIStyleGlobals::GetClipMaterial());
              picture(Rectf(30, 30, 70, 70), solid, white);
          },
          70 * 70 },
        { "around an opaque one, a translucent one between them",
          [&] {
              picture(Rectf(4, 4, 112, 112), solid, white);
              picture(Rectf(20, 20, 60, 60), glass, white);
              picture(Rectf(30, 30, 70, 70), solid, white);
          },
          70 * 70 },
        { "not around a translucent one", [&] { picture(Rectf(4, 4, 112, 112), solid, white); picture(Rectf(30, 30, 70, 70), solid, halved); }, 0 },
        { "under a translucent one", [&] { picture(under, solid, white); picture(wider, solid, halved); }, 0 },
        { "under a picture of translucent texels", [&] { picture(under, solid, white); picture(wider, glass, white); }, 0 },
        { "under a clipped one",
          [&] {
              picture(under, solid, white);
              GUIClip::SetGUIClipRect(Rectf(0, 0, 60, 128));
              picture(wider, solid, white);
              GUIClip::SetGUIClipRect(Rectf(0, 0, 128, 128));
          },
          0 },
        { "before another kind of draw",
          [&] {
              picture(under, solid, white);
              DrawGUITexture(Rectf(30, 20, 40, 30), glass, ColorRGBA32(255, 255, 255, 255), scene.m_Sampled);
              picture(wider, solid, white);
          },
          0 },
        { "under a turned one",
          [&] {
              picture(under, solid, white);
              Matrix4x4f turned;
              turned.SetTR(Vector3f(30, 25, 0), Quaternionf(0, 0, 0.38268343f, 0.92387953f));
              GetGfxDevice().SetWorldMatrix(turned);
              picture(Rectf(-60, -60, 120, 120), solid, white);
              GetGfxDevice().SetWorldMatrix(Matrix4x4f::identity);
          },
          0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        scene.DrawBackground();
        double before = GetGUIPixelsDrawn();
        c.draw();
        const double drawnAtOnce = GetGUIPixelsDrawn() - before;
        const std::vector<uint32_t> expected = scene.Screen();

        scene.DrawBackground();
        before = GetGUIPixelsDrawn();
        GUIPictureQueue::Begin();
        c.draw();
        GUIPictureQueue::End();
        EXPECT_EQ(drawnAtOnce - c.skipped, GetGUIPixelsDrawn() - before);
        EXPECT_EQ(0, scene.Differing(expected, scene.Screen()));
    }
}

// A copied picture (opaque texels in white) whose texture has a large rectangle of one colour draws
// the pixels that sample only that rectangle as its colour, the rest of its quad around them: the
// screen is the one the picture drawn at once gives, at one texel a pixel, magnified at fractional
// places, from a part of the texture, and under a later opaque picture. A shrunk, tinted or
// nine-sliced picture is drawn whole.
TEST_F(GUIStyleGLES20Test, ACopiedPictureDrawsItsPlainPartInItsColour)
{
    PictureScene scene(*this);
    // 80 x 80: a ring four texels wide, a stripe and a dot on a plain middle.
    Texture2D* framed = static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(80, 80, false, [](int x, int y) {
        if (x < 4 || y < 4 || x >= 76 || y >= 76)
            return 0xC83C32FFu;
        if (y >= 66 && y < 69)
            return 0xF0E080FFu;
        return x == 20 && y == 72 ? 0x102030FFu : 0x1E5AA0FFu;
    })));
    Texture2D* solid = static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(16, 16, false, &Gradient)));
    ASSERT_TRUE(framed->IsOpaque());
    int box[4];
    ColorRGBA32 plain;
    ASSERT_TRUE(framed->GetPlainBox(box, plain));
    const ColorRGBA32 white(255, 255, 255, 255);
    const Rectf whole(0, 0, 1, 1);
    auto picture = [](const Rectf& rect, Texture2D* texture, const Rectf& source, int border, ColorRGBA32 color) {
        GUIStyleGlobals::DrawGUIPicture(rect, texture, source, border, border, border, border, color, GUIStyleGlobals::GetClipMaterial());
    };
    const struct
    {
        const char* name;
        std::function<void()> draw;
        bool inParts;
        float skipped; // pixels not drawn
    } cases[] = {
        { "one texel a pixel", [&] { picture(Rectf(10, 10, 80, 80), framed, whole, 0, white); }, true, 0 },
        { "magnified at fractional places", [&] { picture(Rectf(3.3f, 5.6f, 117.2f, 109.7f), framed, whole, 0, white); }, true, 0 },
        { "a part of the texture", [&] { picture(Rectf(4, 6, 110, 100), framed, Rectf(0.1f, 0.05f, 0.7f, 0.6f), 0, white); }, true, 0 },
        { "under a later opaque one",
          [&] {
              picture(Rectf(4, 4, 120, 120), framed, whole, 0, white);
              picture(Rectf(30, 30, 70, 70), solid, whole, 0, white);
          },
          true, 70 * 70 },
        { "shrunk", [&] { picture(Rectf(10, 10, 70, 70), framed, whole, 0, white); }, false, 0 },
        { "tinted", [&] { picture(Rectf(10, 10, 80, 80), framed, whole, 0, ColorRGBA32(255, 200, 255, 255)); }, false, 0 },
        { "nine-sliced", [&] { picture(Rectf(10, 10, 100, 100), framed, whole, 4, white); }, false, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        DeviceFrameStats& stats = GetGfxDevice().GetFrameStats();
        scene.DrawBackground();
        double before = GetGUIPixelsDrawn();
        int calls = stats.m_DrawCalls;
        c.draw();
        const double drawnAtOnce = GetGUIPixelsDrawn() - before;
        const int callsAtOnce = stats.m_DrawCalls - calls;
        const std::vector<uint32_t> expected = scene.Screen();

        scene.DrawBackground();
        before = GetGUIPixelsDrawn();
        calls = stats.m_DrawCalls;
        GUIPictureQueue::Begin();
        c.draw();
        GUIPictureQueue::End();
        EXPECT_EQ(drawnAtOnce - c.skipped, GetGUIPixelsDrawn() - before);
        EXPECT_EQ(c.inParts, stats.m_DrawCalls - calls > callsAtOnce);
        EXPECT_EQ(0, scene.Differing(expected, scene.Screen()));
        EXPECT_FALSE(GetGfxDevice().IsScissorEnabled());
    }
}

// A repaint opens the queue and its end draws what is held; other events leave pictures drawn at once.
TEST_F(GUIStyleGLES20Test, ARepaintHoldsItsPicturesUntilItsEnd)
{
    PictureScene scene(*this);
    Texture2D* solid = static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(16, 16, false, &Gradient)));
    InputEvent event;
    event.type = InputEvent::kLayout;
    GUIClip::Begin(event, InputEvent::kLayout);
    EXPECT_FALSE(GUIPictureQueue::IsOpen());
    GUIClip::End(InputEvent::kLayout);

    auto draw = [solid] {
        GUIStyleGlobals::DrawGUIPicture(Rectf(10, 10, 40, 30), solid, Rectf(0, 0, 1, 1), 0, 0, 0, 0, ColorRGBA32(255, 255, 255, 255),
                                        GUIStyleGlobals::GetClipMaterial());
    };
    event.type = InputEvent::kRepaint;
    scene.DrawBackground();
    GUIClip::Begin(event, InputEvent::kRepaint);
    GUIPictureQueue::End();
    draw();
    const std::vector<uint32_t> expected = scene.Screen();
    GUIClip::End(InputEvent::kRepaint);

    scene.DrawBackground();
    const std::vector<uint32_t> background = scene.Screen();
    ASSERT_NE(0, scene.Differing(background, expected));
    GUIClip::Begin(event, InputEvent::kRepaint);
    EXPECT_TRUE(GUIPictureQueue::IsOpen());
    draw();
    EXPECT_EQ(0, scene.Differing(background, scene.Screen())) << "held";
    GUIClip::End(InputEvent::kRepaint);
    EXPECT_FALSE(GUIPictureQueue::IsOpen());
    EXPECT_EQ(0, scene.Differing(expected, scene.Screen())) << "drawn at the end";
}
