/*
 * Runs the main thread's work in passes: due timers first, then posted blocks, then the polled
 * input sources, and after that a sleep until the next fire date, a post, a stop or the deadline.
 * runInMode does this work; run and drainSources repeat it. Timers and sources are used without a
 * lock and belong to the main thread, while one mutex guards the queue of posted blocks and their
 * done flags. Callbacks may run the loop again from inside, so passes work on snapshots and a
 * depth counter identifies the outermost run.
 */
#include "Platform/UIKit/NSRunLoop.h"

#include "Platform/System/BlockingWait.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

const char* const kCFRunLoopDefaultMode = "kCFRunLoopDefaultMode";
const char* const NSDefaultRunLoopMode = kCFRunLoopDefaultMode;

namespace
{
// While input sources exist a wait never lasts longer, so they are polled at least this often.
const double kInputSourcePollInterval = 0.004;

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Compares the text, not the pointer, so an equal string from elsewhere is accepted; null is not a
// mode.
bool IsDefaultMode(const char* mode)
{
    return mode != nullptr && std::strcmp(mode, kCFRunLoopDefaultMode) == 0;
}
}

struct NSRunLoop::Impl
{
    struct Posted
    {
        std::function<void()> block;
        // Shared by the queue entry and the waiting poster, so the flag outlives whichever lets go
        // first.
        std::shared_ptr<bool> done;
    };
    std::vector<std::shared_ptr<NSTimer>> timers;
    struct Source
    {
        int id;
        std::function<bool()> poll;
    };
    std::vector<Source> sources;
    int nextSourceId = 1;

    // Guards posted and the done flags; wake tells the loop about new work, done tells waiting
    // posters that a block has finished.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<Posted> posted;

    bool manualClock = false;
    double manualNow = 0;
    // The number of runInMode calls in progress, nested ones included.
    int depth = 0;
    std::atomic<bool> stopRequested{false};
    // Taken when the loop is created, so the first call of mainRunLoop must come from the main
    // thread.
    std::thread::id mainThread = std::this_thread::get_id();

    bool HasValidTimer() const
    {
        return std::any_of(timers.begin(), timers.end(), [](const std::shared_ptr<NSTimer>& t) { return t->isValid(); });
    }
};

// Only clears the flag; the loop drops the timer from its list at the end of a later firing pass.
void NSTimer::invalidate()
{
    m_Valid = false;
}

NSRunLoop::NSRunLoop() : m_Impl(new Impl) {}

NSRunLoop::~NSRunLoop() = default;

NSRunLoop& NSRunLoop::mainRunLoop()
{
    static NSRunLoop* loop = new NSRunLoop;
    return *loop;
}

double NSRunLoop::now() const
{
    return m_Impl->manualClock ? m_Impl->manualNow : SteadySeconds();
}

std::shared_ptr<NSTimer> NSRunLoop::addTimer(double fireDate, double interval, std::function<void(NSTimer&)> callback,
                                             const char* mode)
{
    if (!IsDefaultMode(mode) || !callback)
        return nullptr;
    std::shared_ptr<NSTimer> timer(new NSTimer);
    timer->m_FireDate = fireDate;
    timer->m_Interval = interval > 0 ? interval : 0;
    timer->m_Callback = std::move(callback);
    m_Impl->timers.push_back(timer);
    return timer;
}

void NSRunLoop::performSelectorAfterDelay(std::function<void()> block, double delay)
{
    if (!block)
        return;
    addTimer(now() + std::max(0.0, delay), 0, [block](NSTimer&) { block(); });
}

void NSRunLoop::performSelectorOnMainThread(std::function<void()> block, bool waitUntilDone)
{
    if (!block)
        return;
    Impl& impl = *m_Impl;
    // The main thread is the one that runs posted blocks, so waiting here for its own block would
    // never end.
    if (waitUntilDone && std::this_thread::get_id() == impl.mainThread)
    {
        block();
        return;
    }
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        impl.posted.push_back(Impl::Posted{std::move(block), done});
        impl.wake.notify_all();
    }
    if (!waitUntilDone)
        return;
    // Each wait is marked before its lock is taken and ends after the lock is given back: leaving
    // the mark may wait for a collection, which must not find the lock held.
    BlockingWait wait;
    std::unique_lock<std::mutex> lock(impl.mutex);
    // The flag is tested under the lock before sleeping, so a block that finished earlier is not
    // waited for.
    impl.done.wait(lock, [&] { return *done; });
}

int NSRunLoop::addInputSource(std::function<bool()> poll)
{
    if (!poll)
        return 0;
    const int id = m_Impl->nextSourceId++;
    m_Impl->sources.push_back(Impl::Source{id, std::move(poll)});
    return id;
}

