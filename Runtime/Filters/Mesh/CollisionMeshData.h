#pragma once

#include <stdint.h>
#include <vector>

#include "Runtime/Utilities/BaseTypes.h"

class Matrix4x4f;
class Mesh;
class PhysicsKitMesh;
class PhysicsKitStream;
struct Vector3f;

// A mesh's geometry in the physics kit's form: the shared kit triangle and convex meshes made
// from it, cooked on demand or ahead on the loading thread, and whether the mesh changed since.
class CollisionMeshData
{
public:
    CollisionMeshData() = default;
    ~CollisionMeshData() { Cleanup(); }
    CollisionMeshData(const CollisionMeshData&) = delete;
    CollisionMeshData& operator=(const CollisionMeshData&) = delete;

    // Made on first use with the identity matrix; null when the mesh cannot be cooked.
    PhysicsKitMesh* GetConvexMesh(const Mesh& mesh);
    PhysicsKitMesh* GetTriangleMesh(const Mesh& mesh);
    // Colliders cook private meshes while this is set.
    bool IsDirty() const { return m_Dirty != 0; }
    // Only what is cached can be stale.
    void MarkDirty();
    // The loading thread's step: cooks the streams the mesh's usage flags ask for.
    void PrecookForUsage(const Mesh& mesh);
    // The main thread's step after loading: cooked streams become kit meshes.
    void AwakeFromLoad(int awakeMode);
    void Cleanup();

    bool HasCachedData() const { return m_Convex != nullptr || m_ConvexStream != nullptr || m_Triangle != nullptr || m_TriangleStream != nullptr; }
    PhysicsKitMesh* GetCachedTriangleMesh() const { return m_Triangle; }
    PhysicsKitMesh* GetCachedConvexMesh() const { return m_Convex; }
    bool HasCookedStreams() const { return m_ConvexStream != nullptr || m_TriangleStream != nullptr; }

private:
    PhysicsKitMesh* IntegrateStream(PhysicsKitStream*& stream, bool convex);

    PhysicsKitMesh* m_Convex = nullptr;
    PhysicsKitStream* m_ConvexStream = nullptr;
    PhysicsKitMesh* m_Triangle = nullptr;
    PhysicsKitStream* m_TriangleStream = nullptr;
    UInt8 m_Dirty = 0;
};

// Usage flags of a mesh that ask for cooking on the loading thread.
enum
{
    kMeshUsagePrecookConvex = 2,
    kMeshUsagePrecookTriangles = 4,
};

// The welded positions, the triangle list (strips converted) and the remap of the input
// vertices; false for a mesh without vertices.
bool ExtractCollisionData(const Mesh& mesh, std::vector<Vector3f>& positions, std::vector<UInt16>& indices, std::vector<UInt16>& remap);
// Merges vertices of equal positions in place; true when at least one was merged.
bool WeldVertices(std::vector<Vector3f>& positions, std::vector<UInt16>& indices, std::vector<UInt16>& remap);
// Extracts, takes a scaled transform's 3x3 part into the positions, and cooks into the stream.
bool CookCollisionMesh(const Mesh& mesh, bool convex, const Matrix4x4f& matrix, int transformType, PhysicsKitStream& stream);
// A new kit mesh cooked from the mesh; null when the mesh has no vertices or cooking fails.
PhysicsKitMesh* CreateCollisionMesh(const Mesh& mesh, bool convex, const Matrix4x4f& matrix, int transformType);
