/*
 * Turns received packets into changes of connection state on the shared manager. ProcessPacket
 * switches on the message number and acts at once, hands over to the services, views or RPC
 * helpers, or calls a handler here. Joining runs in steps: an accepted connection makes the client
 * send an init request, the server answers with a player number and view ID batches, and that
 * reply turns the peer into a client. Through a proxy the request reaches the server inside a
 * relay message, which HandleRelayed unwraps. The handlers read the manager's current m_Packet and
 * share its m_Scratch stream, which holds one message at a time.
 */
#include "Runtime/Network/Private/NetworkMessages.h"
#include "Runtime/Network/Private/NetworkPlayers.h"
#include "Runtime/Network/Private/NetworkRPCs.h"
#include "Runtime/Network/Private/NetworkServices.h"
#include "Runtime/Network/Private/NetworkViews.h"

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
#include "Runtime/Network/Private/NetworkLogging.h"

using NetworkLogging::NetworkPlainError;
using NetworkLogging::NetworkPlainLog;

// The handlers work on the manager's fields through m_Manager, so the manager must outlive this
// object.
NetworkMessages::NetworkMessages(NetworkManager& manager) : m_Manager(manager)
{
}

// Runs when a connection this peer asked for is accepted, and sends the first message over it. A
// server gets here for the link to its proxy; otherwise the peer is treated as a client that has
// reached either the server or the proxy in front of it.
void NetworkMessages::HandleConnectionAccepted()
{
    const SystemAddress sender = m_Manager.m_Packet->systemAddress;
    // This branch asks the proxy for relay service. The answer comes later and is taken by
    // HandleProxyInit.
    if (m_Manager.m_PeerType == NetworkManager::kServer && m_Manager.m_Packet->systemAddress == m_Manager.m_ProxyAddress)
    {
        if (!m_Manager.m_UseProxy)
        {
            NetworkPlainError("Connected to proxy server but proxy support not enabled.");
            return;
        }
        m_Manager.m_Scratch.Reset();
        m_Manager.m_Scratch.Write(uint8_t(kProxyServerInit));
        m_Manager.m_Scratch.Write(int32_t(1));
        if (m_Manager.SendEngineMessage(m_Manager.m_Scratch, sender))
            m_Manager.NetworkInfo(Format("Sending init req. to proxy server at %s", sender.ToString().c_str()));
        else
            NetworkPlainError("Failed to send server init to proxy server.");
        return;
    }
    bool sent;
    m_Manager.m_Scratch.Reset();
    if (!m_Manager.m_UseProxy)
    {
        // Without a proxy the accepting system is the server. Its address is stored before the
        // request goes out, because HandleClientInitReply drops a reply from a different address.
        m_Manager.m_ServerAddress = sender;
        m_Manager.m_Scratch.Write(uint8_t(kClientInitRequest));
        m_Manager.m_Scratch.Write(int32_t(NetworkManager::kProtocolVersion));
        sent = m_Manager.SendEngineMessage(m_Manager.m_Scratch, sender);
    }
    else
    {
        m_Manager.m_Scratch.Write(uint8_t(kProxyClientInit));
        m_Manager.m_Scratch.Write(int32_t(1));
        // The link ends at the proxy, so the message has to name the real server. m_ServerAddress
        // still holds it at this point; HandleClientInitReply later replaces it with the proxy's
        // address.
        WriteSystemAddress(m_Manager.m_Scratch, m_Manager.m_ServerAddress);
        // The flag tells the reader whether a length and the password bytes follow; for an empty
        // password neither is written.
        m_Manager.m_Scratch.Write(!m_Manager.m_ConnectPassword.empty());
        if (!m_Manager.m_ConnectPassword.empty())
        {
            m_Manager.m_Scratch.Write(int32_t(m_Manager.m_ConnectPassword.size()));
            m_Manager.m_Scratch.Write(m_Manager.m_ConnectPassword.data(), m_Manager.m_ConnectPassword.size());
        }
        m_Manager.m_Scratch.Write(false);
        m_Manager.m_Scratch.Write(int32_t(1));
        sent = m_Manager.SendEngineMessage(m_Manager.m_Scratch, sender);
        m_Manager.NetworkInfo(Format("Sending init req. to %s, relayed through proxy", m_Manager.m_ServerAddress.ToString().c_str()));
    }
    if (!sent)
        NetworkPlainError("Failed to send client init to server.");
    m_Manager.NetworkInfo(Format("Connected to %s\n", sender.ToString().c_str()));
}

