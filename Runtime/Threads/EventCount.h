#pragma once

#include <atomic>
#include <pthread.h>
#include <stdint.h>

// Lets a thread sleep until another one reports that something changed, without losing a report
// made between its check and its sleep: take Current(), check the condition, then Wait on the
// value taken. Notify costs one atomic add while nobody waits.
class EventCount
{
public:
    EventCount();
    ~EventCount();
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    uint64_t Current() const { return m_Count.load(); }
    void Notify();
    // Returns once a Notify came after Current() answered seen.
    void Wait(uint64_t seen);

private:
    std::atomic<uint64_t> m_Count;
    std::atomic<int> m_Waiters;
    pthread_mutex_t m_Mutex;
    pthread_cond_t m_Condition;
};
