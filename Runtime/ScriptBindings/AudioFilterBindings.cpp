/*
 * Exposes reverb zone settings and the echo filter's delay to scripts as flat get and set
 * functions. Each accessor is one line that names a member and leaves the work to a small helper,
 * which unwraps the script object and copes with a null result. Reads of a zone take the field
 * directly, while writes go through the zone's own property setters. A getter whose object is gone
 * returns zero, and a setter then does nothing. No state is kept here between calls.
 */
#include "Runtime/ExportGenerated/AudioFilterBindings.h"

#include "Runtime/Audio/AudioChorusFilter.h"
#include "Runtime/Audio/AudioDistortionFilter.h"
#include "Runtime/Audio/AudioEchoFilter.h"
#include "Runtime/Audio/AudioHighPassFilter.h"
#include "Runtime/Audio/AudioLowPassFilter.h"
#include "Runtime/Audio/AudioReverbFilter.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Export/BindingUtility.h"

namespace
{
// The getter is a template argument, so it is fixed at compile time and must match exactly: a
// const method of T returning Value. Value() is zero for the numeric types, which is what a script
// receives when the filter is gone.
template<class T, class Value, Value (T::*Get)() const>
Value FilterValue(MonoObject* self)
{
    T* filter = ScriptingWrapperToObjectOrRaise<T>(self);
    return filter != NULL ? (filter->*Get)() : Value();
}

// Value is deduced from the field, so one helper serves both int and float settings. The result
// has the field's type; an accessor declared with another return type would convert it without
// complaint, so keep the two in step.
template<class Value>
Value ZoneValue(MonoObject* self, Value AudioReverbZone::*field)
{
    AudioReverbZone* zone = ScriptingWrapperToObjectOrRaise<AudioReverbZone>(self);
    return zone != NULL ? zone->*field : Value();
}

// Hands the zone both the field and the new value instead of assigning directly, so the change
// passes through the zone's own code. A new int setting should use this helper rather than store
// to the field.
void SetZoneInt(MonoObject* self, int AudioReverbZone::*field, int value)
{
    if (AudioReverbZone* zone = ScriptingWrapperToObjectOrRaise<AudioReverbZone>(self))
        zone->SetIntProperty(zone->*field, value);
}

// The float twin of SetZoneInt. A pointer to an int field does not convert to one for a float
// field, so pairing a field with the wrong helper fails to compile.
void SetZoneFloat(MonoObject* self, float AudioReverbZone::*field, float value)
{
    if (AudioReverbZone* zone = ScriptingWrapperToObjectOrRaise<AudioReverbZone>(self))
        zone->SetFloatProperty(zone->*field, value);
}
} // namespace

float AudioReverbZone_get_minDistance(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_MinDistance); }
float AudioReverbZone_get_maxDistance(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_MaxDistance); }
int AudioReverbZone_get_reverbPreset(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_ReverbPreset); }
int AudioReverbZone_get_room(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_Room); }
// The value is forwarded as the script gave it, with no range check at this level. The same holds
// for the setters below.
void AudioReverbZone_set_room(MonoObject* self, int value) { SetZoneInt(self, &AudioReverbZone::m_Room, value); }
int AudioReverbZone_get_roomHF(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_RoomHF); }
void AudioReverbZone_set_roomHF(MonoObject* self, int value) { SetZoneInt(self, &AudioReverbZone::m_RoomHF, value); }
int AudioReverbZone_get_roomLF(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_RoomLF); }
void AudioReverbZone_set_roomLF(MonoObject* self, int value) { SetZoneInt(self, &AudioReverbZone::m_RoomLF, value); }
int AudioReverbZone_get_reflections(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_Reflections); }
void AudioReverbZone_set_reflections(MonoObject* self, int value) { SetZoneInt(self, &AudioReverbZone::m_Reflections, value); }
int AudioReverbZone_get_reverb(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_Reverb); }
void AudioReverbZone_set_reverb(MonoObject* self, int value) { SetZoneInt(self, &AudioReverbZone::m_Reverb, value); }
// From here on the settings are float, so their setters switch to SetZoneFloat.
float AudioReverbZone_get_decayTime(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_DecayTime); }
void AudioReverbZone_set_decayTime(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_DecayTime, value); }
float AudioReverbZone_get_decayHFRatio(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_DecayHFRatio); }
void AudioReverbZone_set_decayHFRatio(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_DecayHFRatio, value); }
float AudioReverbZone_get_HFReference(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_HFReference); }
void AudioReverbZone_set_HFReference(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_HFReference, value); }
float AudioReverbZone_get_LFReference(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_LFReference); }
void AudioReverbZone_set_LFReference(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_LFReference, value); }
float AudioReverbZone_get_roomRolloffFactor(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_RoomRolloffFactor); }
void AudioReverbZone_set_roomRolloffFactor(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_RoomRolloffFactor, value); }
float AudioReverbZone_get_diffusion(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_Diffusion); }
void AudioReverbZone_set_diffusion(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_Diffusion, value); }
float AudioReverbZone_get_density(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_Density); }
void AudioReverbZone_set_density(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_Density, value); }
float AudioReverbZone_get_reflectionsDelay(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_ReflectionsDelay); }
void AudioReverbZone_set_reflectionsDelay(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_ReflectionsDelay, value); }
float AudioReverbZone_get_reverbDelay(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_ReverbDelay); }
void AudioReverbZone_set_reverbDelay(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_ReverbDelay, value); }

// The filter keeps its delay as an unsigned integer while scripts see a float, so 500 comes back
// as 500.0. Float holds whole numbers exactly up to 16777216. The value type and getter must be
// spelled out because neither can be deduced from the wrapper.
float AudioEchoFilter_get_delay(MonoObject* self) { return float(FilterValue<AudioEchoFilter, unsigned int, &AudioEchoFilter::GetDelay>(self)); }

