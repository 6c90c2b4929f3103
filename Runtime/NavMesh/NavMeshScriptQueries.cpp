/*
 * Answers path, ray, position and edge queries on the navigation mesh. World points that start a
 * query are first snapped to the nearest polygon the filter accepts within a search box, and the
 * work continues from there. Reported distances are measured from the caller's own point, not the
 * snapped one. CalculatePathPolygons fills a path that CalculatePathCorners can turn into points.
 * Without a query object each entry point returns 0 or false and leaves its output untouched.
 */
#include <math.h>

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/QueryFilter.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshHit.h"
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/NavMesh/NavMeshPath.h"

namespace
{
// Iteration budget for the sliced search, which is run here in a single update call.
const int kPathSearchIterations = 65535;

// A search can succeed and still find no polygon, which shows as reference 0, so both are tested.
bool FoundNearest(NavStatus status, PolyRef ref)
{
    return NavStatusSucceed(status) && ref != 0;
}

// Compares the whole status, so a success that carries any further bit is refused.
bool PlainSuccess(NavStatus status)
{
    return status == kNavSuccess;
}
} // namespace

int NavMesh::CalculatePathPolygons(const Vector3f& source, const Vector3f& target, const QueryFilter& filter, NavMeshPath& path) const
{
    if (m_Query == NULL)
        return 0;
    const float* extents = m_QueryExtents.GetPtr();
    PolyRef targetRef = 0, sourceRef = 0;
    Vector3f targetPoint, sourcePoint;
    const NavStatus targetStatus = m_Query->FindNearestPoly(target.GetPtr(), extents, &filter, &targetRef, targetPoint.GetPtr());
    // Until both end points are found the path is not written, so after this 0 it still has its
    // former contents.
    if (!FoundNearest(targetStatus, targetRef))
        return 0;
    const NavStatus sourceStatus = m_Query->FindNearestPoly(source.GetPtr(), extents, &filter, &sourceRef, sourcePoint.GetPtr());
    if (!FoundNearest(sourceStatus, sourceRef))
        return 0;

    // Works on a copy so that the caller's filter keeps its own costs. The project's layer costs
    // steer the search only; the lookups above used the filter as given.
    QueryFilter costs = filter;
    if (const NavMeshLayers* layers = GetNavMeshLayersPtr())
    {
        for (int area = 0; area < NavMeshLayers::kLayerCount; area++)
            costs.SetAreaCost(area, layers->GetLayer(area).cost);
    }

    int count = 0;
    NavStatus status = m_Query->InitSlicedFindPath(sourceRef, targetRef, sourcePoint.GetPtr(), targetPoint.GetPtr(), &costs);
    bool failed = NavStatusFailed(status);
    if (!failed)
    {
        int done = 0;
        failed = NavStatusFailed(m_Query->UpdateSlicedFindPath(kPathSearchIterations, &done));
    }
    if (!failed)
        failed = NavStatusFailed(m_Query->FinalizeSlicedFindPath(path.polygons, &count, NavMeshPath::kMaxPolygons));
    if (failed || count < 0)
        count = 0;

    // Records which state of the mesh the polygons belong to; a different counter later means the
    // mesh has changed.
    path.stamp = m_Mesh->GetChangeCounter();
    path.polygonCount = count;
    path.sourcePosition = sourcePoint;
    path.targetPosition = targetPoint;
    if (failed)
    {
        path.status = NavMeshPath::kStatusInvalid;
        return 0;
    }
    // The search may stop short of the target, so only a path ending in the target polygon is
    // complete. For target 9, polygons 4, 7, 9 are complete and 4, 7 are partial. Testing count
    // first avoids reading index -1.
    path.status = count > 0 && path.polygons[count - 1] == targetRef ? NavMeshPath::kStatusComplete : NavMeshPath::kStatusPartial;
    return count;
}

