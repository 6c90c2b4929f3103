/*
 * Runs the kit's audio system and the components that play through it. AwakeAfterLoad starts the
 * system; FixedStepUpdate and FrameUpdate then drive the registered listeners and sources, and
 * FrameUpdate also serves the reverb zones and ends with the kit's own update. Components are
 * reached through a table of hooks, and an entry that is not set is skipped. A source's node sits
 * in the active or the paused list, while a separate queue node holds a start that waits for the
 * next frame. A change of speaker mode, sample rate or buffer size closes the system and builds it
 * up again.
 */
#include "Runtime/Audio/AudioManager.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/Private/AudioScriptBuffers.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Filled in through the reference from GetAudioComponentHooks; the entries are tested before use,
// so the manager can run before the components have set theirs.
AudioComponentHooks s_ComponentHooks;

std::vector<Object*> ObjectsOfClass(int classID)
{
    std::vector<Object*> objects;
    // A class that is not registered gives an empty list instead of a search. The result is a
    // separate vector, so the caller's loop does not depend on the manager's lists.
    if (Object::ClassIDToRTTI(classID) != NULL)
        Object::FindObjectsOfType(classID, &objects, false);
    return objects;
}

ListNode<AudioSource>* SourceNode(AudioSource* source)
{
    return s_ComponentHooks.sourceNode ? s_ComponentHooks.sourceNode(source) : NULL;
}

ListNode<AudioSource>* SourceQueueNode(AudioSource* source)
{
    return s_ComponentHooks.sourceQueueNode ? s_ComponentHooks.sourceQueueNode(source) : NULL;
}
} // namespace

void LogAudioKitError(const char* message, int result)
{
    ErrorString(Format("%s. result=%d (%s)", message, result, AudioKit::ResultString(result)));
}

AudioComponentHooks& GetAudioComponentHooks()
{
    return s_ComponentHooks;
}

AudioManager::AudioManager(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Volume(1.0f), m_CurrentVolume(1.0f), m_RolloffScale(1.0f), m_IsPaused(false), m_SpeedOfSound(347.0f),
      m_DopplerFactor(1.0f), m_System(NULL), m_DefaultSpeakerMode(AudioKit::kSpeakerModeStereo),
      m_StartedSpeakerMode(AudioKit::kSpeakerModeStereo), m_DriverCaps(0), m_DriverSpeakerMode(AudioKit::kSpeakerModeStereo),
      m_DSPBufferSize(0), m_LastErrorCode(0), m_FilterBuffers(NULL)
{
}

AudioManager::~AudioManager()
{
    // The shutdown needs m_System to release the objects made on it, so the system itself goes
    // after that and the lists are emptied last.
    ShutdownAudioSystem();
    if (m_System)
        m_System->release();
    m_System = NULL;
    m_Sources.clear();
    m_PausedSources.clear();
    m_Listeners.clear();
    m_QueuedSources.clear();
    m_ReverbZones.clear();
    m_MicrophoneIndices.clear();
}

template<class TransferFunction>
void AudioManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Volume, "m_Volume", TransferMetaFlags(2048));
    transfer.Transfer(m_RolloffScale, "Rolloff Scale");
    transfer.Transfer(m_SpeedOfSound, "m_SpeedOfSound");
    transfer.Transfer(m_DopplerFactor, "Doppler Factor");
    transfer.TransferWithTypeString(m_DefaultSpeakerMode, "Default Speaker Mode", "SInt32");
    transfer.Transfer(m_DSPBufferSize, "m_DSPBufferSize");
}

// Keeps the text and code of the last failure for the message its caller logs; a success leaves
// the older ones in place.
bool AudioManager::Check(int result)
{
    if (result == AudioKit::kOK)
        return true;
    m_LastErrorText = AudioKit::ResultString(result);
    m_LastErrorCode = result;
    return false;
}

