/*
 * Plays a clip or a script filter on one kit channel, along with any number of one-shots, through
 * a dry group and a wet group that carries the filters. Play builds the channel, applies the
 * settings and queues the start with the AudioManager; Update or FixedUpdate then calls
 * UpdateChannels, which measures motion, passes it to Update3D and drops finished one-shots. Most
 * setters store a value and forward it to the live channels, so ApplySettings can bring a new
 * channel up to date by running them. Stop ends the channels and unlinks the filters.
 */
#include "Runtime/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/Private/AudioCustomFilter.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioLowPassFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Utilities/Word.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Math/FloatMath.h"

namespace
{
// Stays NULL until the setter below is called; ComputeMotion then derives velocity from positions.
RigidbodyVelocityFunction s_RigidbodyVelocity = NULL;

// Logs a failed kit call with the kit's own text; true when it succeeded.
bool SourceKitCheck(AudioKit::Result result)
{
    if (result == AudioKit::kOK)
        return true;
    ErrorString(AudioKit::ResultString(result));
    return false;
}

// Replaces all keys with a single flat one. Update3D treats a one-key curve as a constant and
// reads the key directly.
void SetSingleKey(AnimationCurve& curve, float value)
{
    AnimationCurve::Keyframe key;
    key.time = 0.0f;
    key.value = value;
    key.inSlope = 0.0f;
    key.outSlope = 0.0f;
    curve.Assign(&key, &key + 1);
}

// A curve read at t limited to the times of its first and last keys.
float EvaluateLimited(const AnimationCurve& curve, float t)
{
    if (curve.GetKeyCount() == 0)
        return 0.0f;
    const float first = curve.GetKey(0).time;
    const float last = curve.GetKey(curve.GetKeyCount() - 1).time;
    // Past the last key the curve keeps its end value: with keys from 0 to 1, a distance of 750 at
    // MaxDistance 500 gives t = 1.5, read at 1.
    return curve.Evaluate(clamp(t, first, last));
}

// Releases the unit of a behaviour's script filter; the filter makes a new one on demand.
void ReleaseScriptFilterUnit(MonoBehaviour& behaviour)
{
    void* found = behaviour.GetAudioFilterDSP();
    if (found == NULL)
        return;
    void* userData = NULL;
    static_cast<AudioKit::DSP*>(found)->getUserData(&userData);
    if (userData != NULL)
        static_cast<AudioCustomFilter*>(userData)->ReleaseDSP();
}

void SourceDidAddComponent(Object* receiver, int, MessageData&)
{
    // A filter added to the object while the source exists is linked into the wet group at once,
    // if that group has been created.
    static_cast<AudioSource*>(receiver)->AttachFilters();
}

// An empty curve gets the default as its one key, and a lone key is limited to 0 to 1. Curves with
// more keys are left as they are.
void ConsistentOneKeyCurve(AnimationCurve& curve, float defaultValue)
{
    if (curve.GetKeyCount() == 0)
        SetSingleKey(curve, defaultValue);
    else if (curve.GetKeyCount() == 1)
        curve.GetKey(0).value = clamp(curve.GetKey(0).value, 0.0f, 1.0f);
}
} // namespace

void SetAudioRigidbodyVelocityFunction(RigidbodyVelocityFunction function)
{
    s_RigidbodyVelocity = function;
}

AudioSource::AudioSource(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Delay(0), m_ConeInsideAngle(360.0f), m_ConeOutsideAngle(360.0f), m_ConeOutsideVolume(1.0f), Priority(128),
      DopplerLevel(1.0f), MinDistance(1.0f), MaxDistance(500.0f), Pan2D(0.0f), m_Pitch(1.0f), m_Volume(1.0f), rolloffMode(0), Loop(false),
      Mute(false), BypassEffects(false), m_Node(this), m_QueueNode(this), m_IgnoreListenerVolume(false), m_PlayOnAwake(true),
      m_VelocityUpdateMode(0), m_LastPosition(0.0f, 0.0f, 0.0f), m_SamplePosition(0), m_Paused(true), m_PassPosition(0.0f, 0.0f, 0.0f),
      m_PassVelocity(0.0f, 0.0f, 0.0f)
{
    SetSingleKey(panLevelCustomCurve, 1.0f);
    SetSingleKey(spreadCustomCurve, 0.0f);
    ApplySettings();
}

AudioSource::~AudioSource()
{
    // Channels and filter units are ended before the groups they run through are released.
    Stop();
    ReleaseGroups();
    m_Node.remove_from_list();
    m_QueueNode.remove_from_list();
}

template<class TransferFunction>
void AudioSource::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_audioClip, "m_audioClip");
    transfer.Transfer(m_PlayOnAwake, "m_PlayOnAwake", 0x800);
    // Align follows each run of flags, so the next field starts at an aligned offset. The cone
    // settings and m_IgnoreListenerVolume are not transferred here, so loading leaves them as they
    // were.
    transfer.Align();
    transfer.Transfer(m_Volume, "m_Volume");
    transfer.Transfer(m_Pitch, "m_Pitch");
    transfer.Transfer(Loop, "Loop");
    transfer.Transfer(Mute, "Mute");
    transfer.Align();
    transfer.Transfer(Priority, "Priority");
    transfer.Transfer(DopplerLevel, "DopplerLevel");
    transfer.Transfer(MinDistance, "MinDistance");
    transfer.Transfer(MaxDistance, "MaxDistance");
    transfer.Transfer(Pan2D, "Pan2D");
    transfer.Transfer(rolloffMode, "rolloffMode");
    transfer.Transfer(BypassEffects, "BypassEffects");
    transfer.Align();
    transfer.Transfer(rolloffCustomCurve, "rolloffCustomCurve");
    transfer.Transfer(panLevelCustomCurve, "panLevelCustomCurve");
    transfer.Transfer(spreadCustomCurve, "spreadCustomCurve");
}

