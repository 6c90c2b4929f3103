#include "Runtime/Network/NetworkManager.h"

#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/NatPunchthroughClient.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Network/Private/ConnectionTester.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkUtility.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Network/PingTime.h"
#include "Runtime/Network/Private/SystemAddressCodec.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

#include <algorithm>
#include <cstdarg>
#include <initializer_list>
#include <cstdio>

namespace
{
enum EngineMessage
{
    kStateUpdate = 127,
    kInitialState = 128,
    kClientInitReply = 129,
    kRemoveRPCs = 130,
    kClientInitRequest = 131,
    kProxyClientInit = 132,
    kProxyClientTraffic = 133,
    kProxyRelayOut = 134,
    kProxyRelayed = 135,
    kProxyServerInit = 136,
};

const uint16_t kProxyDefaultPort = 10746;
const uint16_t kFacilitatorDefaultPort = 50005;
const uint16_t kConnectionTesterDefaultPort = 10737;

void NetworkPlainLog(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kLog);
}

void NetworkPlainError(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kError);
}

SystemAddress UnsetServiceAddress(uint16_t port)
{
    SystemAddress a;
    a.binaryAddress = 0;
    a.port = port;
    return a;
}
}

std::string& PinnedServerKey()
{
    static std::string* key = new std::string();
    return *key;
}

void NetworkManager::SetPinnedServerKey(const std::string& key)
{
    PinnedServerKey() = key;
}

NetworkManager::NetworkManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_Peer(new RakPeerInterface), m_PingThread(new Thread), m_NatClient(new NatPunchthroughClient)
{
    m_ProxyAddress = UnsetServiceAddress(kProxyDefaultPort);
    m_FacilitatorAddress = UnsetServiceAddress(kFacilitatorDefaultPort);
    m_ConnectionTesterAddress = UnsetServiceAddress(kConnectionTesterDefaultPort);
    m_Peer->SetOccasionalPing(true);
    m_Peer->GetSettings().pinnedServerKey = PinnedServerKey();
    SetMinimumAllocatableViewIDs(100);
    RegisterInternalRPCs();
    Disconnect(0, true);
}

NetworkManager::~NetworkManager()
{
    m_ConnectionTester.reset();
    m_NatClient.reset();
    m_Peer->Shutdown(0);
    JoinPingThread();
    for (PingTime* ping : m_Pings)
        PingTime::Release(ping);
    m_Pings.clear();
}

template<class TransferFunction>
void NetworkManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_DebugLevel, "m_DebugLevel");
    transfer.Transfer(m_Sendrate, "m_Sendrate");
    transfer.Transfer(m_AssetToPrefab, "m_AssetToPrefab");
}

IMPLEMENT_OBJECT_SERIALIZE(NetworkManager)
IMPLEMENT_CLASS(NetworkManager)

NetworkManager* GetNetworkManagerPtr()
{
    return dynamic_cast<NetworkManager*>(GetManager(ManagerTable::kNetworkManager));
}

void NetworkManager::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    m_PrefabToAsset.clear();
    for (const auto& entry : m_AssetToPrefab)
        m_PrefabToAsset[entry.second.GetInstanceID()] = entry.first;
}

void NetworkManager::AddNetworkView(NetworkView* view, bool synchronised)
{
    RemoveNetworkView(view);
    (synchronised ? m_SyncViews : m_NonSyncViews).push_back(view);
}

void NetworkManager::RemoveNetworkView(NetworkView* view)
{
    for (std::vector<NetworkView*>* list : { &m_SyncViews, &m_NonSyncViews })
        list->erase(std::remove(list->begin(), list->end(), view), list->end());
}

NetworkView* NetworkManager::ViewFromID(const NetworkViewID& id) const
{
    for (const std::vector<NetworkView*>* list : { &m_SyncViews, &m_NonSyncViews })
        for (NetworkView* view : *list)
            if (view->GetViewID() == id)
                return view;
    return nullptr;
}

void NetworkManager::NetworkError(const std::string& message) const
{
    if (m_DebugLevel >= 0)
        LogMessageString(message, 0, __FILE__, __LINE__, kError);
}

void NetworkManager::NetworkInfo(const std::string& message) const
{
    if (m_DebugLevel >= 1)
        LogMessageString(message, 0, __FILE__, __LINE__, kLog);
}

void NetworkManager::NetworkLog(const std::string& message) const
{
    if (m_DebugLevel >= 2)
        LogMessageString(message, 0, __FILE__, __LINE__, kLog);
}

void NetworkManager::SendToAll(const MessageIdentifier& message, int argument)
{
    MessageData data = MessageData::FromInt(argument);
    SendMessageToAllActiveGameObjects(message, data);
}

void NetworkManager::SendToAll(const MessageIdentifier& message)
{
    MessageData data;
    SendMessageToAllActiveGameObjects(message, data);
}

bool NetworkManager::StartPeer(int connections, int listenPort)
{
    return m_Peer->Startup(static_cast<unsigned short>(connections), 1, static_cast<unsigned short>(listenPort), -99999);
}

bool NetworkManager::SendEngineMessage(const BitStream& stream, const SystemAddress& target)
{
    return m_Peer->Send(&stream, HIGH_PRIORITY, RELIABLE_ORDERED, 0, target, false);
}

