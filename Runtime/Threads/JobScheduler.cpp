#include "Runtime/Threads/JobScheduler.h"

#include "Platform/System/SystemInfo.h"
#include "Runtime/Threads/Semaphore.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"

#include <algorithm>
#include <sched.h>
#include <vector>

static const int kJobCapacityStep = 256;
static const int kMaxWorkerThreads = 128;

// A counter that only falls back to the semaphore when contended.
class LightweightLock
{
public:
    void Lock()
    {
        if (m_Counter.fetch_add(1) + 1 != 1)
            m_Semaphore.WaitForSignal();
    }
    void Unlock()
    {
        if (m_Counter.fetch_sub(1) - 1 != 0)
            m_Semaphore.Signal();
    }

private:
    std::atomic<int> m_Counter{0};
    Semaphore m_Semaphore;
};

struct JobInfo
{
    JobScheduler::JobFunction function;
    void* userData;
    void** result;
};

struct JobGroup
{
    // -1 free; otherwise 1 for the owner plus one per unfinished job.
    std::atomic<int> state{-1};
    int activeWorkers = 0; // under the scheduler's lock
    std::atomic<int> nextJob{0};
    std::atomic<int> jobCount{0};
    std::vector<JobInfo> jobs;
    Semaphore doneSemaphore;
};

JobScheduler::JobScheduler(int threadCount, int groupCount, int processor, WorkerHook beforeIdle, void* beforeIdleData)
    : m_Groups(nullptr)
    , m_GroupCount(std::max(groupCount, 1))
    , m_ThreadCount(std::max(threadCount, 0))
    , m_Threads(nullptr)
    , m_Quit(false)
    , m_Lock(new LightweightLock())
    , m_WorkSemaphore(new Semaphore())
    , m_IdleWorkers(0)
    , m_WakingWorkers(0)
    , m_LastGroup(0)
    , m_BeforeIdle(beforeIdle)
    , m_BeforeIdleData(beforeIdleData)
{
    m_Groups = new JobGroup[m_GroupCount];
    if (m_ThreadCount == 0)
        return;
    m_Threads = new Thread[m_ThreadCount];
    for (int i = 0; i < m_ThreadCount; ++i)
    {
        m_Threads[i].SetName("VornaWorker");
        m_Threads[i].Run(WorkerLoop, this, 0, processor >= 0 ? processor + i : -1);
    }
}

JobScheduler::~JobScheduler()
{
    if (m_ThreadCount > 0)
    {
        m_Quit.store(true);
        for (int i = 0; i < m_ThreadCount; ++i)
            m_WorkSemaphore->Signal();
        for (int i = 0; i < m_ThreadCount; ++i)
            m_Threads[i].WaitForExit(true);
        delete[] m_Threads;
    }
    delete[] m_Groups;
    delete m_WorkSemaphore;
    delete m_Lock;
}

int JobScheduler::BeginGroup(int expectedJobCount)
{
    m_Lock->Lock();
    int found = -1;
    for (int i = 0; i < m_GroupCount; ++i)
    {
        if (m_Groups[i].state.load() == -1)
        {
            found = i;
            break;
        }
    }
    if (found == -1)
    {
        m_Lock->Unlock();
        ErrorString("JobScheduler: too many job groups");
        return -1;
    }
    JobGroup& group = m_Groups[found];
    group.state.store(1);
    while (group.activeWorkers > 0)
    {
        m_Lock->Unlock();
        sched_yield();
        m_Lock->Lock();
    }
    group.nextJob.store(0);
    group.jobCount.store(0);
    int wanted = std::max(expectedJobCount, 1);
    size_t capacity = (size_t)((wanted + kJobCapacityStep - 1) / kJobCapacityStep) * kJobCapacityStep;
    if (group.jobs.size() < capacity)
        group.jobs.resize(capacity);
    m_Lock->Unlock();
    return found;
}

static bool RunInline(JobScheduler::JobFunction function, void* userData, void** result)
{
    void* value = function(userData);
    if (result != nullptr)
        *result = value;
    return true;
}

bool JobScheduler::SubmitJob(int groupID, JobFunction function, void* userData, void** result)
{
    if (m_ThreadCount == 0)
        return RunInline(function, userData, result);
    if (!IsValidGroup(groupID))
    {
        ErrorString("Invalid job group ID");
        return false;
    }
    JobGroup& group = m_Groups[groupID];
    int slot = group.jobCount.load();
    // Workers may be reading the job array, so it never grows while the group is in use.
    if (slot >= (int)group.jobs.size())
        return RunInline(function, userData, result);
    group.state.fetch_add(1);
    group.jobs[slot].function = function;
    group.jobs[slot].userData = userData;
    group.jobs[slot].result = result;
    group.jobCount.fetch_add(1);
    // Waking a thread is a system call that can cost the submitter as much as a short job. The
    // submitter wakes one idle worker at a time; each worker that wakes and finds work left wakes
    // more (WakeMoreWorkersIfWorkWaits), so a burst of jobs still fans out to every idle
    // worker while the submitter goes on submitting.
    if (m_WakingWorkers.load() == 0)
        WakeWorker();
    return true;
}

