/*
 * Sends a one-byte request to a NAT-type service and hands up the first complete answer from it.
 * The service asked is the only state: a new request replaces it, and the answer or a detach
 * clears it.
 */
#include "Platform/NetworkKit/NatTypeDetectionClient.h"

#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"

bool NatTypeDetectionClient::DetectNATType(const SystemAddress& service)
{
    if (m_Peer == nullptr || !m_Peer->IsConnected(service))
        return false;
    const char request = static_cast<char>(ID_NAT_TYPE_DETECTION_REQUEST);
    if (!m_Peer->Send(&request, 1, HIGH_PRIORITY, RELIABLE_ORDERED, 0, service, false))
        return false;
    m_Service = service;
    return true;
}

bool NatTypeDetectionClient::OnPluginMessage(const Packet& packet)
{
    if (packet.pluginSource != Packet::kPluginConnection || packet.length == 0 || packet.data[0] != ID_NAT_TYPE_DETECTION_RESULT)
        return false;
    if (packet.length >= 2 && packet.systemAddress == m_Service && m_Peer != nullptr)
    {
        // Cleared first, so a repeated answer is swallowed. An answer too short to hold a type is
        // swallowed too, but leaves the request waiting.
        m_Service = UNASSIGNED_SYSTEM_ADDRESS;
        m_Peer->PushPluginPacket(packet.systemAddress, packet.guid, packet.data, 2);
    }
    return true;
}

void NatTypeDetectionClient::OnDetach()
{
    m_Service = UNASSIGNED_SYSTEM_ADDRESS;
    PluginInterface::OnDetach();
}