int NetworkManager::InitializeServer(int connections, int listenPort, bool useNat)
{
    Disconnect(200, false);
    m_MaxConnections = connections;
    SetUseNat(useNat);
    if (!StartPeer(static_cast<uint16_t>(connections + 2), listenPort))
    {
        NetworkPlainError("Failed to initialize network interface. Is the listen port already in use?");
        return -2;
    }
    m_Peer->SetMaximumIncomingConnections(static_cast<unsigned short>(connections));
    m_PlayerID = 0;
    m_SendingGroups = 0xFFFFFFFFu;
    m_LastPlayerID = 0;
    m_Allocator.Initialize(kDefaultBatchSize, m_MinimumViewIDs, 0, -1);
    m_Allocator.AddServerBatch(m_Allocator.AddBatchOwner(0));
    m_PeerType = kServer;
    NetworkInfo("Running as server. Player ID is 0.");
    if (m_UseNat && !m_Peer->IsConnected(m_FacilitatorAddress))
    {
        ResolveFacilitator();
        m_NatClient->AddFacilitator(m_FacilitatorAddress);
        if (!m_Peer->Connect(m_FacilitatorAddress.ToString(false).c_str(), m_FacilitatorAddress.port, "", 0))
            NetworkPlainError("Failed to connect to NAT facilitator\n");
    }
    if (!m_UseProxy)
    {
        SendToAll(kServerInitialized, 0);
        return 0;
    }
    NetworkUtility::ResolveAddress(m_ProxyAddress, m_ProxyDefaultHost.c_str(), nullptr,
                                   "Cannot resolve proxy address, make sure you are connected to the internet before connecting to a server.");
    if (!m_Peer->Connect(m_ProxyAddress.ToString(false).c_str(), m_ProxyAddress.port, m_ProxyPassword.data(),
                         static_cast<int>(m_ProxyPassword.size())))
        NetworkPlainError(Format("Failed to connect to proxy server at %s.", m_ProxyAddress.ToString().c_str()));
    return 0;
}

int NetworkManager::ConnectToSingleIP(const std::string& ip, int remotePort, int listenPort, const std::string& password)
{
    Disconnect(200, true);
    if (!StartPeer(2, listenPort))
    {
        NetworkPlainError("Failed to initialize network connection before connecting.");
        return -2;
    }
    return ConnectInternal(ip, remotePort, password);
}

int NetworkManager::ConnectInternal(const std::string& ip, int port, const std::string& password)
{
    SetUseNat(false);
    if (!m_UseProxy)
    {
        if (!m_Peer->Connect(ip.c_str(), static_cast<unsigned short>(port), password.data(), static_cast<int>(password.size())))
        {
            NetworkPlainError("Failed to connect. This is caused by an incorrect parameters, internal error or too many existing connections.");
            return -3;
        }
    }
    else
    {
        NetworkUtility::ResolveAddress(m_ProxyAddress, m_ProxyDefaultHost.c_str(), nullptr,
                                       "Cannot resolve proxy address, make sure you are connected to the internet before connecting to a server.");
        if (!m_Peer->Connect(m_ProxyAddress.ToString(false).c_str(), m_ProxyAddress.port, m_ProxyPassword.data(),
                             static_cast<int>(m_ProxyPassword.size())))
        {
            NetworkPlainError(Format("Failed to connect to proxy server at %s\n", m_ProxyAddress.ToString().c_str()));
            return -2;
        }
        NetworkInfo(Format("Sent connect request to proxy at %s\n", m_ProxyAddress.ToString().c_str()));
        m_ServerAddress = SystemAddress(ip.c_str(), static_cast<uint16_t>(port));
        if (!password.empty())
            m_ConnectPassword = password;
    }
    NetworkInfo("Running as client. No player ID set yet.");
    return 0;
}

int NetworkManager::ConnectToIPs(const std::vector<std::string>& ips, int remotePort, int listenPort, const std::string& password)
{
    if (ips.size() == 1)
        return ConnectToSingleIP(ips[0], remotePort, listenPort, password);
    if (ips.empty())
    {
        NetworkPlainError("Empty host IP list given in Connect\n");
        return -4;
    }
    if (!password.empty())
        m_ConnectPassword = password;
    for (const std::string& ip : ips)
    {
        if (ip.empty())
            continue;
        if (!m_Peer->IsActive() && !StartPeer(2, listenPort))
        {
            NetworkPlainError("Failed to initialize network connection before connecting.");
            return -2;
        }
        m_Peer->Ping(ip.c_str(), static_cast<unsigned short>(remotePort), false);
        m_WaitingForTargets = true;
        m_TargetRequestTime = GetTime();
    }
    return 0;
}

void NetworkManager::Disconnect(int timeoutMS, bool resetSecurity)
{
    if (MasterServerInterface* masterServer = GetMasterServerInterfacePtr())
    {
        masterServer->UnregisterHost();
        masterServer->StopQueryPeer();
    }
    m_Peer->Shutdown(static_cast<unsigned>(timeoutMS > 0 ? timeoutMS : 0));
    if (m_PeerType == kServer || m_PeerType == kClient)
        SendToAll(kDisconnectedFromServer, ID_DISCONNECTION_NOTIFICATION);
    if (resetSecurity)
    {
        m_Peer->DisableSecurity();
        m_Peer->SetIncomingPassword("", 0);
    }
    m_Players.clear();
    m_RPCBuffer.clear();
    m_BatchRequests.clear();
    m_FullBufferLogged.clear();
    m_PeerType = kDisconnected;
    m_MessageQueueRunning = true;
    m_SendingGroups = 0;
    m_LevelPrefix = 0;
    m_ServerAddress = UNASSIGNED_SYSTEM_ADDRESS;
    m_ConnectPassword.clear();
    m_PlayerID = -1;
    m_LastPlayerID = 0;
    m_WaitingForTargets = false;
    m_LastSendTime = -1.0;
    m_InitIndices.clear();
    for (NetworkView* view : m_AllViews)
        view->ForgetNetworkState();
}

void NetworkManager::OnPlayerQuit()
{
    InputManager* input = GetInputManagerPtr();
    if (input == nullptr || !input->GetQuitRequested())
        return;
    Disconnect(100, true);
    SetMinimumAllocatableViewIDs(100);
    m_MaxConnections = 0;
    JoinPingThread();
    m_ProxyAddress = UnsetServiceAddress(kProxyDefaultPort);
    m_UseProxy = false;
    m_ProxyPassword.clear();
    SetUseNat(false);
    m_FacilitatorAddress = UnsetServiceAddress(kFacilitatorDefaultPort);
    m_ConnectionTesterAddress = UnsetServiceAddress(kConnectionTesterDefaultPort);
    m_ConnectionTester.reset();
    m_TestStatus = -1;
}

