/*
 * Checks that DeleteOnMainThread frees a record at once on the main thread, and from other threads
 * queues it until ProcessMainThreadReleases runs. The fixture makes the test's own thread the main
 * one, and each record logs its id when destroyed, so the order of frees can be compared.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Threads/Thread.h"

namespace
{
struct Record
{
    std::vector<int>* freed;
    int id;
    Record* handsOver;
    ~Record()
    {
        freed->push_back(id);
        // A release that lets go of another record from the finalizer's side.
        if (handsOver != nullptr)
        {
            Record* next = handsOver;
            // Joined at once, so the next record is queued before this destructor returns.
            std::thread([next] { DeleteOnMainThread(next); }).join();
        }
    }
};

class MainThreadReleaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Empties leftovers first, so the pending counts start from zero.
        ProcessMainThreadReleases();
        mainThread = Thread::mainThreadId;
        Thread::mainThreadId = Thread::GetCurrentThreadID();
    }
    void TearDown() override
    {
        // Runs while this thread still counts as the main one and the freed list, which
        // destructors write to, is alive.
        ProcessMainThreadReleases();
        Thread::mainThreadId = mainThread;
    }
    Thread::ThreadID mainThread;
    std::vector<int> freed;
};
} // namespace

TEST_F(MainThreadReleaseTest, OnTheMainThreadTheRecordIsFreedAtOnce)
{
    DeleteOnMainThread(new Record{ &freed, 1, nullptr });
    EXPECT_EQ(freed, std::vector<int>({ 1 }));
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 0);
}

TEST_F(MainThreadReleaseTest, FromAnotherThreadTheRecordWaitsForTheMainThreadAndRunsInOrder)
{
    std::thread other([this] {
        DeleteOnMainThread(new Record{ &freed, 1, nullptr });
        DeleteOnMainThread(new Record{ &freed, 2, nullptr });
        DeleteOnMainThread<Record>(nullptr);
    });
    other.join();
    EXPECT_TRUE(freed.empty());
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 2);
    ProcessMainThreadReleases();
    EXPECT_EQ(freed, std::vector<int>({ 1, 2 }));
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 0);
}

TEST_F(MainThreadReleaseTest, RecordsHandedOverWhileReleasingAreFreedInTheSameCall)
{
    Record* second = new Record{ &freed, 2, nullptr };
    Record* first = new Record{ &freed, 1, second };
    std::thread([first] { DeleteOnMainThread(first); }).join();
    ProcessMainThreadReleases();
    EXPECT_EQ(freed, std::vector<int>({ 1, 2 }));
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 0);
}
