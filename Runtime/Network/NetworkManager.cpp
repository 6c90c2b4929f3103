/*
 * Runs one peer's network session: it starts the peer as server or client, pumps its packets,
 * sends view state at a limited rate and returns everything to a disconnected state. NetworkUpdate
 * drives this and holds the current packet in m_Packet while handlers run. Views, RPCs, messages,
 * players, services and instantiation are handled by helper objects that are given a reference to
 * the manager, and the methods at the end forward to them. Disconnect is the common reset, used by
 * the constructor, by quitting and before a new server or single-address connection starts.
 */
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
#include "Runtime/Network/ScriptRPC.h"
#include "Runtime/Network/PingTime.h"
#include "Runtime/Network/Private/NetworkMessages.h"
#include "Runtime/Network/Private/NetworkPlayers.h"
#include "Runtime/Network/Private/NetworkInstantiation.h"
#include "Runtime/Network/Private/NetworkRPCs.h"
#include "Runtime/Network/Private/NetworkServices.h"
#include "Runtime/Network/Private/NetworkViews.h"
#include "Runtime/Network/Private/SystemAddressCodec.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

#include <algorithm>
#include <cstdarg>
#include <initializer_list>
#include <cstdio>
#include "Runtime/Network/Private/NetworkLogging.h"

using NetworkLogging::NetworkPlainError;

namespace
{
// Ports that apply while a service address is unset; the constructor and OnPlayerQuit both restore
// them.
const uint16_t kProxyDefaultPort = 10746;
const uint16_t kFacilitatorDefaultPort = 50005;
const uint16_t kConnectionTesterDefaultPort = 10737;

// A binaryAddress of zero stands for an address not chosen yet, while the port is already usable.
// SetProxyIP later replaces the address part alone.
SystemAddress UnsetServiceAddress(uint16_t port)
{
    SystemAddress a;
    a.binaryAddress = 0;
    a.port = port;
    return a;
}
}

// The string is allocated on first use and never deleted, so it can be used before any manager
// exists and stays valid while other statics are destroyed at exit.
std::string& PinnedServerKey()
{
    static std::string* key = new std::string();
    return *key;
}

// The constructor copies the key into the peer's settings, so a call made after that does not
// reach the existing peer through this method.
void NetworkManager::SetPinnedServerKey(const std::string& key)
{
    PinnedServerKey() = key;
}

// The helpers receive *this while the manager is still being built. The peer exists before the
// body runs, which the body relies on for its settings, the RPC registration and the reset.
NetworkManager::NetworkManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_Peer(new RakPeerInterface), m_PingThread(new Thread), m_NatClient(new NatPunchthroughClient),
      m_Views(new NetworkViews(*this)), m_RPCs(new NetworkRPCs(*this)), m_Instantiation(new NetworkInstantiation(*this)),
      m_Messages(new NetworkMessages(*this)), m_Services(new NetworkServices(*this)),
      m_PlayerTable(new NetworkPlayers(*this))
{
    m_ProxyAddress = UnsetServiceAddress(kProxyDefaultPort);
    m_FacilitatorAddress = UnsetServiceAddress(kFacilitatorDefaultPort);
    m_ConnectionTesterAddress = UnsetServiceAddress(kConnectionTesterDefaultPort);
    m_Peer->SetOccasionalPing(true);
    m_Peer->GetSettings().pinnedServerKey = PinnedServerKey();
    SetMinimumAllocatableViewIDs(100);
    RegisterInternalRPCs();
    // Also serves as the initialiser of the session state: player ID -1, no sending groups, no
    // server address. It uses the peer, so it needs the members above to be in place.
    Disconnect(0, true);
}

// The tester and the NAT client are released before the peer is shut down. The ping thread is
// joined before the queue is emptied, and each queued ping gives back the reference that QueuePing
// took. A ping already handed to the thread has left the queue and is not released here.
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

// Only the forward prefab table is serialized; the reverse one is derived from it in
// AwakeAfterLoad.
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
    // The cast gives null for an empty slot as well as for a manager of another type, so callers
    // test the result.
    return dynamic_cast<NetworkManager*>(GetManager(ManagerTable::kNetworkManager));
}

