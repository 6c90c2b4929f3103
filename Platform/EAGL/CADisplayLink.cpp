/*
 * Calls a target at display refreshes by means of a repeating run loop timer. addToRunLoop starts
 * the timer, and each firing goes through Tick, which works out the current refresh number and
 * decides whether the target is due. The timer's closure holds a bare pointer to the link, so the
 * timer is invalidated before the link goes away.
 */
#include "Platform/EAGL/CADisplayLink.h"

#include "Platform/UIKit/NSRunLoop.h"

#include <cmath>
#include <cstring>

std::unique_ptr<CADisplayLink> CADisplayLink::displayLinkWithTarget(std::function<void(CADisplayLink&)> selector)
{
    std::unique_ptr<CADisplayLink> link(new CADisplayLink);
    link->m_Target = std::move(selector);
    return link;
}

CADisplayLink::~CADisplayLink()
{
    invalidate();
}

bool CADisplayLink::addToRunLoop(NSRunLoop& runLoop, const char* mode)
{
    if (m_Invalid || m_Timer || mode == nullptr || std::strcmp(mode, kCFRunLoopDefaultMode) != 0)
        return false;
    m_RunLoop = &runLoop;
    m_Start = runLoop.now();
    m_LastFiredRefresh = 0;
    const double period = 1.0 / kRefreshRate;
    m_Timer = runLoop.addTimer(m_Start + period, period, [this](NSTimer&) { Tick(m_RunLoop->now()); }, mode);
    return m_Timer != nullptr;
}

// The mode is not looked at. Unlike invalidate, this lets the link be added again, with refreshes
// counted from the new start.
void CADisplayLink::removeFromRunLoop(NSRunLoop& runLoop, const char* mode)
{
    if (&runLoop != m_RunLoop || !m_Timer)
        return;
    m_Timer->invalidate();
    m_Timer.reset();
    m_RunLoop = nullptr;
}

void CADisplayLink::invalidate()
{
    if (m_Timer)
        m_Timer->invalidate();
    m_Timer.reset();
    m_RunLoop = nullptr;
    m_Invalid = true;
}

void CADisplayLink::setFrameInterval(int interval)
{
    if (interval >= 1)
        m_FrameInterval = interval;
}

void CADisplayLink::Tick(double now)
{
    // Rounding absorbs small timer errors. With frameInterval 2, a tick 0.0501 s after the start
    // is refresh 3: it fires if the last call was at refresh 0, and the next is due at 5.
    const long long refresh = std::llround((now - m_Start) * kRefreshRate);
    // Paused refreshes do not move m_LastFiredRefresh, so after a long pause the first tick fires.
    if (m_Paused || refresh - m_LastFiredRefresh < m_FrameInterval)
        return;
    m_LastFiredRefresh = refresh;
    // The refresh's nominal time, not the moment the timer ran.
    m_Timestamp = m_Start + double(refresh) / kRefreshRate;
    // Last: the target may destroy the link.
    std::function<void(CADisplayLink&)> target = m_Target;
    // Runs from the local copy because m_Target dies with the link; no member may be used after
    // this call.
    if (target)
        target(*this);
}
