/*
 * Checks a mutex from its owning thread and from a second thread, which is joined before its
 * results are read.
 */
#include "Runtime/Threads/Base/Mutex.h"

#include <gtest/gtest.h>

#include <thread>

TEST(MutexTests, IsRecursive)
{
    Mutex mutex;
    mutex.Lock();
    EXPECT_TRUE(mutex.TryLock());
    mutex.Unlock();
    mutex.Unlock();
    EXPECT_FALSE(mutex.IsLocked());
}

TEST(MutexTests, OtherThreadsSeeItLocked)
{
    Mutex mutex;
    {
        Mutex::AutoLock lock(mutex);
        bool tried = true;
        bool locked = false;
        // The failing attempt needs another thread, since the owner could take the lock again.
        std::thread([&] {
            tried = mutex.TryLock();
            locked = mutex.IsLocked();
        }).join();
        EXPECT_FALSE(tried);
        EXPECT_TRUE(locked);
    }
    bool tried = false;
    std::thread([&] {
        tried = mutex.TryLock();
        if (tried)
            mutex.Unlock();
    }).join();
    EXPECT_TRUE(tried);
}
