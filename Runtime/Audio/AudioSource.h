/*
 * Groups a source's settings, kit handles, one-shot records and list links in one object. Settings
 * live in plain fields or, for pan level and spread, in curves, while the kit's channel, groups
 * and filter unit are held as handles beside them. Control can also come from the kit's side: a
 * channel's user data leads back to its source, directly or through a one-shot record. Rigid body
 * velocity arrives through a registered function pointer, so no physics header is needed here.
 */
#pragma once

#include <vector>

#include "Platform/AudioKit/Channel.h"
#include "Platform/AudioKit/ChannelGroup.h"
#include "Platform/AudioKit/DSP.h"
#include "Runtime/Animation/AnimationCurve.h"
#include "Runtime/Audio/AudioBehaviour.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/LinkedList.h"

// A forward declaration is enough while clips appear only as pointers, references and a PPtr
// argument; code that touches a clip's members must include its full header.
class AudioClip;

// The component that plays sound at its game object: its own clip on a main channel and further
// clips once each on one-shot channels, all in its dry or wet group.
class AudioSource : public AudioBehaviour
{
    REGISTER_DERIVED_CLASS(AudioSource, AudioBehaviour)
    DECLARE_OBJECT_SERIALIZE(AudioSource)

public:
    // The source's list stores pointers to these records, so a record keeps its address when the
    // vector grows. Its pointer members force an alignment that leaves bit 0 of that address
    // clear, which frees the bit for the user data tag: a record at 0x1000 is tagged as 0x1001,
    // and the bit must be cleared before the pointer is used.
    struct OneShot
    {
        AudioKit::Channel channel;
        // A plain pointer, unlike the PPtr that refers to the main clip, so it must not be
        // followed once the clip is destroyed.
        AudioClip* clip;
        float volumeScale;
        // Leads from the record back to its source, since a one-shot channel's user data holds
        // only the record.
        AudioSource* source;
    };

    AudioSource(MemLabelId label, ObjectCreationMode mode);
    ~AudioSource() override;

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void Deactivate(int operation) override;
    void Update() override;
    void FixedUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    void Play(UInt64 delay);
    // Takes the clip by reference, so a caller holding a pointer must rule out null before the
    // call.
    void PlayOneShot(AudioClip& clip, float volumeScale);
    void Stop();
    void Pause();
    bool IsPlaying();
    void SetupGroups();
    void AssignChannelGroup(AudioKit::Channel channel);
    void ReleaseGroups();
    void ApplySettings();
    void PauseOneShots();
    void ResumeOneShots();
    void ReleaseKitObjects();
    // The units of the game object's filters in component order; script filters made only when
    // create is set.
    bool GetFilterUnits(bool create, std::vector<AudioKit::DSP>& units);
    void AttachFilters();
    void UpdateChannels();
    bool Update3D(AudioKit::Channel channel);
    float CalculateRolloff(float distance) const;

    AudioClip* GetAudioClip() const;
    void SetAudioClip(AudioClip* clip);
    void SetVolume(float volume);
    float GetVolume() const { return m_Volume; }
    void SetPitch(float pitch);
    float GetPitch() const { return m_Pitch; }
    void SetPan(float pan);
    float GetPan() const { return Pan2D; }
    void SetPriority(int priority);
    int GetPriority() const { return Priority; }
    void SetDopplerLevel(float level);
    float GetDopplerLevel() const { return DopplerLevel; }
    void SetMinDistance(float distance);
    float GetMinDistance() const { return MinDistance; }
    void SetMaxDistance(float distance);
    float GetMaxDistance() const { return MaxDistance; }
    void SetMute(bool mute);
    bool GetMute() const { return Mute; }
    void SetLoop(bool loop);
    bool GetLoop() const { return Loop; }
    void SetBypassEffects(bool bypass);
    bool GetBypassEffects() const { return BypassEffects; }
    void SetConeInsideAngle(float angle);
    void SetConeOutsideAngle(float angle);
    void SetConeOutsideVolume(float volume);
    void SetIgnoreListenerVolume(bool ignore);
    bool GetIgnoreListenerVolume() const { return m_IgnoreListenerVolume; }
    void SetPanLevel(float level);
    // Pan level has no float field of its own, only a curve, so this is not a plain field read
    // like its neighbours; the same goes for spread.
    float GetPanLevel() const;
    void SetSpread(float degrees);
    float GetSpread() const;
    float GetTime();
    void SetTime(float seconds);
    // Positions are 32 bits wide and reach 4294967295, which at 48000 samples per second is a
    // little under 25 hours.
    UInt32 GetSamplePosition();
    void SetSamplePosition(UInt32 position);

