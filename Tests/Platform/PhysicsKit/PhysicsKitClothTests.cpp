/*
 * Cooks small meshes into streams, builds cloths from them, steps scenes and checks the vertex
 * data the cloths write out. In the fixture, Cook turns a grid into a mesh and MakeCloth hands the
 * cloth pointers to the fixture's own vectors and counters, which Simulate then fills. These
 * buffers are shared by all cloths made through MakeCloth, so a test releases one cloth, or drops
 * its SDK, before making the next. Meshes outlive the SDK and are freed last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitCloth.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitStream.h"
#include "Tests/Platform/PhysicsKit/KitTestOutput.h"

namespace
{
// A flat grid of n x n vertices spaced 0.1 apart in the xz plane at height y.
struct ClothGrid
{
    // Vertex r * n + c lies at x = 0.1 c and z = 0.1 r. With n = 1 there is one point and no
    // triangle, which ClosedCube starts from.
    ClothGrid(int n, float y)
    {
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                points.insert(points.end(), { c * 0.1f, y, r * 0.1f });
        for (int r = 0; r + 1 < n; ++r)
            for (int c = 0; c + 1 < n; ++c)
            {
                // For n = 3 the first cell has a = 0, b = 1, d = 3 and e = 4, giving triangles 0 3
                // 1 and 1 3 4. Both wind so that their normals point up.
                uint16_t a = uint16_t(r * n + c), b = uint16_t(a + 1), d = uint16_t(a + n), e = uint16_t(d + 1);
                triangles.insert(triangles.end(), { a, d, b, b, d, e });
            }
    }
    // The description only points into this grid's vectors, so the grid must stay alive and
    // unchanged while it is used.
    PhysicsKitClothMeshDesc Desc(uint32_t flags = 2) const
    {
        PhysicsKitClothMeshDesc desc;
        desc.numVertices = uint32_t(points.size() / 3);
        desc.numTriangles = uint32_t(triangles.size() / 3);
        // Tightly packed data: three floats take 12 bytes a point and three 16-bit indices take 6
        // bytes a triangle.
        desc.pointStrideBytes = 12;
        desc.triangleStrideBytes = 6;
        desc.points = points.data();
        desc.triangles = triangles.data();
        desc.flags = flags;
        return desc;
    }
    std::vector<float> points;
    std::vector<uint16_t> triangles;
};

class PhysicsKitClothTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sdk.reset(PhysicsKitSDK::Create(&output));
        ASSERT_NE(sdk, nullptr);
        scene = sdk->CreateScene();
    }
    void TearDown() override
    {
        // The SDK goes first, because cloths in its scenes may still use the meshes freed below.
        sdk.reset();
        for (PhysicsKitClothMesh* mesh : meshes)
            PhysicsKitReleaseClothMesh(mesh);
    }

    // The mesh is remembered for TearDown, so callers must not release it. The checks are EXPECT
    // and not ASSERT because ASSERT needs a function that returns void.
    PhysicsKitClothMesh* Cook(const ClothGrid& grid, uint32_t flags = 2)
    {
        PhysicsKitStream stream;
        EXPECT_TRUE(PhysicsKitCookClothMesh(grid.Desc(flags), stream));
        PhysicsKitClothMesh* mesh = PhysicsKitCreateClothMesh(stream);
        EXPECT_NE(mesh, nullptr);
        meshes.push_back(mesh);
        return mesh;
    }

    // Capacity is the room in vertices and may exceed the mesh's count, which leaves space for
    // torn vertices. Reassigning the vectors can move them, so no earlier cloth may still be
    // writing there. The three counters are not cleared and keep their old values until a step
    // writes them.
    PhysicsKitCloth* MakeCloth(PhysicsKitClothMesh* mesh, uint32_t capacity, uint32_t flags = kPhysicsKitClothGravity)
    {
        positions.assign(size_t(capacity) * 3, 0.0f);
        normals.assign(size_t(capacity) * 3, 0.0f);
        // Six indices per vertex are enough for a grid: with n = 10 it needs 9 * 9 * 6 = 486 of
        // the 600.
        indices.assign(size_t(capacity) * 6, 0);
        parents.assign(capacity, 0);
        PhysicsKitClothDesc desc;
        desc.clothMesh = mesh;
        desc.flags = flags;
        desc.thickness = 0.02f;
        desc.meshData.positions = positions.data();
        desc.meshData.positionStride = 12;
        desc.meshData.normals = normals.data();
        desc.meshData.normalStride = 12;
        desc.meshData.maxVertices = capacity;
        desc.meshData.numVertices = &vertexCount;
        desc.meshData.indices = indices.data();
        desc.meshData.indexStride = 2;
        desc.meshData.maxIndices = uint32_t(indices.size());
        desc.meshData.numIndices = &indexCount;
        desc.meshData.parentIndices = parents.data();
        desc.meshData.parentIndexStride = 2;
        desc.meshData.maxParentIndices = capacity;
        desc.meshData.numParentIndices = &parentCount;
        return scene->CreateCloth(desc);
    }

    PhysicsKitActor* StaticBox(float x, float y, float z, float half)
    {
        PhysicsKitShapeDesc shape;
        shape.dimensions[0] = shape.dimensions[1] = shape.dimensions[2] = half;
        PhysicsKitActorDesc desc;
        desc.position[0] = x;
        desc.position[1] = y;
        desc.position[2] = z;
        desc.shapes = &shape;
        desc.shapeCount = 1;
        return scene->CreateActor(desc);
    }

    // Looks only at the vertices in use, since the rest of the room holds no cloth data. It is
    // also true when nothing has been written yet.
    bool AllFinite() const
    {
        for (uint32_t i = 0; i < vertexCount * 3; ++i)
            if (!std::isfinite(positions[i]))
                return false;
        return true;
    }

    KitTestOutput output;
    std::unique_ptr<PhysicsKitSDK> sdk;
    PhysicsKitScene* scene = nullptr;
    std::vector<PhysicsKitClothMesh*> meshes;
    std::vector<float> positions, normals;
    std::vector<uint16_t> indices, parents;
    uint32_t vertexCount = 0, indexCount = 0, parentCount = 0;
};
} // namespace

TEST_F(PhysicsKitClothTest, CookingRefusesMeshesTheClothCannotUse)
{
    ClothGrid grid(3, 0);
    PhysicsKitClothMeshDesc none = grid.Desc();
    none.numTriangles = 0;
    PhysicsKitClothMeshDesc shortStride = grid.Desc();
    // 8 bytes cannot hold the three floats of a point.
    shortStride.pointStrideBytes = 8;
    PhysicsKitClothMeshDesc tooMany = grid.Desc();
    // More vertices than 16-bit indices can reach. The grid holds just 9 points, so the count must
    // be refused before the points are read.
    tooMany.numVertices = 70000;
    ClothGrid pastTheEnd(3, 0);
    // The grid has vertices 0 to 8, so index 9 is the first one outside.
    pastTheEnd.triangles[4] = 9;
    for (const PhysicsKitClothMeshDesc& desc : { none, shortStride, tooMany, pastTheEnd.Desc() })
    {
        PhysicsKitStream stream;
        EXPECT_FALSE(PhysicsKitCookClothMesh(desc, stream));
        EXPECT_TRUE(stream.GetBytes().empty());
    }

    PhysicsKitStream cooked;
    ASSERT_TRUE(PhysicsKitCookClothMesh(grid.Desc(2 | kPhysicsKitClothMeshTearable), cooked));
    // Cuts of different depth make the stream end at different places; each must give no mesh and
    // a reason.
    for (size_t cut : { size_t(1), size_t(8), size_t(40) })
    {
        PhysicsKitStream truncated;
        truncated.SetBytes(cooked.GetBytes().data(), cooked.GetBytes().size() - cut);
        const char* reason = nullptr;
        EXPECT_EQ(PhysicsKitCreateClothMesh(truncated, &reason), nullptr) << cut;
        EXPECT_NE(reason, nullptr);
    }
    PhysicsKitClothMesh* mesh = PhysicsKitCreateClothMesh(cooked);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(PhysicsKitClothMeshVertexCount(mesh), 9);
    EXPECT_TRUE(PhysicsKitClothMeshIsTearable(mesh));
    // This mesh was not made through Cook, so TearDown does not know of it and the test frees it.
    PhysicsKitReleaseClothMesh(mesh);

    PhysicsKitClothDesc noMesh;
    EXPECT_EQ(scene->CreateCloth(noMesh), nullptr);
    // Exactly one error: the refused cloth is reported, while the failed cooking and loading above
    // report nothing here.
    EXPECT_EQ(output.errors.size(), 1u);
}

TEST_F(PhysicsKitClothTest, AClothPinnedAtTwoCornersHangsBelowThemAndStaysFinite)
{
    const int n = 10;
    ClothGrid grid(n, 1.0f);
    PhysicsKitClothMesh* mesh = Cook(grid);
    // Vertices are 0.1 apart and the box reaches only 0.03 from its centre, so each box encloses a
    // single corner. That is why exactly two vertices are attached.
    PhysicsKitActor* left = StaticBox(0.0f, 1.0f, 0.0f, 0.03f);
    PhysicsKitActor* right = StaticBox(0.9f, 1.0f, 0.0f, 0.03f);
    PhysicsKitCloth* cloth = MakeCloth(mesh, n * n, kPhysicsKitClothGravity | kPhysicsKitClothBending | kPhysicsKitClothDamping);
    ASSERT_NE(cloth, nullptr);
    // The buffers are written by the steps, not at creation.
    EXPECT_EQ(vertexCount, 0u);
    cloth->AttachToShape(left, 0, 0);
    cloth->AttachToShape(right, 0, 0);
    EXPECT_EQ(cloth->GetAttachedVertexCount(), 2);
    for (int step = 0; step < 1000; ++step)
    {
        scene->Simulate(0.02f);
        // Woken every 2 s of simulated time, so the run of 20 s does not pass with the cloth
        // asleep for good.
        if (step % 100 == 0)
            cloth->WakeUp(0.4f);
        ASSERT_TRUE(AllFinite()) << step;
    }
    EXPECT_EQ(vertexCount, uint32_t(n * n));
    EXPECT_EQ(indexCount, grid.triangles.size());
    // The pinned corners stay, the far edge hangs well below them.
    EXPECT_NEAR(positions[1], 1.0f, 1e-4f);
    EXPECT_NEAR(positions[3 * (n - 1) + 1], 1.0f, 1e-4f);
    // 10 * 9 + 5 = 95, near the middle of the row farthest from the pins. That row starts 0.9 away
    // from them, so hanging down takes it well under half the starting height.
    const int far = n * (n - 1) + n / 2;
    EXPECT_LT(positions[3 * far + 1], 0.5f);
    // Normals are unit length.
    float length = std::sqrt(normals[3 * far] * normals[3 * far] + normals[3 * far + 1] * normals[3 * far + 1] + normals[3 * far + 2] * normals[3 * far + 2]);
    EXPECT_NEAR(length, 1.0f, 1e-3f);
}

TEST_F(PhysicsKitClothTest, ASleepingClothStaysUntilWoken)
{
    ClothGrid grid(4, 2.0f);
    PhysicsKitCloth* cloth = MakeCloth(Cook(grid), 16);
    cloth->PutToSleep();
    EXPECT_TRUE(cloth->IsSleeping());
    for (int i = 0; i < 10; ++i)
        scene->Simulate(0.02f);
    // MakeCloth zeroed the buffer, so reading 2 here shows that steps write out a sleeping cloth's
    // vertices as well as leaving them in place.
    EXPECT_FLOAT_EQ(positions[1], 2.0f);
    cloth->WakeUp(0.4f);
    scene->Simulate(0.02f);
    EXPECT_LT(positions[1], 2.0f);
    EXPECT_FALSE(cloth->IsSleeping());

    // The static flag holds it too; without gravity only the external acceleration moves it.
    cloth->SetFlags(kPhysicsKitClothStatic);
    const float before = positions[1];
    scene->Simulate(0.02f);
    EXPECT_FLOAT_EQ(positions[1], before);
    // The flags are replaced as a whole, so the static hold ends and gravity stays off.
    cloth->SetFlags(0);
    cloth->PutToSleep();
    cloth->WakeUp(0.4f);
    const float up[3] = { 0, 5, 0 };
    cloth->SetExternalAcceleration(up);
    scene->Simulate(0.02f);
    // The rise is expected after a single step, so no downward speed from the earlier fall may be
    // left.
    EXPECT_GT(positions[1], before);
}

TEST_F(PhysicsKitClothTest, AClothFallingOnABoxLiesOnItsTop)
{
    ClothGrid grid(5, 1.0f);
    // The top face is at y = 1 and the grid, 0.4 wide, lies wholly above it. With the thickness of
    // 0.02 every vertex must settle at 1.02.
    StaticBox(0.2f, 0.0f, 0.2f, 1.0f);
    MakeCloth(Cook(grid), 25, kPhysicsKitClothGravity | kPhysicsKitClothDamping);
    for (int i = 0; i < 100; ++i)
        scene->Simulate(0.02f);
    for (uint32_t v = 0; v < vertexCount; ++v)
        EXPECT_NEAR(positions[3 * v + 1], 1.02f, 0.01f) << v;
}

TEST_F(PhysicsKitClothTest, ConstrainedVerticesStayWithinTheirMaxDistance)
{
    ClothGrid grid(3, 0.0f);
    PhysicsKitCloth* cloth = MakeCloth(Cook(grid), 9);
    std::vector<PhysicsKitClothConstrainCoefficients> coefficients(9, PhysicsKitClothConstrainCoefficients{ 0.05f, 0, 0.5f, 0 });
    // Vertex 4 is the middle of the 3 x 3 grid. A distance of 0 pins it to its constrain position,
    // while the others may sink by 0.05 during 1 s of gravity.
    coefficients[4].maxDistance = 0.0f;
    cloth->SetConstrainPositions(grid.points.data(), 12);
    cloth->SetConstrainCoefficients(coefficients.data(), sizeof(PhysicsKitClothConstrainCoefficients));
    for (int i = 0; i < 50; ++i)
        scene->Simulate(0.02f);
    EXPECT_NEAR(positions[3 * 4 + 1], 0.0f, 1e-5f);
    for (uint32_t v = 0; v < 9; ++v)
        EXPECT_GE(positions[3 * v + 1], -0.05f - 1e-4f) << v;
}

TEST_F(PhysicsKitClothTest, ATearableClothSplitsVerticesUntilItsRoomIsFull)
{
    const int n = 4;
    ClothGrid grid(n, 1.0f);
    PhysicsKitClothMesh* tearable = Cook(grid, 2 | kPhysicsKitClothMeshTearable);
    PhysicsKitActor* pin = StaticBox(0.0f, 1.0f, 0.0f, 0.03f);
    // The room is what remains beyond the 16 vertices of the mesh, so the count must stop at 17
    // and then at 18 however hard the cloth is pulled.
    for (uint32_t room : { 1u, 2u })
    {
        PhysicsKitCloth* cloth = MakeCloth(tearable, n * n + room, kPhysicsKitClothGravity | kPhysicsKitClothTearable);
        // A factor this close to 1 lets a slight stretch tear the cloth, and the strong pull below
        // supplies it.
        cloth->SetTearFactor(1.01f);
        cloth->AttachToShape(pin, 0, 0);
        const float pull[3] = { 0, -400, 0 };
        cloth->SetExternalAcceleration(pull);
        for (int i = 0; i < 200; ++i)
        {
            scene->Simulate(0.02f);
            cloth->WakeUp(0.4f);
        }
        EXPECT_EQ(vertexCount, uint32_t(n * n) + room);
        EXPECT_EQ(parentCount, vertexCount);
        // Vertices from 16 on come from splits. Each must name one of the original 16 as its
        // parent, even if the vertex it split from was itself new.
        for (uint32_t v = n * n; v < vertexCount; ++v)
            EXPECT_LT(parents[v], n * n) << v;
        for (uint32_t i = 0; i < indexCount; ++i)
            EXPECT_LT(indices[i], vertexCount);
        EXPECT_TRUE(AllFinite());
        // Released before the next round, because MakeCloth reassigns the buffers this cloth
        // writes to.
        scene->ReleaseCloth(cloth);
    }

    // A mesh cooked without the tearable flag never tears.
    PhysicsKitCloth* whole = MakeCloth(Cook(grid), n * n + 2, kPhysicsKitClothGravity | kPhysicsKitClothTearable);
    whole->SetTearFactor(1.01f);
    whole->AttachToShape(pin, 0, 0);
    for (int i = 0; i < 50; ++i)
        scene->Simulate(0.02f);
    EXPECT_EQ(vertexCount, uint32_t(n * n));
}

TEST_F(PhysicsKitClothTest, DirectedForcesPushOnlyVerticesWithinTheRadius)
{
    ClothGrid grid(5, 0.0f);
    PhysicsKitCloth* cloth = MakeCloth(Cook(grid), 25, 0);
    const float at[3] = { 0, 0, 0 };
    const float push[3] = { 0, 1, 0 };
    // The radius of 0.05 is half the grid spacing, so only vertex 0 is reached. A speed of 1 would
    // carry it 0.02 in one step; the check asks for just 0.005 because its neighbours hold it
    // back. Vertex 24 is the opposite corner.
    cloth->AddDirectedForceAtPos(at, push, 0.05f, kPhysicsKitVelocityChange);
    scene->Simulate(0.02f);
    EXPECT_GT(positions[1], 0.005f);
    EXPECT_NEAR(positions[3 * 24 + 1], 0.0f, 1e-4f);
}

// Four scenes with a cloth each and a falling box, stepped at once on four threads as the cloth
// pool does, end exactly where each ends stepped alone.
TEST_F(PhysicsKitClothTest, ScenesSteppedOnFourThreadsAtOnceMatchSteppingAlone)
{
    // Each scene has its own output buffer and counter, so the threads never write to the same
    // memory here; the cooked mesh is what they share.
    struct ClothScene
    {
        PhysicsKitScene* scene;
        std::vector<float> positions;
        uint32_t count = 0;
    };
    ClothGrid grid(6, 1.0f);
    PhysicsKitClothMesh* mesh = Cook(grid);
    auto build = [&](ClothScene& cs) {
        cs.scene = sdk->CreateScene();
        cs.positions.assign(36 * 3, 0.0f);
        PhysicsKitClothDesc desc;
        desc.clothMesh = mesh;
        desc.flags = kPhysicsKitClothGravity | kPhysicsKitClothBending;
        // The cloth keeps writing through these pointers, so a ClothScene must stay where it is
        // once built. The fixed array below ensures that; a growing vector would not.
        desc.meshData.positions = cs.positions.data();
        desc.meshData.positionStride = 12;
        desc.meshData.maxVertices = 36;
        desc.meshData.numVertices = &cs.count;
        cs.scene->CreateCloth(desc);
        PhysicsKitShapeDesc shape;
        shape.dimensions[0] = shape.dimensions[1] = shape.dimensions[2] = 0.2f;
        PhysicsKitActorDesc box;
        // The first box is left non-dynamic, with its top at 0.7 under the cloth at 1. The same
        // description is then reused for a dynamic box dropped from y = 2 onto the cloth.
        box.position[0] = 0.25f;
        box.position[1] = 0.5f;
        box.position[2] = 0.25f;
        box.shapes = &shape;
        box.shapeCount = 1;
        cs.scene->CreateActor(box);
        box.dynamic = true;
        box.position[1] = 2.0f;
        cs.scene->CreateActor(box);
    };
    auto run = [](ClothScene& cs) {
        for (int i = 0; i < 150; ++i)
        {
            cs.scene->Simulate(0.02f);
            // The cloth is woken after each step, so all 150 steps go on simulating it.
            cs.scene->GetCloth(0)->WakeUp(0.4f);
        }
    };
    ClothScene alone;
    build(alone);
    run(alone);
    ClothScene together[4];
    for (ClothScene& cs : together)
        build(cs);
    std::vector<std::thread> threads;
    for (ClothScene& cs : together)
        threads.emplace_back(run, std::ref(cs));
    for (std::thread& thread : threads)
        thread.join();
    for (ClothScene& cs : together)
    {
        EXPECT_EQ(cs.count, 36u);
        // Compares the bits, not values within a tolerance, so even a rounding difference caused
        // by the threads would show.
        EXPECT_EQ(memcmp(cs.positions.data(), alone.positions.data(), cs.positions.size() * sizeof(float)), 0);
    }
}

// Damaged cooked streams (bytes changed, cut short) build a sound cloth mesh or none.
TEST(PhysicsKitClothMeshFuzzTest, DamagedStreamsBuildNothingUnsound)
{
    ClothGrid grid(4, 0.0f);
    PhysicsKitStream cooked;
    ASSERT_TRUE(PhysicsKitCookClothMesh(grid.Desc(), cooked));
    const std::vector<uint8_t>& good = cooked.GetBytes();
    // A fixed seed makes every run damage the same bytes, so a failure can be repeated.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are dropped before
        // the remainders are taken.
        return seed >> 8;
    };
    for (int round = 0; round < 3000; ++round)
    {
        std::vector<uint8_t> bytes = good;
        const int changes = 1 + int(next() % 4);
        for (int c = 0; c < changes; ++c)
            bytes[next() % bytes.size()] = uint8_t(next());
        // About a third of the rounds are also cut, to a length from 0 to one byte less than the
        // whole.
        if (next() % 3 == 0)
            bytes.resize(next() % bytes.size());
        PhysicsKitStream stream;
        stream.SetBytes(bytes.data(), bytes.size());
        PhysicsKitClothMesh* mesh = PhysicsKitCreateClothMesh(stream);
        // No mesh is a valid outcome. Changed bytes may also leave a usable stream, and then the
        // vertex count must be within range.
        if (mesh != nullptr)
        {
            EXPECT_GT(PhysicsKitClothMeshVertexCount(mesh), 0);
            EXPECT_LE(PhysicsKitClothMeshVertexCount(mesh), 65535);
            PhysicsKitReleaseClothMesh(mesh);
        }
    }
    // Every mesh built was released above, so a count above 0 would point to one left behind, for
    // example by a build that failed halfway.
    EXPECT_EQ(PhysicsKitLiveClothMeshCount(), 0);
}

namespace
{
// A closed cube of 8 corners and 12 outward-facing triangles, edge 1, centred at height y.
ClothGrid ClosedCube(float y)
{
    ClothGrid cube(1, 0.0f);
    cube.points.clear();
    // Bit 0 of the corner number picks the side in x, bit 1 in y and bit 2 in z. Corner 5 is
    // binary 101 and lies at (0.5, y - 0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        cube.points.insert(cube.points.end(), { (i & 1) ? 0.5f : -0.5f, y + ((i & 2) ? 0.5f : -0.5f), (i & 4) ? 0.5f : -0.5f });
    cube.triangles = { 0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5 };
    return cube;
}

// Expects a buffer with no spare room, since unused vertices would count as points at height 0.
// The pressure test makes its cloth with exactly 8 vertices for this.
float CubeHeight(const std::vector<float>& positions)
{
    float low = 1e9f, high = -1e9f;
    for (size_t i = 1; i < positions.size(); i += 3)
    {
        low = std::min(low, positions[i]);
        high = std::max(high, positions[i]);
    }
    return high - low;
}
} // namespace

// A soft closed cube resting on a box: with pressure 2 it swells past its size; without the
// pressure flag it keeps no more than its own.
TEST_F(PhysicsKitClothTest, PressureHoldsTheVolumeAClosedClothEncloses)
{
    // The top face is at y = 0 and the cube's bottom starts at 0.02, the cloth's thickness, so it
    // rests from the start and does not drop.
    StaticBox(0.0f, -0.5f, 0.0f, 0.5f);
    ClothGrid cube = ClosedCube(0.52f);
    PhysicsKitClothMesh* mesh = Cook(cube);
    float heights[2];
    for (int withPressure = 0; withPressure < 2; ++withPressure)
    {
        PhysicsKitCloth* cloth = MakeCloth(mesh, 8, kPhysicsKitClothGravity | (withPressure ? kPhysicsKitClothPressure : 0));
        // Softened so that the pressure can stretch the faces. Stiffness and pressure are the same
        // in both runs, which leaves the flag as the only difference.
        cloth->SetStretchingStiffness(0.2f);
        cloth->SetPressure(2.0f);
        for (int i = 0; i < 200; ++i)
        {
            scene->Simulate(0.02f);
            cloth->WakeUp(0.4f);
        }
        ASSERT_TRUE(AllFinite());
        heights[withPressure] = CubeHeight(positions);
        scene->ReleaseCloth(cloth);
    }
    EXPECT_LT(heights[0], 1.01f);
    EXPECT_GT(heights[1], 1.05f);
}

// Two quads of one mesh, 0.1 apart at rest and then pressed to 0.01: self-collision drives them the
// self-collision thickness apart; without it they stay together.
TEST_F(PhysicsKitClothTest, SelfCollisionKeepsDistantPartsOfTheClothApart)
{
    ClothGrid stack(2, 0.0f);
    // The list copies its values before the insertion, so reading from the vector that is growing
    // is sound. It adds vertices 4 to 7 straight above 0 to 3.
    for (int k = 0; k < 4; ++k)
        stack.points.insert(stack.points.end(), { stack.points[3 * k], 0.1f, stack.points[3 * k + 2] });
    // The first quad's triangles 0 2 1 and 1 2 3, with each index raised by 4. The quads share no
    // vertex, so no edge holds them together.
    stack.triangles.insert(stack.triangles.end(), { 4, 6, 5, 5, 6, 7 });
    PhysicsKitClothMesh* mesh = Cook(stack);
    for (bool self : { false, true })
    {
        PhysicsKitCloth* cloth = MakeCloth(mesh, 8, self ? uint32_t(kPhysicsKitClothSelfCollision) : 0u);
        cloth->SetSelfCollisionThickness(0.05f);
        std::vector<float> pressed = stack.points;
        // Only the upper quad is moved, to 0.01 above the lower one and well inside the thickness
        // of 0.05.
        for (int k = 4; k < 8; ++k)
            pressed[3 * k + 1] = 0.01f;
        cloth->SetPositions(pressed.data(), 12);
        scene->Simulate(0.02f);
        const float gap = positions[3 * 4 + 1] - positions[1];
        if (self)
        {
            // The size of the gap counts and not its sign, with a tenth of the thickness allowed
            // as slack.
            EXPECT_GT(std::fabs(gap), 0.045f);
        }
        else
        {
            EXPECT_NEAR(gap, 0.01f, 1e-4f);
        }
        scene->ReleaseCloth(cloth);
    }
}

// With two-way collision a cloth falling on a dynamic box pushes the box down.
TEST_F(PhysicsKitClothTest, TwoWayCollisionPushesTheBodiesTheClothLandsOn)
{
    float sunk[2];
    for (int twoWay = 0; twoWay < 2; ++twoWay)
    {
        // The old SDK is dropped on its own line, because in the call below the new one is created
        // before the old pointer is released. Dropping it also ends the previous cloth before
        // MakeCloth reuses its buffers.
        sdk.reset();
        sdk.reset(PhysicsKitSDK::Create(&output));
        scene = sdk->CreateScene();
        const float zero[3] = { 0, 0, 0 };
        scene->SetGravity(zero);
        PhysicsKitShapeDesc shape;
        shape.dimensions[0] = shape.dimensions[1] = shape.dimensions[2] = 0.5f;
        PhysicsKitActorDesc box;
        box.dynamic = true;
        box.shapes = &shape;
        box.shapeCount = 1;
        PhysicsKitActor* actor = scene->CreateActor(box);
        // The box's top is at 0.5, so the sheet starts 0.1 above it. At 20 units per second
        // squared it gets there in about 0.1 s, well within the 20 steps of 0.02 s.
        ClothGrid sheet(4, 0.6f);
        PhysicsKitCloth* cloth = MakeCloth(Cook(sheet), 16, twoWay ? uint32_t(kPhysicsKitClothCollisionTwoWay) : 0u);
        cloth->SetCollisionResponseCoefficient(1.0f);
        const float down[3] = { 0, -20, 0 };
        cloth->SetExternalAcceleration(down);
        for (int i = 0; i < 20; ++i)
            scene->Simulate(0.02f);
        float p[3];
        actor->GetGlobalPosition(p);
        sunk[twoWay] = p[1];
    }
    // Exactly 0 is right here: with no gravity and one-way collision, nothing acts on the box.
    EXPECT_EQ(sunk[0], 0.0f);
    EXPECT_LT(sunk[1], -0.001f);
}
