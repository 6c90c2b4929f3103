/*
 * Keeps one field per reverb setting and lets callers change them while the effect runs. Each
 * float setter stores its argument unlimited and calls Update, which hands the values to the unit,
 * so no separate apply step is needed. With a preset in range that same Update writes the preset's
 * values over the fields it covers. The limits are in CheckConsistency, which the setters do not
 * call.
 */
#pragma once

#include "Runtime/Audio/AudioFilter.h"

// The reverb effect on the sound of the source or listener of its game object: one of the kit's
// presets (0 to 26) or, with any other preset number, its own values.
class AudioReverbFilter : public AudioFilter
{
    REGISTER_DERIVED_CLASS(AudioReverbFilter, AudioFilter)
    DECLARE_OBJECT_SERIALIZE(AudioReverbFilter)

public:
    AudioReverbFilter(MemLabelId label, ObjectCreationMode mode);
    ~AudioReverbFilter() override;

    void CheckConsistency() override;
    void Reset() override;
    // Applies the preset, then hands the values to the unit.
    void Update() override;
    // Works without a unit, since it touches just the fields; numbers outside the preset table
    // leave them unchanged.
    void ApplyPreset();

    float GetDryLevel() const { return m_DryLevel; }
    // The dry level is not covered by presets, so a value set here holds under any preset number.
    void SetDryLevel(float value)
    {
        m_DryLevel = value;
        Update();
    }
    float GetRoom() const { return m_Room; }
    // Lasts only while the preset number lies outside the table: with preset 3, Update puts the
    // preset's room value back before sending.
    void SetRoom(float value)
    {
        m_Room = value;
        Update();
    }
    float GetRoomHF() const { return m_RoomHF; }
    void SetRoomHF(float value)
    {
        m_RoomHF = value;
        Update();
    }
    float GetRoomRolloff() const { return m_RoomRolloff; }
    void SetRoomRolloff(float value)
    {
        m_RoomRolloff = value;
        Update();
    }
    float GetDecayTime() const { return m_DecayTime; }
    void SetDecayTime(float value)
    {
        m_DecayTime = value;
        Update();
    }
    float GetDecayHFRatio() const { return m_DecayHFRatio; }
    void SetDecayHFRatio(float value)
    {
        m_DecayHFRatio = value;
        Update();
    }
    float GetReflectionsLevel() const { return m_ReflectionsLevel; }
    void SetReflectionsLevel(float value)
    {
        m_ReflectionsLevel = value;
        Update();
    }
    float GetReverbLevel() const { return m_ReverbLevel; }
    void SetReverbLevel(float value)
    {
        m_ReverbLevel = value;
        Update();
    }
    float GetReverbDelay() const { return m_ReverbDelay; }
    void SetReverbDelay(float value)
    {
        m_ReverbDelay = value;
        Update();
    }
    float GetDiffusion() const { return m_Diffusion; }
    void SetDiffusion(float value)
    {
        m_Diffusion = value;
        Update();
    }
    float GetDensity() const { return m_Density; }
    void SetDensity(float value)
    {
        m_Density = value;
        Update();
    }
    float GetHFReference() const { return m_HFReference; }
    void SetHFReference(float value)
    {
        m_HFReference = value;
        Update();
    }
    float GetRoomLF() const { return m_RoomLF; }
    void SetRoomLF(float value)
    {
        m_RoomLF = value;
        Update();
    }
    float GetLFReference() const { return m_LFReference; }
    void SetLFReference(float value)
    {
        m_LFReference = value;
        Update();
    }
    float GetReflectionsDelay() const { return m_ReflectionsDelay; }
    void SetReflectionsDelay(float value)
    {
        m_ReflectionsDelay = value;
        Update();
    }
    int GetReverbPreset() const { return m_ReverbPreset; }
    void SetReverbPreset(int preset)
    {
        m_ReverbPreset = preset;
        // Update returns early when there is no unit, before it reaches ApplyPreset. Calling it
        // here as well lets the getters show the preset's values even then.
        ApplyPreset();
        Update();
    }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    float m_DryLevel;
    float m_Room;
    float m_RoomHF;
    float m_RoomRolloff;
    float m_DecayTime;
    float m_DecayHFRatio;
    float m_ReflectionsLevel;
    float m_ReflectionsDelay;
    float m_ReverbLevel;
    float m_ReverbDelay;
    float m_Diffusion;
    float m_Density;
    float m_HFReference;
    float m_RoomLF;
    float m_LFReference;
    // Index into the preset table; a value outside it, such as the default 27, selects the
    // filter's own values.
    int m_ReverbPreset;
};

int RegisterClass_AudioReverbFilter();
