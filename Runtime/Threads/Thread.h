#pragma once

#include <atomic>
#include <pthread.h>

#include "Runtime/Threads/Base/ThreadBase.h"

enum ThreadPriority
{
    kLowPriority = 0,
    kBelowNormalPriority = 1,
    kNormalPriority = 2,
    kHighPriority = 4,
};

// A POSIX thread that every engine thread is started through.
class Thread : public ThreadBase
{
public:
    typedef void* (*EntryFunction)(void* userData);

    Thread();
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // stackSize 0 takes the system default; the processor value is kept but not used.
    void Run(EntryFunction entry, void* userData, unsigned stackSize = 0, int processor = -1);
    void WaitForExit(bool signalQuit = true);

    bool IsRunning() const { return m_Running.load(); }
    // Whether Run made a thread that has not been joined yet.
    bool HasThread() const { return m_HasThread; }
    // Polled by entry functions; set by WaitForExit when asked to.
    bool IsQuitSignaled() const { return m_QuitSignaled.load(); }

    void SetPriority(ThreadPriority priority);
    ThreadPriority GetPriority() const { return m_Priority; }
    void SetName(const char* name) { m_Name = name; }
    const char* GetName() const { return m_Name; }
    int GetProcessor() const { return m_Processor; }

private:
    static void* RunThreadWrapper(void* self);
    void ApplyPriority(ThreadPriority priority);

    pthread_t m_Thread;
    bool m_HasThread;
    int m_DefaultPriority;
    int m_Processor;
    void* m_UserData;
    EntryFunction m_EntryPoint;
    std::atomic<bool> m_Running;
    std::atomic<bool> m_QuitSignaled;
    ThreadPriority m_Priority;
    const char* m_Name;
};
