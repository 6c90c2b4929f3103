#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cstring>

namespace
{
const float kHeuristicScale = 0.999f;
const int kTinyPoolNodes = 64;
const int kTinyPoolBuckets = 32;
const int kMaxPoolNodes = 65535;

// Replaces object by a new one; false, and object null, when that cannot be made.
template<class T, class... Args>
bool Remake(T*& object, Args... args)
{
    NavDelete(object);
    object = NavNew<T>(args...);
    if (object && object->IsValid())
        return true;
    NavDelete(object);
    object = nullptr;
    return false;
}
}

NavMeshQuery::NavMeshQuery()
    : m_NavMesh(nullptr)
    , m_HeightQuery(nullptr)
    , m_TinyNodePool(nullptr)
    , m_NodePool(nullptr)
    , m_OpenList(nullptr)
{
    ClearSlicedQuery();
}

NavMeshQuery::~NavMeshQuery()
{
    NavDelete(m_TinyNodePool);
    NavDelete(m_NodePool);
    NavDelete(m_OpenList);
}

void NavMeshQuery::ClearSlicedQuery()
{
    std::memset(&m_Query, 0, sizeof(m_Query));
}

bool NavMeshQuery::SearchStarted() const
{
    // A cleared state (status 0) has no search to finish.
    return !NavStatusFailed(m_Query.status) && (m_Query.status & (kNavSuccess | kNavInProgress)) != 0;
}

NavStatus NavMeshQuery::Init(const TiledNavMesh* mesh, int maxNodes)
{
    if (!mesh || maxNodes <= 0 || maxNodes > kMaxPoolNodes)
        return kNavFailure | kNavInvalidParam;
    m_NavMesh = mesh;
    ClearSlicedQuery();

    const int buckets = navMax(1, static_cast<int>(nextPow2(static_cast<unsigned int>(maxNodes / 4))));
    if (m_NodePool && m_NodePool->GetMaxNodes() >= maxNodes)
        m_NodePool->Clear();
    else if (!Remake(m_NodePool, maxNodes, buckets))
        return kNavFailure | kNavOutOfMemory;

    if (m_TinyNodePool)
        m_TinyNodePool->Clear();
    else if (!Remake(m_TinyNodePool, kTinyPoolNodes, kTinyPoolBuckets))
        return kNavFailure | kNavOutOfMemory;

    if (m_OpenList && m_OpenList->GetCapacity() >= maxNodes)
        m_OpenList->Clear();
    else if (!Remake(m_OpenList, maxNodes))
        return kNavFailure | kNavOutOfMemory;
    return kNavSuccess;
}

float NavMeshQuery::HeuristicTo(PolyRef ref, const NavMeshTile* tile, const NavMeshPoly* poly,
                                const float* endPos) const
{
    float closest[3];
    ClosestPointOnPolyInTile(ref, tile, poly, endPos, closest);
    return navVdist(endPos, closest) * kHeuristicScale;
}

NavStatus NavMeshQuery::InitSlicedFindPath(PolyRef startRef, PolyRef endRef, const float* startPos,
                                           const float* endPos, const QueryFilter* filter)
{
    ClearSlicedQuery();
    m_Query.status = kNavFailure;
    m_Query.startRef = startRef;
    m_Query.endRef = endRef;
    navVcopy(m_Query.startPos, startPos);
    navVcopy(m_Query.endPos, endPos);
    m_Query.filter = filter;

    if (!m_NavMesh || !m_NodePool || !filter || !startRef || !endRef ||
        !m_NavMesh->IsValidPolyRef(startRef) || !m_NavMesh->IsValidPolyRef(endRef))
        return kNavFailure | kNavInvalidParam;

    if (startRef == endRef)
    {
        m_Query.status = kNavSuccess;
        return kNavSuccess;
    }

    m_NodePool->Clear();
    m_OpenList->Clear();

    const NavMeshTile* startTile;
    const NavMeshPoly* startPoly;
    m_NavMesh->GetTileAndPolyByRefUnsafe(startRef, &startTile, &startPoly);
    NavNode* startNode = m_NodePool->GetNode(startRef);
    navVcopy(startNode->pos, startPos);
    startNode->pidx = 0;
    startNode->cost = 0;
    startNode->total = HeuristicTo(startRef, startTile, startPoly, endPos);
    startNode->id = startRef;
    startNode->flags = kNavNodeOpen;
    m_OpenList->Push(startNode);

    m_Query.status = kNavInProgress;
    m_Query.lastBestNode = startNode;
    m_Query.lastBestNodeCost = startNode->total;
    return m_Query.status;
}

