/*
 * Implements the system object that owns a kit's sounds, channels, groups, DSP units and reverbs
 * and starts its output. Settings are stored in a shared SystemState. init() then builds the slot
 * table and master group and starts the output, and the create and play calls need that to have
 * succeeded. Objects are registered under numeric ids, and handles carry only the id, looked up
 * again on use. State is guarded by the kit lock, which is released before user callbacks run.
 * close() stops the output and destroys the objects; release() also deletes the system.
 */
#include "Platform/AudioKit/System.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include "Platform/AudioKit/DSPEffect.h"
#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/KitOutput.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/SoundDecoder.h"
#include "Platform/AudioKit/StreamSource.h"

namespace AudioKit
{
namespace
{
// The mutex is not recursive, so a function that takes the kit lock must not be called with it
// held. Functions ending in Locked expect the caller to hold it already.
typedef std::lock_guard<std::mutex> KitGuard;

// Copies at most length - 1 bytes and always terminates the result: "Speakers" into a buffer of 5
// gives "Spea". The cut is by bytes, so it can fall inside a multi-byte character.
void CopyName(const std::string& text, char* name, int length)
{
    // A null buffer or a length of zero or less is left untouched; there would be no room even for
    // the terminator.
    if (!name || length <= 0)
        return;
    size_t n = std::min(text.size(), size_t(length - 1));
    memcpy(name, text.data(), n);
    name[n] = 0;
}

// A user-fed stream: the creator's PCM callback fills each read.
class UserPCMStream : public StreamSource
{
public:
    // Keeps the sound's id instead of a pointer, and builds a fresh Sound handle from it for each
    // callback.
    UserPCMStream(uint64_t soundId, PCMReadCallback read, PCMSetPosCallback setPosition, int channels)
        : m_SoundId(soundId), m_Read(read), m_SetPosition(setPosition), m_Channels(channels) {}
    // Reports the full frame count whatever the callback does, so a user stream never signals its
    // end through a short read.
    size_t Read(float* out, size_t frames) override
    {
        // Zeroed first, so whatever the callback leaves unwritten, or the whole block when there
        // is no callback, plays as silence.
        memset(out, 0, frames * size_t(m_Channels) * sizeof(float));
        // The callback's size is in bytes, not frames: 512 stereo frames are 512 x 2 x 4 = 4096
        // bytes.
        if (m_Read)
            m_Read(Sound(m_SoundId), out, unsigned(frames * size_t(m_Channels) * sizeof(float)));
        return frames;
    }
    // Asks the creator to go back to PCM position 0. Without a position callback it still
    // succeeds, and the next Read simply continues with whatever the creator supplies.
    bool Rewind() override
    {
        if (m_SetPosition)
            m_SetPosition(Sound(m_SoundId), 0, 0, kTimeUnitPCM);
        return true;
    }

private:
    uint64_t m_SoundId;
    PCMReadCallback m_Read;
    PCMSetPosCallback m_SetPosition;
    int m_Channels;
};

// Reads a raw source whole.
Result ReadRaw(const SoundSource& source, std::vector<uint8_t>& out)
{
    // Memory source: the bytes are copied, so the result does not depend on the caller's buffer
    // afterwards.
    if (source.data)
    {
        out.assign(source.data, source.data + source.size);
        return kOK;
    }
    if (source.open)
    {
        unsigned int size = 0;
        void* handle = nullptr;
        void* user = nullptr;
        // If the open callback fails, its error is returned and close is not called, since no
        // handle was obtained.
        Result result = source.open(source.name, 0, &size, &handle, &user);
        if (result != kOK)
            return result;
        out.clear();
        uint8_t chunk[4096];
        for (;;)
        {
            unsigned int got = 0;
            // A missing read callback counts as an immediate end of file, which gives an empty but
            // successful result.
            result = source.read ? source.read(handle, chunk, sizeof(chunk), &got, user) : kErrFileEOF;
            // Capped to the chunk, so a callback that reports more than it was asked for cannot
            // make the insert below run past the buffer.
            got = std::min<unsigned>(got, sizeof(chunk));
            // Appended before the result is tested, because the read that reports end of file may
            // also deliver the last bytes.
            out.insert(out.end(), chunk, chunk + got);
            // Also ends on a read of zero bytes, which would otherwise loop forever, and once the
            // total passes 1 GiB. The size is tested after appending, so the total can exceed that
            // by at most one chunk.
            if (result != kOK || got == 0 || out.size() > (size_t(1) << 30))
                break;
        }
        if (source.close)
            source.close(handle, user);
        // End of file is the normal way out and counts as success; other errors are passed on.
        return result == kOK || result == kErrFileEOF ? kOK : result;
    }
    FILE* file = fopen(source.path.c_str(), "rb");
    if (!file)
        return kErrFileNotFound;
    fseeko(file, 0, SEEK_END);
    int64_t size = ftello(file);
    // Offset and length are clamped to the file, and length 0 means up to the end. For a 1000-byte
    // file, offset 200 with length 0 or 900 gives 800 bytes, and offset 1200 gives begin 1000 and
    // no bytes.
    int64_t begin = std::min<int64_t>(source.offset, std::max<int64_t>(0, size));
    int64_t length = source.length ? std::min<int64_t>(source.length, size - begin) : size - begin;
    out.resize(size_t(std::max<int64_t>(0, length)));
    fseeko(file, begin, SEEK_SET);
    size_t got = out.empty() ? 0 : fread(out.data(), 1, out.size(), file);
    fclose(file);
    // A short read shrinks the buffer to what really arrived, so no zero padding is taken for
    // audio.
    out.resize(got);
    return kOK;
}

// Works from a copy of the channel ids, because RefreshRolloff takes the kit lock itself and calls
// user code. A channel that ends in between is skipped there when its lookup fails.
void RefreshAllRolloff(SystemState* state)
{
    std::vector<uint64_t> channels;
    {
        KitGuard lock(KitLock());
        if (!state->rolloff)
            return;
        for (uint64_t id : state->channelSlots)
        {
            if (id)
                channels.push_back(id);
        }
    }
    for (uint64_t id : channels)
        RefreshRolloff(state, id);
}

// Call with the kit lock held. It destroys each object listed in the state and clears the lists
// that refer to them by id, so nothing keeps an id of a destroyed object.
void DestroyAllObjects(SystemState& state)
{
    for (uint64_t id : state.objects)
        DestroyKitObject(id);
    state.objects.clear();
    // Empties the slots but keeps their number; init() sizes the table anew.
    state.channelSlots.assign(state.channelSlots.size(), 0);
    state.rootGroups.clear();
    state.masterGroupId = 0;
}

// Call with the kit lock held. The group is recorded in objects, which is how DestroyAllObjects
// finds it later; adding it to rootGroups is left to the caller.
GroupObject* NewGroup(SystemState& state, const char* name)
{
    GroupObject* group = new GroupObject();
    group->system = &state;
    group->kind = kKindGroup;
    group->name = name ? name : "";
    // Must come before the next line, which relies on the id that registration gives the group.
    RegisterKitObject(group);
    state.objects.push_back(group->id);
    return group;
}
// A slot of 0 is empty, and the lowest one wins: {7, 0, 9, 0} gives 1. Returns -1 when all are
// taken.
int FirstFreeChannelSlot(const std::vector<uint64_t>& slots)
{
    for (size_t i = 0; i < slots.size(); i++)
    {
        if (slots[i] == 0)
            return int(i);
    }
    return -1;
}

// A new channel in a slot on the master group, registered and seated; the caller sets what it plays.
ChannelObject* SeatNewChannelLocked(SystemState& system, int slot, bool paused, uint64_t* id)
{
    // The slot must be in range and already emptied: its id is overwritten below, and a channel
    // still seated there would stay in objects without a slot.
    ChannelObject* created = new ChannelObject();
    created->system = &system;
    created->kind = kKindChannel;
    created->slot = slot;
    created->groupId = system.masterGroupId;
    created->paused = paused;
    *id = RegisterKitObject(created);
    system.objects.push_back(*id);
    system.channelSlots[size_t(slot)] = *id;
    return created;
}

} // namespace

// Call with the kit lock held. Unlinks the channel from its slot, its sound and the object list,
// then destroys it; the caller must not use the reference afterwards.
void EndChannelLocked(SystemState& system, ChannelObject& channel)
{
    // The slot is cleared only if it still holds this channel, so a newer channel seated there is
    // not evicted.
    if (channel.slot >= 0 && size_t(channel.slot) < system.channelSlots.size() && system.channelSlots[size_t(channel.slot)] == channel.id)
        system.channelSlots[size_t(channel.slot)] = 0;
    if (SoundObject* sound = Lookup<SoundObject>(channel.soundId, kKindSound))
    {
        // Likewise, the stream's link is cleared only when it points to this channel, not to a
        // successor.
        if (sound->streamChannel == channel.id)
            sound->streamChannel = 0;
    }
    // Copied first, so the removal and the destruction below don't read the id through the
    // channel.
    uint64_t id = channel.id;
    system.objects.erase(std::remove(system.objects.begin(), system.objects.end(), id), system.objects.end());
    DestroyKitObject(id);
}

// Runs in three steps: measure under the lock, call the user's curve without it, then store the
// gain under the lock again. Call it without the kit lock held.
void RefreshRolloff(SystemState* system, uint64_t channelId)
{
    RolloffCallback callback;
    float distance;
    {
        KitGuard lock(KitLock());
        ChannelObject* channel = Lookup<ChannelObject>(channelId, kKindChannel);
        // Nothing changes for a channel that has ended, a system without a rolloff callback, or a
        // channel that isn't 3D.
        if (!channel || !system->rolloff || !(channel->mode & kMode3D))
            return;
        callback = system->rolloff;
        Vector d = { channel->position3D.x - system->listenerPosition.x, channel->position3D.y - system->listenerPosition.y,
                     channel->position3D.z - system->listenerPosition.z };
        // Straight-line distance scaled by the distance factor: an offset of (3, 0, 4) with factor
        // 2 gives 5 x 2 = 10.
        distance = sqrtf(d.x * d.x + d.y * d.y + d.z * d.z) * system->distanceFactor;
    }
    // Called through the local copy and outside the lock, so the callback may use the kit without
    // deadlocking.
    float gain = callback(Channel(channelId), distance);
    KitGuard lock(KitLock());
    // Looked up again because the channel may have ended while the callback ran; the earlier
    // pointer must not be reused.
    if (ChannelObject* channel = Lookup<ChannelObject>(channelId, kKindChannel))
        channel->rolloffGain = std::isfinite(gain) ? std::max(0.0f, gain) : 0.0f;
}

// On success the caller owns the system and ends it with release(). If the call is refused, the
// out pointer is set to null.
Result System_Create(System** system)
{
    if (!system)
        return kErrInvalidParam;
    Result result = NoteKitCall("System_Create");
    if (result != kOK)
    {
        *system = nullptr;
        return result;
    }
    *system = new System();
    return kOK;
}

// Picks the default output type and wave path, so init() can run without setOutput(). The output
// itself isn't created until init().
System::System() : m_State(new SystemState())
{
    m_State->api = this;
    m_State->outputType = KitOutput::DefaultOutputType();
    m_State->wavPath = KitOutput::DefaultWavPath();
}

System::~System()
{
    // The scratch memory belongs to the state's mix member, so it has to be freed before the state
    // is deleted.
    Mixer::FreeScratch(m_State->mix);
    delete m_State;
}

// Sets up the state under the lock, then creates and starts the output without it, and rolls back
// if the start fails. The format, buffer, speaker and output setters refuse to run once this has
// succeeded.
Result System::init(int maxChannels, unsigned int flags, void* extraDriverData)
{
    Result result = NoteKitCall("System::init", "%d, %u", maxChannels, flags);
    if (result != kOK)
        return result;
    if (maxChannels <= 0 || maxChannels > 4093)
        return kErrInvalidParam;
    {
        KitGuard lock(KitLock());
        if (m_State->initialized)
            return kErrInitialized;
        // With no device to play on, autodetect falls back to the silent output instead of
        // failing. The stored type changes too, so getOutput() then reports no sound.
        if (m_State->outputType == kOutputAutodetect && KitOutput::CountDrivers(kOutputAutodetect) == 0)
            m_State->outputType = kOutputNoSound;
        m_State->maxChannels = maxChannels;
        // The number of slots is fixed here until the next init(), and bounds both the playable
        // indices and the number of simultaneous channels.
        m_State->channelSlots.assign(size_t(maxChannels), 0);
        GroupObject* master = NewGroup(*m_State, "master");
        master->isMaster = true;
        m_State->masterGroupId = master->id;
        m_State->rootGroups.push_back(master->id);
        m_State->records.assign(8, RecordState());
    }
    std::unique_ptr<KitOutput> output = KitOutput::Create(m_State->outputType, m_State->wavPath);
    {
        KitGuard lock(KitLock());
        // Set before Start, so whatever the output runs while starting already sees an initialized
        // system.
        m_State->initialized = true;
        m_State->everInitialized = true;
    }
    result = output->Start(*m_State);
    if (result != kOK)
    {
        KitGuard lock(KitLock());
        // Undoes the setup, master group included, so init() can be tried again. The new output is
        // destroyed with its local pointer, as it was never stored in the state.
        m_State->initialized = false;
        DestroyAllObjects(*m_State);
        return result;
    }
    m_State->output = std::move(output);
    return kOK;
}

// Also works on a system that was never initialized. Afterwards the settings remain and init() may
// be called again, but handles to the old objects no longer resolve.
Result System::close()
{
    Result result = NoteKitCall("System::close");
    if (result != kOK)
        return result;
    CloseRecordDevices(*m_State);
    // Stopped before the locks below are taken, so this thread doesn't hold them while the output
    // shuts down.
    if (m_State->output)
        m_State->output->Stop();
    // Order matters: render guard, then mixer lock, then kit lock. Code that needs more than one
    // of these should take them in the same order, or two threads can wait for each other.
    RenderGuard render(*m_State);
    std::lock_guard<std::recursive_mutex> mixer(m_State->mixerLock);
    // Moved into a local declared before the kit guard. Locals are destroyed in reverse order, so
    // the output goes after the kit lock is released but while the mixer lock and render guard are
    // still held.
    std::unique_ptr<KitOutput> output = std::move(m_State->output);
    KitGuard lock(KitLock());
    m_State->initialized = false;
    DestroyAllObjects(*m_State);
    return kOK;
}

Result System::release()
{
    Result result = NoteKitCall("System::release");
    if (result != kOK)
        return result;
    close();
    // The object is gone after this line, so neither this method nor its caller may touch it
    // again.
    delete this;
    return kOK;
}

// Meant to be called regularly: device-change notices, custom rolloff gains and the output's own
// update are all driven from here.
Result System::update()
{
    Result result = NoteKitCall("System::update");
    if (result != kOK)
        return result;
    SystemCallback callback = nullptr;
    {
        KitGuard lock(KitLock());
        if (!m_State->initialized)
            return kErrUninitialized;
        if (m_State->deviceListChanged)
        {
            // Cleared before the callback runs, so several changes between two updates give one
            // notice, and a change during the callback is kept for the next update.
            m_State->deviceListChanged = false;
            callback = m_State->callback;
        }
    }
    // Called after the lock is released, so the handler can call back into the system, for example
    // to count the drivers again.
    if (callback)
        callback(this, kSystemCallbackDeviceListChanged, nullptr, nullptr);
    RefreshAllRolloff(m_State);
    if (m_State->output)
        m_State->output->Update(*m_State);
    return kOK;
}

// Allowed only before init() or after close(), and only for the four types tested below.
Result System::setOutput(int outputType)
{
    Result result = NoteKitCall("System::setOutput", "%d", outputType);
    if (result != kOK)
        return result;
    KitGuard lock(KitLock());
    if (m_State->initialized)
        return kErrInitialized;
    if (outputType != kOutputAutodetect && outputType != kOutputNoSound && outputType != kOutputManual && outputType != kOutputWavWriter)
        return kErrInvalidParam;
    m_State->outputType = outputType;
    // Driver numbers count within one output type, so an old choice would mean nothing for the new
    // one.
    m_State->driver = 0;
    return kOK;
}

Result System::getOutput(int* outputType)
{
    if (!outputType)
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    *outputType = m_State->outputType;
    return kOK;
}

// Needs no init(), so a game can list the drivers and choose one first.
Result System::getNumDrivers(int* count)
{
    Result result = NoteKitCall("System::getNumDrivers");
    if (result != kOK)
        return result;
    if (!count)
        return kErrInvalidParam;
    int type;
    {
        KitGuard lock(KitLock());
        type = m_State->outputType;
    }
    *count = KitOutput::CountDrivers(type);
    return kOK;
}

Result System::getDriver(int* driver)
{
    Result result = NoteKitCall("System::getDriver");
    if (result != kOK)
        return result;
    if (!driver)
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    *driver = m_State->driver;
    return kOK;
}

// Can be called before init(), to choose the driver to start with, or while running, to switch
// devices.
Result System::setDriver(int driver)
{
    Result result = NoteKitCall("System::setDriver", "%d", driver);
    if (result != kOK)
        return result;
    int type;
    {
        KitGuard lock(KitLock());
        type = m_State->outputType;
    }
    int count = KitOutput::CountDrivers(type);
    // -1 is accepted as a request for the default and is stored as driver 0 below. With no drivers
    // at all, -1 is the only value that passes.
    if (driver < -1 || driver >= count)
        return kErrInvalidParam;
    bool restart;
    {
        KitGuard lock(KitLock());
        m_State->driver = std::max(0, driver);
        // Only a started autodetect output is restarted; for other types the number is just
        // stored.
        restart = m_State->initialized && type == kOutputAutodetect && m_State->output;
    }
    // A running device output moves to the driver.
    if (restart)
    {
        m_State->output->Stop();
        // The same output object starts again and reads the new driver from the state, so a device
        // that fails to open shows up as this call's result.
        return m_State->output->Start(*m_State);
    }
    return kOK;
}

Result System::getDriverInfo(int driver, char* name, int nameLength)
{
    int type;
    {
        KitGuard lock(KitLock());
        type = m_State->outputType;
    }
    // An out-of-range driver is an error, but a null name is not: CopyName then writes nothing and
    // the call succeeds, so it can serve to test an index.
    if (driver < 0 || driver >= KitOutput::CountDrivers(type))
        return kErrInvalidParam;
    CopyName(KitOutput::DriverName(type, driver), name, nameLength);
    return kOK;
}

Result System::getDriverCaps(int driver, unsigned int* caps, int* minFrequency, int* maxFrequency, int* speakerMode)
{
    Result result = NoteKitCall("System::getDriverCaps", "%d", driver);
    if (result != kOK)
        return result;
    int type;
    {
        KitGuard lock(KitLock());
        type = m_State->outputType;
    }
    if (driver < 0 || driver >= KitOutput::CountDrivers(type))
        return kErrInvalidParam;
    // Capability bits come only from an injected driver list used with autodetect; otherwise they
    // are 0.
    unsigned int driverCaps = 0;
    if (const std::vector<InjectedDriver>* drivers = InjectedOutputDrivers(); drivers && type == kOutputAutodetect)
        driverCaps = (*drivers)[size_t(driver)].caps;
    if (caps)
        *caps = driverCaps;
    if (minFrequency)
        *minFrequency = 8000;
    if (maxFrequency)
        *maxFrequency = 192000;
    if (speakerMode)
        *speakerMode = KitOutput::DriverSpeakerMode(type, driver);
    return kOK;
}

Result System::setSpeakerMode(int speakerMode)
{
    Result result = NoteKitCall("System::setSpeakerMode", "%d", speakerMode);
    if (result != kOK)
        return result;
    KitGuard lock(KitLock());
    if (m_State->initialized)
        return kErrInitialized;
    // Tested before the range check, so this mode gets its own error instead of the general
    // invalid parameter.
    if (speakerMode == kSpeakerModeProLogic)
        return kErrUnsupportedSpeakerMode;
    if (speakerMode < kSpeakerModeRaw || speakerMode > kSpeakerMode7Point1)
        return kErrInvalidParam;
    m_State->speakerMode = speakerMode;
    return kOK;
}

Result System::getSpeakerMode(int* speakerMode)
{
    if (!speakerMode)
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    *speakerMode = m_State->speakerMode;
    return kOK;
}

Result System::setDSPBufferSize(unsigned int length, int count)
{
    Result result = NoteKitCall("System::setDSPBufferSize", "%u, %d", length, count);
    if (result != kOK)
        return result;
    KitGuard lock(KitLock());
    if (m_State->initialized)
        return kErrInitialized;
    // Accepts blocks of 64 to 16384 and 2 to 16 buffers. Both values are checked before either is
    // stored, so a refused call changes nothing.
    if (length < 64 || length > 16384 || count < 2 || count > 16)
        return kErrInvalidParam;
    m_State->dspLength = length;
    m_State->dspCount = count;
    return kOK;
}

Result System::getDSPBufferSize(unsigned int* length, int* count)
{
    Result result = NoteKitCall("System::getDSPBufferSize");
    if (result != kOK)
        return result;
    KitGuard lock(KitLock());
    if (length)
        *length = m_State->dspLength;
    if (count)
        *count = m_State->dspCount;
    return kOK;
}

Result System::setSoftwareFormat(int rate, int format, int outputChannels, int maxInputChannels, int resampler)
{
    Result result = NoteKitCall("System::setSoftwareFormat", "%d, %d, %d, %d, %d", rate, format, outputChannels, maxInputChannels, resampler);
    if (result != kOK)
        return result;
    KitGuard lock(KitLock());
    if (m_State->initialized)
        return kErrInitialized;
    // The five values are accepted or refused together, so one bad value leaves the earlier format
    // whole. The format and resampler tests rely on the numeric order of their constants.
    if (rate < 8000 || rate > 192000 || format < kFormatPCM8 || format > kFormatPCMFloat || outputChannels < 0 || outputChannels > 8 ||
        maxInputChannels < 1 || maxInputChannels > 16 || resampler < kResamplerNoInterp || resampler > kResamplerLinear)
        return kErrInvalidParam;
    m_State->rate = rate;
    m_State->format = format;
    m_State->outputChannels = outputChannels;
    m_State->maxInputChannels = maxInputChannels;
    m_State->resampler = resampler;
    return kOK;
}

Result System::getSoftwareFormat(int* rate, int* format, int* outputChannels, int* maxInputChannels, int* resampler, int* bits)
{
    Result result = NoteKitCall("System::getSoftwareFormat");
    if (result != kOK)
        return result;
    KitGuard lock(KitLock());
    if (rate)
        *rate = m_State->rate;
    if (format)
        *format = m_State->format;
    if (outputChannels)
        *outputChannels = m_State->outputChannels;
    if (maxInputChannels)
        *maxInputChannels = m_State->maxInputChannels;
    if (resampler)
        *resampler = m_State->resampler;
    if (bits)
        *bits = BytesPerSample(m_State->format) * 8;
    return kOK;
}

Result System::setStreamBufferSize(unsigned int size, unsigned int timeUnit)
{
    Result result = NoteKitCall("System::setStreamBufferSize", "%u, %u", size, timeUnit);
    if (result != kOK)
        return result;
    // Exactly one of the four units must be given; a combination of unit bits matches none of them
    // and is refused.
    if (size == 0 || (timeUnit != kTimeUnitMS && timeUnit != kTimeUnitPCM && timeUnit != kTimeUnitPCMBytes && timeUnit != kTimeUnitRawBytes))
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    m_State->streamBufferSize = size;
    m_State->streamBufferUnit = timeUnit;
    return kOK;
}

Result System::getStreamBufferSize(unsigned int* size, unsigned int* timeUnit)
{
    KitGuard lock(KitLock());
    if (size)
        *size = m_State->streamBufferSize;
    if (timeUnit)
        *timeUnit = m_State->streamBufferUnit;
    return kOK;
}

Result System::setCallback(SystemCallback callback)
{
    Result result = NoteKitCall("System::setCallback");
    if (result != kOK)
        return result;
    KitGuard lock(KitLock());
    m_State->callback = callback;
    return kOK;
}

// A new callback reaches channels already playing at the next update(), and new ones in
// playSound(). With null, the rolloff pass returns without doing anything.
Result System::set3DRolloffCallback(RolloffCallback callback)
{
    Result result = NoteKitCall("System::set3DRolloffCallback");
    if (result != kOK)
        return result;
    KitGuard lock(KitLock());
    m_State->rolloff = callback;
    return kOK;
}

Result System::set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale)
{
    Result result = NoteKitCall("System::set3DSettings", "%g, %g, %g", dopplerScale, distanceFactor, rolloffScale);
    if (result != kOK)
        return result;
    // Written as negated comparisons so that NaN is refused too: NaN >= 0 is false, while a plain
    // test for "< 0" would let it through. The distance factor must be above zero.
    if (!(dopplerScale >= 0.0f) || !(distanceFactor > 0.0f) || !(rolloffScale >= 0.0f))
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    m_State->dopplerScale = dopplerScale;
    m_State->distanceFactor = distanceFactor;
    m_State->rolloffScale = rolloffScale;
    return kOK;
}