bool AudioManager::StartAudioSystem()
{
    // ShutdownAudioSystem closes the system but keeps the object, so a restart skips the creation
    // and opens the same one again.
    if (m_System == NULL)
    {
        AudioKit::System* created = NULL;
        if (!Check(AudioKit::System_Create(&created)))
        {
            ErrorString("FMOD failed to initialize ... " + m_LastErrorText);
            return false;
        }
        m_System = created;
    }
    if (!StartKitOutput())
        return false;
    if (!Check(m_System->setStreamBufferSize(64000, AudioKit::kTimeUnitRawBytes)))
    {
        ErrorString("FMOD failed to initialize ... " + m_LastErrorText);
        return false;
    }
    if (!Check(m_System->setCallback(AudioSystemCallback)))
    {
        ErrorString("FMOD failed to setup system callbacks ... " + m_LastErrorText);
        return false;
    }
    if (!Check(m_System->set3DRolloffCallback(RolloffCallback)))
    {
        ErrorString("FMOD failed to setup channel callbacks ... " + m_LastErrorText);
        return false;
    }
    if (!Check(m_System->getMasterChannelGroup(&m_MasterGroup)))
    {
        ErrorString("FMOD failed to setup channel groups ... " + m_LastErrorText);
        return false;
    }
    if (!Check(m_System->createChannelGroup(NULL, &m_IgnoreVolumeGroup)))
    {
        ErrorString("FMOD failed to setup channel groups ... " + m_LastErrorText);
        return false;
    }
    m_IgnoreVolumeGroup.setVolume(1.0f);
    // Replaces the mode StartKitOutput chose by the requested one. Otherwise a driver that forced
    // a lower mode would leave a difference for AwakeAfterLoad to find, and it would restart the
    // system on each load.
    m_StartedSpeakerMode = m_DefaultSpeakerMode;

    unsigned int bufferLength = 0;
    int bufferCount = 0;
    int outputChannels = 0, maxInputChannels = 0;
    m_System->getDSPBufferSize(&bufferLength, &bufferCount);
    m_System->getSoftwareFormat(NULL, NULL, &outputChannels, &maxInputChannels, NULL, NULL);
    delete m_FilterBuffers;
    // The second size is one mixer block at the widest channel count: 1024 frames with 2 output
    // and 6 input channels need 1024 * 6 = 6144 samples.
    m_FilterBuffers = new AudioScriptBuffers(4096, int(bufferLength) * std::max(outputChannels, maxInputChannels));
    return true;
}

// Output, speaker mode and buffer size are set before init, which opens the system with them. A
// failed speaker mode is a warning; the other failures end the start.
bool AudioManager::StartKitOutput()
{
    int driverCount = 0;
    if (!Check(m_System->getNumDrivers(&driverCount)))
    {
        ErrorString("FMOD failed to getting number of drivers fails ... " + m_LastErrorText);
        return false;
    }
    // A machine without a sound device still gets a running system, with its output discarded.
    if (driverCount == 0 && !Check(m_System->setOutput(AudioKit::kOutputNoSound)))
    {
        ErrorString("FMOD failed to initialize nosound device... " + m_LastErrorText);
        return false;
    }
    int driver = 0;
    unsigned int caps = 0;
    int speakerMode = AudioKit::kSpeakerModeStereo;
    if (!Check(m_System->getDriver(&driver)) || !Check(m_System->getDriverCaps(driver, &caps, NULL, NULL, &speakerMode)))
    {
        ErrorString("FMOD failed to get driver capabilities ... " + m_LastErrorText);
        return false;
    }
    m_DriverCaps = int(caps);
    m_DriverSpeakerMode = speakerMode;

    int chosen = m_DefaultSpeakerMode;
    // A driver mode with a lower number than the requested one wins, except that a ProLogic
    // request is kept whatever the driver reports.
    if (m_DriverSpeakerMode < chosen && chosen != AudioKit::kSpeakerModeProLogic)
        chosen = m_DriverSpeakerMode;
    m_StartedSpeakerMode = chosen;
    if (!Check(m_System->setSpeakerMode(chosen)))
        WarningString("FMOD failed to set speaker mode ... " + m_LastErrorText);

    AudioKit::AudioSessionInfo session;
    memset(&session, 0, sizeof(session));
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    const bool overrideIPodMusic = settings != NULL && settings->overrideIPodMusic;
    session.sessionCategory = overrideIPodMusic ? 2 : 1;
    session.forceToSpeaker = false;
    session.mixWithOthers = !overrideIPodMusic;

    // 0 keeps the kit's own buffer size; another value is the length of each of 4 buffers.
    if (m_DSPBufferSize != 0 && !Check(m_System->setDSPBufferSize(unsigned(m_DSPBufferSize), 4)))
    {
        ErrorString("FMOD failed to set DSP Buffer size ... " + m_LastErrorText);
        return false;
    }
    if (!Check(m_System->init(100, 0, &session)))
    {
        ErrorString("FMOD failed to initialize ... " + m_LastErrorText);
        return false;
    }
    return true;
}

