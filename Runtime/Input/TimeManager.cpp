/*
 * Keeps a game clock in two forms, a dynamic time that advances once per frame and a fixed time
 * that follows it in equal steps. Update moves the dynamic time, usually from the real clock, and
 * StepFixed is then called until it returns false, one step per call. m_ActiveTime is a copy of
 * whichever of the two is in force, so it has to be assigned again after either changes. ResetTime
 * restarts both clocks, and WaitForFrameRate paces frames separately, using its own time mark. All
 * clock reads go through one set of replaceable hooks shared by the process.
 */
#include "Runtime/Input/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <math.h>

#include "Platform/System/SystemTime.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const float kDefaultStep = 0.02f;
const float kMinimumDeltaTime = 1e-5f;
const float kMinimumFixedTimestep = 1e-4f;
const float kMaximumFixedTimestep = 10.0f;
const float kDefaultMaximumTimestep = 1.0f / 3.0f;
const float kMaximumTimeScale = 100.0f;
const float kMaximumStepsPerFrame = 1000.0f;
const int kSpinReadsPerCheck = 1000;

int s_TargetFrameRate = -1;

TimeManagerHooks s_Hooks = {};

// Stored zero points are readings of this clock, so exchanging the hook while running makes them
// meaningless until ResetTime takes new ones.
double RealClock()
{
    return s_Hooks.realClock ? s_Hooks.realClock() : GetTimeSinceStartup();
}

// NaN fails both comparisons and comes back unchanged, so a caller that may hold one has to test
// for it first.
float ClampFixedTimestep(float value)
{
    if (value < kMinimumFixedTimestep)
        return kMinimumFixedTimestep;
    if (value > kMaximumFixedTimestep)
        return kMaximumFixedTimestep;
    return value;
}

void ClearHolder(TimeManager::TimeHolder& holder)
{
    holder.m_CurFrameTime = 0.0;
    holder.m_LastFrameTime = 0.0;
    holder.m_DeltaTime = 0.0f;
    holder.m_SmoothDeltaTime = 0.0f;
    holder.m_InvDeltaTime = 0.0f;
}
} // namespace

TimeManagerHooks& GetTimeManagerHooks()
{
    return s_Hooks;
}

void ResetTimeManagerHooks()
{
    s_Hooks = TimeManagerHooks();
}

TimeManager::TimeManager(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
    ClearHolder(m_FixedTime);
    ClearHolder(m_DynamicTime);
    ClearHolder(m_ActiveTime);
    m_IsInFixedStep = false;
    m_TimeScale = 1.0f;
    // Must be set before ResetTime, which divides by it; ClearHolder has just left it at zero.
    m_FixedTime.m_DeltaTime = kDefaultStep;
    m_FixedTime.m_SmoothDeltaTime = kDefaultStep;
    m_MaximumTimestep = kDefaultMaximumTimestep;
    m_LastFrameRateTime = 0.0;
    ResetTime();
}

template<class TransferFunction>
void TimeManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_FixedTime.m_DeltaTime, "Fixed Timestep", kSimpleEditorMask);
    transfer.Transfer(m_MaximumTimestep, "Maximum Allowed Timestep", kSimpleEditorMask);
    transfer.Transfer(m_TimeScale, "m_TimeScale", kSimpleEditorMask);
}

IMPLEMENT_OBJECT_SERIALIZE(TimeManager)
IMPLEMENT_CLASS(TimeManager)

void TimeManager::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Only the step itself is serialized, so the two values derived from it are rebuilt here.
    m_FixedTime.m_SmoothDeltaTime = m_FixedTime.m_DeltaTime;
    m_FixedTime.m_InvDeltaTime = 1.0f / m_FixedTime.m_DeltaTime;
}