NavStatus NavMeshQuery::UpdateSlicedFindPath(int maxIter, int* doneIters)
{
    if (!NavStatusInProgress(m_Query.status))
        return m_Query.status;

    if (!m_NavMesh->IsValidPolyRef(m_Query.startRef) || !m_NavMesh->IsValidPolyRef(m_Query.endRef))
    {
        m_Query.status = kNavFailure;
        return kNavFailure;
    }

    int iter = 0;
    while (iter < maxIter && !m_OpenList->Empty())
    {
        iter++;

        NavNode* bestNode = m_OpenList->Pop();
        bestNode->flags = (bestNode->flags & ~kNavNodeOpen) | kNavNodeClosed;

        if (bestNode->id == m_Query.endRef)
        {
            m_Query.lastBestNode = bestNode;
            m_Query.status = kNavSuccess | (m_Query.status & kNavStatusDetailMask);
            if (doneIters)
                *doneIters = iter;
            return m_Query.status;
        }

        const PolyRef bestRef = bestNode->id;
        const NavMeshTile* bestTile = nullptr;
        const NavMeshPoly* bestPoly = nullptr;
        if (NavStatusFailed(m_NavMesh->GetTileAndPolyByRef(bestRef, &bestTile, &bestPoly)))
        {
            m_Query.status = kNavFailure;
            if (doneIters)
                *doneIters = iter;
            return m_Query.status;
        }

        PolyRef parentRef = 0;
        if (bestNode->pidx)
            parentRef = m_NodePool->GetNodeAtIdx(bestNode->pidx)->id;
        if (parentRef)
        {
            const NavMeshTile* parentTile = nullptr;
            const NavMeshPoly* parentPoly = nullptr;
            if (NavStatusFailed(m_NavMesh->GetTileAndPolyByRef(parentRef, &parentTile, &parentPoly)))
            {
                m_Query.status = kNavFailure;
                if (doneIters)
                    *doneIters = iter;
                return m_Query.status;
            }
        }

        for (unsigned int i = bestPoly->firstLink; i != kNavNullLink; i = bestTile->links[i].next)
        {
            const PolyRef neighbourRef = bestTile->links[i].ref;
            if (!neighbourRef || neighbourRef == parentRef)
                continue;

            const NavMeshTile* neighbourTile = nullptr;
            const NavMeshPoly* neighbourPoly = nullptr;
            m_NavMesh->GetTileAndPolyByRefUnsafe(neighbourRef, &neighbourTile, &neighbourPoly);
            if (!m_Query.filter->PassFilter(neighbourRef, neighbourTile, neighbourPoly))
                continue;

            NavNode* neighbourNode = m_NodePool->GetNode(neighbourRef);
            if (!neighbourNode)
            {
                m_Query.status |= kNavOutOfNodes;
                continue;
            }

            if (neighbourNode->flags == 0)
            {
                float left[3], right[3];
                if (NavStatusFailed(GetPortalPointsInTiles(bestRef, bestPoly, bestTile, neighbourRef, neighbourPoly,
                                                           neighbourTile, left, right)))
                    return kNavFailure;
                if (navVdistSqr(left, right) > 0.0001f)
                {
                    float t;
                    navDistancePtSegSqr2D(bestNode->pos, left, right, t);
                    navVlerp(neighbourNode->pos, left, right, navClamp(t, 0.05f, 0.95f));
                }
                else
                {
                    navVcopy(neighbourNode->pos, left);
                }
            }

            const float curCost = m_Query.filter->GetCost(bestNode->pos, neighbourNode->pos, bestTile, bestPoly);
            float cost = bestNode->cost + curCost;
            float heuristic;
            if (neighbourRef == m_Query.endRef)
            {
                cost += m_Query.filter->GetCost(neighbourNode->pos, m_Query.endPos, neighbourTile, neighbourPoly);
                heuristic = 0;
            }
            else
            {
                heuristic = HeuristicTo(neighbourRef, neighbourTile, neighbourPoly, m_Query.endPos);
            }
            const float total = cost + heuristic;

            if (heuristic < m_Query.lastBestNodeCost)
            {
                m_Query.lastBestNodeCost = heuristic;
                m_Query.lastBestNode = neighbourNode;
            }

            if ((neighbourNode->flags & (kNavNodeOpen | kNavNodeClosed)) && total >= neighbourNode->total)
                continue;

            neighbourNode->pidx = m_NodePool->GetNodeIdx(bestNode);
            neighbourNode->id = neighbourRef;
            neighbourNode->flags = neighbourNode->flags & ~kNavNodeClosed;
            neighbourNode->cost = cost;
            neighbourNode->total = total;
            if (neighbourNode->flags & kNavNodeOpen)
            {
                m_OpenList->Modify(neighbourNode);
            }
            else
            {
                neighbourNode->flags = neighbourNode->flags | kNavNodeOpen;
                m_OpenList->Push(neighbourNode);
            }
        }
    }

    if (m_OpenList->Empty())
        m_Query.status = kNavSuccess | (m_Query.status & kNavStatusDetailMask);
    if (doneIters)
        *doneIters = iter;
    return m_Query.status;
}