// Rebuilds the lookup that Instantiate uses to turn a prefab into its asset GUID. The map is
// cleared first, so prefabs dropped from the loaded table do not linger.
void NetworkManager::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    m_PrefabToAsset.clear();
    for (const auto& entry : m_AssetToPrefab)
        m_PrefabToAsset[entry.second.GetInstanceID()] = entry.first;
}

// m_DebugLevel is a threshold shared by the three log methods: 0 shows errors, 1 adds NetworkInfo,
// 2 adds NetworkLog, and a negative level silences all three.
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

// Both numbers are narrowed to 16 bits, so callers have to pass values from 0 to 65535. False
// means the peer did not start.
bool NetworkManager::StartPeer(int connections, int listenPort)
{
    return m_Peer->Startup(static_cast<unsigned short>(connections), 1, static_cast<unsigned short>(listenPort), -99999);
}

// Reliable and ordered on channel 0, so messages sent this way to one target arrive in the order
// they were sent.
bool NetworkManager::SendEngineMessage(const BitStream& stream, const SystemAddress& target)
{
    return m_Peer->Send(&stream, HIGH_PRIORITY, RELIABLE_ORDERED, 0, target, false);
}

// Returns 0 once the peer is listening and -2 when it could not start. Trouble with the
// facilitator or the proxy is only logged, and the server keeps running.
int NetworkManager::InitializeServer(int connections, int listenPort, bool useNat)
{
    // Security and the incoming password are kept, because they are set up before the server
    // starts and a full reset would drop them.
    Disconnect(200, false);
    m_MaxConnections = connections;
    SetUseNat(useNat);
    // Two slots more than the player limit, as the facilitator and the proxy are connected below
    // through this same peer. For 32 players the peer starts with 34 slots but accepts 32 incoming
    // connections.
    if (!StartPeer(static_cast<uint16_t>(connections + 2), listenPort))
    {
        NetworkPlainError("Failed to initialize network interface. Is the listen port already in use?");
        return -2;
    }
    m_Peer->SetMaximumIncomingConnections(static_cast<unsigned short>(connections));
    m_PlayerID = 0;
    m_SendingGroups = 0xFFFFFFFFu;
    m_LastPlayerID = 0;
    // The server is player 0 and owns the first batch, so it can allocate view IDs at once without
    // asking anyone.
    m_Allocator.Initialize(kDefaultBatchSize, m_MinimumViewIDs, 0, -1);
    m_Allocator.AddServerBatch(m_Allocator.AddBatchOwner(0));
    m_PeerType = kServer;
    NetworkInfo("Running as server. Player ID is 0.");
    if (m_UseNat && !m_Peer->IsConnected(m_FacilitatorAddress))
    {
        m_Services->ResolveFacilitator();
        m_NatClient->AddFacilitator(m_FacilitatorAddress);
        if (!m_Peer->Connect(m_FacilitatorAddress.ToString(false).c_str(), m_FacilitatorAddress.port, "", 0))
            NetworkPlainError("Failed to connect to NAT facilitator\n");
    }
    // Without a proxy the server is ready now and the scripts are told. With one, this method
    // returns after the connect request and does not send the message itself.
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

// The reset comes first and clears m_ConnectPassword, so password must not be a reference to that
// member.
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

// A result of 0 means that a connect request went out, not that the connection stands. A direct
// attempt that fails gives -3, a failed one to the proxy -2.
int NetworkManager::ConnectInternal(const std::string& ip, int port, const std::string& password)
{
    // A connection to a plain address goes without NAT punchthrough, whatever was set before.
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
        // The connection made here is to the proxy, with the proxy's password. The real target and
        // its password are stored, since they are not part of that request.
        m_ServerAddress = SystemAddress(ip.c_str(), static_cast<uint16_t>(port));
        if (!password.empty())
            m_ConnectPassword = password;
    }
    NetworkInfo("Running as client. No player ID set yet.");
    return 0;
}

// With several addresses it is not known which one is reachable, so each is pinged and
// m_WaitingForTargets is set instead of connecting at once. NetworkUpdate reports a failure if the
// wait runs out. Unlike the single-address path, this one does not call Disconnect first.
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
        // The peer is started for the first usable address and reused for the rest.
        if (!m_Peer->IsActive() && !StartPeer(2, listenPort))
        {
            NetworkPlainError("Failed to initialize network connection before connecting.");
            return -2;
        }
        m_Peer->Ping(ip.c_str(), static_cast<unsigned short>(remotePort), false);
        m_WaitingForTargets = true;
        // Overwritten for each address, so the waiting time counts from the last ping.
        m_TargetRequestTime = GetTime();
    }
    return 0;
}

