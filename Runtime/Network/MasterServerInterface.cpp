#include "Runtime/Network/MasterServerInterface.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/DatabaseTable.h"
#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/LightweightDatabaseClient.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkUtility.h"
#include "Runtime/Network/Private/SystemAddressCodec.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace MasterServerDetail
{
enum MasterServerMessage
{
    kRowIdentifier = 200,
    kRedirect = 201,
    kServerMessage = 202,
};

// Passed with every update and query.
const char kProtocolTag[3] = { 2, 0, 0 };

double Now()
{
    return static_cast<double>(KitClock::GetTimeMS()) / 1000.0;
}

std::string Tag()
{
    return std::string(kProtocolTag, sizeof(kProtocolTag));
}

void PlainError(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kError);
}

void Error(const std::string& message)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager != nullptr)
        manager->NetworkError(message);
    else
        PlainError(message);
}

void Info(const std::string& message)
{
    if (NetworkManager* manager = GetNetworkManagerPtr())
        manager->NetworkInfo(message);
}

void Log(const std::string& message)
{
    if (NetworkManager* manager = GetNetworkManagerPtr())
        manager->NetworkLog(message);
}

void SendEvent(const MessageIdentifier& message, int argument)
{
    MessageData data = MessageData::FromInt(argument);
    SendMessageToAllActiveGameObjects(message, data);
}

SystemAddress UnsetMasterServerAddress()
{
    SystemAddress a;
    a.binaryAddress = 0;
    a.port = MasterServerInterface::kDefaultPort;
    return a;
}

const DatabaseCell* CellAt(const DatabaseTable::Row& row, size_t index)
{
    return index < row.cells.size() && !row.cells[index].isEmpty ? &row.cells[index] : nullptr;
}

int NumberAt(const DatabaseTable::Row& row, size_t index)
{
    const DatabaseCell* cell = CellAt(row, index);
    return cell != nullptr && cell->type == DatabaseCell::kNumeric ? static_cast<int>(cell->number) : 0;
}

const std::string* TextAt(const DatabaseTable::Row& row, size_t index)
{
    const DatabaseCell* cell = CellAt(row, index);
    return cell != nullptr && cell->type != DatabaseCell::kNumeric ? &cell->bytes : nullptr;
}
}