int NavMeshQuery::WritePathFromNode(NodePool* pool, NavNode* endNode, PolyRef* path, int maxPath, NavStatus& status)
{
    // Reverse the parent chain so that it runs from the start.
    NavNode* prev = nullptr;
    NavNode* node = endNode;
    do
    {
        NavNode* next = pool->GetNodeAtIdx(node->pidx);
        node->pidx = pool->GetNodeIdx(prev);
        prev = node;
        node = next;
    } while (node);

    int n = 0;
    for (node = prev; node; node = pool->GetNodeAtIdx(node->pidx))
    {
        if (n >= maxPath)
        {
            status |= kNavBufferTooSmall;
            break;
        }
        path[n++] = node->id;
        if (n >= maxPath)
        {
            status |= kNavBufferTooSmall;
            break;
        }
    }
    return n;
}

NavStatus NavMeshQuery::FinalizeSlicedFindPath(PolyRef* path, int* pathCount, int maxPath)
{
    *pathCount = 0;
    if (!SearchStarted() || maxPath <= 0)
    {
        ClearSlicedQuery();
        return kNavFailure | (maxPath <= 0 ? NavStatus(kNavInvalidParam) : 0u);
    }

    int n = 0;
    NavStatus details = 0;
    if (m_Query.startRef == m_Query.endRef)
    {
        path[n++] = m_Query.startRef;
    }
    else
    {
        if (!m_Query.lastBestNode)
        {
            ClearSlicedQuery();
            return kNavFailure;
        }
        if (m_Query.lastBestNode->id != m_Query.endRef)
            m_Query.status |= kNavPartialResult;
        n = WritePathFromNode(m_NodePool, m_Query.lastBestNode, path, maxPath, m_Query.status);
    }
    details = m_Query.status & kNavStatusDetailMask;
    ClearSlicedQuery();
    *pathCount = n;
    return kNavSuccess | details;
}

NavStatus NavMeshQuery::FinalizeSlicedFindPathPartial(const PolyRef* existing, int existingSize, PolyRef* path,
                                                      int* pathCount, int maxPath)
{
    *pathCount = 0;
    if (existingSize <= 0)
        return kNavFailure;
    if (!SearchStarted() || maxPath <= 0)
    {
        ClearSlicedQuery();
        return kNavFailure | (maxPath <= 0 ? NavStatus(kNavInvalidParam) : 0u);
    }

    int n = 0;
    if (m_Query.startRef == m_Query.endRef)
    {
        path[n++] = m_Query.startRef;
    }
    else
    {
        NavNode* node = nullptr;
        for (int i = existingSize - 1; i >= 0 && !node; --i)
            node = m_NodePool->FindNode(existing[i]);
        if (!node)
        {
            ClearSlicedQuery();
            return kNavFailure;
        }
        n = WritePathFromNode(m_NodePool, node, path, maxPath, m_Query.status);
    }
    const NavStatus details = m_Query.status & kNavStatusDetailMask;
    ClearSlicedQuery();
    *pathCount = n;
    return kNavSuccess | details;
}

