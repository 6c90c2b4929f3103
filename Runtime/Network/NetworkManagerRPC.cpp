/*
 * Sends, relays, buffers and receives remote calls for the network manager, and builds networked
 * instantiate, destroy and view ID batch handling on top of them. A client sends its calls to the
 * server, directly or through a proxy; the server checks them, runs them, passes them to the other
 * players and may keep them in m_RPCBuffer for replay to a single player through SendRPCBuffer.
 * Instantiate writes one payload that both the remote handler and the local InstantiateFromPayload
 * parse, so every peer assigns the same view IDs in the same traversal order. The static RPC
 * handlers reach the shared state through GetNetworkManagerPtr and check the sender against the
 * peer type before acting. View ownership comes from m_Allocator, which the batch request handler
 * fills on the server and the batch receive handler fills on a client.
 */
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

namespace
{
// The first value is the leading byte of the message RemoveRPCs sends, and the two relay values go
// to the peer's RPC call when a proxy is used. kNoComponentIndex is no message: it is the largest
// uint8_t and marks a payload that names the game object itself, so component indexes on the wire
// run from 0 to 254.
enum { kRemoveRPCsMessage = 130, kRelayToServer = 133, kRelayToPlayer = 134, kNoComponentIndex = 255 };
const size_t kMinViewIDBits = 16;

void RPCPlainError(const std::string& message)
{
    // __FILE__ and __LINE__ expand here, so the log names this helper and not its caller; the
    // message text has to tell where the problem arose.
    LogMessageString(message, 0, __FILE__, __LINE__, kError);
}

void RPCPlainLog(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kLog);
}

// The call's bits exactly, read from the start.
BitStream ParameterStream(const RPCParameters& p)
{
    BitStream stream;
    // The length is in bits, not bytes. Rounding up to whole bytes would make padding count as
    // unread data and would pass it on when a handler relays this stream.
    stream.SetBits(p.input, p.numberOfBitsOfData);
    return stream;
}

// Walks depth first: the views on this object in component order, then each child's subtree in
// child order. Instantiate hands out IDs in this order on the prefab and InstantiateFromPayload
// assigns them in this order on the clone, so a change to the order must reach all peers at once
// or IDs land on the wrong views.
void CollectViews(Transform& transform, std::vector<NetworkView*>& views)
{
    if (Vorna::GameObject* go = transform.GetGameObject())
        for (int i = 0; i < go->GetComponentCount(); ++i)
            if (NetworkView* view = CastByClassID<NetworkView>(go->GetComponentAtIndex(i)))
                views.push_back(view);
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
        if (Transform* child = transform.GetChild(i))
            CollectViews(*child, views);
}

// Parsed form of the instantiate message, with fields in wire order. viewIDs points at stackIDs or
// at heapIDs, and the first viewIDCount entries are the ones read.
struct InstantiatePayload
{
    int32_t group = 0;
    NetworkAssetGUID guid;
    uint8_t componentIndex = kNoComponentIndex;
    Vector3f position;
    Quaternionf rotation;
    // Few IDs stay on the stack: 12 bytes each plus 15 of slack below 2000.
    NetworkViewID stackIDs[(2000 - 15) / 12];
    // Owns the array when the IDs don't fit in stackIDs and frees it with the payload; viewIDs
    // itself owns nothing.
    std::unique_ptr<NetworkViewID[]> heapIDs;
    NetworkViewID* viewIDs = stackIDs;
    size_t viewIDCount = 0;

    InstantiatePayload() = default;
    // Copying is off because viewIDs may point into this object's own stackIDs; a member-wise copy
    // would keep pointing into the source.
    InstantiatePayload(const InstantiatePayload&) = delete;
    InstantiatePayload& operator=(const InstantiatePayload&) = delete;
};

// False for a payload that runs short; the count is bounded by the bits left.
bool ReadInstantiatePayload(BitStream& stream, InstantiatePayload& out)
{
    // Reads must follow the order in which Instantiate writes. Each later step is chained on ok,
    // so after the first short read nothing more is taken from the stream, and out is left partly
    // filled.
    bool ok = stream.Read(out.group);
    for (uint32_t& word : out.guid.data)
        ok = ok && stream.Read(word);
    ok = ok && stream.Read(out.componentIndex);
    ok = ok && stream.Read(out.position.x) && stream.Read(out.position.y) && stream.Read(out.position.z);
    ok = ok && stream.Read(out.rotation.x) && stream.Read(out.rotation.y) && stream.Read(out.rotation.z) && stream.Read(out.rotation.w);
    int32_t count = 0;
    ok = ok && stream.Read(count);
    // The count comes from the wire and sizes an allocation below, so it is checked first. At 16
    // bits or more per ID, 160 unread bits allow at most 10 IDs; a count of 11 or a negative one
    // is rejected.
    if (!ok || count < 0 || static_cast<size_t>(count) > stream.GetNumberOfUnreadBits() / kMinViewIDBits)
        return false;
    out.viewIDCount = static_cast<size_t>(count);
    // Must agree with the size of stackIDs, which is 1985 / 12 = 165 entries. A count of 165 gives
    // 1995 and stays on the stack; 166 gives 2007 and moves to the heap.
    if (12 * out.viewIDCount + 15 >= 2000)
    {
        out.heapIDs.reset(new NetworkViewID[out.viewIDCount]);
        out.viewIDs = out.heapIDs.get();
    }
    for (size_t i = 0; i < out.viewIDCount; ++i)
        if (!out.viewIDs[i].Read(stream))
            return false;
    return true;
}