IMPLEMENT_CLASS_HAS_POSTINIT(AudioSource)
IMPLEMENT_OBJECT_SERIALIZE(AudioSource)

void AudioSource::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kDidAddComponent, &SourceDidAddComponent, 0);
}

void AudioSource::CheckConsistency()
{
    Super::CheckConsistency();
    m_Volume = clamp(m_Volume, 0.0f, 1.0f);
    Priority = std::max(0, std::min(255, Priority));
    m_Pitch = clamp(m_Pitch, -3.0f, 3.0f);
    DopplerLevel = clamp(DopplerLevel, 0.0f, 5.0f);
    if (MinDistance < 0.0f)
        MinDistance = 0.0f;
    // Keeps MaxDistance a little above MinDistance, as the linear rolloff divides by their
    // difference.
    if (MaxDistance < MinDistance + 0.000001f)
        MaxDistance = MinDistance + 0.000001f;
    // The default rolloff falls from 1 at the source to 0 at MaxDistance, since curve time is
    // distance divided by MaxDistance.
    if (rolloffCustomCurve.GetKeyCount() == 0)
    {
        AnimationCurve::Keyframe keys[2];
        keys[0].time = 0.0f;
        keys[0].value = 1.0f;
        keys[1].time = 1.0f;
        keys[1].value = 0.0f;
        for (AnimationCurve::Keyframe& key : keys)
            key.inSlope = key.outSlope = 0.0f;
        rolloffCustomCurve.Assign(keys, keys + 2);
    }
    else if (rolloffCustomCurve.GetKeyCount() == 1)
        rolloffCustomCurve.GetKey(0).value = clamp(rolloffCustomCurve.GetKey(0).value, 0.0f, 1.0f);
    ConsistentOneKeyCurve(panLevelCustomCurve, 1.0f);
    ConsistentOneKeyCurve(spreadCustomCurve, 0.0f);
}

void AudioSource::Reset()
{
    Super::Reset();
    Priority = 128;
    Pan2D = 0.0f;
    MaxDistance = 500.0f;
    m_Pitch = 1.0f;
    m_Volume = 1.0f;
    Loop = false;
    DopplerLevel = 1.0f;
    MinDistance = 1.0f;
    m_ConeInsideAngle = 360.0f;
    m_ConeOutsideAngle = 360.0f;
    m_ConeOutsideVolume = 1.0f;
    Mute = false;
    m_PlayOnAwake = true;
    rolloffMode = 0;
    BypassEffects = false;
    // Emptied curves are filled again by CheckConsistency below: the rolloff gets its two default
    // keys, the pan level one key of 1 and the spread one key of 0.
    rolloffCustomCurve.Assign(NULL, NULL);
    panLevelCustomCurve.Assign(NULL, NULL);
    spreadCustomCurve.Assign(NULL, NULL);
    CheckConsistency();
}

void AudioSource::AwakeAfterLoad(int awakeMode)
{
    const bool active = IsActive();
    // The groups have to exist before ApplySettings, which assigns live channels to them.
    if (active)
        SetupGroups();
    ApplySettings();
    if (active && (awakeMode & (1 | 4 | 8)) != 0)
    {
        // Without a fresh start position the first derived velocity would span the jump from the
        // old one: 100 units at an inverse delta of 50 would read as 5000 units per second.
        if (Transform* transform = GetGameObject()->QueryComponent<Transform>())
            m_LastPosition = transform->GetPosition();
    }
    Super::AwakeAfterLoad(awakeMode);
}

void AudioSource::Deactivate(int operation)
{
    if (operation == 1)
        return;
    Super::Deactivate(operation);
    ReleaseGroups();
}

void AudioSource::AddToManager()
{
    if (m_PlayOnAwake && IsGamePlaying() && !IsPlaying() && IsActive() && GetEnabled())
        Play(0);
}

void AudioSource::RemoveFromManager()
{
    Stop();
}

