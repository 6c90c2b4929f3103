#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"
#include "Runtime/NavMesh/Recast/QueryFilter.h"

class TiledNavMesh;
class NodePool;
class NodeQueue;
struct NavNode;
struct NavMeshTile;

// Ground height provider; the engine's height mesh implements it.
class dtHeightQuery
{
public:
    virtual ~dtHeightQuery() {}
    virtual NavStatus GetHeight(PolyRef ref, const float* pos, float* height) = 0;
};

// Path search and local queries over one TiledNavMesh. One thread at a time. The path search, the
// string pulling, the walks along a segment and the searches spreading from a polygon are classes of
// their own that the query hands those jobs to.
class NavMeshQuery
{
public:
    NavMeshQuery();
    ~NavMeshQuery();
    NavMeshQuery(const NavMeshQuery&) = delete;
    NavMeshQuery& operator=(const NavMeshQuery&) = delete;

    // maxNodes: 1 to 65535 search nodes for the main pool and queue.
    NavStatus Init(const TiledNavMesh* mesh, int maxNodes);
    const TiledNavMesh* GetAttachedNavMesh() const { return m_NavMesh; }

    void SetHeightQuery(dtHeightQuery* heightQuery) { m_HeightQuery = heightQuery; }
    dtHeightQuery* GetHeightQuery() const { return m_HeightQuery; }

    // Sliced A* search over polygons: begin, continue in slices of iterations, finish once.
    NavStatus InitSlicedFindPath(PolyRef startRef, PolyRef endRef, const float* startPos, const float* endPos,
                                 const QueryFilter* filter);
    NavStatus UpdateSlicedFindPath(int maxIter, int* doneIters);
    NavStatus FinalizeSlicedFindPath(PolyRef* path, int* pathCount, int maxPath);
    // Finishes toward the last polygon of existing that the search reached.
    NavStatus FinalizeSlicedFindPathPartial(const PolyRef* existing, int existingSize, PolyRef* path,
                                            int* pathCount, int maxPath);

    // Corner points along a polygon path (string pulling); flags and refs may be null.
    NavStatus FindStraightPath(const float* startPos, const float* endPos, const PolyRef* path, int pathSize,
                               float* straightPath, unsigned char* straightPathFlags, PolyRef* straightPathRefs,
                               int* straightPathCount, int maxStraightPath) const;

    NavStatus QueryPolygons(const float* center, const float* extents, const QueryFilter* filter, PolyRef* polys,
                            int* polyCount, int maxPolys) const;
    // nearestPt may be null; it is left untouched when no polygon is found.
    NavStatus FindNearestPoly(const float* center, const float* extents, const QueryFilter* filter,
                              PolyRef* nearestRef, float* nearestPt) const;
    // As FindNearestPoly, but the point is the centre when no polygon is found.
    NavStatus FindNearestPolyForDestination(const float* center, const float* extents, const QueryFilter* filter,
                                            PolyRef* nearestRef, float* nearestPt) const;

    NavStatus ClosestPointOnPoly(PolyRef ref, const float* pos, float* closest) const;
    NavStatus ClosestPointOnPolyBoundary(PolyRef ref, const float* pos, float* closest) const;
    NavStatus GetPolyHeight(PolyRef ref, const float* pos, float* height) const;

    // Portal between two linked polygons; fromType / toType may be null.
    NavStatus GetPortalPoints(PolyRef from, PolyRef to, float* left, float* right, unsigned char* fromType,
                              unsigned char* toType) const;
    bool GetPolyEdge(PolyRef ref, int edge, float* start, float* end) const;

    // 2D walk along the ray; t is FLT_MAX when the end lies inside the mesh. hitPoint may be null.
    NavStatus Raycast(PolyRef startRef, const float* startPos, const float* endPos, const QueryFilter* filter,
                      float* t, float* hitNormal, float* hitPoint, PolyRef* path, int* pathCount,
                      int maxPath) const;
    // 2D walk that also sums length times area cost of the crossed polygons.
    NavStatus SurfaceCast(PolyRef startRef, const float* startPos, const float* endPos, const QueryFilter* filter,
                          float* t, float* hitNormal, unsigned int* hitFlags, float* cost) const;

    // Nearest boundary edge (or edge toward an impassable polygon); uses the main pool and queue.
    NavStatus FindClosestEdge(PolyRef startRef, const float* centerPos, const QueryFilter* filter,
                              float* hitPos, float* hitNormal, unsigned int* hitFlags);

    NavStatus MoveAlongSurface(PolyRef startRef, const float* startPos, const float* endPos,
                               const QueryFilter* filter, float* resultPos, PolyRef* visited, int* visitedCount,
                               int maxVisitedSize);

    // resultParent may be null.
    NavStatus FindLocalNeighbourhood(PolyRef startRef, const float* centerPos, float radius,
                                     const QueryFilter* filter, PolyRef* resultRef, PolyRef* resultParent,
                                     int* resultCount, int maxResult);

    // Segments are 6 floats (start, end); segmentRefs null means walls only.
    NavStatus GetPolyWallSegments(PolyRef ref, const QueryFilter* filter, float* segmentVerts,
                                  PolyRef* segmentRefs, int* segmentCount, int maxSegments) const;

    // 0xffff for an invalid reference.
    unsigned int GetPolyFlags(PolyRef ref) const;
    // False for an invalid reference.
    bool PassesFilter(PolyRef ref, const QueryFilter* filter) const;

    const NodePool* GetNodePool() const { return m_NodePool; }

private:
    friend class NavMeshLocalSearch;
    friend class NavMeshPathSearch;
    friend class NavMeshRaycasts;
    friend class NavMeshStraightPath;

    struct SlicedQuery
    {
        NavStatus status;
        NavNode* lastBestNode;
        float lastBestNodeCost;
        PolyRef startRef;
        PolyRef endRef;
        float startPos[3];
        float endPos[3];
        const QueryFilter* filter;
    };

    void ClearSlicedQuery();
    bool SearchStarted() const;
    NavStatus ClosestPointOnPolyInTile(PolyRef ref, const NavMeshTile* tile, const NavMeshPoly* poly,
                                       const float* pos, float* closest) const;
    NavStatus GetPolyHeightInTile(PolyRef ref, const NavMeshTile* tile, const NavMeshPoly* poly,
                                  const float* pos, float* height) const;
    NavStatus GetPortalPointsInTiles(PolyRef from, const NavMeshPoly* fromPoly, const NavMeshTile* fromTile,
                                     PolyRef to, const NavMeshPoly* toPoly, const NavMeshTile* toTile,
                                     float* left, float* right) const;
    // Writes the parent chain ending at endNode from its start; adds the buffer detail when it fills.
    static int WritePathFromNode(NodePool* pool, NavNode* endNode, PolyRef* path, int maxPath, NavStatus& status);

    const TiledNavMesh* m_NavMesh;
    dtHeightQuery* m_HeightQuery;
    SlicedQuery m_Query;
    NodePool* m_TinyNodePool;
    NodePool* m_NodePool;
    NodeQueue* m_OpenList;
};

NavMeshQuery* CreateNavMeshQuery();
void DestroyNavMeshQuery(NavMeshQuery* query);