// One hook for the whole process, not one per manager; null means that nobody is told about new
// objects.
NetworkManager::InstantiateMessageHook g_InstantiateMessageHook = nullptr;
} // namespace

void NetworkManager::SetInstantiateMessageHook(InstantiateMessageHook hook)
{
    // Replaces the former hook, and passing null turns the notification off.
    g_InstantiateMessageHook = hook;
}

// The names are the wire protocol: they must match the strings given to PerformRPC,
// PerformRPCSpecificTarget, BroadcastRPC and the peer's RPC call elsewhere in this code, on both
// ends of a connection.
void NetworkManager::RegisterInternalRPCs()
{
    RegisterRPC("__RPCNetworkInstantiate", &NetworkManager::RPCNetworkInstantiate);
    RegisterRPC("__RPCReceiveViewIDBatch", &NetworkManager::RPCReceiveViewIDBatch);
    RegisterRPC("__RPCRequestViewIDBatch", &NetworkManager::RPCRequestViewIDBatch);
    RegisterRPC("__RPCNetworkDestroy", &NetworkManager::RPCNetworkDestroy);
    RegisterScriptRPCs(*this);
}

void NetworkManager::AddToAllViews(NetworkView* view)
{
    // The search makes registering the same view twice harmless, at the cost of a linear scan per
    // call.
    if (std::find(m_AllViews.begin(), m_AllViews.end(), view) == m_AllViews.end())
        m_AllViews.push_back(view);
}

void NetworkManager::RemoveFromAllViews(NetworkView* view)
{
    // Shifts the remaining views down in their order and does nothing if the view isn't listed.
    m_AllViews.erase(std::remove(m_AllViews.begin(), m_AllViews.end(), view), m_AllViews.end());
}

// Takes one more than the highest scene ID among all registered views, so gaps aren't reused: with
// 1, 2 and 7 in use the result is 8. With no scene views it is 1, which keeps 0 free as the value
// ValidateSceneViewID rejects.
NetworkViewID NetworkManager::NewSceneViewID() const
{
    uint32_t highest = 0;
    for (const NetworkView* view : m_AllViews)
        if (view->GetViewID().IsSceneID())
            highest = std::max(highest, view->GetViewID().GetID());
    return NetworkViewID::SceneID(highest + 1, 0);
}

// Accepts id if it is a nonzero scene ID that no other view in the two sync lists holds. An
// accepted id isn't written to the view here; the view changes only when the id is refused and a
// new one is assigned.
void NetworkManager::ValidateSceneViewID(NetworkView* view, const NetworkViewID& id)
{
    bool valid = id.IsSceneID() && id.GetID() != 0;
    // The view itself is skipped, since it may already carry this id and would otherwise count as
    // its own duplicate.
    for (const std::vector<NetworkView*>* list : { &m_SyncViews, &m_NonSyncViews })
        for (const NetworkView* other : *list)
            if (valid && other != view && other->GetViewID() == id)
                valid = false;
    if (valid)
        return;
    RPCPlainLog(Format("Fixing invalid scene view ID %s", id.ToString().c_str()));
    view->SetViewID(NewSceneViewID());
}

// Lookup for callers that expect the view to exist: a miss is logged and returned as null, so each
// caller still has to test the result.
NetworkView* NetworkManager::FindView(const NetworkViewID& id) const
{
    NetworkView* view = ViewFromID(id);
    if (view == nullptr)
        RPCPlainError(Format("View ID %s not found during lookup. Strange behaviour may occur", id.ToString().c_str()));
    return view;
}

