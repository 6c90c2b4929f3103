/*
 * Exposes the network manager's settings, connection control and object calls to scripts. Nearly
 * every binding is a direct call through Manager(), with strings, booleans and arrays converted at
 * the boundary and results passed back as the manager gives them. Nothing is stored here, so a
 * setting read back comes from the manager itself. Most argument checks are likewise left to the
 * manager; the proxy port mask, the null address list and the prefab test are the exceptions.
 */
#include "Runtime/ExportGenerated/NetworkBindings.h"

#include <string>
#include <vector>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkUtility.h"
#include "Runtime/Network/NetworkViewID.h"
#include "Runtime/Mono/ScriptingUtility.h"

namespace
{
// The manager is a global one: always there in a running player.
NetworkManager& Manager()
{
    // Dereferenced without a test, so the manager has to exist before a script can reach these
    // bindings.
    return *GetNetworkManagerPtr();
}
} // namespace

MonoBoolean Network_get_useProxy() { return BoolToScriptingBool(Manager().GetUseProxy()); }
// Managed booleans arrive as MonoBoolean and are converted explicitly in both directions, here and
// in the other flag bindings.
void Network_set_useProxy(MonoBoolean value) { Manager().SetUseProxy(ScriptingBoolToBool(value)); }
MonoString* Network_get_proxyIP() { return ScriptingStringFromStdString(Manager().GetProxyIP()); }
// The text is converted to a std::string first, so the manager never sees the managed string
// object.
void Network_set_proxyIP(MonoString* value) { Manager().SetProxyIP(ScriptingStringToStdString(value)); }
int Network_get_proxyPort() { return Manager().GetProxyPort(); }
// Keeps the low 16 bits, so the value always fits a port: 65537 becomes 1 and -1 becomes 65535.
// Nothing is raised or logged for such values.
void Network_set_proxyPort(int value) { Manager().SetProxyPort(value & 0xFFFF); }
MonoString* Network_get_proxyPassword() { return ScriptingStringFromStdString(Manager().GetProxyPassword()); }
void Network_set_proxyPassword(MonoString* value) { Manager().SetProxyPassword(ScriptingStringToStdString(value)); }
int Network_get_minimumAllocatableViewIDs() { return Manager().GetMinimumAllocatableViewIDs(); }
void Network_set_minimumAllocatableViewIDs(int value) { Manager().SetMinimumAllocatableViewIDs(value); }
MonoBoolean Network_get_isMessageQueueRunning() { return BoolToScriptingBool(Manager().GetMessageQueueRunning()); }
void Network_set_isMessageQueueRunning(MonoBoolean value) { Manager().SetMessageQueueRunning(ScriptingBoolToBool(value)); }
float Network_get_sendRate() { return Manager().GetSendRate(); }
void Network_set_sendRate(float value) { Manager().SetSendRate(value); }
int Network_get_maxConnections() { return Manager().GetMaxConnections(); }
void Network_set_maxConnections(int value) { Manager().SetMaxConnections(value); }
int Network_get_logLevel() { return Manager().GetLogLevel(); }
void Network_set_logLevel(int value) { Manager().SetLogLevel(value); }
MonoString* Network_get_incomingPassword() { return ScriptingStringFromStdString(Manager().GetIncomingPassword()); }
void Network_set_incomingPassword(MonoString* value) { Manager().SetIncomingPassword(ScriptingStringToStdString(value)); }
int Network_get_peerType() { return Manager().GetPeerType(); }
MonoBoolean Network_get_isServer() { return BoolToScriptingBool(Manager().IsServer()); }
MonoBoolean Network_get_isClient() { return BoolToScriptingBool(Manager().IsClient()); }
// The player crosses as its bare integer id, the form the ping, group and close calls below also
// take.
int Network_Internal_GetPlayer() { return Manager().GetPlayerID(); }

// Gives scripts the connected players as an array of value types built from plain ids.
MonoArray* Network_get_connections()
{
    const std::vector<int> players = Manager().GetConnections();
    // The ids are used directly as the array's elements, which works only while the managed player
    // type consists of a single 32-bit integer. Adding a field to it would mean converting element
    // by element.
    return CreateScriptingValueArray(players.data(), players.size(), GetCommonClass(CommonScriptingClasses::kNetworkPlayer));
}

