#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

namespace
{
void FillWhite(uint8_t* pixel, int, int, int, int bytesPerPixel)
{
    for (int i = 0; i < bytesPerPixel; ++i)
        pixel[i] = 255;
}

bool KeywordOn(const char* name)
{
    return g_ShaderKeywords.IsEnabled(GetShaderKeywordIndex(name));
}

Vector4f Scale(const GfxDevice& device)
{
    int index = -1;
    FindBuiltinVector("vorna_Scale", &index);
    return device.GetBuiltinParamValues().GetVectorParam(index);
}
} // namespace

TEST_F(CameraTest, LightmapKeywordsAndTextures)
{
    LightmapSettings* lightmaps = static_cast<LightmapSettings*>(
        Track(Object::CreateObjectByClassID(LightmapSettings::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    Texture2D* first = static_cast<Texture2D*>(Track(CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, &FillWhite, false)));
    std::vector<LightmapData> data(1);
    data[0].m_Lightmap = first;
    lightmaps->SetLightmaps(data);
    LightmapSettings* settings = lightmaps;
    g_ShaderKeywords.Enable(GetShaderKeywordIndex("LIGHTMAP_ON"));
    for (int index : { 255, 254, 1, -1 })
    {
        EXPECT_FALSE(SetupObjectLightmaps(settings, index, Vector4f(1, 1, 0, 0), false)) << index;
        EXPECT_TRUE(KeywordOn("LIGHTMAP_OFF"));
        EXPECT_TRUE(KeywordOn("DIRLIGHTMAP_OFF"));
        EXPECT_FALSE(KeywordOn("LIGHTMAP_ON"));
        EXPECT_FALSE(KeywordOn("DIRLIGHTMAP_ON"));
    }
    EXPECT_FALSE(SetupObjectLightmaps(nullptr, 0, Vector4f(1, 1, 0, 0), false));

    settings->SetLightmapsMode(kDirectionalLightmapsMode);
    EXPECT_TRUE(SetupObjectLightmaps(settings, 0, Vector4f(0.5f, 0.25f, 0.125f, 0.75f), true));
    EXPECT_TRUE(KeywordOn("LIGHTMAP_ON"));
    EXPECT_TRUE(KeywordOn("DIRLIGHTMAP_ON"));
    EXPECT_FALSE(KeywordOn("LIGHTMAP_OFF"));
    EXPECT_FALSE(KeywordOn("DIRLIGHTMAP_OFF"));
    int matrixIndex = -1;
    ASSERT_TRUE(FindBuiltinMatrix("vorna_LightmapMatrix", &matrixIndex));
    const Matrix4x4f& matrix = m_Device.GetBuiltinParamValues().GetMatrixParam(matrixIndex);
    EXPECT_FLOAT_EQ(0.5f, matrix.Get(0, 0));
    EXPECT_FLOAT_EQ(0.25f, matrix.Get(1, 1));
    EXPECT_FLOAT_EQ(0.125f, matrix.Get(0, 3));
    EXPECT_FLOAT_EQ(0.75f, matrix.Get(1, 3));
    int indirect = -1;
    ASSERT_TRUE(FindBuiltinTexture("vorna_LightmapInd", &indirect));
    EXPECT_EQ(GetBlackTextureID(), m_Device.GetBuiltinParamValues().GetTexEnvParam(indirect)->GetTextureID());
    int main = -1;
    ASSERT_TRUE(FindBuiltinTexture("vorna_Lightmap", &main));
    EXPECT_EQ(first->GetTextureID(), m_Device.GetBuiltinParamValues().GetTexEnvParam(main)->GetTextureID());
    settings->SetLightmapsMode(kSingleLightmapsMode);
    EXPECT_TRUE(SetupObjectLightmaps(settings, 0, Vector4f(1, 1, 0, 0), false));
    EXPECT_TRUE(KeywordOn("DIRLIGHTMAP_OFF"));
    EXPECT_FALSE(KeywordOn("DIRLIGHTMAP_ON"));

    EXPECT_EQ(Vector4f(1, 1, 0, 0).x, GetRendererLightmapST(Vector4f(0.5f, 0.5f, 0.25f, 0.25f), 3).x);
    EXPECT_EQ(0.25f, GetRendererLightmapST(Vector4f(0.5f, 0.5f, 0.25f, 0.25f), 0).w);
}

TEST_F(CameraTest, ScaleAndLODFade)
{
    SetObjectScaleAndLODFade(m_Device, 0.999f, 0.5f);
    EXPECT_FALSE(KeywordOn("ENABLE_LOD_FADE"));
    EXPECT_FLOAT_EQ(0.999f, Scale(m_Device).z);
    EXPECT_FLOAT_EQ(0.5f, Scale(m_Device).w);
    for (float fade : { 0.998f, 1.0f, 0.0f })
    {
        SetObjectScaleAndLODFade(m_Device, 0.999f, 1.0f);
        SetObjectScaleAndLODFade(m_Device, fade, 1.0f);
        EXPECT_TRUE(KeywordOn("ENABLE_LOD_FADE")) << fade;
    }
}

TEST_F(CameraTest, ColoursInTheActiveSpace)
{
    const ColorRGBAf color(0.04045f, 0.5f, 1.0f, 0.5f);
    EXPECT_EQ(color, ColorInActiveSpace(color));
    const ColorRGBAf linear = GammaToLinearColor(color);
    EXPECT_FLOAT_EQ(0.04045f / 12.92f, linear.r);
    EXPECT_FLOAT_EQ(1.0f, linear.b);
    EXPECT_FLOAT_EQ(0.5f, linear.a);
}

TEST_F(CameraTest, WarmupDrawsEachPassOfTheLoadedShadersOnce)
{
    MakeShader("Shader \"Test/WarmOne\" { SubShader { Pass { Color (1,0,0,1) } Pass { Color (0,1,0,1) } } }");
    MakeShader("Shader \"Test/WarmTwo\" { SubShader { Pass { Color (0,0,1,1) } } }");
    NullDynamicVBO& vbo = static_cast<NullDynamicVBO&>(m_Device.GetDynamicVBO());
    const int before = vbo.GetDrawCount();
    const Matrix4x4f projection = m_Device.GetProjectionMatrix();
    testing::internal::CaptureStdout();
    WarmupAllShaders();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, printed.find("Shader warmup: ")) << printed;
    EXPECT_NE(std::string::npos, printed.find(" combinations ")) << printed;
    EXPECT_GE(vbo.GetDrawCount() - before, 3);
    EXPECT_TRUE(CompareApproximately(projection, m_Device.GetProjectionMatrix()));

    vbo.SetChunksAvailable(false);
    testing::internal::CaptureStdout();
    WarmupAllShaders();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    vbo.SetChunksAvailable(true);
}

TEST_F(CameraTest, APassThatNeedsSoftVegetationFollowsTheQualityLevel)
{
    QualitySettings* quality = static_cast<QualitySettings*>(
        Track(Object::CreateObjectByClassID(QualitySettings::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    quality->Reset();
    SetManager(ManagerTable::kQualitySettings, quality);
    Vorna::Material* material = MakeMaterial(MakeShader(
        "Shader \"Test/Vegetation\" { SubShader { Pass { Color (1,1,1,1) } Pass { Tags { \"REQUIREOPTIONS\"=\"SoftVegetation\" } Color (1,0,0,1) } } }"));
    quality->SetSoftVegetation(false);
    EXPECT_EQ(0, GetQualityPassOptions());
    EXPECT_TRUE(IsPassEnabledForQuality(0, *material));
    EXPECT_FALSE(IsPassEnabledForQuality(1, *material));
    quality->SetSoftVegetation(true);
    EXPECT_EQ(1, GetQualityPassOptions());
    EXPECT_TRUE(IsPassEnabledForQuality(1, *material));
    SetManager(ManagerTable::kQualitySettings, nullptr);
}
