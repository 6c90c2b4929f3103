#pragma once

#include "Platform/NetworkKit/SystemAddress.h"

#include <memory>

class NatTypeDetectionClient;
class NetworkManager;
class RakPeerInterface;

// Tells how reachable this device is, on a kit peer of its own: the NAT type as the connection
// tester sees it, or whether the tester can reach the manager's port from outside.
class ConnectionTester
{
public:
    enum Status
    {
        kError = -2,
        kUndetermined = -1,
        kPublicIPIsConnectable = 2,
        kPublicIPPortBlocked = 3,
        kPublicIPNoServerStarted = 4,
        kLimitedNATPunchthroughPortRestricted = 5,
        kLimitedNATPunchthroughSymmetric = 6,
        kNATpunchthroughFullCone = 7,
        kNATpunchthroughAddressRestrictedCone = 8,
    };
    enum Phase { kIdle = 0, kNATTest = 1, kPublicTest = 2 };
    enum { kPortBlocked = 254, kTestPublicPort = 253 };

    ConnectionTester(NetworkManager& manager, const SystemAddress& testerAddress);
    ~ConnectionTester();
    ConnectionTester(const ConnectionTester&) = delete;
    ConnectionTester& operator=(const ConnectionTester&) = delete;

    int RunTest(bool natTest);
    // Once a frame; what the test status reads now.
    int Update();
    // Ends a running test with `status`.
    void ReportStatus(int status);
    void SetAddress(const SystemAddress& address);
    const SystemAddress& GetAddress() const { return m_Address; }
    int GetStatus() const { return m_Status; }
    int GetPhase() const { return m_Phase; }
    RakPeerInterface& GetPeer() { return *m_Peer; }

private:
    void StartTest();
    void HandlePacket(int id, const SystemAddress& sender, const unsigned char* data, unsigned length);

    NetworkManager& m_Manager;
    int m_Status = kUndetermined;
    int m_Phase = kIdle;
    std::unique_ptr<RakPeerInterface> m_Peer;
    std::unique_ptr<NatTypeDetectionClient> m_Detector;
    SystemAddress m_Address;
    double m_StartTime = 0;
};
