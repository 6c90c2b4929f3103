/*
 * Declares the script entry points for networking and for the master server. None takes a self
 * argument, so they all act on process-wide state instead of a managed instance. Text crosses as
 * MonoString, lists as MonoArray, and vectors, rotations and view IDs through pointers. Players
 * are named by int in the calls that concern one peer.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of VornaEngine.Network and VornaEngine.MasterServer.

// NAT, facilitator and connection tester.
MonoBoolean Network_get_useNat();
void Network_set_useNat(MonoBoolean value);
MonoString* Network_get_natFacilitatorIP();
void Network_set_natFacilitatorIP(MonoString* value);
int Network_get_natFacilitatorPort();
void Network_set_natFacilitatorPort(int value);
MonoString* Network_get_connectionTesterIP();
void Network_set_connectionTesterIP(MonoString* value);
int Network_get_connectionTesterPort();
void Network_set_connectionTesterPort(int value);
// The result is an int and not a flag, so callers must not treat it as a plain true or false. The
// same holds for the other connect and initialise calls below.
int Network_Internal_ConnectToGuid(MonoString* guid, MonoString* password);
int Network_TestConnection(MonoBoolean forceTest);
int Network_TestConnectionNAT(MonoBoolean forceTest);

MonoString* MasterServer_get_ipAddress();
void MasterServer_set_ipAddress(MonoString* value);
int MasterServer_get_port();
void MasterServer_set_port(int value);
int MasterServer_get_updateRate();
void MasterServer_set_updateRate(int value);
MonoBoolean MasterServer_get_dedicatedServer();
void MasterServer_set_dedicatedServer(MonoBoolean value);
void MasterServer_RegisterHost(MonoString* gameTypeName, MonoString* gameName, MonoString* comment);
void MasterServer_UnregisterHost();
void MasterServer_RequestHostList(MonoString* gameTypeName);
void MasterServer_ClearHostList();
// Returns the list as a managed array, separately from RequestHostList, which returns nothing; a
// request alone does not hand the hosts to the script.
MonoArray* MasterServer_PollHostList();
// Only pointers to these types appear below, so their full definitions are not needed here.
class NetworkViewID;
struct Quaternionf;
struct Vector3f;

// Native side of the internal calls of VornaEngine.Network.

MonoBoolean Network_get_useProxy();
void Network_set_useProxy(MonoBoolean value);
MonoString* Network_get_proxyIP();
void Network_set_proxyIP(MonoString* value);
int Network_get_proxyPort();
void Network_set_proxyPort(int value);
MonoString* Network_get_proxyPassword();
void Network_set_proxyPassword(MonoString* value);
int Network_get_minimumAllocatableViewIDs();
void Network_set_minimumAllocatableViewIDs(int value);
MonoBoolean Network_get_isMessageQueueRunning();
void Network_set_isMessageQueueRunning(MonoBoolean value);
float Network_get_sendRate();
void Network_set_sendRate(float value);
int Network_get_maxConnections();
void Network_set_maxConnections(int value);
int Network_get_logLevel();
void Network_set_logLevel(int value);
MonoString* Network_get_incomingPassword();
void Network_set_incomingPassword(MonoString* value);
int Network_get_peerType();
MonoBoolean Network_get_isServer();
MonoBoolean Network_get_isClient();
int Network_Internal_GetPlayer();
MonoArray* Network_get_connections();
// The time is written to the caller's double. A float has 24 significant bits, so at 16384 its
// neighbouring values are already about 0.002 apart; narrowing the type would lose fine steps over
// a long run.
void Network_Internal_GetTime(double* value);
MonoBoolean Network_HavePublicAddress();
int Network_GetAveragePing(int player);
int Network_GetLastPing(int player);
void Network_SetLevelPrefix(int prefix);
int Network_InitializeServer(int connections, int listenPort, MonoBoolean useNat);
int Network_Internal_InitializeServerDeprecated(int connections, int listenPort);
void Network_InitializeSecurity();
int Network_Internal_ConnectToSingleIP(MonoString* ip, int remotePort, int listenPort, MonoString* password);
// Takes several addresses as a managed array but a single remote port and password, which
// therefore apply to the whole list.
int Network_Internal_ConnectToIPs(MonoArray* ips, int remotePort, int listenPort, MonoString* password);
void Network_Disconnect(int timeout);
void Network_CloseConnection(int player, MonoBoolean sendNotification);
void Network_Internal_SetSendingGlobal(int group, MonoBoolean enabled);
void Network_Internal_SetSendingSpecific(int player, int group, MonoBoolean enabled);
void Network_SetReceivingEnabled(int player, int group, MonoBoolean enabled);
// The ID is an output here, so the pointer is not const; the calls further down that only name an
// existing ID take it as const.
void Network_Internal_AllocateViewID(NetworkViewID* viewID);
MonoObject* Network_INTERNAL_CALL_Instantiate(MonoObject* prefab, const Vector3f* position, const Quaternionf* rotation, int group);
void Network_INTERNAL_CALL_Destroy(const NetworkViewID* viewID);
void Network_DestroyPlayerObjects(int player);
// The groups come as an unsigned mask here, whereas the sending and receiving switches above take
// one group as an int.
void Network_INTERNAL_CALL_Internal_RemoveRPCs(int player, const NetworkViewID* viewID, unsigned int groupMask);