MasterServerInterface::MasterServerInterface(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_QueryPeer(new RakPeerInterface), m_QueryClient(new LightweightDatabaseClient),
      m_RegistrationClient(new LightweightDatabaseClient), m_MasterServerAddress(MasterServerDetail::UnsetMasterServerAddress()),
      m_LastQueryTime(MasterServerDetail::Now())
{
    const char* names[] = { "NAT", "Game name", "Connected players", "Player limit", "Password protected", "IP address", "Port", "Comment" };
    for (const char* name : names)
        m_HostRow.push_back(DatabaseNamedCell{ name, DatabaseCell() });
}

MasterServerInterface::~MasterServerInterface()
{
    m_RegistrationClient.reset();
    m_QueryClient.reset();
    m_QueryPeer->Shutdown(0);
}

template<class TransferFunction>
void MasterServerInterface::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_OBJECT_SERIALIZE(MasterServerInterface)
IMPLEMENT_CLASS(MasterServerInterface)

MasterServerInterface* GetMasterServerInterfacePtr()
{
    return dynamic_cast<MasterServerInterface*>(GetManager(ManagerTable::kMasterServerInterface));
}

void MasterServerInterface::SetIPAddress(const std::string& address)
{
    SystemAddress parsed;
    m_MasterServerAddress.binaryAddress = parsed.SetBinaryAddress(address.c_str()) ? parsed.binaryAddress : 0;
}

void MasterServerInterface::ResolveMasterServer()
{
    NetworkUtility::ResolveAddress(m_MasterServerAddress, m_DefaultHost.c_str(), nullptr,
                                   "Cannot resolve master server address, you must be connected to the internet before using it or set the address to something accessible to you.");
}

bool MasterServerInterface::ConnectForRegistration()
{
    ResolveMasterServer();
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return false;
    RakPeerInterface& peer = manager->GetPeer();
    if (peer.IsActive() && peer.IsConnected(m_MasterServerAddress))
        return true;
    if (!peer.Connect(m_MasterServerAddress.ToString(false).c_str(), m_MasterServerAddress.port, "", 0))
    {
        MasterServerDetail::PlainError("Internal error while attempting to connect to master server\n");
        MasterServerDetail::SendEvent(kFailedToConnectToMasterServer, -5);
        return false;
    }
    MasterServerDetail::Info(Format("Attempting to connect to master server at %s:%d", m_MasterServerAddress.ToString(false).c_str(),
                int(m_MasterServerAddress.port)));
    m_Connecting = true;
    return false;
}

bool MasterServerInterface::UpdateHostRow()
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return false;
    char addresses[NetworkUtility::kMaxInterfaceAddresses][NetworkUtility::kInterfaceAddressSize];
    std::memset(addresses, 0, sizeof(addresses));
    const int count = NetworkUtility::GetInterfaceAddresses(addresses);
    if (count == 0)
        MasterServerDetail::PlainError("Could not retrieve internal IP address. Host registration failed.");
    const int extra = m_DedicatedServer ? 0 : 1;
    const std::vector<DatabaseCell> fresh = {
        DatabaseCell::Numeric(manager->GetUseNat() ? 1 : 0),
        DatabaseCell::String(m_GameName),
        DatabaseCell::Numeric(static_cast<double>(manager->GetPlayers().size()) + extra),
        DatabaseCell::Numeric(manager->GetMaxConnections() + extra),
        DatabaseCell::Numeric(manager->GetIncomingPassword().empty() ? 0 : 1),
        DatabaseCell::Binary(addresses, size_t(count) * NetworkUtility::kInterfaceAddressSize),
        DatabaseCell::Numeric(manager->GetLocalPort()),
        DatabaseCell::String(m_Comment),
    };
    bool changed = fresh[5].bytes.empty();
    for (size_t i = 0; i < fresh.size(); ++i)
        changed = changed || m_HostRow[i].cell != fresh[i];
    if (!changed)
        return false;
    for (size_t i = 0; i < fresh.size(); ++i)
        m_HostRow[i].cell = fresh[i];
    return true;
}

void MasterServerInterface::SendRow(bool withIdentifier)
{
    m_RegistrationClient->UpdateRow(MasterServerDetail::Tag(), m_GameType, "", 1, withIdentifier, static_cast<uint32_t>(m_RowIdentifier), m_HostRow,
                                    m_MasterServerAddress);
}

void MasterServerInterface::RegisterHost(const std::string& gameType, const std::string& gameName, const std::string& comment)
{
    if (m_Connecting || MasterServerDetail::Now() - m_LastUpdateTime < 2.0)
        return;
    NetworkManager* manager = GetNetworkManagerPtr();
    if (gameType.empty())
    {
        MasterServerDetail::PlainError("Empty game type given during host registration, aborting");
        MasterServerDetail::SendEvent(kMasterServerEvent, kRegistrationFailedGameType);
        return;
    }
    if (gameName.empty())
    {
        MasterServerDetail::PlainError("Empty game name given during host registration, aborting");
        MasterServerDetail::SendEvent(kMasterServerEvent, kRegistrationFailedGameName);
        return;
    }
    if (manager == nullptr || manager->GetLocalPort() == 0)
    {
        MasterServerDetail::PlainError("It's not possible to register a host until it is running.");
        MasterServerDetail::SendEvent(kMasterServerEvent, kRegistrationFailedNoServer);
        return;
    }
    m_GameType = gameType;
    m_GameName = gameName;
    m_Comment = comment;
    manager->GetPeer().AttachPlugin(m_RegistrationClient.get());
    if (!ConnectForRegistration())
        return;
    UpdateHostRow();
    m_LastUpdateTime = MasterServerDetail::Now();
    SendRow(false);
    MasterServerDetail::Log(Format("Sent host registration to master server, registering a %sNAT assisted game as\n \"%s\", %d, %d, %s, \"%s\"",
               manager->GetUseNat() ? "" : "non-", m_GameName.c_str(), static_cast<int>(m_HostRow[2].cell.number),
               static_cast<int>(m_HostRow[3].cell.number), m_HostRow[4].cell.number != 0 ? "password protected" : "not password protected",
               m_Comment.c_str()));
    m_Registered = true;
}

