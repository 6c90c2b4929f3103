#pragma once

#include "Platform/NetworkKit/SystemAddress.h"
#include "Runtime/BaseClasses/GameManager.h"

#include <memory>
#include <string>
#include <vector>

class LightweightDatabaseClient;
class RakPeerInterface;
struct DatabaseNamedCell;
struct Packet;

// One host of the master server's list.
struct HostData
{
    int useNat = 0;
    std::string gameType;
    std::string gameName;
    int connectedPlayers = 0;
    int playerLimit = 0;
    std::vector<std::string> IP;
    int port = 0;
    bool passwordProtected = false;
    std::string comment;
    std::string guid;
};

// Registers a running server under a game type on the master server, keeps the registration up
// to date over the network manager's peer, and asks for the hosts of a game type over a private
// query peer.
class MasterServerInterface : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(MasterServerInterface, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(MasterServerInterface)

public:
    enum { kDefaultPort = 23466, kDefaultUpdateRate = 10 };
    enum Event { kRegistrationFailedGameType = 0, kRegistrationFailedGameName = 1, kRegistrationFailedNoServer = 2,
                 kRegistrationSucceeded = 3, kHostListReceived = 4 };

    MasterServerInterface(MemLabelId label, ObjectCreationMode mode);
    ~MasterServerInterface() override;

    bool IsGarbageCollectionLeaf() const { return true; }
    // The application-quit hook.
    void OnPlayerQuit() override;
    void NetworkUpdate() override;

    void RegisterHost(const std::string& gameType, const std::string& gameName, const std::string& comment);
    void SendHostUpdate();
    void UnregisterHost();
    void QueryHostList(const std::string& gameType);
    const std::vector<HostData>& PollHostList() const { return m_HostList; }
    void ClearHostList() { m_HostList.clear(); }
    // A packet of the master server, from either peer.
    void ProcessPacket(Packet* packet);
    // For the network manager's disconnect.
    void StopQueryPeer();

    const SystemAddress& GetMasterServerAddress() const { return m_MasterServerAddress; }
    std::string GetIPAddress() const { return m_MasterServerAddress.ToString(false); }
    void SetIPAddress(const std::string& address);
    int GetPort() const { return m_MasterServerAddress.port; }
    void SetPort(int port) { m_MasterServerAddress.port = static_cast<uint16_t>(port); }
    int GetUpdateRate() const { return m_UpdateRate; }
    void SetUpdateRate(int seconds) { m_UpdateRate = seconds; }
    bool GetDedicatedServer() const { return m_DedicatedServer; }
    void SetDedicatedServer(bool dedicated) { m_DedicatedServer = dedicated; }
    // Host tried when the address is unset: a dotted address, empty for none (no lookups).
    void SetDefaultHost(const std::string& host) { m_DefaultHost = host; }

    bool IsRegistered() const { return m_Registered; }
    bool IsConnecting() const { return m_Connecting; }
    bool IsQueryPending() const { return m_QueryPending; }
    int GetRowIdentifier() const { return m_RowIdentifier; }
    const std::string& GetGameType() const { return m_GameType; }
    RakPeerInterface& GetQueryPeer() { return *m_QueryPeer; }

private:
    bool ConnectForRegistration();
    bool UpdateHostRow();
    void SendRow(bool withIdentifier);
    void ResolveMasterServer();
    void ReadHostList(const Packet& packet);
    void Redirect(const Packet& packet);

    std::unique_ptr<RakPeerInterface> m_QueryPeer;
    std::unique_ptr<LightweightDatabaseClient> m_QueryClient;
    std::unique_ptr<LightweightDatabaseClient> m_RegistrationClient;
    bool m_Connecting = false;
    bool m_QueryPending = false;
    std::string m_GameType;
    std::string m_GameName;
    std::string m_Comment;
    std::vector<HostData> m_HostList;
    int m_RowIdentifier = -1;
    bool m_Registered = false;
    double m_LastUpdateTime = 0;
    SystemAddress m_MasterServerAddress;
    std::string m_DefaultHost;
    int m_UpdateRate = kDefaultUpdateRate;
    std::vector<DatabaseNamedCell> m_HostRow;
    bool m_DedicatedServer = false;
    double m_LastQueryTime = 0;
};

// The interface in its slot; null when there is none.
MasterServerInterface* GetMasterServerInterfacePtr();

int RegisterClass_MasterServerInterface();