Result System::get3DSettings(float* dopplerScale, float* distanceFactor, float* rolloffScale)
{
    KitGuard lock(KitLock());
    if (dopplerScale)
        *dopplerScale = m_State->dopplerScale;
    if (distanceFactor)
        *distanceFactor = m_State->distanceFactor;
    if (rolloffScale)
        *rolloffScale = m_State->rolloffScale;
    return kOK;
}

Result System::set3DListenerAttributes(int listener, const Vector* position, const Vector* velocity, const Vector* forward, const Vector* up)
{
    Result result = NoteKitCall("System::set3DListenerAttributes", "%d", listener);
    if (result != kOK)
        return result;
    // There is a single listener, number 0.
    if (listener != 0)
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    // A null pointer leaves that attribute as it was, so the position can be moved alone. Custom
    // rolloff follows the new position at the next update().
    if (position)
        m_State->listenerPosition = *position;
    if (velocity)
        m_State->listenerVelocity = *velocity;
    if (forward)
        m_State->listenerForward = *forward;
    if (up)
        m_State->listenerUp = *up;
    return kOK;
}

Result System::get3DListenerAttributes(int listener, Vector* position, Vector* velocity, Vector* forward, Vector* up)
{
    if (listener != 0)
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    if (position)
        *position = m_State->listenerPosition;
    if (velocity)
        *velocity = m_State->listenerVelocity;
    if (forward)
        *forward = m_State->listenerForward;
    if (up)
        *up = m_State->listenerUp;
    return kOK;
}

