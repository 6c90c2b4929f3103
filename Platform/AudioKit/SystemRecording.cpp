/*
 * Records mono input into a kit sound, with one RecordState per driver holding the target sound's
 * id, the write position and the open device. recordStart arms the record and opens an SDL capture
 * device unless the driver list is injected. WriteRecordInput then converts incoming floats into
 * the sound's own format until the sound is full or recording stops. The kit lock guards the
 * records, while devices are opened and closed outside it, so a handle is taken out of its record
 * under the lock and closed afterwards.
 */
#include <string.h>

#include <algorithm>
#include <cmath>

#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/SDLAudioDevice.h"
#include "Platform/AudioKit/System.h"

namespace AudioKit
{
namespace
{
// An injected list replaces SDL's devices entirely, even when it is empty: the count is then 0 and
// every driver index is refused.
int CountRecordDrivers()
{
    if (const std::vector<std::string>* drivers = InjectedRecordDrivers())
        return int(drivers->size());
    return SDLAudioDevice::CountDevices(true);
}

// index counts single samples, not frames: the caller passes frame * channels + channel.
void StoreSample(SoundData& data, size_t index, float value)
{
    // Without the clamp, input above full scale would wrap in the integer formats: 1.5 * 32767
    // does not fit in int16_t.
    value = std::min(std::max(value, -1.0f), 1.0f);
    uint8_t* at = data.bytes.data() + index * size_t(BytesPerSample(data.format));
    switch (data.format)
    {
        // 8-bit samples are signed here: -1.0 becomes -127, stored as byte 0x81.
        case kFormatPCM8:
            *at = uint8_t(int8_t(std::lround(value * 127.0f)));
            break;
        case kFormatPCM16:
        {
            int16_t v = int16_t(std::lround(value * 32767.0f));
            memcpy(at, &v, 2);
            break;
        }
        case kFormatPCM24:
        {
            // Stored low byte first: 0.5 rounds to 4194304 (0x400000) and is written as 00 00 40.
            int32_t v = int32_t(std::lround(double(value) * 8388607.0));
            at[0] = uint8_t(v);
            at[1] = uint8_t(v >> 8);
            at[2] = uint8_t(v >> 16);
            break;
        }
        case kFormatPCM32:
        {
            // The product needs double: as a float, 2147483647 rounds up to 2147483648, which
            // overflows int32_t at full scale.
            int32_t v = int32_t(std::llround(double(value) * 2147483647.0));
            memcpy(at, &v, 4);
            break;
        }
        // Any other format gets the four bytes of the clamped float.
        default:
            memcpy(at, &value, 4);
            break;
    }
}
} // namespace

// samples holds one float per frame, so count is in frames whatever the sound's channel count.
// Takes the kit lock itself; the caller must not hold it.
void WriteRecordInput(SystemState& system, int driver, const float* samples, unsigned int count)
{
    std::lock_guard<std::mutex> lock(KitLock());
    if (driver < 0 || size_t(driver) >= system.records.size())
        return;
    RecordState& record = system.records[size_t(driver)];
    // Input that arrives after a stop is dropped here.
    if (!record.recording)
        return;
    // The record keeps an id, not a pointer, so the sound is looked up again on each call. One
    // that no longer resolves ends the recording; the device stays open until recordStop or
    // CloseRecordDevices.
    SoundObject* sound = Lookup<SoundObject>(record.soundId, kKindSound);
    if (!sound || sound->data->frames == 0 || sound->data->isStream)
    {
        record.recording = false;
        return;
    }
    SoundData& data = *sound->data;
    for (unsigned int i = 0; i < count && record.recording; i++)
    {
        // The mono value goes to every channel: in a stereo sound, frame 5 fills samples 10 and
        // 11.
        for (int c = 0; c < data.channels; c++)
            StoreSample(data, size_t(record.position) * size_t(data.channels) + size_t(c), samples[i]);
        // With 48000 frames, writing frame 47999 brings the position back to 0. A looping record
        // goes on from there; otherwise recording ends and the rest of this input is discarded.
        if (++record.position >= data.frames)
        {
            record.position = 0;
            if (!record.loop)
                record.recording = false;
        }
    }
}

// Stops every record and empties its device handle under the lock, so a later recordStop does not
// find the same handle again.
void CloseRecordDevices(SystemState& system)
{
    std::vector<unsigned int> devices;
    {
        std::lock_guard<std::mutex> lock(KitLock());
        for (RecordState& record : system.records)
        {
            record.recording = false;
            if (record.device != 0)
                devices.push_back(record.device);
            record.device = 0;
        }
    }
    // Outside the kit lock: closing waits for a running callback, which takes it.
    for (unsigned int device : devices)
        CloseSDLCapture(device);
}

Result System::getRecordNumDrivers(int* count)
{
    Result result = NoteKitCall("System::getRecordNumDrivers");
    if (result != kOK)
        return result;
    if (!count)
        return kErrInvalidParam;
    *count = CountRecordDrivers();
    return kOK;
}

Result System::getRecordDriverInfo(int driver, char* name, int nameLength)
{
    Result result = NoteKitCall("System::getRecordDriverInfo", "%d", driver);
    if (result != kOK)
        return result;
    // The range check also covers the index into the injected list below.
    if (driver < 0 || driver >= CountRecordDrivers() || !name || nameLength <= 0)
        return kErrInvalidParam;
    std::string text;
    if (const std::vector<std::string>* drivers = InjectedRecordDrivers())
        text = (*drivers)[size_t(driver)];
    else
        text = SDLAudioDevice::DeviceName(driver, true);
    // Leaves room for the terminator: with nameLength 8, "Microphone" comes back as "Microph".
    size_t n = std::min(text.size(), size_t(nameLength - 1));
    memcpy(name, text.data(), n);
    name[n] = 0;
    return kOK;
}

Result System::getRecordDriverCaps(int driver, unsigned int* caps, int* minFrequency, int* maxFrequency)
{
    Result result = NoteKitCall("System::getRecordDriverCaps", "%d", driver);
    if (result != kOK)
        return result;
    // Each output is optional, and all valid drivers report the same fixed values.
    if (driver < 0 || driver >= CountRecordDrivers())
        return kErrInvalidParam;
    if (caps)
        *caps = 0;
    if (minFrequency)
        *minFrequency = 8000;
    if (maxFrequency)
        *maxFrequency = 48000;
    return kOK;
}

Result System::recordStart(int driver, Sound sound, bool loop)
{
    Result result = NoteKitCall("System::recordStart", "%d, %d", driver, loop ? 1 : 0);
    if (result != kOK)
        return result;
    if (driver < 0 || driver >= CountRecordDrivers() || driver >= 8)
        return kErrInvalidParam;
    // Copied out under the lock because the sound may not be touched once the lock is released.
    int frequency;
    {
        std::lock_guard<std::mutex> lock(KitLock());
        if (!m_State->initialized)
            return kErrUninitialized;
        SoundObject* target = Lookup<SoundObject>(sound.GetId(), kKindSound);
        if (!target || target->data->isStream || target->data->frames == 0)
            return kErrInvalidHandle;
        // Armed before the device opens, so input from the first callback is already accepted.
        RecordState& record = m_State->records[size_t(driver)];
        record.recording = true;
        record.loop = loop;
        record.soundId = target->id;
        record.position = 0;
        frequency = int(target->data->frequency);
        // A restart on an open device only retargets the record, from frame 0 of the new sound.
        if (record.device != 0)
            return kOK;
    }
    // Injected drivers have no device to open: the handle stays 0 and samples arrive through
    // WriteRecordInput.
    if (InjectedRecordDrivers())
        return kOK;
    unsigned int device = OpenSDLCapture(*m_State, driver, frequency);
    std::lock_guard<std::mutex> lock(KitLock());
    RecordState& record = m_State->records[size_t(driver)];
    // Undoes the arming above, so isRecording does not report a driver that failed to open.
    if (device == 0)
    {
        record.recording = false;
        return kErrRecord;
    }
    record.device = device;
    return kOK;
}

Result System::recordStop(int driver)
{
    Result result = NoteKitCall("System::recordStop", "%d", driver);
    if (result != kOK)
        return result;
    unsigned int device = 0;
    {
        std::lock_guard<std::mutex> lock(KitLock());
        if (driver < 0 || size_t(driver) >= m_State->records.size())
            return kErrInvalidParam;
        RecordState& record = m_State->records[size_t(driver)];
        // Position and sound id are left alone, so getRecordPosition still tells where recording
        // stopped.
        record.recording = false;
        device = record.device;
        record.device = 0;
    }
    CloseSDLCapture(device);
    return kOK;
}

// Turns false without a recordStop once a non-looping sound is full.
Result System::isRecording(int driver, bool* recording)
{
    if (!recording)
        return kErrInvalidParam;
    std::lock_guard<std::mutex> lock(KitLock());
    if (driver < 0 || size_t(driver) >= m_State->records.size())
        return kErrInvalidParam;
    *recording = m_State->records[size_t(driver)].recording;
    return kOK;
}

// The next frame to be written, not the number recorded: it reads 0 again after a non-looping
// sound fills up.
Result System::getRecordPosition(int driver, unsigned int* position)
{
    if (!position)
        return kErrInvalidParam;
    std::lock_guard<std::mutex> lock(KitLock());
    if (driver < 0 || size_t(driver) >= m_State->records.size())
        return kErrInvalidParam;
    *position = m_State->records[size_t(driver)].position;
    return kOK;
}
} // namespace AudioKit