void NetworkManager::CloseConnection(int player, bool sendNotification)
{
    NetworkPlayerRecord* record = FindPlayer(player);
    if (record == nullptr)
    {
        NetworkPlainError("Couldn't close connection because the player is not connected.");
        return;
    }
    m_Peer->CloseConnection(record->address, sendNotification, 0, LOW_PRIORITY);
}

void NetworkManager::InitializeSecurity()
{
    if (m_Peer->IsActive())
    {
        NetworkPlainError("You may not be connected when initializing security layer.");
        return;
    }
    if (!m_Peer->InitializeSecurity())
        NetworkPlainError("Failed to initialize the security layer.");
}

void NetworkManager::SetIncomingPassword(const std::string& password)
{
    m_Peer->SetIncomingPassword(password.data(), static_cast<int>(password.size()));
}

std::string NetworkManager::GetIncomingPassword() const
{
    return m_Peer->GetIncomingPassword();
}

void NetworkManager::SetMaxConnections(int count)
{
    if (count == -1)
        count = static_cast<int>(m_Players.size());
    m_Peer->SetMaximumIncomingConnections(static_cast<unsigned short>(count));
    m_MaxConnections = count;
}

std::vector<int> NetworkManager::GetConnections() const
{
    std::vector<int> ids;
    for (const NetworkPlayerRecord& r : m_Players)
        ids.push_back(r.playerID);
    return ids;
}

void NetworkManager::SetMinimumAllocatableViewIDs(int count)
{
    m_MinimumViewIDs = count;
    m_Allocator.SetMinimumAvailable(count);
}

double NetworkManager::GetTime() const
{
    return static_cast<double>(m_Peer->GetClockMS()) / 1000.0;
}

void NetworkManager::SetSendingGlobal(int group, bool enabled)
{
    if (group < 0 || group > 31)
        return;
    if (enabled)
        m_SendingGroups |= 1u << group;
    else
        m_SendingGroups &= ~(1u << group);
}

void NetworkManager::SetSendingSpecific(int player, int group, bool enabled)
{
    NetworkPlayerRecord* record = FindPlayer(player);
    if (record == nullptr)
    {
        NetworkPlainError("SetSendingEnabled failed because the player is not connected.");
        return;
    }
    if (group < 0 || group > 31)
        return;
    if (enabled)
        record->sendGroups |= 1u << group;
    else
        record->sendGroups &= ~(1u << group);
    NetworkInfo(Format(enabled ? "Enabling sending group %d for player %d" : "Disabling sending group %d for player %d", group, player));
}

void NetworkManager::SetReceivingEnabled(int player, int group, bool enabled)
{
    NetworkPlayerRecord* record = FindPlayer(player);
    if (record == nullptr)
    {
        NetworkPlainError("SetReceivingEnabled failed because the player is not connected.");
        return;
    }
    if (group < 0 || group > 31)
        return;
    if (enabled)
        record->receiveGroups |= 1u << group;
    else
        record->receiveGroups &= ~(1u << group);
}

bool NetworkManager::IsSendingEnabled(const SystemAddress& address, int group)
{
    NetworkPlayerRecord* record = FindPlayer(address);
    if (record == nullptr)
    {
        NetworkInfo(Format("NetworkPlayer instance not found for address %s, probably not connected", address.ToString().c_str()));
        return false;
    }
    return group >= 0 && group <= 31 && (record->sendGroups >> group) & 1;
}

bool NetworkManager::IsReceivingEnabled(const SystemAddress& address, int group) const
{
    for (const NetworkPlayerRecord& r : m_Players)
        if (r.address == address)
            return group >= 0 && group <= 31 && (r.receiveGroups >> group) & 1;
    return false;
}

NetworkPlayerRecord* NetworkManager::FindPlayer(int playerID)
{
    for (NetworkPlayerRecord& r : m_Players)
        if (r.playerID == playerID)
            return &r;
    return nullptr;
}

NetworkPlayerRecord* NetworkManager::FindPlayer(const SystemAddress& address)
{
    for (NetworkPlayerRecord& r : m_Players)
        if (r.address == address)
            return &r;
    return nullptr;
}

int NetworkManager::PlayerIDFromAddress(const SystemAddress& address) const
{
    for (const NetworkPlayerRecord& r : m_Players)
        if (r.address == address)
            return r.playerID;
    return -1;
}

int NetworkManager::GetLastPing(int player) const
{
    for (const NetworkPlayerRecord& r : m_Players)
        if (r.playerID == player)
            return m_Peer->GetLastPing(r.relayed ? m_ProxyAddress : r.address);
    return -1;
}

int NetworkManager::GetAveragePing(int player) const
{
    return GetLastPing(player);
}

std::string NetworkManager::GetIPAddress(int player) const
{
    if (player == -2 && m_PeerType == kServer && m_UseProxy)
        return m_ProxyAddress.ToString(false);
    for (const NetworkPlayerRecord& r : m_Players)
        if (r.playerID == player)
            return r.address.ToString(false);
    return "";
}

int NetworkManager::GetPort(int player) const
{
    if (player == -2 && m_PeerType == kServer && m_UseProxy)
        return m_RelayPort;
    for (const NetworkPlayerRecord& r : m_Players)
        if (r.playerID == player)
            return r.address.port;
    return 0;
}

std::string NetworkManager::GetGUID(int player) const
{
    if (player == -2 && m_PeerType == kServer && m_UseProxy)
        return m_Peer->GetGuidFromSystemAddress(m_ProxyAddress).ToString();
    for (const NetworkPlayerRecord& r : m_Players)
        if (r.playerID == player)
            return r.guid;
    return "0";
}