// Sends a call that starts on this peer. A client sends it to the server, and mode isn't part of
// what it sends; the server's handler picks the relay mode, as RPCNetworkInstantiate does. A
// server broadcasts whatever the low mode bits say, and bit 4 also buffers the call under its own
// player ID.
void NetworkManager::PerformRPC(const std::string& name, int mode, const BitStream& payload, const NetworkViewID& viewID, int group)
{
    const int64_t now = m_Peer->GetClockMS();
    if (m_PeerType == kClient)
    {
        if (m_UseProxy && IsSendingEnabled(m_ServerAddress, group))
        {
            NetworkLog(Format("Performing proxied RPC '%s' to server %s", name.c_str(), m_ServerAddress.ToString().c_str()));
            if (!m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_ProxyAddress, &now, kRelayToServer, m_ServerAddress))
                NetworkError(Format("Couldn't send proxied RPC function '%s' to proxy server\n", name.c_str()));
        }
        else if (!m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_ServerAddress, false, &now))
            NetworkError(Format("Couldn't send RPC function '%s' to server\n", name.c_str()));
    }
    else if (m_PeerType == kServer)
    {
        // UNASSIGNED_SYSTEM_ADDRESS is passed as the excluded address because the call began here,
        // so there is no sending player to leave out.
        BroadcastRPC(name, payload, UNASSIGNED_SYSTEM_ADDRESS, &now, group);
        NetworkInfo(Format("Sent RPC call '%s' to all connected clients\n", name.c_str()));
        if ((mode & 4) != 0)
            AddToBuffer(name, viewID, m_PlayerID, group, payload);
    }
}

void NetworkManager::PerformRPCSpecificTarget(const std::string& name, const NetworkPlayerRecord& player, const BitStream& payload, int group)
{
    // A target whose group is disabled for sending is skipped without an error, so a return from
    // this method doesn't show that anything was sent.
    if (!IsSendingEnabled(player.address, group))
        return;
    const int64_t now = m_Peer->GetClockMS();
    bool sent;
    if (m_PeerType == kClient && m_UseProxy)
    {
        NetworkLog(Format("Client sending specific target RPC '%s' to %s", name.c_str(), player.address.ToString().c_str()));
        sent = m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_ProxyAddress, &now, kRelayToServer, m_ServerAddress);
    }
    else if (m_PeerType == kServer && player.relayed)
    {
        NetworkLog(Format("Server sending specific target RPC '%s' to %s", name.c_str(), player.address.ToString().c_str()));
        sent = m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_ProxyAddress, &now, kRelayToPlayer, player.address);
    }
    else
        sent = m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, player.address, false, &now);
    if (!sent)
        NetworkError(Format("Couldn't send RPC function '%s'\n", name.c_str()));
}

// Sends to each connected player except the excluded address, and to those behind the proxy by way
// of m_ProxyAddress. timestamp may be null, as the destroy calls pass it. One failed send is
// logged and the loop goes on to the next player.
void NetworkManager::BroadcastRPC(const std::string& name, const BitStream& payload, const SystemAddress& excluded, const int64_t* timestamp,
                                  int group)
{
    // Loops over a copy, so changes to m_Players while sending can't invalidate the iteration.
    const std::vector<NetworkPlayerRecord> players = m_Players;
    for (const NetworkPlayerRecord& player : players)
    {
        // The range test on group has to come before the shift, because shifting by a negative
        // count is undefined. sendGroups holds one bit per group: a value of 5 lets groups 0 and 2
        // through and blocks group 1.
        if (player.address == excluded || player.disconnected || group < 0 || group > 31 || ((player.sendGroups >> group) & 1) == 0)
            continue;
        if (player.relayed)
        {
            if (!m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_ProxyAddress, timestamp, kRelayToPlayer, player.address))
                NetworkError(Format("Couldn't send RPC function '%s' through proxy\n", name.c_str()));
        }
        else if (!m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, player.address, false, timestamp))
            NetworkError(Format("Couldn't send RPC function '%s'\n", name.c_str()));
    }
}

// Server side of a call that came from a client. The two low bits of mode decide on the broadcast
// and bit 4 on buffering, independently: 6 does both, while 4 buffers without broadcasting. The
// sender is left out of the broadcast, and its own timestamp is passed on instead of the current
// time.
void NetworkManager::RelayRPC(const std::string& name, int mode, const NetworkViewID& viewID, int group, int64_t timestamp,
                              const SystemAddress& sender, const BitStream& payload)
{
    NetworkLog(Format("Relay RPC - name: %s - mode %d - sender %s", name.c_str(), mode & 3, sender.ToString().c_str()));
    if (m_PeerType != kServer)
        return;
    if ((mode & 3) == 1 || (mode & 3) == 2)
        BroadcastRPC(name, payload, sender, &timestamp, group);
    if ((mode & 4) != 0)
        AddToBuffer(name, viewID, PlayerIDFromAddress(sender), group, payload);
}

// Forwards a call to one player by ID. Unlike RelayRPC it stamps the call with this peer's current
// clock and never buffers it.
void NetworkManager::RelayRPCToPlayer(const std::string& name, int targetPlayer, const BitStream& payload)
{
    const NetworkPlayerRecord* player = FindPlayer(targetPlayer);
    if (player == nullptr)
    {
        NetworkError(Format("Couldn't relay RPC call '%s' because the player %d is not connected", name.c_str(), targetPlayer));
        return;
    }
    const int64_t now = m_Peer->GetClockMS();
    bool sent;
    if (player->relayed)
    {
        NetworkLog(Format("Server sending proxied relay specific target RPC '%s' to %s", name.c_str(), player->address.ToString().c_str()));
        sent = m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_ProxyAddress, &now, kRelayToPlayer, player->address);
    }
    else
        sent = m_Peer->RPC(name.c_str(), &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, player->address, false, &now);
    if (!sent)
        NetworkError(Format("Couldn't relay RPC call '%s'", name.c_str()));
}

