#pragma once

#include "Runtime/Network/NetworkManager.h"

// Remote procedure calls: sent to the server, to one player or to all, relayed through the server or
// the proxy, and kept in the server's buffer for players who join later.
class NetworkRPCs
{
public:
    explicit NetworkRPCs(NetworkManager& manager);

    void PerformRPC(const std::string& name, int mode, const BitStream& payload, const NetworkViewID& viewID, int group);
    void PerformRPCSpecificTarget(const std::string& name, const NetworkPlayerRecord& player, const BitStream& payload, int group);
    void BroadcastRPC(const std::string& name, const BitStream& payload, const SystemAddress& excluded, const int64_t* timestamp,
                      int group);
    void RelayRPC(const std::string& name, int mode, const NetworkViewID& viewID, int group, int64_t timestamp,
                  const SystemAddress& sender, const BitStream& payload);
    void RelayRPCToPlayer(const std::string& name, int targetPlayer, const BitStream& payload);
    void AddToBuffer(const std::string& name, const NetworkViewID& viewID, int sender, int group, const BitStream& payload);
    void SendRPCBuffer(const NetworkPlayerRecord& player);
    void RemoveRPCs(int player, const NetworkViewID& viewID, uint32_t groupMask);
    void HandleRemoveRPCs();

private:
    NetworkManager& m_Manager;
};
