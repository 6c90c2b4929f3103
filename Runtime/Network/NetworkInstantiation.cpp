/*
 * Clones a prefab or destroys an object on this peer and passes the same request to the others by
 * RPC. Instantiate packs what a peer needs into one bit stream, sends it, then rewinds that stream
 * and feeds it to InstantiateFromPayload, so local and remote clones come from one code path. The
 * two RPC handlers first check who sent the request, then do the work, and a server passes it on.
 * View IDs tie the copies on different peers together, and they are matched to views purely by the
 * order in which the hierarchy is walked.
 */
#include "Runtime/Network/Private/NetworkInstantiation.h"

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
// Marks a payload whose prefab reference was the game object itself. It is the top value of the
// uint8_t that carries the index.
enum { kNoComponentIndex = 255 };
// Lower bound on the encoded size of one view ID, used to reject a count that the rest of the
// stream cannot hold: 160 unread bits allow at most 10 IDs.
const size_t kMinViewIDBits = 16;

void RPCPlainLog(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kLog);
}

// Walks depth first: the views of a game object in component order, then the subtree of each
// child. The sender walks the prefab and the receiver walks the clone, and the i-th ID goes to the
// i-th view, so a change to this order has to reach all peers together.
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

// viewIDs points either at stackIDs inside the object itself or at heapIDs. A copy would carry a
// pointer into the source object's array, which is why copying is deleted.
struct InstantiatePayload
{
    int32_t group = 0;
    NetworkAssetGUID guid;
    uint8_t componentIndex = kNoComponentIndex;
    Vector3f position;
    Quaternionf rotation;
    // Few IDs stay on the stack: 12 bytes each plus 15 of slack below 2000.
    NetworkViewID stackIDs[(2000 - 15) / 12];
    std::unique_ptr<NetworkViewID[]> heapIDs;
    NetworkViewID* viewIDs = stackIDs;
    size_t viewIDCount = 0;

    InstantiatePayload() = default;
    InstantiatePayload(const InstantiatePayload&) = delete;
    InstantiatePayload& operator=(const InstantiatePayload&) = delete;
};

// False for a payload that runs short; the count is bounded by the bits left.
bool ReadInstantiatePayload(BitStream& stream, InstantiatePayload& out)
{
    // Once one read fails, ok stays false and short-circuits the reads after it, so a single test
    // below covers the whole fixed part.
    bool ok = stream.Read(out.group);
    for (uint32_t& word : out.guid.data)
        ok = ok && stream.Read(word);
    ok = ok && stream.Read(out.componentIndex);
    ok = ok && stream.Read(out.position.x) && stream.Read(out.position.y) && stream.Read(out.position.z);
    ok = ok && stream.Read(out.rotation.x) && stream.Read(out.rotation.y) && stream.Read(out.rotation.z) && stream.Read(out.rotation.w);
    int32_t count = 0;
    ok = ok && stream.Read(count);
    // The count is checked before it sizes an array, so a large number in a short payload cannot
    // cause a large allocation.
    if (!ok || count < 0 || static_cast<size_t>(count) > stream.GetNumberOfUnreadBits() / kMinViewIDBits)
        return false;
    out.viewIDCount = static_cast<size_t>(count);
    // The same arithmetic that sizes stackIDs: 165 IDs give 1995 and stay in the array, 166 give
    // 2007 and go to the heap.
    if (12 * out.viewIDCount + 15 >= 2000)
    {
        out.heapIDs.reset(new NetworkViewID[out.viewIDCount]);
        out.viewIDs = out.heapIDs.get();
    }
    // An ID may take more than the minimum bits, so the stream can still end inside this loop.
    for (size_t i = 0; i < out.viewIDCount; ++i)
        if (!out.viewIDs[i].Read(stream))
            return false;
    return true;
}

} // namespace

// Static, so the hook is shared by all instances; while it is null, no message follows a clone.
NetworkManager::InstantiateMessageHook NetworkInstantiation::s_MessageHook = nullptr;

NetworkInstantiation::NetworkInstantiation(NetworkManager& manager) : m_Manager(manager)
{
}

