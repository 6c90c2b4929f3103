#pragma once

// Build and update context handed to the crowd update; subclasses record what they want.
class dtContext
{
public:
    explicit dtContext(bool logEnabled = true, bool timersEnabled = true)
        : m_LogEnabled(logEnabled)
        , m_TimerEnabled(timersEnabled)
    {
    }
    virtual ~dtContext() {}

    void EnableTimer(bool state) { m_TimerEnabled = state; }
    bool IsTimerEnabled() const { return m_TimerEnabled; }

    void StartTimer(int label)
    {
        if (m_TimerEnabled)
            DoStartTimer(label);
    }
    void StopTimer(int label)
    {
        if (m_TimerEnabled)
            DoStopTimer(label);
    }
    // -1 when timers are off or the context keeps no times.
    int GetAccumulatedTime(int label) const { return m_TimerEnabled ? DoGetAccumulatedTime(label) : -1; }

protected:
    virtual void DoResetLog() {}
    virtual void DoLog(int category, const char* msg, int len) {}
    virtual void DoResetTimers() {}
    virtual void DoStartTimer(int label) {}
    virtual void DoStopTimer(int label) {}
    virtual int DoGetAccumulatedTime(int label) const { return -1; }

    bool m_LogEnabled;
    bool m_TimerEnabled;
};
