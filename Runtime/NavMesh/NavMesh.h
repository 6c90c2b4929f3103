#pragma once

#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/dynamic_array.h"

class TiledNavMesh;
class NavMeshQuery;
class QueryFilter;
struct NavMeshHit;
struct NavMeshPath;

// A terrain baked together with the mesh; it counts only when terrainData is a terrain asset.
struct HeightmapData
{
    Vector3f position;
    PPtr<Object> terrainData;

    HeightmapData() : position(0.0f, 0.0f, 0.0f) {}
    static const char* GetTypeString() { return "HeightmapData"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// A level's baked navigation data: the tile set bytes and the run-time mesh and query built from them.
class NavMesh : public NamedObject
{
    REGISTER_DERIVED_CLASS(NavMesh, NamedObject)
    DECLARE_OBJECT_SERIALIZE(NavMesh)

public:
    enum { kQueryNodeCount = 2048 };

    NavMesh(MemLabelId label, ObjectCreationMode mode);
    ~NavMesh() override;

    void AwakeAfterLoad(int awakeMode) override;

    // Rebuilds mesh and query from the bytes; refused data logs "Creating NavMesh failed".
    void CreateRuntimeMesh();
    // Makes the crowd leave a mesh it runs on, then frees query and mesh.
    void DestroyRuntimeMesh();

    TiledNavMesh* GetMesh() const { return m_Mesh; }
    NavMeshQuery* GetQuery() const { return m_Query; }
    const Vector3f& GetQueryExtents() const { return m_QueryExtents; }
    const std::vector<HeightmapData>& GetHeightmaps() const { return m_Heightmaps; }
    std::vector<HeightmapData>& GetHeightmaps() { return m_Heightmaps; }
    const dynamic_array<UInt8>& GetMeshData() const { return m_MeshData; }
    void SetMeshData(const UInt8* data, size_t size);

    // Script queries on this mesh's query; each gives no result at once without a query.
    // The polygon count; the path's area costs are the project's layer costs, not the filter's.
    int CalculatePathPolygons(const Vector3f& source, const Vector3f& target, const QueryFilter& filter, NavMeshPath& path) const;
    // Corner points of the path into corners (room for polygonCount + 2); the count, 0 on failure.
    int CalculatePathCorners(Vector3f* corners, int capacity, const NavMeshPath& path) const;
    bool Raycast(const Vector3f& source, const Vector3f& target, NavMeshHit& hit, const QueryFilter& filter) const;
    bool SamplePosition(const Vector3f& source, NavMeshHit& hit, float maxDistance, const QueryFilter& filter) const;
    bool FindClosestEdge(const Vector3f& source, NavMeshHit& hit, const QueryFilter& filter) const;

private:
    dynamic_array<UInt8> m_MeshData;
    std::vector<HeightmapData> m_Heightmaps;
    Vector3f m_QueryExtents;
    TiledNavMesh* m_Mesh;
    NavMeshQuery* m_Query;
};

int RegisterClass_NavMesh();