// Starts the system the first time, restarts it when the loaded speaker mode differs from the
// started one, then applies the loaded volume and 3D settings to it.
void AudioManager::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    if (m_System == NULL)
    {
        StartAudioSystem();
        m_IsPaused = false;
        if (m_System == NULL)
            return;
    }
    if (m_StartedSpeakerMode != m_DefaultSpeakerMode)
    {
        RestartAudioSystem();
        if (m_System == NULL)
            return;
    }
    m_CurrentVolume = m_Volume;
    AudioKit::ChannelGroup master;
    m_System->getMasterChannelGroup(&master);
    master.setVolume(m_CurrentVolume);
    m_System->set3DSettings(m_DopplerFactor, 1.0f, m_RolloffScale);
}

// Releases what was made on the system before closing it: source objects, the listeners' effect
// units, reverb zones, groups and clip sounds, in this order. m_System stays, closed, for a later
// start or for the destructor to release.
void AudioManager::ShutdownAudioSystem()
{
    if (m_System != NULL)
    {
        for (Object* source : ObjectsOfClass(ClassID(AudioSource)))
        {
            if (s_ComponentHooks.releaseSourceKitObjects)
                s_ComponentHooks.releaseSourceKitObjects(source);
        }
        for (Object* listener : ObjectsOfClass(ClassID(AudioListener)))
        {
            if (s_ComponentHooks.detachListenerEffectFilters)
                s_ComponentHooks.detachListenerEffectFilters(listener);
        }
        for (Object* zone : ObjectsOfClass(ClassID(AudioReverbZone)))
        {
            if (s_ComponentHooks.cleanupReverbZone)
                s_ComponentHooks.cleanupReverbZone(zone);
        }
        if (m_IgnoreVolumeGroup)
            m_IgnoreVolumeGroup.release();
        m_IgnoreVolumeGroup = AudioKit::ChannelGroup();
        m_MasterGroup = AudioKit::ChannelGroup();
        for (Object* clip : ObjectsOfClass(AudioClip::GetClassIDStatic()))
            static_cast<AudioClip*>(clip)->ReleaseSounds();
        m_System->close();
    }
    // Freed after the close above, as the script filter callback takes its sample array from these
    // buffers.
    delete m_FilterBuffers;
    m_FilterBuffers = NULL;
}

// Builds things up again in the order of use: clips reload their sounds before the sources wake up
// on them. Sources are looked up by class, while listeners and reverb zones come from the
// registered lists, so unregistered ones are left out.
void AudioManager::RestartAudioSystem()
{
    ShutdownAudioSystem();
    StartAudioSystem();
    for (Object* clip : ObjectsOfClass(AudioClip::GetClassIDStatic()))
        static_cast<AudioClip*>(clip)->ReloadAudio();
    for (Object* behaviour : ObjectsOfClass(ClassID(MonoBehaviour)))
    {
        if (s_ComponentHooks.refreshScriptFilterBypass)
            s_ComponentHooks.refreshScriptFilterBypass(behaviour);
    }
    for (Object* source : ObjectsOfClass(ClassID(AudioSource)))
    {
        if (s_ComponentHooks.awakeSource)
            s_ComponentHooks.awakeSource(source);
    }
    for (ListNode<AudioListener>& node : m_Listeners)
    {
        if (s_ComponentHooks.attachListenerFilters)
            s_ComponentHooks.attachListenerFilters(node.GetData());
    }
    for (ListNode<AudioReverbZone>& node : m_ReverbZones)
    {
        if (s_ComponentHooks.activateReverbZone)
            s_ComponentHooks.activateReverbZone(node.GetData());
    }
}

