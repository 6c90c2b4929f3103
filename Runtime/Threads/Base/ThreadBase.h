#pragma once

#include <atomic>
#include <pthread.h>
#include <time.h>

// What any thread can ask without a Thread object: thread IDs, the main thread's ID and sleeping.
// The logging and the allocators below Thread use it; Thread inherits it.
class ThreadBase
{
public:
    typedef pthread_t ThreadID;

    static void Sleep(double seconds);
    // The interval Sleep waits: whole seconds and microseconds of the fraction.
    static timespec SleepInterval(double seconds);
    static ThreadID GetCurrentThreadID();
    static bool IsCurrentThread(ThreadID thread);

    // Set on the main thread before the script runtime starts; its threads read it.
    static std::atomic<ThreadID> mainThreadId;
};
