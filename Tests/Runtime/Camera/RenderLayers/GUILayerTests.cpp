/*
 * Checks which GUI elements a layer draws and hits, and what rectangles and vertices textures and
 * texts produce, without a real device. Elements register themselves when enabled, and a layer
 * takes them over when it is next drawn, so tests call RenderGUILayer before they expect a hit.
 * Geometry is read back from the null device's vertex memory after the draw. The text fixture adds
 * a font of fixed glyph size so that text rectangles can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLayers/GUIElement.h"
#include "Runtime/Camera/RenderLayers/GUILayer.h"
#include "Runtime/Camera/RenderLayers/GUIText.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Camera/RenderLayers/GUITexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureTestSupport.h"
#include "Tests/Runtime/Camera/RenderLayers/RenderLayerTestSupport.h"
#include "Tests/Runtime/Filters/Misc/FontTestSupport.h"

namespace
{
using GUITextureTest::Vertex;
using GUITextureTest::White;

// The GUI layer's registry, draw order and hit test, and GUITexture's geometry, on the null device.
class GUILayerTest : public RenderLayerTest
{
protected:
    GUILayer* LayerOf(Camera* camera) { return camera->GetGameObject()->QueryComponent<GUILayer>(); }
    // Takes the point in screen pixels. The camera must have a GUILayer, since the result of the
    // lookup is used unchecked.
    GUIElement* Hit(Camera* camera, float x, float y) { return LayerOf(camera)->HitTest(Vector3f(x, y, 0)); }
    const Vertex* Vertices() { return reinterpret_cast<const Vertex*>(m_Device.GetNullDynamicVBO().GetVertexMemory()); }
};
} // namespace

TEST_F(GUILayerTest, AnInsetTextureOfScaleZeroIsCentredAndDrawnAsSixteenVerticesInTheDefaultColour)
{
    Camera* camera = MakeGUICamera();
    GUITexture* element = NewGUITexture(WhiteTexture(16), Rectf(-16, -16, 32, 32));
    // The centre of the 128-pixel window is 64, and 64 - 16 = 48.
    EXPECT_EQ(Rectf(48, 48, 32, 32), element->GetScreenRectForCamera(camera));
    const int before = m_Device.GetNullDynamicVBO().GetDrawCount();
    LayerOf(camera)->RenderGUILayer();
    ASSERT_EQ(before + 1, m_Device.GetNullDynamicVBO().GetDrawCount());
    ASSERT_EQ(16u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());
    // The 16 vertices form a 4 x 4 grid with 3 x 3 = 9 cells; two triangles each make 9 x 6 = 54
    // indices. Vertices 0 and 15 are opposite corners.
    ASSERT_EQ(54u, m_Device.GetNullDynamicVBO().GetLastChunkIndices());
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(128, Vertices()[i].r);
        EXPECT_EQ(128, Vertices()[i].a);
    }
    EXPECT_FLOAT_EQ(48, Vertices()[0].x);
    EXPECT_FLOAT_EQ(48, Vertices()[0].y);
    EXPECT_FLOAT_EQ(80, Vertices()[15].x);
    EXPECT_FLOAT_EQ(80, Vertices()[15].y);
}

TEST_F(GUILayerTest, EdgesSnapToTheNearestPixelWithHalvesUpward)
{
    Camera* camera = MakeGUICamera();
    // Adding a half and rounding down takes -0.6 to -1, but -0.5 to 0.
    NewGUITexture(WhiteTexture(16), Rectf(-0.6f, -0.5f, 10, 10), 0, 0);
    LayerOf(camera)->RenderGUILayer();
    EXPECT_FLOAT_EQ(-1, Vertices()[0].x);
    EXPECT_FLOAT_EQ(0, Vertices()[0].y);
    (void)camera;
}

TEST_F(GUILayerTest, ANonPowerOfTwoTextureScalesTheSheetToItsPartOfTheDeviceTexture)
{
    FastPropertyName mainTex;
    mainTex.Init("_MainTex");
    struct Case
    {
        bool mipMap;
        int limit;
        float x, y;
    };
    // 100 x 60 texels sit in a device texture of 128 x 64, which gives 0.78125 and 0.9375. With
    // mipmaps, a limit of 1 drops the largest level, leaving 50 x 30 in 64 x 32; without them the
    // limit has no effect.
    for (const Case& c : { Case { false, 1, 100 / 128.0f, 60 / 64.0f }, Case { true, 1, 50 / 64.0f, 30 / 32.0f } })
    {
        Texture::SetMasterTextureLimit(c.limit, false);
        GUITexture* element = NewGUITexture(static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(100, 60, c.mipMap, &White))), Rectf());
        const Lumaform::PropertySheet::TextureProperty* entry = element->GetPropertySheet()->GetTextureProperty(mainTex);
        ASSERT_NE(nullptr, entry);
        EXPECT_FLOAT_EQ(c.x, entry->scaleOffset->x);
        EXPECT_FLOAT_EQ(c.y, entry->scaleOffset->y);
    }
}

TEST_F(GUILayerTest, TheDeepestElementUnderThePointIsHitAndEqualDepthsGiveTheSmallerInstanceID)
{
    Camera* camera = MakeGUICamera();
    GUITexture* nearer = NewGUITexture(WhiteTexture(4), Rectf(-16, -16, 32, 32), 0.5f, 0.5f, 1);
    GUITexture* deeper = NewGUITexture(WhiteTexture(4), Rectf(-16, -16, 32, 32), 0.5f, 0.5f, 2);
    EXPECT_EQ(nullptr, Hit(camera, 64, 64)) << "taken only by the next layer draw";
    LayerOf(camera)->RenderGUILayer();
    EXPECT_EQ(deeper, Hit(camera, 64, 64));
    // The element begins at x 48, so 30 lies to its left.
    EXPECT_EQ(nullptr, Hit(camera, 30, 64));

    GUITexture* twin = NewGUITexture(WhiteTexture(4), Rectf(-16, -16, 32, 32), 0.5f, 0.5f, 2);
    LayerOf(camera)->RenderGUILayer();
    // The test does not assume which way instance IDs grow, so it works out the expected winner
    // from the two IDs.
    EXPECT_EQ(deeper->GetInstanceID() < twin->GetInstanceID() ? deeper : twin, Hit(camera, 64, 64));
    (void)nearer;
}

TEST_F(GUILayerTest, LayerTwoIsDrawnButNeverHitAndPointsOutsideTheViewportHitNothing)
{
    Camera* camera = MakeGUICamera();
    // Halves the viewport to 64 pixels, while the elements below are 128 wide. The point x = 100
    // is therefore inside the element's inset but outside the viewport.
    camera->SetNormalizedViewportRect(Rectf(0, 0, 0.5f, 1));
    NewGUITexture(WhiteTexture(4), Rectf(0, 0, 128, 128), 0, 0, 0, 2);
    const int before = m_Device.GetNullDynamicVBO().GetDrawCount();
    LayerOf(camera)->RenderGUILayer();
    EXPECT_EQ(before + 1, m_Device.GetNullDynamicVBO().GetDrawCount());
    EXPECT_EQ(nullptr, Hit(camera, 10, 10));

    GUITexture* visible = NewGUITexture(WhiteTexture(4), Rectf(0, 0, 128, 128), 0, 0);
    LayerOf(camera)->RenderGUILayer();
    EXPECT_EQ(visible, Hit(camera, 10, 10));
    EXPECT_EQ(nullptr, Hit(camera, 100, 10)) << "beyond the half-width viewport";
}

TEST_F(GUILayerTest, AnElementAddedAndRemovedInOneFrameLeavesNothingAndACullingMaskHidesIt)
{
    Camera* camera = MakeGUICamera();
    GUITexture* element = NewGUITexture(WhiteTexture(4), Rectf(0, 0, 128, 128), 0, 0);
    // Disabled before any layer draw has taken it over, so the pending addition and the removal
    // must cancel out.
    element->SetEnabled(false);
    LayerOf(camera)->RenderGUILayer();
    EXPECT_TRUE(GetGUIElementRegistry()->GetElements().count(element->GetInstanceID()) == 0);
    EXPECT_EQ(nullptr, Hit(camera, 10, 10));

    element->SetEnabled(true);
    // Clears bit 0, which hides layer 0. The element is enabled again, so the mask is what keeps
    // it from being drawn or hit.
    camera->SetCullingMask(~1u);
    const int before = m_Device.GetNullDynamicVBO().GetDrawCount();
    LayerOf(camera)->RenderGUILayer();
    EXPECT_EQ(before, m_Device.GetNullDynamicVBO().GetDrawCount());
    EXPECT_EQ(nullptr, Hit(camera, 10, 10));
}

namespace
{
// GUIText over a rectangle font of 10 x 15 glyphs standing in for the built-in "Arial.ttf".
class GUITextTest : public GUILayerTest
{
protected:
    void SetUp() override
    {
        GUILayerTest::SetUp();
        m_Font = static_cast<Font*>(Track(MakeRectangleFont(10.0f, 5.0f, 15.0f)));
        m_Font->SetConvertCase(0);
        m_FontMaterial = MakeMaterial(MakeShader("Shader \"Test/Text\" { SubShader { Pass { } } }"));
        m_Font->SetMaterial(m_FontMaterial);
        // Must be in place before a test asks a text for its font, since texts made here are given
        // none of their own.
        GUITextureTest::AddBuiltinResource("Arial.ttf", m_Font);
        // Puts the point (0.5, 0.5), where the tests place their texts, at pixel (160, 240).
        SetWindow(320, 480);
    }
    GUIText* NewText(const char* text, float x, float y)
    {
        GUIText* element = NewElement("GUIText", x, y, 0)->QueryComponent<GUIText>();
        element->SetText(text);
        return element;
    }

    Font* m_Font = nullptr;
    Vorna::Material* m_FontMaterial = nullptr;
};
} // namespace

TEST_F(GUITextTest, APixelOffsetMovesTheRectangleByWholePixelsOnly)
{
    GUIText* text = NewText("AB", 0.5f, 0.5f);
    const Rectf plain = text->GetScreenRectForCamera(nullptr);
    EXPECT_FLOAT_EQ(20.0f, plain.width);
    // Each part is rounded to a whole pixel: 0.4 becomes 0 and -0.6 becomes -1, so only y moves.
    // The width stays at two glyphs of 10.
    text->m_PixelOffset = Vector2f(0.4f, -0.6f);
    const Rectf moved = text->GetScreenRectForCamera(nullptr);
    EXPECT_FLOAT_EQ(plain.x, moved.x);
    EXPECT_FLOAT_EQ(plain.y - 1.0f, moved.y);
    EXPECT_FLOAT_EQ(plain.width, moved.width);
}

TEST_F(GUITextTest, WithoutFontAndMaterialTheBuiltinFontAndItsMaterialAreUsed)
{
    GUIText* text = NewText("AB", 0.5f, 0.5f);
    EXPECT_EQ(m_Font, text->GetFont());
    EXPECT_EQ(m_FontMaterial, text->GetMaterial());
}

TEST_F(GUITextTest, SizeOverridesOnAFixedFontAreRefusedOnceAndCleared)
{
    GUIText* text = NewText("AB", 0.5f, 0.5f);
    text->m_FontSize = 12;
    text->GetScreenRectForCamera(nullptr);
    // The first call logs the refusal and sets the size back to 0, so the second finds no override
    // and the message count stays at one.
    text->GetScreenRectForCamera(nullptr);
    EXPECT_EQ(0, text->m_FontSize);
    EXPECT_EQ(1, std::count(Logged().begin(), Logged().end(), "Font size and style overrides are only supported for dynamic fonts."));
}

TEST_F(GUITextTest, AnEmptyTextHasNoRectangleAndIsNeverHit)
{
    Camera* camera = MakeGUICamera();
    GUIText* text = NewText("", 0.5f, 0.5f);
    EXPECT_EQ(Rectf(), text->GetScreenRectForCamera(camera));
    LayerOf(camera)->RenderGUILayer();
    EXPECT_EQ(nullptr, Hit(camera, 165, 235));
    // No new layer draw is needed here: the layer already holds the element, and the hit test sees
    // the rectangle of the new text. The point is 5 pixels right of and 5 below the text's
    // position.
    text->SetText("AB");
    EXPECT_EQ(text, Hit(camera, 165, 235));
}
