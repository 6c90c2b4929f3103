/*
 * Drives the interactive cloth with meshes built in code and checks welding, settings, pausing,
 * attachments, tearing and destruction. The fixture creates a game object with a renderer and a
 * cloth but no mesh; handing over a mesh through Make creates the kit cloth. Settings made before
 * that take part in the creation, while later ones are passed to the live kit cloth or cause a new
 * one, after which the old kit pointer must not be used. Tests that simulate call the cloth's
 * FixedUpdate, then the physics manager's, and RefreshRenderData brings the outcome into the
 * arrays the renderer uses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitCloth.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/Dynamics/InteractiveCloth.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Camera/Renderers/Misc/ClothRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Runtime/Dynamics/PhysicsTestSupport.h"

using Vorna::InteractiveCloth;

namespace
{
Mesh* NewMesh()
{
    return static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
}

// An n x n grid of quads 0.1 apart in the xz plane, each vertex once, with normals up.
Mesh* GridMesh(int n, bool withNormals = true)
{
    Mesh* mesh = NewMesh();
    std::vector<Vector3f> points, up;
    std::vector<Vector2f> uvs;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
        {
            // Vertices are stored row by row, so the one at row r and column c has index r * n +
            // c. Tests rely on this to pick corners and edges by number.
            points.push_back(Vector3f(c * 0.1f, 0, r * 0.1f));
            up.push_back(Vector3f(0, 1, 0));
            uvs.push_back(Vector2f(c / float(n), r / float(n)));
        }
    mesh->SetVertices(points.data(), UInt32(points.size()));
    if (withNormals)
        mesh->SetNormals(up.data(), UInt32(up.size()));
    mesh->SetUVs(0, uvs.data(), UInt32(uvs.size()));
    std::vector<SInt32> triangles;
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c)
        {
            // For n = 3, r = 1, c = 0 this gives a = 3, b = 4, d = 6, e = 7 and the triangles 3 6
            // 4 and 4 6 7. The cross product of a-to-d with a-to-b points along +y, in agreement
            // with the normals.
            SInt32 a = r * n + c, b = a + 1, d = a + n, e = d + 1;
            triangles.insert(triangles.end(), { a, d, b, b, d, e });
        }
    // EXPECT is used rather than ASSERT because a fatal gtest assertion can only stand in a
    // function that returns void.
    EXPECT_TRUE(mesh->SetSubMeshTriangles(triangles.data(), UInt32(triangles.size()), 0, false));
    return mesh;
}

// A cube of 24 vertices: four per face with the face's normal and its own texture coordinates.
Mesh* CubeMesh(bool sameTextureCoordinates)
{
    // Each corner of the cube appears three times, once for each face that meets there, always
    // with a different normal. Whether the copies also differ in texture coordinates is up to the
    // argument, and that decides if the cloth needs a remap.
    Mesh* mesh = NewMesh();
    std::vector<Vector3f> points, faceNormals;
    std::vector<Vector2f> uvs;
    std::vector<SInt32> triangles;
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side)
        {
            const SInt32 first = SInt32(points.size());
            for (int corner = 0; corner < 4; ++corner)
            {
                float p[3];
                p[axis] = side ? 0.5f : -0.5f;
                // The two bits of corner choose the sides along the other two axes. With axis = 1,
                // bit 0 sets p[2] and bit 1 sets p[0].
                p[(axis + 1) % 3] = (corner & 1) ? 0.5f : -0.5f;
                p[(axis + 2) % 3] = (corner & 2) ? 0.5f : -0.5f;
                points.push_back(Vector3f(p[0], p[1], p[2]));
                float n[3] = { 0, 0, 0 };
                n[axis] = side ? 1.0f : -1.0f;
                faceNormals.push_back(Vector3f(n[0], n[1], n[2]));
                // Coordinates taken from the position are equal for all copies of a corner.
                // Coordinates taken from the corner number are not: the point (0.5, -0.5, -0.5)
                // gets (0, 0) on its x face but (0, 1) on its y face.
                uvs.push_back(sameTextureCoordinates ? Vector2f(p[0], p[1]) : Vector2f((corner & 1) ? 1.0f : 0.0f, (corner & 2) ? 1.0f : 0.0f));
            }
            triangles.insert(triangles.end(), { first, first + 1, first + 2, first + 2, first + 1, first + 3 });
        }
    mesh->SetVertices(points.data(), 24);
    mesh->SetNormals(faceNormals.data(), 24);
    mesh->SetUVs(0, uvs.data(), 24);
    EXPECT_TRUE(mesh->SetSubMeshTriangles(triangles.data(), UInt32(triangles.size()), 0, false));
    return mesh;
}

class ClothTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreshPhysicsManager();
        FixedFrameTime(0.02f);
        static const char* const components[] = { "Transform", "ClothRenderer", "InteractiveCloth", nullptr };
        gameObject = CreateGameObject("Cloth", components);
        cloth = gameObject->QueryComponent<InteractiveCloth>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use cloth
        // without checking it. TearDown still runs.
        ASSERT_NE(cloth, nullptr);
    }
    void TearDown() override
    {
        StopPhysicsLog();
        // The game object goes first, so that no cloth is left using a mesh when the meshes are
        // destroyed. It is null if the test has already destroyed it.
        if (gameObject != nullptr)
            DestroyObjectImmediate(gameObject);
        for (Mesh* mesh : meshes)
            DestroySingleObject(mesh);
    }
    PhysicsKitCloth* Make(Mesh* mesh)
    {
        // The mesh is recorded before it is used, so TearDown destroys it even if the creation
        // fails. The returned kit cloth belongs to the component and may be null.
        meshes.push_back(mesh);
        cloth->SetMesh(mesh);
        return cloth->GetKitCloth();
    }
    std::vector<std::string> Messages(const std::vector<PhysicsLogLine>& log)
    {
        std::vector<std::string> out;
        for (const PhysicsLogLine& line : log)
            out.push_back(line.message);
        return out;
    }

    Vorna::GameObject* gameObject = nullptr;
    InteractiveCloth* cloth = nullptr;
    std::vector<Mesh*> meshes;
};
} // namespace

TEST_F(ClothTest, OutOfRangeSettingsAreLoggedAndClampedToTheBound)
{
    PhysicsKitCloth* kit = Make(GridMesh(3));
    ASSERT_NE(kit, nullptr);
    // Recording starts after the creation, so the list compared below holds just what the setters
    // log. The reference keeps showing lines that are added later.
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    cloth->SetThickness(0.0f);
    // Zero is reported as out of range, yet it is also the bound to which the value is clamped, so
    // it is what the getter returns.
    EXPECT_EQ(cloth->GetThickness(), 0.0f);
    cloth->SetThickness(-1.0f);
    EXPECT_EQ(cloth->GetThickness(), 0.0f);
    cloth->SetDamping(1.5f);
    EXPECT_EQ(cloth->GetDamping(), 1.0f);
    EXPECT_EQ(kit->GetDampingCoefficient(), 1.0f);
    EXPECT_NE(kit->GetFlags() & kPhysicsKitClothDamping, 0u);
    cloth->SetStretchingStiffness(0.0f);
    EXPECT_EQ(cloth->GetStretchingStiffness(), 0.0f);
    cloth->SetBendingStiffness(-0.5f);
    // One message for each of the five setter calls above, in call order. Bending differs from the
    // others in accepting 0, hence its "or equal to".
    EXPECT_EQ((std::vector<std::string>{ "value must be greater than 0", "value must be greater than 0", "value must be smaller than or equal to 1",
                                         "value must be greater than 0", "value must be greater than or equal to 0" }),
              Messages(log));

    // Bending 0 on a live cloth turns its flag off and leaves the kit's stiffness as it was.
    cloth->SetBendingStiffness(0.5f);
    EXPECT_NE(kit->GetFlags() & kPhysicsKitClothBending, 0u);
    cloth->SetBendingStiffness(0.0f);
    EXPECT_EQ(kit->GetFlags() & kPhysicsKitClothBending, 0u);
    EXPECT_EQ(kit->GetBendingStiffness(), 0.5f);
    cloth->SetUseGravity(false);
    EXPECT_EQ(kit->GetFlags() & kPhysicsKitClothGravity, 0u);
    cloth->SetSelfCollision(true);
    EXPECT_NE(kit->GetFlags() & kPhysicsKitClothSelfCollision, 0u);
}

TEST_F(ClothTest, AQuadOfUniqueVerticesRendersItsSimulationArrays)
{
    ClothRenderer* renderer = gameObject->QueryComponent<ClothRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The renderer is linked once the cloth has been created from a mesh, not by merely sharing
    // the game object.
    EXPECT_EQ(renderer->GetCloth(), nullptr);
    ASSERT_NE(Make(GridMesh(2)), nullptr);
    EXPECT_EQ(renderer->GetCloth(), static_cast<ClothRenderSource*>(cloth));
    // An empty remap means that render vertices and simulation vertices have the same numbers, so
    // one set of arrays serves both. The 2 x 2 grid is one quad: 4 vertices and 6 indices.
    EXPECT_TRUE(cloth->GetRemap().empty());
    EXPECT_TRUE(cloth->RendersSimulationArrays());
    EXPECT_EQ(cloth->GetSimulationVertexCount(), 4u);
    EXPECT_EQ(cloth->vertexCount, 4u);
    EXPECT_EQ(cloth->indexCount, 6u);
    EXPECT_EQ(cloth->GetVertices().size(), 4u);
    EXPECT_EQ(cloth->uv.size(), 4u);
    // The renderer lets go when the cloth is cleaned up.
    cloth->Cleanup();
    EXPECT_EQ(renderer->GetCloth(), nullptr);
}

TEST_F(ClothTest, ACubeWeldsToEightAndRendersTwentyFourFilledFromThem)
{
    PhysicsKitCloth* kit = Make(CubeMesh(false));
    ASSERT_NE(kit, nullptr);
    // The 24 vertices are welded by position into 8, and the remap gives the simulation vertex for
    // each rendered one. The triangles keep their number: 6 faces of 2 triangles make 36 indices.
    EXPECT_EQ(cloth->GetSimulationVertexCount(), 8u);
    EXPECT_EQ(kit->GetNumberOfVertices(), 8);
    ASSERT_EQ(cloth->GetRemap().size(), 24u);
    EXPECT_FALSE(cloth->RendersSimulationArrays());
    EXPECT_EQ(cloth->vertexCount, 24u);
    EXPECT_EQ(cloth->indexCount, 36u);
    cloth->SetUseGravity(false);
    const Vector3f sideways(3, 0, 0);
    cloth->SetExternalAcceleration(sideways);
    // The order matters: the first call hands the acceleration to the kit, the manager steps the
    // scene, and after the second call the new result is flagged for the renderer.
    cloth->FixedUpdate();
    GetPhysicsManagerPtr()->FixedUpdate();
    cloth->FixedUpdate();
    EXPECT_TRUE(cloth->hasNewData);
    cloth->RefreshRenderData();
    for (UInt32 i = 0; i < 24; ++i)
        EXPECT_EQ(cloth->positions[i], cloth->GetSimulationPositions()[cloth->GetRemap()[i]]) << i;
    // Vertex 0 was built at x = -0.5, so a larger value proves that the push along x has reached
    // the render data.
    EXPECT_GT(cloth->positions[0].x, -0.5f);
    EXPECT_EQ(cloth->GetKitVertexCount(), 0u);
}

TEST_F(ClothTest, DuplicatesThatAgreeInTheirAttributesDropTheRemap)
{
    ASSERT_NE(Make(CubeMesh(true)), nullptr);
    EXPECT_EQ(cloth->GetSimulationVertexCount(), 8u);
    // The normals of the copies still differ, so it is the equal texture coordinates that allow
    // the remap to be dropped and 8 vertices to be rendered instead of 24.
    EXPECT_TRUE(cloth->GetRemap().empty());
    EXPECT_TRUE(cloth->RendersSimulationArrays());
    EXPECT_EQ(cloth->vertexCount, 8u);
}

TEST_F(ClothTest, AMeshWithoutNormalsIsSimulatedWithZeroNormals)
{
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    ASSERT_NE(Make(GridMesh(3, false)), nullptr);
    EXPECT_EQ(Messages(log), std::vector<std::string>{ "Cloth simulation requires normals!" });
    // The missing normals are logged but do not prevent the creation: the array has its full 9
    // entries, all zero.
    for (const Vector3f& n : cloth->GetNormals())
        EXPECT_EQ(n, Vector3f(0, 0, 0));
    EXPECT_EQ(cloth->GetNormals().size(), 9u);
}

TEST_F(ClothTest, TearingReservesTwiceTheRoomAndRecreatesTheKitCloth)
{
    PhysicsKitCloth* first = Make(GridMesh(3));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cloth->GetVertices().size(), 9u);
    EXPECT_EQ(first->GetFlags() & kPhysicsKitClothTearable, 0u);
    // Going from 0 to a positive factor needs a cloth mesh of the tearable kind, so the kit cloth
    // is made anew and first must not be used from here on.
    cloth->SetTearFactor(1.0f);
    PhysicsKitCloth* torn = cloth->GetKitCloth();
    ASSERT_NE(torn, nullptr);
    EXPECT_NE(torn->GetFlags() & kPhysicsKitClothTearable, 0u);
    // The kit receives the component's factor plus 1: 1 becomes 2 here, and 0.5 becomes 1.5 below.
    EXPECT_EQ(torn->GetTearFactor(), 2.0f);
    // Tearing adds vertices, so room for 2 x 9 is set aside at creation.
    EXPECT_EQ(cloth->GetVertices().size(), 18u);
    EXPECT_TRUE(PhysicsKitClothMeshIsTearable(torn->GetClothMesh()));
    // Changing the factor while tearing only passes it on.
    cloth->SetTearFactor(0.5f);
    EXPECT_EQ(cloth->GetKitCloth(), torn);
    EXPECT_EQ(torn->GetTearFactor(), 1.5f);
    // Attachment tear factor 0 leaves the kit's value; a new creation passes 0 + 1.
    const float before = torn->GetAttachmentTearFactor();
    cloth->SetAttachmentTearFactor(0.0f);
    EXPECT_EQ(torn->GetAttachmentTearFactor(), before);
    // A change of density leads to a new kit cloth, which is why it is fetched again below instead
    // of being read through torn.
    cloth->SetDensity(2.0f);
    EXPECT_EQ(cloth->GetKitCloth()->GetAttachmentTearFactor(), 1.0f);
    EXPECT_EQ(cloth->GetKitCloth()->GetDensity(), 2.0f);
    // The same mesh again does nothing.
    PhysicsKitCloth* kept = cloth->GetKitCloth();
    cloth->SetMesh(meshes[0]);
    EXPECT_EQ(cloth->GetKitCloth(), kept);
}

TEST_F(ClothTest, DisablingPausesTheKitClothAndEnablingWakesOnlyWhatItPaused)
{
    PhysicsKitCloth* kit = Make(GridMesh(3));
    ASSERT_NE(kit, nullptr);
    cloth->SetEnabled(false);
    EXPECT_EQ(cloth->GetPauseCount(), 1);
    EXPECT_TRUE(kit->IsSleeping());
    // The component remembers that it was the one to put the kit cloth to sleep. Enabling wakes
    // the cloth on that condition only, as the second half of the test shows.
    EXPECT_TRUE(cloth->GetPausedByCloth());
    EXPECT_NE(kit->GetFlags() & kPhysicsKitClothStatic, 0u);
    cloth->SetEnabled(true);
    EXPECT_EQ(cloth->GetPauseCount(), 0);
    EXPECT_FALSE(kit->IsSleeping());
    EXPECT_EQ(kit->GetFlags() & kPhysicsKitClothStatic, 0u);

    // Asleep by the kit's own doing: enabling does not wake it.
    kit->PutToSleep();
    cloth->SetEnabled(false);
    EXPECT_FALSE(cloth->GetPausedByCloth());
    cloth->SetEnabled(true);
    EXPECT_TRUE(kit->IsSleeping());
    // A changed setting wakes it at the next fixed step.
    cloth->SetExternalAcceleration(Vector3f(0, 1, 0));
    // The setter only marks the settings as changed. The fixed step passes them on, wakes the
    // cloth and clears the mark.
    cloth->FixedUpdate();
    EXPECT_FALSE(kit->IsSleeping());
    EXPECT_FALSE(cloth->GetSettingsChanged());

    // Paused by the component, a changed setting does not wake it.
    cloth->SetEnabled(false);
    cloth->SetExternalAcceleration(Vector3f(0, 2, 0));
    cloth->FixedUpdate();
    EXPECT_TRUE(kit->IsSleeping());
}

TEST_F(ClothTest, TheRandomAccelerationComesFromTheClothGeneratorRestartedAtLevelLoads)
{
    PhysicsKitCloth* kit = Make(GridMesh(2));
    ASSERT_NE(kit, nullptr);
    // The random part acts on x alone and the constant part on z alone, so each can be read from
    // its own component of the sum.
    cloth->SetRandomAcceleration(Vector3f(1, 0, 0));
    cloth->SetExternalAcceleration(Vector3f(0, 0, 0.5f));
    ReseedRandomGenerators();
    float a[3];
    // Both start at the opposite end of the range, so the first draw replaces them.
    float low = 1.0f, high = -1.0f;
    for (int i = 0; i < 200; ++i)
    {
        cloth->FixedUpdate();
        kit->GetExternalAcceleration(a);
        if (i == 0)
        {
            // The first draw after a restart is a fixed number. The same value is expected again
            // after the second restart at the end, which shows that the sequence begins anew.
            EXPECT_FLOAT_EQ(a[0], -0.99936938f);
        }
        EXPECT_EQ(a[1], 0.0f);
        EXPECT_EQ(a[2], 0.5f);
        low = std::min(low, a[0]);
        high = std::max(high, a[0]);
    }
    EXPECT_GE(low, -1.0f);
    EXPECT_LE(high, 1.0f);
    // Over 200 draws the values must come close to both ends, so a generator that covered just one
    // sign or a narrow band would fail.
    EXPECT_LT(low, -0.9f);
    EXPECT_GT(high, 0.9f);
    ReseedRandomGenerators();
    cloth->FixedUpdate();
    kit->GetExternalAcceleration(a);
    EXPECT_FLOAT_EQ(a[0], -0.99936938f);
}

TEST_F(ClothTest, ATenByTenClothPinnedAtTwoCornersHangsInTheDynamicsScene)
{
    PhysicsKitShapeDesc pinShape;
    pinShape.dimensions[0] = pinShape.dimensions[1] = pinShape.dimensions[2] = 0.05f;
    PhysicsKitActorDesc pin;
    pin.shapes = &pinShape;
    pin.shapeCount = 1;
    PhysicsKitActor* left = GetDynamicsScene()->CreateActor(pin);
    // The first actor was made while the descriptor still had its default position. The second is
    // moved to x = 0.9, where vertex 9, the last of the first row, lies.
    pin.position[0] = 0.9f;
    PhysicsKitActor* right = GetDynamicsScene()->CreateActor(pin);
    PhysicsKitCloth* kit = Make(GridMesh(10));
    ASSERT_NE(kit, nullptr);
    cloth->SetThickness(0.01f);
    cloth->SetDamping(0.1f);
    cloth->AttachToShape(left, 0, false, false);
    cloth->AttachToShape(right, 0, false, false);
    // Each pin is small enough, against the spacing of 0.1, to catch just its own corner vertex.
    EXPECT_EQ(kit->GetAttachedVertexCount(), 2);
    for (int step = 0; step < 1000; ++step)
    {
        cloth->FixedUpdate();
        GetPhysicsManagerPtr()->FixedUpdate();
        // Waking the cloth every 50 steps keeps it from falling asleep during the run before it
        // hangs fully.
        if (step % 50 == 0)
            kit->WakeUp(0.4f);
    }
    cloth->RefreshRenderData();
    const std::vector<Vector3f> vertices = cloth->GetVertices();
    for (const Vector3f& v : vertices)
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(vertices[0].y, 0.0f, 1e-4f);
    EXPECT_NEAR(vertices[9].y, 0.0f, 1e-4f);
    // Vertex 95 is row 9, column 5, in the middle of the edge opposite the pins. That edge starts
    // 0.9 away from the pinned row, so a drop of more than 0.4 means the sheet has swung down.
    EXPECT_LT(vertices[95].y, -0.4f);
    cloth->DetachFromShape(left, 0);
    EXPECT_EQ(kit->GetAttachedVertexCount(), 1);
    GetDynamicsScene()->ReleaseActor(left);
    GetDynamicsScene()->ReleaseActor(right);
}

namespace
{
// Stands in for the colliders: the transforms of the pin objects and their kit actors.
std::vector<std::pair<Object*, PhysicsKitActor*>> s_ColliderShapes;

// Looks the collider up in the list above. On a miss it returns false and leaves actor and shape
// untouched; on a hit the shape is 0, as each pin actor has a single shape.
bool TestColliderShape(Object* collider, PhysicsKitActor*& actor, int& shape)
{
    for (auto& entry : s_ColliderShapes)
        if (entry.first == collider)
        {
            actor = entry.second;
            shape = 0;
            return true;
        }
    return false;
}
} // namespace

TEST_F(ClothTest, StoredAttachmentsAreMadeAtCreationAndMissingOrInactiveCollidersAreSkipped)
{
    // The function has to be in place before the mesh is set, because the stored attachments are
    // resolved while the kit cloth is created.
    SetClothColliderShapeFunction(&TestColliderShape);
    PhysicsKitShapeDesc pinShape;
    pinShape.dimensions[0] = pinShape.dimensions[1] = pinShape.dimensions[2] = 0.05f;
    PhysicsKitActorDesc pin;
    pin.shapes = &pinShape;
    pin.shapeCount = 1;
    static const char* const components[] = { "Transform", nullptr };
    Vorna::GameObject* near = CreateGameObject("Near", components);
    Vorna::GameObject* far = CreateGameObject("Far", components);
    Vorna::GameObject* gone = CreateGameObject("Gone", components);
    PhysicsKitActor* nearActor = GetDynamicsScene()->CreateActor(pin);
    // At x = 0.2 the far pin lies on vertex 2 of the 3 x 3 grid. Were its inactive game object not
    // skipped, the count below would be 2 and not 1.
    pin.position[0] = 0.2f;
    PhysicsKitActor* farActor = GetDynamicsScene()->CreateActor(pin);
    Transform* nearCollider = near->QueryComponent<Transform>();
    Transform* farCollider = far->QueryComponent<Transform>();
    s_ColliderShapes = { { nearCollider, nearActor }, { farCollider, farActor } };
    ClothAttachment a, b, c;
    a.m_Collider = nearCollider;
    b.m_Collider = gone->QueryComponent<Transform>();
    c.m_Collider = farCollider;
    c.m_Tearable = true;
    cloth->GetAttachedColliders() = { a, b, c };
    // Destroyed after its transform was stored in b, so the creation meets an attachment whose
    // collider no longer exists.
    DestroyObjectImmediate(gone);
    far->Deactivate(0);

    cloth->SetThickness(0.01f);
    PhysicsKitCloth* kit = Make(GridMesh(3));
    ASSERT_NE(kit, nullptr);
    // Only the near pin attaches: the far one's game object is inactive, the other is gone.
    EXPECT_EQ(kit->GetAttachedVertexCount(), 1);
    // Detaching a collider that was never attached changes nothing, and attaching a null one below
    // is ignored.
    cloth->DetachFromCollider(farCollider);
    EXPECT_EQ(kit->GetAttachedVertexCount(), 1);
    cloth->AttachToCollider(nullptr, false, false);
    cloth->DetachFromCollider(nearCollider);
    EXPECT_EQ(kit->GetAttachedVertexCount(), 0);
    far->Activate();
    cloth->AttachToCollider(farCollider, true, false);
    EXPECT_EQ(kit->GetAttachedVertexCount(), 1);

    GetDynamicsScene()->ReleaseActor(nearActor);
    GetDynamicsScene()->ReleaseActor(farActor);
    // The function and the list outlive a single test, so both are reset before the objects they
    // refer to are gone for the tests that follow.
    SetClothColliderShapeFunction(nullptr);
    s_ColliderShapes.clear();
    DestroyObjectImmediate(near);
    DestroyObjectImmediate(far);
}

TEST_F(ClothTest, ATornClothHoldsNoPressure)
{
    PhysicsKitShapeDesc pinShape;
    pinShape.dimensions[0] = pinShape.dimensions[1] = pinShape.dimensions[2] = 0.05f;
    PhysicsKitActorDesc pin;
    pin.shapes = &pinShape;
    pin.shapeCount = 1;
    PhysicsKitActor* anchor = GetDynamicsScene()->CreateActor(pin);
    cloth->SetThickness(0.01f);
    // The factor is above 0, so the cloth is tearable, and the kit gets 1.01, so that a small
    // stretch is enough to tear it.
    cloth->SetTearFactor(0.01f);
    cloth->SetPressure(1.0f);
    PhysicsKitCloth* kit = Make(GridMesh(4));
    ASSERT_NE(kit, nullptr);
    EXPECT_NE(kit->GetFlags() & kPhysicsKitClothPressure, 0u);
    cloth->AttachToShape(anchor, 0, false, false);
    // The strong pull down works against the one anchored corner, which concentrates the stretch
    // there.
    cloth->SetExternalAcceleration(Vector3f(0, -400, 0));
    // Ends at the first tear, or after 50 steps, in which case the assertion below fails instead
    // of the loop running on.
    for (int i = 0; i < 50 && !cloth->GetIsTeared(); ++i)
    {
        cloth->FixedUpdate();
        GetPhysicsManagerPtr()->FixedUpdate();
        kit->WakeUp(0.4f);
    }
    // One more fixed step lets the component notice a tear made by the last physics step and react
    // by switching the pressure off.
    cloth->FixedUpdate();
    ASSERT_TRUE(cloth->GetIsTeared());
    EXPECT_EQ(kit->GetFlags() & kPhysicsKitClothPressure, 0u);
    // A new pressure must not bring the flag back once the cloth is torn.
    cloth->SetPressure(2.0f);
    EXPECT_EQ(kit->GetFlags() & kPhysicsKitClothPressure, 0u);
    // The kit's count runs ahead of the component's until RefreshRenderData takes the new vertices
    // over.
    EXPECT_GT(cloth->GetKitVertexCount(), cloth->GetSimulationVertexCount());
    const UInt32 before = cloth->GetSimulationVertexCount();
    cloth->RefreshRenderData();
    EXPECT_EQ(cloth->GetSimulationVertexCount(), UInt32(kit->GetNumberOfVertices()));
    // Each torn vertex takes the texture coordinates found at its parent.
    for (UInt32 v = before; v < cloth->GetSimulationVertexCount(); ++v)
    {
        const UInt16 parent = cloth->GetParentIndices()[v];
        // New vertices are appended after the old ones, so a parent below before is a vertex that
        // already had texture coordinates.
        EXPECT_LT(parent, before);
        EXPECT_EQ(cloth->uv[v], cloth->uv[parent]) << v;
    }
    EXPECT_EQ(cloth->vertexCount, cloth->GetSimulationVertexCount());
    // The 4 x 4 grid has 16 vertices, and the doubled room of 32 is the most that tearing may
    // fill.
    EXPECT_LE(cloth->GetVertices().size(), 32u);
    GetDynamicsScene()->ReleaseActor(anchor);
}

TEST_F(ClothTest, ATearableClothPastSixteenBitRoomIsMadeNonTearableWithAnError)
{
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    cloth->SetTearFactor(1.0f);
    // 182 x 182 = 33124 vertices: twice that passes 65535.
    PhysicsKitCloth* kit = Make(GridMesh(182));
    ASSERT_NE(kit, nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].message.find("made non-tearable"), std::string::npos) << log[0].message;
    EXPECT_EQ(kit->GetFlags() & kPhysicsKitClothTearable, 0u);
    // No spare room is set aside for the non-tearable cloth. A grid of 181 would still have
    // fitted, as 2 x 32761 is 65522.
    EXPECT_EQ(cloth->GetVertices().size(), 33124u);
}

TEST_F(ClothTest, AnUnseenClothRendererPausesTheClothUntilSeenAgain)
{
    ClothRenderer* renderer = gameObject->QueryComponent<ClothRenderer>();
    PhysicsKitCloth* kit = Make(GridMesh(3));
    ASSERT_NE(kit, nullptr);
    ASSERT_TRUE(renderer->GetPauseWhenNotVisible());
    renderer->BecameInvisible();
    // The pause is checked after a fixed step, and it shows in the same counter that disabling the
    // component uses.
    cloth->FixedUpdate();
    EXPECT_EQ(cloth->GetPauseCount(), 1);
    EXPECT_TRUE(kit->IsSleeping());
    renderer->BecameVisible();
    cloth->FixedUpdate();
    EXPECT_EQ(cloth->GetPauseCount(), 0);
    EXPECT_FALSE(kit->IsSleeping());
}

// Clean-up frees a game object's components one at a time while the game object still lists
// them (run under the address sanitizer, the old look-up through the game object reads freed memory).
TEST_F(ClothTest, TheRendererAndTheClothFreedInEitherOrderKeepNoLinkToTheFreedOne)
{
    static const char* const components[] = { "Transform", "ClothRenderer", "InteractiveCloth", nullptr };
    for (bool rendererFirst : { true, false })
    {
        SCOPED_TRACE(rendererFirst ? "renderer first" : "cloth first");
        // The first pass uses the object from SetUp. The second has to build its own, since the
        // first ends by destroying everything.
        if (gameObject == nullptr)
        {
            gameObject = CreateGameObject("Cloth", components);
            cloth = gameObject->QueryComponent<InteractiveCloth>();
        }
        ClothRenderer* renderer = gameObject->QueryComponent<ClothRenderer>();
        ASSERT_NE(Make(GridMesh(3)), nullptr);
        ASSERT_EQ(renderer->GetCloth(), cloth);
        if (rendererFirst)
        {
            DestroySingleObject(renderer);
            // Whichever of the two goes first must clear the other's pointer to it, because the
            // survivor is destroyed next and would otherwise reach into freed memory.
            EXPECT_EQ(cloth->rendererLink, nullptr);
            DestroySingleObject(cloth);
        }
        else
        {
            DestroySingleObject(cloth);
            EXPECT_EQ(renderer->GetCloth(), nullptr);
            DestroySingleObject(renderer);
        }
        DestroySingleObject(gameObject->QueryComponent<Transform>());
        DestroySingleObject(gameObject);
        // Null tells the next pass to build a new object and TearDown that none is left. The
        // meshes of both passes stay in the list and are destroyed there.
        gameObject = nullptr;
    }
}
