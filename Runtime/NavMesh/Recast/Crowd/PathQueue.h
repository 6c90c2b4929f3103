#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"
#include "Runtime/NavMesh/Recast/QueryFilter.h"

class TiledNavMesh;
class NavMeshQuery;

typedef unsigned int PathQueueRef;

// Path searches of many callers spread over updates by an iteration budget, in 8 request slots.
class PathQueue
{
public:
    enum
    {
        kMaxQueue = 8,
        kMaxKeepAlive = 2,
    };

    PathQueue();
    ~PathQueue();
    PathQueue(const PathQueue&) = delete;
    PathQueue& operator=(const PathQueue&) = delete;

    bool Init(int maxPathSize, int maxSearchNodeCount, const TiledNavMesh* nav);
    void Purge();

    // 0 when every slot is taken.
    PathQueueRef Request(PolyRef startRef, PolyRef endRef, const float* startPos, const float* endPos,
                         const QueryFilter* filter);
    void Update(int maxIters);
    // kNavFailure for an unknown handle.
    NavStatus GetRequestStatus(PathQueueRef ref) const;
    // Frees the slot; copies at most maxPath references.
    NavStatus GetPathResult(PathQueueRef ref, PolyRef* path, int* pathSize, int maxPath);

    const NavMeshQuery* GetNavQuery() const { return m_NavQuery; }

private:
    struct PathQuery
    {
        PathQueueRef ref;
        float startPos[3];
        float endPos[3];
        PolyRef startRef;
        PolyRef endRef;
        NavStatus status;
        int npath;
        PolyRef* path;
        int keepAlive;
        // A copy: the caller's filter may move (crowd arrays grow) while the search runs.
        QueryFilter filter;
    };

    PathQuery m_Queue[kMaxQueue];
    PathQueueRef m_NextHandle;
    int m_MaxPathSize;
    int m_QueueHead;
    NavMeshQuery* m_NavQuery;
};
