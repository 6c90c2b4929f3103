#include <gtest/gtest.h>

#include <string.h>

#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureTestSupport.h"

namespace
{
using GUITextureTest::Vertex;
using GUITextureTest::White;

// The immediate GUI texture draw on the null device, whose dynamic buffer keeps the last chunk.
class DrawGUITextureTest : public CameraTest
{
protected:
    void SetUp() override
    {
        CameraTest::SetUp();
        GUITextureTest::InstallBuiltinShader(MakeShader(GUITextureTest::BuiltinShaderText("Internal-GUITexture.shader")));
    }
    void TearDown() override
    {
        GUITextureTest::UninstallBuiltinShader();
        Texture::SetMasterTextureLimit(0, false);
        CameraTest::TearDown();
    }

    Texture2D* MakeTexture(int width, int height, bool mipMap = false)
    {
        return static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(width, height, mipMap, &White)));
    }
    const Vertex* Vertices() { return reinterpret_cast<const Vertex*>(m_Device.GetNullDynamicVBO().GetVertexMemory()); }
    const uint16_t* Indices() { return m_Device.GetNullDynamicVBO().GetIndexMemory(); }
    int Draws() { return m_Device.GetNullDynamicVBO().GetDrawCount(); }
    FastPropertyName MainTex()
    {
        FastPropertyName name;
        name.Init("_MainTex");
        return name;
    }
};

void ExpectVertex(const Vertex& v, float x, float y, float u, float s)
{
    EXPECT_FLOAT_EQ(x, v.x);
    EXPECT_FLOAT_EQ(y, v.y);
    EXPECT_FLOAT_EQ(0.0f, v.z);
    EXPECT_FLOAT_EQ(u, v.u);
    EXPECT_FLOAT_EQ(s, v.v);
}
} // namespace

TEST_F(DrawGUITextureTest, APlainDrawIsOneSnappedQuadWithTheSourceTopAtTheRectangleTop)
{
    const int before = Draws();
    DrawGUITexture(Rectf(-0.6f, -0.5f, 10.4f, 20.2f), MakeTexture(16, 16), Rectf(0.25f, 0.5f, 0.5f, 0.25f), 0, 0, 0, 0,
                   ColorRGBA32(1, 2, 3, 4));
    ASSERT_EQ(before + 1, Draws());
    ASSERT_EQ(4u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());
    ASSERT_EQ(6u, m_Device.GetNullDynamicVBO().GetLastChunkIndices());
    // Edges -0.6 and -0.5 snap to -1 and 0; the far edges 9.8 and 19.7 to 10 and 20.
    const Vertex* v = Vertices();
    ExpectVertex(v[0], -1, 20, 0.25f, 0.5f);
    ExpectVertex(v[1], 10, 20, 0.75f, 0.5f);
    ExpectVertex(v[2], -1, 0, 0.25f, 0.75f);
    ExpectVertex(v[3], 10, 0, 0.75f, 0.75f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(0x04030201u, unsigned(v[i].r) | unsigned(v[i].g) << 8 | unsigned(v[i].b) << 16 | unsigned(v[i].a) << 24);
    const uint16_t expected[6] = { 0, 2, 1, 1, 2, 3 };
    EXPECT_EQ(0, memcmp(expected, Indices(), sizeof(expected)));
}

TEST_F(DrawGUITextureTest, BordersMakeANineSliceWithTheTopBorderMeasuredFromTheRectangleTop)
{
    DrawGUITexture(Rectf(0, 0, 64, 32), MakeTexture(32, 16), 2, 4, 6, 8, ColorRGBA32(255, 255, 255, 255));
    ASSERT_EQ(16u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());
    ASSERT_EQ(54u, m_Device.GetNullDynamicVBO().GetLastChunkIndices());
    const float xs[4] = { 0, 2, 60, 64 }, us[4] = { 0, 2 / 32.0f, 1 - 4 / 32.0f, 1 };
    const float ys[4] = { 32, 24, 6, 0 }, vs[4] = { 0, 8 / 16.0f, 1 - 6 / 16.0f, 1 };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            ExpectVertex(Vertices()[4 * r + c], xs[c], ys[r], us[c], vs[r]);
        }
    // Cell (1, 2), the sixth: vertices 6, 7 and 10, 11.
    const uint16_t cell[6] = { 6, 10, 7, 7, 10, 11 };
    EXPECT_EQ(0, memcmp(cell, Indices() + 5 * 6, sizeof(cell)));
    const uint16_t last[6] = { 10, 14, 11, 11, 14, 15 };
    EXPECT_EQ(0, memcmp(last, Indices() + 8 * 6, sizeof(last)));
}

