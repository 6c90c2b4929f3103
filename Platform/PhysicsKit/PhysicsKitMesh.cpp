/*
 * Builds collision meshes from cooked streams and shares them by reference count. A create
 * function reads the header and vertices through ReadCooked, adds what its kind needs, builds the
 * Bullet shape and hands the caller the first reference. Until then a unique_ptr owns the mesh, so
 * an early return frees it and the live count moves only on success. Shapes add references with
 * PhysicsKitRetainMesh, and the last PhysicsKitReleaseMesh deletes the mesh. The remaining
 * functions are read-only accessors that accept a null mesh, plus a segment cast in the mesh's own
 * space.
 */
#include "Platform/PhysicsKit/PhysicsKitMesh.h"

#include <atomic>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "Platform/PhysicsKit/PhysicsKitCooking.h"
#include "Platform/PhysicsKit/PhysicsKitCookedFormat.h"
#include "Platform/PhysicsKit/PhysicsKitUserStream.h"

// Member order matters: members are destroyed last to first, so the Bullet shape goes before the
// triangle array it points to, and that array before the index and position vectors it reads.
class PhysicsKitMesh
{
public:
    bool convex = false;
    // The creator's reference and one for each shape made from the mesh.
    int references = 1;
    // Three floats per vertex, packed without padding, which is why strides elsewhere are 3 *
    // sizeof(float).
    std::vector<float> positions;
    // Three per triangle; stays empty for a convex mesh, so its triangle count is 0.
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

namespace
{
std::atomic<int> s_LiveMeshes(0);

void SetError(const char** error, const char* text)
{
    // The text must be a literal or otherwise outlive the call, since only the pointer is handed
    // over.
    if (error != nullptr)
        *error = text;
}

// Reads the cooked header and vertices; false with the reason for anything that does not agree.
template<class T>
bool ReadValue(PhysicsKitUserStream& stream, T& value)
{
    return stream.ReadBuffer(&value, sizeof(value));
}

// Leaves the stream just after the vertices, where the triangle indices of a triangle mesh begin.
// Fields are read in the order magic, version, flags, vertex count, triangle count.
bool ReadCooked(PhysicsKitUserStream& stream, uint32_t magic, PhysicsKitMesh& mesh, uint32_t& flags, uint32_t& triangleCount, const char** error)
{
    uint32_t readMagic = 0, version = 0, vertexCount = 0;
    if (!ReadValue(stream, readMagic) || !ReadValue(stream, version) || !ReadValue(stream, flags) || !ReadValue(stream, vertexCount) ||
        !ReadValue(stream, triangleCount))
    {
        SetError(error, "The cooked mesh stream is truncated");
        return false;
    }
    if (readMagic != magic)
    {
        SetError(error, "The stream does not hold a cooked mesh of this kind");
        return false;
    }
    if (version != kPhysicsKitCookedVersion)
    {
        SetError(error, "The cooked mesh has an unknown version");
        return false;
    }
    // Tested before the resize, so a corrupt count cannot ask for more memory than the limit
    // allows.
    if (vertexCount == 0 || vertexCount > kPhysicsKitCookedMaxVertices)
    {
        SetError(error, "The cooked mesh has no usable vertex count");
        return false;
    }
    mesh.positions.resize(size_t(vertexCount) * 3);
    // 12 bytes are three 4-byte floats: 10 vertices take 120 bytes.
    if (!stream.ReadBuffer(mesh.positions.data(), vertexCount * 12))
    {
        SetError(error, "The cooked mesh stream is shorter than its counts");
        return false;
    }
    return true;
}
} // namespace

PhysicsKitMesh* PhysicsKitCreateTriangleMesh(PhysicsKitUserStream& stream, const char** error)
{
    std::unique_ptr<PhysicsKitMesh> mesh(new PhysicsKitMesh());
    uint32_t flags = 0, triangleCount = 0;
    if (!ReadCooked(stream, kPhysicsKitCookedTriangleMagic, *mesh, flags, triangleCount, error))
        return nullptr;
    if (triangleCount == 0)
    {
        SetError(error, "The cooked triangle mesh has no triangles");
        return nullptr;
    }
    const uint32_t vertexCount = uint32_t(mesh->positions.size() / 3);
    for (size_t t = 0; t < triangleCount; ++t)
    {
        // The stream stores 16-bit indices; they are widened to int below because the Bullet array
        // is given an int stride.
        uint16_t corner[3];
        if (!stream.ReadBuffer(corner, sizeof(corner)))
        {
            SetError(error, "The cooked mesh stream is shorter than its counts");
            return nullptr;
        }
        for (int k = 0; k < 3; ++k)
        {
            // Bullet follows the indices without checking them, so a bad one has to be stopped
            // here.
            if (corner[k] >= vertexCount)
            {
                SetError(error, "The cooked triangle mesh has indices past its vertices");
                return nullptr;
            }
        }
        // The facing flips by swapping two corners.
        const bool flip = (flags & kPhysicsKitMeshFlipNormals) != 0;
        // With the flip flag, corners 4, 5, 6 are stored as 4, 6, 5, which reverses the winding
        // and so the normal.
        mesh->indices.push_back(corner[0]);
        mesh->indices.push_back(flip ? corner[2] : corner[1]);
        mesh->indices.push_back(flip ? corner[1] : corner[2]);
    }
    // Bullet keeps these raw pointers rather than copies, so neither vector may grow or be
    // reassigned from here on.
    mesh->triangles.reset(new btTriangleIndexVertexArray(int(triangleCount), mesh->indices.data(), 3 * int(sizeof(int)), int(vertexCount),
                                                         mesh->positions.data(), 3 * int(sizeof(float))));
    // The constructor builds the bounding tree at once, so the vertices and indices must already
    // be complete; true asks for quantized, smaller tree nodes.
    mesh->shape.reset(new btBvhTriangleMeshShape(mesh->triangles.get(), true));
    ++s_LiveMeshes;
    return mesh.release();
}

PhysicsKitMesh* PhysicsKitCreateConvexMesh(PhysicsKitUserStream& stream, const char** error)
{
    std::unique_ptr<PhysicsKitMesh> mesh(new PhysicsKitMesh());
    uint32_t flags = 0, triangleCount = 0;
    if (!ReadCooked(stream, kPhysicsKitCookedConvexMagic, *mesh, flags, triangleCount, error))
        return nullptr;
    // A convex mesh is only a cloud of points, so its header must give zero triangles.
    if (triangleCount != 0)
    {
        SetError(error, "The cooked convex mesh names triangles");
        return nullptr;
    }
    mesh->convex = true;
    // Unlike the triangle array, the hull copies the points it is given.
    btConvexHullShape* hull = new btConvexHullShape(mesh->positions.data(), int(mesh->positions.size() / 3), 3 * int(sizeof(float)));
    // Bullet's default margin would make the hull collide slightly outside its real surface.
    hull->setMargin(0.0f);
    mesh->shape.reset(hull);
    ++s_LiveMeshes;
    return mesh.release();
}

// With a creator and two shapes the count is 3: two releases only lower it and the third deletes.
// Null is ignored.
void PhysicsKitReleaseMesh(PhysicsKitMesh* mesh)
{
    if (mesh == nullptr || --mesh->references > 0)
        return;
    delete mesh;
    --s_LiveMeshes;
}

void PhysicsKitRetainMesh(PhysicsKitMesh* mesh)
{
    if (mesh != nullptr)
        ++mesh->references;
}

int PhysicsKitLiveMeshCount()
{
    return s_LiveMeshes.load();
}

bool PhysicsKitIsConvexMesh(const PhysicsKitMesh* mesh)
{
    return mesh != nullptr && mesh->convex;
}

int PhysicsKitMeshVertexCount(const PhysicsKitMesh* mesh)
{
    return mesh != nullptr ? int(mesh->positions.size() / 3) : 0;
}

int PhysicsKitMeshTriangleCount(const PhysicsKitMesh* mesh)
{
    return mesh != nullptr ? int(mesh->indices.size() / 3) : 0;
}

bool PhysicsKitMeshTriangle(const PhysicsKitMesh* mesh, int t, int corners[3])
{
    // The check comes first, so corners is left untouched when the call fails.
    if (mesh == nullptr || t < 0 || t >= PhysicsKitMeshTriangleCount(mesh))
        return false;
    for (int k = 0; k < 3; ++k)
        corners[k] = mesh->indices[size_t(t) * 3 + k];
    return true;
}

// Runs Bullet's single-object ray test against a temporary collision object at the identity
// transform, so from, to and the normal are all in mesh space. On a miss the outputs keep their
// old values.
bool PhysicsKitRaycastMesh(const PhysicsKitMesh* mesh, const float from[3], const float to[3], float& fraction, float normal[3])
{
    if (mesh == nullptr || mesh->shape == nullptr)
        return false;
    btCollisionObject object;
    object.setCollisionShape(mesh->shape.get());
    btTransform identity;
    identity.setIdentity();
    object.setWorldTransform(identity);
    const btVector3 start(from[0], from[1], from[2]), end(to[0], to[1], to[2]);
    btCollisionWorld::ClosestRayResultCallback result(start, end);
    btTransform startTransform(btQuaternion::getIdentity(), start), endTransform(btQuaternion::getIdentity(), end);
    btCollisionWorld::rayTestSingle(startTransform, endTransform, &object, mesh->shape.get(), identity, result);
    if (!result.hasHit())
        return false;
    // A share of the segment, not a distance: a hit 2.5 units along a 10 unit segment gives 0.25.
    fraction = float(result.m_closestHitFraction);
    normal[0] = float(result.m_hitNormalWorld.x());
    normal[1] = float(result.m_hitNormalWorld.y());
    normal[2] = float(result.m_hitNormalWorld.z());
    return true;
}

const float* PhysicsKitMeshPositions(const PhysicsKitMesh* mesh)
{
    return mesh != nullptr ? mesh->positions.data() : nullptr;
}

// The mesh keeps ownership; the pointer is good only while a reference to the mesh is held.
btCollisionShape* PhysicsKitMeshBulletShape(const PhysicsKitMesh* mesh)
{
    return mesh != nullptr ? mesh->shape.get() : nullptr;
}