Result System::getMasterChannelGroup(ChannelGroup* group)
{
    Result result = NoteKitCall("System::getMasterChannelGroup");
    if (result != kOK)
        return result;
    if (!group)
        return kErrInvalidParam;
    // The master group is made by init() and destroyed by close(), so a handle fetched earlier
    // doesn't survive a restart.
    KitGuard lock(KitLock());
    if (!m_State->initialized)
        return kErrUninitialized;
    *group = ChannelGroup(m_State->masterGroupId);
    return kOK;
}

Result System::createChannelGroup(const char* name, ChannelGroup* group)
{
    Result result = NoteKitCall("System::createChannelGroup", "%s", name ? name : "null");
    if (result != kOK)
        return result;
    if (!group)
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    if (!m_State->initialized)
        return kErrUninitialized;
    GroupObject* created = NewGroup(*m_State, name);
    // A new group starts at the root, beside the master group.
    m_State->rootGroups.push_back(created->id);
    *group = ChannelGroup(created->id);
    return kOK;
}

Result System::createStream(const char* nameOrData, unsigned int mode, CreateSoundExInfo* info, Sound* sound)
{
    // The flag is the only difference; validation and setup are shared with createSound().
    return createSound(nameOrData, mode | kModeCreateStream, info, sound);
}