namespace
{
struct StraightPathWriter
{
    float* points;
    unsigned char* flags;
    PolyRef* refs;
    int count;
    int capacity;

    // Success once an end point was written or the buffer is full, else in progress.
    NavStatus Append(const float* pos, unsigned char flag, PolyRef ref)
    {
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
    if (!ref)
        return kStraightPathEnd;
    if (type == kPolyTypeOffMeshConnection)
        return kStraightPathOffMeshConnection;
    return 0;
}
}

NavStatus NavMeshQuery::FindStraightPath(const float* startPos, const float* endPos, const PolyRef* path,
                                         int pathSize, float* straightPath, unsigned char* straightPathFlags,
                                         PolyRef* straightPathRefs, int* straightPathCount,
                                         int maxStraightPath) const
{
    *straightPathCount = 0;
    if (maxStraightPath <= 0 || pathSize <= 0 || !path || !path[0])
        return kNavFailure | kNavInvalidParam;

    float closestStartPos[3];
    if (NavStatusFailed(ClosestPointOnPoly(path[0], startPos, closestStartPos)))
        return kNavFailure | kNavInvalidParam;

    StraightPathWriter out = { straightPath, straightPathFlags, straightPathRefs, 0, maxStraightPath };
    NavStatus stat = out.Append(closestStartPos, kStraightPathStart, path[0]);
    if (stat != kNavInProgress)
    {
        *straightPathCount = out.count;
        return stat;
    }

    float closestEndPos[3];
    if (NavStatusFailed(ClosestPointOnPoly(path[pathSize - 1], endPos, closestEndPos)))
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
            i = apexIndex;
            return kFunnelRestart;
        };

        for (i = 0; i < pathSize; ++i)
        {
            float left[3], right[3];
            unsigned char fromType = kPolyTypeGround, toType = kPolyTypeGround;

            if (i + 1 < pathSize)
            {
                if (NavStatusFailed(GetPortalPoints(path[i], path[i + 1], left, right, &fromType, &toType)))
                {
                    // The path breaks here: end at the point of this polygon nearest the target.
                    if (NavStatusFailed(ClosestPointOnPolyBoundary(path[i], endPos, closestEndPos)))
                        return kNavFailure | kNavInvalidParam;
                    out.Append(closestEndPos, 0, path[i]);
                    *straightPathCount = out.count;
                    return kNavSuccess;
                }
                if (i == 0)
                {
                    float t;
                    if (navDistancePtSegSqr2D(portalApex, left, right, t) < navSqr(0.001f))
                        continue;
                }
            }
            else
            {
                navVcopy(left, closestEndPos);
                navVcopy(right, closestEndPos);
                fromType = toType = kPolyTypeGround;
            }
            const PolyRef nextRef = (i + 1 < pathSize) ? path[i + 1] : 0;

            int action = kFunnelGoOn;
            if (navTriArea2D(portalApex, rightSide.pos, right) <= 0.0f)
            {
                if (navVequal(portalApex, rightSide.pos) || navTriArea2D(portalApex, leftSide.pos, right) > 0.0f)
                    rightSide.Set(right, nextRef, toType, i);
                else
                    action = moveApex(leftSide);
            }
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

    if (out.count > 0 && navVequal(&straightPath[(out.count - 1) * 3], closestEndPos))
        out.count--;
    navVcopy(&straightPath[out.count * 3], closestEndPos);
    if (straightPathFlags)
        straightPathFlags[out.count] = kStraightPathEnd;
    if (straightPathRefs)
        straightPathRefs[out.count] = 0;
    out.count++;
    *straightPathCount = out.count;
    return kNavSuccess | (out.count >= maxStraightPath ? NavStatus(kNavBufferTooSmall) : 0u);
}

NavMeshQuery* CreateNavMeshQuery()
{
    return NavNew<NavMeshQuery>();
}

void DestroyNavMeshQuery(NavMeshQuery* query)
{
    NavDelete(query);
}
