#include "Runtime/Camera/Projector.h"

#include <gtest/gtest.h>

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

namespace
{
class ProjectorTests : public CameraTest
{
protected:
    Projector* MakeProjector(bool activate = true)
    {
        static const char* const kComponents[] = {"Transform", "Projector", nullptr};
        Vorna::GameObject* gameObject = CreateGameObjectWithHideFlags("Projector", activate, 0, kComponents);
        Track(gameObject);
        return gameObject->QueryComponent<Projector>();
    }

    int QueueOf(Projector* projector)
    {
        int found = -1, entries = 0;
        for (const RenderManager::Renderables::value_type& entry : m_Manager->GetRenderables())
        {
            if (entry.second == projector)
            {
                found = entry.first;
                ++entries;
            }
        }
        return entries > 1 ? -2 : found;
    }
};

Vector3f Project(const Matrix4x4f& m, const Vector3f& p)
{
    const float x = m.Get(0, 0) * p.x + m.Get(0, 1) * p.y + m.Get(0, 2) * p.z + m.Get(0, 3);
    const float y = m.Get(1, 0) * p.x + m.Get(1, 1) * p.y + m.Get(1, 2) * p.z + m.Get(1, 3);
    const float z = m.Get(2, 0) * p.x + m.Get(2, 1) * p.y + m.Get(2, 2) * p.z + m.Get(2, 3);
    const float w = m.Get(3, 0) * p.x + m.Get(3, 1) * p.y + m.Get(3, 2) * p.z + m.Get(3, 3);
    return Vector3f(x / w, y / w, z / w);
}

TEST_F(ProjectorTests, ClipPlanes)
{
    struct Case
    {
        bool orthographic;
        float nearPlane, farPlane, expectedNear, expectedFar;
    };
    const Case cases[] = {
        {false, 0.0f, 100.0f, 0.01f, 100.0f}, {false, 0.0f, 0.005f, 0.01f, 0.02f}, {false, 1.0f, 0.5f, 1.0f, 1.01f},
        {false, -2.0f, 5.0f, 0.01f, 5.0f},    {true, 0.0f, 0.005f, 0.0f, 0.005f},  {true, -3.0f, -4.0f, -3.0f, -4.0f},
    };
    Projector* projector = MakeProjector();
    for (const Case& c : cases)
    {
        projector->SetOrthographic(c.orthographic);
        projector->SetNearClipPlane(c.nearPlane);
        projector->SetFarClipPlane(c.farPlane);
        float nearPlane = 0, farPlane = 0;
        projector->GetClipPlanes(nearPlane, farPlane);
        EXPECT_FLOAT_EQ(c.expectedNear, nearPlane) << c.orthographic << " " << c.nearPlane << " " << c.farPlane;
        EXPECT_FLOAT_EQ(c.expectedFar, farPlane) << c.orthographic << " " << c.nearPlane << " " << c.farPlane;
    }
}

TEST_F(ProjectorTests, TextureMatricesMapTheFrustum)
{
    Projector* projector = MakeProjector();
    projector->SetOrthographic(true);
    projector->SetOrthographicSize(2.0f);
    projector->SetAspectRatio(1.5f);
    projector->SetNearClipPlane(1.0f);
    projector->SetFarClipPlane(11.0f);
    Transform* transform = projector->GetGameObject()->QueryComponent<Transform>();
    transform->SetPosition(Vector3f(10, 0, 0));
    Matrix4x4f projection, distance, clip;
    projector->GetTextureMatrices(projection, distance, clip);
    // Corners of the volume in front of the projector go to the texture's corners.
    const Vector3f low = Project(projection, Vector3f(10 - 3, -2, 1));
    const Vector3f high = Project(projection, Vector3f(10 + 3, 2, 11));
    const Vector3f centre = Project(projection, Vector3f(10, 0, 6));
    EXPECT_NEAR(0.0f, low.x, 1e-5f);
    EXPECT_NEAR(0.0f, low.y, 1e-5f);
    EXPECT_NEAR(1.0f, high.x, 1e-5f);
    EXPECT_NEAR(1.0f, high.y, 1e-5f);
    EXPECT_NEAR(0.5f, centre.x, 1e-5f);
    EXPECT_NEAR(0.5f, centre.y, 1e-5f);
    EXPECT_NEAR(6.0f / 11.0f, Project(distance, Vector3f(10, 5, 6)).x, 1e-5f);
    EXPECT_NEAR(0.0f, Project(clip, Vector3f(12, 1, 1)).x, 1e-5f);
    EXPECT_NEAR(0.5f, Project(clip, Vector3f(10, 0, 6)).x, 1e-5f);
    EXPECT_NEAR(1.0f, Project(clip, Vector3f(9, -1, 11)).x, 1e-5f);

    // Perspective: the frustum's edge at any depth is the texture's edge; scale is ignored.
    transform->SetLocalScale(Vector3f(3, 3, 3));
    projector->SetOrthographic(false);
    projector->SetFieldOfView(90.0f);
    projector->SetAspectRatio(1.0f);
    projector->GetTextureMatrices(projection, distance, clip);
    for (float depth : {2.0f, 5.0f, 9.0f})
    {
        const Vector3f edge = Project(projection, Vector3f(10 + depth, depth, depth));
        EXPECT_NEAR(1.0f, edge.x, 1e-4f) << depth;
        EXPECT_NEAR(1.0f, edge.y, 1e-4f) << depth;
        EXPECT_NEAR(depth / 11.0f, Project(distance, Vector3f(10, 0, depth)).x, 1e-5f);
    }
}

TEST_F(ProjectorTests, QueueIsTakenWhenEnteringTheManager)
{
    Projector* none = MakeProjector();
    EXPECT_EQ(2501, QueueOf(none));

    Vorna::Material* geometry = MakeMaterial(nullptr);
    geometry->SetCustomRenderQueue(2000);
    Vorna::Material* transparent = MakeMaterial(nullptr);
    transparent->SetCustomRenderQueue(3000);
    struct Case
    {
        Vorna::Material* material;
        int expected;
    };
    for (const Case& c : {Case{geometry, 2501}, Case{transparent, 3000}})
    {
        Projector* projector = MakeProjector(false);
        projector->SetMaterial(PPtr<Vorna::Material>(c.material));
        projector->GetGameObject()->Activate();
        EXPECT_EQ(c.expected, QueueOf(projector));
        // A later material does not move it until it enters again.
        projector->SetMaterial(PPtr<Vorna::Material>(c.material == geometry ? transparent : geometry));
        EXPECT_EQ(c.expected, QueueOf(projector));
        projector->SetEnabled(false);
        EXPECT_EQ(-1, QueueOf(projector));
        projector->SetEnabled(true);
        EXPECT_EQ(c.expected == 2501 ? 3000 : 2501, QueueOf(projector));
    }
    // Rendering without a current camera or material draws nothing and does not fail.
    none->Render();
}
} // namespace
