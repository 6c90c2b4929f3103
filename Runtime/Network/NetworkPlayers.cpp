/*
 * Looks up and changes the manager's table of connected players. Records are found by player
 * number or address with a linear search, and each holds two 32-bit masks with one bit per group,
 * for sending and for receiving. NetworkMessages adds records when a client joins; RemovePlayer
 * takes them out and frees the init index that LowestFreeInitIndex handed out.
 */
#include "Runtime/Network/Private/NetworkPlayers.h"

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

NetworkPlayers::NetworkPlayers(NetworkManager& manager) : m_Manager(manager)
{
}

// Each group is one bit: group 3 is 1u << 3 = 8, set with | 8 and cleared with & ~8. Numbers
// outside 0 to 31 are ignored, because shifting a 32-bit value by 32 or more is undefined.
void NetworkPlayers::SetSendingGlobal(int group, bool enabled)
{
    if (group < 0 || group > 31)
        return;
    if (enabled)
        m_Manager.m_SendingGroups |= 1u << group;
    else
        m_Manager.m_SendingGroups &= ~(1u << group);
}

// Changes the mask of one player, which BroadcastRPC tests before each send. An unknown player is
// logged as an error, but a group out of range is dropped silently.
void NetworkPlayers::SetSendingSpecific(int player, int group, bool enabled)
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
    m_Manager.NetworkInfo(Format(enabled ? "Enabling sending group %d for player %d" : "Disabling sending group %d for player %d", group, player));
}

void NetworkPlayers::SetReceivingEnabled(int player, int group, bool enabled)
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

// Reads the player's own mask; m_SendingGroups plays no part here. An unknown address counts as
// disabled. The range tests run before the shift: with sendGroups 8, group 3 gives true and group
// 2 false.
bool NetworkPlayers::IsSendingEnabled(const SystemAddress& address, int group)
{
    NetworkPlayerRecord* record = FindPlayer(address);
    if (record == nullptr)
    {
        m_Manager.NetworkInfo(Format("NetworkPlayer instance not found for address %s, probably not connected", address.ToString().c_str()));
        return false;
    }
    return group >= 0 && group <= 31 && (record->sendGroups >> group) & 1;
}

bool NetworkPlayers::IsReceivingEnabled(const SystemAddress& address, int group) const
{
    for (const NetworkPlayerRecord& r : m_Manager.m_Players)
        if (r.address == address)
            return group >= 0 && group <= 31 && (r.receiveGroups >> group) & 1;
    return false;
}

// The pointer leads into the m_Players vector, so adding or removing a player can invalidate it.
// Use it at once and do not keep it.
NetworkPlayerRecord* NetworkPlayers::FindPlayer(int playerID)
{
    for (NetworkPlayerRecord& r : m_Manager.m_Players)
        if (r.playerID == playerID)
            return &r;
    return nullptr;
}

NetworkPlayerRecord* NetworkPlayers::FindPlayer(const SystemAddress& address)
{
    for (NetworkPlayerRecord& r : m_Manager.m_Players)
        if (r.address == address)
            return &r;
    return nullptr;
}

// Returns -1 for an address without a record. Test for that before passing the result to
// RemoveRPCs, where -1 matches every sender.
int NetworkPlayers::PlayerIDFromAddress(const SystemAddress& address) const
{
    for (const NetworkPlayerRecord& r : m_Manager.m_Players)
        if (r.address == address)
            return r.playerID;
    return -1;
}

int NetworkPlayers::GetLastPing(int player) const
{
    // A relayed player is reached through the proxy, so the peer is asked for the ping of that
    // link; the rest of the way to the player is not included.
    for (const NetworkPlayerRecord& r : m_Manager.m_Players)
        if (r.playerID == player)
            return m_Manager.m_Peer->GetLastPing(r.relayed ? m_Manager.m_ProxyAddress : r.address);
    return -1;
}

int NetworkPlayers::GetAveragePing(int player) const
{
    return GetLastPing(player);
}

std::string NetworkPlayers::GetIPAddress(int player) const
{
    // On a server that uses a proxy, -2 stands for its relayed endpoint. In other states -2 is
    // searched for like a normal number, and no match gives an empty string.
    if (player == -2 && m_Manager.m_PeerType == NetworkManager::kServer && m_Manager.m_UseProxy)
        return m_Manager.m_ProxyAddress.ToString(false);
    for (const NetworkPlayerRecord& r : m_Manager.m_Players)
        if (r.playerID == player)
            return r.address.ToString(false);
    return "";
}

int NetworkPlayers::GetPort(int player) const
{
    // This is the port that HandleProxyInit stored; it belongs with the proxy address that
    // GetIPAddress returns for -2.
    if (player == -2 && m_Manager.m_PeerType == NetworkManager::kServer && m_Manager.m_UseProxy)
        return m_Manager.m_RelayPort;
    for (const NetworkPlayerRecord& r : m_Manager.m_Players)
        if (r.playerID == player)
            return r.address.port;
    return 0;
}

std::string NetworkPlayers::GetGUID(int player) const
{
    if (player == -2 && m_Manager.m_PeerType == NetworkManager::kServer && m_Manager.m_UseProxy)
        return m_Manager.m_Peer->GetGuidFromSystemAddress(m_Manager.m_ProxyAddress).ToString();
    for (const NetworkPlayerRecord& r : m_Manager.m_Players)
        if (r.playerID == player)
            return r.guid;
    return "0";
}

// Finds a free slot and marks it taken in one step, so the next call cannot return it too. With
// slots {true, false, true} the result is 1; with {true, true} the list grows and the result is 2.
int NetworkPlayers::LowestFreeInitIndex()
{
    for (size_t i = 0; i < m_Manager.m_InitIndices.size(); ++i)
        if (!m_Manager.m_InitIndices[i])
        {
            m_Manager.m_InitIndices[i] = true;
            return static_cast<int>(i);
        }
    m_Manager.m_InitIndices.push_back(true);
    return static_cast<int>(m_Manager.m_InitIndices.size()) - 1;
}

void NetworkPlayers::RemovePlayer(const SystemAddress& address)
{
    for (size_t i = 0; i < m_Manager.m_Players.size(); ++i)
    {
        if (m_Manager.m_Players[i].address != address)
            continue;
        // Set before the receivers run, because the record is still in the table then and
        // BroadcastRPC skips players with this flag.
        m_Manager.m_Players[i].disconnected = true;
        const int playerID = m_Manager.m_Players[i].playerID;
        // A later player can get the same init index. Without this reset the views would treat
        // that player as having received their initial state already.
        for (NetworkView* view : m_Manager.m_AllViews)
            view->SetInitialStateSent(m_Manager.m_Players[i].initIndex, false);
        m_Manager.m_BatchRequests.erase(playerID);
        m_Manager.SendToAll(kPlayerDisconnected, playerID);
        // The receivers may have changed the table.
        for (size_t j = 0; j < m_Manager.m_Players.size(); ++j)
        {
            if (m_Manager.m_Players[j].playerID != playerID)
                continue;
            // The index is freed only after the receivers have run, so a player added in the
            // meantime cannot be given the same one.
            const int index = m_Manager.m_Players[j].initIndex;
            if (index >= 0 && static_cast<size_t>(index) < m_Manager.m_InitIndices.size())
                m_Manager.m_InitIndices[index] = false;
            m_Manager.m_Players.erase(m_Manager.m_Players.begin() + j);
            break;
        }
        return;
    }
    NetworkPlainError("A client which was not in the connected player list disconnected. ???");
}

