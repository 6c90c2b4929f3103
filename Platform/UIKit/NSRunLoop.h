#pragma once

#include <functional>
#include <memory>

// The only run-loop mode there is; NSDefaultRunLoopMode names the same one.
extern const char* const kCFRunLoopDefaultMode;
extern const char* const NSDefaultRunLoopMode;

enum CFRunLoopRunResult
{
    kCFRunLoopRunFinished = 1,
    kCFRunLoopRunStopped = 2,
    kCFRunLoopRunTimedOut = 3,
    kCFRunLoopRunHandledSource = 4,
};

class NSRunLoop;

// A timer on the main run loop: fires at its fire date, then every interval (0: once). Missed
// fires are skipped, never queued up; a timer does not fire again while its callback runs.
class NSTimer
{
public:
    void invalidate();
    bool isValid() const { return m_Valid; }
    double fireDate() const { return m_FireDate; }
    void setFireDate(double date) { m_FireDate = date; }
    double timeInterval() const { return m_Interval; }

private:
    friend class NSRunLoop;
    double m_FireDate = 0;
    double m_Interval = 0;
    bool m_Valid = true;
    bool m_Firing = false;
    std::function<void(NSTimer&)> m_Callback;
};

// The main thread's run loop. Sources are posted blocks (from any thread), input sources polled
// on every pass (a poll returns true when it handled something) and timers. Everything but the
// posting calls is for the main thread.
class NSRunLoop
{
public:
    static NSRunLoop& mainRunLoop();
    NSRunLoop(const NSRunLoop&) = delete;
    NSRunLoop& operator=(const NSRunLoop&) = delete;

    // Seconds on the run loop's clock: the monotonic clock, or the manual clock in tests.
    double now() const;

    // A timer in a mode; null for any mode but the default one.
    std::shared_ptr<NSTimer> addTimer(double fireDate, double interval, std::function<void(NSTimer&)> callback,
                                      const char* mode = kCFRunLoopDefaultMode);
    // performSelector:withObject:afterDelay: -- a one-shot timer.
    void performSelectorAfterDelay(std::function<void()> block, double delay);
    // performSelectorOnMainThread:withObject:waitUntilDone: -- callable from any thread; on the
    // main thread with waitUntilDone the block runs at once.
    void performSelectorOnMainThread(std::function<void()> block, bool waitUntilDone);

    // Returns an id for removeInputSource.
    int addInputSource(std::function<bool()> poll);
    void removeInputSource(int id);

    // CFRunLoopRunInMode: runs until the time is up, stop is called, or (with
    // returnAfterSourceHandled) a pass handled a posted block or an input source. Firing timers
    // is not handling a source. A mode without timers, input sources or posted blocks finishes at once.
    CFRunLoopRunResult runInMode(const char* mode, double seconds, bool returnAfterSourceHandled);
    // Runs until stop.
    void run();
    // Ends every run of this loop that is in progress, the nested ones and run itself.
    void stop();

    struct DrainResult
    {
        int slices;
        // True when the drain ended on its budget or slice count with work still being handled.
        bool capped;
    };
    // Delivers what is pending before a frame: runInMode(default, sliceSeconds, true) for as long
    // as each slice handles a source, but no longer than budgetSeconds on the run loop's clock and
    // no more than maxSlices slices, so a source that always has work cannot starve frames.
    DrainResult drainSources(double sliceSeconds, double budgetSeconds, int maxSlices);

    // Test control: with the manual clock nothing sleeps; waiting moves the clock on to the next
    // timer or the end of the run.
    void useManualClock(double start);
    void useRealClock();
    bool usesManualClock() const;
    // Test control: drops every timer, input source and posted block; clears a pending stop.
    void reset();

private:
    NSRunLoop();
    ~NSRunLoop();
    struct Impl;
    std::unique_ptr<Impl> m_Impl;

    bool firePendingTimers();
    bool handleSources();
};
