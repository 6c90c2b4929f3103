/*
 * Owns the memory that searches over a navigation mesh run on (two node pools and an open list)
 * and the state of one sliced path search. Init attaches the mesh and readies that memory, so it
 * has to succeed before a search can rely on either. The path search and the string pulling are
 * handed to helper objects that are built around this query for a single call.
 */
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshPathSearch.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshStraightPath.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cstring>

namespace
{
const int kTinyPoolNodes = 64;
const int kTinyPoolBuckets = 32;
const int kMaxPoolNodes = 65535;

// Replaces object by a new one; false, and object null, when that cannot be made.
template<class T, class... Args>
bool Remake(T*& object, Args... args)
{
    // The old object goes first, so old and new never take up memory together. A failed allocation
    // and a new object that reports itself invalid end the same way.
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
    // The mesh and the height provider are only borrowed, so they are not deleted here.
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
    // lastBestNode may still point at a node of an earlier search, which clearing or replacing the
    // pool below would leave stale.
    ClearSlicedQuery();

    // Aims at about four nodes per bucket: 1000 nodes give 250, rounded up to 256 buckets. Below 4
    // nodes the quotient is 0, and navMax still leaves one bucket.
    const int buckets = navMax(1, static_cast<int>(nextPow2(static_cast<unsigned int>(maxNodes / 4))));
    // A pool that is large enough is kept, so a later Init with a smaller maxNodes does not shrink
    // it.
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

// Turns the parent links around in place, so the chain no longer leads back to the start
// afterwards. endNode must not be null. If C was reached from B and B from A, the path is A, B, C;
// with maxPath 2 it is cut to A, B.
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

NavMeshQuery* CreateNavMeshQuery()
{
    return NavNew<NavMeshQuery>();
}

void DestroyNavMeshQuery(NavMeshQuery* query)
{
    NavDelete(query);
}

// The path search and the string pulling, done by classes of their own.

NavStatus NavMeshQuery::InitSlicedFindPath(PolyRef startRef, PolyRef endRef, const float* startPos, const float* endPos,
                                           const QueryFilter* filter)
{
    // The helper is gone when the call returns, so whatever has to last from one slice to the next
    // must be kept outside it, as in m_Query.
    return NavMeshPathSearch(*this).InitSlicedFindPath(startRef, endRef, startPos, endPos, filter);
}

NavStatus NavMeshQuery::UpdateSlicedFindPath(int maxIter, int* doneIters)
{
    return NavMeshPathSearch(*this).UpdateSlicedFindPath(maxIter, doneIters);
}

NavStatus NavMeshQuery::FinalizeSlicedFindPath(PolyRef* path, int* pathCount, int maxPath)
{
    return NavMeshPathSearch(*this).FinalizeSlicedFindPath(path, pathCount, maxPath);
}

NavStatus NavMeshQuery::FinalizeSlicedFindPathPartial(const PolyRef* existing, int existingSize, PolyRef* path, int* pathCount, int maxPath)
{
    return NavMeshPathSearch(*this).FinalizeSlicedFindPathPartial(existing, existingSize, path, pathCount, maxPath);
}

NavStatus NavMeshQuery::FindStraightPath(const float* startPos, const float* endPos, const PolyRef* path, int pathSize,
                                         float* straightPath, unsigned char* straightPathFlags, PolyRef* straightPathRefs,
                                         int* straightPathCount, int maxStraightPath) const
{
    return NavMeshStraightPath(*this).FindStraightPath(startPos, endPos, path, pathSize, straightPath, straightPathFlags, straightPathRefs,
                                                       straightPathCount, maxStraightPath);
}