// Registers a new player on the server and answers with its number and view ID batches. The player
// is known in the table by address, while the answer goes to sender; for a relayed client these
// differ, as sender is then the proxy.
void NetworkMessages::HandleClientInit(BitStream& stream, const SystemAddress& relayedClient, bool relayed)
{
    if (m_Manager.m_PeerType != NetworkManager::kServer)
        return;
    const SystemAddress sender = m_Manager.m_Packet->systemAddress;
    const SystemAddress address = relayed ? relayedClient : sender;
    // A repeated request keeps the one record and its batches.
    if (m_Manager.FindPlayer(address) != nullptr)
        return;
    // Numbers count up from m_LastPlayerID instead of filling gaps, so the number of a player who
    // left is not given to the next one: after 4 comes 5, even if 2 is free.
    const int playerID = m_Manager.m_LastPlayerID + 1;
    int32_t version = 0;
    // This read must come before m_Scratch is reset below, because HandleRelayed passes m_Scratch
    // itself as the stream.
    stream.Read(version);
    m_Manager.NetworkLog(Format("Network protocol version %d connected", version));
    m_Manager.m_LastPlayerID = playerID;
    m_Manager.m_Scratch.Reset();
    NetworkPlayerRecord record;
    record.playerID = playerID;
    // Unlike the player number, this index is used again after a player leaves.
    // LowestFreeInitIndex marks it as taken, and RemovePlayer gives it back.
    record.initIndex = m_Manager.m_PlayerTable->LowestFreeInitIndex();
    record.address = address;
    record.guid = m_Manager.m_Packet->guid.ToString();
    if (relayed)
    {
        record.relayed = true;
        m_Manager.NetworkInfo(Format("Registering new proxied client %s", address.ToString().c_str()));
        // The relay header with the client's address goes in front of the normal reply, so that
        // the proxy can tell whom the reply is for.
        m_Manager.m_Scratch.Write(uint8_t(kProxyRelayOut));
        WriteSystemAddress(m_Manager.m_Scratch, address);
    }
    m_Manager.m_Players.push_back(record);

    const int batchSize = m_Manager.m_Allocator.GetBatchSize();
    // Rounds up so that the batches cover at least m_MinimumViewIDs. With a batch size of 50, a
    // minimum of 100 gives 99 / 50 + 1 = 2 batches and 101 gives 3; a minimum of 0 still gives
    // one. The batch size must not be 0.
    const int batchCount = (m_Manager.m_MinimumViewIDs - 1) / batchSize + 1;
    // HandleClientInitReply reads these fields in exactly this order, so a change here needs the
    // same change there.
    m_Manager.m_Scratch.Write(uint8_t(kClientInitReply));
    m_Manager.m_Scratch.Write(int32_t(1));
    m_Manager.m_Scratch.Write(int32_t(m_Manager.m_PlayerID));
    m_Manager.m_Scratch.Write(int32_t(playerID));
    m_Manager.m_Scratch.Write(int32_t(batchSize));
    m_Manager.m_Scratch.Write(int32_t(batchCount));
    // The first ID of each batch is sent, not the batch number: batch 3 with a size of 50 goes out
    // as 150.
    for (int i = 0; i < batchCount; ++i)
        m_Manager.m_Scratch.Write(int32_t(m_Manager.m_Allocator.AddBatchOwner(playerID) * batchSize));
    m_Manager.NetworkLog(Format("Allocated %d batches of m_Manager.size %d for player %d", batchCount, batchSize, playerID));
    if (!m_Manager.SendEngineMessage(m_Manager.m_Scratch, sender))
        NetworkPlainError("Failed to send initialization message to new client");
    else
        m_Manager.NetworkInfo(Format("Sent initalization to player %d", playerID));
    // The table holds its own copy of the record, so that one is looked up by number. The buffered
    // calls are sent after the reply that carries the client's number and batches.
    if (const NetworkPlayerRecord* added = m_Manager.FindPlayer(playerID))
        m_Manager.SendRPCBuffer(*added);
    // Receivers are told last, when the new player can already be found in the table.
    m_Manager.SendToAll(kPlayerConnected, playerID);
}

