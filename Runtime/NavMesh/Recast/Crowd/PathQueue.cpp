/*
 * Runs the path searches of many callers one at a time on a single query object, spending a
 * limited number of iterations in each Update. Init has to succeed before Request hands out
 * handles; a request then sits in its slot while Update starts, advances and finalizes the search.
 * The caller polls the status by handle and fetches the path, which frees the slot. A ref of 0
 * marks a free slot, and a status of 0 in a taken slot marks a search not yet started.
 */
#include "Runtime/NavMesh/Recast/Crowd/PathQueue.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include <cstring>

PathQueue::PathQueue()
    : m_NextHandle(1)
    , m_MaxPathSize(0)
    , m_QueueHead(0)
    , m_NavQuery(nullptr)
{
    for (PathQuery& q : m_Queue)
    {
        q.ref = 0;
        q.status = 0;
        q.npath = 0;
        q.path = nullptr;
        q.keepAlive = 0;
    }
}

PathQueue::~PathQueue()
{
    Purge();
}

void PathQueue::Purge()
{
    DestroyNavMeshQuery(m_NavQuery);
    m_NavQuery = nullptr;
    for (PathQuery& q : m_Queue)
    {
        NavFree(q.path);
        // Nulling the pointer lets Purge run again, from Init or the destructor, without freeing
        // an array twice.
        q.path = nullptr;
        q.ref = 0;
        q.status = 0;
        q.npath = 0;
    }
    m_MaxPathSize = 0;
    m_QueueHead = 0;
}

bool PathQueue::Init(int maxPathSize, int maxSearchNodeCount, const TiledNavMesh* nav)
{
    Purge();
    if (maxPathSize <= 0)
        return false;
    m_NavQuery = CreateNavMeshQuery();
    bool ok = m_NavQuery && !NavStatusFailed(m_NavQuery->Init(nav, maxSearchNodeCount));
    // After a failed allocation the loop only clears the remaining refs; Purge below then frees
    // the arrays obtained so far.
    for (PathQuery& q : m_Queue)
    {
        q.ref = 0;
        if (ok)
        {
            q.path = NavAllocArray<PolyRef>(maxPathSize);
            ok = q.path != nullptr;
        }
    }
    // A queue that failed to start takes no requests.
    if (!ok)
    {
        Purge();
        return false;
    }
    m_MaxPathSize = maxPathSize;
    m_QueueHead = 0;
    return true;
}

PathQueueRef PathQueue::Request(PolyRef startRef, PolyRef endRef, const float* startPos, const float* endPos,
                                const QueryFilter* filter)
{
    if (!m_NavQuery || !filter)
        return 0;
    PathQuery* q = nullptr;
    for (PathQuery& slot : m_Queue)
    {
        if (slot.ref == 0)
        {
            q = &slot;
            break;
        }
    }
    if (!q)
        return 0;

    const PathQueueRef ref = m_NextHandle++;
    // 0 stands for no request, so a counter that wraps around skips it.
    if (m_NextHandle == 0)
        m_NextHandle++;

    q->ref = ref;
    navVcopy(q->startPos, startPos);
    q->startRef = startRef;
    navVcopy(q->endPos, endPos);
    q->endRef = endRef;
    q->status = 0;
    q->npath = 0;
    q->filter = *filter;
    q->keepAlive = 0;
    return ref;
}

void PathQueue::Update(int maxIters)
{
    if (!m_NavQuery)
        return;
    int iterCount = maxIters;
    for (int i = 0; i < kMaxQueue; ++i)
    {
        PathQuery& q = m_Queue[m_QueueHead % kMaxQueue];

        if (q.ref == 0)
        {
            m_QueueHead++;
            continue;
        }

        // Finished results wait a little for their caller, then the slot is taken back.
        if (NavStatusFailed(q.status) || NavStatusSucceed(q.status))
        {
            q.keepAlive++;
            // The Update that finishes a search does not count here. The next three raise
            // keepAlive to 1, 2 and 3, and 3 > kMaxKeepAlive frees the slot, so an unfetched
            // result outlives two further Updates.
            if (q.keepAlive > kMaxKeepAlive)
            {
                q.ref = 0;
                q.status = 0;
            }
            m_QueueHead++;
            continue;
        }

        if (q.status == 0)
            q.status = m_NavQuery->InitSlicedFindPath(q.startRef, q.endRef, q.startPos, q.endPos, &q.filter);
        if (NavStatusInProgress(q.status))
        {
            int iters = 0;
            q.status = m_NavQuery->UpdateSlicedFindPath(iterCount, &iters);
            // What one search leaves over goes to the next slot: of 100 iterations, a search that
            // takes 30 leaves 70.
            iterCount -= iters;
        }
        if (NavStatusSucceed(q.status))
            q.status = m_NavQuery->FinalizeSlicedFindPath(q.path, &q.npath, m_MaxPathSize);

        // Out of budget: the same search goes first next time.
        if (iterCount <= 0)
            break;
        m_QueueHead++;
    }
}

NavStatus PathQueue::GetRequestStatus(PathQueueRef ref) const
{
    for (const PathQuery& q : m_Queue)
    {
        if (q.ref && q.ref == ref)
            return q.status;
    }
    return kNavFailure;
}

NavStatus PathQueue::GetPathResult(PathQueueRef ref, PolyRef* path, int* pathSize, int maxPath)
{
    *pathSize = 0;
    for (PathQuery& q : m_Queue)
    {
        if (!q.ref || q.ref != ref)
            continue;
        // The detail bits have to be read before the slot is cleared, since they are returned with
        // the result.
        const NavStatus details = q.status & kNavStatusDetailMask;
        q.ref = 0;
        q.status = 0;
        const int n = navClamp(q.npath, 0, maxPath);
        if (n > 0)
            std::memcpy(path, q.path, sizeof(PolyRef) * size_t(n));
        *pathSize = n;
        return kNavSuccess | details;
    }
    return kNavFailure;
}