void TimeManager::CheckConsistency()
{
    Super::CheckConsistency();
    const float fixedTimestep = m_FixedTime.m_DeltaTime;
    const float maximumTimestep = m_MaximumTimestep;
    const float timeScale = m_TimeScale;
    m_FixedTime.m_DeltaTime = std::isnan(fixedTimestep) ? kDefaultStep : ClampFixedTimestep(fixedTimestep);
    // A frame takes at most maximum x scale / fixed steps: both ratios are bounded.
    const float largestMaximum = std::min(kMaximumFixedTimestep, std::max(m_FixedTime.m_DeltaTime, kMaximumStepsPerFrame * m_FixedTime.m_DeltaTime));
    // The negated test also catches NaN. With a step of 0.0001 the upper limit is 0.1, so the
    // default maximum of a third of a second is cut to 0.1; with a step of 0.02 the limit is 10.
    if (!(m_MaximumTimestep >= m_FixedTime.m_DeltaTime))
        m_MaximumTimestep = m_FixedTime.m_DeltaTime;
    else if (m_MaximumTimestep > largestMaximum)
        m_MaximumTimestep = largestMaximum;
    if (std::isnan(timeScale))
        m_TimeScale = 1.0f;
    else if (timeScale < 0.0f)
        m_TimeScale = 0.0f;
    else if (timeScale > kMaximumTimeScale)
        m_TimeScale = kMaximumTimeScale;
    // One report: a maximum that follows a clamped timestep is not told apart.
    if (m_FixedTime.m_DeltaTime != fixedTimestep || m_TimeScale != timeScale)
        ReportInconsistency(*this, Format("The fixed timestep (%g) or the time scale (%g) is out of range: using %g and %g.",
                                          fixedTimestep, timeScale, m_FixedTime.m_DeltaTime, m_TimeScale),
                            __FILE__, __LINE__, GetInstanceID());
    else if (m_MaximumTimestep != maximumTimestep && !(maximumTimestep < m_FixedTime.m_DeltaTime))
        ReportInconsistency(*this, Format("The maximum timestep (%g) is out of range: using %g.", maximumTimestep, m_MaximumTimestep),
                            __FILE__, __LINE__, GetInstanceID());
}

// Restarts the clocks but keeps the fixed timestep, the maximum timestep and the time scale.
void TimeManager::ResetTime()
{
    m_DynamicTime.m_CurFrameTime = 0.0;
    m_DynamicTime.m_LastFrameTime = 0.0;
    m_FixedTime.m_CurFrameTime = 0.0;
    m_FixedTime.m_LastFrameTime = 0.0;
    m_FrameCount = 0;
    m_RenderFrameCount = 0;
    m_FixedTime.m_InvDeltaTime = 1.0f / m_FixedTime.m_DeltaTime;
    m_DynamicTime.m_DeltaTime = kDefaultStep;
    m_DynamicTime.m_InvDeltaTime = 1.0f / kDefaultStep;
    // Zero marks that there is no history yet, so the next UpdateDerivedDelta takes the raw delta
    // instead of blending.
    m_DynamicTime.m_SmoothDeltaTime = 0.0f;
    m_ActiveTime = m_DynamicTime;
    m_FirstFrameAfterReset = true;
    m_UseDefaultStep = true;
    m_FirstFixedFrameAfterReset = true;
    m_ZeroTime = RealClock();
    m_RealZeroTime = m_ZeroTime;
    m_LevelLoadOffset = 0.0;
    m_RealtimeStartOfFrame = 0.0;
    m_CaptureFramerate = 0;
}

// Measured from a zero point that only ResetTime moves, so scaling and clamping of game time don't
// affect it.
double TimeManager::GetRealtime() const
{
    return RealClock() - m_RealZeroTime;
}

// The inverse falls back to 1 for tiny deltas, which avoids dividing by zero. Smoothing weighs the
// newest frame by a fifth: a previous 0.02 and a new delta of 0.03 give 0.006 + 0.016 = 0.022.
void TimeManager::UpdateDerivedDelta(TimeHolder& holder, float previousSmoothDelta)
{
    holder.m_InvDeltaTime = holder.m_DeltaTime > kMinimumDeltaTime ? 1.0f / holder.m_DeltaTime : 1.0f;
    if (previousSmoothDelta == 0.0f)
        holder.m_SmoothDeltaTime = holder.m_DeltaTime;
    else
        holder.m_SmoothDeltaTime = 0.2f * holder.m_DeltaTime + 0.8f * previousSmoothDelta;
}