    int GetRolloffMode() const { return rolloffMode; }
    // Only stores the mode; the call itself touches no channel. The play-on-awake and velocity
    // mode setters below work the same way.
    void SetRolloffMode(int mode) { rolloffMode = mode; }
    bool GetPlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    int GetVelocityUpdateMode() const { return m_VelocityUpdateMode; }
    void SetVelocityUpdateMode(int mode) { m_VelocityUpdateMode = mode; }
    // Hands out the source's own curve, not a copy: edits through the reference take place
    // directly in the member without any setter running, and the reference is valid only as long
    // as the source.
    AnimationCurve& GetRolloffCustomCurve() { return rolloffCustomCurve; }
    AnimationCurve& GetPanLevelCustomCurve() { return panLevelCustomCurve; }
    AnimationCurve& GetSpreadCustomCurve() { return spreadCustomCurve; }
    AudioKit::Channel GetChannel() const { return m_Channel; }
    AudioKit::ChannelGroup GetDryGroup() const { return m_DryGroup; }
    AudioKit::ChannelGroup GetWetGroup() const { return m_WetGroup; }
    // Refers to the live list, so a loop over it must not call anything that adds or removes
    // one-shots, as that can invalidate its iterators.
    const std::vector<OneShot*>& GetOneShots() const { return m_OneShots; }
    const Vector3f& GetLastPosition() const { return m_LastPosition; }
    bool GetPausedFlag() const { return m_Paused; }

    // Two separate link nodes let one source sit in two intrusive lists at the same time; linking
    // or unlinking one leaves the other alone.
    ListNode<AudioSource>& GetNode() { return m_Node; }
    ListNode<AudioSource>& GetQueueNode() { return m_QueueNode; }
    // Public, so code outside the class can set it directly; it has the same 64-bit type as the
    // argument of Play.
    UInt64 m_Delay;

    AudioKit::DSP GetPlayedFilterUnit() const { return m_PlayedFilterUnit; }

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass() {}

private:
    // This pass's position and velocity of the source's channels.
    void ComputeMotion(Vector3f& position, Vector3f& velocity);
    void WarnWhenDisabled();
    void PlayScriptFilter();
    void ApplyChannelSettings(AudioKit::Channel channel, AudioClip* clip, float volumeScale, bool main);

    AnimationCurve panLevelCustomCurve;
    AnimationCurve spreadCustomCurve;
    AnimationCurve rolloffCustomCurve;
    float m_ConeInsideAngle;
    float m_ConeOutsideAngle;
    float m_ConeOutsideVolume;
    int Priority;
    float DopplerLevel;
    float MinDistance;
    float MaxDistance;
    float Pan2D;
    float m_Pitch;
    float m_Volume;
    int rolloffMode;
    bool Loop;
    bool Mute;
    bool BypassEffects;
    std::vector<OneShot*> m_OneShots;
    PPtr<AudioClip> m_audioClip;
    ListNode<AudioSource> m_Node;
    ListNode<AudioSource> m_QueueNode;
    AudioKit::Channel m_Channel;
    AudioKit::ChannelGroup m_DryGroup;
    AudioKit::ChannelGroup m_WetGroup;
    bool m_IgnoreListenerVolume;
    bool m_PlayOnAwake;
    int m_VelocityUpdateMode;
    Vector3f m_LastPosition;
    UInt32 m_SamplePosition;
    bool m_Paused;
    Vector3f m_PassPosition;
    Vector3f m_PassVelocity;
    AudioKit::DSP m_PlayedFilterUnit;
};

// The source a channel's user data leads to (a one-shot's record has bit 0 set); null for none.
AudioSource* GetAudioSourceFromChannel(AudioKit::Channel channel);

// The velocity of a rigid body component (class 54); the physics fills it in.
typedef Vector3f (*RigidbodyVelocityFunction)(Vorna::Component& body);
// The function receives a general component, so the type system does not check that it is a rigid
// body; the caller has to make sure of that before calling through the pointer.
void SetAudioRigidbodyVelocityFunction(RigidbodyVelocityFunction function);

// Fills the audio manager's component hooks with the listener and source operations.
void InstallAudioComponentHooks();

int RegisterClass_AudioSource();