int NetworkManager::GetLocalPort() const
{
    return m_Peer->IsActive() ? m_Peer->GetInternalID().port : 0;
}

std::string NetworkManager::GetExternalIP() const
{
    const SystemAddress a = m_Peer->GetExternalID(m_ServerAddress);
    return a.IsUnassigned() ? std::string("UNASSIGNED_SYSTEM_ADDRESS") : a.ToString(false);
}

int NetworkManager::GetExternalPort() const
{
    const SystemAddress a = m_Peer->GetExternalID(m_ServerAddress);
    return a.IsUnassigned() ? 0 : a.port;
}

std::string NetworkManager::GetLocalGUID() const
{
    return m_Peer->GetMyGUID().ToString();
}

void NetworkManager::SetProxyIP(const std::string& ip)
{
    const uint16_t port = m_ProxyAddress.port;
    SystemAddress parsed;
    if (parsed.SetBinaryAddress(ip.c_str()))
        m_ProxyAddress.binaryAddress = parsed.binaryAddress;
    else
        m_ProxyAddress.binaryAddress = 0;
    m_ProxyAddress.port = port;
}

void NetworkManager::SetUseNat(bool use)
{
    if (use == m_UseNat)
        return;
    m_UseNat = use;
    if (use)
        m_Peer->AttachPlugin(m_NatClient.get());
    else
        m_Peer->DetachPlugin(m_NatClient.get());
}

void NetworkManager::ResolveFacilitator()
{
    NetworkUtility::ResolveAddress(m_FacilitatorAddress, m_FacilitatorDefaultHost.c_str(), nullptr,
                                   "Cannot resolve facilitator address, make sure you are connected to the internet before connecting to a server with NAT punchthrough enabled");
}

SystemAddress NetworkManager::GetFacilitatorAddress(bool resolve)
{
    if (resolve)
        ResolveFacilitator();
    return m_FacilitatorAddress;
}

void NetworkManager::SetFacilitatorIP(const std::string& ip)
{
    SystemAddress parsed;
    m_FacilitatorAddress.binaryAddress = parsed.SetBinaryAddress(ip.c_str()) ? parsed.binaryAddress : 0;
}

void NetworkManager::ChangeFacilitatorAddress(const SystemAddress& address)
{
    // Whether it was connected is read before the close, which the kit makes at once.
    const bool wasConnected = m_Peer->IsConnected(m_FacilitatorAddress);
    m_Peer->CloseConnection(m_FacilitatorAddress, true, 0, LOW_PRIORITY);
    m_PreviousFacilitator = m_FacilitatorAddress;
    m_FacilitatorAddress = address;
    m_NatClient->AddFacilitator(address);
    if (wasConnected && !m_Peer->Connect(address.ToString(false).c_str(), address.port, "", 0))
        NetworkPlainError("Internal problem connecting to new facilitator address");
}

int NetworkManager::ConnectToGuid(const RakNetGUID& target, int listenPort, const std::string& password)
{
    SetUseNat(true);
    Disconnect(200, true);
    if (!StartPeer(2, listenPort))
    {
        NetworkPlainError("Failed to initialize network connection before connecting.");
        return -2;
    }
    ResolveFacilitator();
    m_NatClient->AddFacilitator(m_FacilitatorAddress);
    if (!m_Peer->Connect(m_FacilitatorAddress.ToString(false).c_str(), m_FacilitatorAddress.port, "", 0))
    {
        NetworkPlainError(Format("Failed to connect to NAT facilitator at %s\n", m_FacilitatorAddress.ToString().c_str()));
        return -2;
    }
    NetworkInfo(Format("Sent connect request to facilitator at %s\n", m_FacilitatorAddress.ToString().c_str()));
    if (!password.empty())
        m_ConnectPassword = password;
    m_NatTargetGUID = target;
    return 0;
}

int NetworkManager::TestConnection(bool natTest, bool force)
{
    if (m_TestStatus != -1 && !force)
        return m_TestStatus;
    if (!m_ConnectionTester)
    {
        NetworkUtility::ResolveAddress(m_ConnectionTesterAddress, m_ConnectionTesterDefaultHost.c_str(), nullptr,
                                       "Cannot resolve connection tester address, you must be connected to the internet before performing this or set the address to something accessible to you.");
        m_ConnectionTester.reset(new ConnectionTester(*this, m_ConnectionTesterAddress));
    }
    m_TestStatus = m_ConnectionTester->RunTest(natTest);
    return m_TestStatus;
}

void NetworkManager::SetConnectionTesterAddress(const SystemAddress& address)
{
    m_ConnectionTesterAddress = address;
    if (!m_ConnectionTester)
        m_ConnectionTester.reset(new ConnectionTester(*this, address));
    else
        m_ConnectionTester->SetAddress(address);
    m_TestStatus = -1;
}

bool NetworkManager::HandleFacilitatorAccepted()
{
    const SystemAddress sender = m_Packet->systemAddress;
    if (sender != m_FacilitatorAddress)
        return false;
    if (m_PeerType == kServer)
    {
        NetworkInfo(Format("Connected to facilitator at %s\n", sender.ToString().c_str()));
        return true;
    }
    if (!m_UseNat)
        return false;
    NetworkInfo(Format("Connected to facilitator at %s\n", sender.ToString().c_str()));
    NetworkInfo(Format("Doing NAT punch through to %s using %s\n", m_NatTargetGUID.ToString().c_str(), sender.ToString().c_str()));
    m_NatClient->OpenNAT(m_NatTargetGUID, sender);
    return true;
}

bool NetworkManager::HandleTesterConnected()
{
    if (m_Packet->systemAddress != m_ConnectionTesterAddress)
        return false;
    if (m_ConnectionTester)
    {
        m_TestStatus = ConnectionTester::kPublicIPIsConnectable;
        m_ConnectionTester->ReportStatus(ConnectionTester::kPublicIPIsConnectable);
    }
    return true;
}

