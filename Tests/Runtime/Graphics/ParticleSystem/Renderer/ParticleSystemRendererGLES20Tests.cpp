/*
 * Draws one particle through the whole camera path, on top of the GLES 2.0 camera fixture, and
 * reads the resulting pixels back. The fixture adds the particle classes, the renderer and light
 * loop hooks, and a scene installed as a manager. The test fills a system by hand, has the changed
 * transforms processed and then renders the cameras, in that order.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLoops/LightRenderLoops.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleSystemRenderer.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"
#include "Tests/Runtime/Graphics/ParticleSystem/Renderer/ParticleRendererTestSupport.h"

namespace
{
class ParticleSystemRendererPicturesTest : public CameraGLES20Test
{
protected:
    void SetUp() override
    {
        RegisterParticleRendererTestClasses();
        CameraGLES20Test::SetUp();
        // A fatal failure in the base set-up only leaves that function, so this check keeps the
        // rest from running on a half-built fixture.
        if (HasFatalFailure())
            return;
        InstallRendererHooks();
        InstallLightRenderLoopHooks();
        m_Scene = static_cast<Vorna::Scene*>(CreateDefaultManager(Vorna::Scene::GetClassIDStatic()));
        ASSERT_NE(nullptr, m_Scene);
        SetManager(ManagerTable::kScene, m_Scene);
    }
    void TearDown() override
    {
        // The base fixture goes down while the scene is still installed; the scene is destroyed
        // last, once its manager slot is empty.
        CameraGLES20Test::TearDown();
        Renderer::ProcessChangedTransforms();
        SetManager(ManagerTable::kScene, nullptr);
        DestroySingleObject(m_Scene);
    }

    Vorna::Scene* m_Scene = nullptr;
};

const char* const kVertexColorShader =
    "Shader \"Test/ParticleVertexColor\" { SubShader { Pass { Cull Off ZWrite Off "
    "BindChannels { Bind \"Vertex\", vertex Bind \"Color\", color } } } }";
} // namespace

TEST_F(ParticleSystemRendererPicturesTest, AParticleOfSizeTwoUnderAnOrthographicCameraIsASquareOfItsColour)
{
    Camera* camera = MakeCamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(Camera::kSolidColor);
    camera->SetBackgroundColor(ColorRGBAf(0, 0, 0, 1));

    Vorna::GameObject* go = MakeParticleObject("Particles");
    Track(go);
    ParticleSystemRenderer* renderer = go->QueryComponent<ParticleSystemRenderer>();
    renderer->SetMaterialCount(1);
    renderer->SetMaterial(PPtr<Vorna::Material>(MakeMaterial(MakeShader(kVertexColorShader))), 0);
    ParticleSystem* system = go->QueryComponent<ParticleSystem>();
    ParticleRecord record = MakeParticleRecord(Vector3f(0, 0, 5), 2.0f);
    record.color = ColorRGBA32(255, 0, 0, 255);
    system->SetParticles(&record, 1);
    // The records go straight into a stopped system, so the bounds are set by hand too: 1 unit
    // each way round the centre, just enclosing the size 2 quad.
    renderer->SetParticleBounds(AABB(Vector3f(0, 0, 5), Vector3f(1, 1, 1)));

    Renderer::ProcessChangedTransforms();
    m_Manager->RenderCameras();
    // 12.8 pixels per unit: the square spans pixels 51.2 to 76.8.
    ExpectPixelNear(ReadPixelRGBA(64, 64), 255, 0, 0, 255, 1);
    // Pixels 53 and 75 lie just inside the edges, 50 and 78 just outside, so a size error of a few
    // pixels fails in either direction.
    ExpectPixelNear(ReadPixelRGBA(53, 53), 255, 0, 0, 255, 1);
    ExpectPixelNear(ReadPixelRGBA(75, 75), 255, 0, 0, 255, 1);
    ExpectPixelNear(ReadPixelRGBA(50, 64), 0, 0, 0, 255, 1);
    ExpectPixelNear(ReadPixelRGBA(78, 64), 0, 0, 0, 255, 1);
    ExpectPixelNear(ReadPixelRGBA(64, 50), 0, 0, 0, 255, 1);
    ExpectPixelNear(ReadPixelRGBA(64, 78), 0, 0, 0, 255, 1);
}
