#pragma once

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/RakNetGUID.h"
#include "Platform/NetworkKit/SystemAddress.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Network/BufferedRPC.h"
#include "Runtime/Network/NetworkViewIDAllocator.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ConnectionTester;
class NetworkInstantiation;
class NetworkMessages;
class NetworkPlayers;
class NetworkRPCs;
class NetworkServices;
class NetworkViews;
class NatPunchthroughClient;
class NetworkView;
class RakPeerInterface;
struct RPCParameters;
class Thread;
struct MessageIdentifier;
struct Packet;
struct PingTime;
namespace Vorna { class GameObject; }
class Object;
struct Vector3f;
struct Quaternionf;

// An asset's 128-bit GUID as the prefab map keeps it.
struct NetworkAssetGUID
{
    uint32_t data[4] = {};

    static const char* GetTypeString() { return "GUID"; }
    static constexpr bool MightContainPPtr() { return false; }
    bool operator<(const NetworkAssetGUID& o) const
    {
        for (int i = 0; i < 4; ++i)
            if (data[i] != o.data[i])
                return data[i] < o.data[i];
        return false;
    }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(data[0], "data[0]");
        transfer.Transfer(data[1], "data[1]");
        transfer.Transfer(data[2], "data[2]");
        transfer.Transfer(data[3], "data[3]");
    }
};

struct NetworkPlayerRecord
{
    int playerID = 0;
    int initIndex = 0;
    SystemAddress address;
    uint32_t receiveGroups = 0xFFFFFFFFu;
    uint32_t sendGroups = 0xFFFFFFFFu;
    bool disconnected = false;
    bool relayed = false;
    std::string guid;
};

