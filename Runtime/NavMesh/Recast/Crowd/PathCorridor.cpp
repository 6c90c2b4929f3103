/*
 * Maintains the list of polygons leading an agent from its position towards its target, and edits
 * it in place instead of searching anew after each step. Moving either end slides the point over
 * the mesh and splices the polygons visited on the way into the list, while the two optimisations
 * swap the front for a shorter stretch found by a raycast or a small search. The merge functions
 * do the splicing and return the new length, which callers must store. Init provides the storage
 * and Reset the first polygon; with an empty path the moves and optimisations do nothing.
 */
#include "Runtime/NavMesh/Recast/Crowd/PathCorridor.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cstring>

namespace
{
const int kMaxRaycastVisited = 32;
const int kTopologySearchIterations = 8;
const int kMaxTopologyResult = 8;
const float kMinCornerDistanceSqr = 0.0001f;

int LowestIndexOf(const PolyRef* refs, int count, PolyRef ref)
{
    for (int j = 0; j < count; ++j)
    {
        if (refs[j] == ref)
            return j;
    }
    return -1;
}

// Last path index (searching from the end) whose polygon was visited; -1 when none.
int FindLastShared(const PolyRef* path, int npath, const PolyRef* visited, int nvisited, int& visitedIndex)
{
    // Starting at the end finds the shared polygon nearest the target, so merging there also cuts
    // out any detour before it.
    for (int i = npath - 1; i >= 0; --i)
    {
        visitedIndex = LowestIndexOf(visited, nvisited, path[i]);
        if (visitedIndex >= 0)
            return i;
    }
    return -1;
}

void MoveRefs(PolyRef* path, int to, int from, int count)
{
    // Source and destination usually overlap, hence memmove.
    if (count > 0)
        std::memmove(path + to, path + from, sizeof(PolyRef) * size_t(count));
}
}

// visited runs from the old start to the new one, so the part after the shared polygon is put in
// front in reverse. Path A B C D with visited A B becomes B C D; with visited A X it becomes X A B
// C D, leading back through A.
int MergeCorridorStartMoved(PolyRef* path, int npath, int maxPath, const PolyRef* visited, int nvisited)
{
    int j = -1;
    const int i = FindLastShared(path, npath, visited, nvisited, j);
    if (i < 0)
        return npath;

    const int req = navMin(nvisited - j, maxPath);
    const int orig = i + 1;
    // What does not fit in maxPath is cut from the target end. The tail has to move before the
    // front is written, or a longer front would overwrite it.
    const int size = navMax(0, navMin(npath - orig, maxPath - req));
    MoveRefs(path, req, orig, size);
    for (int k = 0; k < req; ++k)
        path[k] = visited[nvisited - 1 - k];
    return req + size;
}

// visited runs from the old target polygon to the new one. The path is cut after its first polygon
// that was visited and continued with the rest of visited: A B C D with D E becomes A B C D E, and
// with D C it becomes A B C.
int MergeCorridorEndMoved(PolyRef* path, int npath, int maxPath, const PolyRef* visited, int nvisited)
{
    for (int i = 0; i < npath; ++i)
    {
        const int j = LowestIndexOf(visited, nvisited, path[i]);
        if (j < 0)
            continue;
        const int ppos = i + 1;
        const int vpos = j + 1;
        const int count = navMax(0, navMin(nvisited - vpos, maxPath - ppos));
        if (count > 0)
            std::memcpy(path + ppos, visited + vpos, sizeof(PolyRef) * size_t(count));
        return ppos + count;
    }
    return npath;
}