void TimeManager::SetTime(double time)
{
    m_DynamicTime.m_LastFrameTime = m_DynamicTime.m_CurFrameTime;
    m_DynamicTime.m_CurFrameTime = time;
    m_DynamicTime.m_DeltaTime = (float)(time - m_DynamicTime.m_LastFrameTime);
    if (time == 0.0)
        m_DynamicTime.m_DeltaTime = kDefaultStep;
    UpdateDerivedDelta(m_DynamicTime, m_DynamicTime.m_SmoothDeltaTime);
    m_ActiveTime = m_DynamicTime;
    // Scaled or clamped frames shift the game clock against the real clock.
    m_ZeroTime = RealClock() - time;
}

void TimeManager::Update()
{
    m_FrameCount++;
    m_RenderFrameCount++;

    // Capturing ignores the real clock: at 25 frames per second and scale 1 every frame lasts 0.04
    // seconds, however long it took. The start-up flags below stay pending meanwhile.
    if (m_CaptureFramerate > 0)
    {
        SetTime(m_DynamicTime.m_CurFrameTime + m_TimeScale * (1.0f / (float)m_CaptureFramerate));
        return;
    }
    // The first frame after a reset stays at time 0 with the default delta that ResetTime stored.
    if (m_FirstFrameAfterReset)
    {
        m_FirstFrameAfterReset = false;
        return;
    }
    // The second frame takes a nominal step, and SetTime rebases the zero point, so real time
    // spent since the reset is not counted as game time.
    if (m_UseDefaultStep)
    {
        m_UseDefaultStep = false;
        SetTime(m_DynamicTime.m_CurFrameTime + m_TimeScale * kDefaultStep);
        return;
    }

    double now = RealClock() - m_ZeroTime;
    m_RealtimeStartOfFrame = now;
    double elapsed = now - m_DynamicTime.m_CurFrameTime;
    // The limit applies to unscaled time. A 2 second stall with a maximum of 1/3 and a scale of
    // 0.5 advances the game by 1/6 second; the rest is dropped, not caught up later.
    if (elapsed > m_MaximumTimestep)
    {
        SetTime(m_DynamicTime.m_CurFrameTime + m_MaximumTimestep * m_TimeScale);
    }
    else if (elapsed < kMinimumDeltaTime)
    {
        // Keeps time moving forward when the clock has stalled or stepped back.
        SetTime(m_DynamicTime.m_CurFrameTime + kMinimumDeltaTime);
    }
    else if (fabsf(m_TimeScale - 1.0f) < 1e-6f)
    {
        // At normal speed the clock reading itself becomes the game time. The zero point stays
        // put, so no time is lost between two clock reads and no rounding builds up.
        m_DynamicTime.m_LastFrameTime = m_DynamicTime.m_CurFrameTime;
        m_DynamicTime.m_CurFrameTime = now;
        m_DynamicTime.m_DeltaTime = (float)elapsed;
        UpdateDerivedDelta(m_DynamicTime, m_DynamicTime.m_SmoothDeltaTime);
        m_ActiveTime = m_DynamicTime;
    }
    else
    {
        SetTime(m_DynamicTime.m_CurFrameTime + (float)elapsed * m_TimeScale);
    }
}

// With a step of 0.02, fixed time 0 and dynamic time 0.05, calls step to 0.02 and 0.04, then
// return false because 0.06 is beyond the frame. The remaining 0.01 carries over. The false return
// also restores the dynamic time as active, so a loop left early would keep fixed time in force.
bool TimeManager::StepFixed()
{
    if (m_FixedTime.m_CurFrameTime + m_FixedTime.m_DeltaTime <= m_DynamicTime.m_CurFrameTime || m_FirstFixedFrameAfterReset)
    {
        m_FixedTime.m_LastFrameTime = m_FixedTime.m_CurFrameTime;
        // The first step after a reset runs at time 0 without advancing.
        if (!m_FirstFixedFrameAfterReset)
            m_FixedTime.m_CurFrameTime += m_FixedTime.m_DeltaTime;
        m_ActiveTime = m_FixedTime;
        m_FirstFixedFrameAfterReset = false;
        m_IsInFixedStep = true;
        return true;
    }
    m_IsInFixedStep = false;
    m_ActiveTime = m_DynamicTime;
    return false;
}