AudioClip* AudioSource::GetAudioClip() const
{
    return m_audioClip.Resolve();
}

void AudioSource::SetAudioClip(AudioClip* clip)
{
    // Instance IDs are compared, with 0 for no clip, so setting the same clip leaves playback
    // running. A different one stops the channel and the one-shots too.
    if (m_audioClip.GetInstanceID() == (clip ? clip->GetInstanceID() : 0))
        return;
    Stop();
    m_audioClip = clip;
}

void AudioSource::SetupGroups()
{
    AudioManager* manager = GetAudioManagerPtr();
    AudioKit::System* system = manager ? manager->GetKitSystem() : NULL;
    if (system == NULL)
        return;
    if (!m_DryGroup)
        SourceKitCheck(system->createChannelGroup("Dry Group", &m_DryGroup));
    if (!m_WetGroup)
        SourceKitCheck(system->createChannelGroup("Wet Group", &m_WetGroup));
    // Sources that ignore the listener volume hang under a separate parent group, away from the
    // master group.
    AudioKit::ChannelGroup wanted = m_IgnoreListenerVolume ? manager->GetIgnoreVolumeGroup() : manager->GetMasterGroup();
    AudioKit::ChannelGroup parent;
    // The dry group stands for both, because the two are moved together; when the parent is
    // already right nothing is relinked.
    m_DryGroup.getParentGroup(&parent);
    if (parent == wanted)
        return;
    SourceKitCheck(wanted.addGroup(m_DryGroup));
    SourceKitCheck(wanted.addGroup(m_WetGroup));
}

void AudioSource::AssignChannelGroup(AudioKit::Channel channel)
{
    // Filters are linked to the wet group, so bypassing effects means playing through the dry one.
    AudioKit::ChannelGroup target = BypassEffects ? m_DryGroup : m_WetGroup;
    AudioKit::ChannelGroup current;
    if (channel.getChannelGroup(&current) != AudioKit::kOK || current == target)
        return;
    SourceKitCheck(channel.setChannelGroup(target));
}

void AudioSource::ReleaseGroups()
{
    if (m_DryGroup)
        SourceKitCheck(m_DryGroup.release());
    if (m_WetGroup)
        SourceKitCheck(m_WetGroup.release());
    m_DryGroup = AudioKit::ChannelGroup();
    m_WetGroup = AudioKit::ChannelGroup();
}

void AudioSource::WarnWhenDisabled()
{
    if (!GetEnabled() || !IsActive())
        LogMessageString("Can not play a disabled audio source", 0, __FILE__, __LINE__, kWarning, GetInstanceID());
}

void AudioSource::ComputeMotion(Vector3f& position, Vector3f& velocity)
{
    Vorna::GameObject* gameObject = GetGameObject();
    Transform* transform = gameObject ? gameObject->QueryComponent<Transform>() : NULL;
    position = transform ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    Vorna::Component* body = gameObject ? gameObject->QueryComponent(ClassID(Rigidbody)) : NULL;
    // A rigidbody's own velocity is preferred. Otherwise it is the movement since m_LastPosition
    // times the inverse frame time: from 10 to 10.5 at 50 per second gives 25.
    if (body != NULL && s_RigidbodyVelocity != NULL)
        velocity = s_RigidbodyVelocity(*body);
    else
    {
        const float inverseDelta = GetTimeManagerPtr() ? GetTimeManager().GetInvDeltaTime() : 1.0f;
        velocity = (position - m_LastPosition) * inverseDelta;
    }
    // Update3D reads the motion from these two members, so ComputeMotion has to run before it.
    // m_LastPosition is left for the caller to advance.
    m_PassPosition = position;
    m_PassVelocity = velocity;
}

void AudioSource::Play(UInt64 delay)
{
    WarnWhenDisabled();
    SetupGroups();
    AudioClip* clip = GetAudioClip();
    // A clip that is not ready ends the call before the current channel is touched.
    if (clip != NULL && !clip->ReadyToPlay())
        return;
    // A paused channel is resumed where it stood, without using the delay; one that is running is
    // stopped and built anew.
    if (m_Channel)
    {
        bool paused = false;
        if (m_Channel.getPaused(&paused) == AudioKit::kOK && paused)
        {
            ApplySettings();
            m_Channel.setPaused(false);
            GetAudioManager().RegisterSource(this);
            return;
        }
        Stop();
    }
    if (clip != NULL)
        m_Channel = clip->CreateChannel();
    else
        PlayScriptFilter();
    if (!m_Channel)
        return;
    // Comes after the channel exists, as PlayScriptFilter has by then set m_PlayedFilterUnit,
    // which AttachFilters must leave out. It also relinks the units that Stop removed.
    AttachFilters();
    // The plain pointer has its low bit clear, which tells GetAudioSourceFromChannel that this is
    // a main channel and not a one-shot.
    m_Channel.setUserData(this);
    AssignChannelGroup(m_Channel);
    ApplySettings();
    Vector3f position, velocity;
    ComputeMotion(position, velocity);
    Update3D(m_Channel);
    m_LastPosition = position;
    // Starts at the position stored by SetTime or SetSamplePosition while there was no channel.
    m_Channel.setPosition(m_SamplePosition, AudioKit::kTimeUnitPCM);
    // The 64-bit delay goes over as low and high halves: 0x100000002 becomes 2 and 1.
    GetAudioManager().QueueSourceStart(this, UInt32(delay & 0xFFFFFFFFu), UInt32(delay >> 32), 0);
    // From here IsPlaying reports true for a valid channel, even while the start is still queued.
    m_Paused = false;
}