// Ends a session and resets its state; calling it while already disconnected is normal, as the
// constructor and each new start do. timeoutMS is passed to the peer's shutdown, with negative
// values treated as 0.
void NetworkManager::Disconnect(int timeoutMS, bool resetSecurity)
{
    // The host registration runs over this manager's peer, so it has to be withdrawn before the
    // peer shuts down.
    if (MasterServerInterface* masterServer = GetMasterServerInterfacePtr())
    {
        masterServer->UnregisterHost();
        masterServer->StopQueryPeer();
    }
    m_Peer->Shutdown(static_cast<unsigned>(timeoutMS > 0 ? timeoutMS : 0));
    // Tested before m_PeerType is reset below, so the message goes out only when a session was
    // running. Its receivers still see the old player table and peer type.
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
    // Lies before any real time, so the first send of the next session is not held back: at 15
    // sends a second the threshold is about -0.93.
    m_LastSendTime = -1.0;
    m_InitIndices.clear();
    // Views can outlive the session, so what they remember of its peers has to go before the next
    // one.
    for (NetworkView* view : m_AllViews)
        view->ForgetNetworkState();
}

// Does nothing unless the input manager reports a requested quit. Beyond the session reset it puts
// the configuration back to the constructor's values, including proxy, facilitator and tester
// addresses, because the manager itself may live on.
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

// Only asks the peer to close the link. The player's record is not removed here, so the ID can
// still be found right after this call.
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

// Must come before the peer starts. InitializeServer keeps the result, while ConnectToSingleIP
// resets it along with the password.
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

// The length is passed along, so the password does not depend on a terminating zero.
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
    // -1 stands for the present number of players: with five connected the limit becomes 5. The
    // resolved number is stored, not the -1.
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

// Applied to the allocator at once and also remembered, because InitializeServer initialises the
// allocator again with this value.
void NetworkManager::SetMinimumAllocatableViewIDs(int count)
{
    m_MinimumViewIDs = count;
    m_Allocator.SetMinimumAvailable(count);
}

// Seconds on the peer's clock. m_TargetRequestTime is taken from it as well, so the two can be
// subtracted; the send timer in NetworkUpdate uses a different clock.
double NetworkManager::GetTime() const
{
    return static_cast<double>(m_Peer->GetClockMS()) / 1000.0;
}

int NetworkManager::GetLocalPort() const
{
    return m_Peer->IsActive() ? m_Peer->GetInternalID().port : 0;
}

// Before an external address is known, the result is the literal text UNASSIGNED_SYSTEM_ADDRESS
// rather than an empty string, and GetExternalPort gives 0.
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

// Text that is not a valid address leaves the proxy unset, the same state as after construction.
// The configured port survives either way.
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

// Tops up the allocator before taking an ID from it. A server adds batches on the spot, so they
// serve this very call. A client can only ask, and the answer comes later, so it lives on the IDs
// it already holds. When those are used up an error is logged and an unassigned ID is returned,
// which callers have to expect.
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
            // The requests are recorded as pending before they are sent. One RPC goes out per
            // batch, so three missing batches mean three calls with an empty payload.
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

void NetworkManager::RegisterRPC(const char* name, void (*function)(RPCParameters*))
{
    m_Peer->RegisterAsRemoteProcedureCall(name, function);
}

void NetworkManager::FailToConnect(int error)
{
    SendToAll(kFailedToConnect, error);
}

// True only while a packet is being handled, since m_Packet is null outside the loop of
// NetworkUpdate.
bool NetworkManager::FromProxy() const
{
    return m_Packet != nullptr && m_UseProxy && m_Packet->systemAddress == m_ProxyAddress;
}

// Takes a reference of its own, so the caller may release the ping straight away. One ping runs at
// a time; those that find the thread busy wait in the queue until NetworkUpdate starts them.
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

