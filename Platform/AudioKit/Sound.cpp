/*
 * Implements the sound handle: each method finds its SoundObject by id under the kit lock and
 * returns kErrInvalidHandle when there is none. Format, length and sample bytes are read from the
 * object's SoundData, while mode, user data and the lock flag sit on the object itself. release
 * alone also takes the render guard, and takes it before the kit lock.
 */
#include "Platform/AudioKit/Sound.h"

#include <string.h>

#include <algorithm>

#include "Platform/AudioKit/KitCore.h"

namespace AudioKit
{
namespace
{
typedef std::lock_guard<std::mutex> SoundGuard;
}

Result Sound::release()
{
    Result result = NoteKitCall("Sound::release");
    if (result != kOK)
        return result;
    SystemState* system;
    {
        SoundGuard lock(KitLock());
        SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
        if (!sound)
            return kErrInvalidHandle;
        // This first lookup only finds the system whose render guard is needed. The kit lock is
        // dropped before waiting, because a block in progress needs that lock for its write-back
        // and could not finish otherwise.
        system = sound->system;
    }
    // A block that reads the sound (or calls its user callbacks) finishes first.
    RenderGuard render(*system);
    SoundGuard lock(KitLock());
    // Looked up again because another thread may have released the sound while no lock was held.
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    // Channels still playing this sound end before it is destroyed, or they would go on naming a
    // sound that is gone.
    for (uint64_t id : system->channelSlots)
    {
        ChannelObject* channel = Lookup<ChannelObject>(id, kKindChannel);
        if (channel && channel->soundId == m_Id)
            EndChannelLocked(*system, *channel);
    }
    std::vector<uint64_t>& objects = system->objects;
    for (size_t i = 0; i < objects.size(); i++)
    {
        if (objects[i] == m_Id)
        {
            objects.erase(objects.begin() + long(i));
            break;
        }
    }
    DestroyKitObject(m_Id);
    return kOK;
}

Result Sound::getFormat(int* type, int* format, int* channels, int* bits)
{
    SoundGuard lock(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    // Each out pointer may be null, so a caller can ask for just the fields it wants.
    if (type)
        *type = sound->data->type;
    if (format)
        *format = sound->data->format;
    if (channels)
        *channels = sound->data->channels;
    if (bits)
        *bits = sound->data->bits;
    return kOK;
}

Result Sound::getDefaults(float* frequency, float* volume, float* pan, int* priority)
{
    SoundGuard lock(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    if (frequency)
        *frequency = sound->data->frequency;
    // Volume, pan and priority are the same for every sound; only the frequency comes from its
    // data.
    if (volume)
        *volume = 1.0f;
    if (pan)
        *pan = 0.0f;
    if (priority)
        *priority = 128;
    return kOK;
}

Result Sound::getMode(unsigned int* mode)
{
    if (!mode)
        return kErrInvalidParam;
    SoundGuard lock(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    *mode = sound->mode;
    return kOK;
}

Result Sound::setMode(unsigned int mode)
{
    Result result = NoteKitCall("Sound::setMode", "0x%x", mode);
    if (result != kOK)
        return result;
    SoundGuard lock(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    // Loop bits and 2D/3D bits form two groups, and a group changes only if mode names a bit of
    // it. Passing kModeLoopNormal alone replaces the loop setting and leaves a 3D sound 3D. Other
    // bits are ignored and still give kOK.
    const unsigned int loopBits = kModeLoopOff | kModeLoopNormal | kModeLoopBidi;
    if (mode & loopBits)
        sound->mode = (sound->mode & ~loopBits) | (mode & loopBits);
    if (mode & (kMode2D | kMode3D))
        sound->mode = (sound->mode & ~unsigned(kMode2D | kMode3D)) | (mode & (kMode2D | kMode3D));
    // This bit can be switched on here but not off: leaving it out of mode keeps it as it was.
    if (mode & kMode3DCustomRolloff)
        sound->mode |= kMode3DCustomRolloff;
    return kOK;
}

Result Sound::getLength(unsigned int* length, unsigned int timeUnit)
{
    if (!length)
        return kErrInvalidParam;
    SoundGuard lock(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    const SoundData& data = *sound->data;
    switch (timeUnit)
    {
        case kTimeUnitPCM:
            *length = data.frames;
            return kOK;
        // Truncated to whole milliseconds: 22050 frames at 44100 Hz give 500. A frequency of 0
        // gives length 0 instead of a division by zero.
        case kTimeUnitMS:
            *length = data.frequency > 0.0f ? unsigned(double(data.frames) * 1000.0 / double(data.frequency)) : 0;
            return kOK;
        // The size as samples in the sound's format: 48000 frames of 16-bit stereo are 192000
        // bytes.
        case kTimeUnitPCMBytes:
            *length = unsigned(uint64_t(data.frames) * uint64_t(data.channels) * uint64_t(BytesPerSample(data.format)));
            return kOK;
        // Sounds with no encoded size recorded report their sample bytes instead.
        case kTimeUnitRawBytes:
            *length = unsigned(data.encodedSize ? data.encodedSize : data.bytes.size());
            return kOK;
        default:
            return kErrInvalidParam;
    }
}

// Counts vector capacity, not size, so reserved but unused memory is included. Only window is
// scaled, as it holds floats and bytes is counted in bytes.
Result Sound::getMemoryInfo(unsigned int* memoryUsed)
{
    if (!memoryUsed)
        return kErrInvalidParam;
    SoundGuard lock(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    *memoryUsed = unsigned(sizeof(SoundObject) + sizeof(SoundData) + sound->data->bytes.capacity() + sound->data->window.capacity() * sizeof(float));
    return kOK;
}

Result Sound::lock(unsigned int offset, unsigned int length, void** p1, void** p2, unsigned int* l1, unsigned int* l2)
{
    Result result = NoteKitCall("Sound::lock", "%u, %u", offset, length);
    if (result != kOK)
        return result;
    if (!p1 || !p2 || !l1 || !l2)
        return kErrInvalidParam;
    SoundGuard guard(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    SoundData& data = *sound->data;
    // A stream is decoded as it is read and has no complete sample buffer to point into.
    if (data.isStream)
        return kErrBadCommand;
    const size_t size = data.bytes.size();
    if (size == 0 || offset >= size)
        return kErrInvalidParam;
    // Cutting length to the buffer keeps the two parts from overlapping. With 1000 bytes, offset
    // 900 and length 300, p1 covers the last 100 bytes and p2 the first 200. If the range fits
    // before the end, l2 is 0 and p2 is null.
    length = unsigned(std::min<size_t>(length, size));
    *p1 = data.bytes.data() + offset;
    *l1 = unsigned(std::min<size_t>(length, size - offset));
    *l2 = length - *l1;
    *p2 = *l2 ? data.bytes.data() : nullptr;
    sound->locked = true;
    return kOK;
}

// The pointers and lengths are not read: lock handed out the sound's own bytes, so writes are
// already in place and only the flag remains to clear.
Result Sound::unlock(void* p1, void* p2, unsigned int l1, unsigned int l2)
{
    SoundGuard guard(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    sound->locked = false;
    return kOK;
}

Result Sound::getUserData(void** userdata)
{
    if (!userdata)
        return kErrInvalidParam;
    SoundGuard lock(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    *userdata = sound->userdata;
    return kOK;
}

Result Sound::setUserData(void* userdata)
{
    SoundGuard lock(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    sound->userdata = userdata;
    return kOK;
}

Result Sound::getSystemObject(System** system)
{
    if (!system)
        return kErrInvalidParam;
    SoundGuard lock(KitLock());
    SoundObject* sound = Lookup<SoundObject>(m_Id, kKindSound);
    if (!sound)
        return kErrInvalidHandle;
    *system = sound->system->api;
    return kOK;
}
} // namespace AudioKit
