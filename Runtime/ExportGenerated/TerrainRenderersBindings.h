#pragma once

#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of VornaEngine.WindZone and VornaEngine.Tree.

int WindZone_get_mode(MonoObject* self);
void WindZone_set_mode(MonoObject* self, int value);
float WindZone_get_radius(MonoObject* self);
void WindZone_set_radius(MonoObject* self, float value);
float WindZone_get_windMain(MonoObject* self);
void WindZone_set_windMain(MonoObject* self, float value);
float WindZone_get_windTurbulence(MonoObject* self);
void WindZone_set_windTurbulence(MonoObject* self, float value);
float WindZone_get_windPulseMagnitude(MonoObject* self);
void WindZone_set_windPulseMagnitude(MonoObject* self, float value);
float WindZone_get_windPulseFrequency(MonoObject* self);
void WindZone_set_windPulseFrequency(MonoObject* self, float value);

MonoObject* Tree_get_data(MonoObject* self);
void Tree_set_data(MonoObject* self, MonoObject* value);
