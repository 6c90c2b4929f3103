#include "Runtime/Network/NetworkView.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Runtime/Graphics/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkStatePacker.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

#include <cstdarg>
#include <cstdio>

namespace
{
enum { kProxyClientStateMarker = 133 };

std::string ViewFormat(const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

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
} // namespace

template<class TransferFunction>
void NetworkView::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_StateSynchronization, "m_StateSynchronization");
    transfer.Transfer(m_Observed, "m_Observed");
    transfer.Transfer(m_ViewID, "m_ViewID", kNotEditableMask);
}

IMPLEMENT_CLASS(NetworkView)
IMPLEMENT_OBJECT_SERIALIZE(NetworkView)

NetworkView::~NetworkView()
{
    if (m_Listed)
        if (NetworkManager* manager = GetNetworkManagerPtr())
            manager->RemoveNetworkView(this);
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
    if (manager != nullptr && (awakeMode & 1) != 0 && m_ViewID.IsSceneID())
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
        manager->NetworkLog(ViewFormat("Assigning a view ID: old view ID '%s', new view ID '%s'\n", m_ViewID.ToString().c_str(), id.ToString().c_str()));
        const int owner = manager->FindOwner(id);
        if (owner != -1 && owner == manager->GetPlayerID() && manager->GetPeerType() != NetworkManager::kDisconnected)
            m_Owner = manager->GetPeer().GetInternalID();
        else if (manager->IsServer())
            if (NetworkPlayerRecord* player = manager->FindPlayer(owner))
                m_Owner = player->address;
    }
    m_ViewID = id;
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

bool NetworkView::SerializeObserved(NetworkStatePacker& packer)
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
    if (packer.IsReading())
        ViewError("Network View synchronization error. Received packet but the observed class is not supported as a synchronization type");
    else
        ViewError(ViewFormat("Network View synchronization of  %s is not supported. Pack the state manually from a script.", observed->GetClassName().c_str()));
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
        const bool supported = SerializeObserved(packer);
        m_LastSentState.swap(newState);
        return supported && packer.HasChanged();
    }
    NetworkStatePacker packer(stream, false);
    const bool supported = SerializeObserved(packer);
    return supported && packer.HasChanged();
}

void NetworkView::ReceiveState(BitStream& stream, int messageType)
{
    if (messageType == kInitialState)
    {
        m_InitialStateReceived = true;
        m_LastReceivedState.clear();
    }
    else if (m_StateSynchronization == kReliableDeltaCompressed && !m_InitialStateReceived)
    {
        ViewError(ViewFormat("Received state update for view ID %s but no initial state has ever been sent. Ignoring message.\n", m_ViewID.ToString().c_str()));
        return;
    }

    if (m_StateSynchronization == kReliableDeltaCompressed)
    {
        std::vector<char> newState;
        NetworkStatePacker packer(stream, &newState, m_LastReceivedState.empty() ? nullptr : m_LastReceivedState.data(), m_LastReceivedState.size(), true);
        SerializeObserved(packer);
        m_LastReceivedState.swap(newState);
    }
    else
    {
        NetworkStatePacker packer(stream, true);
        SerializeObserved(packer);
    }
    ViewLog(ViewFormat("Received state update for view ID %s\n", m_ViewID.ToString().c_str()));
}
