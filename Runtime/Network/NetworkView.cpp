#include "Runtime/Network/NetworkView.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkStatePacker.h"
#include "Runtime/Network/ScriptRPC.h"
#include "Runtime/Network/Private/SystemAddressCodec.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

#include <cstdarg>
#include <cstdio>

namespace
{
enum { kProxyClientStateMarker = 133, kViewRelayOut = 134 };

void ViewError(const std::string& message)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager != nullptr)
        manager->NetworkError(message);
    else
        LogMessageString(message, 0, __FILE__, __LINE__, kError);
}

void ViewLog(const std::string& message)
{
    if (NetworkManager* manager = GetNetworkManagerPtr())
        manager->NetworkLog(message);
}

void ViewInfo(const std::string& message)
{
    if (NetworkManager* manager = GetNetworkManagerPtr())
        manager->NetworkInfo(message);
}

// Both peers must hold the same states in the same order.
void SerializeAnimationState(Animation& animation, NetworkStatePacker& packer)
{
    animation.BuildAnimationStates();
    for (AnimationState* state : animation.GetStates())
    {
        bool enabled = state->GetEnabled();
        float weight = state->GetWeight();
        float time = static_cast<float>(state->GetTime());
        packer.Serialize(enabled);
        packer.Serialize(weight, 0.01f);
        packer.Serialize(time, 0.01f);
        if (packer.IsReading())
        {
            state->SetEnabled(enabled);
            state->SetWeight(weight);
            state->SetTime(time);
        }
    }
}

bool GrowBits(std::vector<bool>& bits, int index, bool value)
{
    if (index < 0)
        return false;
    const bool known = static_cast<size_t>(index) < bits.size();
    if (!known)
        bits.resize(static_cast<size_t>(index) + 1, value);
    return known;
}

void SerializeTransformState(Transform& transform, NetworkStatePacker& packer)
{
    Vector3f position = transform.GetLocalPosition();
    Quaternionf rotation = transform.GetLocalRotation();
    Vector3f scale = transform.GetLocalScale();
    packer.Serialize(position, 0.00001f);
    packer.Serialize(rotation, 0.0001f);
    packer.Serialize(scale, 0.00001f);
    if (packer.IsReading())
    {
        transform.SetLocalTRS(position, NormalizeSafe(rotation), scale);
    }
}
// Read back through the setters scripts use, so the body's actor follows.
void SerializeRigidbodyState(Rigidbody& body, NetworkStatePacker& packer)
{
    Vector3f position = body.GetPosition();
    Quaternionf rotation = body.GetRotation();
    Vector3f velocity = body.GetVelocity();
    Vector3f angularVelocity = body.GetAngularVelocity();
    packer.Serialize(position, 0.00001f);
    packer.Serialize(rotation, 0.0001f);
    packer.Serialize(velocity, 0.00001f);
    packer.Serialize(angularVelocity, 0.00001f);
    if (packer.IsReading())
    {
        body.SetPosition(position);
        body.SetRotation(rotation);
        body.SetVelocity(velocity);
        body.SetAngularVelocity(angularVelocity);
    }
}
NetworkView::ScriptStateHook g_ScriptStateHook = nullptr;
} // namespace

void NetworkView::InitializeClass()
{
    InstallScriptNetworkHooks();
}

void NetworkView::SetScriptStateHook(ScriptStateHook hook)
{
    g_ScriptStateHook = hook;
}

template<class TransferFunction>
void NetworkView::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_StateSynchronization, "m_StateSynchronization");
    transfer.Transfer(m_Observed, "m_Observed");
    transfer.Transfer(m_ViewID, "m_ViewID", kNotEditableMask);
}

IMPLEMENT_CLASS_HAS_INIT(NetworkView)
IMPLEMENT_OBJECT_SERIALIZE(NetworkView)

NetworkView::~NetworkView()
{
    if (m_Listed || m_InAllViews)
        if (NetworkManager* manager = GetNetworkManagerPtr())
        {
            manager->RemoveNetworkView(this);
            manager->RemoveFromAllViews(this);
        }
}

void NetworkView::Reset()
{
    Super::Reset();
    Vorna::GameObject* go = GetGameObject();
    if (m_Observed.Resolve() == nullptr && go != nullptr)
        m_Observed = go->QueryComponent<Transform>();
}

void NetworkView::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return;
    if (!m_InAllViews)
    {
        manager->AddToAllViews(this);
        m_InAllViews = true;
    }
    Vorna::GameObject* go = GetGameObject();
    // Scene IDs are handed out and repaired outside play only.
    if (!IsGamePlaying() && IsPersistent())
        m_ViewID = NetworkViewID();
    else if (!IsGamePlaying() && go != nullptr && go->IsActive())
    {
        if (m_ViewID.IsUnassigned())
        {
            if (manager->GetLogLevel() > 0)
                LogString("Allocating scene view ID to new object");
            m_ViewID = manager->NewSceneViewID();
        }
        else
            manager->ValidateSceneViewID(this, m_ViewID);
    }
    if ((awakeMode & 1) != 0 && m_ViewID.IsSceneID())
        m_ViewID.SetLevelPrefix(manager->GetLevelPrefix());
}

