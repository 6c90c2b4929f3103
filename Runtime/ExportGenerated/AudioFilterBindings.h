/*
 * Declares one free function per property access, so that code registering or calling these
 * natives needs only the Mono types and none of the audio component headers. Each function takes
 * the script wrapper as its first argument, and the property's value is either returned or passed
 * as the second. The definitions resolve the wrapper on every call, so callers hold no native
 * pointer. Names follow the pattern class, get or set, property, and the value types must agree
 * with what the script side declares.
 */
#pragma once

#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of the built-in audio filters and the reverb zone.

float AudioReverbZone_get_minDistance(MonoObject* self);
// Distances are floats. Minimum and maximum are set by separate calls, and neither call looks at
// the other value before handing its own to the zone.
void AudioReverbZone_set_minDistance(MonoObject* self, float value);
float AudioReverbZone_get_maxDistance(MonoObject* self);
void AudioReverbZone_set_maxDistance(MonoObject* self, float value);
// Presets cross this boundary as int, so the header needs no enum definition from the audio code.
int AudioReverbZone_get_reverbPreset(MonoObject* self);
void AudioReverbZone_set_reverbPreset(MonoObject* self, int value);
// The zone's level properties from here to reverb are int. The reverb filter below declares room,
// roomHF and roomLF as float, so signatures can't be shared between the two.
int AudioReverbZone_get_room(MonoObject* self);
void AudioReverbZone_set_room(MonoObject* self, int value);
int AudioReverbZone_get_roomHF(MonoObject* self);
void AudioReverbZone_set_roomHF(MonoObject* self, int value);
int AudioReverbZone_get_roomLF(MonoObject* self);
void AudioReverbZone_set_roomLF(MonoObject* self, int value);
int AudioReverbZone_get_reflections(MonoObject* self);
void AudioReverbZone_set_reflections(MonoObject* self, int value);
int AudioReverbZone_get_reverb(MonoObject* self);
void AudioReverbZone_set_reverb(MonoObject* self, int value);
// The remaining zone properties are float. Passing an int argument still compiles through the
// implicit conversion, but a function pointer with an int parameter would not match.
float AudioReverbZone_get_decayTime(MonoObject* self);
void AudioReverbZone_set_decayTime(MonoObject* self, float value);
float AudioReverbZone_get_decayHFRatio(MonoObject* self);
void AudioReverbZone_set_decayHFRatio(MonoObject* self, float value);
float AudioReverbZone_get_HFReference(MonoObject* self);
void AudioReverbZone_set_HFReference(MonoObject* self, float value);
float AudioReverbZone_get_LFReference(MonoObject* self);
void AudioReverbZone_set_LFReference(MonoObject* self, float value);
float AudioReverbZone_get_roomRolloffFactor(MonoObject* self);
void AudioReverbZone_set_roomRolloffFactor(MonoObject* self, float value);
float AudioReverbZone_get_diffusion(MonoObject* self);
void AudioReverbZone_set_diffusion(MonoObject* self, float value);
float AudioReverbZone_get_density(MonoObject* self);
void AudioReverbZone_set_density(MonoObject* self, float value);
float AudioReverbZone_get_reflectionsDelay(MonoObject* self);
void AudioReverbZone_set_reflectionsDelay(MonoObject* self, float value);
float AudioReverbZone_get_reverbDelay(MonoObject* self);
void AudioReverbZone_set_reverbDelay(MonoObject* self, float value);

float AudioLowPassFilter_get_cutoffFrequency(MonoObject* self);
void AudioLowPassFilter_set_cutoffFrequency(MonoObject* self, float value);
// This spelling is part of the function's name and is repeated in the definition. Change both
// together, along with whatever refers to the name.
float AudioLowPassFilter_get_lowpassResonaceQ(MonoObject* self);
void AudioLowPassFilter_set_lowpassResonaceQ(MonoObject* self, float value);

float AudioHighPassFilter_get_cutoffFrequency(MonoObject* self);
void AudioHighPassFilter_set_cutoffFrequency(MonoObject* self, float value);
float AudioHighPassFilter_get_highpassResonaceQ(MonoObject* self);
void AudioHighPassFilter_set_highpassResonaceQ(MonoObject* self, float value);

float AudioDistortionFilter_get_distortionLevel(MonoObject* self);
void AudioDistortionFilter_set_distortionLevel(MonoObject* self, float value);