// Completes the join on the client: takes over the player number, fills the allocator and makes
// the server the only entry in the player table. A server ignores the message, and so does a
// client when it comes from an unexpected address; neither case is logged.
void NetworkMessages::HandleClientInitReply()
{
    const SystemAddress sender = m_Manager.m_Packet->systemAddress;
    const SystemAddress expected = m_Manager.m_UseProxy ? m_Manager.m_ProxyAddress : m_Manager.m_ServerAddress;
    if (m_Manager.m_PeerType == NetworkManager::kServer || sender != expected)
        return;
    m_Manager.m_Scratch.SetData(m_Manager.m_Packet->data, m_Manager.m_Packet->length);
    m_Manager.m_Scratch.IgnoreBytes(1);
    int32_t unused = 0, serverPlayer = 0, ownPlayer = 0, batchSize = 0, batchCount = 0;
    // No connection state changes until the header has passed these tests. batchSize must be
    // positive because it is a divisor below. Each batch takes 32 bits, so 64 unread bits allow a
    // batchCount of 2 at most, which limits the loop to what the packet really holds. The sign is
    // tested before the cast, which would turn a negative count into a huge one.
    if (!(m_Manager.m_Scratch.Read(unused) && m_Manager.m_Scratch.Read(serverPlayer) && m_Manager.m_Scratch.Read(ownPlayer) && m_Manager.m_Scratch.Read(batchSize) &&
          m_Manager.m_Scratch.Read(batchCount)) || batchSize <= 0 || batchCount < 0 ||
        static_cast<size_t>(batchCount) > m_Manager.m_Scratch.GetNumberOfUnreadBits() / 32)
    {
        m_Manager.NetworkError(Format("Unhandled message %d from %s", kClientInitReply, sender.ToString().c_str()));
        return;
    }
    m_Manager.m_PlayerID = ownPlayer;
    m_Manager.m_Allocator.Initialize(batchSize, m_Manager.m_MinimumViewIDs, serverPlayer, ownPlayer);
    for (int i = 0; i < batchCount; ++i)
    {
        int32_t first = 0;
        m_Manager.m_Scratch.Read(first);
        // Undoes the server's multiplication: a first ID of 150 with a batch size of 50 is batch
        // 3.
        m_Manager.m_Allocator.AddClientBatch(first / batchSize);
    }
    m_Manager.m_Players.clear();
    NetworkPlayerRecord server;
    server.playerID = serverPlayer;
    // Through a proxy, sender is the proxy, so the server's record then carries the proxy's
    // address.
    server.address = sender;
    m_Manager.m_Players.push_back(server);
    m_Manager.m_PeerType = NetworkManager::kClient;
    // Sets all 32 bits, so groups 0 to 31 start out enabled.
    m_Manager.m_SendingGroups = 0xFFFFFFFFu;
    // Makes m_ServerAddress equal to the address in the record above, so that lookups by
    // m_ServerAddress, such as the one in PerformRPC, find the server.
    if (m_Manager.m_UseProxy)
        m_Manager.m_ServerAddress = m_Manager.m_ProxyAddress;
    // Sent after the peer type, player number and table are set, so receivers already see a
    // connected client.
    m_Manager.SendToAll(kConnectedToServer);
    m_Manager.NetworkInfo(Format("Set player ID to %d\n", m_Manager.m_PlayerID));
}

