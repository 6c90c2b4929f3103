/*
 * Connects script property accesses on the audio filters and the reverb zone to the native
 * components behind them. A call arrives with the script wrapper, one of the helpers below
 * resolves it to a native pointer, and the value is then read or written through a member pointer
 * fixed at the call site. Filters go through their own accessor methods, while reverb zone getters
 * read data members directly and zone setters go through zone methods. When the wrapper resolves
 * to NULL, a getter returns zero and a setter does nothing. No state is kept here between calls,
 * so the setters need no particular order.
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
// The accessor is a template argument, not a runtime one, so each property gets its own
// instantiation with the target fixed at compile time. Its signature has to match exactly: a const
// member of T that takes nothing and returns Value. If a filter's getter loses its const or
// changes its return type, the binding stops compiling instead of converting silently.
template<class T, class Value, Value (T::*Get)() const>
Value FilterValue(MonoObject* self)
{
    T* filter = ScriptingWrapperToObjectOrRaise<T>(self);
    // Value() is value-initialised, which gives 0 for the float, int and unsigned int
    // instantiations below. A script that gets 0 therefore can't tell from the number alone
    // whether the filter was missing or really holds 0.
    return filter != NULL ? (filter->*Get)() : Value();
}

// Mirror of FilterValue for writes. Set must be a non-const member that returns void and takes
// Value by value; a setter changed to take const float& would no longer match. The value is
// forwarded unchanged, so a range limit can only come from the filter's own setter.
template<class T, class Value, void (T::*Set)(Value)>
void SetFilterValue(MonoObject* self, Value value)
{
    if (T* filter = ScriptingWrapperToObjectOrRaise<T>(self))
        (filter->*Set)(value);
}

// Value is deduced from the member pointer, so callers name only the field: m_Room gives the int
// version and m_DecayTime the float one. Reading the member directly bypasses any zone method,
// which means a value that needs computing on read can't be served from here. The fields must also
// stay accessible to this code, or forming the member pointers fails to compile.
template<class Value>
Value ZoneValue(MonoObject* self, Value AudioReverbZone::*field)
{
    AudioReverbZone* zone = ScriptingWrapperToObjectOrRaise<AudioReverbZone>(self);
    return zone != NULL ? zone->*field : Value();
}

// Hands the selected member and the new value to SetIntProperty and assigns nothing itself, so
// whatever accompanies a change stays in one place, inside the zone. Writing zone->*field = value
// here would skip that method. The field type is spelled out as int, so passing a float member by
// mistake is a compile error.
void SetZoneInt(MonoObject* self, int AudioReverbZone::*field, int value)
{
    if (AudioReverbZone* zone = ScriptingWrapperToObjectOrRaise<AudioReverbZone>(self))
        zone->SetIntProperty(zone->*field, value);
}

// Float counterpart of SetZoneInt. The two are separate because they end in different zone
// methods, so a field whose type changes from int to float has to move to this helper as well.
void SetZoneFloat(MonoObject* self, float AudioReverbZone::*field, float value)
{
    if (AudioReverbZone* zone = ScriptingWrapperToObjectOrRaise<AudioReverbZone>(self))
        zone->SetFloatProperty(zone->*field, value);
}
} // namespace

float AudioReverbZone_get_minDistance(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_MinDistance); }
// Uses the zone's dedicated setter in place of SetZoneFloat, as do maxDistance and reverbPreset.
// The matching getter reads m_MinDistance, so a script sees what SetMinDistance left in the field,
// which need not be the number it passed in. The minimum is not compared with the maximum at this
// level.
void AudioReverbZone_set_minDistance(MonoObject* self, float value)
{
    if (AudioReverbZone* zone = ScriptingWrapperToObjectOrRaise<AudioReverbZone>(self))
        zone->SetMinDistance(value);
}
float AudioReverbZone_get_maxDistance(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_MaxDistance); }
void AudioReverbZone_set_maxDistance(MonoObject* self, float value)
{
    if (AudioReverbZone* zone = ScriptingWrapperToObjectOrRaise<AudioReverbZone>(self))
        zone->SetMaxDistance(value);
}
int AudioReverbZone_get_reverbPreset(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_ReverbPreset); }
// The preset travels as a plain int in both directions, with no check here that the number names
// an existing preset. SetReverbPreset decides what an unknown value does.
void AudioReverbZone_set_reverbPreset(MonoObject* self, int value)
{
    if (AudioReverbZone* zone = ScriptingWrapperToObjectOrRaise<AudioReverbZone>(self))
        zone->SetReverbPreset(value);
}
int AudioReverbZone_get_room(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_Room); }
// Writing -1000, for example, resolves the zone, selects m_Room and calls
// SetIntProperty(zone->m_Room, -1000); the getter above then returns whatever m_Room holds. The
// other integer levels of the zone follow the same path, and getter and setter must name the same
// field for a value to read back.
void AudioReverbZone_set_room(MonoObject* self, int value) { SetZoneInt(self, &AudioReverbZone::m_Room, value); }
int AudioReverbZone_get_roomHF(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_RoomHF); }
void AudioReverbZone_set_roomHF(MonoObject* self, int value) { SetZoneInt(self, &AudioReverbZone::m_RoomHF, value); }
int AudioReverbZone_get_roomLF(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_RoomLF); }
void AudioReverbZone_set_roomLF(MonoObject* self, int value) { SetZoneInt(self, &AudioReverbZone::m_RoomLF, value); }
int AudioReverbZone_get_reflections(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_Reflections); }
void AudioReverbZone_set_reflections(MonoObject* self, int value) { SetZoneInt(self, &AudioReverbZone::m_Reflections, value); }
int AudioReverbZone_get_reverb(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_Reverb); }
void AudioReverbZone_set_reverb(MonoObject* self, int value) { SetZoneInt(self, &AudioReverbZone::m_Reverb, value); }
float AudioReverbZone_get_decayTime(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_DecayTime); }
// From here on the zone's properties are floats and go through SetZoneFloat. NaN or negative input
// is passed along as it comes.
void AudioReverbZone_set_decayTime(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_DecayTime, value); }
float AudioReverbZone_get_decayHFRatio(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_DecayHFRatio); }
void AudioReverbZone_set_decayHFRatio(MonoObject* self, float value) { SetZoneFloat(self, &AudioReverbZone::m_DecayHFRatio, value); }
float AudioReverbZone_get_HFReference(MonoObject* self) { return ZoneValue(self, &AudioReverbZone::m_HFReference); }
// The capital letters in HFReference and LFReference belong to the function names. The reverb
// filter further down spells its counterparts hfReference and lFReference, so a name can't be
// copied from one component to the other.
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

// From this point the helpers need T, Value and the accessor written out, because nothing in the
// argument list lets the compiler deduce T. The class in the first argument and the one in the
// member pointer have to agree.
float AudioLowPassFilter_get_cutoffFrequency(MonoObject* self) { return FilterValue<AudioLowPassFilter, float, &AudioLowPassFilter::GetCutoffFrequency>(self); }
void AudioLowPassFilter_set_cutoffFrequency(MonoObject* self, float value) { SetFilterValue<AudioLowPassFilter, float, &AudioLowPassFilter::SetCutoffFrequency>(self, value); }
float AudioLowPassFilter_get_lowpassResonaceQ(MonoObject* self) { return FilterValue<AudioLowPassFilter, float, &AudioLowPassFilter::GetLowpassResonanceQ>(self); }
// The exported name says lowpassResonaceQ while the filter's method says LowpassResonanceQ. The
// header declares the exported spelling, so changing it in one place only would leave the declared
// function without a definition.
void AudioLowPassFilter_set_lowpassResonaceQ(MonoObject* self, float value) { SetFilterValue<AudioLowPassFilter, float, &AudioLowPassFilter::SetLowpassResonanceQ>(self, value); }

float AudioHighPassFilter_get_cutoffFrequency(MonoObject* self) { return FilterValue<AudioHighPassFilter, float, &AudioHighPassFilter::GetCutoffFrequency>(self); }
void AudioHighPassFilter_set_cutoffFrequency(MonoObject* self, float value) { SetFilterValue<AudioHighPassFilter, float, &AudioHighPassFilter::SetCutoffFrequency>(self, value); }
float AudioHighPassFilter_get_highpassResonaceQ(MonoObject* self) { return FilterValue<AudioHighPassFilter, float, &AudioHighPassFilter::GetHighpassResonanceQ>(self); }
void AudioHighPassFilter_set_highpassResonaceQ(MonoObject* self, float value) { SetFilterValue<AudioHighPassFilter, float, &AudioHighPassFilter::SetHighpassResonanceQ>(self, value); }

float AudioDistortionFilter_get_distortionLevel(MonoObject* self) { return FilterValue<AudioDistortionFilter, float, &AudioDistortionFilter::GetDistortionLevel>(self); }
void AudioDistortionFilter_set_distortionLevel(MonoObject* self, float value) { SetFilterValue<AudioDistortionFilter, float, &AudioDistortionFilter::SetDistortionLevel>(self, value); }

// The echo filter returns its delay as an unsigned int, so the helper is instantiated with that
// type and the result is converted afterwards: 500 becomes 500.0f, and a missing filter gives 0u
// and then 0.0f. Asking for float in the template would not compile. Whole numbers above 16777216
// can't all be represented in a float, so 16777217 would come back as 16777216.
float AudioEchoFilter_get_delay(MonoObject* self) { return float(FilterValue<AudioEchoFilter, unsigned int, &AudioEchoFilter::GetDelay>(self)); }
// The write side takes a float, unlike the unsigned value read above, and leaves the conversion to
// SetDelayFromScript. A fraction sent by a script can't come back through the getter, since
// GetDelay returns whole numbers.
void AudioEchoFilter_set_delay(MonoObject* self, float value) { SetFilterValue<AudioEchoFilter, float, &AudioEchoFilter::SetDelayFromScript>(self, value); }
float AudioEchoFilter_get_decayRatio(MonoObject* self) { return FilterValue<AudioEchoFilter, float, &AudioEchoFilter::GetDecayRatio>(self); }
void AudioEchoFilter_set_decayRatio(MonoObject* self, float value) { SetFilterValue<AudioEchoFilter, float, &AudioEchoFilter::SetDecayRatio>(self, value); }
float AudioEchoFilter_get_dryMix(MonoObject* self) { return FilterValue<AudioEchoFilter, float, &AudioEchoFilter::GetDryMix>(self); }
void AudioEchoFilter_set_dryMix(MonoObject* self, float value) { SetFilterValue<AudioEchoFilter, float, &AudioEchoFilter::SetDryMix>(self, value); }
float AudioEchoFilter_get_wetMix(MonoObject* self) { return FilterValue<AudioEchoFilter, float, &AudioEchoFilter::GetWetMix>(self); }
void AudioEchoFilter_set_wetMix(MonoObject* self, float value) { SetFilterValue<AudioEchoFilter, float, &AudioEchoFilter::SetWetMix>(self, value); }

float AudioChorusFilter_get_dryMix(MonoObject* self) { return FilterValue<AudioChorusFilter, float, &AudioChorusFilter::GetDryMix>(self); }
void AudioChorusFilter_set_dryMix(MonoObject* self, float value) { SetFilterValue<AudioChorusFilter, float, &AudioChorusFilter::SetDryMix>(self, value); }
float AudioChorusFilter_get_wetMix1(MonoObject* self) { return FilterValue<AudioChorusFilter, float, &AudioChorusFilter::GetWetMix1>(self); }
void AudioChorusFilter_set_wetMix1(MonoObject* self, float value) { SetFilterValue<AudioChorusFilter, float, &AudioChorusFilter::SetWetMix1>(self, value); }
float AudioChorusFilter_get_wetMix2(MonoObject* self) { return FilterValue<AudioChorusFilter, float, &AudioChorusFilter::GetWetMix2>(self); }
void AudioChorusFilter_set_wetMix2(MonoObject* self, float value) { SetFilterValue<AudioChorusFilter, float, &AudioChorusFilter::SetWetMix2>(self, value); }
float AudioChorusFilter_get_wetMix3(MonoObject* self) { return FilterValue<AudioChorusFilter, float, &AudioChorusFilter::GetWetMix3>(self); }
void AudioChorusFilter_set_wetMix3(MonoObject* self, float value) { SetFilterValue<AudioChorusFilter, float, &AudioChorusFilter::SetWetMix3>(self, value); }
// The chorus delay is a float on both sides, so it needs neither the conversion nor the special
// setter that the echo delay uses.
float AudioChorusFilter_get_delay(MonoObject* self) { return FilterValue<AudioChorusFilter, float, &AudioChorusFilter::GetDelay>(self); }
void AudioChorusFilter_set_delay(MonoObject* self, float value) { SetFilterValue<AudioChorusFilter, float, &AudioChorusFilter::SetDelay>(self, value); }
float AudioChorusFilter_get_rate(MonoObject* self) { return FilterValue<AudioChorusFilter, float, &AudioChorusFilter::GetRate>(self); }
void AudioChorusFilter_set_rate(MonoObject* self, float value) { SetFilterValue<AudioChorusFilter, float, &AudioChorusFilter::SetRate>(self, value); }
float AudioChorusFilter_get_depth(MonoObject* self) { return FilterValue<AudioChorusFilter, float, &AudioChorusFilter::GetDepth>(self); }
void AudioChorusFilter_set_depth(MonoObject* self, float value) { SetFilterValue<AudioChorusFilter, float, &AudioChorusFilter::SetDepth>(self, value); }
float AudioChorusFilter_get_feedback(MonoObject* self) { return FilterValue<AudioChorusFilter, float, &AudioChorusFilter::GetFeedBack>(self); }
void AudioChorusFilter_set_feedback(MonoObject* self, float value) { SetFilterValue<AudioChorusFilter, float, &AudioChorusFilter::SetFeedBack>(self, value); }

float AudioReverbFilter_get_dryLevel(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetDryLevel>(self); }
void AudioReverbFilter_set_dryLevel(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetDryLevel>(self, value); }
// Room levels are floats on this filter but ints on the reverb zone. A script value such as
// -1000.5f reaches SetRoom with its fraction, while the zone's function of the same purpose can't
// accept one.
float AudioReverbFilter_get_room(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetRoom>(self); }
void AudioReverbFilter_set_room(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetRoom>(self, value); }
float AudioReverbFilter_get_roomHF(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetRoomHF>(self); }
void AudioReverbFilter_set_roomHF(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetRoomHF>(self, value); }
float AudioReverbFilter_get_roomRolloff(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetRoomRolloff>(self); }
void AudioReverbFilter_set_roomRolloff(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetRoomRolloff>(self, value); }
float AudioReverbFilter_get_decayTime(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetDecayTime>(self); }
void AudioReverbFilter_set_decayTime(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetDecayTime>(self, value); }
float AudioReverbFilter_get_decayHFRatio(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetDecayHFRatio>(self); }
void AudioReverbFilter_set_decayHFRatio(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetDecayHFRatio>(self, value); }
float AudioReverbFilter_get_reflectionsLevel(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetReflectionsLevel>(self); }
void AudioReverbFilter_set_reflectionsLevel(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetReflectionsLevel>(self, value); }
float AudioReverbFilter_get_reflectionsDelay(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetReflectionsDelay>(self); }
void AudioReverbFilter_set_reflectionsDelay(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetReflectionsDelay>(self, value); }
float AudioReverbFilter_get_reverbLevel(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetReverbLevel>(self); }
void AudioReverbFilter_set_reverbLevel(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetReverbLevel>(self, value); }
float AudioReverbFilter_get_reverbDelay(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetReverbDelay>(self); }
void AudioReverbFilter_set_reverbDelay(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetReverbDelay>(self, value); }
float AudioReverbFilter_get_diffusion(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetDiffusion>(self); }
void AudioReverbFilter_set_diffusion(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetDiffusion>(self, value); }
float AudioReverbFilter_get_density(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetDensity>(self); }
void AudioReverbFilter_set_density(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetDensity>(self, value); }
float AudioReverbFilter_get_hfReference(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetHFReference>(self); }
void AudioReverbFilter_set_hfReference(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetHFReference>(self, value); }
float AudioReverbFilter_get_roomLF(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetRoomLF>(self); }
void AudioReverbFilter_set_roomLF(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetRoomLF>(self, value); }
float AudioReverbFilter_get_lFReference(MonoObject* self) { return FilterValue<AudioReverbFilter, float, &AudioReverbFilter::GetLFReference>(self); }
void AudioReverbFilter_set_lFReference(MonoObject* self, float value) { SetFilterValue<AudioReverbFilter, float, &AudioReverbFilter::SetLFReference>(self, value); }
// The only int property among the filters. GetReverbPreset has to return int itself, since an enum
// return type would not match the template argument even though it converts to int elsewhere.
int AudioReverbFilter_get_reverbPreset(MonoObject* self) { return FilterValue<AudioReverbFilter, int, &AudioReverbFilter::GetReverbPreset>(self); }
void AudioReverbFilter_set_reverbPreset(MonoObject* self, int value) { SetFilterValue<AudioReverbFilter, int, &AudioReverbFilter::SetReverbPreset>(self, value); }
