#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/AudioKit/AudioKit.h"
#include "Platform/System/BlockingWait.h"

namespace AudioKit
{
class KitOutput;
class DSPEffect;
class StreamSource;

enum ObjectKind
{
    kKindSound = 1,
    kKindChannel = 2,
    kKindGroup = 3,
    kKindDSP = 4,
    kKindReverb = 5,
};

struct SystemState;
struct MixScratch;

struct KitObject
{
    virtual ~KitObject() {}
    SystemState* system = nullptr;
    int kind = 0;
    uint64_t id = 0;
};

// What the mixer reads of a sound; shared so that a block in flight keeps it alive.
struct SoundData
{
    int type = 0;
    int format = kFormatPCM16;
    int channels = 1;
    int bits = 16;
    float frequency = 44100.0f;
    // Sample frames (samples) or the stream's known length.
    uint32_t frames = 0;
    std::vector<uint8_t> bytes;
    std::unique_ptr<StreamSource> stream;
    // A stream's decoded window: frames [windowStart, windowStart + window.size() / channels).
    std::vector<float> window;
    uint64_t windowStart = 0;
    bool streamEnded = false;
    // Set by a new play; the mixer rewinds the stream before the channel's first block.
    bool streamRestart = false;
    bool isStream = false;
    size_t encodedSize = 0;
};

struct SoundObject : KitObject
{
    std::shared_ptr<SoundData> data;
    unsigned int mode = 0;
    void* userdata = nullptr;
    PCMSetPosCallback pcmSetPosition = nullptr;
    // The channel a stream plays on (a stream plays on one channel at a time).
    uint64_t streamChannel = 0;
    bool locked = false;
};

struct ChannelObject : KitObject
{
    int slot = -1;
    std::shared_ptr<SoundData> sound;
    uint64_t soundId = 0;
    uint64_t dspId = 0;
    uint64_t groupId = 0;
    bool paused = false;
    bool mute = false;
    float volume = 1.0f;
    float frequency = 44100.0f;
    float pan = 0.0f;
    int priority = 128;
    unsigned int mode = 0;
    int loopCount = -1;
    // 32.32 fixed point, in source frames (absolute for streams).
    uint64_t position = 0;
    uint32_t positionEpoch = 0;
    Vector position3D = { 0, 0, 0 };
    Vector velocity3D = { 0, 0, 0 };
    float minDistance = 1.0f;
    float maxDistance = 10000.0f;
    float panLevel = 1.0f;
    float spread = 0.0f;
    float dopplerLevel = 1.0f;
    float rolloffGain = 1.0f;
    uint64_t startClock = 0;
    uint64_t endClock = 0;
    bool hasEndClock = false;
    void* userdata = nullptr;
    // Newest output frames of this channel (stereo), for wave and spectrum reads.
    std::vector<float> history;
    size_t historyWrite = 0;
};

struct GroupObject : KitObject
{
    std::string name;
    float volume = 1.0f;
    bool paused = false;
    bool mute = false;
    bool isMaster = false;
    uint64_t parentId = 0;
    std::vector<uint64_t> children;
    std::vector<uint64_t> dsps;
    std::vector<float> history;
    size_t historyWrite = 0;
};

struct DSPObject : KitObject
{
    int type = 0;
    DSPDescription description = {};
    void* userdata = nullptr;
    std::atomic<bool> bypass { false };
    // The group or channel whose chain holds the unit; 0 when in none.
    uint64_t ownerId = 0;
    std::shared_ptr<DSPEffect> effect;
};

struct ReverbObject : KitObject
{
    bool active = true;
    Vector position = { 0, 0, 0 };
    float minDistance = 1.0f;
    float maxDistance = 10000.0f;
    ReverbProperties properties = {};
    std::shared_ptr<DSPEffect> effect;
};

struct RecordState
{
    bool recording = false;
    bool loop = false;
    uint64_t soundId = 0;
    uint32_t position = 0;
    unsigned int device = 0;
};

struct SystemState
{
    System* api = nullptr;
    std::recursive_mutex mixerLock;
    // Held while a block runs its streams and units: releasing or moving a unit (or a user sound)
    // waits for the block.
    std::recursive_mutex renderLock;
    MixScratch* mix = nullptr;
    int maxChannels = 0;
    bool initialized = false;
    bool everInitialized = false;
    int outputType = kOutputAutodetect;
    int driver = 0;
    int speakerMode = kSpeakerModeStereo;
    unsigned int dspLength = 1024;
    int dspCount = 4;
    int rate = 48000;
    int format = kFormatPCM16;
    int outputChannels = 2;
    int maxInputChannels = 6;
    int resampler = kResamplerLinear;
    unsigned int streamBufferSize = 16384;
    unsigned int streamBufferUnit = kTimeUnitRawBytes;
    SystemCallback callback = nullptr;
    RolloffCallback rolloff = nullptr;
    float dopplerScale = 1.0f;
    float distanceFactor = 1.0f;
    float rolloffScale = 1.0f;
    Vector listenerPosition = { 0, 0, 0 };
    Vector listenerVelocity = { 0, 0, 0 };
    Vector listenerForward = { 0, 0, 1 };
    Vector listenerUp = { 0, 1, 0 };
    uint64_t masterGroupId = 0;
    std::vector<uint64_t> rootGroups;
    std::vector<uint64_t> channelSlots;
    std::vector<uint64_t> objects;
    std::atomic<uint64_t> dspClock { 0 };
    std::unique_ptr<KitOutput> output;
    std::string wavPath;
    double wavTimeCarry = 0.0;
    void* userdata = nullptr;
    std::vector<RecordState> records;
    bool deviceListChanged = false;
};

// Holds a system's render lock. A block holds it while it runs script filters and callbacks, which
// a collection may stop there, so a thread that must wait for it marks the wait.
class RenderGuard
{
public:
    explicit RenderGuard(SystemState& system);
    ~RenderGuard();
    RenderGuard(const RenderGuard&) = delete;
    RenderGuard& operator=(const RenderGuard&) = delete;

private:
    std::recursive_mutex& m_Lock;
};

// The kit lock: guards every object's state and the handle registry.
std::mutex& KitLock();
uint64_t RegisterKitObject(KitObject* object);
// Deletes the object and invalidates its handle.
void DestroyKitObject(uint64_t id);
KitObject* LookupKitObject(uint64_t id, int kind);
template<class T>
T* Lookup(uint64_t id, int kind)
{
    return static_cast<T*>(LookupKitObject(id, kind));
}

int BytesPerSample(int format);

// Ends a channel: frees its slot, lets its stream go, invalidates its handle. Kit lock held.
void EndChannelLocked(SystemState& system, ChannelObject& channel);
// The level setters and the update run the rolloff callback for 3D channels with no kit lock held.
void RefreshRolloff(SystemState* system, uint64_t channelId);

// Writes recorded mono samples into the sound a driver records into (wrapping when looping).
void WriteRecordInput(SystemState& system, int driver, const float* samples, unsigned int count);
// Stops every recording and closes its capture device, whose callback has returned when this does.
void CloseRecordDevices(SystemState& system);

// Takes a unit out of the chain that holds it; kit lock held.
void RemoveUnitFromChainLocked(DSPObject& unit);

// Test side: every named call is recorded while recording is on, and answers an injected result.
Result NoteKitCall(const char* name, const char* argumentsFormat = nullptr, ...);
struct InjectedDriver
{
    std::string name;
    int speakerMode;
    unsigned int caps;
};
// Null when no drivers are injected.
const std::vector<InjectedDriver>* InjectedOutputDrivers();
const std::vector<std::string>* InjectedRecordDrivers();
} // namespace AudioKit
