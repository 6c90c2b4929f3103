#pragma once

#include <atomic>
#include <thread>

#include "Platform/AudioKit/KitOutput.h"

namespace AudioKit
{
// Mixes in real time on a thread of its own and discards the blocks.
class NoSoundOutput : public KitOutput
{
public:
    ~NoSoundOutput() override;
    Result Start(SystemState& system) override;
    void Stop() override;

private:
    std::thread m_Thread;
    std::atomic<bool> m_Running { false };
};
} // namespace AudioKit