void NSRunLoop::removeInputSource(int id)
{
    std::vector<Impl::Source>& sources = m_Impl->sources;
    sources.erase(std::remove_if(sources.begin(), sources.end(), [id](const Impl::Source& s) { return s.id == id; }),
                  sources.end());
}

bool NSRunLoop::firePendingTimers()
{
    Impl& impl = *m_Impl;
    const double t = now();
    // The snapshot also owns the timers, so callbacks may add, drop or invalidate timers during
    // the pass; a timer added now waits for the next pass.
    std::vector<std::shared_ptr<NSTimer>> due;
    for (const std::shared_ptr<NSTimer>& timer : impl.timers)
        if (timer->m_Valid && !timer->m_Firing && timer->m_FireDate <= t)
            due.push_back(timer);
    // Stable, so timers with equal fire dates fire in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const std::shared_ptr<NSTimer>& a, const std::shared_ptr<NSTimer>& b) {
        return a->m_FireDate < b->m_FireDate;
    });
    for (const std::shared_ptr<NSTimer>& timer : due)
    {
        if (impl.stopRequested)
            break;
        // An earlier callback in this pass may have invalidated this timer.
        if (!timer->m_Valid || timer->m_Firing)
            continue;
        const double scheduled = timer->m_FireDate;
        // A copy: the callback may drop the timer's last other owner or replace its callback.
        std::function<void(NSTimer&)> callback = timer->m_Callback;
        timer->m_Firing = true;
        callback(*timer);
        timer->m_Firing = false;
        // If the callback moved the fire date itself, that date stands, and even a one-shot timer
        // then stays valid for it.
        if (!timer->m_Valid || timer->m_FireDate != scheduled)
            continue;
        if (timer->m_Interval <= 0)
        {
            timer->m_Valid = false;
            continue;
        }
        // Skips missed fires but keeps to the original grid. Scheduled at 10 with interval 0.5 and
        // now at 11.2, next starts as 10.5, floor(0.7 / 0.5) + 1 gives 2 more intervals, and the
        // timer fires next at 11.5.
        const double current = now();
        double next = scheduled + timer->m_Interval;
        if (next <= current)
            next += timer->m_Interval * (std::floor((current - next) / timer->m_Interval) + 1);
        timer->m_FireDate = next;
    }
    impl.timers.erase(std::remove_if(impl.timers.begin(), impl.timers.end(),
                                     [](const std::shared_ptr<NSTimer>& t) { return !t->m_Valid; }),
                      impl.timers.end());
    return !due.empty();
}

bool NSRunLoop::handleSources()
{
    Impl& impl = *m_Impl;
    bool handled = false;
    size_t count;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        count = impl.posted.size();
    }
    // Only what was posted before this pass: blocks posted by these blocks wait for the next one.
    for (size_t i = 0; i < count && !impl.stopRequested; ++i)
    {
        Impl::Posted item;
        {
            std::lock_guard<std::mutex> lock(impl.mutex);
            // A block that ran the loop from inside may already have emptied the queue, leaving
            // fewer items than were counted.
            if (impl.posted.empty())
                break;
            item = std::move(impl.posted.front());
            impl.posted.pop_front();
        }
        // Runs without the lock, so the block can post further blocks without deadlocking.
        item.block();
        handled = true;
        std::lock_guard<std::mutex> lock(impl.mutex);
        *item.done = true;
        impl.done.notify_all();
    }
    std::vector<int> ids;
    for (const Impl::Source& source : impl.sources)
        ids.push_back(source.id);
    // Sources are looked up again by id, so a poll may add or remove sources, even itself; the
    // copied function stays alive through its own call.
    for (int id : ids)
    {
        if (impl.stopRequested)
            break;
        std::function<bool()> poll;
        for (const Impl::Source& source : impl.sources)
            if (source.id == id)
                poll = source.poll;
        if (poll && poll())
            handled = true;
    }
    return handled;
}