// Keeps a call for SendRPCBuffer, filed under sender, view and group so that RemoveRPCs can find
// it again. With a cap of 100, a remote player's 101st call is dropped from the buffer; entries
// removed by RemoveRPCs free room again, because the count is taken anew for each call.
void NetworkManager::AddToBuffer(const std::string& name, const NetworkViewID& viewID, int sender, int group, const BitStream& payload)
{
    // The cap guards against remote peers; the server's own calls are always kept.
    const long kept = sender == m_PlayerID ? 0 : std::count_if(m_RPCBuffer.begin(), m_RPCBuffer.end(), [&](const BufferedRPC& r) { return r.sender == sender; });
    if (sender != m_PlayerID && kept >= m_MaxBufferedPerPlayer)
    {
        // The call still runs; it is only not kept for later players.
        if (std::find(m_FullBufferLogged.begin(), m_FullBufferLogged.end(), sender) == m_FullBufferLogged.end())
        {
            // Remembers the player so that a full buffer is reported once and not again for each
            // further call.
            m_FullBufferLogged.push_back(sender);
            NetworkError(Format("Player %d has %d buffered RPC calls, the most one player may keep; later ones are not buffered", sender,
                                   m_MaxBufferedPerPlayer));
        }
        return;
    }
    BufferedRPC entry;
    entry.name = name;
    entry.viewID = viewID;
    entry.sender = sender;
    entry.group = group;
    entry.payload = payload;
    // The copied stream may already have been read by a handler, so the stored one is rewound to
    // its start.
    entry.payload.ResetReadPointer();
    m_RPCBuffer.push_back(std::move(entry));
    NetworkInfo(Format("Added RPC '%s' to buffer.", name.c_str()));
}

// Replays the buffer to one player, oldest entry first. The order matters: an instantiate has to
// arrive before later calls that refer to the views it creates. All entries carry the same current
// timestamp, not the time of the original call.
void NetworkManager::SendRPCBuffer(const NetworkPlayerRecord& player)
{
    const int64_t now = m_Peer->GetClockMS();
    for (const BufferedRPC& entry : m_RPCBuffer)
    {
        if (player.relayed)
        {
            if (!m_Peer->RPC(entry.name.c_str(), &entry.payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, m_ProxyAddress, &now, kRelayToPlayer,
                             player.address))
                RPCPlainError("Couldn't send buffered RPCs to proxied client");
        }
        else if (!m_Peer->RPC(entry.name.c_str(), &entry.payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, player.address, false, &now))
            RPCPlainError("Couldn't send buffered RPCs to client");
    }
}

// Drops the buffered calls that match all three filters. Player -1 matches any sender, an
// unassigned view ID matches any view, and groupMask has one bit per group, so a mask of 5 selects
// groups 0 and 2. A client holds no authority over the buffer and sends the request to the server.
void NetworkManager::RemoveRPCs(int player, const NetworkViewID& viewID, uint32_t groupMask)
{
    if (m_PeerType == kClient)
    {
        // Must write the same fields in the same order as HandleRemoveRPCs reads them: message
        // byte, player, view ID, mask.
        m_Scratch.Reset();
        m_Scratch.Write(uint8_t(kRemoveRPCsMessage));
        m_Scratch.Write(int32_t(player));
        viewID.Write(m_Scratch);
        m_Scratch.Write(groupMask);
        if (!SendEngineMessage(m_Scratch, m_ServerAddress))
            NetworkError("Failed to send remove RPCs command to network");
        else
            NetworkInfo("Sent remove RPCs player command to server");
        return;
    }
    int removed = 0;
    for (size_t i = 0; i < m_RPCBuffer.size();)
    {
        const BufferedRPC& entry = m_RPCBuffer[i];
        const bool groupMatches = entry.group >= 0 && entry.group <= 31 && ((groupMask >> entry.group) & 1) != 0;
        if (groupMatches && (viewID.IsUnassigned() || entry.viewID == viewID) && (player == -1 || entry.sender == player))
        {
            // Logged before the erase, since entry refers into the vector and is invalid
            // afterwards.
            NetworkInfo(Format("RPC %s with %s, player ID %d and group %d, removed from RPC buffer.", entry.name.c_str(),
                                  entry.viewID.ToString().c_str(), entry.sender, entry.group));
            // The index stays put after an erase because the next entry slides into this slot;
            // advancing here would skip it.
            m_RPCBuffer.erase(m_RPCBuffer.begin() + static_cast<long>(i));
            ++removed;
        }
        else
            ++i;
    }
    NetworkInfo(Format("%d RPC function were removed with RemoveRPC", removed));
}

