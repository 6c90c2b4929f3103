/*
 * Sends remote calls to other peers and, on the server, keeps some of them for players who join
 * later. A client sends its calls to the server or its proxy, while the server broadcasts its own
 * and passes on those of clients. Calls with the buffer bit set in mode go into m_RPCBuffer, which
 * SendRPCBuffer replays to a new player and RemoveRPCs thins out. A relayed player is reached by
 * sending to the proxy's address, with a relay number and the player's address added.
 */
#include "Runtime/Network/Private/NetworkRPCs.h"

#include "Runtime/Network/NetworkManager.h"

#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/Instantiate.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Network/ScriptRPC.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include "Runtime/Network/Private/NetworkLogging.h"

using NetworkLogging::RPCPlainError;

namespace
{
// The first value leads the removal request, which ProcessPacket knows as kRemoveRPCs, so the two
// must stay equal. The other two go with calls sent by way of the proxy and give the direction, to
// the server or to a player.
enum { kRemoveRPCsMessage = 130, kRelayToServer = 133, kRelayToPlayer = 134 };

} // namespace

NetworkRPCs::NetworkRPCs(NetworkManager& manager) : m_Manager(manager)
{
}

// Starts a call made on this peer. A client passes it to the server and does not look at mode; the
// server sends it to its players and may buffer it. When the peer is neither, nothing happens.
void NetworkRPCs::PerformRPC(const std::string& name, int mode, const BitStream& payload, const NetworkViewID& viewID, int group)
{
    const int64_t now = m_Manager.m_Peer->GetClockMS();
    if (m_Manager.m_PeerType == NetworkManager::kClient)
    {
        if (m_Manager.m_UseProxy && m_Manager.IsSendingEnabled(m_Manager.m_ServerAddress, group))
        {
            m_Manager.NetworkLog(Format("Performing proxied RPC '%s' to server %s", name.c_str(), m_Manager.m_ServerAddress.ToString().c_str()));
            if (!m_Manager.m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_Manager.m_ProxyAddress, &now, kRelayToServer, m_Manager.m_ServerAddress))
                m_Manager.NetworkError(Format("Couldn't send proxied RPC function '%s' to proxy server\n", name.c_str()));
        }
        else if (!m_Manager.m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_Manager.m_ServerAddress, false, &now))
            m_Manager.NetworkError(Format("Couldn't send RPC function '%s' to server\n", name.c_str()));
    }
    else if (m_Manager.m_PeerType == NetworkManager::kServer)
    {
        // The unassigned address fills the excluded parameter because the server's own call has no
        // sending player to leave out.
        BroadcastRPC(name, payload, UNASSIGNED_SYSTEM_ADDRESS, &now, group);
        m_Manager.NetworkInfo(Format("Sent RPC call '%s' to all connected clients\n", name.c_str()));
        // The bit with value 4 asks for buffering: mode 5 (4 + 1) is buffered, mode 1 is not.
        if ((mode & 4) != 0)
            AddToBuffer(name, viewID, m_Manager.m_PlayerID, group, payload);
    }
}

// Sends to one player by one of three routes: client through proxy, server to a relayed player, or
// direct. If the group is disabled for that player, the call is dropped and false is not reported,
// as there is no return value.
void NetworkRPCs::PerformRPCSpecificTarget(const std::string& name, const NetworkPlayerRecord& player, const BitStream& payload, int group)
{
    if (!m_Manager.IsSendingEnabled(player.address, group))
        return;
    const int64_t now = m_Manager.m_Peer->GetClockMS();
    bool sent;
    if (m_Manager.m_PeerType == NetworkManager::kClient && m_Manager.m_UseProxy)
    {
        m_Manager.NetworkLog(Format("Client sending specific target RPC '%s' to %s", name.c_str(), player.address.ToString().c_str()));
        sent = m_Manager.m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_Manager.m_ProxyAddress, &now, kRelayToServer, m_Manager.m_ServerAddress);
    }
    else if (m_Manager.m_PeerType == NetworkManager::kServer && player.relayed)
    {
        m_Manager.NetworkLog(Format("Server sending specific target RPC '%s' to %s", name.c_str(), player.address.ToString().c_str()));
        sent = m_Manager.m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_Manager.m_ProxyAddress, &now, kRelayToPlayer, player.address);
    }
    else
        sent = m_Manager.m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, player.address, false, &now);
    if (!sent)
        m_Manager.NetworkError(Format("Couldn't send RPC function '%s'\n", name.c_str()));
}

