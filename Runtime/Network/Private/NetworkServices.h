#pragma once

#include "Runtime/Network/NetworkManager.h"

// The services beside the game's peers: the NAT punch-through facilitator and the connection tester,
// their addresses and the messages they send.
class NetworkServices
{
public:
    explicit NetworkServices(NetworkManager& manager);

    void SetUseNat(bool use);
    void ResolveFacilitator();
    SystemAddress GetFacilitatorAddress(bool resolve);
    void SetFacilitatorIP(const std::string& ip);
    void ChangeFacilitatorAddress(const SystemAddress& address);
    int ConnectToGuid(const RakNetGUID& target, int listenPort, const std::string& password);
    int TestConnection(bool natTest, bool force);
    void SetConnectionTesterAddress(const SystemAddress& address);
    bool HandleFacilitatorAccepted();
    bool HandleTesterConnected();
    bool IgnoreServiceLoss();
    void HandleNatMessage(int messageID);

private:
    NetworkManager& m_Manager;
};
