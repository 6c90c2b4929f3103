/*
 * Keeps the manager's lists of network views, looks views up by ID, takes in state updates and
 * runs both ends of the exchange that gives clients batches of view IDs. The lists, the ID
 * allocator and the request counts live in the NetworkManager; this class adds no state of its
 * own. A state message is parsed, matched to a view and checked against its group and sender
 * before the view reads it.
 */
#include "Runtime/Network/Private/NetworkViews.h"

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
#include "Runtime/Network/Private/RPCParameterStream.h"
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
void RPCPlainLog(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kLog);
}
} // namespace

NetworkViews::NetworkViews(NetworkManager& manager) : m_Manager(manager)
{
}

void NetworkViews::AddNetworkView(NetworkView* view, bool synchronised)
{
    // Taking the view out of both lists first keeps it in one list, once, so a repeated call or a
    // changed `synchronised` moves the view instead of duplicating it.
    RemoveNetworkView(view);
    (synchronised ? m_Manager.m_SyncViews : m_Manager.m_NonSyncViews).push_back(view);
}

void NetworkViews::RemoveNetworkView(NetworkView* view)
{
    for (std::vector<NetworkView*>* list : { &m_Manager.m_SyncViews, &m_Manager.m_NonSyncViews })
        list->erase(std::remove(list->begin(), list->end(), view), list->end());
}

NetworkView* NetworkViews::ViewFromID(const NetworkViewID& id) const
{
    for (const std::vector<NetworkView*>* list : { &m_Manager.m_SyncViews, &m_Manager.m_NonSyncViews })
        for (NetworkView* view : *list)
            if (view->GetViewID() == id)
                return view;
    return nullptr;
}

void NetworkViews::AddToAllViews(NetworkView* view)
{
    if (std::find(m_Manager.m_AllViews.begin(), m_Manager.m_AllViews.end(), view) == m_Manager.m_AllViews.end())
        m_Manager.m_AllViews.push_back(view);
}

void NetworkViews::RemoveFromAllViews(NetworkView* view)
{
    m_Manager.m_AllViews.erase(std::remove(m_Manager.m_AllViews.begin(), m_Manager.m_AllViews.end(), view), m_Manager.m_AllViews.end());
}

NetworkViewID NetworkViews::NewSceneViewID() const
{
    // With no scene views loaded the result is 1, as ValidateSceneViewID rejects 0. With scene IDs
    // 4 and 9 loaded the result is 10; IDs of other kinds do not count.
    uint32_t highest = 0;
    for (const NetworkView* view : m_Manager.m_AllViews)
        if (view->GetViewID().IsSceneID())
            highest = std::max(highest, view->GetViewID().GetID());
    return NetworkViewID::SceneID(highest + 1, 0);
}

void NetworkViews::ValidateSceneViewID(NetworkView* view, const NetworkViewID& id)
{
    bool valid = id.IsSceneID() && id.GetID() != 0;
    // An ID also fails when another listed view holds it. The view itself is skipped, or it would
    // clash with its own ID.
    for (const std::vector<NetworkView*>* list : { &m_Manager.m_SyncViews, &m_Manager.m_NonSyncViews })
        for (const NetworkView* other : *list)
            if (valid && other != view && other->GetViewID() == id)
                valid = false;
    if (valid)
        return;
    RPCPlainLog(Format("Fixing invalid scene view ID %s", id.ToString().c_str()));
    // The replacement is worked out from m_AllViews, not from the two lists searched above. A
    // valid ID returns earlier and leaves the view untouched.
    view->SetViewID(NewSceneViewID());
}

NetworkView* NetworkViews::FindView(const NetworkViewID& id) const
{
    NetworkView* view = ViewFromID(id);
    // A miss is logged but still returned as null, so callers must test the result.
    if (view == nullptr)
        RPCPlainError(Format("View ID %s not found during lookup. Strange behaviour may occur", id.ToString().c_str()));
    return view;
}