// Unwraps a message that the proxy passes on for a client, and handles it with source in place of
// the packet's own address. The wrapper takes 7 bytes, the message byte and the client's address,
// so the client's own message starts at index 7.
void NetworkMessages::HandleRelayed()
{
    const SystemAddress sender = m_Manager.m_Packet->systemAddress;
    // Only the proxy in use relays: anyone else could pose as a relayed player.
    if (!m_Manager.m_UseProxy || sender != m_Manager.m_ProxyAddress || m_Manager.m_PeerType != NetworkManager::kServer)
    {
        m_Manager.NetworkError(Format("Unhandled message %d from %s", kProxyRelayed, sender.ToString().c_str()));
        return;
    }
    m_Manager.m_Scratch.SetData(m_Manager.m_Packet->data, m_Manager.m_Packet->length);
    m_Manager.m_Scratch.IgnoreBytes(1);
    SystemAddress source;
    uint8_t inner = 0;
    if (!ReadSystemAddress(m_Manager.m_Scratch, source) || !m_Manager.m_Scratch.Read(inner))
    {
        // The inner number may not have been read at this point, so -1 is logged in its place.
        m_Manager.NetworkError(Format("Unhandled relayed message %d from %s", -1, sender.ToString().c_str()));
        return;
    }
    if (inner == ID_TIMESTAMP)
    {
        // A timestamped message carries its real number behind the time. The 7 wrapper bytes, 1
        // marker byte and 8 bytes of time put it at index 16, so at least 17 bytes must be there
        // before it is read.
        if (m_Manager.m_Packet->length < 17)
        {
            m_Manager.NetworkError(Format("Unhandled relayed message %d from %s", inner, source.ToString().c_str()));
            return;
        }
        inner = m_Manager.m_Packet->data[16];
    }
    switch (inner)
    {
    case kStateUpdate:
    case kInitialState:
        m_Manager.NetworkLog(Format("State update from client %s, through proxy", source.ToString().c_str()));
        // The offset is in bits: 7 * 8 = 56 goes back to the first byte of the client's message,
        // so HandleStateMessage starts at the same place as with a direct packet.
        m_Manager.m_Scratch.SetReadOffset(7 * 8);
        m_Manager.m_Views->HandleStateMessage(m_Manager.m_Scratch, source);
        return;
    case ID_RPC:
    {
        // Leaving out the wrapper gives the peer a packet that starts where a direct one would,
        // and source names the real caller.
        const std::string error = m_Manager.m_Peer->HandleRPCPacket(m_Manager.m_Packet->data + 7, m_Manager.m_Packet->length - 7, source);
        if (!error.empty())
            m_Manager.NetworkError(Format("Error receiving proxy RPC: %s", error.c_str()));
        return;
    }
    case ID_DISCONNECTION_NOTIFICATION:
        m_Manager.NetworkInfo(Format("A proxied client has disconnected from this server. Player ID %d, IP %s", m_Manager.PlayerIDFromAddress(source),
                              source.ToString().c_str()));
        // The player is removed by its own address; the link to the proxy is left alone, since
        // other relayed players may use it.
        m_Manager.RemovePlayer(source);
        return;
    case kClientInitRequest:
    {
        // A relayed request has one more number ahead of the client's protocol version. Reading it
        // here leaves the stream where HandleClientInit expects it.
        int32_t proxyVersion = 0;
        m_Manager.m_Scratch.Read(proxyVersion);
        m_Manager.NetworkLog(Format("Proxy version %d", proxyVersion));
        HandleClientInit(m_Manager.m_Scratch, source, true);
        return;
    }
    default:
        m_Manager.NetworkError(Format("Unhandled relayed message %d from %s", inner, source.ToString().c_str()));
        return;
    }
}

