/*
 * Cooks triangle and convex meshes from a unit cube and checks them with rays, corner lookups and
 * a count of live meshes. Data goes from a description through a cook call into a stream, and from
 * the stream into a mesh. Descriptions that cannot be used must leave the stream empty, and a
 * stream that cannot be read must give a reason in place of a mesh. KitMesh hands its mesh back to
 * the kit at the end of its scope, which the live count shows.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitCooking.h"
#include "Platform/PhysicsKit/PhysicsKitMesh.h"
#include "Platform/PhysicsKit/PhysicsKitStream.h"

namespace
{
// A unit cube around the origin, outward-facing triangles.
const float kCubePoints[8][3] = { { -0.5f, -0.5f, -0.5f }, { 0.5f, -0.5f, -0.5f }, { 0.5f, 0.5f, -0.5f }, { -0.5f, 0.5f, -0.5f },
                                  { -0.5f, -0.5f, 0.5f },  { 0.5f, -0.5f, 0.5f },  { 0.5f, 0.5f, 0.5f },  { -0.5f, 0.5f, 0.5f } };
// The corner order sets the facing: for 0, 2, 1 the edges (1, 1, 0) and (1, 0, 0) have a cross
// product along -z, out of the face at z = -0.5.
const uint16_t kCubeTriangles[36] = { 0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5 };

PhysicsKitTriangleMeshDesc CubeDesc()
{
    // A point is three floats, 12 bytes, and a triangle three 16-bit indices, 6 bytes, which the
    // flag has to confirm. The pointers lead to the constant tables above, so the description may
    // be copied freely.
    PhysicsKitTriangleMeshDesc desc;
    desc.numVertices = 8;
    desc.numTriangles = 12;
    desc.pointStrideBytes = 12;
    desc.triangleStrideBytes = 6;
    desc.points = kCubePoints;
    desc.triangles = kCubeTriangles;
    desc.flags = kPhysicsKitMesh16BitIndices;
    return desc;
}

struct ReleasedMesh
{
    void operator()(PhysicsKitMesh* mesh) const { PhysicsKitReleaseMesh(mesh); }
};
typedef std::unique_ptr<PhysicsKitMesh, ReleasedMesh> KitMesh;
} // namespace

TEST(PhysicsKitMeshTest, ACookedCubeBlocksARayAndIsReleased)
{
    PhysicsKitStream stream;
    ASSERT_TRUE(PhysicsKitCookTriangleMesh(CubeDesc(), stream));
    // Taken before the mesh is made, so the checks do not depend on meshes alive elsewhere.
    const int before = PhysicsKitLiveMeshCount();
    {
        KitMesh cube(PhysicsKitCreateTriangleMesh(stream));
        ASSERT_NE(nullptr, cube);
        EXPECT_EQ(before + 1, PhysicsKitLiveMeshCount());
        EXPECT_FALSE(PhysicsKitIsConvexMesh(cube.get()));
        EXPECT_EQ(12, PhysicsKitMeshTriangleCount(cube.get()));
        // The ray is 10 long and meets the face at z = -0.5 after 4.5, a fraction of 0.45. The
        // second pair runs at x = 2, beside the cube.
        const float from[3] = { 0, 0, -5 }, to[3] = { 0, 0, 5 }, past[3] = { 2, 0, -5 }, pastEnd[3] = { 2, 0, 5 };
        float fraction = 0, normal[3] = {};
        ASSERT_TRUE(PhysicsKitRaycastMesh(cube.get(), from, to, fraction, normal));
        EXPECT_NEAR(0.45f, fraction, 1e-4f);
        EXPECT_NEAR(-1.0f, normal[2], 1e-4f);
        EXPECT_FALSE(PhysicsKitRaycastMesh(cube.get(), past, pastEnd, fraction, normal));
    }
    EXPECT_EQ(before, PhysicsKitLiveMeshCount());
}

TEST(PhysicsKitMeshTest, TheFlipFlagTurnsTheTrianglesFacing)
{
    PhysicsKitTriangleMeshDesc desc = CubeDesc();
    // Keeps just the first triangle, corners 0, 2, 1. Flipping swaps the last two to 0, 1, 2 and
    // leaves the first in place.
    desc.numTriangles = 1;
    for (uint32_t flags : { uint32_t(kPhysicsKitMesh16BitIndices), uint32_t(kPhysicsKitMesh16BitIndices | kPhysicsKitMeshFlipNormals) })
    {
        desc.flags = flags;
        PhysicsKitStream stream;
        ASSERT_TRUE(PhysicsKitCookTriangleMesh(desc, stream));
        KitMesh face(PhysicsKitCreateTriangleMesh(stream));
        int corners[3] = {};
        ASSERT_TRUE(PhysicsKitMeshTriangle(face.get(), 0, corners));
        EXPECT_EQ(0, corners[0]);
        EXPECT_EQ((flags & kPhysicsKitMeshFlipNormals) ? 1 : 2, corners[1]);
        EXPECT_EQ((flags & kPhysicsKitMeshFlipNormals) ? 2 : 1, corners[2]);
        // The mesh holds one triangle, so index 1 is the first one past the end.
        EXPECT_FALSE(PhysicsKitMeshTriangle(face.get(), 1, corners));
    }
}

TEST(PhysicsKitMeshTest, AConvexHullOfTheCubeBlocksARay)
{
    PhysicsKitConvexMeshDesc desc;
    desc.numVertices = 8;
    desc.pointStrideBytes = 12;
    desc.points = kCubePoints;
    // Only points are given; the flag has the cooking work out the faces.
    desc.flags = kPhysicsKitConvexComputeHull;
    PhysicsKitStream stream;
    ASSERT_TRUE(PhysicsKitCookConvexMesh(desc, stream));
    KitMesh hull(PhysicsKitCreateConvexMesh(stream));
    ASSERT_NE(nullptr, hull);
    EXPECT_TRUE(PhysicsKitIsConvexMesh(hull.get()));
    const float from[3] = { -5, 0.1f, 0 }, to[3] = { 5, 0.1f, 0 };
    float fraction = 0, normal[3] = {};
    ASSERT_TRUE(PhysicsKitRaycastMesh(hull.get(), from, to, fraction, normal));
    EXPECT_NEAR(0.45f, fraction, 1e-3f);
    // A triangle stream is not a convex one.
    PhysicsKitStream triangles;
    PhysicsKitCookTriangleMesh(CubeDesc(), triangles);
    const char* error = nullptr;
    // The stream itself is sound, so this refusal comes from the kind of mesh it holds.
    EXPECT_EQ(nullptr, PhysicsKitCreateConvexMesh(triangles, &error));
    EXPECT_STREQ("The stream does not hold a cooked mesh of this kind", error);
}

TEST(PhysicsKitMeshTest, DescriptionsTheKitCannotUseCookNothing)
{
    // The cube has 8 vertices, so 7 is the last index that may be used.
    const uint16_t pastTheEnd[3] = { 0, 1, 8 };
    struct Case
    {
        const char* name;
        void (*change)(PhysicsKitTriangleMeshDesc&);
    };
    // The lambdas below have no captures, as function pointers require; a static can be used in
    // them without one.
    static const uint16_t* s_Past = pastTheEnd;
    // The last entry clears the flags, which makes the indices 32 bits wide: a triangle then needs
    // 12 bytes but the stride gives 6.
    const Case cases[] = {
        { "no vertices", [](PhysicsKitTriangleMeshDesc& d) { d.numVertices = 0; } },
        { "no triangles", [](PhysicsKitTriangleMeshDesc& d) { d.numTriangles = 0; } },
        { "short point stride", [](PhysicsKitTriangleMeshDesc& d) { d.pointStrideBytes = 8; } },
        { "short triangle stride", [](PhysicsKitTriangleMeshDesc& d) { d.triangleStrideBytes = 4; } },
        { "index past the vertices", [](PhysicsKitTriangleMeshDesc& d) { d.triangles = s_Past; d.numTriangles = 1; } },
        { "32-bit indices at a 16-bit stride", [](PhysicsKitTriangleMeshDesc& d) { d.flags = 0; } },
    };
    for (const Case& c : cases)
    {
        PhysicsKitTriangleMeshDesc desc = CubeDesc();
        c.change(desc);
        PhysicsKitStream stream;
        EXPECT_FALSE(PhysicsKitCookTriangleMesh(desc, stream)) << c.name;
        EXPECT_TRUE(stream.GetBytes().empty()) << c.name;
    }
}

TEST(PhysicsKitMeshTest, DamagedStreamsAreRefusedWithAReason)
{
    PhysicsKitStream good;
    ASSERT_TRUE(PhysicsKitCookTriangleMesh(CubeDesc(), good));
    const std::vector<uint8_t> bytes = good.GetBytes();
    const int before = PhysicsKitLiveMeshCount();
    // A fixed seed repeats the same damage in each run, so a failing round can be found again.
    std::mt19937 random(64);
    for (int round = 0; round < 2000; ++round)
    {
        std::vector<uint8_t> damaged = bytes;
        // Even rounds cut the stream to a shorter length, down to nothing; odd rounds flip three
        // bits and keep the length.
        if (round % 2 == 0)
            damaged.resize(random() % bytes.size());
        else
        {
            for (int k = 0; k < 3; ++k)
                damaged[random() % damaged.size()] ^= uint8_t(1u << (random() % 8));
        }
        PhysicsKitStream stream;
        stream.SetBytes(damaged.data(), damaged.size());
        const char* error = nullptr;
        PhysicsKitMesh* mesh = PhysicsKitCreateTriangleMesh(stream, &error);
        // A flipped bit may still leave a readable mesh, so either outcome is accepted, but a
        // refusal without a reason is not.
        EXPECT_TRUE(mesh != nullptr || error != nullptr);
        // Null on the rounds that were refused.
        PhysicsKitReleaseMesh(mesh);
    }
    EXPECT_EQ(before, PhysicsKitLiveMeshCount());
    PhysicsKitStream truncated;
    // One missing byte must be enough for a refusal, as the sizes follow from the counts in the
    // stream.
    truncated.SetBytes(bytes.data(), bytes.size() - 1);
    const char* error = nullptr;
    EXPECT_EQ(nullptr, PhysicsKitCreateTriangleMesh(truncated, &error));
    EXPECT_STREQ("The cooked mesh stream is shorter than its counts", error);
}