void NetworkRPCs::BroadcastRPC(const std::string& name, const BitStream& payload, const SystemAddress& excluded, const int64_t* timestamp,
                               int group)
{
    // The loop runs over a copy, so a change to m_Players during the sends cannot invalidate it.
    // Flags and masks are therefore those from the start of the broadcast.
    const std::vector<NetworkPlayerRecord> players = m_Manager.m_Players;
    for (const NetworkPlayerRecord& player : players)
    {
        // The range tests stand before the shift, so a group outside 0 to 31 reaches nobody and is
        // never used as a shift count.
        if (player.address == excluded || player.disconnected || group < 0 || group > 31 || ((player.sendGroups >> group) & 1) == 0)
            continue;
        if (player.relayed)
        {
            // A failed send is logged and the loop goes on, so one bad link does not keep the call
            // from the other players.
            if (!m_Manager.m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_Manager.m_ProxyAddress, timestamp, kRelayToPlayer, player.address))
                m_Manager.NetworkError(Format("Couldn't send RPC function '%s' through proxy\n", name.c_str()));
        }
        else if (!m_Manager.m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, player.address, false, timestamp))
            m_Manager.NetworkError(Format("Couldn't send RPC function '%s'\n", name.c_str()));
    }
}

// Passes a client's call on from the server. The caller's timestamp is kept, where the other
// senders here take the current time.
void NetworkRPCs::RelayRPC(const std::string& name, int mode, const NetworkViewID& viewID, int group, int64_t timestamp,
                           const SystemAddress& sender, const BitStream& payload)
{
    m_Manager.NetworkLog(Format("Relay RPC - name: %s - mode %d - sender %s", name.c_str(), mode & 3, sender.ToString().c_str()));
    if (m_Manager.m_PeerType != NetworkManager::kServer)
        return;
    // The low two bits of mode choose the recipients, and only 1 and 2 are sent on to the others.
    // Mode 5 is sent on and buffered, since 5 & 3 = 1 and 5 & 4 = 4; mode 4 is only buffered.
    if ((mode & 3) == 1 || (mode & 3) == 2)
        BroadcastRPC(name, payload, sender, &timestamp, group);
    // Stored under the client's player number, so the per-player cap and that client's later
    // removal requests apply to it.
    if ((mode & 4) != 0)
        AddToBuffer(name, viewID, m_Manager.PlayerIDFromAddress(sender), group, payload);
}

// Passes a call on to one player, through the proxy if that player is relayed. An unknown number
// is logged and nothing is sent.
void NetworkRPCs::RelayRPCToPlayer(const std::string& name, int targetPlayer, const BitStream& payload)
{
    const NetworkPlayerRecord* player = m_Manager.FindPlayer(targetPlayer);
    if (player == nullptr)
    {
        m_Manager.NetworkError(Format("Couldn't relay RPC call '%s' because the player %d is not connected", name.c_str(), targetPlayer));
        return;
    }
    const int64_t now = m_Manager.m_Peer->GetClockMS();
    bool sent;
    if (player->relayed)
    {
        m_Manager.NetworkLog(Format("Server sending proxied relay specific target RPC '%s' to %s", name.c_str(), player->address.ToString().c_str()));
        sent = m_Manager.m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_Manager.m_ProxyAddress, &now, kRelayToPlayer, player->address);
    }
    else
        sent = m_Manager.m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, player->address, false, &now);
    if (!sent)
        m_Manager.NetworkError(Format("Couldn't relay RPC call '%s'", name.c_str()));
}

// Keeps a call for players who join later. How many a sender has is counted from the buffer each
// time, so RemoveRPCs makes room again without a counter to update.
void NetworkRPCs::AddToBuffer(const std::string& name, const NetworkViewID& viewID, int sender, int group, const BitStream& payload)
{
    // The cap guards against remote peers; the server's own calls are always kept.
    const long kept = sender == m_Manager.m_PlayerID ? 0 : std::count_if(m_Manager.m_RPCBuffer.begin(), m_Manager.m_RPCBuffer.end(), [&](const BufferedRPC& r) { return r.sender == sender; });
    // With a cap of 100, a sender with 99 kept calls can add one more; at 100 the next is turned
    // away.
    if (sender != m_Manager.m_PlayerID && kept >= m_Manager.m_MaxBufferedPerPlayer)
    {
        // The call still runs; it is only not kept for later players.
        if (std::find(m_Manager.m_FullBufferLogged.begin(), m_Manager.m_FullBufferLogged.end(), sender) == m_Manager.m_FullBufferLogged.end())
        {
            // Remembers the sender, so the error is logged once and not for each further call.
            m_Manager.m_FullBufferLogged.push_back(sender);
            m_Manager.NetworkError(Format("Player %d has %d buffered RPC calls, the most one player may keep; later ones are not buffered", sender,
                                   m_Manager.m_MaxBufferedPerPlayer));
        }
        return;
    }
    BufferedRPC entry;
    entry.name = name;
    entry.viewID = viewID;
    entry.sender = sender;
    entry.group = group;
    entry.payload = payload;
    // Rewinds the stored payload, so that it is read from its start however far the caller had
    // got.
    entry.payload.ResetReadPointer();
    m_Manager.m_RPCBuffer.push_back(std::move(entry));
    // Uses name because entry has been moved from and its contents can no longer be relied on.
    m_Manager.NetworkInfo(Format("Added RPC '%s' to buffer.", name.c_str()));
}

