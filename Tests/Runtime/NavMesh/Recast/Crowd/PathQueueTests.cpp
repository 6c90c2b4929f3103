/*
 * Follows path requests from handle to collected result: Request hands out a handle, Update spends
 * an iteration budget on the waiting searches, GetRequestStatus reports progress and GetPathResult
 * copies the path out and frees the slot. StripQueue supplies a one-tile mesh, an initialised
 * queue and the filter for the requests. Its ok flag has to be checked first, because a queue
 * whose Init failed takes no requests. The last tests provoke such failures by limiting
 * allocations.
 */
#include "Runtime/NavMesh/Recast/Crowd/PathQueue.h"

#include "Tests/Runtime/NavMesh/Recast/Crowd/CrowdTestMesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A row of unit cells; a search from one end to the other takes one iteration per cell.
struct StripQueue
{
    explicit StripQueue(int cells)
        : mesh(TestParams(float(cells), 64, 256))
    {
        desc.cellsX = cells;
        desc.cellsZ = 1;
        // Init runs only if the tile was added, so ok covers both steps.
        ok = NavStatusSucceed(mesh.Add(desc)) && queue.Init(256, 4096, mesh.mesh);
    }

    PathQueueRef Request(int from, int to)
    {
        float a[3], b[3];
        TestCellCenter(mesh.params, desc, from, 0, a);
        TestCellCenter(mesh.params, desc, to, 0, b);
        return queue.Request(mesh.Cell(desc, from, 0), mesh.Cell(desc, to, 0), a, b, &filter);
    }

    TestTileDesc desc;
    TestMesh mesh;
    // Declared after the mesh, so the queue is destroyed before the mesh it was initialised on.
    PathQueue queue;
    // Requests pass its address and are searched in a later Update, so it is a member and not a
    // local of Request.
    QueryFilter filter;
    bool ok;
};
}

TEST(PathQueue, NinthRequestGetsNoHandle)
{
    StripQueue q(4);
    ASSERT_TRUE(q.ok);
    std::vector<PathQueueRef> handles;
    for (int i = 0; i < PathQueue::kMaxQueue; ++i)
    {
        // The requests are all alike, yet each takes a slot and a handle of its own.
        const PathQueueRef h = q.Request(0, 3);
        EXPECT_NE(h, 0u);
        for (PathQueueRef other : handles)
            EXPECT_NE(h, other);
        handles.push_back(h);
        // Status 0 means still waiting: no success, failure or progress bit is set before the
        // first Update.
        EXPECT_EQ(q.queue.GetRequestStatus(h), 0u);
    }
    EXPECT_EQ(q.Request(0, 3), 0u);

    // Collecting a result frees its slot.
    q.queue.Update(1000);
    PolyRef path[16];
    int n = 0;
    EXPECT_TRUE(NavStatusSucceed(q.queue.GetPathResult(handles[0], path, &n, 16)));
    EXPECT_EQ(n, 4);
    EXPECT_EQ(path[0], q.mesh.Cell(q.desc, 0, 0));
    EXPECT_EQ(path[3], q.mesh.Cell(q.desc, 3, 0));
    // The handle dies with its slot, so both the status and a second collection fail.
    EXPECT_TRUE(NavStatusFailed(q.queue.GetRequestStatus(handles[0])));
    EXPECT_TRUE(NavStatusFailed(q.queue.GetPathResult(handles[0], path, &n, 16)));
    EXPECT_NE(q.Request(0, 3), 0u);
}

TEST(PathQueue, UncollectedResultIsGoneAfterThreeUpdates)
{
    StripQueue q(4);
    ASSERT_TRUE(q.ok);
    const PathQueueRef h = q.Request(0, 3);
    q.queue.Update(100);
    ASSERT_TRUE(NavStatusSucceed(q.queue.GetRequestStatus(h)));
    // The search finishes in the first update. The result outlives the second and third and is
    // dropped by the fourth.
    q.queue.Update(100);
    q.queue.Update(100);
    EXPECT_TRUE(NavStatusSucceed(q.queue.GetRequestStatus(h)));
    q.queue.Update(100);
    EXPECT_EQ(q.queue.GetRequestStatus(h), kNavFailure);
}

