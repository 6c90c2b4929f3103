/*
 * Checks the two structures a graph search rests on: a fixed pool that maps a polygon reference to
 * its node, and a priority queue that yields nodes by lowest total. Nodes refer to each other by
 * pool index, where 0 stands for no node.
 */
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"

#include "Runtime/NavMesh/Recast/NavMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
TEST(NodePool, NodesAreFoundByReferenceUntilThePoolIsFull)
{
    // With a single bucket all references collide, so each lookup has to walk the chain.
    NodePool pool(4, 1);
    ASSERT_TRUE(pool.IsValid());
    NavNode* a = pool.GetNode(10);
    NavNode* b = pool.GetNode(20);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(a, pool.GetNode(10));
    EXPECT_EQ(b, pool.FindNode(20));
    EXPECT_EQ(nullptr, pool.FindNode(30));
    EXPECT_EQ(10u, a->id);
    EXPECT_EQ(0u, a->flags);
    EXPECT_EQ(0u, a->pidx);

    // Reference 0 is an ordinary key for the pool and takes up a node.
    EXPECT_NE(nullptr, pool.GetNode(0));
    EXPECT_NE(nullptr, pool.GetNode(40));
    // A full pool returns null for a new reference instead of reusing a node.
    EXPECT_EQ(nullptr, pool.GetNode(50));
    EXPECT_EQ(4, pool.GetNodeCount());

    EXPECT_EQ(a, pool.GetNodeAtIdx(pool.GetNodeIdx(a)));
    EXPECT_EQ(0u, pool.GetNodeIdx(nullptr));
    EXPECT_EQ(nullptr, pool.GetNodeAtIdx(0));

    pool.Clear();
    EXPECT_EQ(nullptr, pool.FindNode(10));
    EXPECT_EQ(0, pool.GetNodeCount());
    NavNode* fresh = pool.GetNode(60);
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(60u, fresh->id);
}

TEST(NodePool, ManyReferencesAcrossBuckets)
{
    NodePool pool(1000, 64);
    for (PolyRef r = 1; r <= 1000; ++r)
        ASSERT_NE(nullptr, pool.GetNode(r * 7919u));
    for (PolyRef r = 1; r <= 1000; ++r)
    {
        NavNode* n = pool.FindNode(r * 7919u);
        ASSERT_NE(nullptr, n);
        EXPECT_EQ(r * 7919u, n->id);
    }
}

TEST(NodeQueue, PopsInAscendingTotalAndHonoursModify)
{
    std::mt19937 rng(7);
    // The queue holds pointers into this vector, so it must not grow after the first Push.
    std::vector<NavNode> nodes(200);
    NodeQueue queue(200);
    ASSERT_TRUE(queue.IsValid());
    std::vector<float> totals;
    for (NavNode& n : nodes)
    {
        n.total = float(rng() % 1000);
        totals.push_back(n.total);
        queue.Push(&n);
    }
    nodes[50].total = -1.0f;
    totals[50] = -1.0f;
    // The queue does not notice a changed total by itself; Modify moves the node to its new place.
    queue.Modify(&nodes[50]);
    EXPECT_EQ(&nodes[50], queue.Top());

    std::sort(totals.begin(), totals.end());
    for (float expected : totals)
    {
        ASSERT_FALSE(queue.Empty());
        // Compares totals and not nodes, because random totals can repeat and equal ones may come
        // out in either order.
        EXPECT_EQ(expected, queue.Pop()->total);
    }
    EXPECT_TRUE(queue.Empty());

    NavNode extra;
    extra.total = 0;
    NodeQueue small(1);
    small.Push(&extra);
    // The queue is full, so this push is dropped and one Pop empties it.
    small.Push(&extra);
    EXPECT_EQ(&extra, small.Pop());
    EXPECT_TRUE(small.Empty());
}
}