bool NetworkManager::IgnoreServiceLoss()
{
    const SystemAddress sender = m_Packet->systemAddress;
    if (m_PeerType == kServer && (sender == m_OldMasterServerAddress || sender == m_PreviousFacilitator))
        return true;
    if (sender == m_ConnectionTesterAddress)
        return true;
    if (m_PeerType != kServer || sender != m_FacilitatorAddress)
        return false;
    if (m_Peer->Connect(sender.ToString(false).c_str(), sender.port, "", 0))
        NetworkPlainLog("Connection lost to NAT facilitator, reconnecting.\n");
    else
        NetworkPlainError(Format("Failed to reconnect to NAT facilitator at %s\n", sender.ToString().c_str()));
    return true;
}

void NetworkManager::HandleNatMessage(int messageID)
{
    const SystemAddress sender = m_Packet->systemAddress;
    BitStream in(m_Packet->data, m_Packet->length);
    in.IgnoreBytes(1);
    switch (messageID)
    {
    case ID_NAT_TARGET_NOT_CONNECTED:
    case ID_NAT_CONNECTION_TO_TARGET_LOST:
    {
        RakNetGUID target;
        in.Read(target.g);
        if (messageID == ID_NAT_TARGET_NOT_CONNECTED)
            NetworkPlainError(Format("NAT target %s not connected to NAT facilitator %s\n", target.ToString().c_str(),
                                        m_FacilitatorAddress.ToString().c_str()));
        else
            NetworkPlainError(Format("Connection to target %s lost\n", target.ToString().c_str()));
        FailToConnect(messageID);
        return;
    }
    case ID_NAT_PUNCHTHROUGH_FAILED:
    {
        bool initiator = false;
        in.Read(initiator);
        if (initiator)
        {
            NetworkPlainError(Format("Initiating NAT punchthrough attempt to target %s failed\n", m_Packet->guid.ToString().c_str()));
            FailToConnect(messageID);
        }
        else
            NetworkPlainError(Format("Receiving NAT punchthrough attempt from target %s failed\n", m_Packet->guid.ToString().c_str()));
        return;
    }
    default:
    {
        uint8_t initiator = 0;
        in.Read(initiator);
        if (initiator == 0)
        {
            NetworkInfo(Format("Successfully accepted NAT punchthrough connection from %s\n", sender.ToString().c_str()));
            return;
        }
        NetworkInfo(Format("Successfully performed NAT punchthrough to %s\n", sender.ToString().c_str()));
        m_ServerAddress = sender;
        if (!m_Peer->Connect(sender.ToString(false).c_str(), sender.port, m_ConnectPassword.data(), static_cast<int>(m_ConnectPassword.size())))
            NetworkPlainError("Failed to connect. This is caused by an incorrect parameters, internal error or too many existing connections.");
        return;
    }
    }
}

NetworkViewID NetworkManager::AllocateViewID()
{
    const int batches = m_Allocator.BatchesToRequest();
    if (batches > 0)
    {
        if (m_PeerType == kServer)
        {
            for (int i = 0; i < batches; ++i)
                m_Allocator.AddServerBatch(m_Allocator.AddBatchOwner(m_PlayerID));
        }
        else if (m_PeerType == kClient)
        {
            m_Allocator.AddPendingBatchRequests(batches);
            const BitStream empty;
            for (int i = 0; i < batches; ++i)
            {
                const int64_t now = m_Peer->GetClockMS();
                if (!m_Peer->RPC("__RPCRequestViewIDBatch", &empty, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_ServerAddress, false, &now))
                    NetworkPlainError("Failed to request view id batch");
            }
        }
    }
    const NetworkViewID id = m_Allocator.AllocateID();
    if (id.IsUnassigned())
        NetworkPlainError("Failed to allocate view id because no NetworkView's were available to allocate from. You should increase the minimum client NetworkViewID count.");
    NetworkInfo(Format("Allocating view ID %s.\n", id.ToString().c_str()));
    return id;
}

int NetworkManager::LowestFreeInitIndex()
{
    for (size_t i = 0; i < m_InitIndices.size(); ++i)
        if (!m_InitIndices[i])
        {
            m_InitIndices[i] = true;
            return static_cast<int>(i);
        }
    m_InitIndices.push_back(true);
    return static_cast<int>(m_InitIndices.size()) - 1;
}

void NetworkManager::RemovePlayer(const SystemAddress& address)
{
    for (size_t i = 0; i < m_Players.size(); ++i)
    {
        if (m_Players[i].address != address)
            continue;
        m_Players[i].disconnected = true;
        const int playerID = m_Players[i].playerID;
        for (NetworkView* view : m_AllViews)
            view->SetInitialStateSent(m_Players[i].initIndex, false);
        m_BatchRequests.erase(playerID);
        SendToAll(kPlayerDisconnected, playerID);
        // The receivers may have changed the table.
        for (size_t j = 0; j < m_Players.size(); ++j)
        {
            if (m_Players[j].playerID != playerID)
                continue;
            const int index = m_Players[j].initIndex;
            if (index >= 0 && static_cast<size_t>(index) < m_InitIndices.size())
                m_InitIndices[index] = false;
            m_Players.erase(m_Players.begin() + j);
            break;
        }
        return;
    }
    NetworkPlainError("A client which was not in the connected player list disconnected. ???");
}

void NetworkManager::RegisterRPC(const char* name, void (*function)(RPCParameters*))
{
    m_Peer->RegisterAsRemoteProcedureCall(name, function);
}

void NetworkManager::FailToConnect(int error)
{
    SendToAll(kFailedToConnect, error);
}

bool NetworkManager::FromProxy() const
{
    return m_Packet != nullptr && m_UseProxy && m_Packet->systemAddress == m_ProxyAddress;
}

void NetworkManager::QueuePing(PingTime* ping)
{
    ping->Retain();
    if (!IsPingThreadRunning())
        StartPingThread(ping);
    else
        m_Pings.push_back(ping);
}