void NetworkManager::HandleRemoveRPCs()
{
    BitStream stream(m_Packet->data, m_Packet->length);
    // Steps over the message byte that RemoveRPCs wrote first.
    stream.IgnoreBytes(1);
    int32_t player = 0;
    NetworkViewID viewID;
    uint32_t mask = 0;
    // The player is read to move the stream on to the view ID, but its value isn't used; the
    // sender's address decides whose calls go.
    if (m_PeerType != kServer || !stream.Read(player) || !viewID.Read(stream) || !stream.Read(mask))
    {
        NetworkError(Format("Unhandled message %d from %s", kRemoveRPCsMessage, m_Packet->systemAddress.ToString().c_str()));
        return;
    }
    // A client removes only the calls it buffered itself.
    const int sender = PlayerIDFromAddress(m_Packet->systemAddress);
    // An unknown sender has to stop here. Passing on a negative ID of -1 would act as the wildcard
    // in RemoveRPCs and clear the calls of every player.
    if (sender < 0)
        return;
    RemoveRPCs(sender, viewID, mask);
}

// Reads the header of a state message, decides whether the sender may update the view, then leaves
// the rest of the stream to ReceiveState. The header is consumed here, so the view starts at its
// own data.
void NetworkManager::HandleStateMessage(BitStream& stream, const SystemAddress& sender)
{
    uint8_t id = 0;
    // Stays -1 when the message has no timestamp.
    double timestamp = -1.0;
    if (!stream.Read(id))
        return;
    // A timestamped message carries ID_TIMESTAMP, then the time in milliseconds, then the real
    // message ID, so id is read a second time. A time of 2500 becomes 2.5 seconds.
    if (id == ID_TIMESTAMP)
    {
        int64_t timeMS = 0;
        if (!stream.Read(timeMS) || !stream.Read(id))
            return;
        timestamp = static_cast<double>(timeMS) / 1000.0;
    }
    NetworkViewID viewID;
    if ((id != NetworkView::kStateUpdate && id != NetworkView::kInitialState) || !viewID.Read(stream))
    {
        NetworkError(Format("Unhandled message %d from %s", id, sender.ToString().c_str()));
        return;
    }
    const int senderID = PlayerIDFromAddress(sender);
    NetworkView* view = FindView(viewID);
    if (view == nullptr)
    {
        NetworkError(Format("Received state update for view id' %s' but the NetworkView doesn't exist", viewID.ToString().c_str()));
        return;
    }
    if (!IsReceivingEnabled(sender, view->GetGroup()))
    {
        NetworkInfo(Format("Received state update for view '%s' and ignored it because the channel %d is disabled.\n", viewID.ToString().c_str(),
                              view->GetGroup()));
        return;
    }
    if (m_PeerType == kClient)
    {
        if (!view->GetOwnerAddress().IsUnassigned())
        {
            NetworkError("State update for an object this players owns has been received. Packet was ignored.");
            return;
        }
        // With a proxy in use, the server's packets arrive from the proxy's address, so that is
        // the address to compare with.
        if (sender != (m_UseProxy ? m_ProxyAddress : m_ServerAddress))
        {
            NetworkError(Format("State update was received from someone else than the server. Packet was ignored. Sender was %s",
                                   sender.ToString().c_str()));
            return;
        }
    }
    else if (m_PeerType == kServer && view->GetOwnerAddress() != sender)
    {
        NetworkError(Format("State update for view ID %s was received from %s, who does not own it. Packet was ignored.",
                               viewID.ToString().c_str(), sender.ToString().c_str()));
        return;
    }
    view->ReceiveState(stream, id, timestamp, senderID);
}

// Runs on the server: assigns a new batch of view IDs to the asking player and replies with the
// first ID. Recording the owner in the allocator is what later lets the instantiate and destroy
// handlers accept that player's IDs.
void NetworkManager::RPCRequestViewIDBatch(RPCParameters* p)
{
    NetworkManager* self = GetNetworkManagerPtr();
    if (self == nullptr || self->m_PeerType != kServer)
        return;
    const int player = self->PlayerIDFromAddress(p->sender);
    if (player < 0)
    {
        self->NetworkError("Failed to send RPC batch to because he is not in the player list!");
        return;
    }
    // A reference, so the increments below update the stored count for this player.
    int& requests = self->m_BatchRequests[player];
    if (requests >= self->m_MaxBatchRequests)
    {
        // The comparison uses the value before the increment, so it holds only for the first
        // refusal. With a limit of 10, the 11th request is logged and the 12th is refused
        // silently.
        if (requests++ == self->m_MaxBatchRequests)
            self->NetworkError(Format("Player %d asked for more than %d view ID batches; further requests are refused", player,
                                         self->m_MaxBatchRequests));
        return;
    }
    ++requests;
    const int batch = self->m_Allocator.AddBatchOwner(player);
    // The wire carries the first ID, not the batch number. Batch 3 of size 50 is sent as 150, and
    // RPCReceiveViewIDBatch divides by its own batch size to get 3 back, so both ends must use the
    // same size.
    const int first = batch * self->m_Allocator.GetBatchSize();
    BitStream reply;
    reply.Write(int32_t(first));
    const int64_t now = self->m_Peer->GetClockMS();
    if (!self->m_Peer->RPC("__RPCReceiveViewIDBatch", &reply, HIGH_PRIORITY, RELIABLE_ORDERED, 0, p->sender, false, &now))
        self->NetworkError("Failed to send RPC batch to client!");
    else
        self->NetworkLog(Format("Sent batch %d of size %d to %d\n", first, self->m_Allocator.GetBatchSize(), player));
}

