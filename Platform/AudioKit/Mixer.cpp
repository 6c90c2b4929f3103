/*
 * Mixes one block of stereo float samples in three stages. PlanBlock copies what the block needs
 * from the kit objects into the scratch under the mixer and kit locks, RenderBlock works from
 * those copies with both released, and WriteBack takes them again to store positions and histories
 * and to end finished channels. Voices are added into group buffers, groups into their parents and
 * then the master mix, and reverbs on top. The render lock is held from start to end, as it
 * protects the scratch and keeps units from being released mid-block.
 */
#include "Platform/AudioKit/Mixer.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include "Platform/AudioKit/DSPEffect.h"
#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/StreamSource.h"

namespace AudioKit
{
// What is needed to run a unit once the kit lock is released. The shared pointer keeps the effect
// alive until the plan is cleared; without an effect, the read callback does the work.
struct UnitStep
{
    uint64_t id;
    std::shared_ptr<DSPEffect> effect;
    DSPReadCallback read;
    void* userdata;
};

struct GroupPlan
{
    uint64_t id;
    // Index into MixScratch::groups, or -1 for a root group, which mixes into the master.
    int parent;
    bool paused;
    float volume;
    // The group's units are the half-open range [unitBegin, unitEnd) of MixScratch::units.
    size_t unitBegin;
    size_t unitEnd;
    bool history;
};

// A channel's state as copied for one block. Rendering changes the copy, and WriteBack decides
// what goes back to the channel.
struct VoicePlan
{
    uint64_t id;
    std::shared_ptr<SoundData> sound;
    UnitStep unit;
    bool isUnit;
    // Position and step are 32.32 fixed point: the high half is the source frame, the low half the
    // fraction.
    uint64_t position;
    uint64_t step;
    // The channel's positionEpoch at planning time, compared again in WriteBack.
    uint32_t epoch;
    // First output frame of this block in which the voice sounds; above 0 for a delayed start.
    unsigned int start;
    bool loop;
    int loopCount;
    float gainLeft;
    float gainRight;
    int group;
    bool ended;
    bool restart;
    // Index of the voice's own block in the scratch when its channel keeps a history; else -1.
    int historyBlock;
};

struct ReverbPlan
{
    std::shared_ptr<DSPEffect> effect;
    float weight;
};

// Working memory kept by the system between blocks, so that the vectors reuse their capacity
// instead of allocating again. The buffer lists may hold more entries than the block uses.
struct MixScratch
{
    std::vector<GroupPlan> groups;
    std::vector<UnitStep> units;
    std::vector<VoicePlan> voices;
    std::vector<std::vector<float> > groupBuffers;
    std::vector<float> unitInput;
    std::vector<float> unitOutput;
    std::vector<float> readBuffer;
    std::vector<float> mixed;
    std::vector<std::vector<float> > voiceBlocks;
    size_t voiceBlocksUsed = 0;
    std::vector<ReverbPlan> reverbs;
    std::vector<float> reverbInput;
    std::vector<float> reverbOutput;
};

namespace
{
const double kPi = 3.14159265358979323846;

float Clamp(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}

Vector Sub(const Vector& a, const Vector& b)
{
    return Vector { a.x - b.x, a.y - b.y, a.z - b.z };
}

float Dot(const Vector& a, const Vector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector Cross(const Vector& a, const Vector& b)
{
    return Vector { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

float Length(const Vector& v)
{
    return sqrtf(Dot(v, v));
}

// Turns volume, pan and, for 3D channels, the source's direction into one gain per output side.
// The direction becomes a value x from -1 (left) to 1 (right), which is then blended with the
// channel's own pan.
void ComputeGains(const SystemState& system, const ChannelObject& channel, int soundChannels, float& left, float& right)
{
    float volume = channel.mute ? 0.0f : channel.volume;
    float pan = Clamp(channel.pan, -1.0f, 1.0f);
    if (channel.mode & kMode3D)
    {
        volume *= channel.rolloffGain;
        Vector toSource = Sub(channel.position3D, system.listenerPosition);
        float distance = Length(toSource);
        float x = 0.0f;
        // A source at the listener's own place has no direction, so x stays 0, the centre.
        if (distance > 1e-6f)
        {
            // With up (0, 1, 0) and forward (0, 0, 1) this gives (1, 0, 0), so +x is on the right.
            // It need not have length 1, hence the division below; parallel up and forward vectors
            // give length 0 and leave the source centred.
            Vector right3 = Cross(system.listenerUp, system.listenerForward);
            float rightLength = Length(right3);
            if (rightLength > 1e-6f)
                x = Dot(toSource, right3) / (distance * rightLength);
        }
        // Spread narrows the direction: 0 degrees keeps it (factor 1), 180 puts the source in the
        // centre (factor 0) and 360 swaps the sides (factor -1).
        x *= float(cos(double(Clamp(channel.spread, 0.0f, 360.0f)) * kPi / 360.0));
        float level = Clamp(channel.panLevel, 0.0f, 1.0f);
        // A pan level of 0 keeps the channel's own pan, 1 uses the direction alone.
        pan = pan + (x - pan) * level;
    }
    if (soundChannels == 1)
    {
        // Equal power for mono: pan 0 gives about 0.707 on both sides, pan -1 gives 1 and 0. The
        // squares add up to the same sum at any pan, so a moving source keeps its loudness.
        left = volume * float(cos((double(pan) + 1.0) * kPi / 4.0));
        right = volume * float(sin((double(pan) + 1.0) * kPi / 4.0));
    }
    else
    {
        // With two channels pan acts as a balance that just turns the far side down: pan 0.5 gives
        // 0.5 left and 1 right, and pan 0 leaves the sound unchanged.
        left = volume * std::min(1.0f, 1.0f - pan);
        right = volume * std::min(1.0f, 1.0f + pan);
    }
}

// Source frames to advance per output frame, in 32.32 fixed point. A 44100 Hz channel in a 48000
// Hz system has the ratio 0.91875, so the step is 3946001203.
uint64_t ComputeStep(const SystemState& system, const ChannelObject& channel)
{
    double ratio = double(channel.frequency) / double(system.rate);
    if ((channel.mode & kMode3D) && channel.dopplerLevel > 0.0f && system.dopplerScale > 0.0f)
    {
        const double c = 340.0;
        Vector toSource = Sub(channel.position3D, system.listenerPosition);
        float distance = Length(toSource);
        if (distance > 1e-6f)
        {
            double scale = double(system.dopplerScale) * double(channel.dopplerLevel);
            // toSource points from the listener to the source, so a positive value means the
            // listener is approaching, which raises the pitch. In the next line a positive value
            // means the source is receding, which lowers it: at speed 34 and scale 1 the ratio is
            // 340 / 374, about 0.91.
            double listenerTowards = scale * Dot(system.listenerVelocity, toSource) / distance;
            double sourceAway = scale * Dot(channel.velocity3D, toSource) / distance;
            // The floor of one percent of c keeps both terms above zero at very high speeds, so
            // the ratio neither turns negative nor divides by zero.
            double numerator = std::max(c * 0.01, c + listenerTowards);
            double denominator = std::max(c * 0.01, c + sourceAway);
            ratio *= numerator / denominator;
        }
    }
    // Written as a negation so that NaN ends here too. A step of 0 holds the voice on its current
    // frame.
    if (!(ratio > 0.0))
        return 0;
    // Bounds how far a voice runs in a block and keeps the product below within 64 bits.
    ratio = std::min(ratio, 256.0);
    return uint64_t(ratio * 4294967296.0 + 0.5);
}

// One stored sample as a float in [-1, 1), the format fixed at compile time so a voice's loop decodes inline.
template<int Format>
inline float DecodeSample(const uint8_t* bytes, size_t index)
{
    switch (Format)
    {
        case kFormatPCM8:
            return float(int8_t(bytes[index])) * (1.0f / 128.0f);
        case kFormatPCM16:
        {
            // Copied with memcpy because the byte buffer promises no alignment for wider types.
            int16_t v;
            memcpy(&v, bytes + index * 2, 2);
            return float(v) * (1.0f / 32768.0f);
        }
        case kFormatPCM24:
        {
            const uint8_t* p = bytes + index * 3;
            // The three little-endian bytes go into the top of the word, so the shift back down
            // extends the sign: FF FF FF becomes 0xFFFFFF00 and then -1.
            int32_t v = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
            return float(v) * (1.0f / 8388608.0f);
        }
        case kFormatPCM32:
        {
            int32_t v;
            memcpy(&v, bytes + index * 4, 4);
            return float(double(v) * (1.0 / 2147483648.0));
        }
        default:
        {
            float v;
            memcpy(&v, bytes + index * 4, 4);
            return v;
        }
    }
}

// Resamples a sample held in memory with linear interpolation and adds it to out, which may
// already hold other voices. It reads the bytes without bounds checks and relies on the size test
// in RenderSample.
template<int Format>
void RenderSampleAs(VoicePlan& voice, float* out, unsigned int frames)
{
    const SoundData& data = *voice.sound;
    const uint64_t length = data.frames;
    const int channels = data.channels;
    const size_t stride = size_t(channels);
    const uint8_t* bytes = data.bytes.data();
    uint64_t position = voice.position;
    for (unsigned int i = voice.start; i < frames; i++)
    {
        uint64_t index = position >> 32;
        if (index >= length)
        {
            voice.ended = true;
            break;
        }
        // The low half of the position as a value from 0 to 1. At position 2.25 with frame 2 at
        // 0.2 and frame 3 at 0.6, the result is 0.2 + 0.4 * 0.25 = 0.3.
        float fraction = float(position & 0xffffffffu) * (1.0f / 4294967296.0f);
        // On the last frame a looping voice blends towards frame 0, so the seam has no step;
        // otherwise the last frame is held instead of reading past the end.
        uint64_t next = index + 1 < length ? index + 1 : (voice.loop ? 0 : index);
        float a = DecodeSample<Format>(bytes, size_t(index) * stride);
        float left = a + (DecodeSample<Format>(bytes, size_t(next) * stride) - a) * fraction;
        // Mono goes to both sides. Of a sound with more than two channels, the first two are
        // heard.
        float right = left;
        if (channels > 1)
        {
            float b = DecodeSample<Format>(bytes, size_t(index) * stride + 1);
            right = b + (DecodeSample<Format>(bytes, size_t(next) * stride + 1) - b) * fraction;
        }
        out[2 * i] += left * voice.gainLeft;
        out[2 * i + 1] += right * voice.gainRight;
        position += voice.step;
        if ((position >> 32) >= length)
        {
            if (voice.loop && voice.loopCount != 0)
            {
                // Subtracting keeps the fraction, so the pitch stays even over the seam: 100.5 in
                // a 100-frame sound becomes 0.5. It repeats because a large step can pass a very
                // short sound more than once.
                while ((position >> 32) >= length)
                    position -= length << 32;
                // A negative count is left alone and loops without end. A positive one is the
                // number of repeats left; at 0 the next end of the sound ends the voice.
                if (voice.loopCount > 0)
                    voice.loopCount--;
            }
            else
            {
                voice.ended = true;
                break;
            }
        }
    }
    voice.position = position;
}

void RenderSample(VoicePlan& voice, float* out, unsigned int frames)
{
    const SoundData& data = *voice.sound;
    const uint64_t length = data.frames;
    // A sound with fewer bytes than its frame count needs ends the voice before anything is read:
    // 1000 stereo PCM16 frames need 4000 bytes.
    if (length == 0 || data.bytes.size() < size_t(length) * size_t(data.channels) * size_t(BytesPerSample(data.format)))
    {
        voice.ended = true;
        return;
    }
    // The format is chosen once per block here, not for every sample.
    switch (data.format)
    {
        case kFormatPCM8:
            RenderSampleAs<kFormatPCM8>(voice, out, frames);
            break;
        case kFormatPCM16:
            RenderSampleAs<kFormatPCM16>(voice, out, frames);
            break;
        case kFormatPCM24:
            RenderSampleAs<kFormatPCM24>(voice, out, frames);
            break;
        case kFormatPCM32:
            RenderSampleAs<kFormatPCM32>(voice, out, frames);
            break;
        default:
            RenderSampleAs<kFormatPCMFloat>(voice, out, frames);
            break;
    }
}

// Decodes the stream's window up to frame `last` (inclusive) when it can.
void FillStreamWindow(SoundData& data, uint64_t last, bool loop, std::vector<float>& readBuffer)
{
    // Reads in chunks of 1024 frames, so the window often reaches beyond `last`. The next block
    // finds those frames already decoded.
    const size_t channels = size_t(data.channels);
    const size_t kChunk = 1024;
    int emptyReads = 0;
    while (!data.streamEnded && data.windowStart + data.window.size() / channels <= last)
    {
        readBuffer.resize(kChunk * channels);
        size_t got = data.stream->Read(readBuffer.data(), kChunk);
        if (got == 0)
        {
            // An empty read is the stream's end. A looping stream rewinds and goes on, so the
            // window continues with the sound's start behind its end. A second empty read in a row
            // means that even the rewound stream gives nothing, and stopping there keeps this loop
            // from running forever.
            if (!loop || ++emptyReads > 1 || !data.stream->Rewind())
                data.streamEnded = true;
            continue;
        }
        // Data arrived, so the next end of the stream may rewind again.
        emptyReads = 0;
        data.window.insert(data.window.end(), readBuffer.begin(), readBuffer.begin() + got * channels);
    }
}

// Plays a stream through its decoded window: drops the frames already played, decodes what this
// block needs, then resamples as for a sample in memory.
void RenderStream(VoicePlan& voice, float* out, unsigned int frames, std::vector<float>& readBuffer)
{
    SoundData& data = *voice.sound;
    if (!data.stream || data.channels <= 0)
    {
        voice.ended = true;
        return;
    }
    const size_t channels = size_t(data.channels);
    // A new play starts from the stream's beginning, and the window left by the previous play must
    // not be heard.
    if (voice.restart)
    {
        data.stream->Rewind();
        data.window.clear();
        data.windowStart = 0;
        data.streamEnded = false;
    }
    uint64_t position = voice.position;
    // Frames before the voice's position are no longer needed.
    uint64_t first = position >> 32;
    if (first > data.windowStart)
    {
        // Limited to what the window holds. With 500 frames from 1000 on, position 1200 drops 200
        // and leaves 300; position 2000 empties the window and moves its start to 1500, and
        // FillStreamWindow then decodes forward to the position.
        size_t drop = size_t(std::min<uint64_t>(first - data.windowStart, data.window.size() / channels));
        data.window.erase(data.window.begin(), data.window.begin() + drop * channels);
        data.windowStart += drop;
    }
    // The + 1 leaves room for the second frame of the interpolation. From position 10 with step
    // 1.5 and 4 frames to render, the window is filled up to frame 17.
    uint64_t lastNeeded = ((position + uint64_t(voice.step) * (frames - voice.start)) >> 32) + 1;
    FillStreamWindow(data, lastNeeded, voice.loop, readBuffer);
    const uint64_t windowEnd = data.windowStart + data.window.size() / channels;
    for (unsigned int i = voice.start; i < frames; i++)
    {
        uint64_t index = position >> 32;
        // True when the decoded data has run out, or when the position lies before the window,
        // whose earlier frames are gone.
        if (index >= windowEnd || index < data.windowStart)
        {
            voice.ended = true;
            break;
        }
        float fraction = float(position & 0xffffffffu) * (1.0f / 4294967296.0f);
        uint64_t next = index + 1 < windowEnd ? index + 1 : index;
        const float* a = &data.window[size_t(index - data.windowStart) * channels];
        const float* b = &data.window[size_t(next - data.windowStart) * channels];
        float left = a[0] + (b[0] - a[0]) * fraction;
        float right = channels > 1 ? a[1] + (b[1] - a[1]) * fraction : left;
        out[2 * i] += left * voice.gainLeft;
        out[2 * i + 1] += right * voice.gainRight;
        // Not wrapped for loops: stream positions count on through the repeats, in line with
        // windowStart.
        position += voice.step;
    }
    voice.position = position;
}

// Runs one unit on a stereo block in place. An effect takes precedence over a read callback, and a
// unit with neither leaves the block as it is.
void RunUnit(const UnitStep& unit, float* buffer, unsigned int frames, MixScratch& scratch)
{
    if (unit.effect)
    {
        unit.effect->Process(buffer, frames);
        return;
    }
    if (!unit.read)
        return;
    const size_t count = size_t(frames) * 2;
    scratch.unitInput.assign(buffer, buffer + count);
    // The output starts as a copy of the input, so a callback that writes nothing passes the sound
    // through.
    scratch.unitOutput.assign(buffer, buffer + count);
    DSPState state = { unit.id, unit.userdata };
    unit.read(&state, scratch.unitInput.data(), scratch.unitOutput.data(), frames, 2, 2);
    memcpy(buffer, scratch.unitOutput.data(), count * sizeof(float));
}

// Writes the block into a ring of samples, overwriting the oldest. With size 4 and write at 3, two
// samples go to places 3 and 0, and write ends at 1.
void AppendHistory(std::vector<float>& history, size_t& write, const float* block, unsigned int frames)
{
    // An empty history means that none is kept; the modulo below would also divide by zero.
    if (history.empty())
        return;
    const size_t size = history.size();
    for (size_t i = 0; i < size_t(frames) * 2; i++)
    {
        history[write] = block[i];
        write = (write + 1) % size;
    }
}

// Answers -1 for a group that is not in the plan; PlanBlock then skips the channel, whose position
// stands still.
int FindGroupIndex(const MixScratch& scratch, uint64_t id)
{
    for (size_t i = 0; i < scratch.groups.size(); i++)
    {
        if (scratch.groups[i].id == id)
            return int(i);
    }
    return -1;
}

// Adds a group and then, recursively, its children. The group's own entry comes first, so a
// parent's index is always lower than its children's, which the backward walk in RenderBlock
// relies on.
void AddGroupPlan(SystemState& system, MixScratch& scratch, uint64_t id, int parent, bool pausedAbove)
{
    GroupObject* group = Lookup<GroupObject>(id, kKindGroup);
    if (!group)
        return;
    GroupPlan plan;
    plan.id = id;
    plan.parent = parent;
    // A pause is handed down to the whole subtree. Volume is not: it takes effect as each buffer
    // is mixed into its parent.
    plan.paused = pausedAbove || group->paused;
    plan.volume = group->mute ? 0.0f : group->volume;
    plan.unitBegin = scratch.units.size();
    for (uint64_t unitId : group->dsps)
    {
        DSPObject* unit = Lookup<DSPObject>(unitId, kKindDSP);
        // A bypassed unit is left out of the plan, so the sound goes past it unchanged.
        if (!unit || unit->bypass.load())
            continue;
        scratch.units.push_back(UnitStep { unitId, unit->effect, unit->description.read, unit->userdata });
    }
    // Closed before the recursion below adds the children's units, so the range holds this group's
    // alone.
    plan.unitEnd = scratch.units.size();
    plan.history = !group->history.empty();
    // An index and not a pointer, because adding children may move the vector.
    int index = int(scratch.groups.size());
    scratch.groups.push_back(plan);
    for (uint64_t child : group->children)
        AddGroupPlan(system, scratch, child, index, plan.paused);
}

// A 3D reverb is heard fully within its minimum distance of the listener, not at all beyond its
// maximum, and linearly in between.
float ReverbWeight(const SystemState& system, const ReverbObject& reverb)
{
    if (!reverb.active || !reverb.effect)
        return 0.0f;
    float distance = Length(Sub(reverb.position, system.listenerPosition));
    if (distance <= reverb.minDistance)
        return 1.0f;
    if (distance >= reverb.maxDistance || reverb.maxDistance <= reverb.minDistance)
        return 0.0f;
    // With a minimum of 10 and a maximum of 30, a distance of 15 gives a weight of 0.75.
    return (reverb.maxDistance - distance) / (reverb.maxDistance - reverb.minDistance);
}

// Fills the scratch with everything the block needs. It looks up objects and changes a stream's
// restart flag, so the caller holds the mixer and kit locks.
void PlanBlock(SystemState& system, MixScratch& scratch, uint64_t clock, unsigned int frames)
{
    scratch.groups.clear();
    scratch.units.clear();
    scratch.voices.clear();
    scratch.reverbs.clear();
    scratch.voiceBlocksUsed = 0;
    for (uint64_t id : system.objects)
    {
        if (ReverbObject* reverb = Lookup<ReverbObject>(id, kKindReverb))
        {
            float weight = ReverbWeight(system, *reverb);
            if (weight > 0.0f)
                scratch.reverbs.push_back(ReverbPlan { reverb->effect, weight });
        }
    }
    // Groups come before channels, because a voice stores the index of its group's plan.
    for (uint64_t root : system.rootGroups)
        AddGroupPlan(system, scratch, root, -1, false);
    for (uint64_t channelId : system.channelSlots)
    {
        ChannelObject* channel = Lookup<ChannelObject>(channelId, kKindChannel);
        if (!channel || channel->paused)
            continue;
        int group = FindGroupIndex(scratch, channel->groupId);
        if (group < 0 || scratch.groups[size_t(group)].paused)
            continue;
        unsigned int start = 0;
        // With the clock at 48000 and 1024 frames, a start at 48100 begins at frame 100 of this
        // block, while a start at 49024 or later waits for another block.
        if (channel->startClock > clock)
        {
            if (channel->startClock >= clock + frames)
                continue;
            start = unsigned(channel->startClock - clock);
        }
        VoicePlan voice;
        voice.restart = false;
        // Reserves a block number; RenderBlock sizes its list by the final count. A voice skipped
        // further down simply leaves its block unused.
        voice.historyBlock = channel->history.empty() ? -1 : int(scratch.voiceBlocksUsed++);
        voice.id = channelId;
        voice.isUnit = channel->dspId != 0;
        voice.unit = UnitStep { 0, nullptr, nullptr, nullptr };
        // A unit delivers two channels, so its pan works as a balance.
        int soundChannels = 2;
        if (voice.isUnit)
        {
            DSPObject* unit = Lookup<DSPObject>(channel->dspId, kKindDSP);
            if (!unit)
                continue;
            voice.unit = UnitStep { unit->id, unit->effect, unit->description.read, unit->userdata };
        }
        else
        {
            voice.sound = channel->sound;
            soundChannels = voice.sound ? voice.sound->channels : 1;
            // The request moves from the shared sound into this plan and is cleared under the kit
            // lock, so one play rewinds the stream once.
            voice.restart = voice.sound && voice.sound->streamRestart;
            if (voice.restart)
                voice.sound->streamRestart = false;
        }
        voice.position = channel->position;
        voice.step = ComputeStep(system, *channel);
        voice.epoch = channel->positionEpoch;
        voice.start = start;
        // kModeLoopOff wins when both flags are set.
        voice.loop = (channel->mode & kModeLoopNormal) != 0 && !(channel->mode & kModeLoopOff);
        voice.loopCount = channel->loopCount;
        ComputeGains(system, *channel, soundChannels, voice.gainLeft, voice.gainRight);
        voice.group = group;
        voice.ended = false;
        scratch.voices.push_back(std::move(voice));
    }
}

// Renders the planned voices, groups and reverbs from the scratch alone. No kit lock is held, so
// unit callbacks can run for a while without stopping the threads that need it.
void RenderBlock(MixScratch& scratch, unsigned int frames)
{
    const size_t count = size_t(frames) * 2;
    if (scratch.groupBuffers.size() < scratch.groups.size())
        scratch.groupBuffers.resize(scratch.groups.size());
    // Cleared to silence because the voices add to these buffers.
    for (size_t g = 0; g < scratch.groups.size(); g++)
        scratch.groupBuffers[g].assign(count, 0.0f);
    if (scratch.voiceBlocks.size() < scratch.voiceBlocksUsed)
        scratch.voiceBlocks.resize(scratch.voiceBlocksUsed);
    for (VoicePlan& voice : scratch.voices)
    {
        float* out = scratch.groupBuffers[size_t(voice.group)].data();
        // A channel with a history is rendered on its own first, then added.
        if (voice.historyBlock >= 0)
        {
            scratch.voiceBlocks[size_t(voice.historyBlock)].assign(count, 0.0f);
            out = scratch.voiceBlocks[size_t(voice.historyBlock)].data();
        }
        if (voice.isUnit)
        {
            // A unit played on a channel is a source: it gets silence as input, and what it writes
            // is the sound.
            scratch.readBuffer.assign(count, 0.0f);
            RunUnit(voice.unit, scratch.readBuffer.data(), frames, scratch);
            // The unit runs for the whole block, but with a delayed start its output is heard from
            // that frame on.
            for (unsigned int i = voice.start; i < frames; i++)
            {
                out[2 * i] += scratch.readBuffer[2 * i] * voice.gainLeft;
                out[2 * i + 1] += scratch.readBuffer[2 * i + 1] * voice.gainRight;
            }
        }
        else if (!voice.sound)
            voice.ended = true;
        else if (voice.sound->isStream)
            RenderStream(voice, out, frames, scratch.readBuffer);
        else
            RenderSample(voice, out, frames);
        if (voice.historyBlock >= 0)
        {
            float* target = scratch.groupBuffers[size_t(voice.group)].data();
            for (size_t i = 0; i < count; i++)
                target[i] += out[i];
        }
    }
    scratch.mixed.assign(count, 0.0f);
    // Children come after their parents in the plan.
    for (size_t g = scratch.groups.size(); g-- > 0;)
    {
        // Going backwards, a group's children are already mixed in when its own units and volume
        // are applied. A child at volume 0.5 in a parent at 0.5 is thus heard at 0.25.
        const GroupPlan& plan = scratch.groups[g];
        float* buffer = scratch.groupBuffers[g].data();
        for (size_t u = plan.unitBegin; u < plan.unitEnd; u++)
            RunUnit(scratch.units[u], buffer, frames, scratch);
        float* target = plan.parent >= 0 ? scratch.groupBuffers[size_t(plan.parent)].data() : scratch.mixed.data();
        for (size_t i = 0; i < count; i++)
        {
            // The buffer itself is scaled, since WriteBack copies it into the group's history,
            // which therefore holds the sound after units and volume.
            buffer[i] *= plan.volume;
            target[i] += buffer[i];
        }
    }
    if (scratch.reverbs.empty())
        return;
    // Every reverb gets this same dry mix, so none processes another's output and their order does
    // not matter.
    scratch.reverbInput.assign(scratch.mixed.begin(), scratch.mixed.end());
    for (const ReverbPlan& reverb : scratch.reverbs)
    {
        scratch.reverbOutput.assign(scratch.reverbInput.begin(), scratch.reverbInput.end());
        reverb.effect->Process(scratch.reverbOutput.data(), frames);
        for (size_t i = 0; i < count; i++)
            scratch.mixed[i] += scratch.reverbOutput[i] * reverb.weight;
    }
}

// Carries the results back to the objects; the caller holds the mixer and kit locks again.
void WriteBack(SystemState& system, MixScratch& scratch, unsigned int frames)
{
    for (VoicePlan& voice : scratch.voices)
    {
        // Looked up again by id, because the channel may have been released while the kit lock was
        // free.
        ChannelObject* channel = Lookup<ChannelObject>(voice.id, kKindChannel);
        if (!channel)
            continue;
        if (voice.ended)
        {
            EndChannelLocked(system, *channel);
            continue;
        }
        // A changed epoch means the channel's position no longer follows from the one planned, so
        // the channel keeps its own position and loop count.
        if (channel->positionEpoch == voice.epoch)
        {
            channel->position = voice.position;
            channel->loopCount = voice.loopCount;
        }
        if (voice.historyBlock >= 0)
            AppendHistory(channel->history, channel->historyWrite, scratch.voiceBlocks[size_t(voice.historyBlock)].data(), frames);
        // The delayed start is used up. Channels still waiting were not planned and keep their
        // clock.
        channel->startClock = 0;
    }
    for (size_t g = 0; g < scratch.groups.size(); g++)
    {
        if (!scratch.groups[g].history)
            continue;
        GroupObject* group = Lookup<GroupObject>(scratch.groups[g].id, kKindGroup);
        if (group)
            AppendHistory(group->history, group->historyWrite, scratch.groupBuffers[g].data(), frames);
    }
}
} // namespace

// Produces one block of interleaved stereo, so out must hold frames * 2 floats. The locks are
// taken in the order render, mixer, kit; code that needs several of them must keep that order or
// risk a deadlock.
void Mixer::MixFloat(SystemState& system, float* out, unsigned int frames)
{
    RenderGuard render(system);
    if (!system.mix)
        system.mix = new MixScratch();
    MixScratch& scratch = *system.mix;
    {
        std::lock_guard<std::recursive_mutex> mixer(system.mixerLock);
        std::lock_guard<std::mutex> kit(KitLock());
        // Before initialisation and after shutdown the caller gets silence, and the clock stands
        // still.
        if (!system.initialized)
        {
            memset(out, 0, size_t(frames) * 2 * sizeof(float));
            return;
        }
        uint64_t clock = system.dspClock.load();
        PlanBlock(system, scratch, clock, frames);
        // Advanced at once, so the clock already shows the end of this block while its units run.
        system.dspClock.store(clock + frames);
    }
    RenderBlock(scratch, frames);
    memcpy(out, scratch.mixed.data(), size_t(frames) * 2 * sizeof(float));
    {
        std::lock_guard<std::recursive_mutex> mixer(system.mixerLock);
        std::lock_guard<std::mutex> kit(KitLock());
        WriteBack(system, scratch, frames);
    }
    // Shared sounds are let go here, not under the kit lock.
    scratch.voices.clear();
    scratch.units.clear();
}

// Scales, rounds and clamps one sample: 0.5 becomes 16384, while 1.0 scales to 32768 and is held
// at 32767.
int16_t Mixer::ToPCM16(float value)
{
    float scaled = roundf(value * 32768.0f);
    // The negated test also catches NaN, which must not reach the integer conversion at the end.
    if (!(scaled > -32768.0f))
        return -32768;
    if (scaled > 32767.0f)
        return 32767;
    return int16_t(scaled);
}

void Mixer::MixPCM16(SystemState& system, int16_t* out, unsigned int frames)
{
    // One buffer per thread, kept between calls, so that a steady block size does not allocate
    // each time.
    thread_local std::vector<float> block;
    block.resize(size_t(frames) * 2);
    MixFloat(system, block.data(), frames);
    for (size_t i = 0; i < block.size(); i++)
        out[i] = ToPCM16(block[i]);
}

// MixScratch is just forward-declared in the header, so it has to be deleted here, where its
// definition is known. Null is allowed.
void Mixer::FreeScratch(MixScratch* scratch)
{
    delete scratch;
}
} // namespace AudioKit