// Owns the player's one networking-kit peer: servers, clients, the player table, groups and the
// per-frame packet loop. The classes it holds do the rest of the work on its state: the views and
// their state messages, the player table and its groups, remote procedure calls and their buffer,
// network instantiation and destruction, the dispatch of received packets with the connection
// handshake, and the NAT facilitator and connection tester.
class NetworkManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(NetworkManager, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(NetworkManager)

public:
    enum PeerType { kDisconnected = 0, kServer = 1, kClient = 2 };
    enum { kProtocolVersion = 1, kDefaultBatchSize = 50 };

    NetworkManager(MemLabelId label, ObjectCreationMode mode);
    ~NetworkManager() override;

    void AwakeAfterLoad(int awakeMode) override;
    bool IsGarbageCollectionLeaf() const { return true; }
    // The application-quit hook.
    void OnPlayerQuit() override;
    void NetworkUpdate() override;

    int InitializeServer(int connections, int listenPort, bool useNat);
    int ConnectToSingleIP(const std::string& ip, int remotePort, int listenPort, const std::string& password);
    int ConnectToIPs(const std::vector<std::string>& ips, int remotePort, int listenPort, const std::string& password);
    int ConnectInternal(const std::string& ip, int port, const std::string& password);
    void Disconnect(int timeoutMS, bool resetSecurity = true);
    void CloseConnection(int player, bool sendNotification);
    void InitializeSecurity();

    void SetIncomingPassword(const std::string& password);
    std::string GetIncomingPassword() const;
    void SetMaxConnections(int count);
    int GetMaxConnections() const { return m_MaxConnections; }
    std::vector<int> GetConnections() const;
    int GetPeerType() const { return m_PeerType; }
    bool IsServer() const { return m_PeerType == kServer; }
    bool IsClient() const { return m_PeerType == kClient; }
    int GetLogLevel() const { return m_DebugLevel; }
    void SetLogLevel(int level) { m_DebugLevel = level; }
    bool GetMessageQueueRunning() const { return m_MessageQueueRunning; }
    void SetMessageQueueRunning(bool run) { m_MessageQueueRunning = run; }
    float GetSendRate() const { return m_Sendrate; }
    void SetSendRate(float rate) { m_Sendrate = rate; }
    int GetMinimumAllocatableViewIDs() const { return m_MinimumViewIDs; }
    void SetMinimumAllocatableViewIDs(int count);
    void SetLevelPrefix(int prefix) { m_LevelPrefix = prefix; }
    int GetLevelPrefix() const { return m_LevelPrefix; }
    double GetTime() const;

    void SetSendingGlobal(int group, bool enabled);
    void SetSendingSpecific(int player, int group, bool enabled);
    void SetReceivingEnabled(int player, int group, bool enabled);
    bool IsSendingEnabled(const SystemAddress& address, int group);
    bool IsReceivingEnabled(const SystemAddress& address, int group) const;
    uint32_t GetSendingGroups() const { return m_SendingGroups; }

    int GetLastPing(int player) const;
    int GetAveragePing(int player) const;
    int GetPlayerID() const { return m_PlayerID; }
    std::string GetIPAddress(int player) const;
    int GetPort(int player) const;
    std::string GetGUID(int player) const;
    int GetLocalPort() const;
    std::string GetExternalIP() const;
    int GetExternalPort() const;
    std::string GetLocalGUID() const;

    bool GetUseProxy() const { return m_UseProxy; }
    void SetUseProxy(bool use) { m_UseProxy = use; }
    std::string GetProxyIP() const { return m_ProxyAddress.ToString(false); }
    void SetProxyIP(const std::string& ip);
    int GetProxyPort() const { return m_ProxyAddress.port; }
    void SetProxyPort(int port) { m_ProxyAddress.port = static_cast<uint16_t>(port); }
    std::string GetProxyPassword() const { return m_ProxyPassword; }
    void SetProxyPassword(const std::string& password) { m_ProxyPassword = password; }
    // Host tried when the proxy address is unset: a dotted address, empty for none (no lookups).
    void SetProxyDefaultHost(const std::string& host) { m_ProxyDefaultHost = host; }
    int GetRelayPort() const { return m_RelayPort; }

    bool GetUseNat() const { return m_UseNat; }
    // Attaches the NAT punch-through client to the peer, or detaches it, on a change.
    void SetUseNat(bool use);
    // With `resolve`, an unset address is first filled from the default host.
    SystemAddress GetFacilitatorAddress(bool resolve);
    void SetFacilitatorIP(const std::string& ip);
    void SetFacilitatorPort(int port) { m_FacilitatorAddress.port = static_cast<uint16_t>(port); }
    void SetFacilitatorDefaultHost(const std::string& host) { m_FacilitatorDefaultHost = host; }
    // The master server's redirection to another facilitator.
    void ChangeFacilitatorAddress(const SystemAddress& address);
    void SetOldMasterServerAddress(const SystemAddress& address) { m_OldMasterServerAddress = address; }
    int ConnectToGuid(const RakNetGUID& target, int listenPort, const std::string& password);
    int TestConnection(bool natTest, bool force);
    int GetTestStatus() const { return m_TestStatus; }
    const SystemAddress& GetConnectionTesterAddress() const { return m_ConnectionTesterAddress; }
    void SetConnectionTesterAddress(const SystemAddress& address);
    void SetConnectionTesterDefaultHost(const std::string& host) { m_ConnectionTesterDefaultHost = host; }
    ConnectionTester* GetConnectionTester() { return m_ConnectionTester.get(); }

    // Takes a reference on `ping`; one ping runs at a time.
    void QueuePing(PingTime* ping);
    bool IsPingThreadRunning() const;

    NetworkViewID AllocateViewID();
    int FindOwner(const NetworkViewID& id) const { return m_Allocator.FindOwner(id); }
    NetworkViewIDAllocator& GetViewIDAllocator() { return m_Allocator; }

    // The views while enabled, in the synchronised or the unsynchronised list.
    void AddNetworkView(NetworkView* view, bool synchronised);
    void RemoveNetworkView(NetworkView* view);
    NetworkView* ViewFromID(const NetworkViewID& id) const;
    const std::vector<NetworkView*>& GetSynchronisedViews() const { return m_SyncViews; }
    const std::vector<NetworkView*>& GetUnsynchronisedViews() const { return m_NonSyncViews; }

    // Every loaded view, enabled or not.
    void AddToAllViews(NetworkView* view);
    void RemoveFromAllViews(NetworkView* view);
    // A scene view ID one above the highest scene number among all views.
    NetworkViewID NewSceneViewID() const;
    // Keeps a unique non-zero scene ID, else gives the view a new one.
    void ValidateSceneViewID(NetworkView* view, const NetworkViewID& id);
    // Logs a miss.
    NetworkView* FindView(const NetworkViewID& id) const;
    int GetPlayerIndexCount() const { return static_cast<int>(m_InitIndices.size()); }
    SystemAddress GetProxyAddress() const { return m_ProxyAddress; }

    // Remote procedure calls; `mode` & 3 is the target (0 server, 1 others, 2 all), & 4 buffered.
    void PerformRPC(const std::string& name, int mode, const BitStream& payload, const NetworkViewID& viewID, int group);
    void PerformRPCSpecificTarget(const std::string& name, const NetworkPlayerRecord& player, const BitStream& payload, int group);
    void BroadcastRPC(const std::string& name, const BitStream& payload, const SystemAddress& excluded, const int64_t* timestamp, int group);
    void RelayRPC(const std::string& name, int mode, const NetworkViewID& viewID, int group, int64_t timestamp, const SystemAddress& sender,
                  const BitStream& payload);
    void RelayRPCToPlayer(const std::string& name, int targetPlayer, const BitStream& payload);
    void AddToBuffer(const std::string& name, const NetworkViewID& viewID, int sender, int group, const BitStream& payload);
    void SendRPCBuffer(const NetworkPlayerRecord& player);
    // Player -1 and the unassigned ID match any.
    void RemoveRPCs(int player, const NetworkViewID& viewID, uint32_t groupMask);
    const std::vector<BufferedRPC>& GetRPCBuffer() const { return m_RPCBuffer; }
    // Calls one player may have buffered, and view-ID batches one player may ask for.
    void SetMaxBufferedRPCsPerPlayer(int count) { m_MaxBufferedPerPlayer = count; }
    void SetMaxViewIDBatchesPerPlayer(int count) { m_MaxBatchRequests = count; }

    // The clone, or null with the error logged.
    Object* Instantiate(Object& prefab, const Vector3f& position, const Quaternionf& rotation, int group);
    Object* InstantiateFromPayload(BitStream& payload, const SystemAddress& sender, int64_t timestampMS);
    void DestroyByViewID(const NetworkViewID& id);
    void DestroyPlayerObjects(int player);
    void AddPrefab(const NetworkAssetGUID& guid, Vorna::GameObject* prefab);
    // Delivers OnNetworkInstantiate to the scripts of an instantiated hierarchy; installed by the
    // script layer.
    typedef void (*InstantiateMessageHook)(Vorna::GameObject& root, int sender, double timestamp);
    static void SetInstantiateMessageHook(InstantiateMessageHook hook);
    // The server key (64 hex digits) that the peer of every manager made from now on pins for its
    // secure connections: a connection to a server with another key, or without security, fails.
    // Empty (the default): any server key is taken.
    static void SetPinnedServerKey(const std::string& key);

    const std::vector<NetworkPlayerRecord>& GetPlayers() const { return m_Players; }
    NetworkPlayerRecord* FindPlayer(int playerID);
    NetworkPlayerRecord* FindPlayer(const SystemAddress& address);
    int PlayerIDFromAddress(const SystemAddress& address) const;
    void RemovePlayer(const SystemAddress& address);
    void SendToAll(const MessageIdentifier& message, int argument);
    void SendToAll(const MessageIdentifier& message);
    SystemAddress GetServerAddress() const { return m_ServerAddress; }
    RakPeerInterface& GetPeer() { return *m_Peer; }

    void ProcessPacket(int messageID);
    // Registers a function name with the peer's RPC registry.
    void RegisterRPC(const char* name, void (*function)(RPCParameters*));

    void NetworkError(const std::string& message) const;
    void NetworkInfo(const std::string& message) const;
    void NetworkLog(const std::string& message) const;

private:
    friend class NetworkInstantiation;
    friend class NetworkMessages;
    friend class NetworkPlayers;
    friend class NetworkRPCs;
    friend class NetworkServices;
    friend class NetworkViews;

    void RegisterInternalRPCs();
    bool StartPeer(int connections, int listenPort);
    bool SendEngineMessage(const BitStream& stream, const SystemAddress& target);
    void FailToConnect(int error);
    bool FromProxy() const;
    void StartPingThread(PingTime* ping);
    void JoinPingThread();

    bool m_MessageQueueRunning = true;
    float m_Sendrate = 15.0f;
    double m_LastSendTime = -1.0;
    int m_PeerType = kDisconnected;
    int m_PlayerID = -1;
    int m_LastPlayerID = 0;
    int m_MinimumViewIDs = 100;
    std::unique_ptr<RakPeerInterface> m_Peer;
    Packet* m_Packet = nullptr;
    int m_LevelPrefix = 0;
    BitStream m_Scratch;
    SystemAddress m_ServerAddress;
    std::string m_ConnectPassword;
    std::vector<NetworkPlayerRecord> m_Players;
    int m_DebugLevel = 0;
    NetworkViewIDAllocator m_Allocator;
    uint32_t m_SendingGroups = 0;
    bool m_WaitingForTargets = false;
    double m_TargetRequestTime = 0;
    std::vector<bool> m_InitIndices;
    int m_MaxConnections = 0;
    std::unique_ptr<Thread> m_PingThread;
    std::deque<PingTime*> m_Pings;
    SystemAddress m_ProxyAddress;
    std::string m_ProxyDefaultHost;
    bool m_UseProxy = false;
    std::string m_ProxyPassword;
    uint16_t m_RelayPort = 0;
    bool m_UseNat = false;
    std::unique_ptr<NatPunchthroughClient> m_NatClient;
    SystemAddress m_FacilitatorAddress;
    SystemAddress m_PreviousFacilitator;
    std::string m_FacilitatorDefaultHost;
    RakNetGUID m_NatTargetGUID;
    SystemAddress m_OldMasterServerAddress;
    std::unique_ptr<ConnectionTester> m_ConnectionTester;
    int m_TestStatus = -1;
    SystemAddress m_ConnectionTesterAddress;
    std::string m_ConnectionTesterDefaultHost;
    std::map<NetworkAssetGUID, PPtr<Vorna::GameObject>> m_AssetToPrefab;
    std::vector<NetworkView*> m_SyncViews;
    std::vector<NetworkView*> m_NonSyncViews;
    std::map<int, NetworkAssetGUID> m_PrefabToAsset;
    std::vector<NetworkView*> m_AllViews;
    std::vector<BufferedRPC> m_RPCBuffer;
    int m_MaxBufferedPerPlayer = 1000;
    int m_MaxBatchRequests = 1024;
    std::map<int, int> m_BatchRequests;
    std::vector<int> m_FullBufferLogged;
    std::unique_ptr<NetworkViews> m_Views;
    std::unique_ptr<NetworkRPCs> m_RPCs;
    std::unique_ptr<NetworkInstantiation> m_Instantiation;
    std::unique_ptr<NetworkMessages> m_Messages;
    std::unique_ptr<NetworkServices> m_Services;
    std::unique_ptr<NetworkPlayers> m_PlayerTable;
};

// The manager in its slot; null when there is none.
NetworkManager* GetNetworkManagerPtr();

int RegisterClass_NetworkManager();
