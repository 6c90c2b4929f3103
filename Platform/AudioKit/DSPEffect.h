#pragma once

#include <atomic>
#include <memory>

namespace AudioKit
{
// A built-in unit's processing over interleaved stereo frames. Parameters are set from the main
// thread and read by the mixer thread.
class DSPEffect
{
public:
    enum { kMaxParameters = 16 };
    virtual ~DSPEffect() {}
    // Null for a type the kit does not build.
    static std::shared_ptr<DSPEffect> Create(int type, int rate);
    virtual void Process(float* buffer, unsigned int frames) = 0;
    bool SetParameter(int index, float value);
    bool GetParameter(int index, float* value) const;
    int GetParameterCount() const { return m_Count; }

protected:
    DSPEffect(int rate, int count) : m_Rate(rate), m_Count(count) {}
    float Parameter(int index) const { return m_Parameters[index].load(std::memory_order_relaxed); }
    // True once after a parameter changed.
    bool TakeChanged() { return m_Changed.exchange(false, std::memory_order_acq_rel); }
    void Init(int index, float value) { m_Parameters[index].store(value); }

    int m_Rate;
    int m_Count;

private:
    std::atomic<float> m_Parameters[kMaxParameters] = {};
    std::atomic<bool> m_Changed { true };
};
} // namespace AudioKit
