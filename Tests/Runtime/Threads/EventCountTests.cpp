#include "Runtime/Threads/EventCount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(EventCountTests, ANotifyAfterTheCountWasTakenIsNotLost)
{
    EventCount events;
    uint64_t seen = events.Current();
    events.Notify();
    // Returns at once: the notify came between taking the count and waiting.
    events.Wait(seen);
    EXPECT_EQ(seen + 1, events.Current());
}

TEST(EventCountTests, WaitersSleepUntilAnotherThreadReportsTheChange)
{
    EventCount events;
    std::atomic<int> value(0);
    std::thread other([&] {
        for (int i = 1; i <= 200; ++i)
        {
            value.store(i);
            events.Notify();
        }
    });
    // The waiter's rule: take the count, test the condition, wait on the count taken.
    for (;;)
    {
        uint64_t seen = events.Current();
        if (value.load() == 200)
            break;
        events.Wait(seen);
    }
    other.join();
    EXPECT_EQ(200, value.load());
}
