/*
 * Runs a server and a client manager in one process, with the NAT facilitator in processes of its
 * own on loopback, and checks connecting by GUID, the failure codes, redirection and reconnecting.
 * The fixture owns both managers, and its waits go through PumpTimed, which updates the server and
 * the client until a condition holds or the time runs out. Outcomes are read from three places:
 * the managers' state, the shared list of service events and the recorded log. A server has to be
 * connected to its facilitator before a client can ask for it by GUID.
 */
#include "Runtime/Network/NetworkManager.h"

#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Platform/NetworkKit/RakPeerTestControl.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Network/KitServiceProcess.h"
#include "Tests/Runtime/Network/NetworkServiceTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

#include <gtest/gtest.h>

namespace
{
void RegisterNatTestClasses()
{
    RegisterClass_NetworkManager();
    RegisterClass_ServiceEventRecorder();
}

class NetworkManagerNatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterNatTestClasses);
        created.Add(NewGameObject("Receiver", { 4, 219 }));
        // The event list outlives a test, so what an earlier one left is dropped before any
        // counting starts.
        ServiceEvents().clear();
        server = NewTestNetworkManager();
        client = NewTestNetworkManager();
    }

    void TearDown() override
    {
        // The clock offset is static. Resetting it here also covers a test that an ASSERT ended
        // after moving the clock.
        KitClock::SetTestOffsetMS(0);
        DestroySingleObject(client);
        DestroySingleObject(server);
    }

    bool Pump(const std::function<bool()>& until, int timeoutMS = 8000)
    {
        return PumpTimed(until, timeoutMS).done;
    }

    PumpWait PumpTimed(const std::function<bool()>& until, int timeoutMS = 8000)
    {
        return PumpUntilTimed({ [this] { server->NetworkUpdate(); }, [this] { client->NetworkUpdate(); } }, until, timeoutMS);
    }

    // Returns nothing because the ASSERT macros need a void function. The client gets its
    // facilitator settings last, once the server is reachable through that facilitator.
    void StartNatServer(int facilitatorPort)
    {
        server->SetFacilitatorIP("127.0.0.1");
        server->SetFacilitatorPort(facilitatorPort);
        ASSERT_EQ(server->InitializeServer(4, 0, true), 0);
        EXPECT_TRUE(server->GetUseNat());
        const SystemAddress facilitator("127.0.0.1", static_cast<uint16_t>(facilitatorPort));
        // Without this wait a client could ask for the server too early and be told that the
        // target is not connected, which is the failure with 69 tested below.
        ASSERT_TRUE(Pump([&] { return server->GetPeer().IsConnected(facilitator); }));
        client->SetFacilitatorIP("127.0.0.1");
        client->SetFacilitatorPort(facilitatorPort);
    }

    CreatedGameObjects created;
    NetworkManager* server = nullptr;
    NetworkManager* client = nullptr;
};

TEST_F(NetworkManagerNatTest, AConnectByGuidGoesThroughTheFacilitator)
{
    KitServiceProcess facilitator("facilitator", {});
    ASSERT_GT(facilitator.Port(), 0);
    StartNatServer(facilitator.Port());
    RakNetGUID target;
    ASSERT_TRUE(target.FromString(server->GetLocalGUID().c_str()));
    LogRecorder log;
    server->SetLogLevel(1);
    // Zero means only that the attempt has begun; an unknown GUID gets the same result. Success or
    // failure shows while pumping.
    ASSERT_EQ(client->ConnectToGuid(target, 0, ""), 0);
    ASSERT_TRUE(Pump([&] { return client->IsClient() && server->GetConnections().size() == 1; }));
    EXPECT_EQ(CountServiceEvents("OnPlayerConnected", 1), 1u);
    EXPECT_EQ(CountServiceEvents("OnConnectedToServer", 0), 1u);
    // The client ends up with the server's own port as its peer, so the facilitator only
    // introduces the two.
    EXPECT_EQ(client->GetServerAddress().port, server->GetLocalPort());
    EXPECT_EQ(log.Count("Successfully accepted NAT punchthrough connection from 127.0.0.1:" + std::to_string(client->GetLocalPort()) + "\n"), 1u);
}

TEST_F(NetworkManagerNatTest, AnUnknownTargetFailsWithSixtyNine)
{
    KitServiceProcess facilitator("facilitator", {});
    client->SetFacilitatorIP("127.0.0.1");
    client->SetFacilitatorPort(facilitator.Port());
    LogRecorder log;
    RakNetGUID nobody;
    nobody.g = 12345;
    ASSERT_EQ(client->ConnectToGuid(nobody, 0, ""), 0);
    ASSERT_TRUE(Pump([&] { return CountServiceEvents("OnFailedToConnect", 69) == 1; }));
    EXPECT_EQ(log.Count("NAT target 12345 not connected to NAT facilitator 127.0.0.1:" + std::to_string(facilitator.Port()) + "\n"), 1u);
    EXPECT_FALSE(client->IsClient());
}

