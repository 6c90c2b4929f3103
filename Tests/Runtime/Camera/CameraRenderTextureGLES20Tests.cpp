#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/GrabTextures.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"

namespace
{
const char* const kSampleMainTex = "Shader \"Test/SampleMainTex\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} } "
                                   "SubShader { Pass { ZTest Always Cull Off ZWrite Off SetTexture [_MainTex] { combine texture } } } }";

class CameraRenderTextureTest : public CameraGLES20Test
{
protected:
    void SetUp() override
    {
        CameraGLES20Test::SetUp();
        InitializeRenderBufferManager();
    }
    void TearDown() override
    {
        RenderTexture::SetActive(nullptr);
        ReleaseGrabTextures();
        CleanupRenderBufferManager();
        CameraGLES20Test::TearDown();
    }

    RenderTexture* MakeRenderTexture(int width, int height, bool cube = false)
    {
        RenderTexture* texture = static_cast<RenderTexture*>(
            Track(Object::CreateObjectByClassID(RenderTexture::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        texture->SetWidth(width);
        texture->SetHeight(height);
        texture->SetCubemap(cube);
        texture->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        return texture;
    }
    Camera* MakeClearingCamera(const char* name, const ColorRGBAf& color)
    {
        Camera* camera = MakeCamera(name);
        camera->SetClearFlags(Camera::kSolidColor);
        camera->SetBackgroundColor(color);
        return camera;
    }
    // The live render texture bound to a global texture property.
    RenderTexture* Published(const char* property)
    {
        FastPropertyName name;
        name.Init(property);
        TexEnv* env = GetGlobalPropertySheet()->GetTexEnv(name);
        if (env == nullptr)
            return nullptr;
        std::vector<Object*> textures;
        Object::FindObjectsOfType(RenderTexture::GetClassIDStatic(), &textures, false);
        for (Object* object : textures)
        {
            RenderTexture* texture = static_cast<RenderTexture*>(object);
            if (texture->GetTextureID() == env->GetTextureID())
                return texture;
        }
        return nullptr;
    }
    std::string SampleShader(const char* file)
    {
        const char* source = getenv("VORNA_SOURCE_DIR");
        std::string text;
        if (source == nullptr || !ReadStringFromFile(&text, std::string(source) + "/Samples/DefaultResources/Shaders/" + file))
            ADD_FAILURE() << "no " << file;
        return text;
    }
};
} // namespace

TEST_F(CameraRenderTextureTest, ACameraIntoATextureRendersFirstAndAQuadSamplingItReadsItsColour)
{
    RenderTexture* texture = MakeRenderTexture(64, 64);
    Camera* offscreen = MakeClearingCamera("Offscreen", ColorRGBAf(0, 1, 0, 1));
    offscreen->SetDepth(5);
    offscreen->SetTargetTextureInstanceID(texture->GetInstanceID());
    Camera* screen = MakeClearingCamera("Screen", ColorRGBAf(0, 0, 1, 1));
    ASSERT_TRUE(screen != nullptr);

    m_Manager->RenderOffscreenCameras();
    ASSERT_TRUE(texture->IsCreated());
    m_Manager->RenderCameras();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 0, 0, 255, 255, 0);

    Vorna::Material* material = MakeMaterial(MakeShader(kSampleMainTex));
    Blit(texture, nullptr, material, -1, true);
    ExpectPixelNear(ReadPixelRGBA(10, 10), 0, 255, 0, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(120, 120), 0, 255, 0, 255, 0);

    // The blit-copy shader of the default resources copies the same.
    m_Manager->RenderCameras();
    Vorna::Material* copy = MakeMaterial(MakeShader(SampleShader("Internal-BlitCopy.shader")));
    Blit(texture, nullptr, copy, -1, true);
    ExpectPixelNear(ReadPixelRGBA(64, 64), 0, 255, 0, 255, 0);
    EXPECT_TRUE(Logged().empty()) << Logged().front();
}

TEST_F(CameraRenderTextureTest, AGrabPassPublishesTheFrameUnderGrabTexture)
{
    Camera* camera = MakeClearingCamera("Screen", ColorRGBAf(1, 0, 0, 1));
    m_Manager->RenderCameras();
    m_Manager->SetCurrentCamera(camera);
    ApplyGrabPass(-1);
    RenderTexture* texture = Published("_GrabTexture");
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(128, texture->GetWidth());

    // Drawn back over a blue screen, it reads red.
    const float blue[4] = { 0, 0, 1, 1 };
    RenderTexture::SetActive(nullptr);
    GetGfxDevice().Clear(kGfxClearAll, blue, 1.0f, 0);
    Blit(texture, nullptr, MakeMaterial(MakeShader(kSampleMainTex)), -1, true);
    ExpectPixelNear(ReadPixelRGBA(64, 64), 255, 0, 0, 255, 0);
}

TEST_F(CameraRenderTextureTest, RenderToCubemapWantsACubeAndRendersEveryFaceOfTheMask)
{
    Camera* camera = MakeClearingCamera("Cube", ColorRGBAf(1, 1, 0, 1));
    RenderTexture* plain = MakeRenderTexture(32, 32);
    EXPECT_FALSE(camera->RenderToCubemap(plain, 63));
    EXPECT_EQ(std::vector<std::string>{ "Render texture must be a cubemap" }, Logged());

    Logged().clear();
    RenderTexture* cube = MakeRenderTexture(32, 32, true);
    const float fov = camera->GetFov();
    EXPECT_TRUE(camera->RenderToCubemap(cube, 63));
    EXPECT_TRUE(cube->IsCreated());
    EXPECT_EQ(nullptr, RenderTexture::GetActive());
    EXPECT_FLOAT_EQ(fov, camera->GetFov());
    EXPECT_EQ(0, camera->GetTargetTextureInstanceID());
    EXPECT_TRUE(camera->RenderToCubemap(cube, 0));
    EXPECT_TRUE(Logged().empty()) << Logged().front();

    // Face 1 of the cube holds the clear colour.
    RenderTexture::SetActive(cube, 1);
    ExpectPixelNear(ReadPixelRGBA(16, 16), 255, 255, 0, 255, 0);
}

TEST_F(CameraRenderTextureTest, RenderToCubemapTextureReadsEachWallIntoItsFace)
{
    // Skybox passes are the walls ahead (+Z), behind, +X, -X, above and below.
    const char* const kSixWalls =
        "Shader \"Test/SixWalls\" { SubShader { Cull Off ZWrite Off "
        "Pass { Color (1,0,0,1) } Pass { Color (0,1,0,1) } Pass { Color (0,0,1,1) } "
        "Pass { Color (1,1,0,1) } Pass { Color (0,1,1,1) } Pass { Color (1,0,1,1) } } }";
    m_Settings->SetSkyboxMaterial(MakeMaterial(MakeShader(kSixWalls)));
    Camera* camera = MakeCamera("Probe");
    auto makeCube = [&](int format) {
        Cubemap* cube = static_cast<Cubemap*>(Track(Object::CreateObjectByClassID(Cubemap::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        EXPECT_TRUE(cube->InitTexture(64, 64, format, Texture2D::kMipMapFlag, 6));
        return cube;
    };
    // Faces +X, -X, +Y, -Y, +Z, -Z see these walls, as (r, g, b).
    const int walls[6][3] = { { 0, 0, 255 }, { 255, 255, 0 }, { 0, 255, 255 }, { 255, 0, 255 }, { 255, 0, 0 }, { 0, 255, 0 } };
    auto expectFace = [&](Cubemap* cube, int face, int r, int g, int b, int a) {
        for (int mip : { 0, 6 })
        {
            std::vector<ColorRGBAf> pixels((size_t)cube->FaceLevelSize(mip) * cube->FaceLevelSize(mip));
            ASSERT_TRUE(cube->GetFacePixels(face, mip, pixels.data()));
            const ColorRGBA32 c = ColorRGBA32(pixels[pixels.size() / 2]);
            EXPECT_NEAR(r, c.r, 1) << "face " << face << " mip " << mip;
            EXPECT_NEAR(g, c.g, 1) << "face " << face << " mip " << mip;
            EXPECT_NEAR(b, c.b, 1) << "face " << face << " mip " << mip;
            EXPECT_NEAR(a, c.a, 1) << "face " << face << " mip " << mip;
        }
    };

    Cubemap* cube = makeCube(kTexFormatARGB32);
    EXPECT_TRUE(camera->RenderToCubemap(cube, 0));
    for (int face = 0; face < 6; ++face)
        expectFace(cube, face, 0, 0, 0, 0);

    const float fov = camera->GetFov();
    EXPECT_TRUE(camera->RenderToCubemap(cube, (1 << 0) | (1 << 5)));
    expectFace(cube, 0, walls[0][0], walls[0][1], walls[0][2], 255);
    expectFace(cube, 5, walls[5][0], walls[5][1], walls[5][2], 255);
    for (int face = 1; face < 5; ++face)
        expectFace(cube, face, 0, 0, 0, 0);

    EXPECT_TRUE(camera->RenderToCubemap(cube, 63));
    for (int face = 0; face < 6; ++face)
        expectFace(cube, face, walls[face][0], walls[face][1], walls[face][2], 255);
    EXPECT_TRUE(cube->IsUploaded());
    EXPECT_FLOAT_EQ(fov, camera->GetFov());
    EXPECT_EQ(0, camera->GetTargetTextureInstanceID());
    EXPECT_EQ(nullptr, RenderTexture::GetActive());
    EXPECT_EQ(0u, GetRenderBufferManager().GetTakenCount());
    EXPECT_TRUE(Logged().empty()) << Logged().front();

    // An RGB24 cube takes the walls without alpha.
    Cubemap* rgb = makeCube(kTexFormatRGB24);
    EXPECT_TRUE(camera->RenderToCubemap(rgb, 1 << 2));
    expectFace(rgb, 2, walls[2][0], walls[2][1], walls[2][2], 255);

    Logged().clear();
    EXPECT_FALSE(camera->RenderToCubemap(static_cast<Cubemap*>(nullptr), 63));
    EXPECT_FALSE(camera->RenderToCubemap(makeCube(kTexFormatRGBA32), 63));
    EXPECT_EQ((std::vector<std::string>{ "Cubemap is null", "Unsupported cubemap format - needs to be ARGB32 or RGB24" }), Logged());
}

TEST_F(CameraRenderTextureTest, DepthTextureModeOnePublishesADepthTextureOfTheCameraSize)
{
    ScriptMapper* mapper = static_cast<ScriptMapper*>(
        Track(Object::CreateObjectByClassID(ScriptMapper::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    SetManager(ManagerTable::kScriptMapper, mapper);
    Shader* depth = MakeShader(SampleShader("Camera-DepthTexture.shader"));
    ASSERT_TRUE(depth->IsSupported());
    mapper->AddShader(depth, "Hidden/Camera-DepthTexture");
    Camera* camera = MakeClearingCamera("Depth", ColorRGBAf(0, 0, 0, 1));
    camera->SetNormalizedViewportRect(Rectf(0, 0, 0.5f, 0.25f));
    camera->SetDepthTextureMode(Camera::kDepthTextureModeDepth);
    m_Manager->RenderCameras();
    SetManager(ManagerTable::kScriptMapper, nullptr);
    RenderTexture* texture = Published("_CameraDepthTexture");
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(64, texture->GetWidth());
    EXPECT_EQ(32, texture->GetHeight());
    EXPECT_EQ(kRTFormatDepth, texture->GetColorFormat());
    EXPECT_EQ(nullptr, camera->GetDepthTexture());
    EXPECT_EQ(0u, GetRenderBufferManager().GetTakenCount());
}