// Takes the proxy's answer to the request sent in HandleConnectionAccepted. A readable answer
// leads to kServerInitialized in both outcomes, and its argument tells them apart: -1 without a
// relay port, -2 with one.
void NetworkMessages::HandleProxyInit()
{
    const SystemAddress sender = m_Manager.m_Packet->systemAddress;
    if (!m_Manager.m_UseProxy || sender != m_Manager.m_ProxyAddress || m_Manager.m_PeerType != NetworkManager::kServer)
    {
        m_Manager.NetworkError(Format("Unhandled message %d from %s", kProxyServerInit, sender.ToString().c_str()));
        return;
    }
    m_Manager.m_Scratch.SetData(m_Manager.m_Packet->data, m_Manager.m_Packet->length);
    m_Manager.m_Scratch.IgnoreBytes(1);
    int32_t version = 0;
    uint16_t port = 0;
    if (!m_Manager.m_Scratch.Read(version) || !m_Manager.m_Scratch.Read(port))
    {
        m_Manager.NetworkError(Format("Unhandled message %d from %s", kProxyServerInit, sender.ToString().c_str()));
        return;
    }
    m_Manager.NetworkLog(Format("Proxy version %d", version));
    if (port == 0)
    {
        m_Manager.NetworkLog("Failed to initialize relay service from proxy server. No available ports reported.");
        m_Manager.SendToAll(kServerInitialized, -1);
        return;
    }
    // Stored before receivers are told. They get -2, the number for which GetPort returns this
    // port, and may ask for it right away.
    m_Manager.m_RelayPort = port;
    m_Manager.NetworkLog(Format("Successfully initialized relay service from proxy server. Using port %u.", unsigned(port)));
    m_Manager.SendToAll(kServerInitialized, -2);
}

// Cleans up after a connection was closed or lost. messageID goes on to the receivers on a client,
// so they can tell the two apart. A client ignores the loss of an address that is neither its
// proxy nor its server.
void NetworkMessages::HandleLost(int messageID)
{
    const SystemAddress sender = m_Manager.m_Packet->systemAddress;
    // Tested first because connecting to the proxy creates no player record, so on a server
    // RemovePlayer would find nothing and log an error. A client loses its server together with
    // the proxy, while a server only logs the loss.
    if (m_Manager.m_UseProxy && sender == m_Manager.m_ProxyAddress)
    {
        m_Manager.NetworkLog(Format("Lost connection to proxy server at %s", sender.ToString().c_str()));
        if (m_Manager.m_PeerType == NetworkManager::kClient)
        {
            m_Manager.SendToAll(kDisconnectedFromServer, messageID);
            m_Manager.m_PeerType = NetworkManager::kDisconnected;
            m_Manager.m_Players.clear();
        }
        return;
    }
    if (m_Manager.m_PeerType == NetworkManager::kServer)
    {
        m_Manager.NetworkInfo(Format("A client has disconnected from this server. Player ID %d, IP %s", m_Manager.PlayerIDFromAddress(sender),
                              sender.ToString().c_str()));
        m_Manager.RemovePlayer(sender);
    }
    else if (m_Manager.m_PeerType == NetworkManager::kClient && sender == m_Manager.m_ServerAddress)
    {
        NetworkPlainLog("The server has disconnected from the client. Most likely the server has shut down.");
        // Receivers run while the peer still counts as a client and the server's record is in the
        // table; both are cleared afterwards.
        m_Manager.SendToAll(kDisconnectedFromServer, messageID);
        m_Manager.m_PeerType = NetworkManager::kDisconnected;
        m_Manager.m_Players.clear();
    }
}

