/*
 * Binds NAT and connection test settings, the master server and pings to scripts. Unlike a direct
 * forward, each binding tests that its manager exists and otherwise does nothing or returns a
 * fixed fallback. Address setters read the stored address, let ParseAddressText change it, and
 * write it back, so text without a port keeps the old one. Host lists are copied into new managed
 * objects field by field. A ping's native record hangs on its wrapper from the constructor until
 * Ping_DestroyPing hands it to the main thread.
 */
#include "Runtime/ExportGenerated/NetworkBindings.h"
#include "Runtime/ExportGenerated/NetworkViewBindings.h"

#include <cstdlib>
#include <string>

#include "Platform/NetworkKit/RakNetGUID.h"
#include "Platform/NetworkKit/SystemAddress.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/PingTime.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Utilities/LogAssert.h"

namespace NetworkServiceBindingsDetail
{
// The kit's address parse: a dotted address or "localhost", then optionally ":" and a port that
// replaces the stored one; anything else leaves the address unset (0) with the port kept.
void ParseAddressText(const std::string& text, SystemAddress& address)
{
    // Only the first colon splits the text, so a host containing colons can't be given.
    std::string host = text;
    const size_t colon = text.find(':');
    if (colon != std::string::npos)
    {
        host = text.substr(0, colon);
        char* end = nullptr;
        const long port = std::strtol(text.c_str() + colon + 1, &end, 10);
        // The port needs at least one digit and nothing after it: "localhost:8000" sets 8000,
        // while "localhost:", "localhost:80x" and "localhost:70000" keep the stored port. The port
        // is written before the host is parsed, so it changes even if the host then fails.
        if (end != text.c_str() + colon + 1 && *end == 0 && port >= 0 && port <= 0xFFFF)
            address.port = static_cast<uint16_t>(port);
    }
    SystemAddress parsed;
    address.binaryAddress = parsed.SetBinaryAddress(host.c_str()) ? parsed.binaryAddress : 0;
}

// mono_field_set_value wants the address of the data for a value field but the object pointer
// itself for a reference field; value must follow that rule. A missing field is logged and
// skipped, and the remaining fields are still set.
void SetField(MonoObject* object, MonoClass* klass, const char* name, void* value)
{
    if (MonoClassField* field = mono_class_get_field_from_name(klass, name))
        mono_field_set_value(object, field, value);
    else
        ErrorString(std::string("HostData has no field ") + name);
}

MonoObject* NewHostData(MonoClass* klass, const HostData& host)
{
    MonoObject* object = NewScriptingObject(klass);
    if (object == nullptr)
        return nullptr;
    // Copied into 32-bit locals because Mono reads as many bytes from the given address as the
    // managed field is wide. Passing the address of a narrower native member could read past it.
    int32_t useNat = host.useNat, players = host.connectedPlayers, limit = host.playerLimit, port = host.port;
    int32_t passwordProtected = host.passwordProtected ? 1 : 0;
    SetField(object, klass, "m_Nat", &useNat);
    // Strings and the address array are references, so they are passed as they are, without an
    // address operator.
    SetField(object, klass, "m_GameType", ScriptingStringFromStdString(host.gameType));
    SetField(object, klass, "m_GameName", ScriptingStringFromStdString(host.gameName));
    SetField(object, klass, "m_ConnectedPlayers", &players);
    SetField(object, klass, "m_PlayerLimit", &limit);
    SetField(object, klass, "m_IP", StringVectorToScriptingArray(host.IP));
    SetField(object, klass, "m_Port", &port);
    SetField(object, klass, "m_PasswordProtected", &passwordProtected);
    SetField(object, klass, "m_Comment", ScriptingStringFromStdString(host.comment));
    SetField(object, klass, "m_GUID", ScriptingStringFromStdString(host.guid));
    return object;
}

// Gives NULL once the ping has been destroyed, so every caller tests it.
PingTime* PingOf(MonoObject* self)
{
    return static_cast<PingTime*>(GetValueWrapperPointer(self));
}
}


// A missing manager reads as false.
MonoBoolean Network_get_useNat()
{
    NetworkManager* manager = GetNetworkManagerPtr();
    return BoolToScriptingBool(manager != nullptr && manager->GetUseNat());
}

void Network_set_useNat(MonoBoolean value)
{
    if (NetworkManager* manager = GetNetworkManagerPtr())
        manager->SetUseNat(ScriptingBoolToBool(value));
}

MonoString* Network_get_natFacilitatorIP()
{
    NetworkManager* manager = GetNetworkManagerPtr();
    return ScriptingStringFromStdString(manager != nullptr ? manager->GetFacilitatorAddress(true).ToString(false) : std::string());
}