void MasterServerInterface::SendHostUpdate()
{
    if (!ConnectForRegistration() || !UpdateHostRow())
        return;
    m_LastUpdateTime = MasterServerDetail::Now();
    if (m_RowIdentifier == -1)
    {
        SendRow(false);
        MasterServerDetail::Info("Sent new host update to master server");
    }
    else
    {
        SendRow(true);
        MasterServerDetail::Info(Format("Sent host update to master server with identifier %d", m_RowIdentifier));
    }
    m_Registered = true;
}

void MasterServerInterface::UnregisterHost()
{
    if (NetworkManager* manager = GetNetworkManagerPtr())
    {
        if (manager->GetPeer().IsConnected(m_MasterServerAddress))
            m_RegistrationClient->RemoveRow(MasterServerDetail::Tag(), m_GameType, "", static_cast<uint32_t>(m_RowIdentifier), m_MasterServerAddress);
        if (manager->IsServer())
            manager->GetPeer().DetachPlugin(m_RegistrationClient.get());
    }
    m_RowIdentifier = -1;
    m_GameType.clear();
    m_GameName.clear();
    m_Comment.clear();
    m_Registered = false;
}

void MasterServerInterface::StopQueryPeer()
{
    m_QueryPeer->Shutdown(0);
    m_QueryPending = false;
}

void MasterServerInterface::QueryHostList(const std::string& gameType)
{
    m_LastQueryTime = MasterServerDetail::Now();
    if (m_QueryPending)
        return;
    if (gameType.empty())
    {
        MasterServerDetail::PlainError("Empty game type given in QueryHostList(), aborting query.");
        return;
    }
    m_GameType = gameType;
    ResolveMasterServer();
    if (m_QueryPeer->IsActive() && m_QueryPeer->IsConnected(m_MasterServerAddress))
    {
        m_QueryClient->QueryTable(MasterServerDetail::Tag(), m_GameType, "", {}, {}, m_MasterServerAddress);
        return;
    }
    if (!m_QueryPeer->Startup(1, 30, 0, -99999))
        MasterServerDetail::SendEvent(kFailedToConnectToMasterServer, -2);
    m_QueryPeer->AttachPlugin(m_QueryClient.get());
    if (!m_QueryPeer->Connect(m_MasterServerAddress.ToString(false).c_str(), m_MasterServerAddress.port, "", 0))
    {
        if (m_QueryPeer->NumberOfConnections() < 1)
        {
            MasterServerDetail::PlainError("Internal error while attempting to connect to master server.");
            MasterServerDetail::SendEvent(kFailedToConnectToMasterServer, -3);
        }
        else
            MasterServerDetail::PlainError("Internal error while connecting to master server. Too many connected peers.");
        // No answer will come for a connect that never started: a later query may try again.
        return;
    }
    m_QueryPending = true;
}

void MasterServerInterface::NetworkUpdate()
{
    if (!m_QueryPeer)
        return;
    if (m_UpdateRate > 0 && m_Registered && MasterServerDetail::Now() - m_LastUpdateTime > m_UpdateRate && m_GameName.size() > 1 && !m_Connecting)
        SendHostUpdate();
    if (!m_QueryPeer->IsActive())
        return;
    if (!m_Registered && !m_Connecting && MasterServerDetail::Now() - m_LastQueryTime > 20.0)
        m_QueryPeer->Shutdown(50);
    while (Packet* packet = m_QueryPeer->Receive())
    {
        ProcessPacket(packet);
        m_QueryPeer->DeallocatePacket(packet);
    }
}

