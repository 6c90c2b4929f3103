#pragma once

#include "Runtime/BaseClasses/GameManager.h"

// The game's clocks: the frame time advanced once per frame from the real clock, the fixed-step
// time advanced in steps until it catches up, and the active time every reader sees.
class TimeManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(TimeManager, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(TimeManager)

public:
    struct TimeHolder
    {
        double m_CurFrameTime;
        double m_LastFrameTime;
        float m_DeltaTime;
        float m_SmoothDeltaTime;
        float m_InvDeltaTime;
    };

    TimeManager(MemLabelId label, ObjectCreationMode mode);

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;

    // Once per frame, before the fixed steps.
    virtual void Update();

    // True when one fixed step is to run now; while it runs the active time is the fixed time.
    bool StepFixed();
    // Sleeps and spins so that frames start at most `rate` times a second.
    void WaitForFrameRate(int rate);
    void ResetTime();
    void UseDefaultStepNextFrame() { m_UseDefaultStep = true; }
    void DidLoadLevel() { m_LevelLoadOffset = -m_DynamicTime.m_CurFrameTime; }
    // Real seconds since the last reset.
    double GetRealtime() const;

    void SetTimeScale(float scale);
    void SetFixedDeltaTime(float delta);
    void SetMaximumDeltaTime(float delta);

    double GetCurTime() const { return m_ActiveTime.m_CurFrameTime; }
    double GetLastFrameTime() const { return m_ActiveTime.m_LastFrameTime; }
    float GetDeltaTime() const { return m_ActiveTime.m_DeltaTime; }
    float GetSmoothDeltaTime() const { return m_ActiveTime.m_SmoothDeltaTime; }
    float GetInvDeltaTime() const { return m_ActiveTime.m_InvDeltaTime; }
    double GetFixedTime() const { return m_FixedTime.m_CurFrameTime; }
    float GetFixedDeltaTime() const { return m_FixedTime.m_DeltaTime; }
    float GetMaximumDeltaTime() const { return m_MaximumTimestep; }
    float GetTimeScale() const { return m_TimeScale; }
    double GetTimeSinceLevelLoad() const { return m_ActiveTime.m_CurFrameTime + m_LevelLoadOffset; }
    double GetRealtimeOfFrameStart() const { return m_RealtimeStartOfFrame; }
    int GetFrameCount() const { return m_FrameCount; }
    int GetRenderFrameCount() const { return m_RenderFrameCount; }
    int GetCaptureFramerate() const { return m_CaptureFramerate; }
    void SetCaptureFramerate(int rate) { m_CaptureFramerate = rate; }
    // Whether a fixed step is running (animation asks).
    bool IsUsingFixedTimeStep() const { return m_IsInFixedStep; }

    const TimeHolder& GetActiveTimeHolder() const { return m_ActiveTime; }
    const TimeHolder& GetDynamicTimeHolder() const { return m_DynamicTime; }
    const TimeHolder& GetFixedTimeHolder() const { return m_FixedTime; }

private:
    void SetTime(double time);
    void UpdateDerivedDelta(TimeHolder& holder, float previousSmoothDelta);

    TimeHolder m_FixedTime;
    TimeHolder m_DynamicTime;
    TimeHolder m_ActiveTime;
    bool m_FirstFrameAfterReset;
    bool m_UseDefaultStep;
    bool m_FirstFixedFrameAfterReset;
    int m_FrameCount;
    int m_RenderFrameCount;
    int m_CaptureFramerate;
    double m_ZeroTime;
    double m_RealZeroTime;
    double m_LevelLoadOffset;
    double m_RealtimeStartOfFrame;
    bool m_IsInFixedStep;
    float m_TimeScale;
    float m_MaximumTimestep;
    double m_LastFrameRateTime;
};

// What the clocks and the frame rate read from other subsystems. A null member takes the default:
// the platform clock, Thread::Sleep, no vertical sync, refresh rate 60, no display link.
struct TimeManagerHooks
{
    double (*realClock)();
    void (*sleep)(double seconds);
    // The current quality level's vSyncCount; 0 when there are no quality settings.
    int (*getVSyncCount)();
    // The refresh rate of the screen's current resolution.
    int (*getScreenRefreshRate)();
    // The platform re-paces its display link for a new target frame rate.
    void (*targetFrameRateChanged)(int rate);
};

TimeManagerHooks& GetTimeManagerHooks();
// Puts every hook back to its default (null).
void ResetTimeManagerHooks();

// The manager in slot 7; the Ptr form is null when the slot is empty.
TimeManager& GetTimeManager();
TimeManager* GetTimeManagerPtr();

// The frame rate the player loop waits for.
int CalculateFrameRate();
// Process-wide, initially -1.
int GetTargetFrameRate();
void SetTargetFrameRate(int rate);

int RegisterClass_TimeManager();
