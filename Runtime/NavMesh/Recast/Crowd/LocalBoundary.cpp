/*
 * Collects the wall pieces closest to an agent, at most eight, ordered by squared horizontal
 * distance. Update asks the query for the polygons around the position, fetches the wall segments
 * of each, drops passable portals and pieces out of range, and hands the rest to AddSegment, which
 * keeps the order and the cap. Each update starts from an empty list.
 */
#include "Runtime/NavMesh/Recast/Crowd/LocalBoundary.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include <cfloat>
#include <cstring>

namespace
{
const int kMaxLocalPolys = 16;
const int kMaxPolyWalls = 18;
}

LocalBoundary::LocalBoundary()
{
    std::memset(m_Segs, 0, sizeof(m_Segs));
    Reset();
}

void LocalBoundary::Reset()
{
    navVset(m_Center, FLT_MAX, FLT_MAX, FLT_MAX);
    m_NSegs = 0;
}

void LocalBoundary::AddSegment(float dist, const float* s, unsigned char flag)
{
    Segment* seg = nullptr;
    if (!m_NSegs)
    {
        seg = &m_Segs[0];
    }
    else if (dist >= m_Segs[m_NSegs - 1].d)
    {
        if (m_NSegs >= kMaxSegments)
            return;
        seg = &m_Segs[m_NSegs];
    }
    else
    {
        int i = 0;
        while (i < m_NSegs && dist > m_Segs[i].d)
            ++i;
        const int tgt = i + 1;
        // In a full array the last entry is left out of the move, so the farthest segment falls
        // off: with 8 stored and i = 2, min(6, 5) = 5 entries move to slots 3 to 7.
        const int n = navMin(m_NSegs - i, kMaxSegments - tgt);
        if (n > 0)
            std::memmove(&m_Segs[tgt], &m_Segs[i], sizeof(Segment) * size_t(n));
        seg = &m_Segs[i];
    }

    std::memcpy(seg->s, s, sizeof(seg->s));
    seg->d = dist;
    seg->flag = flag;
    if (m_NSegs < kMaxSegments)
        m_NSegs++;
}

void LocalBoundary::Update(PolyRef ref, const float* pos, float collisionQueryRange, NavMeshQuery* navQuery,
                           const QueryFilter* filter)
{
    if (!ref)
    {
        // Without a start polygon the centre must not look current, so it goes back to the far
        // value.
        Reset();
        return;
    }

    navVcopy(m_Center, pos);
    m_NSegs = 0;

    PolyRef polys[kMaxLocalPolys];
    int npolys = 0;
    navQuery->FindLocalNeighbourhood(ref, pos, collisionQueryRange, filter, polys, nullptr, &npolys, kMaxLocalPolys);

    const float rangeSqr = navSqr(collisionQueryRange);
    float segs[kMaxPolyWalls * 6];
    PolyRef segRefs[kMaxPolyWalls];
    for (int j = 0; j < npolys; ++j)
    {
        int nsegs = 0;
        navQuery->GetPolyWallSegments(polys[j], filter, segs, segRefs, &nsegs, kMaxPolyWalls);
        for (int k = 0; k < nsegs; ++k)
        {
            // Portals into polygons the agent may enter are no walls.
            if (segRefs[k] && navQuery->PassesFilter(segRefs[k], filter))
                continue;
            const float* s = &segs[k * 6];
            float tseg;
            // Squared distances are compared and stored, so the order holds without a root.
            const float distSqr = navDistancePtSegSqr2D(pos, s, s + 3, tseg);
            if (distSqr > rangeSqr)
                continue;
            AddSegment(distSqr, s, segRefs[k] ? 0 : 1);
        }
    }
}
