/*
 * Lets tests watch and steer the kit. Kit methods announce themselves through NoteKitCall, which
 * can record the call and answer with an injected failure, while the driver lists set here are
 * read back through the Injected functions. That state sits behind s_TestLock, with s_Active as a
 * lock-free shortcut for when nothing is recorded or failing. The mixing and recording helpers
 * only forward to the kit with the system's state.
 */
#include "Platform/AudioKit/AudioKitTestControl.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/System.h"

namespace
{
std::mutex s_TestLock;
// Read without the lock, so each change to s_Recording or s_Failures must be followed by
// UpdateActive.
std::atomic<bool> s_Active { false };
bool s_Recording = false;
std::vector<std::string> s_Calls;
// Call name to the result to answer and the number of calls still to fail.
std::map<std::string, std::pair<AudioKit::Result, int> > s_Failures;
// Null means nothing is injected, while an empty list means a machine with no drivers.
std::unique_ptr<std::vector<AudioKit::InjectedDriver> > s_OutputDrivers;
std::unique_ptr<std::vector<std::string> > s_RecordDrivers;

// The caller must hold s_TestLock.
void UpdateActive()
{
    s_Active = s_Recording || !s_Failures.empty();
}
} // namespace

namespace AudioKit
{
// Anything but kOK tells the calling method to return that result at once, before it does its
// work.
Result NoteKitCall(const char* name, const char* argumentsFormat, ...)
{
    if (!s_Active.load())
        return kOK;
    std::lock_guard<std::mutex> lock(s_TestLock);
    if (s_Recording)
    {
        // Longer argument text is cut to 255 characters by vsnprintf.
        char arguments[256] = "";
        if (argumentsFormat)
        {
            va_list list;
            va_start(list, argumentsFormat);
            vsnprintf(arguments, sizeof(arguments), argumentsFormat, list);
            va_end(list);
        }
        // Gives for example "Channel::setPaused(1)". A call that is about to fail is recorded too.
        s_Calls.push_back(std::string(name) + "(" + arguments + ")");
    }
    auto found = s_Failures.find(name);
    if (found == s_Failures.end())
        return kOK;
    Result result = found->second.first;
    // With times 2, the first call leaves 1 and the second reaches 0 and removes the entry. A
    // count of 0 or less still fails one call.
    if (--found->second.second <= 0)
        s_Failures.erase(found);
    // Restores the shortcut once the last failure is used up, unless recording goes on.
    UpdateActive();
    return result;
}

const std::vector<InjectedDriver>* InjectedOutputDrivers()
{
    std::lock_guard<std::mutex> lock(s_TestLock);
    return s_OutputDrivers.get();
}

const std::vector<std::string>* InjectedRecordDrivers()
{
    std::lock_guard<std::mutex> lock(s_TestLock);
    return s_RecordDrivers.get();
}
} // namespace AudioKit

namespace AudioKitTestControl
{
void Reset()
{
    std::lock_guard<std::mutex> lock(s_TestLock);
    s_Recording = false;
    s_Calls.clear();
    s_Failures.clear();
    s_OutputDrivers.reset();
    s_RecordDrivers.reset();
    UpdateActive();
}

void StartRecordingCalls()
{
    std::lock_guard<std::mutex> lock(s_TestLock);
    s_Recording = true;
    s_Calls.clear();
    UpdateActive();
}

std::vector<std::string> TakeRecordedCalls()
{
    std::lock_guard<std::mutex> lock(s_TestLock);
    s_Recording = false;
    UpdateActive();
    std::vector<std::string> calls;
    calls.swap(s_Calls);
    return calls;
}

void FailCall(const char* name, AudioKit::Result result, int times)
{
    std::lock_guard<std::mutex> lock(s_TestLock);
    // Replaces an earlier failure for the same name; the counts don't add up.
    s_Failures[name] = std::make_pair(result, times);
    UpdateActive();
}

void SetOutputDrivers(const std::vector<std::pair<std::string, int> >& drivers)
{
    std::lock_guard<std::mutex> lock(s_TestLock);
    s_OutputDrivers.reset(new std::vector<AudioKit::InjectedDriver>());
    for (const auto& driver : drivers)
        s_OutputDrivers->push_back(AudioKit::InjectedDriver { driver.first, driver.second, 0 });
}

void SetRecordDrivers(const std::vector<std::string>& names)
{
    std::lock_guard<std::mutex> lock(s_TestLock);
    s_RecordDrivers.reset(new std::vector<std::string>(names));
}

void ChangeDevices(AudioKit::System* system)
{
    // The flag belongs to the system's state, so the kit's lock is needed here and not s_TestLock.
    std::lock_guard<std::mutex> lock(AudioKit::KitLock());
    system->GetState()->deviceListChanged = true;
}

void MixFloat(AudioKit::System* system, float* out, unsigned int frames)
{
    AudioKit::Mixer::MixFloat(*system->GetState(), out, frames);
}

void MixPCM16(AudioKit::System* system, int16_t* out, unsigned int frames)
{
    AudioKit::Mixer::MixPCM16(*system->GetState(), out, frames);
}

void FeedRecordInput(AudioKit::System* system, int driver, const float* samples, unsigned int count)
{
    AudioKit::WriteRecordInput(*system->GetState(), driver, samples, count);
}
} // namespace AudioKitTestControl