// One string can set both parts, but the manager stores address and port through separate calls.
// With port 5000 stored, "localhost" keeps 5000 and "localhost:6000" replaces it.
void Network_set_natFacilitatorIP(MonoString* value)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return;
    SystemAddress address = manager->GetFacilitatorAddress(false);
    NetworkServiceBindingsDetail::ParseAddressText(ScriptingStringToStdString(value), address);
    // A host that didn't parse is stored as an empty string and not as the text of address 0.
    manager->SetFacilitatorIP(address.binaryAddress != 0 ? address.ToString(false) : std::string());
    manager->SetFacilitatorPort(address.port);
}

int Network_get_natFacilitatorPort()
{
    NetworkManager* manager = GetNetworkManagerPtr();
    return manager != nullptr ? manager->GetFacilitatorAddress(true).port : 0;
}

void Network_set_natFacilitatorPort(int value)
{
    if (NetworkManager* manager = GetNetworkManagerPtr())
        manager->SetFacilitatorPort(value & 0xFFFF);
}

MonoString* Network_get_connectionTesterIP()
{
    NetworkManager* manager = GetNetworkManagerPtr();
    return ScriptingStringFromStdString(manager != nullptr ? manager->GetConnectionTesterAddress().ToString(false) : std::string());
}

// The tester's address is stored whole, so host and port change in one call. A host that didn't
// parse is written back as 0 here, with no empty string involved.
void Network_set_connectionTesterIP(MonoString* value)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return;
    SystemAddress address = manager->GetConnectionTesterAddress();
    NetworkServiceBindingsDetail::ParseAddressText(ScriptingStringToStdString(value), address);
    manager->SetConnectionTesterAddress(address);
}

int Network_get_connectionTesterPort()
{
    NetworkManager* manager = GetNetworkManagerPtr();
    return manager != nullptr ? manager->GetConnectionTesterAddress().port : 0;
}

void Network_set_connectionTesterPort(int value)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return;
    // Read, change and write back, so that setting the port keeps the host. The mask limits the
    // value to 16 bits: 65537 becomes 1.
    SystemAddress address = manager->GetConnectionTesterAddress();
    address.port = static_cast<uint16_t>(value & 0xFFFF);
    manager->SetConnectionTesterAddress(address);
}

int Network_Internal_ConnectToGuid(MonoString* guid, MonoString* password)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    // -2 is also what the two connection tests return without a manager.
    if (manager == nullptr)
        return -2;
    RakNetGUID target;
    target.FromString(ScriptingStringToStdString(guid).c_str());
    return manager->ConnectToGuid(target, 0, ScriptingStringToStdString(password));
}

// Differs from Network_TestConnectionNAT only in the first argument, which selects the NAT variant
// of the same test.
int Network_TestConnection(MonoBoolean forceTest)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    return manager != nullptr ? manager->TestConnection(false, ScriptingBoolToBool(forceTest)) : -2;
}

int Network_TestConnectionNAT(MonoBoolean forceTest)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    return manager != nullptr ? manager->TestConnection(true, ScriptingBoolToBool(forceTest)) : -2;
}

MonoString* MasterServer_get_ipAddress()
{
    MasterServerInterface* master = GetMasterServerInterfacePtr();
    return ScriptingStringFromStdString(master != nullptr ? master->GetIPAddress() : std::string());
}

// Works like the facilitator setter: the port survives unless the text names a new one, and
// address and port are stored separately.
void MasterServer_set_ipAddress(MonoString* value)
{
    MasterServerInterface* master = GetMasterServerInterfacePtr();
    if (master == nullptr)
        return;
    SystemAddress address = master->GetMasterServerAddress();
    NetworkServiceBindingsDetail::ParseAddressText(ScriptingStringToStdString(value), address);
    master->SetIPAddress(address.binaryAddress != 0 ? address.ToString(false) : std::string());
    master->SetPort(address.port);
}

int MasterServer_get_port()
{
    MasterServerInterface* master = GetMasterServerInterfacePtr();
    return master != nullptr ? master->GetPort() : 0;
}

void MasterServer_set_port(int value)
{
    if (MasterServerInterface* master = GetMasterServerInterfacePtr())
        master->SetPort(value & 0xFFFF);
}

int MasterServer_get_updateRate()
{
    MasterServerInterface* master = GetMasterServerInterfacePtr();
    return master != nullptr ? master->GetUpdateRate() : 0;
}

void MasterServer_set_updateRate(int value)
{
    if (MasterServerInterface* master = GetMasterServerInterfacePtr())
        master->SetUpdateRate(value);
}