bool JobScheduler::WakeWorker()
{
    // Never below 0, even for a moment: a worker going idle reads the count to take its own mark back.
    if (!TakeIdleMark())
        return false;
    m_WakingWorkers.fetch_add(1);
    m_WorkSemaphore->Signal();
    return true;
}

bool JobScheduler::TakeIdleMark()
{
    int idle = m_IdleWorkers.load();
    while (idle > 0)
    {
        if (m_IdleWorkers.compare_exchange_weak(idle, idle - 1))
            return true;
    }
    return false;
}

int JobScheduler::UntakenJobs() const
{
    int untaken = 0;
    for (int g = 0; g < m_GroupCount; ++g)
        untaken += std::max(m_Groups[g].jobCount.load() - m_Groups[g].nextJob.load(), 0);
    return untaken;
}

void JobScheduler::WakeMoreWorkersIfWorkWaits()
{
    // Full barriers on both sides: either this sees a job submitted after the waking count fell,
    // or that job's submitter sees the count at 0 and wakes a worker itself. Up to two more per
    // woken worker: the wake-ups spread as a tree, not a chain.
    for (int i = 0; i < 2; ++i)
    {
        if (UntakenJobs() <= m_WakingWorkers.load() || !WakeWorker())
            break;
    }
}

bool JobScheduler::TakeJob(int groupID, JobInfo& job)
{
    JobGroup& group = m_Groups[groupID];
    int next = group.nextJob.load();
    while (next < group.jobCount.load())
    {
        if (group.nextJob.compare_exchange_weak(next, next + 1))
        {
            job = group.jobs[next];
            return true;
        }
    }
    return false;
}

void JobScheduler::RunJob(int groupID, const JobInfo& job)
{
    void* value = job.function(job.userData);
    // The state decrement below publishes the result to the owner.
    if (job.result != nullptr)
        *job.result = value;
    JobGroup& group = m_Groups[groupID];
    if (group.state.fetch_sub(1) - 1 == 0)
        group.doneSemaphore.Signal();
}

void JobScheduler::WaitForGroup(int groupID)
{
    if (!IsValidGroup(groupID))
    {
        ErrorString("Invalid job group ID");
        return;
    }
    JobGroup& group = m_Groups[groupID];
    if (group.state.fetch_sub(1) - 1 != 0)
    {
        m_LastGroup.store(groupID);
        JobInfo job;
        while (TakeJob(groupID, job))
            RunJob(groupID, job);
        group.doneSemaphore.WaitForSignal();
    }
    group.state.fetch_sub(1);
}

void* JobScheduler::WorkerLoop(void* self)
{
    JobScheduler& scheduler = *static_cast<JobScheduler*>(self);
    int current = -1;
    bool woken = false;
    while (!scheduler.m_Quit.load())
    {
        JobInfo job;
        bool haveJob = current != -1 && scheduler.m_LastGroup.load() == current && scheduler.TakeJob(current, job);
        if (!haveJob)
        {
            scheduler.m_Lock->Lock();
            if (current != -1)
                scheduler.m_Groups[current].activeWorkers--;
            current = -1;
            int start = scheduler.m_LastGroup.load();
            for (int i = 0; i < scheduler.m_GroupCount; ++i)
            {
                int candidate = (start + i) % scheduler.m_GroupCount;
                if (scheduler.TakeJob(candidate, job))
                {
                    scheduler.m_Groups[candidate].activeWorkers++;
                    scheduler.m_LastGroup.store(candidate);
                    current = candidate;
                    haveJob = true;
                    break;
                }
            }
            scheduler.m_Lock->Unlock();
        }
        if (haveJob)
        {
            if (woken)
                scheduler.WakeMoreWorkersIfWorkWaits();
            woken = false;
            scheduler.RunJob(current, job);
        }
        else
        {
            if (scheduler.m_BeforeIdle != nullptr)
                scheduler.m_BeforeIdle(scheduler.m_BeforeIdleData);
            scheduler.m_IdleWorkers.fetch_add(1);
            // A job submitted between the search above and this mark found no idle worker to
            // wake; its count rose before its submitter read the idle count, so it shows here.
            // Take the mark back and look again rather than sleep on it; when the mark is gone,
            // a waker took it and its signal is on the way.
            if (scheduler.UntakenJobs() > 0 && scheduler.TakeIdleMark())
            {
                woken = true;
                continue;
            }
            scheduler.m_WorkSemaphore->WaitForSignal();
            scheduler.m_WakingWorkers.fetch_sub(1);
            woken = true;
        }
    }
    if (current != -1)
    {
        scheduler.m_Lock->Lock();
        scheduler.m_Groups[current].activeWorkers--;
        scheduler.m_Lock->Unlock();
    }
    return nullptr;
}

static JobScheduler* s_JobScheduler = nullptr;

void CreateJobScheduler()
{
    if (s_JobScheduler != nullptr)
        return;
    int threads = std::min(GetProcessorCount() - 1, kMaxWorkerThreads);
    s_JobScheduler = new JobScheduler(std::max(threads, 0), 4, -1);
}

void DestroyJobScheduler()
{
    delete s_JobScheduler;
    s_JobScheduler = nullptr;
}

JobScheduler& GetJobScheduler()
{
    if (s_JobScheduler == nullptr)
        CreateJobScheduler();
    return *s_JobScheduler;
}