void NetworkInstantiation::SetMessageHook(NetworkManager::InstantiateMessageHook hook)
{
    s_MessageHook = hook;
}

// Returns the local clone, or null after logging an error. The connection and prefab checks come
// before AllocateViewID, so a call they refuse uses up no view IDs.
Object* NetworkInstantiation::Instantiate(Object& prefab, const Vector3f& position, const Quaternionf& rotation, int group)
{
    if (m_Manager.m_PeerType == NetworkManager::kDisconnected)
    {
        m_Manager.NetworkError("Failed Network.Instantiate because we are not connected.");
        return nullptr;
    }
    Vorna::GameObject* go = CastByClassID<Vorna::GameObject>(&prefab);
    Vorna::Component* component = go == nullptr ? CastByClassID<Vorna::Component>(&prefab) : nullptr;
    if (component != nullptr)
        go = component->GetGameObject();
    if (go == nullptr)
    {
        m_Manager.NetworkError(Format("The prefab '%s' reference must be a component or game object.", prefab.GetName()));
        return nullptr;
    }
    // The map is keyed by the instance ID of the registered prefab, so an ordinary instance in a
    // scene is not found here.
    const auto asset = m_Manager.m_PrefabToAsset.find(go->GetInstanceID());
    if (asset == m_Manager.m_PrefabToAsset.end())
    {
        m_Manager.NetworkError(Format("The object %s must be a prefab in the project view.", go->GetName()));
        return nullptr;
    }
    const int componentIndex = component != nullptr ? go->GetComponentIndex(component) : kNoComponentIndex;

    // The prefab stands in for the clone, which does not exist yet: a hierarchy with three views
    // gets three IDs, and one with none is sent with a count of zero.
    std::vector<NetworkView*> views;
    if (Transform* root = go->QueryComponent<Transform>())
        CollectViews(*root, views);
    std::vector<NetworkViewID> ids;
    for (size_t i = 0; i < views.size(); ++i)
        ids.push_back(m_Manager.AllocateViewID());

    // The field order and widths have to match ReadInstantiatePayload, since the stream carries no
    // tags.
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
    // The first ID is passed as the view ID of the RPC; an object without views passes an
    // unassigned one.
    m_Manager.PerformRPC("__RPCNetworkInstantiate", 6, payload, ids.empty() ? NetworkViewID() : ids[0], group);
    payload.ResetReadPointer();
    return InstantiateFromPayload(payload, m_Manager.m_Peer->GetInternalID(), m_Manager.m_Peer->GetClockMS());
}

// Builds the clone for both the local call and the RPC handler. The stream must be at its start.
// The paths that return null on an error do so before anything has been created.
Object* NetworkInstantiation::InstantiateFromPayload(BitStream& stream, const SystemAddress& sender, int64_t timestampMS)
{
    InstantiatePayload payload;
    if (!ReadInstantiatePayload(stream, payload))
    {
        m_Manager.NetworkError("Network.Instantiate received a malformed payload");
        return nullptr;
    }
    const auto prefab = m_Manager.m_AssetToPrefab.find(payload.guid);
    if (prefab == m_Manager.m_AssetToPrefab.end())
    {
        m_Manager.NetworkError("Network.Instantiate on the receiving client failed because the asset couldn't be found in the project");
        return nullptr;
    }
    Vorna::GameObject* go = prefab->second.Resolve();
    if (go == nullptr)
    {
        m_Manager.NetworkError("Network.Instantiate sent component but found asset is not a prefab.");
        return nullptr;
    }
    Object* source = go;
    if (payload.componentIndex != kNoComponentIndex)
    {
        // The index comes from the sender's copy of the prefab, so it is checked against the copy
        // on this peer.
        if (payload.componentIndex >= go->GetComponentCount())
        {
            m_Manager.NetworkError("Network.Instantiate component index is out of bounds.");
            return nullptr;
        }
        source = go->GetComponentAtIndex(payload.componentIndex);
    }
    TempRemapTable remap;
    Object* clone = InstantiateObject(*source, payload.position, payload.rotation, remap);
    Vorna::GameObject* cloneGO = CastByClassID<Vorna::GameObject>(clone);
    if (cloneGO == nullptr)
        if (Vorna::Component* c = CastByClassID<Vorna::Component>(clone))
            cloneGO = c->GetGameObject();
    Transform* root = cloneGO != nullptr ? cloneGO->QueryComponent<Transform>() : nullptr;
    std::vector<NetworkView*> views;
    if (root != nullptr)
        CollectViews(*root, views);
    // IDs are set before AwakeAndActivateClonedObjects, so code run on awake already finds them on
    // the views. With unequal counts the shorter one ends the loop: three views and two IDs leave
    // the third view untouched, an error is logged and the clone is kept.
    for (size_t i = 0; i < views.size() && i < payload.viewIDCount; ++i)
        views[i]->SetViewID(payload.viewIDs[i]);
    if (views.size() != payload.viewIDCount)
        m_Manager.NetworkError("Network.Instantiate received non-matching number of view id's as contained in prefab");
    AwakeAndActivateClonedObjects(remap);
    // A sender without a player ID is reported as the local player, which covers a clone made by
    // this peer's own call. The timestamp goes from milliseconds to seconds, 12500 becoming 12.5.
    if (s_MessageHook != nullptr && cloneGO != nullptr)
        s_MessageHook(*cloneGO, m_Manager.PlayerIDFromAddress(sender) >= 0 ? m_Manager.PlayerIDFromAddress(sender) : m_Manager.m_PlayerID,
                                 static_cast<double>(timestampMS) / 1000.0);
    return clone;
}