void NetworkManager::RPCReceiveViewIDBatch(RPCParameters* p)
{
    NetworkManager* self = GetNetworkManagerPtr();
    if (self == nullptr)
        return;
    BitStream stream = ParameterStream(*p);
    int32_t first = 0;
    const int batchSize = self->m_Allocator.GetBatchSize();
    // Only a client takes a batch, and only from its server. The test for a positive batch size
    // also protects the division below.
    if (!stream.Read(first) || p->sender != self->m_ServerAddress || self->m_PeerType != kClient || first < 0 || batchSize <= 0)
    {
        self->NetworkError("Failed receiving RPC batch index");
        return;
    }
    self->m_Allocator.AddClientBatch(first / batchSize);
    self->m_Allocator.ReceivedBatch();
}

// Creates the object here and on the other peers. It allocates one view ID for each view in the
// prefab, sends the payload, then parses that same payload locally, so the local clone is built by
// the same code as the remote ones. Returns null if not connected or if the prefab isn't
// registered through AddPrefab.
Object* NetworkManager::Instantiate(Object& prefab, const Vector3f& position, const Quaternionf& rotation, int group)
{
    if (m_PeerType == kDisconnected)
    {
        NetworkError("Failed Network.Instantiate because we are not connected.");
        return nullptr;
    }
    Vorna::GameObject* go = CastByClassID<Vorna::GameObject>(&prefab);
    // The caller may pass a component instead of a game object. The owning object is then used for
    // the asset lookup, and the component's index is sent so that each peer clones from the same
    // component.
    Vorna::Component* component = go == nullptr ? CastByClassID<Vorna::Component>(&prefab) : nullptr;
    if (component != nullptr)
        go = component->GetGameObject();
    if (go == nullptr)
    {
        NetworkError(Format("The prefab '%s' reference must be a component or game object.", prefab.GetName()));
        return nullptr;
    }
    const auto asset = m_PrefabToAsset.find(go->GetInstanceID());
    if (asset == m_PrefabToAsset.end())
    {
        NetworkError(Format("The object %s must be a prefab in the project view.", go->GetName()));
        return nullptr;
    }
    const int componentIndex = component != nullptr ? go->GetComponentIndex(component) : kNoComponentIndex;

    std::vector<NetworkView*> views;
    if (Transform* root = go->QueryComponent<Transform>())
        CollectViews(*root, views);
    std::vector<NetworkViewID> ids;
    for (size_t i = 0; i < views.size(); ++i)
        ids.push_back(AllocateViewID());

    BitStream payload;
    payload.Write(int32_t(group));
    for (uint32_t word : asset->second.data)
        payload.Write(word);
    payload.Write(uint8_t(componentIndex));
    payload.Write(position.x);
    payload.Write(position.y);
    payload.Write(position.z);
    payload.Write(rotation.x);
    payload.Write(rotation.y);
    payload.Write(rotation.z);
    payload.Write(rotation.w);
    payload.Write(int32_t(ids.size()));
    for (const NetworkViewID& id : ids)
        id.Write(payload);
    // Sent before the local clone wakes, so calls its scripts make while waking follow the
    // instantiate on the same ordered channel. Mode 6 includes bit 4, so a server also buffers the
    // call, filed under the first view ID.
    PerformRPC("__RPCNetworkInstantiate", 6, payload, ids.empty() ? NetworkViewID() : ids[0], group);
    payload.ResetReadPointer();
    return InstantiateFromPayload(payload, m_Peer->GetInternalID(), m_Peer->GetClockMS());
}

