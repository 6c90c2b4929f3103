#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of VornaEngine.NetworkView, NetworkViewID, NetworkPlayer,
// NetworkMessageInfo, BitStream and Ping.

// Ping.
MonoBoolean Ping_get_isDone(MonoObject* self);
int Ping_get_time(MonoObject* self);
MonoString* Ping_get_ip(MonoObject* self);
void Ping_DestroyPing(MonoObject* self);
void Ping_CUSTOM_Ping(MonoObject* self, MonoString* address);
