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
MonoArray* MasterServer_PollHostList();