// Both callers make sure that no ping is running, so this wait only collects a finished thread
// before the Thread object is used again.
void NetworkManager::StartPingThread(PingTime* ping)
{
    if (m_PingThread->HasThread())
        m_PingThread->WaitForExit(false);
    m_PingThread->Run(&NetworkUtility::PingThread, ping);
}

// Blocks until a running ping is done. The destructor and OnPlayerQuit need this so that the
// thread does not outlive what they tear down.
void NetworkManager::JoinPingThread()
{
    if (m_PingThread->HasThread())
        m_PingThread->WaitForExit(true);
}

// One step of the session: timeouts and background jobs first, then all waiting packets, then
// outgoing view state. The send part comes last, so it works on the players and views as the
// packets left them.
void NetworkManager::NetworkUpdate()
{
    // While the message queue is stopped nothing is taken from the peer. The rest of the update,
    // including sending, still runs.
    m_Packet = nullptr;
    if (m_MessageQueueRunning)
        m_Packet = m_Peer->Receive();

    // Gives up five seconds after the last ping of ConnectToIPs. The flag is cleared first, so the
    // failure is reported once.
    if (m_WaitingForTargets && GetTime() - m_TargetRequestTime > 5.0)
    {
        m_WaitingForTargets = false;
        NetworkError("Unable to connect internally to NAT target(s), no response.");
        FailToConnect(-5);
    }

    if (m_ConnectionTester)
        m_TestStatus = m_ConnectionTester->Update();

    // At most one queued ping is started per update. It leaves the queue before it starts, so the
    // destructor does not release it a second time.
    if (!m_Pings.empty() && !IsPingThreadRunning())
    {
        PingTime* next = m_Pings.front();
        m_Pings.pop_front();
        StartPingThread(next);
    }

    while (m_Packet != nullptr)
    {
        // An empty packet gets -1, which neither branch below accepts, but it is still given back
        // to the peer.
        int id = m_Packet->length > 0 ? m_Packet->data[0] : -1;
        // A timestamped packet starts with its own ID byte and eight bytes of time, so the real ID
        // is at index 9 and the packet needs at least 10 bytes.
        if (id == ID_TIMESTAMP && m_Packet->length > 9)
            id = m_Packet->data[9];
        // Fetched anew for each packet, because a handler may change the master server's address.
        // Packets are routed by sender: those from that address go to the interface and the others
        // to ProcessPacket.
        MasterServerInterface* masterServer = GetMasterServerInterfacePtr();
        if (id >= 0 && masterServer != nullptr && m_Packet->systemAddress == masterServer->GetMasterServerAddress())
            masterServer->ProcessPacket(m_Packet);
        else if (id >= 0)
            ProcessPacket(id);
        // The packet is gone after this, so handlers must copy whatever they want to keep.
        m_Peer->DeallocatePacket(m_Packet);
        // The flag is read again because a handler may have stopped the queue; the remaining
        // packets then stay with the peer.
        m_Packet = m_MessageQueueRunning ? m_Peer->Receive() : nullptr;
    }

    if (m_Peer->IsActive() && !m_Players.empty())
    {
        TimeManager* time = GetTimeManagerPtr();
        const double now = time != nullptr ? time->GetRealtime() : static_cast<double>(KitClock::GetTimeMS()) / 1000.0;
        // A send rate of 15 gives a gap of about 0.067 seconds. The timer restarts from now, so
        // after a slow frame there is one send and no catching up.
        if (now > m_LastSendTime + 1.0 / m_Sendrate)
        {
            const SystemAddress own = m_Peer->GetInternalID();
            // A view may leave the list while it sends.
            const std::vector<NetworkView*> views = m_SyncViews;
            for (NetworkView* view : views)
            {
                // Each group is one bit of the mask: with 0xFFFFFFF7 the views of group 3 are
                // skipped. The shift needs a group from 0 to 31.
                if (((m_SendingGroups >> view->GetGroup()) & 1) == 0)
                    continue;
                // A server sends state for the views in the list whoever owns them, leaving out
                // the owner. A client sends only the views it owns, and only to the server.
                if (m_PeerType == kServer)
                    view->SendStateToAllButOwner();
                else if (m_PeerType == kClient && view->GetOwnerAddress() == own)
                    view->SendState(m_ServerAddress, false);
            }
            m_LastSendTime = now;
        }
    }
}