void NetworkView::AddToManager()
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return;
    manager->AddNetworkView(this, m_StateSynchronization != kNoStateSynch);
    m_Listed = true;
}

void NetworkView::RemoveFromManager()
{
    if (!m_Listed)
        return;
    if (NetworkManager* manager = GetNetworkManagerPtr())
        manager->RemoveNetworkView(this);
    m_Listed = false;
}

void NetworkView::SetViewID(const NetworkViewID& id)
{
    m_Owner = SystemAddress();
    if (NetworkManager* manager = GetNetworkManagerPtr())
    {
        manager->NetworkLog(Format("Assigning a view ID: old view ID '%s', new view ID '%s'\n", m_ViewID.ToString().c_str(), id.ToString().c_str()));
        const int owner = manager->FindOwner(id);
        if (owner != -1 && owner == manager->GetPlayerID() && manager->GetPeerType() != NetworkManager::kDisconnected)
            m_Owner = manager->GetPeer().GetInternalID();
        else if (manager->IsServer())
            if (NetworkPlayerRecord* player = manager->FindPlayer(owner))
                m_Owner = player->address;
        const int indices = manager->GetPlayerIndexCount();
        if (indices > 0 && static_cast<size_t>(indices) > m_Scope.size())
            m_Scope.resize(static_cast<size_t>(indices), true);
    }
    m_ViewID = id;
}

bool NetworkView::GetScope(int initIndex)
{
    GrowBits(m_Scope, initIndex, true);
    return initIndex >= 0 && m_Scope[static_cast<size_t>(initIndex)];
}

bool NetworkView::SetScope(int player, bool inScope)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    NetworkPlayerRecord* record = manager != nullptr ? manager->FindPlayer(player) : nullptr;
    if (record == nullptr || record->initIndex < 0)
    {
        ViewError(Format("Player index %d not found when setting scope in network view %s", player, m_ViewID.ToString().c_str()));
        return false;
    }
    const int index = record->initIndex;
    const bool known = GrowBits(m_Scope, index, true);
    m_Scope[static_cast<size_t>(index)] = inScope;
    ViewInfo(Format(known ? "Scope index %d is now %s scope for %s" : "New scope index %d is now %s scope for %s", index,
                        inScope ? "in" : "out of", m_ViewID.ToString().c_str()));
    return true;
}

void NetworkView::SetInitialStateSent(int initIndex, bool sent)
{
    if (initIndex < 0)
        return;
    GrowBits(m_InitialStateSent, initIndex, false);
    m_InitialStateSent[static_cast<size_t>(initIndex)] = sent;
}

void NetworkView::SendRecord(const BitStream& record, const std::vector<SystemAddress>& targets, bool initial)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    RakPeerInterface& peer = manager->GetPeer();
    const PacketReliability reliability = initial || m_StateSynchronization != kUnreliable ? RELIABLE_ORDERED : UNRELIABLE_SEQUENCED;
    for (const SystemAddress& target : targets)
    {
        const NetworkPlayerRecord* player = manager->FindPlayer(target);
        if (player != nullptr && player->relayed)
        {
            BitStream relay;
            relay.Write(static_cast<uint8_t>(kViewRelayOut));
            WriteSystemAddress(relay, target);
            relay.Write(record);
            ViewLog(Format(initial ? "Sending initial state relay message through proxy, destination is %s"
                                       : "Sending state update relay message through proxy, destination is %s",
                               target.ToString().c_str()));
            if (!peer.Send(&relay, HIGH_PRIORITY, reliability, 0, manager->GetProxyAddress(), false))
                ViewError(initial ? "Failed to send relayed initial update" : "Failed to send relayed state update");
        }
        else if (!peer.Send(&record, HIGH_PRIORITY, reliability, 0, target, false))
            ViewError(initial ? "Failed to send initial update" : "Failed to send state update");
    }
}

