/*
 * Stands in for a sound card: a thread of its own mixes one block per block period into a buffer
 * that is never played, so the mixer clock keeps moving in real time. Start and Stop work together
 * through m_Running, which the thread tests before each block.
 */
#include "Platform/AudioKit/NoSoundOutput.h"

#include <chrono>
#include <vector>

#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/System/BlockingWait.h"

namespace AudioKit
{
NoSoundOutput::~NoSoundOutput()
{
    Stop();
}

Result NoSoundOutput::Start(SystemState& system)
{
    m_Running = true;
    SystemState* state = &system;
    m_Thread = std::thread([this, state]() {
        const unsigned int frames = state->dspLength;
        std::vector<float> block(size_t(frames) * 2);
        const auto period = std::chrono::duration<double>(double(frames) / double(state->rate));
        auto next = std::chrono::steady_clock::now();
        while (m_Running.load())
        {
            Mixer::MixFloat(*state, block.data(), frames);
            // Each deadline builds on the last one, not on the wake-up time, so mixing time does
            // not add up to drift.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
            std::this_thread::sleep_until(next);
        }
    });
    return kOK;
}

void NoSoundOutput::Stop()
{
    // The flag must drop before the join, or the loop would not end.
    m_Running = false;
    if (!m_Thread.joinable())
        return;
    // The mixer thread may be inside a script filter that a collection stopped.
    BlockingWait wait;
    m_Thread.join();
}
} // namespace AudioKit