TEST_F(NetworkManagerNatTest, APunchThroughThatHearsNothingFailsWithSeventyThree)
{
    KitServiceProcess facilitator("facilitator", {});
    StartNatServer(facilitator.Port());
    RakNetGUID target;
    target.FromString(server->GetLocalGUID().c_str());
    LogRecorder log;
    // The target's peer stops serving its socket, as a host behind a closed NAT would look.
    server->GetPeer().GetTestControl().freeze = true;
    ASSERT_EQ(client->ConnectToGuid(target, 0, ""), 0);
    // Once the facilitator's word has started the punching, the kit's clock is moved past its
    // five seconds.
    const PumpWait punching = PumpTimed([&] { return client->GetPeer().GetTestControl().punchDatagramsSent > 0; });
    ASSERT_TRUE(punching.done) << "the client's first punch datagram: none after " << punching.waitedMS << " ms";
    // The jump comes after the first punch datagram so that the start time is taken from the
    // unmoved clock. A punch begun at t is then seen at t + 5500 ms or later, past the limit of
    // 5000.
    KitClock::SetTestOffsetMS(5500);
    const PumpWait failed = PumpTimed([&] { return CountServiceEvents("OnFailedToConnect", 73) == 1; });
    ASSERT_TRUE(failed.done) << "OnFailedToConnect with 73 five seconds after the punching started: not after "
                             << failed.waitedMS << " ms";
    server->GetPeer().GetTestControl().freeze = false;
    EXPECT_EQ(log.Count("Initiating NAT punchthrough attempt to target " + server->GetLocalGUID() + " failed\n"), 1u);
}

TEST_F(NetworkManagerNatTest, AServerFollowsAFacilitatorRedirection)
{
    KitServiceProcess first("facilitator", {});
    KitServiceProcess second("facilitator", {});
    StartNatServer(first.Port());
    LogRecorder log;
    const SystemAddress old("127.0.0.1", static_cast<uint16_t>(first.Port()));
    const SystemAddress next("127.0.0.1", static_cast<uint16_t>(second.Port()));
    server->ChangeFacilitatorAddress(next);
    ASSERT_TRUE(Pump([&] { return server->GetPeer().IsConnected(next) && !server->GetPeer().IsConnected(old); }));
    // The condition never holds, so this runs for the full 200 ms and gives a late disconnect
    // message time to be logged before the two zero counts.
    Pump([] { return false; }, 200);
    EXPECT_EQ(log.Count("Connection lost to NAT facilitator, reconnecting.\n"), 0u);
    EXPECT_EQ(log.Count("A client which was not in the connected player list disconnected. ???"), 0u);

    // The target is found through the new facilitator.
    client->SetFacilitatorPort(second.Port());
    RakNetGUID target;
    target.FromString(server->GetLocalGUID().c_str());
    ASSERT_EQ(client->ConnectToGuid(target, 0, ""), 0);
    ASSERT_TRUE(Pump([&] { return client->IsClient(); }));
}

TEST_F(NetworkManagerNatTest, AServerReconnectsToItsFacilitator)
{
    KitServiceProcess facilitator("facilitator", { "--close-after", "1" });
    // Recording starts before the server does, so a loss that comes while StartNatServer is still
    // pumping is counted too.
    LogRecorder log;
    StartNatServer(facilitator.Port());
    ASSERT_TRUE(Pump([&] { return log.Count("Connection lost to NAT facilitator, reconnecting.\n") == 1; }, 5000));
    const SystemAddress address("127.0.0.1", static_cast<uint16_t>(facilitator.Port()));
    ASSERT_TRUE(Pump([&] { return server->GetPeer().IsConnected(address); }));
    EXPECT_EQ(log.Count("A client which was not in the connected player list disconnected. ???"), 0u);
    // Losing the facilitator must not end the server role.
    EXPECT_TRUE(server->IsServer());
}

TEST_F(NetworkManagerNatTest, ConnectingByAddressSwitchesNatOff)
{
    client->SetUseNat(true);
    ASSERT_EQ(server->InitializeServer(4, 0, false), 0);
    // NAT was switched on above; a connect by plain address has to clear the flag by itself, at
    // once and without a pump.
    ASSERT_EQ(client->ConnectToSingleIP("127.0.0.1", server->GetLocalPort(), 0, ""), 0);
    EXPECT_FALSE(client->GetUseNat());
}
}