// Dispatches the manager's current packet by its message number; an unknown number is logged and
// dropped. m_Packet must stay valid until this returns, because the handlers read it again.
void NetworkMessages::ProcessPacket(int messageID)
{
    const SystemAddress sender = m_Manager.m_Packet->systemAddress;
    const std::string from = sender.ToString();
    switch (messageID)
    {
    case ID_INTERNAL_PING:
        return;
    case ID_RPC:
    {
        const std::string error = m_Manager.m_Peer->HandleRPCPacket(m_Manager.m_Packet->data, m_Manager.m_Packet->length, sender);
        if (!error.empty())
            m_Manager.NetworkError(error);
        return;
    }
    case ID_CONNECTION_REQUEST_ACCEPTED:
        // The services are asked first, since a connection they claim must not be sent a client
        // init request.
        if (!m_Manager.m_Services->HandleFacilitatorAccepted())
            HandleConnectionAccepted();
        return;
    case ID_CONNECTION_ATTEMPT_FAILED:
        NetworkPlainError(Format("The connection request to %s failed. Are you sure the server can be connected to?", from.c_str()));
        m_Manager.FailToConnect(ID_CONNECTION_ATTEMPT_FAILED);
        return;
    case ID_ALREADY_CONNECTED:
        m_Manager.NetworkError(Format("Failed to connect to %s because this system is already connected. This can occur when the network connection is disconnected too quickly for the remote system to receive the disconnect notification, for example when using Network.Disconnect(0).", from.c_str()));
        m_Manager.FailToConnect(ID_ALREADY_CONNECTED);
        return;
    case ID_NEW_INCOMING_CONNECTION:
        // Must come before the server check, which would close the tester's connection on a peer
        // that is not a server.
        if (m_Manager.m_Services->HandleTesterConnected())
            return;
        // A server only logs the connection here. The player is registered later, when its init
        // request arrives.
        if (m_Manager.m_PeerType != NetworkManager::kServer)
        {
            m_Manager.m_Peer->CloseConnection(sender, true, 0, LOW_PRIORITY);
            m_Manager.NetworkError("New incoming connection but not a server.");
        }
        else
            m_Manager.NetworkInfo(Format("New connection established (%s)", from.c_str()));
        return;
    case ID_NO_FREE_INCOMING_CONNECTIONS:
        NetworkPlainError("The system we attempted to connect to is not accepting new connections.");
        m_Manager.FailToConnect(ID_NO_FREE_INCOMING_CONNECTIONS);
        return;
    case ID_DISCONNECTION_NOTIFICATION:
    case ID_CONNECTION_LOST:
        // A loss that the services claim as their own must not remove a player or end the session.
        if (!m_Manager.m_Services->IgnoreServiceLoss())
            HandleLost(messageID);
        return;
    case ID_NAT_TARGET_NOT_CONNECTED:
    case ID_NAT_CONNECTION_TO_TARGET_LOST:
    case ID_NAT_PUNCHTHROUGH_FAILED:
    case ID_NAT_PUNCHTHROUGH_SUCCEEDED:
        m_Manager.m_Services->HandleNatMessage(messageID);
        return;
    case ID_RSA_PUBLIC_KEY_MISMATCH:
        NetworkPlainError("We preset an RSA public key which does not match what the system we connected to is using.");
        m_Manager.FailToConnect(ID_RSA_PUBLIC_KEY_MISMATCH);
        return;
    case ID_CONNECTION_BANNED:
        NetworkPlainError("We are banned from the system we attempted to connect to.");
        m_Manager.FailToConnect(ID_CONNECTION_BANNED);
        return;
    case ID_INVALID_PASSWORD:
        if (m_Manager.FromProxy())
            NetworkPlainError("The proxy server is using a password and has refused our connection because we did not set it correctly.");
        else
            NetworkPlainError("The remote system is using a password and has refused our connection because we did not set the correct password.");
        m_Manager.FailToConnect(ID_INVALID_PASSWORD);
        return;
    case ID_MODIFIED_PACKET:
        NetworkPlainError("A packet has been tampered with in transit.");
        return;
    case ID_PONG:
        NetworkPlainLog(Format("Received pong from %s", from.c_str()));
        if (m_Manager.m_WaitingForTargets)
        {
            // Cleared before connecting, so that a second pong is only logged and does not start
            // another connection.
            m_Manager.m_WaitingForTargets = false;
            m_Manager.ConnectInternal(sender.ToString(false), sender.port, m_Manager.m_ConnectPassword);
        }
        return;
    case kStateUpdate:
    case kInitialState:
        m_Manager.m_Scratch.SetData(m_Manager.m_Packet->data, m_Manager.m_Packet->length);
        m_Manager.m_Views->HandleStateMessage(m_Manager.m_Scratch, sender);
        return;
    case kClientInitReply:
        HandleClientInitReply();
        return;
    case kRemoveRPCs:
        m_Manager.m_RPCs->HandleRemoveRPCs();
        return;
    case kClientInitRequest:
    {
        // The request gets a stream of its own, as HandleClientInit builds its reply in m_Scratch.
        // The address argument is ignored when relayed is false.
        BitStream request(m_Manager.m_Packet->data, m_Manager.m_Packet->length);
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
        m_Manager.NetworkError(Format("Unhandled message %d from %s", messageID, from.c_str()));
        return;
    }
}