TEST_F(DrawGUITextureTest, NoTextureIsAnErrorAndNoRoomDrawsNothing)
{
    const int before = Draws();
    DrawGUITexture(Rectf(0, 0, 8, 8), nullptr, ColorRGBA32(255, 255, 255, 255));
    ASSERT_EQ(1u, Logged().size());
    EXPECT_EQ("DrawGUITexture: texture is null", Logged()[0]);
    m_Device.GetNullDynamicVBO().SetChunksAvailable(false);
    DrawGUITexture(Rectf(0, 0, 8, 8), MakeTexture(8, 8), 1, 1, 1, 1, ColorRGBA32(255, 255, 255, 255));
    m_Device.GetNullDynamicVBO().SetChunksAvailable(true);
    EXPECT_EQ(before, Draws());
}

TEST_F(DrawGUITextureTest, ANonPowerOfTwoTextureIsScaledToItsPartOfTheDeviceTexture)
{
    struct Case
    {
        int width, height;
        bool mipMap;
        int masterLimit;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        { 100, 60, false, 0, 100 / 128.0f, 60 / 64.0f },
        { 100, 60, false, 1, 100 / 128.0f, 60 / 64.0f },
        { 100, 60, true, 1, 50 / 64.0f, 30 / 32.0f },
        { 64, 32, true, 1, 1, 1 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.mipMap ? " with mips" : "") << ", limit " << c.masterLimit);
        Texture::SetMasterTextureLimit(c.masterLimit, false);
        Texture2D* texture = MakeTexture(c.width, c.height, c.mipMap);
        DrawGUITexture(Rectf(0, 0, 10, 10), texture, ColorRGBA32(255, 255, 255, 255));
        Lumaform::PropertySheet& sheet = GetGUITextureMaterial()->GetProperties();
        const Lumaform::PropertySheet::TextureProperty* entry = sheet.GetTextureProperty(MainTex());
        ASSERT_NE(nullptr, entry);
        ASSERT_NE(nullptr, entry->scaleOffset);
        EXPECT_FLOAT_EQ(c.scaleX, entry->scaleOffset->x);
        EXPECT_FLOAT_EQ(c.scaleY, entry->scaleOffset->y);
        EXPECT_EQ(0.0f, entry->scaleOffset->z);
        EXPECT_EQ(0.0f, entry->scaleOffset->w);
        EXPECT_FLOAT_EQ(c.scaleX, entry->texEnv->GetUVScaleX());
        EXPECT_FLOAT_EQ(c.scaleY, entry->texEnv->GetUVScaleY());
        EXPECT_EQ(texture->GetUnscaledTextureID().m_ID, entry->texEnv->GetEffectiveTextureID().m_ID);
    }
}

TEST_F(DrawGUITextureTest, AGivenMaterialDrawsEachOfItsPassesInPlaceOfTheBuiltinOne)
{
    Vorna::Material* material = MakeMaterial(MakeShader("Shader \"Test/TwoPasses\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} }"
                                                        " SubShader { Pass { SetTexture [_MainTex] { combine texture } } Pass { } } }"));
    Texture2D* texture = MakeTexture(8, 8);
    const int before = Draws();
    DrawGUITexture(Rectf(0, 0, 8, 8), texture, ColorRGBA32(255, 255, 255, 255), material);
    EXPECT_EQ(before + 2, Draws());
    EXPECT_EQ(texture->GetTextureID().m_ID, material->GetProperties().GetTexEnv(MainTex())->GetEffectiveTextureID().m_ID);
    Vorna::Material* builtin = GetGUITextureMaterial();
    ASSERT_NE(nullptr, builtin);
    EXPECT_EQ(13, (int)builtin->GetHideFlags());
    TexEnv* builtinMainTex = builtin->GetProperties().GetTexEnv(MainTex());
    EXPECT_TRUE(builtinMainTex == nullptr || builtinMainTex->GetTextureID().m_ID != texture->GetTextureID().m_ID);
}