// Handles an instantiate request from another peer. The payload is parsed here only to check it;
// InstantiateFromPayload parses it again and the relay sends it on, so the stream is rewound
// before each.
void NetworkInstantiation::RPCNetworkInstantiate(RPCParameters* p)
{
    NetworkManager* self = GetNetworkManagerPtr();
    if (self == nullptr)
        return;
    BitStream stream = ParameterStream(*p);
    InstantiatePayload payload;
    // Groups are bit positions in a 32-bit mask, hence the range 0 to 31.
    if (!ReadInstantiatePayload(stream, payload) || payload.group < 0 || payload.group > 31)
    {
        self->NetworkError(Format("Network.Instantiate from %s was refused because its payload is malformed", p->sender.ToString().c_str()));
        return;
    }
    if (self->m_PeerType == NetworkManager::kServer)
    {
        // A client instantiates only with view IDs of its own batches.
        const int sender = self->PlayerIDFromAddress(p->sender);
        // One ID that fails the test refuses the whole request, and nothing has been cloned at
        // this point.
        for (size_t i = 0; i < payload.viewIDCount; ++i)
        {
            const NetworkViewID& id = payload.viewIDs[i];
            if (sender < 0 || id.IsSceneID() || self->m_Allocator.FindOwner(id) != sender)
            {
                self->NetworkError(Format("Network.Instantiate from %s was refused because view ID %s is not its own", p->sender.ToString().c_str(),
                                             id.ToString().c_str()));
                return;
            }
        }
    }
    else if (self->m_PeerType != NetworkManager::kClient || p->sender != self->m_ServerAddress)
    {
        self->NetworkError(Format("Network.Instantiate from %s was refused because it is not the server", p->sender.ToString().c_str()));
        return;
    }
    // Returning here also skips the relay, so a server that ignores a group from this sender does
    // not pass the request on either.
    if (!self->IsReceivingEnabled(p->sender, payload.group))
    {
        self->NetworkInfo("Network.Instantiate was ignored since the group of the network view is disabled.");
        return;
    }
    stream.ResetReadPointer();
    self->InstantiateFromPayload(stream, p->sender, p->remoteTimestamp);
    stream.ResetReadPointer();
    // Passes on the original sender and timestamp, not those of this peer.
    self->RelayRPC(p->functionName, 6, NetworkViewID(), payload.group, p->remoteTimestamp, p->sender, stream);
}

