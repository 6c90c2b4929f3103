#pragma once

#include "Platform/NetworkKit/PluginInterface.h"
#include "Platform/NetworkKit/SystemAddress.h"

// Asks a connected NAT-type service what kind of NAT this peer is behind; the answer is handed
// up as [108][type 0-4 as the service found it], only from the service asked.
class NatTypeDetectionClient : public PluginInterface
{
public:
    // False when the peer is not attached or not connected to `service`.
    bool DetectNATType(const SystemAddress& service);

    bool OnPluginMessage(const Packet& packet) override;
    void OnDetach() override;

private:
    SystemAddress m_Service;
};