bool NetworkManager::IsPingThreadRunning() const
{
    return m_PingThread->IsRunning();
}

void NetworkManager::StartPingThread(PingTime* ping)
{
    if (m_PingThread->HasThread())
        m_PingThread->WaitForExit(false);
    m_PingThread->Run(&NetworkUtility::PingThread, ping);
}

void NetworkManager::JoinPingThread()
{
    if (m_PingThread->HasThread())
        m_PingThread->WaitForExit(true);
}

void NetworkManager::NetworkUpdate()
{
    m_Packet = nullptr;
    if (m_MessageQueueRunning)
        m_Packet = m_Peer->Receive();

    if (m_WaitingForTargets && GetTime() - m_TargetRequestTime > 5.0)
    {
        m_WaitingForTargets = false;
        NetworkError("Unable to connect internally to NAT target(s), no response.");
        FailToConnect(-5);
    }

    if (m_ConnectionTester)
        m_TestStatus = m_ConnectionTester->Update();

    if (!m_Pings.empty() && !IsPingThreadRunning())
    {
        PingTime* next = m_Pings.front();
        m_Pings.pop_front();
        StartPingThread(next);
    }

    while (m_Packet != nullptr)
    {
        int id = m_Packet->length > 0 ? m_Packet->data[0] : -1;
        if (id == ID_TIMESTAMP && m_Packet->length > 9)
            id = m_Packet->data[9];
        MasterServerInterface* masterServer = GetMasterServerInterfacePtr();
        if (id >= 0 && masterServer != nullptr && m_Packet->systemAddress == masterServer->GetMasterServerAddress())
            masterServer->ProcessPacket(m_Packet);
        else if (id >= 0)
            ProcessPacket(id);
        m_Peer->DeallocatePacket(m_Packet);
        m_Packet = m_MessageQueueRunning ? m_Peer->Receive() : nullptr;
    }

    if (m_Peer->IsActive() && !m_Players.empty())
    {
        TimeManager* time = GetTimeManagerPtr();
        const double now = time != nullptr ? time->GetRealtime() : static_cast<double>(KitClock::GetTimeMS()) / 1000.0;
        if (now > m_LastSendTime + 1.0 / m_Sendrate)
        {
            const SystemAddress own = m_Peer->GetInternalID();
            // A view may leave the list while it sends.
            const std::vector<NetworkView*> views = m_SyncViews;
            for (NetworkView* view : views)
            {
                if (((m_SendingGroups >> view->GetGroup()) & 1) == 0)
                    continue;
                if (m_PeerType == kServer)
                    view->SendStateToAllButOwner();
                else if (m_PeerType == kClient && view->GetOwnerAddress() == own)
                    view->SendState(m_ServerAddress, false);
            }
            m_LastSendTime = now;
        }
    }
}

void NetworkManager::HandleConnectionAccepted()
{
    const SystemAddress sender = m_Packet->systemAddress;
    if (m_PeerType == kServer && m_Packet->systemAddress == m_ProxyAddress)
    {
        if (!m_UseProxy)
        {
            NetworkPlainError("Connected to proxy server but proxy support not enabled.");
            return;
        }
        m_Scratch.Reset();
        m_Scratch.Write(uint8_t(kProxyServerInit));
        m_Scratch.Write(int32_t(1));
        if (SendEngineMessage(m_Scratch, sender))
            NetworkInfo(Format("Sending init req. to proxy server at %s", sender.ToString().c_str()));
        else
            NetworkPlainError("Failed to send server init to proxy server.");
        return;
    }
    bool sent;
    m_Scratch.Reset();
    if (!m_UseProxy)
    {
        m_ServerAddress = sender;
        m_Scratch.Write(uint8_t(kClientInitRequest));
        m_Scratch.Write(int32_t(kProtocolVersion));
        sent = SendEngineMessage(m_Scratch, sender);
    }
    else
    {
        m_Scratch.Write(uint8_t(kProxyClientInit));
        m_Scratch.Write(int32_t(1));
        WriteSystemAddress(m_Scratch, m_ServerAddress);
        m_Scratch.Write(!m_ConnectPassword.empty());
        if (!m_ConnectPassword.empty())
        {
            m_Scratch.Write(int32_t(m_ConnectPassword.size()));
            m_Scratch.Write(m_ConnectPassword.data(), m_ConnectPassword.size());
        }
        m_Scratch.Write(false);
        m_Scratch.Write(int32_t(1));
        sent = SendEngineMessage(m_Scratch, sender);
        NetworkInfo(Format("Sending init req. to %s, relayed through proxy", m_ServerAddress.ToString().c_str()));
    }
    if (!sent)
        NetworkPlainError("Failed to send client init to server.");
    NetworkInfo(Format("Connected to %s\n", sender.ToString().c_str()));
}