MonoBoolean MasterServer_get_dedicatedServer()
{
    MasterServerInterface* master = GetMasterServerInterfacePtr();
    return BoolToScriptingBool(master != nullptr && master->GetDedicatedServer());
}

void MasterServer_set_dedicatedServer(MonoBoolean value)
{
    if (MasterServerInterface* master = GetMasterServerInterfacePtr())
        master->SetDedicatedServer(ScriptingBoolToBool(value));
}

// Without a master server interface the call is dropped silently; unregistering, requesting and
// clearing behave the same.
void MasterServer_RegisterHost(MonoString* gameTypeName, MonoString* gameName, MonoString* comment)
{
    if (MasterServerInterface* master = GetMasterServerInterfacePtr())
        master->RegisterHost(ScriptingStringToStdString(gameTypeName), ScriptingStringToStdString(gameName), ScriptingStringToStdString(comment));
}

void MasterServer_UnregisterHost()
{
    if (MasterServerInterface* master = GetMasterServerInterfacePtr())
        master->UnregisterHost();
}

void MasterServer_RequestHostList(MonoString* gameTypeName)
{
    if (MasterServerInterface* master = GetMasterServerInterfacePtr())
        master->QueryHostList(ScriptingStringToStdString(gameTypeName));
}

void MasterServer_ClearHostList()
{
    if (MasterServerInterface* master = GetMasterServerInterfacePtr())
        master->ClearHostList();
}

// Copies the hosts gathered so far into a managed array. NULL means the class is not loaded or the
// array couldn't be made; no hosts, or no interface, gives an empty array.
MonoArray* MasterServer_PollHostList()
{
    MonoManager* manager = GetMonoManagerPtr();
    MonoClass* klass = manager != nullptr ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kHostData) : nullptr;
    // Checked first because the array can't be created without its element class.
    if (klass == nullptr)
    {
        ErrorString("MasterServer.PollHostList: the engine API class VornaEngine.HostData is not loaded");
        return nullptr;
    }
    MasterServerInterface* master = GetMasterServerInterfacePtr();
    const std::vector<HostData> hosts = master != nullptr ? master->PollHostList() : std::vector<HostData>();
    MonoArray* array = NewScriptingArray(klass, hosts.size());
    // The array test in the loop condition covers a failed allocation. An entry whose object can't
    // be created is stored as null, and the others keep their positions.
    for (size_t i = 0; i < hosts.size() && array != nullptr; ++i)
        SetScriptingArrayElement(array, i, NetworkServiceBindingsDetail::NewHostData(klass, hosts[i]));
    return array;
}

// With no record a ping reads as unfinished, with time -1 and an empty address.
MonoBoolean Ping_get_isDone(MonoObject* self)
{
    PingTime* ping = NetworkServiceBindingsDetail::PingOf(self);
    return BoolToScriptingBool(ping != nullptr && ping->IsDone());
}

int Ping_get_time(MonoObject* self)
{
    PingTime* ping = NetworkServiceBindingsDetail::PingOf(self);
    return ping != nullptr ? ping->GetTime() : -1;
}

MonoString* Ping_get_ip(MonoObject* self)
{
    PingTime* ping = NetworkServiceBindingsDetail::PingOf(self);
    return ScriptingStringFromStdString(ping != nullptr ? ping->GetIP() : std::string());
}

void Ping_DestroyPing(MonoObject* self)
{
    if (PingTime* ping = NetworkServiceBindingsDetail::PingOf(self))
    {
        // Detached before the release is queued, so a repeated call, such as a finalizer after an
        // explicit destroy, finds NULL and does nothing.
        SetValueWrapperPointer(self, nullptr);
        // Goes through PingTime::Release and not a plain delete, since the constructor also gave
        // the record to the network manager's queue.
        ReleaseOnMainThread([](void* record) { PingTime::Release(static_cast<PingTime*>(record)); }, ping);
    }
}

// Creates the record, attaches it to the wrapper and then queues it. Without a network manager the
// record still exists and can be destroyed normally, but nothing here queues it.
void Ping_CUSTOM_Ping(MonoObject* self, MonoString* address)
{
    // A constructor run twice on one object lets go of the record it made first.
    Ping_DestroyPing(self);
    PingTime* ping = new PingTime(ScriptingStringToStdString(address));
    // Attached before queuing, so the script's object already reaches the record when the manager
    // receives it.
    SetValueWrapperPointer(self, ping);
    if (NetworkManager* manager = GetNetworkManagerPtr())
        manager->QueuePing(ping);
}