int NavMesh::CalculatePathCorners(Vector3f* corners, int capacity, const NavMeshPath& path) const
{
    if (m_Query == NULL || path.polygonCount <= 0 || capacity <= 0)
        return 0;
    int count = 0;
    // Points go straight into the caller's array through its first element, so Vector3f must stay
    // three packed floats; capacity counts points, not floats.
    const NavStatus status = m_Query->FindStraightPath(path.sourcePosition.GetPtr(), path.targetPosition.GetPtr(), path.polygons,
                                                       path.polygonCount, corners[0].GetPtr(), NULL, NULL, &count, capacity);
    return PlainSuccess(status) ? count : 0;
}

bool NavMesh::Raycast(const Vector3f& source, const Vector3f& target, NavMeshHit& hit, const QueryFilter& filter) const
{
    if (m_Query == NULL)
        return false;
    PolyRef ref = 0;
    Vector3f start;
    const NavStatus nearest = m_Query->FindNearestPoly(source.GetPtr(), m_QueryExtents.GetPtr(), &filter, &ref, start.GetPtr());
    if (!PlainSuccess(nearest) || ref == 0)
        return false;

    float t = 0.0f;
    Vector3f normal(0.0f, 0.0f, 0.0f);
    unsigned int flags = 0;
    float cost = 0.0f;
    m_Query->SurfaceCast(ref, start.GetPtr(), target.GetPtr(), &filter, &t, normal.GetPtr(), &flags, &cost);
    hit.normal = normal;
    // t is the fraction of the way from start to target; 1 or more means nothing stopped the ray.
    // False is also returned when no start polygon is found, but then hit is not written.
    if (t >= 1.0f)
    {
        hit.position = target;
        hit.mask = 0;
        hit.hit = 0;
        hit.distance = Magnitude(target - source);
        return false;
    }
    hit.mask = flags;
    hit.hit = 1;
    // From start (0, 0, 0) to target (10, 0, 0), t = 0.3 gives (3, 0, 0).
    hit.position = start + (target - start) * t;
    hit.distance = Magnitude(hit.position - source);
    return true;
}

bool NavMesh::SamplePosition(const Vector3f& source, NavMeshHit& hit, float maxDistance, const QueryFilter& filter) const
{
    if (m_Query == NULL)
        return false;
    const Vector3f extents(maxDistance, maxDistance, maxDistance);
    PolyRef ref = 0;
    Vector3f nearest;
    const NavStatus status = m_Query->FindNearestPoly(source.GetPtr(), extents.GetPtr(), &filter, &ref, nearest.GetPtr());
    hit.normal = Vector3f(0.0f, 0.0f, 0.0f);
    const float distance = FoundNearest(status, ref) ? Magnitude(nearest - source) : HUGE_VALF;
    // The search box is a cube but the limit is a radius: with maxDistance 1, a point offset by
    // (0.9, 0.9, 0) lies in the box yet is about 1.27 away and is refused. The negated comparison
    // also refuses a NaN.
    if (!FoundNearest(status, ref) || !(distance <= maxDistance))
    {
        hit.position = Vector3f::infinity;
        hit.distance = HUGE_VALF;
        hit.mask = 0;
        hit.hit = 0;
        return false;
    }
    hit.position = nearest;
    hit.distance = distance;
    hit.mask = m_Query->GetPolyFlags(ref);
    hit.hit = 1;
    return true;
}

bool NavMesh::FindClosestEdge(const Vector3f& source, NavMeshHit& hit, const QueryFilter& filter) const
{
    if (m_Query == NULL)
        return false;
    PolyRef ref = 0;
    Vector3f start;
    const NavStatus nearest = m_Query->FindNearestPoly(source.GetPtr(), m_QueryExtents.GetPtr(), &filter, &ref, start.GetPtr());
    if (!PlainSuccess(nearest) || ref == 0)
        return false;
    // Starting from the snapped point keeps the record defined even if the edge search writes no
    // position.
    Vector3f position = start, normal(0.0f, 0.0f, 0.0f);
    unsigned int flags = 0;
    const NavStatus status = m_Query->FindClosestEdge(ref, start.GetPtr(), &filter, position.GetPtr(), normal.GetPtr(), &flags);
    hit.position = position;
    hit.normal = normal;
    hit.mask = flags;
    hit.distance = Magnitude(position - source);
    hit.hit = NavStatusSucceed(status) ? 1 : 0;
    return hit.hit != 0;
}
