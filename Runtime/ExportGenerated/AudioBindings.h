/*
 * Declares the calls through which scripts control the listener, sound sources, clips, audio
 * settings and microphones. Calls without a self, such as the listener volume or the microphone
 * functions, act on state shared by the whole application; the others act on the object behind the
 * wrapper. Sample data travels in managed arrays that the script allocates, and no separate
 * element count is passed with them. Modes and window types cross as plain int.
 */
#pragma once

#include <stdint.h>

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of VornaEngine.AudioListener and VornaEngine.AudioSource.

float AudioListener_get_volume();
// Volume and pause take no self, so they hold for the application as a whole, while the velocity
// update mode below belongs to one listener.
void AudioListener_set_volume(float value);
MonoBoolean AudioListener_get_pause();
void AudioListener_set_pause(MonoBoolean value);
int AudioListener_get_velocityUpdateMode(MonoObject* self);
void AudioListener_set_velocityUpdateMode(MonoObject* self, int value);
// The array comes from the caller, and the int result is a second output; the matching calls on
// AudioSource return nothing.
int AudioListener_GetOutputDataHelper(MonoArray* samples, int channel);
int AudioListener_GetSpectrumDataHelper(MonoArray* samples, int channel, int window);

// The delay is unsigned, so a negative number converted to it turns into an enormous wait: -1
// becomes 18446744073709551615.
void AudioSource_Play(MonoObject* self, uint64_t delay);
void AudioSource_INTERNAL_CALL_Stop(MonoObject* self);
void AudioSource_INTERNAL_CALL_Pause(MonoObject* self);
// The clip and its volume scale are given per call, without going through AudioSource_set_clip.
void AudioSource_PlayOneShot(MonoObject* self, MonoObject* clip, float volumeScale);
MonoObject* AudioSource_get_clip(MonoObject* self);
void AudioSource_set_clip(MonoObject* self, MonoObject* value);
MonoBoolean AudioSource_get_isPlaying(MonoObject* self);
float AudioSource_get_time(MonoObject* self);
void AudioSource_set_time(MonoObject* self, float value);
// An int position is exact where a float in seconds is not: from 512 seconds on, a float moves in
// steps of about 0.00006 seconds, which is nearly three samples at 44100 Hz.
int AudioSource_get_timeSamples(MonoObject* self);
void AudioSource_set_timeSamples(MonoObject* self, int value);
float AudioSource_get_volume(MonoObject* self);
void AudioSource_set_volume(MonoObject* self, float value);
float AudioSource_get_pitch(MonoObject* self);
void AudioSource_set_pitch(MonoObject* self, float value);
float AudioSource_get_pan(MonoObject* self);
void AudioSource_set_pan(MonoObject* self, float value);
int AudioSource_get_priority(MonoObject* self);
void AudioSource_set_priority(MonoObject* self, int value);
float AudioSource_get_dopplerLevel(MonoObject* self);
void AudioSource_set_dopplerLevel(MonoObject* self, float value);
float AudioSource_get_minDistance(MonoObject* self);
void AudioSource_set_minDistance(MonoObject* self, float value);
float AudioSource_get_maxDistance(MonoObject* self);
void AudioSource_set_maxDistance(MonoObject* self, float value);
int AudioSource_get_rolloffMode(MonoObject* self);
void AudioSource_set_rolloffMode(MonoObject* self, int value);
MonoBoolean AudioSource_get_mute(MonoObject* self);
void AudioSource_set_mute(MonoObject* self, MonoBoolean value);
MonoBoolean AudioSource_get_loop(MonoObject* self);
void AudioSource_set_loop(MonoObject* self, MonoBoolean value);
MonoBoolean AudioSource_get_bypassEffects(MonoObject* self);
void AudioSource_set_bypassEffects(MonoObject* self, MonoBoolean value);
MonoBoolean AudioSource_get_ignoreListenerVolume(MonoObject* self);
void AudioSource_set_ignoreListenerVolume(MonoObject* self, MonoBoolean value);
MonoBoolean AudioSource_get_playOnAwake(MonoObject* self);
void AudioSource_set_playOnAwake(MonoObject* self, MonoBoolean value);
int AudioSource_get_velocityUpdateMode(MonoObject* self);
void AudioSource_set_velocityUpdateMode(MonoObject* self, int value);
float AudioSource_get_panLevel(MonoObject* self);
void AudioSource_set_panLevel(MonoObject* self, float value);
float AudioSource_get_spread(MonoObject* self);
void AudioSource_set_spread(MonoObject* self, float value);
// The script sees the outcome only in the array's contents, as there is no return value.
void AudioSource_GetOutputDataHelper(MonoObject* self, MonoArray* samples, int channel);
void AudioSource_GetSpectrumDataHelper(MonoObject* self, MonoArray* samples, int channel, int window);
float AudioSource_get_minVolume(MonoObject* self);
float AudioSource_get_maxVolume(MonoObject* self);
float AudioSource_get_rolloffFactor(MonoObject* self);
void AudioSource_set_minVolume(MonoObject* self, float value);
void AudioSource_set_maxVolume(MonoObject* self, float value);
void AudioSource_set_rolloffFactor(MonoObject* self, float value);

