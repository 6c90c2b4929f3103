/*
 * Stores search nodes in a fixed pool found by polygon reference, and orders open nodes in a
 * binary min-heap keyed on total. The pool's array does not move, so the heap and the searches can
 * hold raw node pointers until the pool is cleared.
 */
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"

#include "Runtime/NavMesh/Recast/NavMemory.h"

#include <cstring>

unsigned int NavHashRef(PolyRef ref)
{
    unsigned int a = ref;
    a += ~(a << 15);
    a ^= (a >> 10);
    a += (a << 3);
    a ^= (a >> 6);
    a += ~(a << 11);
    a ^= (a >> 16);
    return a;
}

NodePool::NodePool(int maxNodes, int hashSize)
    : m_Nodes(nullptr)
    , m_First(nullptr)
    , m_Next(nullptr)
    , m_MaxNodes(maxNodes)
    , m_HashSize(hashSize)
    , m_NodeCount(0)
{
    m_Nodes = NavAllocArray<NavNode>(m_MaxNodes);
    m_Next = NavAllocArray<NavNodeIndex>(m_MaxNodes);
    m_First = NavAllocArray<NavNodeIndex>(m_HashSize);
    if (!IsValid())
        return;
    // Filling the index arrays with 0xff bytes sets each entry to all ones, the pattern the chain
    // walk relies on as kNavNullIdx.
    std::memset(m_Nodes, 0, sizeof(NavNode) * size_t(m_MaxNodes));
    std::memset(m_Next, 0xff, sizeof(NavNodeIndex) * size_t(m_MaxNodes));
    std::memset(m_First, 0xff, sizeof(NavNodeIndex) * size_t(m_HashSize));
}

NodePool::~NodePool()
{
    NavFree(m_Nodes);
    NavFree(m_Next);
    NavFree(m_First);
}

void NodePool::Clear()
{
    // Emptying the buckets is enough: old nodes become unreachable, and GetNode resets them as
    // their slots are reused.
    std::memset(m_First, 0xff, sizeof(NavNodeIndex) * size_t(m_HashSize));
    m_NodeCount = 0;
}

NavNode* NodePool::FindNode(PolyRef ref)
{
    // Masking picks a valid bucket only if the hash size is a power of two; with 64 buckets the
    // mask is 63.
    const unsigned int bucket = NavHashRef(ref) & static_cast<unsigned int>(m_HashSize - 1);
    for (NavNodeIndex i = m_First[bucket]; i != kNavNullIdx; i = m_Next[i])
    {
        if (m_Nodes[i].id == ref)
            return &m_Nodes[i];
    }
    return nullptr;
}

NavNode* NodePool::GetNode(PolyRef ref)
{
    if (NavNode* found = FindNode(ref))
        return found;
    if (m_NodeCount >= m_MaxNodes)
        return nullptr;

    const unsigned int bucket = NavHashRef(ref) & static_cast<unsigned int>(m_HashSize - 1);
    const NavNodeIndex i = static_cast<NavNodeIndex>(m_NodeCount++);
    NavNode* node = &m_Nodes[i];
    // Flags of 0 mark a node no search has handled yet. pos is not reset, so a search that uses it
    // has to set it first.
    node->pidx = 0;
    node->cost = 0;
    node->total = 0;
    node->id = ref;
    node->flags = 0;
    m_Next[i] = m_First[bucket];
    m_First[bucket] = i;
    return node;
}

NodeQueue::NodeQueue(int capacity)
    : m_Heap(nullptr)
    , m_Capacity(capacity)
    , m_Size(0)
{
    m_Heap = NavAllocArray<NavNode*>(m_Capacity + 1);
}

NodeQueue::~NodeQueue()
{
    NavFree(m_Heap);
}

void NodeQueue::BubbleUp(int i, NavNode* node)
{
    // Children of slot i sit at 2i + 1 and 2i + 2. Smaller totals move towards slot 0.
    int parent = (i - 1) / 2;
    while (i > 0 && m_Heap[parent]->total > node->total)
    {
        m_Heap[i] = m_Heap[parent];
        i = parent;
        parent = (i - 1) / 2;
    }
    m_Heap[i] = node;
}

void NodeQueue::TrickleDown(int i, NavNode* node)
{
    int child = i * 2 + 1;
    // Moves the hole down to a leaf along the smaller children, then lets BubbleUp settle the
    // node. Popping from totals 2, 5, 3, 9 lifts 3 to the root and leaves 3, 5, 9.
    while (child < m_Size)
    {
        if (child + 1 < m_Size && m_Heap[child]->total > m_Heap[child + 1]->total)
            child++;
        m_Heap[i] = m_Heap[child];
        i = child;
        child = i * 2 + 1;
    }
    BubbleUp(i, node);
}

NavNode* NodeQueue::Pop()
{
    // The queue must not be empty.
    NavNode* result = m_Heap[0];
    m_Size--;
    TrickleDown(0, m_Heap[m_Size]);
    return result;
}

void NodeQueue::Push(NavNode* node)
{
    if (m_Size >= m_Capacity)
        return;
    m_Size++;
    BubbleUp(m_Size - 1, node);
}

void NodeQueue::Modify(NavNode* node)
{
    // Finds the node by linear search and only moves it up, so its total may have been lowered but
    // not raised.
    for (int i = 0; i < m_Size; ++i)
    {
        if (m_Heap[i] == node)
        {
            BubbleUp(i, node);
            return;
        }
    }
}
