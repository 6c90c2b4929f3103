#pragma once

#include <atomic>

class Thread;
class LightweightLock;
class Semaphore;
struct JobGroup;
struct JobInfo;

// A fixed pool of worker threads that runs short jobs submitted in groups.
class JobScheduler
{
public:
    typedef void* (*JobFunction)(void* userData);

    typedef void (*WorkerHook)(void* data);

    // processor < 0 gives the workers no processor value; otherwise worker i gets processor + i.
    // beforeIdle, for tests: a worker that found no job calls it just before it marks itself idle.
    JobScheduler(int threadCount, int groupCount, int processor = -1, WorkerHook beforeIdle = nullptr,
                 void* beforeIdleData = nullptr);
    ~JobScheduler();
    JobScheduler(const JobScheduler&) = delete;
    JobScheduler& operator=(const JobScheduler&) = delete;

    // The group's ID, or -1 when every group is in use.
    int BeginGroup(int expectedJobCount);
    // Only the thread that began the group submits to it; the result, when asked for, is stored at result.
    bool SubmitJob(int group, JobFunction function, void* userData, void** result);
    // Runs the group's remaining jobs on the calling thread too, waits for the rest and frees the group.
    void WaitForGroup(int group);

    int GetThreadCount() const { return m_ThreadCount; }
    int GetGroupCount() const { return m_GroupCount; }

private:
    static void* WorkerLoop(void* self);
    bool TakeJob(int group, JobInfo& job);
    void RunJob(int group, const JobInfo& job);
    bool IsValidGroup(int group) const { return group >= 0 && group < m_GroupCount; }
    bool WakeWorker();
    bool TakeIdleMark();
    int UntakenJobs() const;
    void WakeMoreWorkersIfWorkWaits();

    JobGroup* m_Groups;
    int m_GroupCount;
    int m_ThreadCount;
    Thread* m_Threads;
    std::atomic<bool> m_Quit;
    LightweightLock* m_Lock;
    Semaphore* m_WorkSemaphore;
    std::atomic<int> m_IdleWorkers;
    // Signals sent whose worker has not yet woken: while one is on its way, nobody else wakes a worker.
    std::atomic<int> m_WakingWorkers;
    std::atomic<int> m_LastGroup;
    WorkerHook m_BeforeIdle;
    void* m_BeforeIdleData;
};

// Workers: one per additional processor, at most 128.
void CreateJobScheduler();
void DestroyJobScheduler();
// Creates the scheduler on first use when engine start has not.
JobScheduler& GetJobScheduler();