// Shared by the local and the remote path. It does no sender or group checks;
// RPCNetworkInstantiate makes them before calling. Returns null if the payload, asset or component
// index is unusable, and nothing has been cloned at that point.
Object* NetworkManager::InstantiateFromPayload(BitStream& stream, const SystemAddress& sender, int64_t timestampMS)
{
    InstantiatePayload payload;
    if (!ReadInstantiatePayload(stream, payload))
    {
        NetworkError("Network.Instantiate received a malformed payload");
        return nullptr;
    }
    const auto prefab = m_AssetToPrefab.find(payload.guid);
    if (prefab == m_AssetToPrefab.end())
    {
        NetworkError("Network.Instantiate on the receiving client failed because the asset couldn't be found in the project");
        return nullptr;
    }
    Vorna::GameObject* go = prefab->second.Resolve();
    if (go == nullptr)
    {
        NetworkError("Network.Instantiate sent component but found asset is not a prefab.");
        return nullptr;
    }
    Object* source = go;
    if (payload.componentIndex != kNoComponentIndex)
    {
        // The index comes from the wire, and the local prefab may have fewer components, so it is
        // checked before use.
        if (payload.componentIndex >= go->GetComponentCount())
        {
            NetworkError("Network.Instantiate component index is out of bounds.");
            return nullptr;
        }
        source = go->GetComponentAtIndex(payload.componentIndex);
    }
    TempRemapTable remap;
    Object* clone = InstantiateObject(*source, payload.position, payload.rotation, remap);
    // The clone has the type of its source: cloning from a component yields a component, and its
    // game object is then fetched through it.
    Vorna::GameObject* cloneGO = CastByClassID<Vorna::GameObject>(clone);
    if (cloneGO == nullptr)
        if (Vorna::Component* c = CastByClassID<Vorna::Component>(clone))
            cloneGO = c->GetGameObject();
    Transform* root = cloneGO != nullptr ? cloneGO->QueryComponent<Transform>() : nullptr;
    std::vector<NetworkView*> views;
    if (root != nullptr)
        CollectViews(*root, views);
    // Stops at the shorter of the two lists. With three views and two IDs, the first two views get
    // theirs, the third keeps what the clone gave it, and the mismatch is logged while the object
    // is still created.
    for (size_t i = 0; i < views.size() && i < payload.viewIDCount; ++i)
        views[i]->SetViewID(payload.viewIDs[i]);
    if (views.size() != payload.viewIDCount)
        NetworkError("Network.Instantiate received non-matching number of view id's as contained in prefab");
    // Comes after the IDs are set, so scripts that run on waking already see their final view IDs.
    AwakeAndActivateClonedObjects(remap);
    // A sender that isn't in the player list gives a negative ID, and the object is then reported
    // as this peer's own. The time is passed in seconds.
    if (g_InstantiateMessageHook != nullptr && cloneGO != nullptr)
        g_InstantiateMessageHook(*cloneGO, PlayerIDFromAddress(sender) >= 0 ? PlayerIDFromAddress(sender) : m_PlayerID,
                                 static_cast<double>(timestampMS) / 1000.0);
    return clone;
}

// Remote entry for an instantiate. The payload is parsed here once just for the checks and again
// in InstantiateFromPayload. A server accepts view IDs owned by the sender, a client accepts the
// call from its server, and a refused or disabled call is neither run nor relayed.
void NetworkManager::RPCNetworkInstantiate(RPCParameters* p)
{
    NetworkManager* self = GetNetworkManagerPtr();
    if (self == nullptr)
        return;
    BitStream stream = ParameterStream(*p);
    InstantiatePayload payload;
    if (!ReadInstantiatePayload(stream, payload) || payload.group < 0 || payload.group > 31)
    {
        self->NetworkError(Format("Network.Instantiate from %s was refused because its payload is malformed", p->sender.ToString().c_str()));
        return;
    }
    if (self->m_PeerType == kServer)
    {
        // A client instantiates only with view IDs of its own batches.
        const int sender = self->PlayerIDFromAddress(p->sender);
        for (size_t i = 0; i < payload.viewIDCount; ++i)
        {
            const NetworkViewID& id = payload.viewIDs[i];
            // Ownership goes back to RPCRequestViewIDBatch, where the batch was tied to the
            // player. A single foreign ID refuses the whole call, before anything is cloned.
            if (sender < 0 || id.IsSceneID() || self->m_Allocator.FindOwner(id) != sender)
            {
                self->NetworkError(Format("Network.Instantiate from %s was refused because view ID %s is not its own", p->sender.ToString().c_str(),
                                             id.ToString().c_str()));
                return;
            }
        }
    }
    else if (self->m_PeerType != kClient || p->sender != self->m_ServerAddress)
    {
        self->NetworkError(Format("Network.Instantiate from %s was refused because it is not the server", p->sender.ToString().c_str()));
        return;
    }
    if (!self->IsReceivingEnabled(p->sender, payload.group))
    {
        self->NetworkInfo("Network.Instantiate was ignored since the group of the network view is disabled.");
        return;
    }
    // The checks above have consumed the stream, so it is rewound for the second parse, and once
    // more afterwards for the relay.
    stream.ResetReadPointer();
    self->InstantiateFromPayload(stream, p->sender, p->remoteTimestamp);
    stream.ResetReadPointer();
    // On a client this returns without sending. On the server, mode 6 is 4 + 2: buffer for later
    // players and broadcast to everyone but the sender.
    self->RelayRPC(p->functionName, 6, NetworkViewID(), payload.group, p->remoteTimestamp, p->sender, stream);
}

