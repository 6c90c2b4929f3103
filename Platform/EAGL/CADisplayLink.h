#pragma once

#include <functional>
#include <memory>

class NSRunLoop;
class NSTimer;

// A timer at the display's refresh (60 per second): it calls its target on every
// frameInterval-th refresh, skipping refreshes it missed, from the run loop it was added to.
// Tests step it with the run loop's manual clock.
class CADisplayLink
{
public:
    static constexpr double kRefreshRate = 60;

    // displayLinkWithTarget:selector:
    static std::unique_ptr<CADisplayLink> displayLinkWithTarget(std::function<void(CADisplayLink&)> selector);
    ~CADisplayLink();
    CADisplayLink(const CADisplayLink&) = delete;
    CADisplayLink& operator=(const CADisplayLink&) = delete;

    // addToRunLoop:forMode: -- the first refresh comes 1/60 s later. False for a mode other
    // than the default one or when the link is already in a run loop or was invalidated.
    bool addToRunLoop(NSRunLoop& runLoop, const char* mode);
    void removeFromRunLoop(NSRunLoop& runLoop, const char* mode);
    // Removes the link from its run loop for good.
    void invalidate();

    // 1 unless set; values below 1 are ignored.
    int frameInterval() const { return m_FrameInterval; }
    void setFrameInterval(int interval);
    // A paused link lets refreshes pass without calling its target.
    bool isPaused() const { return m_Paused; }
    void setPaused(bool paused) { m_Paused = paused; }
    // The refresh time of the last call, on the run loop's clock; 0 before the first.
    double timestamp() const { return m_Timestamp; }
    double duration() const { return 1.0 / kRefreshRate; }

private:
    CADisplayLink() = default;
    void Tick(double now);

    std::function<void(CADisplayLink&)> m_Target;
    std::shared_ptr<NSTimer> m_Timer;
    NSRunLoop* m_RunLoop = nullptr;
    double m_Start = 0;
    long long m_LastFiredRefresh = 0;
    int m_FrameInterval = 1;
    bool m_Paused = false;
    bool m_Invalid = false;
    double m_Timestamp = 0;
};