// The time goes out through a pointer as a double, keeping the full precision of the manager's
// value.
void Network_Internal_GetTime(double* value) { *value = Manager().GetTime(); }
// Answered by NetworkUtility, so this one doesn't need the manager.
MonoBoolean Network_HavePublicAddress() { return BoolToScriptingBool(NetworkUtility::HavePublicAddress()); }
int Network_GetAveragePing(int player) { return Manager().GetAveragePing(player); }
int Network_GetLastPing(int player) { return Manager().GetLastPing(player); }
void Network_SetLevelPrefix(int prefix) { Manager().SetLevelPrefix(prefix); }

// The integer result is the manager's own and is returned unchanged, as with the connect calls
// below.
int Network_InitializeServer(int connections, int listenPort, MonoBoolean useNat)
{
    return Manager().InitializeServer(connections, listenPort, ScriptingBoolToBool(useNat));
}

// Older form without a NAT argument: it behaves like Network_InitializeServer with useNat false,
// whatever the useNat property says.
int Network_Internal_InitializeServerDeprecated(int connections, int listenPort)
{
    return Manager().InitializeServer(connections, listenPort, false);
}

void Network_InitializeSecurity() { Manager().InitializeSecurity(); }

// Ports are passed on as given here; the 16-bit mask of the proxy port isn't applied.
int Network_Internal_ConnectToSingleIP(MonoString* ip, int remotePort, int listenPort, MonoString* password)
{
    return Manager().ConnectToSingleIP(ScriptingStringToStdString(ip), remotePort, listenPort, ScriptingStringToStdString(password));
}

// Offers the manager several addresses for one host, in the order of the managed array.
int Network_Internal_ConnectToIPs(MonoArray* ips, int remotePort, int listenPort, MonoString* password)
{
    std::vector<std::string> addresses;
    // A null array counts as an empty one, and the manager is still called, so the result code
    // comes from it and not from here.
    const int count = ips != NULL ? GetScriptingArrayLength(ips) : 0;
    for (int i = 0; i < count; ++i)
        addresses.push_back(ScriptingStringToStdString(mono_array_get(ips, MonoString*, i)));
    return Manager().ConnectToIPs(addresses, remotePort, listenPort, ScriptingStringToStdString(password));
}

// The second argument is fixed at true, so a script chooses only the timeout.
void Network_Disconnect(int timeout) { Manager().Disconnect(timeout, true); }
void Network_CloseConnection(int player, MonoBoolean sendNotification) { Manager().CloseConnection(player, ScriptingBoolToBool(sendNotification)); }
void Network_Internal_SetSendingGlobal(int group, MonoBoolean enabled) { Manager().SetSendingGlobal(group, ScriptingBoolToBool(enabled)); }

// Affects one player's traffic in a group, where Network_Internal_SetSendingGlobal takes the group
// alone.
void Network_Internal_SetSendingSpecific(int player, int group, MonoBoolean enabled)
{
    Manager().SetSendingSpecific(player, group, ScriptingBoolToBool(enabled));
}

void Network_SetReceivingEnabled(int player, int group, MonoBoolean enabled)
{
    Manager().SetReceivingEnabled(player, group, ScriptingBoolToBool(enabled));
}

// The id is written into storage the caller provides, so viewID must point to a valid structure.
void Network_Internal_AllocateViewID(NetworkViewID* viewID) { *viewID = Manager().AllocateViewID(); }

MonoObject* Network_INTERNAL_CALL_Instantiate(MonoObject* prefab, const Vector3f* position, const Quaternionf* rotation, int group)
{
    Object* object = ScriptingWrapperToObject<Object>(prefab);
    // A null or destroyed prefab has no native object. The exception is raised with the wrapper
    // itself, and nothing is instantiated.
    if (object == NULL)
    {
        RaiseNullExceptionObject(prefab);
        return NULL;
    }
    // The manager's new object is returned through its managed wrapper, so the script gets an
    // object and not an id.
    return ObjectToScriptingObject(Manager().Instantiate(*object, *position, *rotation, group));
}

void Network_INTERNAL_CALL_Destroy(const NetworkViewID* viewID) { Manager().DestroyByViewID(*viewID); }
void Network_DestroyPlayerObjects(int player) { Manager().DestroyPlayerObjects(player); }

// The player id and group mask are passed on untouched; how they select calls is decided by the
// manager.
void Network_INTERNAL_CALL_Internal_RemoveRPCs(int player, const NetworkViewID* viewID, unsigned int groupMask)
{
    Manager().RemoveRPCs(player, *viewID, groupMask);
}
