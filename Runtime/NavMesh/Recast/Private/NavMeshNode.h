#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"

enum NavNodeFlags
{
    kNavNodeOpen = 0x01,
    kNavNodeClosed = 0x02,
};

// One search node; pidx is the index + 1 of the parent in the same pool (0 = none).
struct NavNode
{
    float pos[3];
    float cost;
    float total;
    unsigned int pidx : 30;
    unsigned int flags : 2;
    PolyRef id;
};

typedef unsigned short NavNodeIndex;
static const NavNodeIndex kNavNullIdx = 0xffff;

// Fixed store of search nodes, found by polygon reference through 16-bit hash chains.
class NodePool
{
public:
    // maxNodes at most 65535; hashSize a power of two.
    NodePool(int maxNodes, int hashSize);
    ~NodePool();
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    // False when an array could not be allocated.
    bool IsValid() const { return m_Nodes && m_First && m_Next; }

    void Clear();
    // The node of ref, a new one while the pool has room, else null.
    NavNode* GetNode(PolyRef ref);
    NavNode* FindNode(PolyRef ref);

    unsigned int GetNodeIdx(const NavNode* node) const
    {
        return node ? static_cast<unsigned int>(node - m_Nodes) + 1 : 0;
    }
    NavNode* GetNodeAtIdx(unsigned int idx) { return idx ? &m_Nodes[idx - 1] : nullptr; }
    const NavNode* GetNodeAtIdx(unsigned int idx) const { return idx ? &m_Nodes[idx - 1] : nullptr; }

    int GetMaxNodes() const { return m_MaxNodes; }
    int GetNodeCount() const { return m_NodeCount; }
    int GetHashSize() const { return m_HashSize; }

private:
    NavNode* m_Nodes;
    NavNodeIndex* m_First;
    NavNodeIndex* m_Next;
    int m_MaxNodes;
    int m_HashSize;
    int m_NodeCount;
};

// Binary min-heap of nodes keyed by total cost.
class NodeQueue
{
public:
    explicit NodeQueue(int capacity);
    ~NodeQueue();
    NodeQueue(const NodeQueue&) = delete;
    NodeQueue& operator=(const NodeQueue&) = delete;

    bool IsValid() const { return m_Heap != nullptr; }

    void Clear() { m_Size = 0; }
    NavNode* Top() { return m_Heap[0]; }
    NavNode* Pop();
    // Ignored when full.
    void Push(NavNode* node);
    // Re-sorts a node whose total went down.
    void Modify(NavNode* node);
    bool Empty() const { return m_Size == 0; }
    int GetCapacity() const { return m_Capacity; }

private:
    void BubbleUp(int i, NavNode* node);
    void TrickleDown(int i, NavNode* node);

    NavNode** m_Heap;
    int m_Capacity;
    int m_Size;
};

// Integer mix of a reference, as the pool's bucket key.
unsigned int NavHashRef(PolyRef ref);