// visited leads forward from the path's start, so it is copied in order up to the shared polygon,
// which stays as part of the tail. Path A B C D E with visited A X D has i = 3 and j = 2 and
// becomes A X D E.
int MergeCorridorStartShortcut(PolyRef* path, int npath, int maxPath, const PolyRef* visited, int nvisited)
{
    int j = -1;
    const int i = FindLastShared(path, npath, visited, nvisited, j);
    // Sharing only the first visited polygon offers no new way ahead, so the path stays.
    if (i < 0 || j <= 0)
        return npath;

    const int req = navMin(j, maxPath);
    const int size = navMax(0, navMin(npath - i, maxPath - req));
    MoveRefs(path, req, i, size);
    for (int k = 0; k < req; ++k)
        path[k] = visited[k];
    return req + size;
}

PathCorridor::PathCorridor()
    : m_NavMesh(nullptr)
    , m_Path(nullptr)
    , m_NPath(0)
    , m_MaxPath(0)
    , m_Flags(kPathCorridorValid)
    , m_StateSnapshot(0)
{
    navVset(m_Pos, 0, 0, 0);
    navVset(m_Target, 0, 0, 0);
}

PathCorridor::~PathCorridor()
{
    Release();
}

PathCorridor::PathCorridor(PathCorridor&& other) noexcept
    : PathCorridor()
{
    *this = static_cast<PathCorridor&&>(other);
}

PathCorridor& PathCorridor::operator=(PathCorridor&& other) noexcept
{
    if (this == &other)
        return *this;
    // Frees this corridor's own array before taking over the other one.
    Release();
    navVcopy(m_Pos, other.m_Pos);
    navVcopy(m_Target, other.m_Target);
    m_NavMesh = other.m_NavMesh;
    m_Path = other.m_Path;
    m_NPath = other.m_NPath;
    m_MaxPath = other.m_MaxPath;
    m_Flags = other.m_Flags;
    m_StateSnapshot = other.m_StateSnapshot;
    // The array now has one owner; without this both destructors would free it. The source is left
    // with no capacity, so Reset on it gives an empty path.
    other.m_Path = nullptr;
    other.m_NPath = 0;
    other.m_MaxPath = 0;
    return *this;
}

bool PathCorridor::Init(const TiledNavMesh* mesh, int maxPath)
{
    Release();
    if (maxPath <= 0)
        return false;
    m_Path = NavAllocArray<PolyRef>(maxPath);
    if (!m_Path)
        return false;
    m_NavMesh = mesh;
    m_MaxPath = maxPath;
    m_NPath = 0;
    m_Flags = kPathCorridorValid;
    m_StateSnapshot = mesh ? mesh->GetChangeCounter() : 0;
    return true;
}

void PathCorridor::Release()
{
    NavFree(m_Path);
    m_Path = nullptr;
    m_NPath = 0;
    m_MaxPath = 0;
}

// Position and target coincide, and the path is the single polygon under them. Without storage the
// path stays empty.
void PathCorridor::Reset(PolyRef ref, const float* pos)
{
    navVcopy(m_Pos, pos);
    navVcopy(m_Target, pos);
    m_NPath = 0;
    if (m_MaxPath > 0)
    {
        m_Path[0] = ref;
        m_NPath = 1;
    }
    m_Flags = kPathCorridorValid;
    m_StateSnapshot = m_NavMesh ? m_NavMesh->GetChangeCounter() : 0;
}

void PathCorridor::SetCorridor(const float* target, const PolyRef* path, int npath, bool partial)
{
    navVcopy(m_Target, target);
    // A path that is too long loses its target end. The caller may also pass this corridor's own
    // array, which then needs no copy.
    const int n = navClamp(npath, 0, m_MaxPath);
    if (n > 0 && path != m_Path)
        std::memmove(m_Path, path, sizeof(PolyRef) * size_t(n));
    m_NPath = n;
    m_Flags = kPathCorridorValid | (partial ? kPathCorridorPartial : 0);
}

void PathCorridor::SetValid(bool valid)
{
    m_Flags = valid ? (m_Flags | kPathCorridorValid) : (m_Flags & ~kPathCorridorValid);
}

void PathCorridor::SetPartial(bool partial)
{
    m_Flags = partial ? (m_Flags | kPathCorridorPartial) : (m_Flags & ~kPathCorridorPartial);
}

