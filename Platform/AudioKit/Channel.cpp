/*
 * Turns calls on a Channel handle into reads and changes of the ChannelObject its id refers to.
 * The handle carries an id and no object pointer, so the methods look the object up under the kit
 * lock and answer kErrInvalidHandle when it is gone. Setters that bear on a 3D channel's level
 * then refresh the rolloff after the lock is released. Some methods report to NoteKitCall first,
 * which lets a test record them or make them fail before anything changes.
 */
#include "Platform/AudioKit/Channel.h"

#include <math.h>

#include <algorithm>

#include "Platform/AudioKit/ChannelGroup.h"
#include "Platform/AudioKit/DSP.h"
#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/Sound.h"
#include "Platform/AudioKit/Spectrum.h"

namespace AudioKit
{
namespace
{
// Frames of recent output kept for analysis. Each frame holds two values, so a full buffer is
// 32768 floats. It also caps the count in getWaveData.
const size_t kChannelHistoryFrames = 16384;

// Runs f with the kit lock held for its whole length. The mutex is not recursive, so f must not
// call another Channel method or anything else that takes KitLock.
template<class F>
Result WithChannel(uint64_t id, F f)
{
    std::lock_guard<std::mutex> lock(KitLock());
    ChannelObject* channel = Lookup<ChannelObject>(id, kKindChannel);
    if (!channel)
        return kErrInvalidHandle;
    return f(*channel);
}

// Setters that change a 3D channel's level ask the rolloff callback again.
template<class F>
Result WithChannelLevel(uint64_t id, F f)
{
    // Carried out of the lambda because the channel object may not be touched once the lock is
    // released.
    SystemState* system = nullptr;
    Result result = WithChannel(id, [&](ChannelObject& channel) {
        system = channel.system;
        return f(channel);
    });
    // The lock is free again by now, which matters because the rolloff callback is the caller's
    // code and may call Channel methods itself. The id is passed and not the object, since the
    // channel can end in between. A failed setter skips the refresh.
    if (result == kOK && system)
        RefreshRolloff(system, id);
    return result;
}

// Setters check this before clamping because NaN compares false with everything and would pass
// straight through std::min and std::max into the channel.
bool Finite(float value)
{
    return std::isfinite(value);
}
} // namespace

Result Channel::stop()
{
    Result result = NoteKitCall("Channel::stop");
    if (result != kOK)
        return result;
    return WithChannel(m_Id, [](ChannelObject& channel) {
        // Relies on the kit lock that WithChannel is holding.
        EndChannelLocked(*channel.system, channel);
        return kOK;
    });
}

Result Channel::setPaused(bool paused)
{
    Result result = NoteKitCall("Channel::setPaused", "%d", paused ? 1 : 0);
    if (result != kOK)
        return result;
    return WithChannelLevel(m_Id, [paused](ChannelObject& channel) {
        channel.paused = paused;
        return kOK;
    });
}

Result Channel::getPaused(bool* paused)
{
    if (!paused)
        return kErrInvalidParam;
    return WithChannel(m_Id, [paused](ChannelObject& channel) {
        *paused = channel.paused;
        return kOK;
    });
}

// Playing means that the id still finds a channel, so a paused one counts too. For an ended
// channel the caller gets false together with kErrInvalidHandle.
Result Channel::isPlaying(bool* playing)
{
    if (!playing)
        return kErrInvalidParam;
    *playing = false;
    return WithChannel(m_Id, [playing](ChannelObject&) {
        *playing = true;
        return kOK;
    });
}

Result Channel::setVolume(float volume)
{
    if (!Finite(volume))
        return kErrInvalidParam;
    return WithChannelLevel(m_Id, [volume](ChannelObject& channel) {
        // Out-of-range volumes are clamped and not refused: 1.5 becomes 1 and -0.2 becomes 0.
        channel.volume = std::min(std::max(volume, 0.0f), 1.0f);
        return kOK;
    });
}

Result Channel::getVolume(float* volume)
{
    if (!volume)
        return kErrInvalidParam;
    return WithChannel(m_Id, [volume](ChannelObject& channel) {
        *volume = channel.volume;
        return kOK;
    });
}

Result Channel::setFrequency(float frequency)
{
    if (!Finite(frequency))
        return kErrInvalidParam;
    return WithChannel(m_Id, [frequency](ChannelObject& channel) {
        // Negative rates become 0; there is no upper limit.
        channel.frequency = std::max(frequency, 0.0f);
        return kOK;
    });
}

Result Channel::getFrequency(float* frequency)
{
    if (!frequency)
        return kErrInvalidParam;
    return WithChannel(m_Id, [frequency](ChannelObject& channel) {
        *frequency = channel.frequency;
        return kOK;
    });
}

Result Channel::setPan(float pan)
{
    if (!Finite(pan))
        return kErrInvalidParam;
    return WithChannel(m_Id, [pan](ChannelObject& channel) {
        channel.pan = std::min(std::max(pan, -1.0f), 1.0f);
        return kOK;
    });
}

Result Channel::setMute(bool mute)
{
    return WithChannelLevel(m_Id, [mute](ChannelObject& channel) {
        channel.mute = mute;
        return kOK;
    });
}

Result Channel::getMute(bool* mute)
{
    if (!mute)
        return kErrInvalidParam;
    return WithChannel(m_Id, [mute](ChannelObject& channel) {
        *mute = channel.mute;
        return kOK;
    });
}

Result Channel::setPriority(int priority)
{
    // Unlike volume or pan, a priority outside 0 to 256 is refused and the old one stays.
    if (priority < 0 || priority > 256)
        return kErrInvalidParam;
    return WithChannelLevel(m_Id, [priority](ChannelObject& channel) {
        channel.priority = priority;
        return kOK;
    });
}

Result Channel::setMode(unsigned int mode)
{
    Result result = NoteKitCall("Channel::setMode", "0x%x", mode);
    if (result != kOK)
        return result;
    return WithChannelLevel(m_Id, [mode](ChannelObject& channel) {
        const unsigned int loopBits = kModeLoopOff | kModeLoopNormal | kModeLoopBidi;
        // A group is replaced only when the new mode names one of its bits, so loop and 2D/3D
        // settings can change separately. A channel at 0x12 given 0x1 becomes 0x11: the loop goes
        // off and 3D stays. Bits outside the two groups are ignored.
        if (mode & loopBits)
            channel.mode = (channel.mode & ~loopBits) | (mode & loopBits);
        if (mode & (kMode2D | kMode3D))
            channel.mode = (channel.mode & ~unsigned(kMode2D | kMode3D)) | (mode & (kMode2D | kMode3D));
        // Without this, a channel switched to 2D would keep the gain last worked out for its 3D
        // distance.
        if (!(channel.mode & kMode3D))
            channel.rolloffGain = 1.0f;
        return kOK;
    });
}

Result Channel::getMode(unsigned int* mode)
{
    if (!mode)
        return kErrInvalidParam;
    return WithChannel(m_Id, [mode](ChannelObject& channel) {
        *mode = channel.mode;
        return kOK;
    });
}

Result Channel::setLoopCount(int count)
{
    // -1 is the lowest count accepted.
    if (count < -1)
        return kErrInvalidParam;
    return WithChannel(m_Id, [count](ChannelObject& channel) {
        channel.loopCount = count;
        return kOK;
    });
}

Result Channel::setPosition(unsigned int position, unsigned int timeUnit)
{
    return WithChannel(m_Id, [position, timeUnit](ChannelObject& channel) {
        // The sound supplies the frequency, the frame size and the length that the steps below
        // need.
        if (!channel.sound)
            return kErrBadCommand;
        uint64_t frame;
        // Every unit is reduced to a frame number. Milliseconds use the sound's own frequency and
        // not the channel's current rate: 500 ms at 44100 Hz is frame 22050. Bytes round down to a
        // whole frame, so byte 10 of 16-bit stereo is frame 2. The max with 1 prevents a division
        // by zero.
        if (timeUnit == kTimeUnitPCM)
            frame = position;
        else if (timeUnit == kTimeUnitMS)
            frame = uint64_t(double(position) * double(channel.sound->frequency) / 1000.0);
        else if (timeUnit == kTimeUnitPCMBytes)
            frame = position / unsigned(std::max(1, channel.sound->channels * BytesPerSample(channel.sound->format)));
        else
            return kErrInvalidParam;
        if (channel.sound->isStream)
        {
            // A stream can only be sent back to its start; any other target leaves the channel as
            // it was.
            if (frame != 0)
                return kErrFileCouldNotSeek;
            channel.sound->streamRestart = true;
        }
        else if (frame >= channel.sound->frames)
            return kErrInvalidParam;
        // Positions are 32.32 fixed point, with the frame in the upper half and the fraction in
        // the lower. A seek clears the fraction, so frame 3 is stored as 0x300000000.
        channel.position = frame << 32;
        // Counts each successful seek, even one to the frame already reached, which comparing
        // positions alone would miss.
        channel.positionEpoch++;
        return kOK;
    });
}

Result Channel::getPosition(unsigned int* position, unsigned int timeUnit)
{
    if (!position)
        return kErrInvalidParam;
    return WithChannel(m_Id, [position, timeUnit](ChannelObject& channel) {
        uint64_t frame = channel.position >> 32;
        // Brings a stream's position back within one pass: frame 1200 of a 1000-frame stream reads
        // as 200. The length test avoids a modulo by zero.
        if (channel.sound && channel.sound->isStream && channel.sound->frames > 0)
            frame %= channel.sound->frames;
        float frequency = channel.sound ? channel.sound->frequency : channel.frequency;
        // Reverses the conversions of setPosition: frame 22050 at 44100 Hz gives 500 ms. A
        // frequency of 0 gives 0 ms and no division. Byte positions need a sound, and without one
        // the unit is refused.
        if (timeUnit == kTimeUnitPCM)
            *position = unsigned(frame);
        else if (timeUnit == kTimeUnitMS)
            *position = frequency > 0.0f ? unsigned(double(frame) * 1000.0 / double(frequency)) : 0;
        else if (timeUnit == kTimeUnitPCMBytes && channel.sound)
            *position = unsigned(frame * uint64_t(channel.sound->channels * BytesPerSample(channel.sound->format)));
        else
            return kErrInvalidParam;
        return kOK;
    });
}

Result Channel::set3DAttributes(const Vector* position, const Vector* velocity)
{
    return WithChannel(m_Id, [position, velocity](ChannelObject& channel) {
        // Only a channel in 3D mode accepts attributes. Either pointer may be null to leave that
        // value unchanged.
        if (!(channel.mode & kMode3D))
            return kErrNeedsSoftware;
        if (position)
            channel.position3D = *position;
        if (velocity)
            channel.velocity3D = *velocity;
        return kOK;
    });
}

Result Channel::get3DAttributes(Vector* position, Vector* velocity)
{
    return WithChannel(m_Id, [position, velocity](ChannelObject& channel) {
        if (position)
            *position = channel.position3D;
        if (velocity)
            *velocity = channel.velocity3D;
        return kOK;
    });
}

Result Channel::set3DMinMaxDistance(float minDistance, float maxDistance)
{
    // The comparisons are negated so that NaN fails them as well. Equal distances are accepted,
    // and so is an infinite maximum.
    if (!(minDistance >= 0.0f) || !(maxDistance >= minDistance))
        return kErrInvalidParam;
    return WithChannelLevel(m_Id, [minDistance, maxDistance](ChannelObject& channel) {
        channel.minDistance = minDistance;
        channel.maxDistance = maxDistance;
        return kOK;
    });
}

Result Channel::set3DPanLevel(float level)
{
    if (!Finite(level))
        return kErrInvalidParam;
    return WithChannelLevel(m_Id, [level](ChannelObject& channel) {
        channel.panLevel = std::min(std::max(level, 0.0f), 1.0f);
        return kOK;
    });
}

Result Channel::set3DSpread(float degrees)
{
    if (!Finite(degrees))
        return kErrInvalidParam;
    return WithChannel(m_Id, [degrees](ChannelObject& channel) {
        channel.spread = std::min(std::max(degrees, 0.0f), 360.0f);
        return kOK;
    });
}

Result Channel::set3DDopplerLevel(float level)
{
    if (!Finite(level))
        return kErrInvalidParam;
    return WithChannel(m_Id, [level](ChannelObject& channel) {
        channel.dopplerLevel = std::min(std::max(level, 0.0f), 5.0f);
        return kOK;
    });
}

Result Channel::setChannelGroup(ChannelGroup group)
{
    return WithChannel(m_Id, [group](ChannelObject& channel) {
        GroupObject* target = Lookup<GroupObject>(group.GetId(), kKindGroup);
        // A group of another system is refused just like a missing one.
        if (!target || target->system != channel.system)
            return kErrInvalidHandle;
        // The group is kept by id and not by pointer, and getChannelGroup builds its handle from
        // that id.
        channel.groupId = target->id;
        return kOK;
    });
}

Result Channel::getChannelGroup(ChannelGroup* group)
{
    if (!group)
        return kErrInvalidParam;
    return WithChannel(m_Id, [group](ChannelObject& channel) {
        *group = ChannelGroup(channel.groupId);
        return kOK;
    });
}

Result Channel::setDelay(int delayType, unsigned int hi, unsigned int lo)
{
    Result result = NoteKitCall("Channel::setDelay", "%d, %u, %u", delayType, hi, lo);
    if (result != kOK)
        return result;
    if (delayType != kDelayDSPClockStart && delayType != kDelayDSPClockEnd)
        return kErrInvalidParam;
    return WithChannel(m_Id, [delayType, hi, lo](ChannelObject& channel) {
        // hi must be widened before the shift, since shifting a 32-bit value by 32 is undefined.
        // Halves 1 and 5 give clock 4294967301.
        uint64_t clock = (uint64_t(hi) << 32) | lo;
        if (delayType == kDelayDSPClockStart)
            channel.startClock = clock;
        else
        {
            channel.endClock = clock;
            // An end clock of 0 removes the end. The start clock needs no such flag and is stored
            // as given.
            channel.hasEndClock = clock != 0;
        }
        return kOK;
    });
}

Result Channel::getDelay(int delayType, unsigned int* hi, unsigned int* lo)
{
    return WithChannel(m_Id, [delayType, hi, lo](ChannelObject& channel) {
        uint64_t clock = delayType == kDelayDSPClockStart ? channel.startClock : channel.endClock;
        // Either half may be null when the caller doesn't want it.
        if (hi)
            *hi = unsigned(clock >> 32);
        if (lo)
            *lo = unsigned(clock & 0xffffffffu);
        return kOK;
    });
}

Result Channel::setUserData(void* userdata)
{
    return WithChannel(m_Id, [userdata](ChannelObject& channel) {
        channel.userdata = userdata;
        return kOK;
    });
}

Result Channel::getUserData(void** userdata)
{
    if (!userdata)
        return kErrInvalidParam;
    *userdata = nullptr;
    // The output was cleared beforehand, so with an invalid handle the caller reads null and not a
    // leftover value.
    return WithChannel(m_Id, [userdata](ChannelObject& channel) {
        *userdata = channel.userdata;
        return kOK;
    });
}

Result Channel::getCurrentSound(Sound* sound)
{
    if (!sound)
        return kErrInvalidParam;
    // The handle is built from the stored id without a lookup, so kOK says nothing about whether
    // the sound itself still exists.
    return WithChannel(m_Id, [sound](ChannelObject& channel) {
        *sound = Sound(channel.soundId);
        return kOK;
    });
}

Result Channel::getSpectrum(float* spectrum, int count, int channelOffset, int windowType)
{
    if (!spectrum || channelOffset < 0 || channelOffset > 1)
        return kErrInvalidParam;
    return WithChannel(m_Id, [=](ChannelObject& channel) {
        // The buffer is allocated on demand. Filled with zeros, it makes the first reading on such
        // a channel silence.
        if (channel.history.empty())
            channel.history.assign(kChannelHistoryFrames * 2, 0.0f);
        // count and windowType are not checked above; a false from Compute becomes
        // kErrInvalidParam.
        return Spectrum::Compute(channel.history, channel.historyWrite, channelOffset, count, windowType, spectrum) ? kOK : kErrInvalidParam;
    });
}

Result Channel::getWaveData(float* data, int count, int channelOffset)
{
    // count is tested for being positive before the cast, since a negative value would turn into a
    // huge size_t. At most 16384 values can be asked for, from channel 0 or 1.
    if (!data || count <= 0 || size_t(count) > kChannelHistoryFrames || channelOffset < 0 || channelOffset > 1)
        return kErrInvalidParam;
    return WithChannel(m_Id, [=](ChannelObject& channel) {
        if (channel.history.empty())
            channel.history.assign(kChannelHistoryFrames * 2, 0.0f);
        Spectrum::Newest(channel.history, channel.historyWrite, channelOffset, count, data);
        return kOK;
    });
}
} // namespace AudioKit