void MasterServerInterface::ProcessPacket(Packet* packet)
{
    if (packet == nullptr || packet->length == 0)
        return;
    int id = packet->data[0];
    if (id == ID_TIMESTAMP && packet->length > 9)
        id = packet->data[9];
    const std::string from = packet->systemAddress.ToString();
    NetworkManager* manager = GetNetworkManagerPtr();
    const bool server = manager != nullptr && manager->IsServer();
    switch (id)
    {
    case ID_CONNECTION_REQUEST_ACCEPTED:
        MasterServerDetail::Info(Format("Connected to master server at %s", from.c_str()));
        if (m_Connecting)
        {
            m_Connecting = false;
            // The registration this connection was made for: the two-second guard against
            // repeated calls would drop it after a redirect or a reconnect.
            m_LastUpdateTime = 0;
            RegisterHost(m_GameType, m_GameName, m_Comment);
        }
        if (m_QueryPending)
        {
            m_QueryPending = false;
            QueryHostList(m_GameType);
        }
        return;
    case ID_CONNECTION_ATTEMPT_FAILED:
        MasterServerDetail::PlainError(Format("Failed to connect to master server at %s", from.c_str()));
        MasterServerDetail::SendEvent(kFailedToConnectToMasterServer, ID_CONNECTION_ATTEMPT_FAILED);
        m_Connecting = false;
        m_Registered = false;
        // Else no later query would ever start.
        m_QueryPending = false;
        return;
    case ID_ALREADY_CONNECTED:
        MasterServerDetail::Error("Already connected to the master server, the server probably hasn't cleaned up because of an abrupt disconnection.");
        MasterServerDetail::SendEvent(kFailedToConnectToMasterServer, ID_ALREADY_CONNECTED);
        m_QueryPending = false;
        return;
    case ID_DISCONNECTION_NOTIFICATION:
        MasterServerDetail::Info("Disconnected from master server");
        MasterServerDetail::SendEvent(kDisconnectedFromMasterServer, ID_DISCONNECTION_NOTIFICATION);
        m_QueryPending = false;
        return;
    case ID_CONNECTION_LOST:
        if (server)
        {
            MasterServerDetail::Info("Lost connection to master server, reconnecting and resending host info");
            m_Connecting = false;
            m_Registered = false;
            SendHostUpdate();
            return;
        }
        MasterServerDetail::PlainError("Connection with master server lost");
        MasterServerDetail::SendEvent(kDisconnectedFromMasterServer, ID_CONNECTION_LOST);
        m_QueryPending = false;
        return;
    case ID_CONNECTION_BANNED:
        MasterServerDetail::PlainError("Temporarily banned from the master server");
        MasterServerDetail::SendEvent(kFailedToConnectToMasterServer, ID_CONNECTION_BANNED);
        return;
    case ID_DATABASE_QUERY_REPLY:
        ReadHostList(*packet);
        return;
    case ID_DATABASE_UNKNOWN_TABLE:
        MasterServerDetail::PlainError("Unkown game type");
        return;
    case ID_DATABASE_INCORRECT_PASSWORD:
        MasterServerDetail::PlainError("Incorrect master server password");
        return;
    case MasterServerDetail::kRowIdentifier:
    {
        BitStream in(packet->data, packet->length);
        in.IgnoreBytes(1);
        uint32_t identifier = 0;
        if (!in.Read(identifier))
            break;
        m_RowIdentifier = static_cast<int>(identifier);
        MasterServerDetail::Info(Format("Received identifier %u from master server", identifier));
        MasterServerDetail::SendEvent(kMasterServerEvent, kRegistrationSucceeded);
        return;
    }
    case MasterServerDetail::kRedirect:
        Redirect(*packet);
        return;
    case MasterServerDetail::kServerMessage:
    {
        BitStream in(packet->data, packet->length);
        in.IgnoreBytes(1);
        int32_t length = 0;
        if (!in.Read(length) || length < 0 || static_cast<size_t>(length) > in.GetNumberOfUnreadBits() / 8)
            break;
        if (length > 0)
        {
            std::string text(static_cast<size_t>(length), '\0');
            in.Read(&text[0], text.size());
            LogMessageString(Format("Message from master server: %s", text.c_str()), 0, __FILE__, __LINE__, kLog);
        }
        return;
    }
    default:
        break;
    }
    MasterServerDetail::Error(Format("Unknown message from master server (%s) %d", from.c_str(), id));
}

