/*
 * Runs hole-punch attempts that a facilitator has arranged and reports how each ended. OpenNAT
 * only asks; an attempt begins when a known facilitator's connect message arrives in
 * OnPluginMessage, on the asking and on the waiting side alike. Update then sends datagrams to the
 * other side until its datagram arrives or the time runs out, and both ends go through Finish.
 */
#include "Platform/NetworkKit/NatPunchthroughClient.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"

#include <cstring>

namespace
{
// At most this many punch-throughs run at once; a facilitator cannot make a peer spray more.
const size_t kMaximumAttempts = 8;
}

bool NatPunchthroughClient::OpenNAT(const RakNetGUID& target, const SystemAddress& facilitator)
{
    if (m_Peer == nullptr || target.IsUnassigned() || !m_Peer->IsConnected(facilitator))
        return false;
    BitStream request;
    request.Write(uint8_t(ID_NAT_PUNCHTHROUGH_REQUEST));
    request.Write(target.g);
    if (!m_Peer->Send(&request, HIGH_PRIORITY, RELIABLE_ORDERED, 0, facilitator, false))
        return false;
    m_Facilitators.insert(facilitator);
    return true;
}

void NatPunchthroughClient::AddFacilitator(const SystemAddress& facilitator)
{
    m_Facilitators.insert(facilitator);
}

bool NatPunchthroughClient::OnPluginMessage(const Packet& packet)
{
    if (m_Peer == nullptr || packet.length == 0)
        return false;
    if (packet.pluginSource == Packet::kPluginDatagram)
    {
        // A punch datagram is 16 bytes: 8 that mark its kind, then the sender's GUID. Address and
        // GUID must both match a running attempt.
        BitStream in(packet.data + 8, 8);
        uint64_t guid = 0;
        in.Read(guid);
        for (size_t i = 0; i < m_Attempts.size(); ++i)
        {
            if (m_Attempts[i].address != packet.systemAddress || m_Attempts[i].guid.g != guid)
                continue;
            // One more datagram, so that the other side hears this one even if it started late.
            m_Peer->SendPunchDatagram(m_Attempts[i].address);
            // Finish erases entry i, so the loop must not go on after it.
            Finish(i, true);
            return true;
        }
        return false;
    }
    const uint8_t id = packet.data[0];
    if (id != ID_NAT_CONNECT_AT_TIME && id != ID_NAT_TARGET_NOT_CONNECTED && id != ID_NAT_CONNECTION_TO_TARGET_LOST)
        return false;
    // Messages from an unknown facilitator are swallowed: true stops them from reaching other
    // plug-ins, and no attempt starts.
    if (m_Facilitators.count(packet.systemAddress) == 0)
        return true;
    BitStream in(packet.data, packet.length);
    in.IgnoreBytes(1);
    uint64_t guid = 0;
    if (!in.Read(guid))
        return true;
    // Both failure messages go up rebuilt as the identifier and the GUID, 9 bytes, whatever else
    // followed in the original.
    if (id != ID_NAT_CONNECT_AT_TIME)
    {
        BitStream out;
        out.Write(id);
        out.Write(guid);
        m_Peer->PushPluginPacket(packet.systemAddress, packet.guid, out.GetData(), out.GetNumberOfBytesUsed());
        return true;
    }
    uint8_t host[4];
    uint16_t port = 0;
    uint8_t initiator = 0;
    // After the GUID come four address bytes, the port and the initiator flag. With 8 attempts
    // running, a ninth is ignored without a report.
    if (!in.Read(host, 4) || !in.Read(port) || !in.Read(initiator) || port == 0 || m_Attempts.size() >= kMaximumAttempts)
        return true;
    Attempt attempt;
    attempt.guid.g = guid;
    std::memcpy(&attempt.address.binaryAddress, host, 4);
    attempt.address.port = port;
    attempt.initiator = initiator != 0;
    const int64_t now = KitClock::GetTimeMS();
    attempt.deadline = now + kPunchTimeoutMS;
    // Due at once: the next Update sends the first datagram. At one per 100 ms until 5000 ms,
    // Update sends at most 50.
    attempt.nextPunch = now;
    m_Attempts.push_back(attempt);
    return true;
}

void NatPunchthroughClient::Update()
{
    if (m_Peer == nullptr)
        return;
    const int64_t now = KitClock::GetTimeMS();
    for (size_t i = 0; i < m_Attempts.size();)
    {
        Attempt& a = m_Attempts[i];
        if (now >= a.deadline)
        {
            // Finish moves the next attempt into slot i and ends the life of `a`, so the loop
            // continues without advancing.
            Finish(i, false);
            continue;
        }
        if (now >= a.nextPunch)
        {
            m_Peer->SendPunchDatagram(a.address);
            a.nextPunch = now + kPunchIntervalMS;
        }
        ++i;
    }
}

void NatPunchthroughClient::Finish(size_t index, bool succeeded)
{
    // Copied before the erase, because the report below still needs the address, GUID and flag.
    const Attempt a = m_Attempts[index];
    m_Attempts.erase(m_Attempts.begin() + index);
    BitStream out;
    if (succeeded)
    {
        out.Write(uint8_t(ID_NAT_PUNCHTHROUGH_SUCCEEDED));
        out.Write(static_cast<uint8_t>(a.initiator ? 1 : 0));
    }
    else
    {
        out.Write(uint8_t(ID_NAT_PUNCHTHROUGH_FAILED));
        out.Write(a.initiator);
    }
    m_Peer->PushPluginPacket(a.address, a.guid, out.GetData(), out.GetNumberOfBytesUsed());
}

void NatPunchthroughClient::OnDetach()
{
    m_Attempts.clear();
    m_Facilitators.clear();
    PluginInterface::OnDetach();
}
