#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Shaders/GrabTextures.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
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