void AudioManager::FixedStepUpdate()
{
    if (m_System == NULL)
        return;
    for (ListNode<AudioListener>& node : m_Listeners)
    {
        if (s_ComponentHooks.listenerFixedUpdate)
            s_ComponentHooks.listenerFixedUpdate(node.GetData());
    }
    for (SourceList::iterator i = m_Sources.begin(); i != m_Sources.end();)
    {
        // The iterator moves on before the hook runs, because the hook may take this source out of
        // the list.
        AudioSource* source = (i++)->GetData();
        if (s_ComponentHooks.sourceFixedUpdate)
            s_ComponentHooks.sourceFixedUpdate(source);
    }
}

void AudioManager::FrameUpdate()
{
    if (m_System == NULL)
        return;
    // Goes first so that a source queued since the last frame is in m_Sources for the updates
    // below.
    StartQueuedSources();
    for (ListNode<AudioListener>& node : m_Listeners)
    {
        if (s_ComponentHooks.listenerUpdate)
            s_ComponentHooks.listenerUpdate(node.GetData());
    }
    for (SourceList::iterator i = m_Sources.begin(); i != m_Sources.end();)
    {
        AudioSource* source = (i++)->GetData();
        if (s_ComponentHooks.sourceUpdate)
            s_ComponentHooks.sourceUpdate(source);
    }
    for (ListNode<AudioReverbZone>& node : m_ReverbZones)
    {
        if (s_ComponentHooks.reverbZoneUpdate)
            s_ComponentHooks.reverbZoneUpdate(node.GetData());
    }
    // Comes last so that the kit works with the positions and values set in this frame.
    m_System->update();
}

void AudioManager::QueueSourceStart(AudioSource* source, UInt32 delayLow, UInt32 delayHigh, UInt32 extra)
{
    ListNode<AudioSource>* node = SourceNode(source);
    ListNode<AudioSource>* queueNode = SourceQueueNode(source);
    // The node stays out of m_Sources until StartQueuedSources puts it back, so a queued source
    // gets no updates in between.
    if (node)
        node->remove_from_list();
    // The two halves form one 64-bit delay: high 1 and low 5 give 4294967301.
    if (s_ComponentHooks.storeQueuedStart)
        s_ComponentHooks.storeQueuedStart(source, (UInt64(delayHigh) << 32) | delayLow, extra);
    if (queueNode)
        m_QueuedSources.push_back(*queueNode);
}

void AudioManager::StartQueuedSources()
{
    if (m_QueuedSources.empty())
        return;
    // With the DSP locked and the clock read once, sources queued together start from the same
    // tick.
    m_System->lockDSP();
    unsigned int hi = 0, lo = 0;
    m_System->getDSPClock(&hi, &lo);
    const UInt64 clock = (UInt64(hi) << 32) | lo;
    for (ListNode<AudioSource>& queued : m_QueuedSources)
    {
        AudioSource* source = queued.GetData();
        AudioKit::Channel channel;
        UInt64 delay = 0;
        bool paused = false;
        if (s_ComponentHooks.queuedStart)
            s_ComponentHooks.queuedStart(source, &channel, &delay, &paused);
        if (delay != 0)
        {
            // The start is absolute: clock 1000 with delay 44100 gives 45100, passed as high word
            // 0 and low word 45100.
            UInt64 start = clock + delay;
            channel.setDelay(AudioKit::kDelayDSPClockStart, unsigned(start >> 32), unsigned(start & 0xffffffffu));
        }
        // Comes after setDelay, or the channel could begin to sound before its start time is
        // known.
        channel.setPaused(paused);
        if (ListNode<AudioSource>* node = SourceNode(source))
            m_Sources.push_back(*node);
    }
    m_System->unlockDSP();
    m_QueuedSources.clear();
}