int PathCorridor::FindCorners(float* cornerVerts, unsigned char* cornerFlags, PolyRef* cornerPolys, int maxCorners,
                              NavMeshQuery* navQuery, const QueryFilter* filter)
{
    // Both the start polygon and room for one corner are needed; no corners is a valid answer for
    // callers.
    if (!m_NPath || maxCorners <= 0)
        return 0;
    int ncorners = 0;
    navQuery->FindStraightPath(m_Pos, m_Target, m_Path, m_NPath, cornerVerts, cornerFlags, cornerPolys, &ncorners,
                               maxCorners);

    // A corner the agent already stands on is passed, unless it starts an off-mesh connection.
    while (ncorners > 0)
    {
        // The distance is squared: 0.0001 stands for 0.01 units. A connection's start stays even
        // underfoot, since the caller must still see it to begin the crossing.
        if ((cornerFlags[0] & kStraightPathOffMeshConnection) ||
            navVdist2DSqr(&cornerVerts[0], m_Pos) > kMinCornerDistanceSqr)
            break;
        ncorners--;
        if (ncorners > 0)
        {
            // The three arrays are parallel and must shift together, with three floats per vertex.
            std::memmove(cornerFlags, cornerFlags + 1, size_t(ncorners));
            std::memmove(cornerPolys, cornerPolys + 1, sizeof(PolyRef) * size_t(ncorners));
            std::memmove(cornerVerts, cornerVerts + 3, sizeof(float) * 3 * size_t(ncorners));
        }
    }

    for (int i = 0; i < ncorners; ++i)
    {
        if (cornerFlags[i] & kStraightPathOffMeshConnection)
        {
            // Corners beyond the connection can only be steered to once it has been crossed, so
            // its start is the last one returned.
            ncorners = i + 1;
            break;
        }
    }
    return ncorners;
}

void PathCorridor::OptimizePathVisibility(const float* next, float pathOptimizationRange, NavMeshQuery* navQuery,
                                          const QueryFilter* filter)
{
    if (!m_NPath || pathOptimizationRange <= 0)
        return;
    const float dist = navVdist2D(m_Pos, next);
    // A direction from so short a distance would be unreliable.
    if (dist < 0.01f)
        return;

    float delta[3], goal[3];
    navVsub(delta, next, m_Pos);
    // Stretches the ray past a near corner to about the full range: at distance 4.99 and range 30
    // the factor is 30 / 5 = 6. If the corner lies beyond the range, the factor is 1 and the ray
    // ends at the corner.
    navVmad(goal, m_Pos, delta, pathOptimizationRange / navMin(dist + 0.01f, pathOptimizationRange));

    PolyRef res[kMaxRaycastVisited];
    int nres = 0;
    float t, norm[3];
    const NavStatus status =
        navQuery->Raycast(m_Path[0], m_Pos, goal, filter, &t, norm, nullptr, res, &nres, kMaxRaycastVisited);
    // Only a ray that got practically to its end shows a straight way, and one that stayed in a
    // single polygon has nothing to splice in.
    if (NavStatusSucceed(status) && nres > 1 && t > 0.99f)
        m_NPath = MergeCorridorStartShortcut(m_Path, m_NPath, m_MaxPath, res, nres);
}

bool PathCorridor::OptimizePathTopology(NavMeshQuery* navQuery, const QueryFilter* filter)
{
    // Two polygons or fewer leave nothing in between to replace.
    if (m_NPath < 3)
        return false;

    navQuery->InitSlicedFindPath(m_Path[0], m_Path[m_NPath - 1], m_Pos, m_Target, filter);
    // The iteration limit bounds the cost of one call. Without success the corridor stays as it
    // was.
    if (!NavStatusSucceed(navQuery->UpdateSlicedFindPath(kTopologySearchIterations, nullptr)))
        return false;

    PolyRef res[kMaxTopologyResult];
    int nres = 0;
    const NavStatus status = navQuery->FinalizeSlicedFindPathPartial(m_Path, m_NPath, res, &nres, kMaxTopologyResult);
    if (NavStatusSucceed(status) && nres > 0)
    {
        // The merge may still leave the path unchanged, so true means that a result was found, not
        // that the path got shorter.
        m_NPath = MergeCorridorStartShortcut(m_Path, m_NPath, m_MaxPath, res, nres);
        return true;
    }
    return false;
}

