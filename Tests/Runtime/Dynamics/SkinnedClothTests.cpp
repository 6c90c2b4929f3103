/*
 * Checks a cloth that takes its rest pose from a skinned mesh renderer: creation, coefficients,
 * fading, the exchange of skinned vertices, pausing and the links between the two components. The
 * fixture builds a game object with both, gives the renderer a small mesh whose repeated corners
 * get welded, and creates the cloth. The tests call the late update by hand, so time passes in
 * fixed frames of 0.02 s and a fade can be counted in calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitCloth.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/SkinnedCloth.h"
#include "Runtime/Camera/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/PhysicsTestSupport.h"

using Vorna::SkinnedCloth;

namespace
{
// Two triangles of a quad whose first and last corners repeat: 6 vertices welding to 4.
Mesh* StripMesh()
{
    Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    const Vector3f points[6] = { Vector3f(0, 0, 0), Vector3f(0, 1, 0), Vector3f(1, 1, 0), Vector3f(0, 0, 0), Vector3f(1, 1, 0), Vector3f(1, 0, 0) };
    const Vector3f normals[6] = { Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1) };
    mesh->SetVertices(points, 6);
    mesh->SetNormals(normals, 6);
    const SInt32 triangles[6] = { 0, 1, 2, 3, 4, 5 };
    // EXPECT and not ASSERT, since ASSERT can be used only in functions that return void.
    EXPECT_TRUE(mesh->SetSubMeshTriangles(triangles, 6, 0, false));
    return mesh;
}

class SkinnedClothTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreshPhysicsManager();
        FixedFrameTime(0.02f);
        static const char* const components[] = { "Transform", "SkinnedMeshRenderer", "SkinnedCloth", nullptr };
        gameObject = CreateGameObject("Cape", components);
        renderer = gameObject->QueryComponent<SkinnedMeshRenderer>();
        cloth = gameObject->QueryComponent<SkinnedCloth>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(cloth, nullptr);
        mesh = StripMesh();
        renderer->SetMesh(mesh);
        // The mesh has to be on the renderer first, because the cloth is built from it.
        cloth->Create();
        ASSERT_NE(cloth->GetKitCloth(), nullptr);
    }
    void TearDown() override
    {
        // Also ends a recording that a test left on. The game object may already be null if the
        // test freed it, and the mesh goes last, after the components that refer to it.
        StopPhysicsLog();
        if (gameObject != nullptr)
            DestroyObjectImmediate(gameObject);
        DestroySingleObject(mesh);
    }

    Vorna::GameObject* gameObject = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
    SkinnedCloth* cloth = nullptr;
    Mesh* mesh = nullptr;
};
} // namespace

TEST_F(SkinnedClothTest, CreationPutsTheClothInAPoolSceneWithDefaultCoefficients)
{
    EXPECT_EQ(cloth->GetKitScene(), GetClothSceneInSlot(0));
    // The six mesh vertices have four distinct positions. Simulation data is counted per welded
    // vertex, while the remap has one entry for each mesh vertex.
    EXPECT_EQ(cloth->GetSimulationVertexCount(), 4u);
    EXPECT_EQ(cloth->GetRemap().size(), 6u);
    ASSERT_EQ(cloth->GetCoefficients().size(), 4u);
    const ClothConstrainCoefficients& first = cloth->GetCoefficients()[0];
    EXPECT_EQ(first.maxDistance, 0.05f);
    EXPECT_EQ(first.maxDistanceBias, 0.0f);
    EXPECT_EQ(first.collisionSphereRadius, 0.5f);
    EXPECT_EQ(first.collisionSphereDistance, 0.0f);
    EXPECT_NE(cloth->GetKitCloth()->GetFlags() & kPhysicsKitClothDisableCollision, 0u);
}

TEST_F(SkinnedClothTest, CoefficientsOfAnotherCountAreRefused)
{
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    // Three against four simulated vertices: the whole set is refused, so even the first entry,
    // which would fit, keeps its 0.05.
    std::vector<ClothConstrainCoefficients> shorter(3);
    shorter[0].maxDistance = 1.0f;
    cloth->SetCoefficients(shorter);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].message, "Number of coefficients must match number of vertices!");
    EXPECT_EQ(cloth->GetCoefficients()[0].maxDistance, 0.05f);
    std::vector<ClothConstrainCoefficients> same(4);
    same[2].maxDistance = 0.25f;
    cloth->SetCoefficients(same);
    EXPECT_EQ(cloth->GetCoefficients()[2].maxDistance, 0.25f);
}

TEST_F(SkinnedClothTest, FadingOutScalesTheMaxDistancesDownOverItsTimeThenDisables)
{
    // A newly enabled cloth starts fully pinned and eases in over 0.1 s.
    cloth->SetEnabled(false);
    cloth->SetEnabled(true);
    EXPECT_EQ(cloth->GetFadeWeight(), 0.0f);
    // Five updates of 0.02 s make up the 0.1 s. The sixth, below, must leave the weight at exactly
    // 1.
    for (int i = 0; i < 5; ++i)
        cloth->LateUpdate();
    EXPECT_NEAR(cloth->GetFadeWeight(), 1.0f, 1e-5f);
    cloth->LateUpdate();
    EXPECT_EQ(cloth->GetFadeWeight(), 1.0f);

    cloth->SetEnabledFading(false, 1.0f);
    // 25 * 0.02 = 0.5 s, half of the fade, so the distance sent to the kit is 0.05 * 0.5 = 0.025.
    // The cloth stays enabled until the fade is over.
    for (int i = 0; i < 25; ++i)
        cloth->LateUpdate();
    EXPECT_NEAR(cloth->GetFadeWeight(), 0.5f, 1e-4f);
    EXPECT_NEAR(cloth->GetSentCoefficients()[0].maxDistance, 0.025f, 1e-5f);
    EXPECT_TRUE(cloth->GetEnabled());
    // 25 more updates would do in exact arithmetic; five spare ones allow for rounding, and the
    // loop ends as soon as the cloth is disabled.
    for (int i = 0; i < 30 && cloth->GetEnabled(); ++i)
        cloth->LateUpdate();
    EXPECT_EQ(cloth->GetFadeWeight(), 0.0f);
    EXPECT_FALSE(cloth->GetEnabled());

    // Fading in with no time enables and jumps to full weight at the next late update.
    cloth->SetEnabledFading(true, 0.0f);
    EXPECT_TRUE(cloth->GetEnabled());
    cloth->LateUpdate();
    EXPECT_EQ(cloth->GetFadeWeight(), 1.0f);
    EXPECT_EQ(cloth->GetSentCoefficients()[0].maxDistance, 0.05f);
}

TEST_F(SkinnedClothTest, AtRestTheAccelerationIsTheExternalOneAndSkinnedVerticesComeBackFromTheSimulation)
{
    // The object has not moved, so no motion of its own is mixed into the acceleration.
    cloth->SetExternalAcceleration(Vector3f(1, 2, 3));
    cloth->LateUpdate();
    float a[3];
    cloth->GetKitCloth()->GetExternalAcceleration(a);
    EXPECT_EQ(a[0], 1.0f);
    EXPECT_EQ(a[1], 2.0f);
    EXPECT_EQ(a[2], 3.0f);

    // The skinned output: positions and normals interleaved, six vertices.
    struct SkinnedVertex
    {
        Vector3f position;
        Vector3f normal;
    } out[6];
    const Vector3f points[6] = { Vector3f(0, 0, 0), Vector3f(0, 1, 0), Vector3f(1, 1, 0), Vector3f(0, 0, 0), Vector3f(1, 1, 0), Vector3f(1, 0, 0) };
    for (int i = 0; i < 6; ++i)
        out[i] = SkinnedVertex{ points[i] + Vector3f(0, 0, 2), Vector3f(0, 0, 1) };
    // The stride is the size of the whole struct, so each position and normal is found in the
    // interleaved array.
    cloth->SetSkinnedVertices(&out[0].position, &out[0].normal, nullptr, sizeof(SkinnedVertex));
    float p[3];
    cloth->GetKitCloth()->GetPosition(3, p);
    EXPECT_EQ(p[2], 2.0f);
    // Overwritten so that the right values can only come from the simulation.
    for (SkinnedVertex& v : out)
        v.position = Vector3f(9, 9, 9);
    cloth->WriteBackSimulation();
    EXPECT_EQ(out[0].position, Vector3f(0, 0, 2));
    // Vertices 0 and 3 are welded into one simulated vertex, so both must receive its position.
    EXPECT_EQ(out[3].position, Vector3f(0, 0, 2));
    EXPECT_EQ(out[5].position, Vector3f(1, 0, 2));

    // A renderer that swaps its mesh makes the next hand-over re-create the kit cloth.
    Mesh* other = StripMesh();
    renderer->SetMesh(other);
    cloth->SetSkinnedVertices(&out[0].position, &out[0].normal, nullptr, sizeof(SkinnedVertex));
    EXPECT_NE(cloth->GetKitCloth(), nullptr);
    EXPECT_EQ(cloth->GetMesh(), other);
    // The first mesh goes back and the cloth is cleaned up before the other mesh is destroyed, so
    // that neither component still refers to it.
    renderer->SetMesh(mesh);
    cloth->Cleanup();
    DestroySingleObject(other);
}

TEST_F(SkinnedClothTest, AnUnseenSkinnedRendererPausesItsClothUntilSeenAgain)
{
    // Held across the pause: the same kit cloth is put to sleep and woken, not replaced.
    PhysicsKitCloth* kit = cloth->GetKitCloth();
    renderer->HandleBecameInvisible();
    cloth->LateUpdate();
    EXPECT_EQ(cloth->GetPauseCount(), 1);
    EXPECT_TRUE(kit->IsSleeping());
    renderer->HandleBecameVisible();
    cloth->LateUpdate();
    EXPECT_EQ(cloth->GetPauseCount(), 0);
    EXPECT_FALSE(kit->IsSleeping());
}

// Clean-up frees a game object's components one at a time while the game object still lists
// them (run under the address sanitizer, the old look-up through the game object reads freed memory).
TEST_F(SkinnedClothTest, TheRendererAndTheClothFreedInEitherOrderKeepNoLinkToTheFreedOne)
{
    // Renderer first: its end must clear the cloth's pointer, or freeing the cloth would reach
    // into freed memory.
    DestroySingleObject(renderer);
    EXPECT_EQ(cloth->skinnedRenderer, nullptr);
    DestroySingleObject(cloth);
    DestroySingleObject(gameObject->QueryComponent<Transform>());
    DestroySingleObject(gameObject);

    static const char* const components[] = { "Transform", "SkinnedMeshRenderer", "SkinnedCloth", nullptr };
    // A second object for the opposite order, built as in SetUp. The mesh is reused, since freeing
    // the renderer does not free it.
    gameObject = CreateGameObject("Cape", components);
    renderer = gameObject->QueryComponent<SkinnedMeshRenderer>();
    cloth = gameObject->QueryComponent<SkinnedCloth>();
    renderer->SetMesh(mesh);
    cloth->Create();
    ASSERT_EQ(renderer->GetCloth(), cloth);
    // Now the cloth goes first, and the renderer has to drop its link.
    DestroySingleObject(cloth);
    EXPECT_EQ(renderer->GetCloth(), nullptr);
    DestroySingleObject(renderer);
    DestroySingleObject(gameObject->QueryComponent<Transform>());
    DestroySingleObject(gameObject);
    // Tells TearDown that the object is already gone.
    gameObject = nullptr;
}