// Destroys the local object first and then tells the others. A client sends only to the server,
// whose RPCNetworkDestroy repeats the message to the rest; a server broadcasts directly.
void NetworkInstantiation::DestroyByViewID(const NetworkViewID& id)
{
    if (m_Manager.m_DebugLevel >= 1)
        RPCPlainLog(Format("Destroying object with view ID '%s'", id.ToString().c_str()));
    NetworkView* view = m_Manager.FindView(id);
    if (view == nullptr)
    {
        RPCPlainError("Couldn't destroy object because the associate network view was not found");
        return;
    }
    // Read before the destroy, because the view goes away with its game object and the group is
    // still needed for sending.
    const int group = view->GetGroup();
    DestroyObjectFromScripting(view->GetGameObject(), 0.0f);
    BitStream payload;
    id.Write(payload);
    if (m_Manager.m_PeerType == NetworkManager::kClient)
    {
        if (const NetworkPlayerRecord* server = m_Manager.FindPlayer(m_Manager.m_ServerAddress))
            m_Manager.PerformRPCSpecificTarget("__RPCNetworkDestroy", *server, payload, group);
    }
    else if (m_Manager.m_PeerType == NetworkManager::kServer)
        m_Manager.BroadcastRPC("__RPCNetworkDestroy", payload, UNASSIGNED_SYSTEM_ADDRESS, nullptr, group);
}

void NetworkInstantiation::RPCNetworkDestroy(RPCParameters* p)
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
    if (self->m_PeerType == NetworkManager::kServer)
    {
        const int sender = self->PlayerIDFromAddress(p->sender);
        // A client can destroy only views whose ID came from a batch it owns; scene IDs are
        // refused whoever asks.
        if (sender < 0 || id.IsSceneID() || self->m_Allocator.FindOwner(id) != sender)
        {
            self->NetworkError(Format("Network destroy of view ID '%s' from %s was refused because the view is not its own", id.ToString().c_str(),
                                         p->sender.ToString().c_str()));
            return;
        }
    }
    else if (self->m_PeerType != NetworkManager::kClient || p->sender != self->m_ServerAddress)
    {
        self->NetworkError(Format("Network destroy from %s was refused because it is not the server", p->sender.ToString().c_str()));
        return;
    }
    // A view missing here is reported, but a server still broadcasts, with group 0, because other
    // clients may have the object.
    NetworkView* view = self->ViewFromID(id);
    int group = 0;
    if (view == nullptr)
        self->NetworkError(Format("Couldn't perform remote Network.Destroy because the network view '%s' could not be located.", id.ToString().c_str()));
    else
    {
        group = view->GetGroup();
        DestroyObjectFromScripting(view->GetGameObject(), 0.0f);
    }
    if (self->m_PeerType == NetworkManager::kServer)
    {
        // The sender is excluded from the broadcast, since DestroyByViewID removed its own copy
        // before sending the request.
        stream.ResetReadPointer();
        self->BroadcastRPC(p->functionName, stream, p->sender, nullptr, group);
    }
}

// A view belongs to the player whose batch its ID came from. A client can clear only its own
// objects, a server those of any player.
void NetworkInstantiation::DestroyPlayerObjects(int player)
{
    if (m_Manager.m_PeerType == NetworkManager::kClient && player != m_Manager.m_PlayerID)
    {
        m_Manager.NetworkError(Format("A client can only destroy his own player objects, %d is a remote player", player));
        return;
    }
    m_Manager.NetworkInfo(Format("Destroying objects belonging to player %d", player));
    int destroyed = 0;
    for (const std::vector<NetworkView*>* list : { &m_Manager.m_SyncViews, &m_Manager.m_NonSyncViews })
    {
        // IDs are gathered before anything is destroyed, as DestroyByViewID can take views out of
        // the list being walked. Each view is then looked up again by ID, so no view pointer is
        // held across a destroy.
        std::vector<NetworkViewID> ids;
        for (const NetworkView* view : std::vector<NetworkView*>(*list))
            if (m_Manager.m_Allocator.FindOwner(view->GetViewID()) == player)
                ids.push_back(view->GetViewID());
        for (const NetworkViewID& id : ids)
        {
            DestroyByViewID(id);
            // Counts the IDs handled, including any whose view was no longer found.
            ++destroyed;
        }
    }
    if (destroyed == 0)
        RPCPlainLog(Format("No objects for the given player ID were deleted %d", player));
}

