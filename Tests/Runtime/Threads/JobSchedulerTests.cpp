/*
 * Exercises the job scheduler with no worker, one worker and many. The common cycle is BeginGroup,
 * SubmitJob for each job, then WaitForGroup, after which the owner may read what the jobs wrote.
 * Other tests hold jobs or a worker at a chosen point to check that sleeping workers are woken,
 * and these use timed spins so that a missed wake-up is reported with its duration. The rest cover
 * group limits, invalid IDs and the global scheduler.
 */
#include "Runtime/Threads/JobScheduler.h"

#include "Platform/System/SystemInfo.h"
#include "Runtime/Threads/Thread.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
// The jobs of a run share one atomic counter; the other fields belong to a single job and need no
// locking.
struct SquareJob
{
    int input;
    int output; // written by the job, read by the owner after the wait
    std::atomic<int>* runs;
};

void* Square(void* data)
{
    SquareJob* job = static_cast<SquareJob*>(data);
    job->output = job->input * job->input;
    job->runs->fetch_add(1);
    // Differs from output, so the result slot is checked separately from the job's own write. The
    // + 1 keeps job 0's result from being null, the slot's initial value.
    return (void*)(intptr_t)(job->input + 1);
}

void* RecordThread(void* data)
{
    *static_cast<Thread::ThreadID*>(data) = Thread::GetCurrentThreadID();
    return nullptr;
}

int AllWorkers()
{
    // At least one, so that a single-processor machine does not repeat the case without workers.
    return std::max(GetProcessorCount() - 1, 1);
}

// Runs count jobs in one group and checks each. The expected count goes to BeginGroup alone and
// may be smaller or larger than count.
void RunManyJobs(JobScheduler& scheduler, int count, int expectedCount)
{
    std::atomic<int> runs(0);
    // Sized before the first submit: the scheduler is given addresses of elements, which must not
    // move until the wait returns.
    std::vector<SquareJob> jobs(count);
    std::vector<void*> results(count, nullptr);
    int group = scheduler.BeginGroup(expectedCount);
    ASSERT_GE(group, 0);
    for (int i = 0; i < count; ++i)
    {
        // -1 is no square, so a job that never ran shows up in the output check, even for input 0.
        jobs[i] = SquareJob{i, -1, &runs};
        ASSERT_TRUE(scheduler.SubmitJob(group, Square, &jobs[i], &results[i]));
    }
    scheduler.WaitForGroup(group);
    // Catches jobs that were lost as well as jobs that ran twice.
    EXPECT_EQ(count, runs.load());
    for (int i = 0; i < count; ++i)
    {
        ASSERT_EQ(i * i, jobs[i].output) << i;
        ASSERT_EQ((void*)(intptr_t)(i + 1), results[i]) << i;
    }
}

// The parameter is the number of workers, with -1 standing for AllWorkers().
class JobSchedulerWorkers : public ::testing::TestWithParam<int>
{
};
} // namespace

TEST_P(JobSchedulerWorkers, TenThousandJobsInOneGroup)
{
    JobScheduler scheduler(GetParam() < 0 ? AllWorkers() : GetParam(), 4);
    RunManyJobs(scheduler, 10000, 10000);
}

TEST_P(JobSchedulerWorkers, MoreJobsThanExpectedStillRun)
{
    JobScheduler scheduler(GetParam() < 0 ? AllWorkers() : GetParam(), 4);
    RunManyJobs(scheduler, 1000, 10);
}

TEST_P(JobSchedulerWorkers, GroupsAreReusedRoundAfterRound)
{
    JobScheduler scheduler(GetParam() < 0 ? AllWorkers() : GetParam(), 4);
    // Mixes job counts of 0 to 60 with expected counts of 0, 100 and 200: round 0 is an empty
    // group, round 3 puts 30 jobs in a group announced with 0, and round 7 announces 100 and
    // submits none.
    for (int round = 0; round < 50; ++round)
        RunManyJobs(scheduler, round % 7 * 10, round % 3 * 100);
}

TEST_P(JobSchedulerWorkers, OwnersOnSeveralThreads)
{
    JobScheduler scheduler(GetParam() < 0 ? AllWorkers() : GetParam(), 4);
    std::vector<std::thread> owners;
    // Four owners match the four groups of the scheduler. Each holds one group at a time, so
    // BeginGroup has a free one for every round.
    for (int owner = 0; owner < 4; ++owner)
        owners.emplace_back([&] {
            for (int round = 0; round < 25; ++round)
                RunManyJobs(scheduler, 64, 64);
        });
    for (std::thread& owner : owners)
        owner.join();
}