bool PathCorridor::MoveOverOffmeshConnection(PolyRef offMeshConRef, PolyRef* refs, float* startPos, float* endPos,
                                             NavMeshQuery* navQuery)
{
    const int k = LowestIndexOf(m_Path, m_NPath, offMeshConRef);
    // A connection that ends the path leads nowhere the corridor could continue from.
    if (k < 0 || k == m_NPath - 1 || !m_NavMesh)
        return false;

    const PolyRef prevRef = k > 0 ? m_Path[k - 1] : m_Path[0];
    // Nothing has been changed yet, so a failure here leaves the corridor intact.
    if (NavStatusFailed(m_NavMesh->GetOffMeshConnectionEndPoints(prevRef, offMeshConRef, startPos, endPos)))
        return false;

    refs[0] = prevRef;
    refs[1] = offMeshConRef;
    // Drops everything up to and including the connection. For A B K D with K as the connection,
    // refs gets B and K and the path becomes D, matching the position set to the landing point.
    MoveRefs(m_Path, 0, k + 1, m_NPath - (k + 1));
    m_NPath -= k + 1;
    navVcopy(m_Pos, endPos);
    return true;
}

void PathCorridor::MovePosition(const float* npos, NavMeshQuery* navQuery, const QueryFilter* filter)
{
    // Height is ignored: a purely vertical difference is no move.
    if (!m_NPath || (npos[0] == m_Pos[0] && npos[2] == m_Pos[2]))
        return;

    float result[3];
    PolyRef visited[kCrowdMaxMoveVisited];
    int nvisited = 0;
    const NavStatus status =
        navQuery->MoveAlongSurface(m_Path[0], m_Pos, npos, filter, result, visited, &nvisited, kCrowdMaxMoveVisited);
    if (!NavStatusSucceed(status))
        return;
    // Must come before the height lookup, because only after the merge is the first path entry the
    // polygon under the new position.
    m_NPath = MergeCorridorStartMoved(m_Path, m_NPath, m_MaxPath, visited, nvisited);

    // The slide result is not relied on for height; if the lookup fails, the old height stays.
    float h = m_Pos[1];
    if (NavStatusSucceed(navQuery->GetPolyHeight(m_Path[0], result, &h)))
        result[1] = h;
    else
        result[1] = m_Pos[1];
    navVcopy(m_Pos, result);
}

void PathCorridor::MoveTargetPosition(const float* npos, NavMeshQuery* navQuery, const QueryFilter* filter)
{
    if (!m_NPath)
        return;

    float result[3];
    PolyRef visited[kCrowdMaxMoveVisited];
    int nvisited = 0;
    // The slide starts in the last polygon, so the target should lie there. Unlike MovePosition,
    // no height is looked up and the slide's result is taken as it is.
    const NavStatus status = navQuery->MoveAlongSurface(m_Path[m_NPath - 1], m_Target, npos, filter, result, visited,
                                                        &nvisited, kCrowdMaxMoveVisited);
    if (!NavStatusSucceed(status))
        return;
    m_NPath = MergeCorridorEndMoved(m_Path, m_NPath, m_MaxPath, visited, nvisited);
    navVcopy(m_Target, result);
}

void PathCorridor::SnapToTarget()
{
    navVcopy(m_Pos, m_Target);
    if (m_NPath > 0)
    {
        // The last polygon becomes the whole path, so the position and the first entry still agree
        // after the jump.
        m_Path[0] = m_Path[m_NPath - 1];
        m_NPath = 1;
    }
}