void AudioSource::PlayScriptFilter()
{
    std::vector<AudioKit::DSP> units;
    if (!GetFilterUnits(true, units))
        return;
    void* userData = NULL;
    // Just the first unit is looked at; if it carries no user data it is not a script filter, and
    // the source has nothing to play.
    units[0].getUserData(&userData);
    if (userData == NULL)
    {
        const char* name = GetGameObject() ? GetGameObject()->GetName() : "";
        WarningString(Format("Only custom filters can be played. Please add a custom filter or an audioclip to the audiosource (%s).", name));
        return;
    }
    AudioCustomFilter* filter = static_cast<AudioCustomFilter*>(userData);
    filter->SetPlayingSource(this);
    m_PlayedFilterUnit = units[0];
    // The unit is taken out of any chain it is in, since it now becomes the start of a channel.
    m_PlayedFilterUnit.remove();
    AudioKit::System* system = GetAudioManager().GetKitSystem();
    if (system == NULL)
        return;
    SourceKitCheck(system->playDSP(-1, m_PlayedFilterUnit, true, &m_Channel));
    if (m_Channel)
        SourceKitCheck(m_Channel.setMode(AudioKit::kMode3D));
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale)
{
    WarnWhenDisabled();
    SetupGroups();
    OneShot* shot = new OneShot();
    shot->clip = NULL;
    shot->volumeScale = 0.0f;
    shot->source = NULL;
    shot->channel = clip.CreateChannel();
    AttachFilters();
    // Bit 0 marks the user data as a one-shot; heap objects are aligned, so that bit of the
    // address is free.
    shot->channel.setUserData(reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(shot) | 1u));
    shot->clip = &clip;
    shot->volumeScale = volumeScale;
    shot->source = this;
    if (!shot->channel)
    {
        delete shot;
        return;
    }
    Transform* transform = GetGameObject() ? GetGameObject()->QueryComponent<Transform>() : NULL;
    const Vector3f position = transform ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    AudioKit::Vector kitPosition = { position.x, position.y, position.z };
    shot->channel.set3DAttributes(&kitPosition, NULL);
    // Listed before ApplySettings, as the setters reach one-shots through this list. That gives
    // the new one its group, volume and pitch before it is unpaused.
    m_OneShots.push_back(shot);
    ApplySettings();
    shot->channel.setPaused(false);
    GetAudioManager().RegisterSource(this);
}

void AudioSource::Stop()
{
    if (m_Channel)
        m_Channel.stop();
    m_Channel = AudioKit::Channel();
    for (OneShot* shot : m_OneShots)
    {
        // The channel is stopped before its record is deleted, because its user data points at
        // that record.
        shot->channel.stop();
        delete shot;
    }
    m_OneShots.clear();
    // Clears the playing source in the script filter, which was set to this one when the filter
    // began to play.
    if (m_PlayedFilterUnit)
    {
        m_PlayedFilterUnit.remove();
        void* userData = NULL;
        m_PlayedFilterUnit.getUserData(&userData);
        if (userData != NULL)
            static_cast<AudioCustomFilter*>(userData)->SetPlayingSource(NULL);
        m_PlayedFilterUnit = AudioKit::DSP();
    }
    std::vector<AudioKit::DSP> units;
    // False asks for existing units, so none are created just to be unlinked.
    GetFilterUnits(false, units);
    for (AudioKit::DSP& unit : units)
        SourceKitCheck(unit.remove());
    // With a manager, UnregisterSource handles the source's place in its lists; without one the
    // nodes are unlinked here.
    if (AudioManager* manager = GetAudioManagerPtr())
        manager->UnregisterSource(this);
    else
    {
        m_Node.remove_from_list();
        m_QueueNode.remove_from_list();
    }
}

void AudioSource::Pause()
{
    // Set even without a channel and handed out by the queuedStart hook, so a start still waiting
    // can see the pause. One-shots are not affected.
    m_Paused = true;
    if (m_Channel)
        m_Channel.setPaused(true);
}