void NetworkView::SendState(const SystemAddress& target, bool broadcast)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return;
    std::vector<SystemAddress> updates;
    std::vector<SystemAddress> initials;
    const std::vector<NetworkPlayerRecord> players = manager->GetPlayers();
    for (const NetworkPlayerRecord& player : players)
    {
        if (player.disconnected || (broadcast ? player.address == target : player.address != target))
            continue;
        if (!manager->IsClient() && !manager->IsSendingEnabled(player.address, m_Group))
            continue;
        const int index = player.initIndex;
        if (!GetScope(index))
            continue;
        const bool known = GrowBits(m_InitialStateSent, index, false);
        if (m_InitialStateSent[static_cast<size_t>(index)])
            updates.push_back(player.address);
        else
        {
            if (known)
                ViewInfo(Format("Initial state being sent to index %d", index));
            m_InitialStateSent[static_cast<size_t>(index)] = true;
            initials.push_back(player.address);
        }
    }
    if (!updates.empty())
    {
        BitStream record;
        if (PackState(record, kStateUpdate))
        {
            SendRecord(record, updates, false);
            ViewLog(Format("Sending generic state update, broadcast %s, view ID '%s'\n", broadcast ? "on" : "off", m_ViewID.ToString().c_str()));
        }
    }
    if (!initials.empty())
    {
        BitStream record;
        PackState(record, kInitialState);
        SendRecord(record, initials, true);
        ViewLog(Format("Sending generic initial state update, broadcast %s, view ID '%s'\n", broadcast ? "on" : "off", m_ViewID.ToString().c_str()));
    }
}

void NetworkView::SetGroup(int group)
{
    if (group < 0 || group > 31)
    {
        ErrorString("Groups must be between 0 and 31.");
        return;
    }
    m_Group = group;
}

bool NetworkView::SerializeObserved(NetworkStatePacker& packer, double timestamp, int sender)
{
    Vorna::Component* observed = m_Observed.Resolve();
    if (observed == nullptr)
    {
        if (packer.IsReading())
            LogString("Receiving state for an object whose network view exists but the observed object no longer exists");
        return false;
    }
    if (observed->GetClassID() == Transform::GetClassIDStatic())
    {
        SerializeTransformState(*static_cast<Transform*>(observed), packer);
        return true;
    }
    if (observed->GetClassID() == Animation::GetClassIDStatic())
    {
        SerializeAnimationState(*static_cast<Animation*>(observed), packer);
        return true;
    }
    if (observed->GetClassID() == Rigidbody::GetClassIDStatic())
    {
        SerializeRigidbodyState(*static_cast<Rigidbody*>(observed), packer);
        return true;
    }
    if (g_ScriptStateHook != nullptr && observed->GetClassID() == ClassID(MonoBehaviour))
        return g_ScriptStateHook(*this, *observed, packer, timestamp, sender);
    if (packer.IsReading())
        ViewError("Network View synchronization error. Received packet but the observed class is not supported as a synchronization type");
    else
        ViewError(Format("Network View synchronization of  %s is not supported. Pack the state manually from a script.", observed->GetClassName().c_str()));
    return false;
}

bool NetworkView::PackState(BitStream& stream, int messageType)
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager != nullptr && manager->GetUseProxy() && manager->IsClient())
        stream.Write(static_cast<uint8_t>(kProxyClientStateMarker));
    stream.Write(static_cast<uint8_t>(ID_TIMESTAMP));
    const int64_t timeMS = manager != nullptr && manager->GetPeerType() != NetworkManager::kDisconnected ? static_cast<int64_t>(manager->GetTime() * 1000.0) : 0;
    stream.Write(timeMS);
    stream.Write(static_cast<uint8_t>(messageType));
    m_ViewID.Write(stream);

    if (m_StateSynchronization == kReliableDeltaCompressed)
    {
        std::vector<char> newState;
        const bool initial = messageType == kInitialState;
        const char* reference = initial || m_LastSentState.empty() ? nullptr : m_LastSentState.data();
        const size_t referenceSize = reference != nullptr ? m_LastSentState.size() : 0;
        NetworkStatePacker packer(stream, &newState, reference, referenceSize, false);
        const bool supported = SerializeObserved(packer, -1.0, -1);
        m_LastSentState.swap(newState);
        return supported && packer.HasChanged();
    }
    NetworkStatePacker packer(stream, false);
    const bool supported = SerializeObserved(packer, -1.0, -1);
    return supported && packer.HasChanged();
}

void NetworkView::ReceiveState(BitStream& stream, int messageType, double timestamp, int sender)
{
    if (messageType == kInitialState)
    {
        m_InitialStateReceived = true;
        m_LastReceivedState.clear();
    }
    else if (m_StateSynchronization == kReliableDeltaCompressed && !m_InitialStateReceived)
    {
        ViewError(Format("Received state update for view ID %s but no initial state has ever been sent. Ignoring message.\n", m_ViewID.ToString().c_str()));
        return;
    }

    if (m_StateSynchronization == kReliableDeltaCompressed)
    {
        std::vector<char> newState;
        NetworkStatePacker packer(stream, &newState, m_LastReceivedState.empty() ? nullptr : m_LastReceivedState.data(), m_LastReceivedState.size(), true);
        SerializeObserved(packer, timestamp, sender);
        m_LastReceivedState.swap(newState);
    }
    else
    {
        NetworkStatePacker packer(stream, true);
        SerializeObserved(packer, timestamp, sender);
    }
    ViewLog(Format("Received state update for view ID %s\n", m_ViewID.ToString().c_str()));
}
