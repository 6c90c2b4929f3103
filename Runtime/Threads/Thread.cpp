/*
 * Starts, joins and prioritises one pthread per Thread object. Run stores the entry function and
 * its data, then creates a thread on RunThreadWrapper, which calls the entry and clears m_Running
 * once it returns. m_HasThread means that a thread is still to be joined, so it stays set after
 * the entry has finished. WaitForExit clears it, after which the object can be run again.
 */
#include "Runtime/Threads/Thread.h"

#include "Platform/System/BlockingWait.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

#include <sched.h>

Thread::Thread()
    : m_Thread()
    , m_HasThread(false)
    , m_DefaultPriority(0)
    , m_Processor(0)
    , m_UserData(nullptr)
    , m_EntryPoint(nullptr)
    , m_Running(false)
    , m_QuitSignaled(false)
    , m_Priority(kNormalPriority)
    , m_Name(nullptr)
{
}

Thread::~Thread()
{
    if (m_Running.load() || m_HasThread)
    {
        ErrorString("***Thread was not cleaned up!***");
        // Nobody will join it any more; let the system reclaim it when it ends.
        if (m_HasThread)
            pthread_detach(m_Thread);
    }
}

void* Thread::RunThreadWrapper(void* self)
{
    Thread* thread = static_cast<Thread*>(self);
    GetMemoryManager().ThreadInitialize(MemoryManager::kThreadStackSize);
    void* result = thread->m_EntryPoint(thread->m_UserData);
    // Cleared while the thread still has its memory clean-up ahead, so a false m_Running does not
    // mean the thread has ended; only the join shows that.
    thread->m_Running.store(false);
    GetMemoryManager().ThreadCleanup();
    return result;
}

void Thread::Run(EntryFunction entry, void* userData, unsigned stackSize, int processor)
{
    // Tests the handle rather than m_Running: a finished but unjoined thread would lose its handle
    // if m_Thread were overwritten.
    if (m_HasThread)
    {
        ErrorString("Thread is already started");
        return;
    }
    // These fields are set before pthread_create because the new thread may use them at once.
    // Setting m_Running afterwards could overwrite the false stored by an entry that had already
    // returned.
    m_UserData = userData;
    m_EntryPoint = entry;
    m_QuitSignaled.store(false);
    m_Running.store(true);
    m_DefaultPriority = 0;

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // A rejected size leaves the attribute at its default, and the thread is still created. Size 0
    // asks for that default.
    if (stackSize != 0 && pthread_attr_setstacksize(&attr, stackSize) != 0)
        ErrorString(Format("Invalid thread stack size %u, using the default", stackSize));
    int error = pthread_create(&m_Thread, &attr, RunThreadWrapper, this);
    pthread_attr_destroy(&attr);
    if (error != 0)
    {
        m_Running.store(false);
        ErrorString(Format("Failed to create thread (error %d)", error));
        return;
    }
    m_HasThread = true;

    int policy;
    sched_param param;
    if (pthread_getschedparam(m_Thread, &policy, &param) == 0)
        m_DefaultPriority = param.sched_priority;
    m_Processor = processor;
    // SetPriority only remembers a priority while no thread exists, so it is applied here, after
    // the default it is computed from has been read.
    if (m_Priority != kNormalPriority)
        ApplyPriority(m_Priority);
}

void Thread::WaitForExit(bool signalQuit)
{
    // Only raises a flag; the join below lasts until the entry function returns by itself.
    if (m_Running.load() && signalQuit)
        m_QuitSignaled.store(true);
    if (m_HasThread)
    {
        int error;
        {
            BlockingWait wait;
            error = pthread_join(m_Thread, nullptr);
        }
        if (error != 0)
            ErrorString(Format("Error joining threads: %d", error));
        m_HasThread = false;
        m_Thread = pthread_t();
    }
    if (m_Running.load())
        ErrorString("Thread shouldn't be running anymore");
    m_Running.store(false);
}

void Thread::SetPriority(ThreadPriority priority)
{
    if (m_HasThread && m_Running.load() && priority != m_Priority)
        ApplyPriority(priority);
    m_Priority = priority;
}

void Thread::ApplyPriority(ThreadPriority priority)
{
    int policy;
    sched_param param;
    if (pthread_getschedparam(m_Thread, &policy, &param) != 0)
    {
        ErrorString("pthread_getschedparam(m_Thread, &policy, &param)");
        return;
    }
    // Where a policy has equal limits, such as SCHED_OTHER on Linux with 0 and 0, every case below
    // ends at the same value.
    int minPriority = sched_get_priority_min(policy);
    int maxPriority = sched_get_priority_max(policy);
    switch (priority)
    {
    case kBelowNormalPriority:
        // Halfway between the minimum and the default: with 1 and 51 this is 1 + 50 / 2 = 26.
        param.sched_priority = minPriority + (m_DefaultPriority - minPriority) / 2;
        break;
    case kNormalPriority:
        param.sched_priority = m_DefaultPriority;
        break;
    case kHighPriority:
        param.sched_priority = maxPriority;
        break;
    default:
        param.sched_priority = minPriority;
        break;
    }
    if (pthread_setschedparam(m_Thread, policy, &param) != 0)
        ErrorString("pthread_setschedparam(m_Thread, policy, &param)");
}