TEST(PathQueue, BudgetSpreadsALongSearchOverUpdates)
{
    StripQueue q(250);
    ASSERT_TRUE(q.ok);
    const PathQueueRef longSearch = q.Request(0, 249);
    // Three cells need only three iterations, but the search waits until the long one is done.
    const PathQueueRef shortSearch = q.Request(10, 12);

    q.queue.Update(100);
    EXPECT_TRUE(NavStatusInProgress(q.queue.GetRequestStatus(longSearch)));
    EXPECT_EQ(q.queue.GetRequestStatus(shortSearch), 0u);
    q.queue.Update(100);
    EXPECT_TRUE(NavStatusInProgress(q.queue.GetRequestStatus(longSearch)));
    EXPECT_EQ(q.queue.GetRequestStatus(shortSearch), 0u);
    // 250 iterations: the third update finishes with 50 and the next search gets the rest.
    q.queue.Update(100);
    EXPECT_TRUE(NavStatusSucceed(q.queue.GetRequestStatus(longSearch)));
    EXPECT_TRUE(NavStatusSucceed(q.queue.GetRequestStatus(shortSearch)));

    std::vector<PolyRef> path(256);
    int n = 0;
    EXPECT_TRUE(NavStatusSucceed(q.queue.GetPathResult(longSearch, path.data(), &n, 256)));
    ASSERT_EQ(n, 250);
    EXPECT_EQ(path[0], q.mesh.Cell(q.desc, 0, 0));
    EXPECT_EQ(path[249], q.mesh.Cell(q.desc, 249, 0));

    // A smaller buffer takes the start of the path.
    EXPECT_TRUE(NavStatusSucceed(q.queue.GetPathResult(shortSearch, path.data(), &n, 2)));
    // The path has three cells; the call still succeeds and n is the count written, not the full
    // length.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(path[0], q.mesh.Cell(q.desc, 10, 0));
}

TEST(PathQueue, BadRequestsFinishAsFailures)
{
    StripQueue q(4);
    ASSERT_TRUE(q.ok);
    const float p[3] = { 0.5f, 0, 0.5f };
    // Reference 0 is accepted here and gets a handle; the failure shows in the status after
    // Update.
    const PathQueueRef h = q.queue.Request(0, q.mesh.Cell(q.desc, 1, 0), p, p, &q.filter);
    ASSERT_NE(h, 0u);
    q.queue.Update(100);
    EXPECT_TRUE(NavStatusFailed(q.queue.GetRequestStatus(h)));
    EXPECT_EQ(q.queue.GetRequestStatus(12345), kNavFailure);
    // A missing filter is refused at once, with 0 in place of a handle.
    EXPECT_EQ(q.queue.Request(1, 2, p, p, nullptr), 0u);
}

TEST(PathQueue, InitFailures)
{
    TestMesh mesh;
    PathQueue queue;
    EXPECT_FALSE(queue.Init(0, 4096, mesh.mesh));
    bool ok;
    {
        // Allocations fail only while this object lives, so ok is carried out of the scope and
        // checked afterwards.
        TestAllocFailure noMemory(0);
        ok = queue.Init(256, 4096, mesh.mesh);
    }
    EXPECT_FALSE(ok);
    const float p[3] = { 0, 0, 0 };
    QueryFilter filter;
    EXPECT_EQ(queue.Request(1, 2, p, p, &filter), 0u);
    queue.Update(100);
}

TEST(PathQueue, EveryFailedAllocationLeavesAQueueThatTakesNoRequests)
{
    StripQueue q(4);
    ASSERT_TRUE(q.ok);
    // Allows 0, 1, 2 and more allocations until Init succeeds, so Init is stopped at each of its
    // allocations in turn.
    for (int allowed = 0;; ++allowed)
    {
        // A new queue for each pass: nothing carries over, and the destructor also runs on a
        // half-initialised queue.
        PathQueue queue;
        bool ok;
        {
            TestAllocFailure limit(allowed);
            ok = queue.Init(64, 256, q.mesh.mesh);
        }
        float a[3], b[3];
        TestCellCenter(q.mesh.params, q.desc, 0, 0, a);
        TestCellCenter(q.mesh.params, q.desc, 3, 0, b);
        const PathQueueRef h = queue.Request(q.mesh.Cell(q.desc, 0, 0), q.mesh.Cell(q.desc, 3, 0), a, b, &q.filter);
        queue.Update(100);
        if (!ok)
        {
            EXPECT_EQ(h, 0u) << allowed;
            continue;
        }
        EXPECT_TRUE(NavStatusSucceed(queue.GetRequestStatus(h)));
        break;
    }
}
