/*
 * Adds a scene, a camera and helpers for quads, lights and textures to a camera fixture given as
 * template parameter, so the same kind of picture can be drawn on different devices. A test
 * creates objects with NewQuad and NewDirectionalLight, then calls RenderFrame. The objects are
 * held in m_Objects and the quads share one mesh; TearDown destroys both before the scene and the
 * base fixture go. Members of the base are reached through this-> because they depend on the
 * template parameter.
 */
#pragma once

#include <initializer_list>
#include <string.h>
#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderLoops/LightRenderLoops.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Assets/Material.h"

// Quads, lights and a camera through the render loops, on the device of a camera fixture.
template<class CameraFixture>
class LightingPictureTest : public CameraFixture
{
protected:
    void SetUp() override
    {
        CameraFixture::SetUp();
        // A failed assertion in the base SetUp only returns from that function, so the failure has
        // to be asked for here before more is built on it.
        if (this->HasFatalFailure())
            return;
        InstallRendererHooks();
        InstallLightRenderLoopHooks();
        m_Scene = static_cast<Vorna::Scene*>(CreateDefaultManager(Vorna::Scene::GetClassIDStatic()));
        ASSERT_NE(nullptr, m_Scene);
        SetManager(ManagerTable::kScene, m_Scene);
        m_Camera = this->MakeCamera();
        m_Camera->SetClearFlags(Camera::kSolidColor);
        m_Camera->SetBackgroundColor(ColorRGBAf(0, 0, 0, 1));
        this->m_Settings->SetAmbientLight(ColorRGBAf(0, 0, 0, 1));
    }
    void TearDown() override
    {
        // The renderers go first, while the mesh and the scene still exist. The mesh follows, and
        // the manager slot is emptied before the scene itself is destroyed.
        for (Vorna::GameObject* gameObject : m_Objects)
            DestroyObjectImmediate(gameObject);
        m_Objects.clear();
        Renderer::ProcessChangedTransforms();
        if (m_Quad != nullptr)
            DestroySingleObject(m_Quad);
        m_Quad = nullptr;
        SetManager(ManagerTable::kScene, nullptr);
        DestroySingleObject(m_Scene);
        m_Scene = nullptr;
        CameraFixture::TearDown();
    }

    // 4 x 4 white texels, uploaded to the GL device.
    Texture2D* WhiteTexture()
    {
        Texture2D* texture = static_cast<Texture2D*>(this->Track(Object::CreateObjectByClassID(Texture2D::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        texture->Reset();
        texture->InitTexture(4, 4, kTexFormatRGBA32, 0, 1);
        // 4 bytes for each of 16 texels, 64 in all; 255 throughout makes colour and alpha one, so
        // sampling leaves a lit colour unchanged. The bytes must be written before
        // UpdateImageData.
        memset(texture->GetRawImageData(), 255, 4 * 4 * 4);
        texture->UpdateImageData();
        return texture;
    }

    // A 4 x 4 quad facing the camera (normal -z), as big as the view at distance 5.
    Mesh* QuadMesh()
    {
        // Made on first use and then shared. It is not handed to Track, so TearDown has to destroy
        // it.
        if (m_Quad != nullptr)
            return m_Quad;
        m_Quad = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        m_Quad->Reset();
        m_Quad->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        // The corners run from -4 to 4, 8 units a side, which exactly fills a square orthographic
        // view of size 4.
        const Vector3f positions[4] = { Vector3f(-4, -4, 0), Vector3f(4, -4, 0), Vector3f(4, 4, 0), Vector3f(-4, 4, 0) };
        const Vector3f normals[4] = { Vector3f(0, 0, -1), Vector3f(0, 0, -1), Vector3f(0, 0, -1), Vector3f(0, 0, -1) };
        const Vector2f uvs[4] = { Vector2f(0, 0), Vector2f(1, 0), Vector2f(1, 1), Vector2f(0, 1) };
        m_Quad->SetVertices(positions, 4);
        m_Quad->SetNormals(normals, 4);
        m_Quad->SetUVs(0, uvs, 4);
        const SInt32 triangles[6] = { 0, 1, 2, 0, 2, 3 };
        m_Quad->SetSubMeshTriangles(triangles, 6, 0, false);
        m_Quad->RecalculateBounds();
        return m_Quad;
    }

    // The class IDs must include Transform, because position and rotation are set through it;
    // euler is in degrees. The object is not activated here: callers first set up its components,
    // then call Activate.
    Vorna::GameObject* NewObject(const char* name, std::initializer_list<int> classIDs, const Vector3f& position, const Vector3f& euler)
    {
        Vorna::GameObject* gameObject = static_cast<Vorna::GameObject*>(Object::CreateObjectByClassID(ClassID(GameObject), 0, kMemBaseObject, CreateAndRegister));
        gameObject->Reset();
        gameObject->SetName(name);
        for (int classID : classIDs)
        {
            Vorna::Component* component = static_cast<Vorna::Component*>(Object::CreateObjectByClassID(classID, 0, kMemBaseObject, CreateAndRegister));
            component->Reset();
            gameObject->AddComponentInternal(component);
        }
        Transform* transform = gameObject->QueryComponent<Transform>();
        transform->SetPosition(position);
        transform->SetRotation(EulerToQuaternion(euler * kDeg2Rad));
        m_Objects.push_back(gameObject);
        return gameObject;
    }

    // The quad sits on the z axis, turned about y. The slot count is set before slot 0 is filled,
    // and activation comes last, when mesh and material are in place.
    void NewQuad(Vorna::Material* material, float distance, float turnDegrees = 0.0f)
    {
        Vorna::GameObject* quad = NewObject("Quad", { Transform::GetClassIDStatic(), MeshFilter::GetClassIDStatic(), MeshRenderer::GetClassIDStatic() },
                                            Vector3f(0, 0, distance), Vector3f(0, turnDegrees, 0));
        quad->QueryComponent<MeshFilter>()->SetSharedMesh(PPtr<Mesh>(QuadMesh()));
        quad->QueryComponent<MeshRenderer>()->SetMaterialCount(1);
        quad->QueryComponent<MeshRenderer>()->SetMaterial(PPtr<Vorna::Material>(material), 0);
        quad->Activate();
    }

    // A turn of 0 shines along +z, against the normal of an unturned quad. The position plays no
    // part for a directional light.
    Light* NewDirectionalLight(const ColorRGBAf& color, float turnDegrees)
    {
        Vorna::GameObject* gameObject = NewObject("Light", { Transform::GetClassIDStatic(), Light::GetClassIDStatic() }, Vector3f(0, 0, 0),
                                                  Vector3f(0, turnDegrees, 0));
        Light* light = gameObject->QueryComponent<Light>();
        light->SetType(kLightDirectional);
        light->SetColor(color);
        gameObject->Activate();
        return light;
    }

    void RenderFrame()
    {
        // Changed transforms are processed first; otherwise the cameras could draw an object at
        // its old place.
        Renderer::ProcessChangedTransforms();
        this->m_Manager->RenderOffscreenCameras();
        this->m_Manager->RenderCameras();
    }

    Camera* m_Camera = nullptr;
    Vorna::Scene* m_Scene = nullptr;
    Mesh* m_Quad = nullptr;
    // Holds the objects for TearDown. A test that destroys one earlier must also take it out of
    // the list, or it would be destroyed twice.
    std::vector<Vorna::GameObject*> m_Objects;
};

