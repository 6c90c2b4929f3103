/*
 * Checks how view IDs are handed out in batches and traced back to their owners. Initialize sets
 * the batch size and the minimum of free IDs, then batches are added on the server or client side
 * before AllocateID draws from them. Batch n covers the IDs from n times the batch size, so an ID
 * divided by that size gives the batch whose owner FindOwner reports.
 */
#include "Runtime/Network/NetworkViewIDAllocator.h"

#include <gtest/gtest.h>

TEST(NetworkViewIDAllocator, ServerStartsAtOneAndAsksForBatchesBelowTheMinimum)
{
    NetworkViewIDAllocator a;
    a.Initialize(50, 100, 0, -1);
    a.AddServerBatch(a.AddBatchOwner(0));
    // Batch 0 covers 0 to 49, but 0 is never handed out, which leaves 49 usable IDs.
    EXPECT_EQ(a.AllocateID(), NetworkViewID::AllocatedID(1));
    // One more batch gives 48 + 50 = 98, still below 100; two give 148.
    EXPECT_EQ(a.BatchesToRequest(), 2);  // 48 free
    for (int i = 0; i < 48; ++i)
        a.AllocateID();
    // An empty allocator returns an unassigned ID until another batch arrives.
    EXPECT_TRUE(a.AllocateID().IsUnassigned());
    a.AddServerBatch(a.AddBatchOwner(0));
    EXPECT_EQ(a.AllocateID(), NetworkViewID::AllocatedID(50));
}

TEST(NetworkViewIDAllocator, ThirtyFreeIDsAskForTwoBatches)
{
    NetworkViewIDAllocator a;
    a.Initialize(50, 100, 0, 2);
    a.AddClientBatch(1);
    for (int i = 0; i < 20; ++i)
        a.AllocateID();
    // Batch 1 holds 50 IDs and 20 are used. 30 + 50 = 80 is too few, so two are needed; once they
    // are pending, 130 is enough and nothing more is requested.
    EXPECT_EQ(a.BatchesToRequest(), 2);
    a.AddPendingBatchRequests(2);
    EXPECT_EQ(a.BatchesToRequest(), 0);
}

TEST(NetworkViewIDAllocator, OwnersOnServerAndClient)
{
    NetworkViewIDAllocator server;
    server.Initialize(50, 100, 0, -1);
    server.AddServerBatch(server.AddBatchOwner(0));
    EXPECT_EQ(server.AddBatchOwner(7), 1);
    EXPECT_EQ(server.FindOwner(NetworkViewID::AllocatedID(60)), 7);
    EXPECT_EQ(server.FindOwner(NetworkViewID::AllocatedID(3)), 0);
    // 500 / 50 is batch 10, which has no owner, hence -1.
    EXPECT_EQ(server.FindOwner(NetworkViewID::AllocatedID(500)), -1);
    EXPECT_EQ(server.FindOwner(NetworkViewID::SceneID(3, 1)), 0);

    NetworkViewIDAllocator client;
    client.Initialize(50, 100, 0, 4);
    client.AddClientBatch(2);
    EXPECT_EQ(client.AllocateID(), NetworkViewID::AllocatedID(100));
    EXPECT_EQ(client.FindOwner(NetworkViewID::AllocatedID(120)), 4);
    EXPECT_EQ(client.FindOwner(NetworkViewID::AllocatedID(20)), 0);
    // Scene IDs belong to 0 whatever their number, though allocated ID 120 lies in this client's
    // batch.
    EXPECT_EQ(client.FindOwner(NetworkViewID::SceneID(120, 0)), 0);
}

TEST(NetworkViewIDAllocator, InitializeEmptiesEverything)
{
    NetworkViewIDAllocator a;
    a.Initialize(10, 5, 0, 1);
    a.AddClientBatch(3);
    a.AddPendingBatchRequests(4);
    a.Initialize(0, 5, 0, 1);
    EXPECT_TRUE(a.AllocateID().IsUnassigned());
    EXPECT_EQ(a.GetPendingBatchRequests(), 0);
    EXPECT_TRUE(a.GetOwnBatches().empty());
    // With a batch size of 0 the lookup gives -1 rather than the 0 a client reports for IDs
    // outside its own batches.
    EXPECT_EQ(a.FindOwner(NetworkViewID::AllocatedID(5)), -1);
}