// VornaEngine.AudioSettings and VornaEngine.AudioClip.
int AudioSettings_get_driverCaps();
int AudioSettings_get_speakerMode();
void AudioSettings_set_speakerMode(int value);
int AudioSettings_get_outputSampleRate();
void AudioSettings_set_outputSampleRate(int value);
// Both values are written through pointers, so one call reads the pair that
// AudioSettings_SetDSPBufferSize takes.
void AudioSettings_GetDSPBufferSize(int* bufferLength, int* numBuffers);
void AudioSettings_SetDSPBufferSize(int bufferLength, int numBuffers);
// First of two steps: this returns a clip object without knowing its size, and
// AudioClip_Init_Internal then takes that object as self and gives it its format.
MonoObject* AudioClip_Construct_Internal();
// Length, channels and frequency are three ints in a row, as are the two flags after them, so a
// mistaken order goes unnoticed by the compiler.
void AudioClip_Init_Internal(MonoObject* self, MonoString* name, int lengthSamples, int channels, int frequency, MonoBoolean threeD, MonoBoolean stream);
float AudioClip_get_length(MonoObject* self);
int AudioClip_get_samples(MonoObject* self);
int AudioClip_get_channels(MonoObject* self);
int AudioClip_get_frequency(MonoObject* self);
MonoBoolean AudioClip_get_isReadyToPlay(MonoObject* self);
// The offset counts samples, not bytes, and the amount of data is known only from the array's own
// length.
void AudioClip_SetData(MonoObject* self, MonoArray* data, int offsetSamples);
void AudioClip_GetData(MonoObject* self, MonoArray* data, int offsetSamples);

// VornaEngine.Microphone: each call turns the device name into a record driver index first.
MonoArray* Microphone_get_devices();
// The length is in whole seconds: 10 seconds at 44100 Hz make 441000 samples per channel. The
// recording is returned as an object, while the later calls find it by device name, not by that
// object.
MonoObject* Microphone_Start(MonoString* deviceName, MonoBoolean loop, int lengthSec, int frequency);
void Microphone_End(MonoString* deviceName);
MonoBoolean Microphone_IsRecording(MonoString* deviceName);
int Microphone_GetPosition(MonoString* deviceName);
// The two limits come back through pointers, since the function itself returns nothing.
void Microphone_GetDeviceCaps(MonoString* deviceName, int* minFreq, int* maxFreq);

// The audio calls of VornaEngine.WWW.
MonoObject* WWW_GetAudioClip(MonoObject* self, MonoBoolean threeD, MonoBoolean stream, int audioType);
// Here self is a download wrapper, not an audio object. This call leaves no choice of 3D,
// streaming or audio type, which WWW_GetAudioClip takes as arguments.
MonoObject* WWW_get_oggVorbis(MonoObject* self);