// Works in stages: choose the source, load or open the audio without the kit lock, register the
// object, then let a user callback fill it. The sound handle is written last, so it stays empty if
// a later stage fails.
Result System::createSound(const char* nameOrData, unsigned int mode, CreateSoundExInfo* info, Sound* sound)
{
    Result result = NoteKitCall("System::createSound", "0x%x, %d", mode, info ? info->suggestedsoundtype : 0);
    if (result != kOK)
        return result;
    if (!sound)
        return kErrInvalidParam;
    *sound = Sound();
    // The size field must match this build's structure exactly, since the fields read below depend
    // on its layout.
    if (info && info->cbsize != int(sizeof(CreateSoundExInfo)))
        return kErrInvalidParam;
    {
        KitGuard lock(KitLock());
        if (!m_State->initialized)
            return kErrUninitialized;
    }
    const bool stream = (mode & kModeCreateStream) != 0;
    const bool user = (mode & kModeOpenUser) != 0;
    const int suggested = info ? info->suggestedsoundtype : 0;
    SoundSource source;
    if (!user)
    {
        // User file callbacks take precedence over the memory flag and a plain path; nameOrData is
        // then just passed on to the open callback, unchecked.
        if (info && info->useropen)
        {
            source.name = nameOrData;
            source.open = info->useropen;
            source.close = info->userclose;
            source.read = info->userread;
            source.seek = info->userseek;
        }
        else if (mode & kModeOpenMemory)
        {
            // Memory has no end marker, so the byte count in info is required.
            if (!nameOrData || !info || info->length == 0)
                return kErrInvalidParam;
            source.data = reinterpret_cast<const uint8_t*>(nameOrData);
            source.size = info->length;
        }
        else
        {
            if (!nameOrData || !*nameOrData)
                return kErrInvalidParam;
            source.path = nameOrData;
            source.offset = info ? info->fileoffset : 0;
            // For a file, info->length limits the bytes read and 0 means to the end, unlike the
            // memory case, where 0 is an error.
            source.length = info ? info->length : 0;
        }
    }

    std::shared_ptr<SoundData> data(new SoundData());
    if (user || (mode & kModeOpenRaw) || suggested == kSoundTypeRaw)
    {
        // Raw and user audio has no header to describe it, so info must supply a valid channel
        // count, rate and sample format.
        if (!info || info->numchannels <= 0 || info->numchannels > 16 || info->defaultfrequency <= 0 || BytesPerSample(info->format) == 0)
            return kErrInvalidParam;
        data->type = user ? kSoundTypeUser : kSoundTypeRaw;
        data->format = info->format;
        data->bits = BytesPerSample(info->format) * 8;
        data->channels = info->numchannels;
        data->frequency = float(info->defaultfrequency);
        const size_t frameBytes = size_t(info->numchannels) * size_t(BytesPerSample(info->format));
        if (user)
        {
            // For a user sound, length is the size of the PCM in bytes. The cap also bounds the
            // buffer allocated further down to 1 GiB.
            if (info->length > (1u << 30))
                return kErrMemory;
            data->frames = uint32_t(info->length / frameBytes);
            data->isStream = stream;
        }
        else
        {
            // Raw audio is read whole, even if the mode asked for a stream.
            result = ReadRaw(source, data->bytes);
            if (result != kOK)
                return result;
            data->frames = uint32_t(data->bytes.size() / frameBytes);
            // Drops a trailing partial frame: with 2 channels of 2 bytes, 1003 bytes make 250
            // frames and the buffer is cut to 1000.
            data->bytes.resize(size_t(data->frames) * frameBytes);
        }
    }
    else
    {
        result = SoundDecoder::Open(source, suggested, stream, *data);
        if (result != kOK)
            return result;
    }
    // Room for 8192 interleaved frames, 16384 values in stereo, is set aside now, so the window
    // can grow that far without reallocating.
    if (data->isStream)
        data->window.reserve(size_t(8192) * size_t(data->channels));

    SoundObject* object = new SoundObject();
    object->system = m_State;
    object->kind = kKindSound;
    object->data = data;
    unsigned int soundMode = mode;
    // Fills in what the caller left open: 2D when neither 2D nor 3D is given, and no looping when
    // no loop flag is.
    if (!(soundMode & (kMode2D | kMode3D)))
        soundMode |= kMode2D;
    if (!(soundMode & (kModeLoopOff | kModeLoopNormal | kModeLoopBidi)))
        soundMode |= kModeLoopOff;
    object->mode = soundMode;
    object->userdata = info ? info->userdata : nullptr;
    object->pcmSetPosition = info ? info->pcmsetposcallback : nullptr;
    uint64_t id;
    {
        KitGuard lock(KitLock());
        // Checked a second time because the lock was free while the source was loaded, and close()
        // may have run meanwhile. The object isn't registered yet, so it is deleted directly.
        if (!m_State->initialized)
        {
            delete object;
            return kErrUninitialized;
        }
        id = RegisterKitObject(object);
        m_State->objects.push_back(id);
    }
    // Comes after registration because the callbacks are handed a Sound built from the id. info
    // can't be null here: the user branch above has already refused that.
    if (user)
    {
        if (stream)
            data->stream.reset(new UserPCMStream(id, info->pcmreadcallback, info->pcmsetposcallback, data->channels));
        else
        {
            // Filled once now, in pieces of at most 4096 floats' worth of bytes.
            data->bytes.assign(size_t(data->frames) * size_t(data->channels) * size_t(BytesPerSample(data->format)), 0);
            // 40000 bytes arrive as 16384, 16384 and 7232. Without a callback the loop doesn't run
            // and the zeros stay. The kit lock isn't held, so the callback may call the kit.
            for (size_t at = 0; info->pcmreadcallback && at < data->bytes.size();)
            {
                size_t n = std::min<size_t>(data->bytes.size() - at, 4096 * sizeof(float));
                info->pcmreadcallback(Sound(id), data->bytes.data() + at, unsigned(n));
                at += n;
            }
        }
    }
    *sound = Sound(id);
    return kOK;
}