void NetworkManager::HandleClientInit(BitStream& stream, const SystemAddress& relayedClient, bool relayed)
{
    if (m_PeerType != kServer)
        return;
    const SystemAddress sender = m_Packet->systemAddress;
    const SystemAddress address = relayed ? relayedClient : sender;
    // A repeated request keeps the one record and its batches.
    if (FindPlayer(address) != nullptr)
        return;
    const int playerID = m_LastPlayerID + 1;
    int32_t version = 0;
    stream.Read(version);
    NetworkLog(Format("Network protocol version %d connected", version));
    m_LastPlayerID = playerID;
    m_Scratch.Reset();
    NetworkPlayerRecord record;
    record.playerID = playerID;
    record.initIndex = LowestFreeInitIndex();
    record.address = address;
    record.guid = m_Packet->guid.ToString();
    if (relayed)
    {
        record.relayed = true;
        NetworkInfo(Format("Registering new proxied client %s", address.ToString().c_str()));
        m_Scratch.Write(uint8_t(kProxyRelayOut));
        WriteSystemAddress(m_Scratch, address);
    }
    m_Players.push_back(record);

    const int batchSize = m_Allocator.GetBatchSize();
    const int batchCount = (m_MinimumViewIDs - 1) / batchSize + 1;
    m_Scratch.Write(uint8_t(kClientInitReply));
    m_Scratch.Write(int32_t(1));
    m_Scratch.Write(int32_t(m_PlayerID));
    m_Scratch.Write(int32_t(playerID));
    m_Scratch.Write(int32_t(batchSize));
    m_Scratch.Write(int32_t(batchCount));
    for (int i = 0; i < batchCount; ++i)
        m_Scratch.Write(int32_t(m_Allocator.AddBatchOwner(playerID) * batchSize));
    NetworkLog(Format("Allocated %d batches of size %d for player %d", batchCount, batchSize, playerID));
    if (!SendEngineMessage(m_Scratch, sender))
        NetworkPlainError("Failed to send initialization message to new client");
    else
        NetworkInfo(Format("Sent initalization to player %d", playerID));
    if (const NetworkPlayerRecord* added = FindPlayer(playerID))
        SendRPCBuffer(*added);
    SendToAll(kPlayerConnected, playerID);
}

void NetworkManager::HandleClientInitReply()
{
    const SystemAddress sender = m_Packet->systemAddress;
    const SystemAddress expected = m_UseProxy ? m_ProxyAddress : m_ServerAddress;
    if (m_PeerType == kServer || sender != expected)
        return;
    m_Scratch.SetData(m_Packet->data, m_Packet->length);
    m_Scratch.IgnoreBytes(1);
    int32_t unused = 0, serverPlayer = 0, ownPlayer = 0, batchSize = 0, batchCount = 0;
    if (!(m_Scratch.Read(unused) && m_Scratch.Read(serverPlayer) && m_Scratch.Read(ownPlayer) && m_Scratch.Read(batchSize) &&
          m_Scratch.Read(batchCount)) || batchSize <= 0 || batchCount < 0 ||
        static_cast<size_t>(batchCount) > m_Scratch.GetNumberOfUnreadBits() / 32)
    {
        NetworkError(Format("Unhandled message %d from %s", kClientInitReply, sender.ToString().c_str()));
        return;
    }
    m_PlayerID = ownPlayer;
    m_Allocator.Initialize(batchSize, m_MinimumViewIDs, serverPlayer, ownPlayer);
    for (int i = 0; i < batchCount; ++i)
    {
        int32_t first = 0;
        m_Scratch.Read(first);
        m_Allocator.AddClientBatch(first / batchSize);
    }
    m_Players.clear();
    NetworkPlayerRecord server;
    server.playerID = serverPlayer;
    server.address = sender;
    m_Players.push_back(server);
    m_PeerType = kClient;
    m_SendingGroups = 0xFFFFFFFFu;
    if (m_UseProxy)
        m_ServerAddress = m_ProxyAddress;
    SendToAll(kConnectedToServer);
    NetworkInfo(Format("Set player ID to %d\n", m_PlayerID));
}

void NetworkManager::HandleRelayed()
{
    const SystemAddress sender = m_Packet->systemAddress;
    // Only the proxy in use relays: anyone else could pose as a relayed player.
    if (!m_UseProxy || sender != m_ProxyAddress || m_PeerType != kServer)
    {
        NetworkError(Format("Unhandled message %d from %s", kProxyRelayed, sender.ToString().c_str()));
        return;
    }
    m_Scratch.SetData(m_Packet->data, m_Packet->length);
    m_Scratch.IgnoreBytes(1);
    SystemAddress source;
    uint8_t inner = 0;
    if (!ReadSystemAddress(m_Scratch, source) || !m_Scratch.Read(inner))
    {
        NetworkError(Format("Unhandled relayed message %d from %s", -1, sender.ToString().c_str()));
        return;
    }
    if (inner == ID_TIMESTAMP)
    {
        if (m_Packet->length < 17)
        {
            NetworkError(Format("Unhandled relayed message %d from %s", inner, source.ToString().c_str()));
            return;
        }
        inner = m_Packet->data[16];
    }
    switch (inner)
    {
    case kStateUpdate:
    case kInitialState:
        NetworkLog(Format("State update from client %s, through proxy", source.ToString().c_str()));
        m_Scratch.SetReadOffset(7 * 8);
        HandleStateMessage(m_Scratch, source);
        return;
    case ID_RPC:
    {
        const std::string error = m_Peer->HandleRPCPacket(m_Packet->data + 7, m_Packet->length - 7, source);
        if (!error.empty())
            NetworkError(Format("Error receiving proxy RPC: %s", error.c_str()));
        return;
    }
    case ID_DISCONNECTION_NOTIFICATION:
        NetworkInfo(Format("A proxied client has disconnected from this server. Player ID %d, IP %s", PlayerIDFromAddress(source),
                              source.ToString().c_str()));
        RemovePlayer(source);
        return;
    case kClientInitRequest:
    {
        int32_t proxyVersion = 0;
        m_Scratch.Read(proxyVersion);
        NetworkLog(Format("Proxy version %d", proxyVersion));
        HandleClientInit(m_Scratch, source, true);
        return;
    }
    default:
        NetworkError(Format("Unhandled relayed message %d from %s", inner, source.ToString().c_str()));
        return;
    }
}

void NetworkManager::HandleProxyInit()
{
    const SystemAddress sender = m_Packet->systemAddress;
    if (!m_UseProxy || sender != m_ProxyAddress || m_PeerType != kServer)
    {
        NetworkError(Format("Unhandled message %d from %s", kProxyServerInit, sender.ToString().c_str()));
        return;
    }
    m_Scratch.SetData(m_Packet->data, m_Packet->length);
    m_Scratch.IgnoreBytes(1);
    int32_t version = 0;
    uint16_t port = 0;
    if (!m_Scratch.Read(version) || !m_Scratch.Read(port))
    {
        NetworkError(Format("Unhandled message %d from %s", kProxyServerInit, sender.ToString().c_str()));
        return;
    }
    NetworkLog(Format("Proxy version %d", version));
    if (port == 0)
    {
        NetworkLog("Failed to initialize relay service from proxy server. No available ports reported.");
        SendToAll(kServerInitialized, -1);
        return;
    }
    m_RelayPort = port;
    NetworkLog(Format("Successfully initialized relay service from proxy server. Using port %u.", unsigned(port)));
    SendToAll(kServerInitialized, -2);
}