// Replays the buffer to one player, oldest call first, since new entries are added at the end and
// removal keeps the order. The calls go out with the current time, as the entries hold no time of
// their own.
void NetworkRPCs::SendRPCBuffer(const NetworkPlayerRecord& player)
{
    const int64_t now = m_Manager.m_Peer->GetClockMS();
    for (const BufferedRPC& entry : m_Manager.m_RPCBuffer)
    {
        if (player.relayed)
        {
            if (!m_Manager.m_Peer->RPC(entry.name.c_str(), &entry.payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_Manager.m_ProxyAddress, &now, kRelayToPlayer,
                             player.address))
                RPCPlainError("Couldn't send buffered RPCs to proxied client");
        }
        else if (!m_Manager.m_Peer->RPC(entry.name.c_str(), &entry.payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, player.address, false, &now))
            RPCPlainError("Couldn't send buffered RPCs to client");
    }
}

// Removes buffered calls that match player, view and group together. A player of -1 and an
// unassigned viewID match everything; groupMask needs a bit for each wanted group, so 5 selects
// groups 0 and 2. A client has no say over the buffer itself and sends the request to the server.
void NetworkRPCs::RemoveRPCs(int player, const NetworkViewID& viewID, uint32_t groupMask)
{
    if (m_Manager.m_PeerType == NetworkManager::kClient)
    {
        m_Manager.m_Scratch.Reset();
        m_Manager.m_Scratch.Write(uint8_t(kRemoveRPCsMessage));
        // HandleRemoveRPCs reads player, view ID and mask in this same order.
        m_Manager.m_Scratch.Write(int32_t(player));
        viewID.Write(m_Manager.m_Scratch);
        m_Manager.m_Scratch.Write(groupMask);
        if (!m_Manager.SendEngineMessage(m_Manager.m_Scratch, m_Manager.m_ServerAddress))
            m_Manager.NetworkError("Failed to send remove RPCs command to network");
        else
            m_Manager.NetworkInfo("Sent remove RPCs player command to server");
        return;
    }
    int removed = 0;
    // The index moves on only when nothing was erased, because erasing shifts the next entry into
    // position i.
    for (size_t i = 0; i < m_Manager.m_RPCBuffer.size();)
    {
        const BufferedRPC& entry = m_Manager.m_RPCBuffer[i];
        const bool groupMatches = entry.group >= 0 && entry.group <= 31 && ((groupMask >> entry.group) & 1) != 0;
        if (groupMatches && (viewID.IsUnassigned() || entry.viewID == viewID) && (player == -1 || entry.sender == player))
        {
            // Logged before the erase, since entry refers to the element that is about to go.
            m_Manager.NetworkInfo(Format("RPC %s with %s, player ID %d and group %d, removed from RPC buffer.", entry.name.c_str(),
                                  entry.viewID.ToString().c_str(), entry.sender, entry.group));
            m_Manager.m_RPCBuffer.erase(m_Manager.m_RPCBuffer.begin() + static_cast<long>(i));
            ++removed;
        }
        else
            ++i;
    }
    m_Manager.NetworkInfo(Format("%d RPC function were removed with RemoveRPC", removed));
}

// Server side of a client's removal request. The player number in the message is read only to
// reach the fields behind it; the number used comes from the packet's address.
void NetworkRPCs::HandleRemoveRPCs()
{
    BitStream stream(m_Manager.m_Packet->data, m_Manager.m_Packet->length);
    stream.IgnoreBytes(1);
    int32_t player = 0;
    NetworkViewID viewID;
    uint32_t mask = 0;
    if (m_Manager.m_PeerType != NetworkManager::kServer || !stream.Read(player) || !viewID.Read(stream) || !stream.Read(mask))
    {
        m_Manager.NetworkError(Format("Unhandled message %d from %s", kRemoveRPCsMessage, m_Manager.m_Packet->systemAddress.ToString().c_str()));
        return;
    }
    // A client removes only the calls it buffered itself.
    const int sender = m_Manager.PlayerIDFromAddress(m_Manager.m_Packet->systemAddress);
    // Without this test, the -1 of an unknown address would reach RemoveRPCs, where it matches the
    // calls of every player.
    if (sender < 0)
        return;
    RemoveRPCs(sender, viewID, mask);
}

