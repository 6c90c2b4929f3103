#pragma once

#include "Runtime/Network/NetworkManager.h"

// The manager's player table: finding a player by ID or address, the groups each may send and receive
// on, what the peer knows of each (ping, address, GUID), and the init indices players hold.
class NetworkPlayers
{
public:
    explicit NetworkPlayers(NetworkManager& manager);

    void SetSendingGlobal(int group, bool enabled);
    void SetSendingSpecific(int player, int group, bool enabled);
    void SetReceivingEnabled(int player, int group, bool enabled);
    bool IsSendingEnabled(const SystemAddress& address, int group);
    bool IsReceivingEnabled(const SystemAddress& address, int group) const;
    NetworkPlayerRecord* FindPlayer(int playerID);
    NetworkPlayerRecord* FindPlayer(const SystemAddress& address);
    int PlayerIDFromAddress(const SystemAddress& address) const;
    int GetLastPing(int player) const;
    int GetAveragePing(int player) const;
    std::string GetIPAddress(int player) const;
    int GetPort(int player) const;
    std::string GetGUID(int player) const;
    int LowestFreeInitIndex();
    void RemovePlayer(const SystemAddress& address);

private:
    NetworkManager& m_Manager;
};