INSTANTIATE_TEST_SUITE_P(Workers, JobSchedulerWorkers, ::testing::Values(0, 1, -1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names may not contain a minus sign, so -1 needs a word.
                             return info.param < 0 ? std::string("All") : std::to_string(info.param);
                         });

namespace
{
typedef std::chrono::steady_clock Clock;

// Spins until done() holds or the limit passes; the seconds it took.
template <typename Done>
double SpinUntil(Done done, double limitSeconds)
{
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
    while (!done() && Clock::now() < deadline)
        std::this_thread::yield();
    // The time alone does not tell whether done() held or the limit passed, so callers test the
    // condition again.
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Shorter than the submitter's limit of 15 seconds in the test below, so jobs that miss each other
// give up first.
const double kMeetingSeconds = 10.0;

struct MeetingJob
{
    std::atomic<int>* arrived;
    int expected;
    bool met; // written by the job, read by the owner after the wait
    double waited;
};

// Waits (at most kMeetingSeconds) until every job of the meeting runs at the same time.
void* Meet(void* data)
{
    MeetingJob* job = static_cast<MeetingJob*>(data);
    // Arrives first and then keeps its thread busy until the others arrive, so five jobs can meet
    // only when five threads run them.
    job->arrived->fetch_add(1);
    job->waited = SpinUntil([job] { return job->arrived->load() >= job->expected; }, kMeetingSeconds);
    job->met = job->arrived->load() >= job->expected;
    return nullptr;
}
} // namespace

// The submitter wakes one worker; the workers that wake must wake the others while jobs wait.
TEST(JobSchedulerTests, ABurstOfJobsReachesEveryWorkerWhileTheSubmitterWaitsApart)
{
    const int workers = 5;
    const double limit = 15.0;
    JobScheduler scheduler(workers, 4);
    for (int round = 0; round < 20; ++round)
    {
        // The counter and the jobs live for one round, so the wait on the group must come before
        // they go out of scope.
        std::atomic<int> arrived(0);
        std::vector<MeetingJob> jobs(workers, MeetingJob{&arrived, workers, false, 0.0});
        const int group = scheduler.BeginGroup(workers);
        ASSERT_GE(group, 0);
        for (MeetingJob& job : jobs)
            ASSERT_TRUE(scheduler.SubmitJob(group, Meet, &job, nullptr));
        // Not waiting on the group yet, so only workers can have taken the jobs.
        const double waited = SpinUntil([&] { return arrived.load() >= workers; }, limit);
        // Read before WaitForGroup, so jobs started once the owner waits are not credited to the
        // workers.
        const int onWorkers = arrived.load();
        scheduler.WaitForGroup(group);
        EXPECT_EQ(workers, onWorkers) << "round " << round << ": jobs started by workers before the owner waited, awaited all "
                                      << workers << " for " << waited << " s (limit " << limit << " s)";
        for (int i = 0; i < workers; ++i)
            ASSERT_TRUE(jobs[i].met) << "round " << round << ", job " << i << " awaited the other jobs' start for " << jobs[i].waited
                                     << " s (limit " << kMeetingSeconds << " s)";
    }
}

namespace
{
// Holds the first worker that finds no job just before it marks itself idle, until released.
struct IdleGate
{
    // True until the first caller takes it.
    std::atomic<bool> armed{true};
    // Tells the test that the worker has reached the gate.
    std::atomic<bool> holding{false};
    // Set by the test to let the held worker go on.
    std::atomic<bool> released{false};
};

void HoldBeforeIdle(void* data)
{
    IdleGate* gate = static_cast<IdleGate*>(data);
    // The exchange lets exactly one call through to the hold; later calls return at once and the
    // worker can go idle normally.
    if (!gate->armed.exchange(false))
        return;
    gate->holding.store(true);
    while (!gate->released.load())
        std::this_thread::yield();
}

struct FlagJob
{
    std::atomic<bool> ran{false};
    Thread::ThreadID ranOn = Thread::ThreadID();
};

void* RaiseFlag(void* data)
{
    FlagJob* job = static_cast<FlagJob*>(data);
    job->ranOn = Thread::GetCurrentThreadID();
    // Stored last, so whoever sees ran as true can also read ranOn, which is not atomic.
    job->ran.store(true);
    return nullptr;
}
} // namespace

// The only worker has found nothing and not yet marked itself idle when a job comes: its submitter
// finds no idle worker to wake, so the worker must see the job before it sleeps.
TEST(JobSchedulerTests, AJobSubmittedAsTheWorkerGoesIdleIsTakenByTheWorker)
{
    const double limit = 30.0;
    // Declared before the scheduler and so destroyed after it, because the scheduler is given its
    // address.
    IdleGate gate;
    JobScheduler scheduler(1, 4, -1, HoldBeforeIdle, &gate);
    double waited = SpinUntil([&] { return gate.holding.load(); }, limit);
    ASSERT_TRUE(gate.holding.load()) << "awaited the worker's first search for " << waited << " s (limit " << limit << " s)";
    FlagJob job;
    const int group = scheduler.BeginGroup(1);
    ASSERT_GE(group, 0);
    // Submitted while the worker is still held, and released just after. The other order would let
    // the worker go to sleep first and miss the case being tested.
    ASSERT_TRUE(scheduler.SubmitJob(group, RaiseFlag, &job, nullptr));
    gate.released.store(true);
    waited = SpinUntil([&] { return job.ran.load(); }, limit);
    // Sampled before the wait, during which the owner could run the job itself.
    const bool ranBeforeTheWait = job.ran.load();
    scheduler.WaitForGroup(group);
    EXPECT_TRUE(ranBeforeTheWait) << "awaited the job on the worker for " << waited << " s (limit " << limit << " s)";
    EXPECT_FALSE(Thread::IsCurrentThread(job.ranOn)) << "the job ran on the owner";
}

// Covers schedulers with and without workers, since the limit on groups must hold for both.
TEST(JobSchedulerTests, FifthGroupIsRefused)
{
    for (int workers : {0, 2})
    {
        LogRecorder log;
        JobScheduler scheduler(workers, 4);
        int groups[4];
        for (int i = 0; i < 4; ++i)
        {
            groups[i] = scheduler.BeginGroup(1);
            EXPECT_EQ(i, groups[i]);
        }
        EXPECT_EQ(-1, scheduler.BeginGroup(1));
        EXPECT_EQ(1u, log.Count("JobScheduler: too many job groups"));
        EXPECT_EQ(LogType_Error, log.Entries().back().type);

        // Empty groups are freed by their wait without waiting.
        scheduler.WaitForGroup(groups[2]);
        // Slot 2 is the only free one here, so its ID must come back.
        EXPECT_EQ(2, scheduler.BeginGroup(1));
        for (int i = 0; i < 4; ++i)
            scheduler.WaitForGroup(groups[i]);
        // With all four slots free again, numbering starts from 0.
        EXPECT_EQ(0, scheduler.BeginGroup(0));
        scheduler.WaitForGroup(0);
    }
}

TEST(JobSchedulerTests, InvalidGroupIDs)
{
    LogRecorder log;
    JobScheduler scheduler(2, 4);
    std::atomic<int> runs(0);
    SquareJob job{3, 0, &runs};
    // One below the range, one just past the last of the four groups, and one far outside.
    for (int group : {-1, 4, 100})
    {
        EXPECT_FALSE(scheduler.SubmitJob(group, Square, &job, nullptr)) << group;
        scheduler.WaitForGroup(group);
    }
    EXPECT_EQ(0, runs.load());
    // Three IDs with two calls each give six messages. The waits must also return instead of
    // blocking.
    EXPECT_EQ(6u, log.Count("Invalid job group ID"));
}

TEST(JobSchedulerTests, WithoutWorkersJobsRunInsideSubmit)
{
    JobScheduler scheduler(0, 4);
    EXPECT_EQ(0, scheduler.GetThreadCount());
    int group = scheduler.BeginGroup(1);
    Thread::ThreadID ranOn = Thread::ThreadID();
    // Starts non-null, so finding nullptr after the submit proves that the slot was written before
    // any wait.
    void* result = (void*)1;
    ASSERT_TRUE(scheduler.SubmitJob(group, RecordThread, &ranOn, &result));
    EXPECT_TRUE(Thread::IsCurrentThread(ranOn));
    EXPECT_EQ(nullptr, result);
    scheduler.WaitForGroup(group);
}

TEST(JobSchedulerTests, GlobalSchedulerHasOneWorkerPerExtraProcessor)
{
    struct Case
    {
        int processors;
        int workers;
    };
    // One worker fewer than processors, up to a cap: 200 processors give 128 workers, not 199.
    const Case cases[] = {{1, 0}, {3, 2}, {200, 128}};
    for (const Case& c : cases)
    {
        // The override has to be in place before the scheduler is created, and each case destroys
        // its scheduler before the next one starts.
        SetProcessorCountOverride(c.processors);
        CreateJobScheduler();
        EXPECT_EQ(c.workers, GetJobScheduler().GetThreadCount()) << c.processors;
        EXPECT_EQ(4, GetJobScheduler().GetGroupCount());
        RunManyJobs(GetJobScheduler(), 300, 300);
        DestroyJobScheduler();
    }
    SetProcessorCountOverride(0);
}