CFRunLoopRunResult NSRunLoop::runInMode(const char* mode, double seconds, bool returnAfterSourceHandled)
{
    if (!IsDefaultMode(mode))
        return kCFRunLoopRunFinished;
    Impl& impl = *m_Impl;
    ++impl.depth;
    // A negative time counts as zero, which still gives one full pass before the run times out.
    const double deadline = now() + std::max(0.0, seconds);
    CFRunLoopRunResult result;
    for (;;)
    {
        if (impl.stopRequested)
        {
            result = kCFRunLoopRunStopped;
            break;
        }
        firePendingTimers();
        // A stop made by a timer callback keeps the sources from being handled in this pass.
        const bool handled = !impl.stopRequested && handleSources();
        if (impl.stopRequested)
        {
            result = kCFRunLoopRunStopped;
            break;
        }
        if (handled && returnAfterSourceHandled)
        {
            result = kCFRunLoopRunHandledSource;
            break;
        }
        bool postedEmpty;
        {
            std::lock_guard<std::mutex> lock(impl.mutex);
            postedEmpty = impl.posted.empty();
        }
        // Finishing needs a pass that handled nothing and left no source, block or valid timer
        // that could bring more work.
        if (!handled && postedEmpty && impl.sources.empty() && !impl.HasValidTimer())
        {
            result = kCFRunLoopRunFinished;
            break;
        }
        const double current = now();
        if (current >= deadline)
        {
            result = kCFRunLoopRunTimedOut;
            break;
        }
        double until = deadline;
        // A timer whose callback is running this nested loop cannot fire here; counting its past
        // fire date would make the loop spin instead of sleep.
        for (const std::shared_ptr<NSTimer>& timer : impl.timers)
            if (timer->m_Valid && !timer->m_Firing)
                until = std::min(until, timer->m_FireDate);
        if (!impl.sources.empty())
            until = std::min(until, current + kInputSourcePollInterval);
        BlockingWait wait;
        std::unique_lock<std::mutex> lock(impl.mutex);
        // Posts made since the queue was last checked, and timers already due, need another pass
        // before sleeping.
        if (!impl.posted.empty() || until <= current)
            continue;
        if (impl.manualClock)
        {
            // Waiting is just a jump of the clock. At 5 with a deadline of 6 and a timer at 5.25,
            // the clock moves to 5.25, or to 5.004 if there are input sources.
            impl.manualNow = until;
            continue;
        }
        const std::chrono::steady_clock::time_point wakeAt(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(until)));
        impl.wake.wait_until(lock, wakeAt, [&] { return !impl.posted.empty() || impl.stopRequested.load(); });
    }
    // The request is cleared only by the outermost run, so the nested runs around the stopped one
    // see it too and end in turn.
    if (--impl.depth == 0)
        impl.stopRequested = false;
    return result;
}

void NSRunLoop::run()
{
    // Finishing or timing out just starts another run; only a stop leaves the loop.
    while (runInMode(kCFRunLoopDefaultMode, 1.0e9, false) != kCFRunLoopRunStopped)
    {
        // An empty loop has nothing to wait for but posted blocks.
        BlockingWait wait;
        std::unique_lock<std::mutex> lock(m_Impl->mutex);
        if (m_Impl->posted.empty() && m_Impl->sources.empty() && !m_Impl->HasValidTimer() && !m_Impl->stopRequested)
            m_Impl->wake.wait_for(lock, std::chrono::milliseconds(50));
    }
}

void NSRunLoop::stop()
{
    // The flag is set before the lock is taken: a loop that has just tested it is asleep by the
    // time the lock is free, so the notification reaches it.
    m_Impl->stopRequested = true;
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->wake.notify_all();
}

NSRunLoop::DrainResult NSRunLoop::drainSources(double sliceSeconds, double budgetSeconds, int maxSlices)
{
    DrainResult result{0, false};
    const double start = now();
    for (;;)
    {
        const CFRunLoopRunResult ran = runInMode(kCFRunLoopDefaultMode, sliceSeconds, true);
        ++result.slices;
        // A slice that handled no source means nothing more is pending, so the drain ends
        // uncapped; that slice is counted as well.
        if (ran != kCFRunLoopRunHandledSource)
            break;
        // With maxSlices 3 and a source that always has work, the third slice ends the drain with
        // slices 3 and capped true.
        if (result.slices >= maxSlices || now() - start >= budgetSeconds)
        {
            result.capped = true;
            break;
        }
    }
    return result;
}

void NSRunLoop::useManualClock(double start)
{
    m_Impl->manualClock = true;
    m_Impl->manualNow = start;
}

void NSRunLoop::useRealClock()
{
    m_Impl->manualClock = false;
}

bool NSRunLoop::usesManualClock() const
{
    return m_Impl->manualClock;
}

void NSRunLoop::reset()
{
    Impl& impl = *m_Impl;
    for (const std::shared_ptr<NSTimer>& timer : impl.timers)
        timer->invalidate();
    impl.timers.clear();
    impl.sources.clear();
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        // The dropped blocks never run, but their posters may be waiting and must be released.
        for (Impl::Posted& item : impl.posted)
            *item.done = true;
        impl.posted.clear();
        impl.done.notify_all();
    }
    impl.stopRequested = false;
    impl.manualClock = false;
    impl.manualNow = 0;
}