void TimeManager::WaitForFrameRate(int rate)
{
    double now = RealClock();
    if (rate <= 0 || fabsf((float)now - (float)m_LastFrameRateTime) < 1e-6f)
    {
        m_LastFrameRateTime = RealClock();
        return;
    }

    double frameTime = 1.0 / rate - 0.0001;
    double elapsed = now - m_LastFrameRateTime;
    // A late frame restarts the cadence from now, so later frames are not shortened to make up for
    // it.
    if (elapsed >= frameTime)
    {
        m_LastFrameRateTime = RealClock();
        return;
    }

    // Sleeps for most of the wait; the loop below covers a sleep that returns early.
    if (s_Hooks.sleep)
        s_Hooks.sleep(frameTime - elapsed);
    else
        Thread::Sleep(frameTime - elapsed);
    double mark = RealClock();
    int reads = 0;
    for (;;)
    {
        double clock = RealClock();
        if (clock - m_LastFrameRateTime >= frameTime)
            break;
        if (++reads == kSpinReadsPerCheck)
        {
            // A clock that stands still would keep the spin going for ever.
            if (clock == mark)
            {
                m_LastFrameRateTime = RealClock();
                return;
            }
            mark = clock;
            reads = 0;
        }
    }
    // The cadence stays exact even when the sleep overshoots.
    m_LastFrameRateTime += frameTime;
}

void TimeManager::SetTimeScale(float scale)
{
    if (scale < 100.0f)
        m_TimeScale = scale;
    else
        ErrorString("Time.timeScale is out of range. Needs to be between 0.01 and 100.");
}

// StepFixed never recalculates the derived values, so they are set here. The maximum is lifted
// along with the step to stay at least as large: a step of 0.5 raises a maximum of 1/3 to 0.5.
void TimeManager::SetFixedDeltaTime(float delta)
{
    delta = ClampFixedTimestep(delta);
    m_FixedTime.m_DeltaTime = delta;
    m_FixedTime.m_SmoothDeltaTime = delta;
    m_FixedTime.m_InvDeltaTime = 1.0f / delta;
    if (m_MaximumTimestep < delta)
        m_MaximumTimestep = delta;
}

void TimeManager::SetMaximumDeltaTime(float delta)
{
    m_MaximumTimestep = delta < m_FixedTime.m_DeltaTime ? m_FixedTime.m_DeltaTime : delta;
}

TimeManager* GetTimeManagerPtr()
{
    return static_cast<TimeManager*>(GetManager(ManagerTable::kTimeManager));
}

// The manager's slot must be filled before this is called, as the pointer is dereferenced
// unchecked.
TimeManager& GetTimeManager()
{
    return *GetTimeManagerPtr();
}

// A positive vSync count overrides the target rate: 144 Hz with a count of 2 gives 72. No limit is
// expressed as 1000, which is also the cap.
int CalculateFrameRate()
{
    int rate = s_TargetFrameRate;
    int vSyncCount = s_Hooks.getVSyncCount ? s_Hooks.getVSyncCount() : 0;
    if (vSyncCount > 0)
    {
        int refreshRate = s_Hooks.getScreenRefreshRate ? s_Hooks.getScreenRefreshRate() : 60;
        if (refreshRate <= 0)
            refreshRate = 60;
        rate = refreshRate / vSyncCount;
    }
    if (rate <= 0)
        return 1000;
    return rate < 1000 ? rate : 1000;
}

int GetTargetFrameRate()
{
    return s_TargetFrameRate;
}

void SetTargetFrameRate(int rate)
{
    // Stored before the hook runs, so a hook that reads the target back sees the new rate.
    s_TargetFrameRate = rate;
    if (s_Hooks.targetFrameRateChanged)
        s_Hooks.targetFrameRateChanged(rate);
}