// Returned as float although the filter stores whole numbers, so the result never has a fractional
// part.
float AudioEchoFilter_get_delay(MonoObject* self);
void AudioEchoFilter_set_delay(MonoObject* self, float value);
float AudioEchoFilter_get_decayRatio(MonoObject* self);
void AudioEchoFilter_set_decayRatio(MonoObject* self, float value);
float AudioEchoFilter_get_dryMix(MonoObject* self);
void AudioEchoFilter_set_dryMix(MonoObject* self, float value);
float AudioEchoFilter_get_wetMix(MonoObject* self);
void AudioEchoFilter_set_wetMix(MonoObject* self, float value);

// Chorus has three separate wet levels beside the dry one. Each is written on its own, so setting
// wetMix1 through this interface passes nothing for wetMix2 or wetMix3.
float AudioChorusFilter_get_dryMix(MonoObject* self);
void AudioChorusFilter_set_dryMix(MonoObject* self, float value);
float AudioChorusFilter_get_wetMix1(MonoObject* self);
void AudioChorusFilter_set_wetMix1(MonoObject* self, float value);
float AudioChorusFilter_get_wetMix2(MonoObject* self);
void AudioChorusFilter_set_wetMix2(MonoObject* self, float value);
float AudioChorusFilter_get_wetMix3(MonoObject* self);
void AudioChorusFilter_set_wetMix3(MonoObject* self, float value);
float AudioChorusFilter_get_delay(MonoObject* self);
void AudioChorusFilter_set_delay(MonoObject* self, float value);
float AudioChorusFilter_get_rate(MonoObject* self);
void AudioChorusFilter_set_rate(MonoObject* self, float value);
float AudioChorusFilter_get_depth(MonoObject* self);
void AudioChorusFilter_set_depth(MonoObject* self, float value);
float AudioChorusFilter_get_feedback(MonoObject* self);
void AudioChorusFilter_set_feedback(MonoObject* self, float value);

// Except for the preset at the end, the reverb filter's properties are floats, including levels
// that the zone exposes as int.
float AudioReverbFilter_get_dryLevel(MonoObject* self);
void AudioReverbFilter_set_dryLevel(MonoObject* self, float value);
float AudioReverbFilter_get_room(MonoObject* self);
void AudioReverbFilter_set_room(MonoObject* self, float value);
float AudioReverbFilter_get_roomHF(MonoObject* self);
void AudioReverbFilter_set_roomHF(MonoObject* self, float value);
float AudioReverbFilter_get_roomRolloff(MonoObject* self);
void AudioReverbFilter_set_roomRolloff(MonoObject* self, float value);
float AudioReverbFilter_get_decayTime(MonoObject* self);
void AudioReverbFilter_set_decayTime(MonoObject* self, float value);
float AudioReverbFilter_get_decayHFRatio(MonoObject* self);
void AudioReverbFilter_set_decayHFRatio(MonoObject* self, float value);
float AudioReverbFilter_get_reflectionsLevel(MonoObject* self);
void AudioReverbFilter_set_reflectionsLevel(MonoObject* self, float value);
float AudioReverbFilter_get_reflectionsDelay(MonoObject* self);
void AudioReverbFilter_set_reflectionsDelay(MonoObject* self, float value);
float AudioReverbFilter_get_reverbLevel(MonoObject* self);
void AudioReverbFilter_set_reverbLevel(MonoObject* self, float value);
float AudioReverbFilter_get_reverbDelay(MonoObject* self);
void AudioReverbFilter_set_reverbDelay(MonoObject* self, float value);
float AudioReverbFilter_get_diffusion(MonoObject* self);
void AudioReverbFilter_set_diffusion(MonoObject* self, float value);
float AudioReverbFilter_get_density(MonoObject* self);
void AudioReverbFilter_set_density(MonoObject* self, float value);
// Case matters here: hfReference and lFReference differ from the zone's HFReference and
// LFReference in more than the class prefix.
float AudioReverbFilter_get_hfReference(MonoObject* self);
void AudioReverbFilter_set_hfReference(MonoObject* self, float value);
float AudioReverbFilter_get_roomLF(MonoObject* self);
void AudioReverbFilter_set_roomLF(MonoObject* self, float value);
float AudioReverbFilter_get_lFReference(MonoObject* self);
void AudioReverbFilter_set_lFReference(MonoObject* self, float value);
// Int like the zone's preset, and 0 is also what the getter returns when the filter can't be
// resolved.
int AudioReverbFilter_get_reverbPreset(MonoObject* self);
void AudioReverbFilter_set_reverbPreset(MonoObject* self, int value);
