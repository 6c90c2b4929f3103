#pragma once

#include "Platform/AudioKit/AudioKit.h"
#include "Platform/AudioKit/Reverb3D.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Utilities/LinkedList.h"

// A sphere of kit 3D reverb around its game object: full within the minimum distance, gone at the
// maximum. Presets 0 to 26 or, with any other preset number, the zone's own values.
class AudioReverbZone : public Behaviour
{
    REGISTER_DERIVED_CLASS(AudioReverbZone, Behaviour)
    DECLARE_OBJECT_SERIALIZE(AudioReverbZone)

public:
    AudioReverbZone(MemLabelId label, ObjectCreationMode mode);
    ~AudioReverbZone() override;

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void Update() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    void VerifyValues();
    AudioKit::ReverbProperties GetReverbProperties(int preset) const;
    void ApplyPreset();
    void PushProperties();
    void Activate();
    void Cleanup();

    // Script setters: store, limit and push (the preset only when it changes).
    void SetMinDistance(float value);
    void SetMaxDistance(float value);
    void SetReverbPreset(int value);
    void SetIntProperty(int& field, int value);
    void SetFloatProperty(float& field, float value);

    float m_MinDistance;
    float m_MaxDistance;
    int m_ReverbPreset;
    int m_Room;
    int m_RoomHF;
    int m_RoomLF;
    float m_DecayTime;
    float m_DecayHFRatio;
    int m_Reflections;
    float m_ReflectionsDelay;
    int m_Reverb;
    float m_ReverbDelay;
    float m_HFReference;
    float m_LFReference;
    float m_RoomRolloffFactor;
    float m_Diffusion;
    float m_Density;

    AudioKit::Reverb3D GetKitReverb() const { return m_KitReverb; }
    ListNode<AudioReverbZone>& GetNode() { return m_ZoneNode; }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    void SetDefaults();

    ListNode<AudioReverbZone> m_ZoneNode;
    AudioKit::Reverb3D m_KitReverb;
};

int RegisterClass_AudioReverbZone();
