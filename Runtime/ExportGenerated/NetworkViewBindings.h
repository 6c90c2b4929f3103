/*
 * Declares the script entry points for pings, network players, view IDs, network views and bit
 * streams. Pings, views and streams are managed objects passed as self, whereas players are plain
 * ints and view IDs are passed by pointer or, in one case, returned by value. Stream calls work on
 * the caller's variables in place.
 */
#pragma once

#include <stdint.h>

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
// These types are used only through pointers in this header, so declaring them is enough.
class NetworkViewID;
struct Quaternionf;
struct Vector3f;

// Native side of the internal calls of VornaEngine.NetworkPlayer, NetworkViewID, NetworkView,
// BitStream and NetworkMessageInfo.

// A view ID as scripts hold it, returned by value.
struct ScriptingNetworkViewID
{
    // Three 32-bit fields lie in a row, 12 bytes with no padding. A struct returned by value is
    // matched by layout alone, so their order and widths must stay the same as on the script side.
    uint32_t levelPrefix;
    uint32_t id;
    uint32_t sceneFlag;
};

MonoString* NetworkPlayer_Internal_GetIPAddress(int index);
int NetworkPlayer_Internal_GetPort(int index);
MonoString* NetworkPlayer_Internal_GetGUID(int index);
// The external and local queries take no index, unlike the three above, so they do not select a
// player.
MonoString* NetworkPlayer_Internal_GetExternalIP();
int NetworkPlayer_Internal_GetExternalPort();
MonoString* NetworkPlayer_Internal_GetLocalIP();
int NetworkPlayer_Internal_GetLocalPort();
MonoString* NetworkPlayer_Internal_GetLocalGUID();
int NetworkPlayer_Internal_GetPlayerIndex();

ScriptingNetworkViewID NetworkViewID_get_unassigned();
MonoBoolean NetworkViewID_INTERNAL_CALL_Internal_Compare(const NetworkViewID* a, const NetworkViewID* b);
// The owner is written to the caller's int instead of being returned.
void NetworkViewID_INTERNAL_CALL_Internal_GetOwner(const NetworkViewID* id, int* player);
MonoBoolean NetworkViewID_INTERNAL_CALL_Internal_IsMine(const NetworkViewID* id);
MonoString* NetworkViewID_INTERNAL_CALL_Internal_GetString(const NetworkViewID* id);

MonoObject* NetworkView_INTERNAL_CALL_Find(const NetworkViewID* id);
void NetworkView_Internal_GetViewID(MonoObject* self, NetworkViewID* id);
void NetworkView_INTERNAL_CALL_Internal_SetViewID(MonoObject* self, const NetworkViewID* id);
int NetworkView_get_group(MonoObject* self);
void NetworkView_set_group(MonoObject* self, int value);
MonoBoolean NetworkView_SetScope(MonoObject* self, int player, MonoBoolean relevancy);
int NetworkView_get_stateSynchronization(MonoObject* self);
void NetworkView_set_stateSynchronization(MonoObject* self, int value);
MonoObject* NetworkView_get_observed(MonoObject* self);
void NetworkView_set_observed(MonoObject* self, MonoObject* value);
void NetworkView_Internal_RPC(MonoObject* self, MonoString* name, int mode, MonoArray* args);
void NetworkView_Internal_RPC_Target(MonoObject* self, MonoString* name, int target, MonoArray* args);

MonoBoolean BitStream_get_isReading(MonoObject* self);
MonoBoolean BitStream_get_isWriting(MonoObject* self);
// The values go by non-const pointer, so one signature can serve both directions: a writing stream
// takes the variable's contents and a reading one replaces them.
void BitStream_Serializeb(MonoObject* self, int* value);
void BitStream_Serializec(MonoObject* self, uint16_t* value);
void BitStream_Serializes(MonoObject* self, short* value);
void BitStream_Serializei(MonoObject* self, int* value);
void BitStream_Serializef(MonoObject* self, float* value, float maxDelta);
void BitStream_INTERNAL_CALL_Serializev(MonoObject* self, Vector3f* value, float maxDelta);
void BitStream_INTERNAL_CALL_Serializeq(MonoObject* self, Quaternionf* value, float maxDelta);
void BitStream_INTERNAL_CALL_Serializen(MonoObject* self, NetworkViewID* value);
// A managed string cannot be edited in place, so the call takes the address of the reference and
// can put a different string there.
void BitStream_Serialize(MonoObject* self, MonoString** value);

// Here self is an untyped pointer and not a MonoObject*, so it must not be handled as a managed
// object.
MonoObject* NetworkMessageInfo_NullNetworkView(void* self);