// A non-negative index names the slot and replaces whatever plays there; a negative one takes a
// free slot or, failing that, that of the least important channel.
Result System::playSound(int channelIndex, Sound sound, bool paused, Channel* channel)
{
    Result result = NoteKitCall("System::playSound", "%d, %d", channelIndex, paused ? 1 : 0);
    if (result != kOK)
        return result;
    if (channel)
        *channel = Channel();
    uint64_t newId = 0;
    {
        KitGuard lock(KitLock());
        if (!m_State->initialized)
            return kErrUninitialized;
        SoundObject* soundObject = Lookup<SoundObject>(sound.GetId(), kKindSound);
        // A sound from another system is refused, because its channel would be seated in the wrong
        // slot table.
        if (!soundObject || soundObject->system != m_State)
            return kErrInvalidHandle;
        if (soundObject->locked)
            return kErrAlreadyLocked;
        int slot = -1;
        std::vector<uint64_t>& slots = m_State->channelSlots;
        if (channelIndex >= 0)
        {
            if (size_t(channelIndex) >= slots.size())
                return kErrInvalidParam;
            slot = channelIndex;
        }
        else
        {
            slot = FirstFreeChannelSlot(slots);
            if (slot < 0)
            {
                // The least important channel gives way (larger numbers matter less).
                int worst = -1;
                int worstPriority = -1;
                for (size_t i = 0; i < slots.size(); i++)
                {
                    ChannelObject* playing = Lookup<ChannelObject>(slots[i], kKindChannel);
                    // With >=, the highest index wins among equals: priorities 200, 128, 200 give
                    // slot 2.
                    if (playing && playing->priority >= worstPriority)
                    {
                        worst = int(i);
                        worstPriority = playing->priority;
                    }
                }
                // Only channels with priority 128 or more can be displaced this way. If all are
                // below that, the new sound is refused and nothing is stopped.
                if (worst < 0 || worstPriority < 128)
                    return kErrChannelAlloc;
                slot = worst;
            }
        }
        if (ChannelObject* old = Lookup<ChannelObject>(slots[size_t(slot)], kKindChannel))
            EndChannelLocked(*m_State, *old);
        // A stream has one read position, so it can play on only one channel. Starting it in slot
        // 5 while it plays in slot 2 ends the channel in slot 2 and restarts the stream from the
        // beginning.
        if (soundObject->data->isStream)
        {
            if (ChannelObject* previous = Lookup<ChannelObject>(soundObject->streamChannel, kKindChannel))
                EndChannelLocked(*m_State, *previous);
            soundObject->data->streamRestart = true;
        }
        ChannelObject* created = SeatNewChannelLocked(*m_State, slot, paused, &newId);
        created->sound = soundObject->data;
        created->soundId = soundObject->id;
        // The channel starts with the sound's frequency and mode.
        created->frequency = soundObject->data->frequency;
        created->mode = soundObject->mode;
        created->startClock = 0;
        if (soundObject->data->isStream)
            soundObject->streamChannel = newId;
    }
    // Done outside the block because it takes the kit lock itself. It gives a 3D channel its
    // custom gain now instead of at the next update().
    RefreshRolloff(m_State, newId);
    if (channel)
        *channel = Channel(newId);
    return kOK;
}

