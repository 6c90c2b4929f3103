/*
 * Checks terrain colliders against a real physics scene, using rays, overlaps and a falling ball.
 * The fixture builds a terrain asset and a collider separately, and SetTerrainData links them and
 * creates the shape. From then on the asset drives the collider: new heights rebuild the shape and
 * destroying the asset removes it, without a further call on the collider. Expected positions
 * follow from normalised height times terrain height plus the object's position. The physics
 * manager is shared between tests, so what a test leaves in the scene can be hit by the next one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <math.h>
#include <random>
#include <string>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Dynamics/CapsuleCollider.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SphereCollider.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Terrain/TerrainCollider.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// Objects are created by class ID in these tests, so a class they use has to be registered here
// first. TimeManager, for example, is needed by the contact test alone.
void RegisterTerrainColliderTestClasses()
{
    RegisterClass_Texture();
    RegisterClass_Texture2D();
    RegisterClass_TerrainData();
    RegisterClass_PhysicsManager();
    RegisterClass_PhysicMaterial();
    RegisterClass_Mesh();
    Vorna::RegisterClass_Material();
    RegisterClass_MeshFilter();
    RegisterClass_Renderer();
    RegisterClass_MeshRenderer();
    RegisterClass_Collider();
    RegisterClass_CapsuleCollider();
    RegisterClass_SphereCollider();
    RegisterClass_Rigidbody();
    RegisterClass_TimeManager();
    RegisterClass_TerrainCollider();
}

// Holds the helpers and the shared manager. Game objects are recorded in m_Objects, but terrain
// assets are not, so a test that calls NewTerrain also has to call DestroySingleObject on the
// result.
class TerrainColliderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterTerrainColliderTestClasses);
        // One physics manager for every test: each test destroys what it made.
        if (GetManager(ManagerTable::kPhysicsManager) == nullptr)
        {
            // The manager is entered in the table before AwakeAfterLoad, so code that looks it up
            // while it wakes finds it.
            PhysicsManager* manager =
                static_cast<PhysicsManager*>(Object::CreateObjectByClassID(PhysicsManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
            SetManager(ManagerTable::kPhysicsManager, manager);
            manager->AwakeAfterLoad(0);
        }
        // Read back from the table because a later test's fixture is a new object and skips the
        // creation above.
        m_Manager = static_cast<PhysicsManager*>(GetManager(ManagerTable::kPhysicsManager));
    }

    // Returns a flat terrain whose surface lies at height * size.y: 0.5 with a size of 60 gives
    // 30. The caller owns the asset and destroys it.
    TerrainData* NewTerrain(int resolution, const Vector3f& size, float height)
    {
        TerrainData* terrain = static_cast<TerrainData*>(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister));
        terrain->Reset();
        terrain->GetHeightmap().SetResolution(0);
        terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        // The resolution is set before the size and heights, since the size is spread over its
        // cells and the block of heights must match it.
        terrain->GetHeightmap().SetResolution(resolution);
        terrain->GetHeightmap().SetSize(size);
        // The cast comes before the multiplication so that the product is formed in size_t and not
        // in int.
        std::vector<float> heights((size_t)resolution * resolution, height);
        terrain->GetHeightmap().SetHeights(0, 0, resolution, resolution, heights.data(), false);
        return terrain;
    }

    // The collider starts without terrain data and has no shape until SetTerrainData is called, so
    // the position is already in place when the shape is built.
    TerrainCollider* NewCollider(const Vector3f& position)
    {
        Vorna::GameObject* gameObject = m_Objects.Add(NewGameObject("Terrain", { 4, TerrainCollider::GetClassIDStatic() }));
        TransformOf(gameObject)->SetPosition(position);
        return gameObject->QueryComponent<TerrainCollider>();
    }

    // Casts from y = 100, above the surfaces used in these tests, with unlimited length. The
    // contents of hit matter just when the result is true.
    bool CastDown(float x, float z, RaycastHit& hit)
    {
        return m_Manager->Raycast(Ray(Vector3f(x, 100, z), Vector3f(0, -1, 0)), std::numeric_limits<float>::infinity(), hit, -1);
    }

    PhysicsManager* m_Manager = nullptr;
    CreatedGameObjects m_Objects;
};

TEST_F(TerrainColliderTest, ARayDownHitsTheFlatTerrainWhereItsTextureCoordinateSays)
{
    TerrainData* terrain = NewTerrain(129, Vector3f(128, 60, 128), 0.5f);
    struct Case
    {
        Vector3f position;
        float x, z;
    };
    // Both rays meet the same spot of the terrain: -7.7 + 20 = 12.3 and 75.6 - 30 = 45.6. One pair
    // of expected coordinates therefore serves both, 12.3 / 128 = 0.0961 and 45.6 / 128 = 0.3563.
    const Case cases[] = { { Vector3f(0, 0, 0), 12.3f, 45.6f }, { Vector3f(-20, 5, 30), -7.7f, 75.6f } };
    for (const Case& c : cases)
    {
        TerrainCollider* collider = NewCollider(c.position);
        collider->SetTerrainData(terrain);
        ASSERT_NE(nullptr, collider->GetShape());
        RaycastHit hit;
        ASSERT_TRUE(CastDown(c.x, c.z, hit));
        EXPECT_EQ(collider, hit.collider);
        // The surface is at 0.5 * 60 = 30 above the object's own height.
        EXPECT_NEAR(30.0f + c.position.y, hit.point.y, 1e-3f);
        EXPECT_NEAR(1.0f, hit.normal.y, 1e-4f);
        Vector2f uv = collider->GetTextureCoord(hit.point);
        EXPECT_NEAR(0.0961f, uv.x, 1e-4f);
        EXPECT_NEAR(0.3563f, uv.y, 1e-4f);
        // Coordinates are relative to the collider's position, which is the terrain's corner and
        // not its centre. They run from 0 there to 1 at the opposite corner.
        EXPECT_NEAR(0.0f, collider->GetTextureCoord(c.position).x, 1e-6f);
        EXPECT_NEAR(0.0f, collider->GetTextureCoord(c.position).y, 1e-6f);
        EXPECT_NEAR(1.0f, collider->GetTextureCoord(c.position + Vector3f(128, 0, 128)).x, 1e-6f);
        EXPECT_NEAR(1.0f, collider->GetTextureCoord(c.position + Vector3f(128, 0, 128)).y, 1e-6f);
        EXPECT_FALSE(CastDown(c.position.x - 1.0f, c.z, hit)) << "outside the terrain";
        // Unlinking removes the shape, so the first case leaves no height field in the scene for
        // the second.
        collider->SetTerrainData(nullptr);
        EXPECT_EQ(nullptr, collider->GetShape());
    }
    DestroySingleObject(terrain);
}

TEST_F(TerrainColliderTest, RandomRaysHitTheInterpolatedHeightsAndFollowNewOnes)
{
    const int resolution = 65;
    const Vector3f size(96, 20, 80);
    TerrainData* terrain = NewTerrain(resolution, size, 0.0f);
    // The waves keep heights between 0.1 and 0.9, clear of the clamp. Their periods differ in x
    // and y, as do the extents of the terrain, so swapped axes would not go unnoticed.
    std::vector<float> heights((size_t)resolution * resolution);
    for (int y = 0; y < resolution; y++)
        for (int x = 0; x < resolution; x++)
            heights[(size_t)y * resolution + x] = 0.5f + 0.4f * sinf(x * 0.31f) * cosf(y * 0.17f + 0.3f);
    Heightmap& heightmap = terrain->GetHeightmap();
    heightmap.SetHeights(0, 0, resolution, resolution, heights.data(), false);
    const Vector3f origin(10, -3, 5);
    TerrainCollider* collider = NewCollider(origin);
    collider->SetTerrainData(terrain);

    std::mt19937 random(71);
    // The range stops short of 0 and 1 so that no ray runs exactly along the terrain's edge.
    std::uniform_real_distribution<float> unit(0.0005f, 0.9995f);
    // Misses are counted instead of ending the loop, so a failure reports how many rays fell
    // through.
    int misses = 0;
    for (int i = 0; i < 1000; i++)
    {
        const float u = unit(random), v = unit(random);
        RaycastHit hit;
        if (!CastDown(origin.x + u * size.x, origin.z + v * size.z, hit))
        {
            misses++;
            continue;
        }
        // Agreement within a thousandth at arbitrary points requires the physics shape to split
        // its cells along the same diagonal as GetInterpolatedHeight.
        ASSERT_NEAR(origin.y + heightmap.GetInterpolatedHeight(u, v), hit.point.y, 1e-3f) << "at " << u << ", " << v;
    }
    EXPECT_EQ(0, misses);

    // New heights, then a new resolution (the kit field is reloaded at another size).
    heightmap.SetHeights(0, 0, resolution, resolution, std::vector<float>((size_t)resolution * resolution, 0.25f).data(), false);
    RaycastHit hit;
    ASSERT_TRUE(CastDown(origin.x + 40, origin.z + 30, hit));
    // 0.25 * 20 = 5 above the origin. The collider was not told of the change; it arrived through
    // the terrain data.
    EXPECT_NEAR(origin.y + 5.0f, hit.point.y, 1e-3f);
    heightmap.SetResolution(33);
    // The block is 33 * 33 to match the new resolution, and 0.75 * 20 puts the surface at 15.
    heightmap.SetHeights(0, 0, 33, 33, std::vector<float>(33 * 33, 0.75f).data(), false);
    ASSERT_TRUE(CastDown(origin.x + 40, origin.z + 30, hit));
    EXPECT_NEAR(origin.y + 15.0f, hit.point.y, 1e-3f);
    EXPECT_EQ(collider, hit.collider);
    DestroySingleObject(terrain);
}

TEST_F(TerrainColliderTest, OverlapsAndContactsSeeTheHeightField)
{
    TerrainData* terrain = NewTerrain(33, Vector3f(32, 10, 32), 0.5f);
    TerrainCollider* collider = NewCollider(Vector3f(0, 0, 0));
    collider->SetTerrainData(terrain);
    // The surface is at y = 5. A sphere of radius 1 centred at 5.9 reaches down to 4.9 and touches
    // it, while one at 6.1 stops at 5.1.
    EXPECT_EQ(1u, m_Manager->OverlapSphere(Vector3f(10, 5.9f, 10), 1.0f, -1).size());
    EXPECT_EQ(collider, m_Manager->OverlapSphere(Vector3f(10, 5.9f, 10), 1.0f, -1)[0]);
    EXPECT_TRUE(m_Manager->OverlapSphere(Vector3f(10, 6.1f, 10), 1.0f, -1).empty());
    // The field ends at x = 32, and this sphere reaches no further than 39.
    EXPECT_TRUE(m_Manager->OverlapSphere(Vector3f(40, 5.0f, 10), 1.0f, -1).empty());

    // Created just once, as the table keeps the manager for later tests.
    if (GetTimeManagerPtr() == nullptr)
    {
        Object* made = Object::CreateObjectByClassID(TimeManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
        made->Reset();
        made->AwakeAfterLoad(0);
        SetManager(ManagerTable::kTimeManager, static_cast<GameManager*>(made));
    }
    // The fixed step makes the simulated time known: 150 steps of 0.02 are 3 seconds, enough for a
    // drop of 2.5 units and for the ball to settle.
    GetTimeManagerPtr()->SetFixedDeltaTime(0.02f);
    Vorna::GameObject* ball = m_Objects.Add(NewGameObject("Ball", { 4 }));
    TransformOf(ball)->SetPosition(Vector3f(12, 8, 20));
    ASSERT_NE(nullptr, AddComponent(*ball, Rigidbody::GetClassIDStatic()));
    ASSERT_NE(nullptr, AddComponent(*ball, SphereCollider::GetClassIDStatic()));
    for (int i = 0; i < 150; i++)
        m_Manager->FixedUpdate();
    // The ball's centre comes to rest one radius, 0.5, above the ground at 5. The tolerance leaves
    // room for the small gap or sinking of a resting contact.
    EXPECT_NEAR(5.5f, TransformOf(ball)->GetPosition().y, 0.06f) << "resting on the ground";
    DestroySingleObject(terrain);
}

TEST_F(TerrainColliderTest, DestroyingTheAssetLeavesRaysMissing)
{
    TerrainData* terrain = NewTerrain(33, Vector3f(32, 10, 32), 0.5f);
    TerrainCollider* first = NewCollider(Vector3f(0, 0, 0));
    // Placed 100 units away so that the two fields, each 32 wide, do not overlap and a ray can
    // tell them apart.
    TerrainCollider* second = NewCollider(Vector3f(100, 0, 0));
    first->SetTerrainData(terrain);
    second->SetTerrainData(terrain);
    RaycastHit hit;
    ASSERT_TRUE(CastDown(10, 10, hit));
    ASSERT_TRUE(CastDown(110, 10, hit));
    // One call on the asset has to reach both colliders that use it.
    DestroySingleObject(terrain);
    EXPECT_FALSE(CastDown(10, 10, hit));
    EXPECT_FALSE(CastDown(110, 10, hit));
    EXPECT_EQ(nullptr, first->GetShape());
    EXPECT_EQ(nullptr, second->GetShape());
    // The collider must also drop its pointer to the asset, which would otherwise dangle.
    EXPECT_EQ(nullptr, first->GetTerrainData());

    // An asset the collider held before goes without touching the one it holds now.
    TerrainData* before = NewTerrain(33, Vector3f(32, 10, 32), 0.5f);
    TerrainData* now = NewTerrain(33, Vector3f(32, 10, 32), 0.25f);
    first->SetTerrainData(before);
    // Switching assets has to end the link to the old one. If it stayed, destroying that asset
    // would remove the shape built from the new one.
    first->SetTerrainData(now);
    DestroySingleObject(before);
    ASSERT_TRUE(CastDown(10, 10, hit));
    // 0.25 * 10 = 2.5 identifies the current asset, as the earlier one had its surface at 5.
    EXPECT_NEAR(2.5f, hit.point.y, 1e-3f);
    DestroySingleObject(now);
    EXPECT_FALSE(CastDown(10, 10, hit));
}

TEST_F(TerrainColliderTest, TheSameTerrainDataAgainDoesNotRebuildAndNoAssetMeansNoShape)
{
    LogRecorder log;
    TerrainCollider* collider = NewCollider(Vector3f(0, 0, 0));
    EXPECT_EQ(nullptr, collider->GetShape());
    // Building without terrain data is a normal state: it yields no shape and logs nothing.
    collider->Create(nullptr);
    EXPECT_EQ(nullptr, collider->GetShape());
    EXPECT_TRUE(log.Entries().empty());

    TerrainData* terrain = NewTerrain(33, Vector3f(32, 10, 32), 0.5f);
    collider->SetTerrainData(terrain);
    ASSERT_NE(nullptr, collider->GetShape());
    // A rebuilt shape would take the game object's layer (0) again.
    collider->GetShape()->SetGroup(5);
    collider->SetTerrainData(terrain);
    ASSERT_NE(nullptr, collider->GetShape());
    EXPECT_EQ(5, collider->GetShape()->GetGroup());
    EXPECT_EQ(terrain, collider->GetTerrainData());
    // A height change does rebuild.
    terrain->GetHeightmap().SetHeights(0, 0, 1, 1, std::vector<float>(1, 0.1f).data(), false);
    // The shape must be fetched again after a height change, because a pointer taken earlier
    // refers to the one that was replaced.
    ASSERT_NE(nullptr, collider->GetShape());
    EXPECT_EQ(0, collider->GetShape()->GetGroup());
    collider->SetTerrainData(nullptr);
    // The asset outlives the link here, so a write to it shows whether the collider still receives
    // changes.
    terrain->GetHeightmap().SetHeights(0, 0, 1, 1, std::vector<float>(1, 0.2f).data(), false);
    EXPECT_EQ(nullptr, collider->GetShape()) << "an unlinked collider is not rebuilt";
    DestroySingleObject(terrain);
}

// Covers how tree instances become capsules: the prefab gives the base dimensions and layer, and
// the instance gives the position and scale. Four instances yield two capsules.
TEST_F(TerrainColliderTest, TreesWithACapsulePrefabGetScaledCapsules)
{
    Vorna::GameObject* prefab = m_Objects.Add(NewGameObject("Tree", { 4, CapsuleCollider::GetClassIDStatic() }, false));
    prefab->SetLayer(3);
    CapsuleCollider* capsule = prefab->QueryComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4.0f);
    capsule->SetCenter(Vector3f(0.1f, 2.0f, 0.0f));
    Vorna::GameObject* bare = m_Objects.Add(NewGameObject("Bush", { 4 }, false));

    TerrainData* terrain = NewTerrain(33, Vector3f(64, 10, 32), 0.0f);
    TreeDatabase& trees = terrain->GetTreeDatabase();
    trees.GetTreePrototypes().resize(2);
    trees.GetTreePrototypes()[0].prefab = prefab;
    trees.GetTreePrototypes()[1].prefab = bare;
    // Positions are fractions of the terrain size, so (0.5, 0, 0.25) on a 64 by 32 terrain is (32,
    // 0, 8) in local units.
    auto place = [&](Vector3f position, float ws, float hs, int index) {
        TreeInstance tree;
        tree.position = position;
        tree.widthScale = ws;
        tree.heightScale = hs;
        tree.index = index;
        trees.GetInstances().push_back(tree);
    };
    // The negative width scale doubles the radius through its magnitude but keeps its sign for the
    // centre offset, 0.1 * -2 = -0.2.
    place(Vector3f(0.5f, 0.0f, 0.25f), -2.0f, 1.0f, 0);
    // This prototype has no capsule, so the instance is passed over without a message. The next
    // one has index 7 with two prototypes present, which is what logs the message counted below.
    place(Vector3f(0.1f, 0.0f, 0.1f), 1.0f, 1.0f, 1);
    place(Vector3f(0.2f, 0.0f, 0.2f), 1.0f, 1.0f, 7);
    // A height of 4 * 0.1 = 0.4 is less than twice the radius of 0.5, so no straight part is left
    // and a tiny positive length takes its place.
    place(Vector3f(0.9f, 0.5f, 0.9f), 1.0f, 0.1f, 0);

    const Vector3f origin(3, 1, -2);
    TerrainCollider* collider = NewCollider(origin);
    LogRecorder log;
    collider->SetTerrainData(terrain);
    int missing = 0;
    for (const LogRecorder::Entry& entry : log.Entries())
        missing += entry.message == "Prototype for tree missing." ? 1 : 0;
    EXPECT_EQ(1, missing);
    ASSERT_EQ(2u, collider->GetTreeShapes().size());

    PhysicsKitShape* wide = collider->GetTreeShapes()[0];
    float d[3], p[3], q[4];
    wide->GetDimensions(d);
    // The first value is the radius, 0.5 * 2. The second is the straight part between the caps: 4
    // - 2 * 1 = 2.
    EXPECT_FLOAT_EQ(1.0f, d[0]);
    EXPECT_FLOAT_EQ(2.0f, d[1]);
    // The group comes from the prefab's layer, not from that of the terrain object.
    EXPECT_EQ(3, wide->GetGroup());
    // Tree shapes point back to the terrain collider, so a ray that hits a tree reports the
    // terrain and not the prefab's capsule.
    EXPECT_EQ(collider, wide->userData);
    wide->GetGlobalPose(p, q);
    EXPECT_NEAR(origin.x + 32.0f - 0.2f, p[0], 1e-4f);
    EXPECT_NEAR(origin.y + 2.0f, p[1], 1e-4f);
    EXPECT_NEAR(origin.z + 8.0f, p[2], 1e-4f);
    collider->GetTreeShapes()[1]->GetDimensions(d);
    EXPECT_FLOAT_EQ(0.5f, d[0]);
    EXPECT_FLOAT_EQ(0.00001f, d[1]) << "scaled height below twice the radius";

    RaycastHit hit;
    // Aimed at the capsule's axis, 32 - 0.2 = 31.8 from the origin. The top lies 2 + 1 + 1 = 4
    // above the origin, while the ground there is at 0.
    ASSERT_TRUE(m_Manager->Raycast(Ray(Vector3f(origin.x + 31.8f, 100, origin.z + 8.0f), Vector3f(0, -1, 0)), 1000.0f, hit, -1));
    EXPECT_EQ(collider, hit.collider);
    EXPECT_GT(hit.point.y, origin.y + 2.5f) << "the capsule's top, above the ground";

    // The flag is followed by Create, which rebuilds the shapes: the trees go and the ground
    // stays.
    collider->SetCreateTreeColliders(false);
    collider->Create(nullptr);
    EXPECT_TRUE(collider->GetTreeShapes().empty());
    EXPECT_NE(nullptr, collider->GetShape());
    collider->SetCreateTreeColliders(true);
    collider->Create(nullptr);
    EXPECT_EQ(2u, collider->GetTreeShapes().size());
    DestroySingleObject(terrain);
    // Removing the asset has to take the tree shapes along with the ground.
    EXPECT_TRUE(collider->GetTreeShapes().empty());
}
} // namespace
