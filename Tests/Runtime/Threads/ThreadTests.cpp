/*
 * Runs small entry functions on engine threads and checks the running and quit flags, the main
 * thread's ID, priorities, sleep intervals and the report for a thread that was never joined. The
 * entries get what they need through the void pointer, and results are read only after the thread
 * has been joined. Plain std::thread objects stand beside the engine threads where the two must
 * differ.
 */
#include "Runtime/Threads/Thread.h"

#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

namespace
{
void* ReturnDoubled(void* data)
{
    return (void*)((intptr_t)data * 2);
}

// Takes its own Thread as data and ends only once quit is signaled, so it has to be joined with
// WaitForExit(true).
void* RunUntilQuit(void* data)
{
    Thread* self = static_cast<Thread*>(data);
    while (!self->IsQuitSignaled())
        Thread::Sleep(0.001);
    return nullptr;
}

std::string TempAllocatorNameHere()
{
    BaseAllocator* allocator = GetMemoryManager().GetAllocator(kMemDefaultTemp);
    return allocator ? allocator->GetName() : "";
}

void* RecordTempAllocator(void* data)
{
    *static_cast<std::string*>(data) = TempAllocatorNameHere();
    return nullptr;
}
} // namespace

TEST(ThreadTests, RunsTheEntryAndJoins)
{
    Thread thread;
    EXPECT_FALSE(thread.IsRunning());
    thread.Run(ReturnDoubled, (void*)21);
    // With false the join does not ask the thread to quit; this entry returns by itself, and the
    // quit flag stays clear.
    thread.WaitForExit(false);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(thread.IsQuitSignaled());
}

TEST(ThreadTests, WaitForExitSignalsQuit)
{
    Thread thread;
    thread.Run(RunUntilQuit, &thread);
    EXPECT_TRUE(thread.IsRunning());
    thread.WaitForExit(true);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(thread.IsQuitSignaled());
}

TEST(ThreadTests, EngineThreadsHaveATemporaryStack)
{
    std::string inEngineThread;
    Thread thread;
    thread.Run(RecordTempAllocator, &inEngineThread, 256 * 1024);
    thread.WaitForExit();
    EXPECT_EQ("ALLOC_TEMP_THREAD", inEngineThread);

    // A thread not started through Thread::Run has none, so its temporary label falls back.
    std::string inPlainThread;
    std::thread([&] { inPlainThread = TempAllocatorNameHere(); }).join();
    EXPECT_EQ("ALLOC_DEFAULT", inPlainThread);
}

TEST(ThreadTests, MainThreadIsRecorded)
{
    EXPECT_TRUE(Thread::IsCurrentThread(Thread::mainThreadId));
    EXPECT_TRUE(Thread::IsCurrentThread(Thread::GetCurrentThreadID()));
    // Starts as true so that the check fails unless the other thread really wrote its answer.
    bool otherIsMain = true;
    std::thread([&] { otherIsMain = Thread::IsCurrentThread(Thread::mainThreadId); }).join();
    EXPECT_FALSE(otherIsMain);
}

// The script runtime's threads ask while the engine's start-up sets it.
TEST(ThreadTests, MainThreadIsSetWhileOtherThreadsAsk)
{
    const Thread::ThreadID main = Thread::GetCurrentThreadID();
    std::atomic<bool> stop(false), askerIsMain(false);
    std::thread asker([&] {
        while (!stop.load())
            askerIsMain = askerIsMain || Thread::IsCurrentThread(Thread::mainThreadId);
    });
    // The value written is the one already there, so the asker must get the same answer
    // throughout, however the two threads interleave.
    for (int i = 0; i < 1000; i++)
        Thread::mainThreadId = main;
    stop = true;
    asker.join();
    EXPECT_FALSE(askerIsMain.load());
    EXPECT_TRUE(Thread::IsCurrentThread(Thread::mainThreadId));
}

TEST(ThreadTests, PriorityBeforeRunIsOnlyStored)
{
    LogRecorder log;
    Thread thread;
    EXPECT_EQ(kNormalPriority, thread.GetPriority());
    thread.SetPriority(kLowPriority);
    EXPECT_EQ(kLowPriority, thread.GetPriority());
    thread.Run(RunUntilQuit, &thread);
    // From here on the thread is running, so these calls act on a live thread and not just on the
    // stored value.
    thread.SetPriority(kBelowNormalPriority);
    thread.SetPriority(kHighPriority);
    thread.SetPriority(kNormalPriority);
    EXPECT_EQ(kNormalPriority, thread.GetPriority());
    thread.WaitForExit(true);
    EXPECT_EQ(0u, log.Count("pthread_getschedparam"));
}

TEST(ThreadTests, SleepIntervalKeepsMicroseconds)
{
    struct Case
    {
        double seconds;
        time_t wholeSeconds;
        long nanoseconds;
    };
    // Fractions are cut to whole microseconds: 2.0000015 leaves 1.5 microseconds, which becomes
    // 1000 nanoseconds, and 0.0000004 becomes 0. Negative times give an empty interval.
    const Case cases[] = {
        {0.0000004, 0, 0},      {1.5, 1, 500000000}, {0.0, 0, 0},     {-2.0, 0, 0},
        {0.25, 0, 250000000},   {2.0000015, 2, 1000}, {0.02, 0, 20000000},
        {0.99999, 0, 999990000},
        {16777217.5, 16777217, 500000000}, // the float rounds the whole seconds up; the fraction stays valid
    };
    for (const Case& c : cases)
    {
        timespec interval = Thread::SleepInterval(c.seconds);
        EXPECT_EQ(c.wholeSeconds, interval.tv_sec) << c.seconds;
        EXPECT_EQ(c.nanoseconds, interval.tv_nsec) << c.seconds;
    }
}

TEST(ThreadTests, DestroyingAnUnjoinedThreadIsReported)
{
    LogRecorder log;
    {
        Thread thread;
        thread.Run(ReturnDoubled, (void*)1);
        // Waits until the entry has returned, so the destructor meets a thread that has finished
        // but was not joined.
        while (thread.IsRunning())
            Thread::Sleep(0.001);
    }
    EXPECT_EQ(1u, log.Count("***Thread was not cleaned up!***"));
    {
        Thread joined;
        joined.Run(ReturnDoubled, (void*)1);
        joined.WaitForExit();
        Thread neverStarted;
    }
    // The count is still 1: a joined thread and one that never ran add no report.
    EXPECT_EQ(1u, log.Count("***Thread was not cleaned up!***"));
}
