/*
 * Provides sleeping and thread identity on top of pthreads. Sleep converts its seconds with
 * SleepInterval and then waits until that interval has run out.
 */
#include "Runtime/Threads/Base/ThreadBase.h"

#include "Platform/System/BlockingWait.h"

#include <cerrno>
#include <cmath>

// Starts as the thread that runs the static initialisers.
std::atomic<ThreadBase::ThreadID> ThreadBase::mainThreadId(pthread_self());

timespec ThreadBase::SleepInterval(double seconds)
{
    timespec interval = {0, 0};
    // Written as a negation so that NaN, like zero and negative values, gives an empty interval.
    if (!(seconds > 0.0))
        return interval;
    double whole = std::floor((float)seconds);
    // Cut to whole microseconds: 1.5 seconds gives 1 and 500000000.
    long nanoseconds = (long)((seconds - whole) * 1000000.0) * 1000;
    // The float rounding can leave the fraction outside [0, 1).
    while (nanoseconds < 0 && whole > 0.0)
    {
        whole -= 1.0;
        nanoseconds += 1000000000L;
    }
    // 16777217 becomes 16777216 as a float, which leaves a fraction of 1.0; one pass carries it
    // into whole.
    while (nanoseconds >= 1000000000L)
    {
        whole += 1.0;
        nanoseconds -= 1000000000L;
    }
    interval.tv_sec = (time_t)whole;
    interval.tv_nsec = nanoseconds < 0 ? 0 : nanoseconds;
    return interval;
}

void ThreadBase::Sleep(double seconds)
{
    timespec remaining = SleepInterval(seconds);
    BlockingWait wait;
    // A signal interrupts nanosleep, which then stores the unslept time in remaining for the next
    // round.
    while (nanosleep(&remaining, &remaining) == -1 && errno == EINTR)
    {
    }
}

ThreadBase::ThreadID ThreadBase::GetCurrentThreadID()
{
    return pthread_self();
}

bool ThreadBase::IsCurrentThread(ThreadID thread)
{
    return pthread_equal(thread, pthread_self()) != 0;
}
