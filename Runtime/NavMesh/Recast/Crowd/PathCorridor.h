#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"

// Polygons a single move along the surface may visit.
const int kCrowdMaxMoveVisited = 16;

class TiledNavMesh;
class NavMeshQuery;
class QueryFilter;

enum
{
    kPathCorridorValid = 0x01,
    kPathCorridorPartial = 0x02,
};

// An agent's position and target on the mesh and the polygons that connect them.
class PathCorridor
{
public:
    PathCorridor();
    ~PathCorridor();
    PathCorridor(PathCorridor&& other) noexcept;
    PathCorridor& operator=(PathCorridor&& other) noexcept;
    PathCorridor(const PathCorridor&) = delete;
    PathCorridor& operator=(const PathCorridor&) = delete;

    // False when the polygon array cannot be allocated.
    bool Init(const TiledNavMesh* mesh, int maxPath);
    // Frees the polygon array.
    void Release();

    void Reset(PolyRef ref, const float* pos);
    // Copies at most the capacity; the change snapshot is left alone.
    void SetCorridor(const float* target, const PolyRef* path, int npath, bool partial);
    void SetValid(bool valid);
    void SetPartial(bool partial);
    void MarkStale() { m_StateSnapshot = 0; }

    // Corners toward the target, cut after the first off-mesh connection start.
    int FindCorners(float* cornerVerts, unsigned char* cornerFlags, PolyRef* cornerPolys, int maxCorners,
                    NavMeshQuery* navQuery, const QueryFilter* filter);
    void OptimizePathVisibility(const float* next, float pathOptimizationRange, NavMeshQuery* navQuery,
                                const QueryFilter* filter);
    bool OptimizePathTopology(NavMeshQuery* navQuery, const QueryFilter* filter);
    // refs receives the polygon before the connection and the connection itself.
    bool MoveOverOffmeshConnection(PolyRef offMeshConRef, PolyRef* refs, float* startPos, float* endPos,
                                   NavMeshQuery* navQuery);
    void MovePosition(const float* npos, NavMeshQuery* navQuery, const QueryFilter* filter);
    void MoveTargetPosition(const float* npos, NavMeshQuery* navQuery, const QueryFilter* filter);
    void SnapToTarget();

    const float* GetPos() const { return m_Pos; }
    const float* GetTarget() const { return m_Target; }
    PolyRef GetFirstPoly() const { return m_NPath ? m_Path[0] : 0; }
    PolyRef GetLastPoly() const { return m_NPath ? m_Path[m_NPath - 1] : 0; }
    const PolyRef* GetPath() const { return m_Path; }
    int GetPathCount() const { return m_NPath; }
    int GetMaxPath() const { return m_MaxPath; }
    bool IsValid() const { return (m_Flags & kPathCorridorValid) != 0; }
    bool IsPartial() const { return (m_Flags & kPathCorridorPartial) != 0; }
    unsigned char GetFlags() const { return m_Flags; }
    // The mesh's change counter when the path was last reset; 0 = stale.
    unsigned int GetStateSnapshot() const { return m_StateSnapshot; }

private:
    float m_Pos[3];
    float m_Target[3];
    const TiledNavMesh* m_NavMesh;
    PolyRef* m_Path;
    int m_NPath;
    int m_MaxPath;
    unsigned char m_Flags;
    unsigned int m_StateSnapshot;
};

// Merges of a visited polygon list into a path of npath polygons with room for maxPath;
// each returns the new length and leaves the path as it is when the two share no polygon.
int MergeCorridorStartMoved(PolyRef* path, int npath, int maxPath, const PolyRef* visited, int nvisited);
int MergeCorridorEndMoved(PolyRef* path, int npath, int maxPath, const PolyRef* visited, int nvisited);
int MergeCorridorStartShortcut(PolyRef* path, int npath, int maxPath, const PolyRef* visited, int nvisited);