// Seats a channel that plays a DSP unit instead of a sound. Unlike playSound() it ends no other
// channel: with every slot taken it returns kErrChannelAlloc.
Result System::playDSP(int channelIndex, DSP dsp, bool paused, Channel* channel)
{
    Result result = NoteKitCall("System::playDSP", "%d, %d", channelIndex, paused ? 1 : 0);
    if (result != kOK)
        return result;
    if (channel)
        *channel = Channel();
    uint64_t newId = 0;
    {
        KitGuard lock(KitLock());
        if (!m_State->initialized)
            return kErrUninitialized;
        DSPObject* unit = Lookup<DSPObject>(dsp.GetId(), kKindDSP);
        if (!unit || unit->system != m_State)
            return kErrInvalidHandle;
        int slot = FirstFreeChannelSlot(m_State->channelSlots);
        if (slot < 0)
            return kErrChannelAlloc;
        ChannelObject* created = SeatNewChannelLocked(*m_State, slot, paused, &newId);
        created->dspId = unit->id;
        // Set to the output rate, which can't change while initialized. The 2D mode is also why no
        // rolloff refresh follows.
        created->frequency = float(m_State->rate);
        created->mode = kMode2D | kModeLoopOff;
    }
    if (channel)
        *channel = Channel(newId);
    return kOK;
}