void NetworkManager::SetInstantiateMessageHook(InstantiateMessageHook hook)
{
    NetworkInstantiation::SetMessageHook(hook);
}

// The names are the protocol between peers: they must match the strings used when sending, such as
// those in AllocateViewID and NetworkInstantiation, and be the same on both ends.
void NetworkManager::RegisterInternalRPCs()
{
    RegisterRPC("__RPCNetworkInstantiate", &NetworkInstantiation::RPCNetworkInstantiate);
    RegisterRPC("__RPCReceiveViewIDBatch", &NetworkViews::RPCReceiveViewIDBatch);
    RegisterRPC("__RPCRequestViewIDBatch", &NetworkViews::RPCRequestViewIDBatch);
    RegisterRPC("__RPCNetworkDestroy", &NetworkInstantiation::RPCNetworkDestroy);
    RegisterScriptRPCs(*this);
}

// Fills both directions, as Instantiate looks up the GUID by prefab and the receiver looks up the
// prefab by GUID. A null prefab has no instance ID, so it gets the forward entry only.
void NetworkManager::AddPrefab(const NetworkAssetGUID& guid, Vorna::GameObject* prefab)
{
    m_AssetToPrefab[guid] = prefab;
    if (prefab != nullptr)
        m_PrefabToAsset[prefab->GetInstanceID()] = guid;
}

// The jobs the manager hands to the classes it holds.

void NetworkManager::AddNetworkView(NetworkView* view, bool synchronised)
{
    m_Views->AddNetworkView(view, synchronised);
}

void NetworkManager::RemoveNetworkView(NetworkView* view)
{
    m_Views->RemoveNetworkView(view);
}

NetworkView* NetworkManager::ViewFromID(const NetworkViewID& id) const
{
    return m_Views->ViewFromID(id);
}

void NetworkManager::AddToAllViews(NetworkView* view)
{
    m_Views->AddToAllViews(view);
}

void NetworkManager::RemoveFromAllViews(NetworkView* view)
{
    m_Views->RemoveFromAllViews(view);
}

NetworkViewID NetworkManager::NewSceneViewID() const
{
    return m_Views->NewSceneViewID();
}

void NetworkManager::ValidateSceneViewID(NetworkView* view, const NetworkViewID& id)
{
    m_Views->ValidateSceneViewID(view, id);
}

NetworkView* NetworkManager::FindView(const NetworkViewID& id) const
{
    return m_Views->FindView(id);
}

void NetworkManager::PerformRPC(const std::string& name, int mode, const BitStream& payload, const NetworkViewID& viewID, int group)
{
    m_RPCs->PerformRPC(name, mode, payload, viewID, group);
}

void NetworkManager::PerformRPCSpecificTarget(const std::string& name, const NetworkPlayerRecord& player, const BitStream& payload, int group)
{
    m_RPCs->PerformRPCSpecificTarget(name, player, payload, group);
}

// The excluded address is skipped; UNASSIGNED_SYSTEM_ADDRESS excludes nobody. The timestamp is
// optional and may be null.
void NetworkManager::BroadcastRPC(const std::string& name, const BitStream& payload, const SystemAddress& excluded, const int64_t* timestamp,
                                  int group)
{
    m_RPCs->BroadcastRPC(name, payload, excluded, timestamp, group);
}

void NetworkManager::RelayRPC(const std::string& name, int mode, const NetworkViewID& viewID, int group, int64_t timestamp,
                              const SystemAddress& sender, const BitStream& payload)
{
    m_RPCs->RelayRPC(name, mode, viewID, group, timestamp, sender, payload);
}

void NetworkManager::RelayRPCToPlayer(const std::string& name, int targetPlayer, const BitStream& payload)
{
    m_RPCs->RelayRPCToPlayer(name, targetPlayer, payload);
}

void NetworkManager::AddToBuffer(const std::string& name, const NetworkViewID& viewID, int sender, int group, const BitStream& payload)
{
    m_RPCs->AddToBuffer(name, viewID, sender, group, payload);
}

void NetworkManager::SendRPCBuffer(const NetworkPlayerRecord& player)
{
    m_RPCs->SendRPCBuffer(player);
}

void NetworkManager::RemoveRPCs(int player, const NetworkViewID& viewID, uint32_t groupMask)
{
    m_RPCs->RemoveRPCs(player, viewID, groupMask);
}