bool AudioSource::IsPlaying()
{
    if (!m_Channel)
        return false;
    bool paused = false;
    if (m_Channel.getPaused(&paused) != AudioKit::kOK)
        return false;
    // With m_Paused clear, a valid handle is enough, which covers a queued start. Play leaves the
    // flag set when it resumes a paused channel, so the kit's state decides in that case.
    // One-shots do not count.
    if (!m_Paused)
        return true;
    bool playing = false;
    m_Channel.isPlaying(&playing);
    return playing && !paused;
}

void AudioSource::PauseOneShots()
{
    for (OneShot* shot : m_OneShots)
        shot->channel.setPaused(true);
}

void AudioSource::ResumeOneShots()
{
    for (OneShot* shot : m_OneShots)
        shot->channel.setPaused(false);
}

void AudioSource::ReleaseKitObjects()
{
    // Everything that runs through the units and groups is stopped first, then the units go, then
    // the groups.
    Stop();
    Vorna::GameObject* gameObject = GetGameObject();
    for (int i = 0; gameObject != NULL && i < gameObject->GetComponentCount(); i++)
    {
        Vorna::Component* component = gameObject->GetComponentAtIndex(i);
        const int classID = gameObject->GetComponentClassIDAtIndex(i);
        if (component == NULL)
            continue;
        if (Object::IsDerivedFromClassID(classID, AudioFilter::GetClassIDStatic()))
            static_cast<AudioFilter*>(component)->ReleaseDSP();
        else if (Object::IsDerivedFromClassID(classID, ClassID(MonoBehaviour)))
            ReleaseScriptFilterUnit(*static_cast<MonoBehaviour*>(component));
    }
    ReleaseGroups();
}

bool AudioSource::GetFilterUnits(bool create, std::vector<AudioKit::DSP>& units)
{
    // PlayScriptFilter reads the first unit after a true result, so true must mean that the list
    // is not empty.
    return CollectAudioFilterUnits(GetGameObject(), create, units);
}

void AudioSource::AttachFilters()
{
    if (!m_WetGroup)
        return;
    std::vector<AudioKit::DSP> units;
    GetFilterUnits(true, units);
    for (AudioKit::DSP& unit : units)
    {
        // This unit feeds the channel itself; adding it to the group as well would put it in its
        // own path.
        if (unit == m_PlayedFilterUnit)
            continue;
        // Removing first keeps repeated calls from linking a unit twice.
        SourceKitCheck(unit.remove());
        SourceKitCheck(m_WetGroup.addDSP(unit));
    }
}

void AudioSource::ApplySettings()
{
    SetConeOutsideAngle(m_ConeOutsideAngle);
    SetConeInsideAngle(m_ConeInsideAngle);
    SetConeOutsideVolume(m_ConeOutsideVolume);
    SetBypassEffects(BypassEffects);
    SetDopplerLevel(DopplerLevel);
    SetPitch(m_Pitch);
    SetPriority(Priority);
    // The minimum goes first, because SetMaxDistance uses it as its floor.
    SetMinDistance(MinDistance);
    SetMaxDistance(MaxDistance);
    SetPan(Pan2D);
    SetVolume(m_Volume);
    SetLoop(Loop);
    SetMute(Mute);
    AudioClip* clip = m_Channel ? GetAudioClip() : NULL;
    if (clip != NULL)
        m_Channel.setMode(clip->m_3D ? AudioKit::kMode3D : AudioKit::kMode2D);
}

void AudioSource::SetVolume(float volume)
{
    m_Volume = clamp(volume, 0.0f, 1.0f);
    if (m_Channel)
        m_Channel.setVolume(m_Volume);
    // One-shots scale the source's volume: 0.5 with a scale of 0.4 plays at 0.2.
    for (OneShot* shot : m_OneShots)
        shot->channel.setVolume(m_Volume * shot->volumeScale);
}

void AudioSource::SetPitch(float pitch)
{
    AudioClip* clip = GetAudioClip();
    // With m_Sound set, negative pitch is cut off: -1 becomes 0.
    if (clip != NULL && clip->m_Sound)
        pitch = clamp(pitch, 0.0f, 3.0f);
    m_Pitch = pitch;
    // Pitch scales the clip's sample rate: 1.5 at 44100 Hz gives 66150 Hz. Each one-shot below
    // uses its own clip's rate, which can differ.
    if (m_Channel && clip != NULL)
        m_Channel.setFrequency(m_Pitch * float(clip->GetFrequency()));
    for (OneShot* shot : m_OneShots)
        shot->channel.setFrequency(m_Pitch * float(shot->clip->GetFrequency()));
}

void AudioSource::SetPan(float pan)
{
    Pan2D = clamp(pan, -1.0f, 1.0f);
    if (m_Channel)
        m_Channel.setPan(Pan2D);
    for (OneShot* shot : m_OneShots)
        shot->channel.setPan(Pan2D);
}

void AudioSource::SetPriority(int priority)
{
    Priority = std::max(0, std::min(255, priority));
    if (m_Channel)
        m_Channel.setPriority(Priority);
    for (OneShot* shot : m_OneShots)
        shot->channel.setPriority(Priority);
}

