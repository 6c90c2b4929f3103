/*
 * Checks that signals sent before a wait are counted, and that two semaphores can pass turns
 * between threads.
 */
#include "Runtime/Threads/Semaphore.h"

#include <gtest/gtest.h>

#include <thread>

TEST(SemaphoreTests, CountsSignals)
{
    Semaphore semaphore;
    semaphore.Signal();
    semaphore.Signal();
    semaphore.WaitForSignal();
    semaphore.WaitForSignal();
}

TEST(SemaphoreTests, HandsOverBetweenThreads)
{
    Semaphore ping;
    Semaphore pong;
    int value = 0;
    std::thread other([&] {
        for (int i = 0; i < 100; ++i)
        {
            ping.WaitForSignal();
            // No lock is needed, as the semaphores let one thread at a time touch value.
            ++value;
            pong.Signal();
        }
    });
    for (int i = 0; i < 100; ++i)
    {
        ping.Signal();
        pong.WaitForSignal();
        EXPECT_EQ(i + 1, value);
    }
    other.join();
}
