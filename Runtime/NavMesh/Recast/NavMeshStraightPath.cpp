/*
 * Turns a corridor of polygons into the short list of corner points of a taut path, using the
 * funnel method. FindStraightPath clamps both ends onto the corridor, then narrows a left and a
 * right side as it passes each portal between consecutive polygons. When one side crosses the
 * other, the crossed side's point becomes a corner, is written out, and the scan restarts from the
 * portal where that side was set. StraightPathWriter stores the points and its status decides
 * whether the scan goes on.
 */
#include "Runtime/NavMesh/Recast/Private/NavMeshStraightPath.h"

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cstring>

namespace
{
struct StraightPathWriter
{
    // points is required, while flags and refs may be null and are then skipped.
    float* points;
    unsigned char* flags;
    PolyRef* refs;
    int count;
    int capacity;

    // Success once an end point was written or the buffer is full, else in progress.
    NavStatus Append(const float* pos, unsigned char flag, PolyRef ref)
    {
        // A repeated position overwrites the flag and ref of the last point instead of adding a
        // second one. A corner lying exactly on the start point therefore replaces the start flag.
        if (count > 0 && navVequal(&points[(count - 1) * 3], pos))
        {
            if (flags)
                flags[count - 1] = flag;
            if (refs)
                refs[count - 1] = ref;
        }
        else
        {
            navVcopy(&points[count * 3], pos);
            if (flags)
                flags[count] = flag;
            if (refs)
                refs[count] = ref;
            count++;
            // Reports a full buffer as soon as the last slot is used. Callers stop on any status
            // other than in progress, so the next Append can rely on a free slot.
            if (count >= capacity)
                return kNavSuccess | kNavBufferTooSmall;
        }
        if (flag == kStraightPathEnd)
            return kNavSuccess;
        return kNavInProgress;
    }
};

struct FunnelSide
{
    float pos[3];
    PolyRef ref;
    unsigned char type;
    // Number of the portal that last set this side, which is where the scan resumes if the side
    // becomes the apex.
    int index;

    void Set(const float* p, PolyRef r, unsigned char t, int i)
    {
        navVcopy(pos, p);
        ref = r;
        type = t;
        index = i;
    }
};

unsigned char ApexFlag(PolyRef ref, unsigned char type)
{
    // A zero ref marks the target point, since only the step past the last polygon sets a side
    // without a next polygon.
    if (!ref)
        return kStraightPathEnd;
    if (type == kPolyTypeOffMeshConnection)
        return kStraightPathOffMeshConnection;
    return 0;
}
}

NavMeshStraightPath::NavMeshStraightPath(const NavMeshQuery& query) : m_NavQuery(query)
{
}