void AudioManager::SetPaused(bool paused)
{
    m_IsPaused = paused;
    if (paused)
    {
        for (SourceList::iterator i = m_Sources.begin(); i != m_Sources.end();)
        {
            ListNode<AudioSource>& node = *i++;
            AudioSource* source = node.GetData();
            if (s_ComponentHooks.sourceIsPlaying && s_ComponentHooks.sourceIsPlaying(source))
            {
                if (s_ComponentHooks.sourcePause)
                    s_ComponentHooks.sourcePause(source);
                // Moves the node from m_Sources to m_PausedSources. That marks the sources that
                // were playing, so resuming starts those and not ones that had already stopped.
                m_PausedSources.push_back(node);
            }
            if (s_ComponentHooks.sourcePauseOneShots)
                s_ComponentHooks.sourcePauseOneShots(source);
        }
        return;
    }
    for (SourceList::iterator i = m_PausedSources.begin(); i != m_PausedSources.end();)
    {
        // Playing may put the node back among the active sources, hence the step before the call.
        AudioSource* source = (i++)->GetData();
        if (s_ComponentHooks.sourcePlay)
            s_ComponentHooks.sourcePlay(source);
    }
    for (SourceList::iterator i = m_Sources.begin(); i != m_Sources.end();)
    {
        AudioSource* source = (i++)->GetData();
        if (s_ComponentHooks.sourceResumeOneShots)
            s_ComponentHooks.sourceResumeOneShots(source);
    }
}

void AudioManager::SetMasterVolume(float volume)
{
    if (m_System == NULL)
        return;
    // m_Volume keeps the loaded setting, and the next AwakeAfterLoad returns to it.
    m_MasterGroup.setVolume(volume);
    m_CurrentVolume = volume;
}

void AudioManager::SetSpeakerModeSetting(int speakerMode)
{
    m_DefaultSpeakerMode = speakerMode;
    if (speakerMode != m_StartedSpeakerMode)
        RestartAudioSystem();
}

void AudioManager::SetListenerAttributes(const Vector3f& position, const Vector3f& velocity, const Vector3f& up, const Vector3f& forward)
{
    if (m_System == NULL)
        return;
    AudioKit::Vector p = { position.x, position.y, position.z };
    AudioKit::Vector v = { velocity.x, velocity.y, velocity.z };
    AudioKit::Vector f = { forward.x, forward.y, forward.z };
    AudioKit::Vector u = { up.x, up.y, up.z };
    // The kit takes forward before up, the reverse of this method's parameters.
    m_System->set3DListenerAttributes(0, &p, &v, &f, &u);
}

// Gives 1 when the object or one of its parents has a Rigidbody, as it then moves in physics
// steps; otherwise 2. AudioListener pushes its position in FixedUpdate for 1 and in Update for 2.
int AudioManager::ResolveVelocityUpdateMode(Vorna::GameObject& gameObject)
{
    if (gameObject.QueryComponent(ClassID(Rigidbody)) != NULL)
        return 1;
    Transform* transform = gameObject.QueryComponent<Transform>();
    for (Transform* parent = transform ? transform->GetParent() : NULL; parent != NULL; parent = parent->GetParent())
    {
        if (parent->GetGameObject() != NULL && parent->GetGameObject()->QueryComponent(ClassID(Rigidbody)) != NULL)
            return 1;
    }
    return 2;
}

// The listener registered last, or NULL when there is none.
AudioListener* AudioManager::GetActiveListener()
{
    return m_Listeners.empty() ? NULL : m_Listeners.back().GetData();
}

void AudioManager::RegisterListener(ListNode<AudioListener>& node)
{
    m_Listeners.push_back(node);
}