void AudioSource::SetDopplerLevel(float level)
{
    DopplerLevel = clamp(level, 0.0f, 5.0f);
    if (m_Channel)
        m_Channel.set3DDopplerLevel(DopplerLevel);
    for (OneShot* shot : m_OneShots)
        shot->channel.set3DDopplerLevel(DopplerLevel);
}

void AudioSource::SetMinDistance(float distance)
{
    MinDistance = std::max(0.0f, distance);
    if (m_Channel)
        m_Channel.set3DMinMaxDistance(MinDistance, MaxDistance);
    for (OneShot* shot : m_OneShots)
        shot->channel.set3DMinMaxDistance(MinDistance, MaxDistance);
}

void AudioSource::SetMaxDistance(float distance)
{
    MaxDistance = std::max(MinDistance, distance);
    if (m_Channel)
        m_Channel.set3DMinMaxDistance(MinDistance, MaxDistance);
    for (OneShot* shot : m_OneShots)
        shot->channel.set3DMinMaxDistance(MinDistance, MaxDistance);
}

void AudioSource::SetMute(bool mute)
{
    Mute = mute;
    if (m_Channel)
        m_Channel.setMute(Mute);
    for (OneShot* shot : m_OneShots)
        shot->channel.setMute(Mute);
}

void AudioSource::SetLoop(bool loop)
{
    Loop = loop;
    if (m_Channel)
        m_Channel.setMode(Loop ? AudioKit::kModeLoopNormal : AudioKit::kModeLoopOff);
    // One-shots are kept from looping, or UpdateChannels would not see them end.
    for (OneShot* shot : m_OneShots)
        shot->channel.setMode(AudioKit::kModeLoopOff);
}

void AudioSource::SetBypassEffects(bool bypass)
{
    BypassEffects = bypass;
    if (m_Channel)
        AssignChannelGroup(m_Channel);
    for (OneShot* shot : m_OneShots)
        AssignChannelGroup(shot->channel);
}

void AudioSource::SetConeInsideAngle(float angle)
{
    m_ConeInsideAngle = angle;
}

void AudioSource::SetConeOutsideAngle(float angle)
{
    m_ConeOutsideAngle = angle;
}