// Destroys the object locally, then tells the others: a client tells the server, whose handler
// relays it, and a server broadcasts. The id is still read after the destroy call, so it must not
// refer into the view being destroyed; DestroyPlayerObjects passes its own copies.
void NetworkManager::DestroyByViewID(const NetworkViewID& id)
{
    if (m_DebugLevel >= 1)
        RPCPlainLog(Format("Destroying object with view ID '%s'", id.ToString().c_str()));
    NetworkView* view = FindView(id);
    if (view == nullptr)
    {
        RPCPlainError("Couldn't destroy object because the associate network view was not found");
        return;
    }
    // Fetched before the destroy call, because the view goes away with its object.
    const int group = view->GetGroup();
    DestroyObjectFromScripting(view->GetGameObject(), 0.0f);
    BitStream payload;
    id.Write(payload);
    if (m_PeerType == kClient)
    {
        if (const NetworkPlayerRecord* server = FindPlayer(m_ServerAddress))
            PerformRPCSpecificTarget("__RPCNetworkDestroy", *server, payload, group);
    }
    else if (m_PeerType == kServer)
        BroadcastRPC("__RPCNetworkDestroy", payload, UNASSIGNED_SYSTEM_ADDRESS, nullptr, group);
}

void NetworkManager::RPCNetworkDestroy(RPCParameters* p)
{
    NetworkManager* self = GetNetworkManagerPtr();
    if (self == nullptr)
        return;
    BitStream stream = ParameterStream(*p);
    NetworkViewID id;
    if (!id.Read(stream))
    {
        self->NetworkError(Format("Network destroy from %s was refused because its payload is malformed", p->sender.ToString().c_str()));
        return;
    }
    self->NetworkLog(Format("Network destroying view ID '%s'", id.ToString().c_str()));
    if (self->m_PeerType == kServer)
    {
        const int sender = self->PlayerIDFromAddress(p->sender);
        // Scene views belong to no client, so a client's request to destroy one is refused, as is
        // one for another player's view.
        if (sender < 0 || id.IsSceneID() || self->m_Allocator.FindOwner(id) != sender)
        {
            self->NetworkError(Format("Network destroy of view ID '%s' from %s was refused because the view is not its own", id.ToString().c_str(),
                                         p->sender.ToString().c_str()));
            return;
        }
    }
    else if (self->m_PeerType != kClient || p->sender != self->m_ServerAddress)
    {
        self->NetworkError(Format("Network destroy from %s was refused because it is not the server", p->sender.ToString().c_str()));
        return;
    }
    NetworkView* view = self->ViewFromID(id);
    // Used when the view is missing here. The server still relays the destroy, under group 0,
    // since other peers may have the object.
    int group = 0;
    if (view == nullptr)
        self->NetworkError(Format("Couldn't perform remote Network.Destroy because the network view '%s' could not be located.", id.ToString().c_str()));
    else
    {
        group = view->GetGroup();
        DestroyObjectFromScripting(view->GetGameObject(), 0.0f);
    }
    if (self->m_PeerType == kServer)
    {
        stream.ResetReadPointer();
        self->BroadcastRPC(p->functionName, stream, p->sender, nullptr, group);
    }
}

// Destroys the objects whose view IDs were allocated to the player. A client may do this for
// itself, a server for any player.
void NetworkManager::DestroyPlayerObjects(int player)
{
    if (m_PeerType == kClient && player != m_PlayerID)
    {
        NetworkError(Format("A client can only destroy his own player objects, %d is a remote player", player));
        return;
    }
    NetworkInfo(Format("Destroying objects belonging to player %d", player));
    int destroyed = 0;
    for (const std::vector<NetworkView*>* list : { &m_SyncViews, &m_NonSyncViews })
    {
        // IDs are gathered before anything is destroyed, because destroying objects can change the
        // view lists. An object with several views yields several IDs, and DestroyByViewID logs
        // and returns for one whose view can no longer be found.
        std::vector<NetworkViewID> ids;
        for (const NetworkView* view : std::vector<NetworkView*>(*list))
            if (m_Allocator.FindOwner(view->GetViewID()) == player)
                ids.push_back(view->GetViewID());
        for (const NetworkViewID& id : ids)
        {
            DestroyByViewID(id);
            ++destroyed;
        }
    }
    if (destroyed == 0)
        RPCPlainLog(Format("No objects for the given player ID were deleted %d", player));
}

void NetworkManager::AddPrefab(const NetworkAssetGUID& guid, Vorna::GameObject* prefab)
{
    m_AssetToPrefab[guid] = prefab;
    // Instantiate looks up the GUID by instance ID, so this map needs a real object, while the
    // GUID is recorded in the other map even for a null prefab.
    if (prefab != nullptr)
        m_PrefabToAsset[prefab->GetInstanceID()] = guid;
}