void NetworkViews::HandleStateMessage(BitStream& stream, const SystemAddress& sender)
{
    uint8_t id = 0;
    double timestamp = -1.0;
    if (!stream.Read(id))
        return;
    // The timestamp is an optional prefix, and the real message id follows it. Without one the
    // time stays -1; 12500 ms becomes 12.5 seconds.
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
        m_Manager.NetworkError(Format("Unhandled message %d from %s", id, sender.ToString().c_str()));
        return;
    }
    const int senderID = m_Manager.PlayerIDFromAddress(sender);
    NetworkView* view = FindView(viewID);
    if (view == nullptr)
    {
        m_Manager.NetworkError(Format("Received state update for view id' %s' but the NetworkView doesn't exist", viewID.ToString().c_str()));
        return;
    }
    if (!m_Manager.IsReceivingEnabled(sender, view->GetGroup()))
    {
        m_Manager.NetworkInfo(Format("Received state update for view '%s' and ignored it because the channel %d is disabled.\n", viewID.ToString().c_str(),
                              view->GetGroup()));
        return;
    }
    if (m_Manager.m_PeerType == NetworkManager::kClient)
    {
        // A client takes state only for views with no owner address set, and only from the peer it
        // is connected through: the proxy when one is used, otherwise the server.
        if (!view->GetOwnerAddress().IsUnassigned())
        {
            m_Manager.NetworkError("State update for an object this players owns has been received. Packet was ignored.");
            return;
        }
        if (sender != (m_Manager.m_UseProxy ? m_Manager.m_ProxyAddress : m_Manager.m_ServerAddress))
        {
            m_Manager.NetworkError(Format("State update was received from someone else than the server. Packet was ignored. Sender was %s",
                                   sender.ToString().c_str()));
            return;
        }
    }
    else if (m_Manager.m_PeerType == NetworkManager::kServer && view->GetOwnerAddress() != sender)
    {
        // On the server only the owner's address may update a view, so one client cannot overwrite
        // another's state.
        m_Manager.NetworkError(Format("State update for view ID %s was received from %s, who does not own it. Packet was ignored.",
                               viewID.ToString().c_str(), sender.ToString().c_str()));
        return;
    }
    view->ReceiveState(stream, id, timestamp, senderID);
}

void NetworkViews::RPCRequestViewIDBatch(RPCParameters* p)
{
    NetworkManager* self = GetNetworkManagerPtr();
    if (self == nullptr || self->m_PeerType != NetworkManager::kServer)
        return;
    const int player = self->PlayerIDFromAddress(p->sender);
    if (player < 0)
    {
        self->NetworkError("Failed to send RPC batch to because he is not in the player list!");
        return;
    }
    int& requests = self->m_BatchRequests[player];
    if (requests >= self->m_MaxBatchRequests)
    {
        // Counting one past the limit logs the refusal once. With a limit of 10, request 11 finds
        // the count at 10, logs and raises it to 11; request 12 is refused silently.
        if (requests++ == self->m_MaxBatchRequests)
            self->NetworkError(Format("Player %d asked for more than %d view ID batches; further requests are refused", player,
                                         self->m_MaxBatchRequests));
        return;
    }
    ++requests;
    const int batch = self->m_Allocator.AddBatchOwner(player);
    // The reply carries the batch's first ID, not its index. Batch 3 of size 50 is sent as 150,
    // and the client divides by its own batch size to get 3 again, so both sides need the same
    // size.
    const int first = batch * self->m_Allocator.GetBatchSize();
    BitStream reply;
    reply.Write(int32_t(first));
    const int64_t now = self->m_Peer->GetClockMS();
    if (!self->m_Peer->RPC("__RPCReceiveViewIDBatch", &reply, HIGH_PRIORITY, RELIABLE_ORDERED, 0, p->sender, false, &now))
        self->NetworkError("Failed to send RPC batch to client!");
    else
        self->NetworkLog(Format("Sent batch %d of m_Manager.size %d to %d\n", first, self->m_Allocator.GetBatchSize(), player));
}

void NetworkViews::RPCReceiveViewIDBatch(RPCParameters* p)
{
    NetworkManager* self = GetNetworkManagerPtr();
    if (self == nullptr)
        return;
    BitStream stream = ParameterStream(*p);
    int32_t first = 0;
    const int batchSize = self->m_Allocator.GetBatchSize();
    // A batch is accepted only on a client and only from the server's address. A batch size of
    // zero or less is refused here, before the division below.
    if (!stream.Read(first) || p->sender != self->m_ServerAddress || self->m_PeerType != NetworkManager::kClient || first < 0 || batchSize <= 0)
    {
        self->NetworkError("Failed receiving RPC batch index");
        return;
    }
    self->m_Allocator.AddClientBatch(first / batchSize);
    self->m_Allocator.ReceivedBatch();
}