void AudioSource::SetConeOutsideVolume(float volume)
{
    m_ConeOutsideVolume = clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetIgnoreListenerVolume(bool ignore)
{
    if (ignore == m_IgnoreListenerVolume)
        return;
    m_IgnoreListenerVolume = ignore;
    SetupGroups();
    if (m_Channel)
        AssignChannelGroup(m_Channel);
    for (OneShot* shot : m_OneShots)
        AssignChannelGroup(shot->channel);
}

void AudioSource::SetPanLevel(float level)
{
    SetSingleKey(panLevelCustomCurve, clamp(level, 0.0f, 1.0f));
}

float AudioSource::GetPanLevel() const
{
    return panLevelCustomCurve.GetKeyCount() > 0 ? panLevelCustomCurve.GetKey(0).value : 0.0f;
}

void AudioSource::SetSpread(float degrees)
{
    // The curve holds a fraction of a full circle: 90 degrees is stored as 0.25, and GetSpread and
    // Update3D multiply by 360 again.
    SetSingleKey(spreadCustomCurve, clamp(degrees, 0.0f, 360.0f) / 360.0f);
}

float AudioSource::GetSpread() const
{
    return spreadCustomCurve.GetKeyCount() > 0 ? 360.0f * spreadCustomCurve.GetKey(0).value : 0.0f;
}

float AudioSource::GetTime()
{
    if (m_Channel)
    {
        unsigned int milliseconds = 0;
        m_Channel.getPosition(&milliseconds, AudioKit::kTimeUnitMS);
        return float(milliseconds) / 1000.0f;
    }
    AudioClip* clip = GetAudioClip();
    if (clip == NULL || clip->GetFrequency() <= 0)
        return 0.0f;
    return float(m_SamplePosition) / float(clip->GetFrequency());
}

void AudioSource::SetTime(float seconds)
{
    if (m_Channel)
    {
        m_Channel.setPosition((unsigned int)(seconds * 1000.0f), AudioKit::kTimeUnitMS);
        return;
    }
    AudioClip* clip = GetAudioClip();
    // Kept in samples for the next Play, so 0.5 seconds at 44100 Hz is stored as 22050. Without a
    // clip there is no rate to convert with, and it falls to 0.
    m_SamplePosition = clip ? UInt32(seconds * float(clip->GetFrequency())) : 0;
}

UInt32 AudioSource::GetSamplePosition()
{
    if (m_Channel)
    {
        unsigned int position = 0;
        m_Channel.getPosition(&position, AudioKit::kTimeUnitPCM);
        return position;
    }
    return m_SamplePosition;
}

void AudioSource::SetSamplePosition(UInt32 position)
{
    // A live channel is moved and m_SamplePosition stays as it was, so a later Play starts from
    // the stored value again.
    if (m_Channel)
        m_Channel.setPosition(position, AudioKit::kTimeUnitPCM);
    else
        m_SamplePosition = position;
}

void AudioSource::Update()
{
    // Mode 0 means not decided; the manager is asked and its answer is kept. Mode 1 works in
    // FixedUpdate and mode 2 here, so the channels are served by one of the two loops.
    if (m_VelocityUpdateMode == 0 && GetGameObject() != NULL)
        m_VelocityUpdateMode = GetAudioManager().ResolveVelocityUpdateMode(*GetGameObject());
    if (m_VelocityUpdateMode == 2)
        UpdateChannels();
}

void AudioSource::FixedUpdate()
{
    if (m_VelocityUpdateMode == 0 && GetGameObject() != NULL)
        m_VelocityUpdateMode = GetAudioManager().ResolveVelocityUpdateMode(*GetGameObject());
    if (m_VelocityUpdateMode == 1)
        UpdateChannels();
}

void AudioSource::UpdateChannels()
{
    if (!GetEnabled() || !IsActive())
        return;
    Vector3f position, velocity;
    ComputeMotion(position, velocity);
    bool reached = false;
    // The index moves on only for kept one-shots, as erasing shifts the next one into the same
    // slot.
    for (size_t i = 0; i < m_OneShots.size();)
    {
        OneShot* shot = m_OneShots[i];
        bool playing = true;
        // A failed query counts as playing; if the handle is invalid, Update3D returns false and
        // the one-shot is dropped all the same.
        if (shot->channel.isPlaying(&playing) != AudioKit::kOK)
            playing = true;
        if (playing && Update3D(shot->channel))
        {
            reached = true;
            ++i;
            continue;
        }
        shot->channel.stop();
        delete shot;
        m_OneShots.erase(m_OneShots.begin() + i);
    }
    if (m_Channel)
    {
        bool paused = false;
        AudioKit::Result result = m_Channel.getPaused(&paused);
        // An invalid handle means the channel is gone, so it is forgotten and IsPlaying turns
        // false. Update3D stands left of the || so that it runs even when a one-shot has already
        // set reached.
        if (result == AudioKit::kErrInvalidHandle)
            m_Channel = AudioKit::Channel();
        else if (result == AudioKit::kOK && !paused)
            reached = Update3D(m_Channel) || reached;
    }
    if (reached)
        m_LastPosition = position;
}

bool AudioSource::Update3D(AudioKit::Channel channel)
{
    bool playing = false;
    if (channel.isPlaying(&playing) == AudioKit::kErrInvalidHandle)
        return false;
    AudioKit::Vector position = { m_PassPosition.x, m_PassPosition.y, m_PassPosition.z };
    AudioKit::Vector velocity = { m_PassVelocity.x, m_PassVelocity.y, m_PassVelocity.z };
    channel.set3DAttributes(&position, &velocity);
    AudioManager* manager = GetAudioManagerPtr();
    AudioListener* listener = manager ? manager->GetActiveListener() : NULL;
    if (listener == NULL)
        return true;
    const float distance = Magnitude(m_PassPosition - listener->GetLastPosition());
    // Curve time is the distance as a share of MaxDistance: 250 of 500 reads at 0.5.
    const float t = MaxDistance != 0.0f ? distance / MaxDistance : 0.0f;
    const float panLevel = panLevelCustomCurve.GetKeyCount() == 1 ? panLevelCustomCurve.GetKey(0).value : EvaluateLimited(panLevelCustomCurve, t);
    channel.set3DPanLevel(panLevel);
    if (GetAudioClip() != NULL)
    {
        const float spread = spreadCustomCurve.GetKeyCount() == 1 ? spreadCustomCurve.GetKey(0).value : EvaluateLimited(spreadCustomCurve, t);
        channel.set3DSpread(360.0f * spread);
    }
    AudioLowPassFilter* lowPass = GetGameObject() ? GetGameObject()->QueryComponent<AudioLowPassFilter>() : NULL;
    // Two or more keys make the cutoff follow distance: a curve value of 0 gives 22000, 0.5 gives
    // 11005 and 1 gives 10.
    if (lowPass != NULL && lowPass->GetCustomLowpassLevelCurve().GetKeyCount() > 1)
        lowPass->SetCutoffFrequency(22000.0f - 21990.0f * EvaluateLimited(lowPass->GetCustomLowpassLevelCurve(), t));
    return true;
}

float AudioSource::CalculateRolloff(float distance) const
{
    float gain = 1.0f;
    // Mode 0 falls off as MinDistance over distance: 1 over 4 gives 0.25. A rolloff scale of 2
    // stretches the part past the minimum, 1 + 2 * 3 = 7, for about 0.14.
    if (rolloffMode == 0)
    {
        AudioManager* manager = GetAudioManagerPtr();
        const float scale = manager ? manager->GetRolloffScale() : 1.0f;
        if (distance > MinDistance && scale != 1.0f)
            distance = MinDistance + scale * (distance - MinDistance);
        if (distance < 0.000001f)
            distance = 0.000001f;
        gain = MinDistance / distance;
    }
    else if (rolloffMode == 1)
    {
        const float range = MaxDistance - MinDistance;
        // SetMaxDistance allows both distances to be equal, so the range can be 0. Otherwise the
        // gain is linear: from 10 to 110, a distance of 60 gives 0.5.
        if (range <= 0.0f)
            return 1.0f;
        gain = (MaxDistance - distance) / range;
    }
    else if (rolloffMode == 2)
    {
        if (!(MaxDistance > 0.0f))
            return 1.0f;
        gain = EvaluateLimited(rolloffCustomCurve, distance / MaxDistance);
    }
    // Closer than MinDistance the first two formulas exceed 1 and are cut to full volume; beyond
    // MaxDistance the linear one goes below 0 and is raised to silence.
    return clamp(gain, 0.0f, 1.0f);
}

AudioSource* GetAudioSourceFromChannel(AudioKit::Channel channel)
{
    void* userData = NULL;
    if (channel.getUserData(&userData) != AudioKit::kOK || userData == NULL)
        return NULL;
    const uintptr_t value = reinterpret_cast<uintptr_t>(userData);
    // Bit 0 is set for one-shots by PlayOneShot and has to be masked off before the pointer is
    // used.
    if (value & 1u)
        return reinterpret_cast<AudioSource::OneShot*>(value & ~uintptr_t(1))->source;
    return reinterpret_cast<AudioSource*>(userData);
}

void InstallAudioComponentHooks()
{
    InstallAudioCustomFilterHooks();
    // Entries that cast from Object do so unchecked, so callers must pass the matching type.
    AudioComponentHooks& hooks = GetAudioComponentHooks();
    hooks.releaseSourceKitObjects = [](Object* source) { static_cast<AudioSource*>(source)->ReleaseKitObjects(); };
    hooks.detachListenerEffectFilters = [](Object* listener) { static_cast<AudioListener*>(listener)->DetachEffectFilters(); };
    hooks.cleanupReverbZone = [](Object* zone) { static_cast<AudioReverbZone*>(zone)->Cleanup(); };
    hooks.refreshScriptFilterBypass = [](Object* object) {
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(object);
        // The unit of a disabled behaviour is bypassed, not unlinked or released.
        if (void* unit = behaviour->GetAudioFilterDSP())
            static_cast<AudioKit::DSP*>(unit)->setBypass(!behaviour->GetEnabled());
    };
    hooks.awakeSource = [](Object* source) { source->AwakeAfterLoad(0); };
    hooks.activateReverbZone = [](AudioReverbZone* zone) { zone->Activate(); };
    hooks.reverbZoneUpdate = [](AudioReverbZone* zone) { zone->Update(); };
    hooks.attachListenerFilters = [](AudioListener* listener) { listener->AttachFilters(); };
    hooks.listenerFixedUpdate = [](AudioListener* listener) { listener->FixedUpdate(); };
    hooks.listenerUpdate = [](AudioListener* listener) { listener->Update(); };
    hooks.sourceFixedUpdate = [](AudioSource* source) { source->FixedUpdate(); };
    hooks.sourceUpdate = [](AudioSource* source) { source->Update(); };
    hooks.sourceNode = [](AudioSource* source) { return &source->GetNode(); };
    hooks.sourceQueueNode = [](AudioSource* source) { return &source->GetQueueNode(); };
    hooks.storeQueuedStart = [](AudioSource* source, UInt64 delay, UInt32) { source->m_Delay = delay; };
    hooks.queuedStart = [](AudioSource* source, AudioKit::Channel* channel, UInt64* delay, bool* paused) {
        *channel = source->GetChannel();
        *delay = source->m_Delay;
        *paused = source->GetPausedFlag();
    };
    hooks.sourceIsPlaying = [](AudioSource* source) { return source->IsPlaying(); };
    hooks.sourcePause = [](AudioSource* source) { source->Pause(); };
    hooks.sourcePlay = [](AudioSource* source) { source->Play(0); };
    hooks.sourcePauseOneShots = [](AudioSource* source) { source->PauseOneShots(); };
    hooks.sourceResumeOneShots = [](AudioSource* source) { source->ResumeOneShots(); };
    hooks.stopSourceOfChannel = [](AudioKit::Channel channel) {
        // A one-shot's channel leads to its source too, so this stops the whole source and not
        // just that sound.
        if (AudioSource* source = GetAudioSourceFromChannel(channel))
            source->Stop();
    };
    hooks.rolloff = [](AudioKit::Channel channel, float distance) {
        AudioSource* source = GetAudioSourceFromChannel(channel);
        // A channel without a source gets gain 0.
        return source ? source->CalculateRolloff(distance) : 0.0f;
    };
}