Object* NetworkManager::Instantiate(Object& prefab, const Vector3f& position, const Quaternionf& rotation, int group)
{
    return m_Instantiation->Instantiate(prefab, position, rotation, group);
}

// Reads from the current position, so a stream that was already parsed has to be rewound by the
// caller.
Object* NetworkManager::InstantiateFromPayload(BitStream& payload, const SystemAddress& sender, int64_t timestampMS)
{
    return m_Instantiation->InstantiateFromPayload(payload, sender, timestampMS);
}

void NetworkManager::DestroyByViewID(const NetworkViewID& id)
{
    m_Instantiation->DestroyByViewID(id);
}

void NetworkManager::DestroyPlayerObjects(int player)
{
    m_Instantiation->DestroyPlayerObjects(player);
}

void NetworkManager::SetUseNat(bool use)
{
    m_Services->SetUseNat(use);
}

SystemAddress NetworkManager::GetFacilitatorAddress(bool resolve)
{
    return m_Services->GetFacilitatorAddress(resolve);
}

void NetworkManager::SetFacilitatorIP(const std::string& ip)
{
    m_Services->SetFacilitatorIP(ip);
}

void NetworkManager::ChangeFacilitatorAddress(const SystemAddress& address)
{
    m_Services->ChangeFacilitatorAddress(address);
}

int NetworkManager::ConnectToGuid(const RakNetGUID& target, int listenPort, const std::string& password)
{
    return m_Services->ConnectToGuid(target, listenPort, password);
}

int NetworkManager::TestConnection(bool natTest, bool force)
{
    return m_Services->TestConnection(natTest, force);
}

void NetworkManager::SetConnectionTesterAddress(const SystemAddress& address)
{
    m_Services->SetConnectionTesterAddress(address);
}

// Relies on m_Packet being set, so it belongs inside the loop of NetworkUpdate. messageID is the
// ID behind any timestamp, while the packet data still begins with the timestamp header.
void NetworkManager::ProcessPacket(int messageID)
{
    m_Messages->ProcessPacket(messageID);
}

void NetworkManager::SetSendingGlobal(int group, bool enabled)
{
    m_PlayerTable->SetSendingGlobal(group, enabled);
}

void NetworkManager::SetSendingSpecific(int player, int group, bool enabled)
{
    m_PlayerTable->SetSendingSpecific(player, group, enabled);
}

void NetworkManager::SetReceivingEnabled(int player, int group, bool enabled)
{
    m_PlayerTable->SetReceivingEnabled(player, group, enabled);
}

bool NetworkManager::IsSendingEnabled(const SystemAddress& address, int group)
{
    return m_PlayerTable->IsSendingEnabled(address, group);
}

bool NetworkManager::IsReceivingEnabled(const SystemAddress& address, int group) const
{
    return m_PlayerTable->IsReceivingEnabled(address, group);
}

// Null for an unknown player. Disconnect empties the player table, so the pointer must not be kept
// across it.
NetworkPlayerRecord* NetworkManager::FindPlayer(int playerID)
{
    return m_PlayerTable->FindPlayer(playerID);
}

NetworkPlayerRecord* NetworkManager::FindPlayer(const SystemAddress& address)
{
    return m_PlayerTable->FindPlayer(address);
}

// Callers take a negative result to mean that the address belongs to no known player.
int NetworkManager::PlayerIDFromAddress(const SystemAddress& address) const
{
    return m_PlayerTable->PlayerIDFromAddress(address);
}

int NetworkManager::GetLastPing(int player) const
{
    return m_PlayerTable->GetLastPing(player);
}

int NetworkManager::GetAveragePing(int player) const
{
    return m_PlayerTable->GetAveragePing(player);
}

std::string NetworkManager::GetIPAddress(int player) const
{
    return m_PlayerTable->GetIPAddress(player);
}

int NetworkManager::GetPort(int player) const
{
    return m_PlayerTable->GetPort(player);
}

std::string NetworkManager::GetGUID(int player) const
{
    return m_PlayerTable->GetGUID(player);
}

void NetworkManager::RemovePlayer(const SystemAddress& address)
{
    m_PlayerTable->RemovePlayer(address);
}