void AudioManager::UnregisterListener(ListNode<AudioListener>& node)
{
    node.remove_from_list();
}

void AudioManager::RegisterSource(AudioSource* source)
{
    if (ListNode<AudioSource>* node = SourceNode(source))
        m_Sources.push_back(*node);
}

void AudioManager::UnregisterSource(AudioSource* source)
{
    // Works for the active and the paused list alike, as both hold this same node.
    if (ListNode<AudioSource>* node = SourceNode(source))
        node->remove_from_list();
    if (ListNode<AudioSource>* queueNode = SourceQueueNode(source))
        queueNode->remove_from_list();
}

void AudioManager::RegisterReverbZone(ListNode<AudioReverbZone>& node)
{
    m_ReverbZones.push_back(node);
}

void AudioManager::UnregisterReverbZone(ListNode<AudioReverbZone>& node)
{
    node.remove_from_list();
}

int AudioManager::GetOutputSampleRate()
{
    int rate = 0;
    if (m_System)
        m_System->getSoftwareFormat(&rate, NULL, NULL, NULL, NULL, NULL);
    return rate;
}

void AudioManager::SetOutputSampleRate(int rate)
{
    // An unchanged rate returns early, since a restart releases and reloads the sounds of the
    // clips.
    if (m_System == NULL || rate == GetOutputSampleRate())
        return;
    // The format is set between the close and the next init; a refused rate is logged and the
    // restart still runs.
    ShutdownAudioSystem();
    if (m_System->setSoftwareFormat(rate, AudioKit::kFormatPCM16, 0, 6, AudioKit::kResamplerLinear) != AudioKit::kOK)
        ErrorString(Format("%dHz is an invalid output samplerate for this platform", rate));
    RestartAudioSystem();
}

bool AudioManager::GetDSPBufferSize(int* length, int* count)
{
    if (m_System == NULL)
        return false;
    unsigned int kitLength = 0;
    int result = m_System->getDSPBufferSize(&kitLength, count);
    if (result != AudioKit::kOK)
    {
        ErrorString(AudioKit::ResultString(result));
        return false;
    }
    *length = int(kitLength);
    return true;
}

void AudioManager::SetDSPBufferSize(int length, int count)
{
    if (m_System == NULL)
        return;
    ShutdownAudioSystem();
    if (m_System->setDSPBufferSize(unsigned(length), count) != AudioKit::kOK)
        ErrorString(Format("DSP ringbuffer of %d samples (x %d) is invalid for this platform", length, count));
    RestartAudioSystem();
}

AudioManager& GetAudioManager()
{
    // Dereferences the manager, so it has to exist; GetAudioManagerPtr suits callers that can meet
    // NULL.
    return *static_cast<AudioManager*>(GetManager(ManagerTable::kAudioManager));
}

AudioManager* GetAudioManagerPtr()
{
    return static_cast<AudioManager*>(GetManagerObject(ManagerTable::kAudioManager));
}

// Follows a change of the device list: if a device exists, driver 0 becomes the output. Other
// events and an empty list leave the output as it is.
AudioKit::Result AudioSystemCallback(AudioKit::System* system, int type, void*, void*)
{
    if (type != AudioKit::kSystemCallbackDeviceListChanged)
        return AudioKit::kOK;
    int drivers = 0;
    AudioKit::Result result = system->getNumDrivers(&drivers);
    if (result != AudioKit::kOK)
        return result;
    if (drivers == 0)
        return AudioKit::kOK;
    result = system->setDriver(0);
    if (result != AudioKit::kOK)
        LogStringMode(Format("FMOD failed to initialize default device...(%s)", AudioKit::ResultString(result)), kError);
    return result;
}

float RolloffCallback(AudioKit::Channel channel, float distance)
{
    // Without a hook the rolloff is 0 at any distance.
    return s_ComponentHooks.rolloff ? s_ComponentHooks.rolloff(channel, distance) : 0.0f;
}

IMPLEMENT_OBJECT_SERIALIZE(AudioManager)
IMPLEMENT_CLASS(AudioManager)