void MasterServerInterface::ReadHostList(const Packet& packet)
{
    MasterServerDetail::Info("Incoming host list query response from master server.");
    BitStream in(packet.data + 1, packet.length - 1);
    DatabaseTable table;
    m_HostList.clear();
    if (!table.Deserialize(in))
    {
        MasterServerDetail::SendEvent(kMasterServerEvent, kHostListReceived);
        return;
    }
    for (const DatabaseTable::Row& row : table.rows)
    {
        const std::string* name = MasterServerDetail::TextAt(row, 1);
        const std::string* ip = MasterServerDetail::TextAt(row, 5);
        const std::string* guid = MasterServerDetail::TextAt(row, 8);
        const int port = MasterServerDetail::NumberAt(row, 6);
        if (name == nullptr || ip == nullptr || port == 0 || guid == nullptr)
        {
            MasterServerDetail::PlainError("Received malformed data in the host list from the master server\n");
            continue;
        }
        HostData host;
        host.useNat = MasterServerDetail::NumberAt(row, 0);
        host.gameType = m_GameType;
        host.gameName = *name;
        host.connectedPlayers = MasterServerDetail::NumberAt(row, 2);
        host.playerLimit = MasterServerDetail::NumberAt(row, 3);
        host.passwordProtected = MasterServerDetail::NumberAt(row, 4) != 0;
        host.port = port;
        if (const std::string* comment = MasterServerDetail::TextAt(row, 7))
            host.comment = *comment;
        host.guid = *guid;
        if (ip->size() % NetworkUtility::kInterfaceAddressSize != 0)
            MasterServerDetail::PlainError(Format("Malformed data inside IP information packet. Size was %f", static_cast<double>(ip->size())));
        else
        {
            for (size_t offset = 0; offset < ip->size(); offset += NetworkUtility::kInterfaceAddressSize)
            {
                // A slot without a terminator still ends at its 16 bytes.
                const char* slot = ip->data() + offset;
                const size_t length = strnlen(slot, NetworkUtility::kInterfaceAddressSize);
                if (length == 0)
                    break;
                host.IP.push_back(std::string(slot, length));
            }
        }
        m_HostList.push_back(host);
        MasterServerDetail::SendEvent(kMasterServerEvent, kHostListReceived);
    }
}

void MasterServerInterface::Redirect(const Packet& packet)
{
    BitStream in(packet.data, packet.length);
    in.IgnoreBytes(1);
    SystemAddress master, facilitator;
    if (!ReadSystemAddress(in, master) || !ReadSystemAddress(in, facilitator))
    {
        MasterServerDetail::Error(Format("Unknown message from master server (%s) %d", packet.systemAddress.ToString().c_str(), int(MasterServerDetail::kRedirect)));
        return;
    }
    NetworkManager* manager = GetNetworkManagerPtr();
    const SystemAddress old = m_MasterServerAddress;
    if (manager != nullptr)
    {
        manager->ChangeFacilitatorAddress(facilitator);
        manager->SetOldMasterServerAddress(old);
    }
    m_MasterServerAddress = master;
    m_Connecting = false;
    m_Registered = false;
    if (manager != nullptr && manager->IsServer())
    {
        manager->GetPeer().CloseConnection(old, true, 0, LOW_PRIORITY);
        MasterServerDetail::Info(Format("Redirecting master server host updates to %s", master.ToString().c_str()));
        MasterServerDetail::Info(Format("Changing facilitator location to %s", facilitator.ToString().c_str()));
        SendHostUpdate();
        return;
    }
    MasterServerDetail::Info(Format("Redirecting master server host list queries to %s", master.ToString().c_str()));
    MasterServerDetail::Info(Format("Changing facilitator location to %s", facilitator.ToString().c_str()));
    m_QueryPeer->Shutdown(200);
    m_QueryPeer->DetachPlugin(m_QueryClient.get());
    m_QueryPending = false;
    QueryHostList(m_GameType);
}

void MasterServerInterface::OnPlayerQuit()
{
    m_QueryPeer->Shutdown(100);
    m_HostList.clear();
    m_MasterServerAddress = MasterServerDetail::UnsetMasterServerAddress();
    m_GameType.clear();
    m_GameName.clear();
    m_Comment.clear();
    m_RowIdentifier = -1;
    m_Connecting = false;
    m_QueryPending = false;
    m_Registered = false;
    m_UpdateRate = kDefaultUpdateRate;
    m_DedicatedServer = false;
}