Result System::createDSP(const DSPDescription* description, DSP* dsp)
{
    Result result = NoteKitCall("System::createDSP");
    if (result != kOK)
        return result;
    if (!description || !dsp)
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    if (!m_State->initialized)
        return kErrUninitialized;
    DSPObject* unit = new DSPObject();
    unit->system = m_State;
    unit->kind = kKindDSP;
    // The structure is copied, so the caller's own one may go away, but anything its pointers
    // refer to must stay valid as long as the unit uses it.
    unit->description = *description;
    unit->userdata = description->userdata;
    RegisterKitObject(unit);
    m_State->objects.push_back(unit->id);
    *dsp = DSP(unit->id);
    return kOK;
}

Result System::createDSPByType(int type, DSP* dsp)
{
    Result result = NoteKitCall("System::createDSPByType", "%d", type);
    if (result != kOK)
        return result;
    if (!dsp)
        return kErrInvalidParam;
    *dsp = DSP();
    KitGuard lock(KitLock());
    if (!m_State->initialized)
        return kErrUninitialized;
    // Built before the unit, so an unsupported type returns without leaving a registered object
    // behind.
    std::shared_ptr<DSPEffect> effect = DSPEffect::Create(type, m_State->rate);
    if (!effect)
        return kErrUnsupported;
    DSPObject* unit = new DSPObject();
    unit->system = m_State;
    unit->kind = kKindDSP;
    unit->type = type;
    unit->effect = effect;
    RegisterKitObject(unit);
    m_State->objects.push_back(unit->id);
    *dsp = DSP(unit->id);
    return kOK;
}

