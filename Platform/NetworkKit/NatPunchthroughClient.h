#pragma once

#include "Platform/NetworkKit/PluginInterface.h"
#include "Platform/NetworkKit/RakNetGUID.h"
#include "Platform/NetworkKit/SystemAddress.h"

#include <cstdint>
#include <set>
#include <vector>

// Opens the way to a peer known by its GUID through a facilitator both are connected to. The
// facilitator tells both sides where the other is; each then sends hole-punch datagrams until
// it hears the other's. Handed up: 69 [guid] target unknown to the facilitator, 71 [guid] target
// lost, 73 [bit: this peer started] with the target's GUID, 74 [byte: this peer started] from
// the target's address once a datagram came through.
class NatPunchthroughClient : public PluginInterface
{
public:
    enum { kPunchIntervalMS = 100, kPunchTimeoutMS = 5000 };

    // Asks `facilitator` (connected) to arrange a punch-through to `target`.
    bool OpenNAT(const RakNetGUID& target, const SystemAddress& facilitator);
    // Facilitators whose messages are taken: OpenNAT adds its own; a peer that only waits to be
    // reached adds the one it registered with.
    void AddFacilitator(const SystemAddress& facilitator);

    bool OnPluginMessage(const Packet& packet) override;
    void Update() override;
    void OnDetach() override;

private:
    struct Attempt
    {
        RakNetGUID guid;
        SystemAddress address;
        bool initiator = false;
        int64_t deadline = 0;
        int64_t nextPunch = 0;
    };

    void Finish(size_t index, bool succeeded);

    std::set<SystemAddress> m_Facilitators;
    std::vector<Attempt> m_Attempts;
};