void NetworkManager::HandleLost(int messageID)
{
    const SystemAddress sender = m_Packet->systemAddress;
    if (m_UseProxy && sender == m_ProxyAddress)
    {
        NetworkLog(Format("Lost connection to proxy server at %s", sender.ToString().c_str()));
        if (m_PeerType == kClient)
        {
            SendToAll(kDisconnectedFromServer, messageID);
            m_PeerType = kDisconnected;
            m_Players.clear();
        }
        return;
    }
    if (m_PeerType == kServer)
    {
        NetworkInfo(Format("A client has disconnected from this server. Player ID %d, IP %s", PlayerIDFromAddress(sender),
                              sender.ToString().c_str()));
        RemovePlayer(sender);
    }
    else if (m_PeerType == kClient && sender == m_ServerAddress)
    {
        NetworkPlainLog("The server has disconnected from the client. Most likely the server has shut down.");
        SendToAll(kDisconnectedFromServer, messageID);
        m_PeerType = kDisconnected;
        m_Players.clear();
    }
}

void NetworkManager::ProcessPacket(int messageID)
{
    const SystemAddress sender = m_Packet->systemAddress;
    const std::string from = sender.ToString();
    switch (messageID)
    {
    case ID_INTERNAL_PING:
        return;
    case ID_RPC:
    {
        const std::string error = m_Peer->HandleRPCPacket(m_Packet->data, m_Packet->length, sender);
        if (!error.empty())
            NetworkError(error);
        return;
    }
    case ID_CONNECTION_REQUEST_ACCEPTED:
        if (!HandleFacilitatorAccepted())
            HandleConnectionAccepted();
        return;
    case ID_CONNECTION_ATTEMPT_FAILED:
        NetworkPlainError(Format("The connection request to %s failed. Are you sure the server can be connected to?", from.c_str()));
        FailToConnect(ID_CONNECTION_ATTEMPT_FAILED);
        return;
    case ID_ALREADY_CONNECTED:
        NetworkError(Format("Failed to connect to %s because this system is already connected. This can occur when the network connection is disconnected too quickly for the remote system to receive the disconnect notification, for example when using Network.Disconnect(0).", from.c_str()));
        FailToConnect(ID_ALREADY_CONNECTED);
        return;
    case ID_NEW_INCOMING_CONNECTION:
        if (HandleTesterConnected())
            return;
        if (m_PeerType != kServer)
        {
            m_Peer->CloseConnection(sender, true, 0, LOW_PRIORITY);
            NetworkError("New incoming connection but not a server.");
        }
        else
            NetworkInfo(Format("New connection established (%s)", from.c_str()));
        return;
    case ID_NO_FREE_INCOMING_CONNECTIONS:
        NetworkPlainError("The system we attempted to connect to is not accepting new connections.");
        FailToConnect(ID_NO_FREE_INCOMING_CONNECTIONS);
        return;
    case ID_DISCONNECTION_NOTIFICATION:
    case ID_CONNECTION_LOST:
        if (!IgnoreServiceLoss())
            HandleLost(messageID);
        return;
    case ID_NAT_TARGET_NOT_CONNECTED:
    case ID_NAT_CONNECTION_TO_TARGET_LOST:
    case ID_NAT_PUNCHTHROUGH_FAILED:
    case ID_NAT_PUNCHTHROUGH_SUCCEEDED:
        HandleNatMessage(messageID);
        return;
    case ID_RSA_PUBLIC_KEY_MISMATCH:
        NetworkPlainError("We preset an RSA public key which does not match what the system we connected to is using.");
        FailToConnect(ID_RSA_PUBLIC_KEY_MISMATCH);
        return;
    case ID_CONNECTION_BANNED:
        NetworkPlainError("We are banned from the system we attempted to connect to.");
        FailToConnect(ID_CONNECTION_BANNED);
        return;
    case ID_INVALID_PASSWORD:
        if (FromProxy())
            NetworkPlainError("The proxy server is using a password and has refused our connection because we did not set it correctly.");
        else
            NetworkPlainError("The remote system is using a password and has refused our connection because we did not set the correct password.");
        FailToConnect(ID_INVALID_PASSWORD);
        return;
    case ID_MODIFIED_PACKET:
        NetworkPlainError("A packet has been tampered with in transit.");
        return;
    case ID_PONG:
        NetworkPlainLog(Format("Received pong from %s", from.c_str()));
        if (m_WaitingForTargets)
        {
            m_WaitingForTargets = false;
            ConnectInternal(sender.ToString(false), sender.port, m_ConnectPassword);
        }
        return;
    case kStateUpdate:
    case kInitialState:
        m_Scratch.SetData(m_Packet->data, m_Packet->length);
        HandleStateMessage(m_Scratch, sender);
        return;
    case kClientInitReply:
        HandleClientInitReply();
        return;
    case kRemoveRPCs:
        HandleRemoveRPCs();
        return;
    case kClientInitRequest:
    {
        BitStream request(m_Packet->data, m_Packet->length);
        request.IgnoreBytes(1);
        HandleClientInit(request, UNASSIGNED_SYSTEM_ADDRESS, false);
        return;
    }
    case kProxyRelayed:
        HandleRelayed();
        return;
    case kProxyServerInit:
        HandleProxyInit();
        return;
    default:
        NetworkError(Format("Unhandled message %d from %s", messageID, from.c_str()));
        return;
    }
}