NavStatus NavMeshStraightPath::FindStraightPath(const float* startPos, const float* endPos, const PolyRef* path,
                                                int pathSize, float* straightPath, unsigned char* straightPathFlags,
                                                PolyRef* straightPathRefs, int* straightPathCount,
                                                int maxStraightPath) const
{
    *straightPathCount = 0;
    if (maxStraightPath <= 0 || pathSize <= 0 || !path || !path[0])
        return kNavFailure | kNavInvalidParam;

    float closestStartPos[3];
    if (NavStatusFailed(m_NavQuery.ClosestPointOnPoly(path[0], startPos, closestStartPos)))
        return kNavFailure | kNavInvalidParam;

    StraightPathWriter out = { straightPath, straightPathFlags, straightPathRefs, 0, maxStraightPath };
    // With room for a single point the start already fills the buffer, and the call returns with
    // just that point.
    NavStatus stat = out.Append(closestStartPos, kStraightPathStart, path[0]);
    if (stat != kNavInProgress)
    {
        *straightPathCount = out.count;
        return stat;
    }

    float closestEndPos[3];
    if (NavStatusFailed(m_NavQuery.ClosestPointOnPoly(path[pathSize - 1], endPos, closestEndPos)))
        return kNavFailure | kNavInvalidParam;

    if (pathSize > 1)
    {
        float portalApex[3];
        navVcopy(portalApex, closestStartPos);
        int apexIndex = 0;
        FunnelSide leftSide, rightSide;
        leftSide.Set(portalApex, path[0], kPolyTypeGround, 0);
        rightSide.Set(portalApex, path[0], kPolyTypeGround, 0);
        // Apex indices rise with every restart; non-finite geometry could stall them.
        int lastRestart = -1;

        enum { kFunnelGoOn, kFunnelRestart, kFunnelStop, kFunnelDone };
        int i = 0;
        // The far side becomes the new apex; the funnel restarts just after it.
        auto moveApex = [&](const FunnelSide& side) {
            navVcopy(portalApex, side.pos);
            apexIndex = side.index;
            stat = out.Append(portalApex, ApexFlag(side.ref, side.type), side.ref);
            if (stat != kNavInProgress)
                return kFunnelDone;
            if (apexIndex <= lastRestart)
                return kFunnelStop;
            lastRestart = apexIndex;
            navVcopy(leftSide.pos, portalApex);
            navVcopy(rightSide.pos, portalApex);
            leftSide.index = rightSide.index = apexIndex;
            // The loop's own increment follows, so a corner set at portal 3 while scanning portal
            // 7 makes portal 4 the next one read.
            i = apexIndex;
            return kFunnelRestart;
        };

        for (i = 0; i < pathSize; ++i)
        {
            float left[3], right[3];
            unsigned char fromType = kPolyTypeGround, toType = kPolyTypeGround;

            if (i + 1 < pathSize)
            {
                if (NavStatusFailed(m_NavQuery.GetPortalPoints(path[i], path[i + 1], left, right, &fromType, &toType)))
                {
                    // The path breaks here: end at the point of &m_NavQuery polygon nearest the target.
                    if (NavStatusFailed(m_NavQuery.ClosestPointOnPolyBoundary(path[i], endPos, closestEndPos)))
                        return kNavFailure | kNavInvalidParam;
                    out.Append(closestEndPos, 0, path[i]);
                    *straightPathCount = out.count;
                    return kNavSuccess;
                }
                if (i == 0)
                {
                    float t;
                    // A start lying on the first portal would give the funnel a degenerate
                    // opening, so that portal is passed over. The limit is squared because the
                    // distance is.
                    if (navDistancePtSegSqr2D(portalApex, left, right, t) < navSqr(0.001f))
                        continue;
                }
            }
            else
            {
                // After the last polygon both sides collapse onto the target, which closes the
                // funnel and brings out any corner still pending.
                navVcopy(left, closestEndPos);
                navVcopy(right, closestEndPos);
                fromType = toType = kPolyTypeGround;
            }
            const PolyRef nextRef = (i + 1 < pathSize) ? path[i + 1] : 0;

            int action = kFunnelGoOn;
            if (navTriArea2D(portalApex, rightSide.pos, right) <= 0.0f)
            {
                // Take the apex at (0, 0) in x and z, the right point at (1, 2) and the left at
                // (-1, 2). A new right point at (0.5, 2) narrows the funnel and is stored. One at
                // (-2, 2) has passed the left side, so the left point becomes a corner. A side
                // still equal to the apex has no direction yet and takes the new point at once.
                if (navVequal(portalApex, rightSide.pos) || navTriArea2D(portalApex, leftSide.pos, right) > 0.0f)
                    rightSide.Set(right, nextRef, toType, i);
                else
                    action = moveApex(leftSide);
            }
            // Skipped after a restart, because the apex and both sides have moved and this
            // portal's points no longer belong to the scan.
            if (action == kFunnelGoOn && navTriArea2D(portalApex, leftSide.pos, left) >= 0.0f)
            {
                if (navVequal(portalApex, leftSide.pos) || navTriArea2D(portalApex, rightSide.pos, left) < 0.0f)
                    leftSide.Set(left, nextRef, toType, i);
                else
                    action = moveApex(rightSide);
            }
            if (action == kFunnelDone)
            {
                *straightPathCount = out.count;
                return stat;
            }
            if (action == kFunnelStop)
                break;
        }
    }

    // The end replaces a last point at the same position, so the list does not finish with a
    // duplicate. Otherwise a slot is free, because a filled buffer has already returned above.
    if (out.count > 0 && navVequal(&straightPath[(out.count - 1) * 3], closestEndPos))
        out.count--;
    navVcopy(&straightPath[out.count * 3], closestEndPos);
    if (straightPathFlags)
        straightPathFlags[out.count] = kStraightPathEnd;
    if (straightPathRefs)
        straightPathRefs[out.count] = 0;
    out.count++;
    *straightPathCount = out.count;
    // A result that exactly fills the buffer also carries kNavBufferTooSmall, so that bit alone
    // does not prove that points were lost.
    return kNavSuccess | (out.count >= maxStraightPath ? NavStatus(kNavBufferTooSmall) : 0u);
}