Result System::createReverb(Reverb3D* reverb)
{
    Result result = NoteKitCall("System::createReverb");
    if (result != kOK)
        return result;
    if (!reverb)
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    if (!m_State->initialized)
        return kErrUninitialized;
    ReverbObject* created = new ReverbObject();
    created->system = m_State;
    created->kind = kKindReverb;
    // The same -10000 is stored in the Room property and sent to effect parameters 0 and 1, so the
    // stored properties and the effect start out in agreement.
    created->properties.Environment = -1;
    created->properties.Room = -10000;
    created->effect = DSPEffect::Create(kDSPTypeSFXReverb, m_State->rate);
    created->effect->SetParameter(0, -10000.0f);
    created->effect->SetParameter(1, -10000.0f);
    RegisterKitObject(created);
    m_State->objects.push_back(created->id);
    *reverb = Reverb3D(created->id);
    return kOK;
}

// Counts occupied slots whose channel isn't itself paused. Empty slots give no channel in the
// lookup and are passed over.
Result System::getChannelsPlaying(int* count)
{
    if (!count)
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    *count = 0;
    for (uint64_t id : m_State->channelSlots)
    {
        ChannelObject* channel = Lookup<ChannelObject>(id, kKindChannel);
        if (channel && !channel->paused)
            ++*count;
    }
    return kOK;
}

// Holds the mixer lock beyond the return, so several changes can be made as one. The mutex is
// recursive: each lockDSP() needs its own unlockDSP(), on the same thread. close() takes this lock
// too and waits while another thread holds it.
Result System::lockDSP()
{
    Result result = NoteKitCall("System::lockDSP");
    if (result != kOK)
        return result;
    m_State->mixerLock.lock();
    return kOK;
}

Result System::unlockDSP()
{
    Result result = NoteKitCall("System::unlockDSP");
    if (result != kOK)
        return result;
    m_State->mixerLock.unlock();
    return kOK;
}

Result System::getDSPClock(unsigned int* hi, unsigned int* lo)
{
    Result result = NoteKitCall("System::getDSPClock");
    if (result != kOK)
        return result;
    // Loaded once and then split, so both halves belong to the same moment: 0x100000005 gives hi 1
    // and lo 5. Two separate loads could straddle a carry.
    uint64_t clock = m_State->dspClock.load();
    if (hi)
        *hi = unsigned(clock >> 32);
    if (lo)
        *lo = unsigned(clock & 0xffffffffu);
    return kOK;
}

Result System::setUserData(void* userdata)
{
    KitGuard lock(KitLock());
    m_State->userdata = userdata;
    return kOK;
}

Result System::getUserData(void** userdata)
{
    if (!userdata)
        return kErrInvalidParam;
    KitGuard lock(KitLock());
    *userdata = m_State->userdata;
    return kOK;
}
} // namespace AudioKit
