#include "Runtime/Threads/EventCount.h"

#include "Platform/System/BlockingWait.h"

EventCount::EventCount() : m_Count(0), m_Waiters(0)
{
    pthread_mutex_init(&m_Mutex, NULL);
    pthread_cond_init(&m_Condition, NULL);
}

EventCount::~EventCount()
{
    pthread_cond_destroy(&m_Condition);
    pthread_mutex_destroy(&m_Mutex);
}

void EventCount::Notify()
{
    m_Count.fetch_add(1);
    // A waiter counts itself before it reads the count, so either it sees the new count or this
    // sees it waiting.
    if (m_Waiters.load() == 0)
        return;
    pthread_mutex_lock(&m_Mutex);
    pthread_cond_broadcast(&m_Condition);
    pthread_mutex_unlock(&m_Mutex);
}

void EventCount::Wait(uint64_t seen)
{
    BlockingWait wait;
    pthread_mutex_lock(&m_Mutex);
    m_Waiters.fetch_add(1);
    while (m_Count.load() == seen)
        pthread_cond_wait(&m_Condition, &m_Mutex);
    m_Waiters.fetch_sub(1);
    pthread_mutex_unlock(&m_Mutex);
}
