#include "Runtime/Network/Private/ConnectionTester.h"

#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkUtility.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Network/KitServiceProcess.h"
#include "Tests/Runtime/Network/NetworkServiceTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

#include <gtest/gtest.h>

namespace
{
void RegisterTesterTestClasses()
{
    RegisterClass_NetworkManager();
}

class ConnectionTesterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterTesterTestClasses);
        NetworkUtility::SetTestInterfaces({ "192.168.3.4" });
        manager = NewTestNetworkManager();
    }

    void TearDown() override
    {
        KitClock::SetTestOffsetMS(0);
        DestroySingleObject(manager);
        NetworkUtility::ClearTestInterfaces();
    }

    void UseTester(int port) { manager->SetConnectionTesterAddress(SystemAddress("127.0.0.1", static_cast<uint16_t>(port))); }

    // Steps the manager until the test status leaves -1.
    int Result(int timeoutMS = 6000)
    {
        PumpUntil({ [this] { manager->NetworkUpdate(); } }, [this] { return manager->GetTestStatus() != -1; }, timeoutMS);
        return manager->GetTestStatus();
    }

    NetworkManager* manager = nullptr;
};

TEST_F(ConnectionTesterTest, NATTypesBecomeTestStatuses)
{
    const struct
    {
        const char* type;
        int status;
    } cases[] = { { "0", 2 }, { "1", 7 }, { "2", 8 }, { "3", 5 }, { "4", 6 }, { "9", -2 } };
    for (const auto& c : cases)
    {
        KitServiceProcess tester("tester", { "--nat-type", c.type });
        ASSERT_GT(tester.Port(), 0);
        UseTester(tester.Port());
        EXPECT_EQ(manager->TestConnection(true, false), -1);
        EXPECT_EQ(Result(), c.status) << "NAT type " << c.type;
        EXPECT_EQ(manager->GetConnectionTester()->GetPhase(), ConnectionTester::kIdle);
    }
}

TEST_F(ConnectionTesterTest, AResultIsKeptUntilATestIsForcedOrTheAddressChanges)
{
    KitServiceProcess tester("tester", { "--nat-type", "1" });
    UseTester(tester.Port());
    manager->TestConnection(true, false);
    ASSERT_EQ(Result(), 7);
    // No traffic: the tester's peer stays down.
    EXPECT_EQ(manager->TestConnection(true, false), 7);
    EXPECT_FALSE(manager->GetConnectionTester()->GetPeer().IsActive());
    EXPECT_EQ(manager->TestConnection(true, true), -1);
    EXPECT_TRUE(manager->GetConnectionTester()->GetPeer().IsActive());
    ASSERT_EQ(Result(), 7);

    UseTester(tester.Port());
    EXPECT_EQ(manager->GetTestStatus(), -1);
    EXPECT_EQ(manager->GetConnectionTester()->GetStatus(), -1);
}

TEST_F(ConnectionTesterTest, OnlyPrivateInterfacesAlwaysRunTheNATTest)
{
    KitServiceProcess tester("tester", { "--nat-type", "2" });
    UseTester(tester.Port());
    // Not a server: a public-address test would give 4 at once.
    EXPECT_EQ(manager->TestConnection(false, false), -1);
    EXPECT_EQ(Result(), 8);
}

TEST_F(ConnectionTesterTest, APublicTestWithoutAServerGivesFourAtOnce)
{
    NetworkUtility::SetTestInterfaces({ "172.32.0.1" });
    KitServiceProcess tester("tester", {});
    UseTester(tester.Port());
    EXPECT_EQ(manager->TestConnection(false, false), 4);
    EXPECT_FALSE(manager->GetConnectionTester()->GetPeer().IsActive());
}

TEST_F(ConnectionTesterTest, APublicTestSeesTheTesterConnectBackOrABlockedPort)
{
    NetworkUtility::SetTestInterfaces({ "172.32.0.1" });
    ASSERT_EQ(manager->InitializeServer(4, 0, false), 0);
    {
        KitServiceProcess tester("tester", {});
        UseTester(tester.Port());
        EXPECT_EQ(manager->TestConnection(false, false), -1);
        EXPECT_EQ(Result(), 2);
    }
    KitServiceProcess blocking("tester", { "--block" });
    UseTester(blocking.Port());
    EXPECT_EQ(manager->TestConnection(false, false), -1);
    EXPECT_EQ(Result(), 3);
}

TEST_F(ConnectionTesterTest, ATimeoutReadsMinusTwoForOneFrame)
{
    KitServiceProcess tester("tester", { "--nat-type", "none" });
    UseTester(tester.Port());
    manager->TestConnection(true, false);
    ASSERT_TRUE(PumpUntil({ [this] { manager->NetworkUpdate(); } },
                          [this] { return manager->GetConnectionTester()->GetPeer().NumberOfConnections() == 1; }));
    LogRecorder log;
    KitClock::SetTestOffsetMS(61000);
    manager->NetworkUpdate();
    EXPECT_EQ(manager->GetTestStatus(), -2);
    EXPECT_EQ(log.Count("Timeout during connection test"), 1u);
    manager->NetworkUpdate();
    EXPECT_EQ(manager->GetTestStatus(), -1);
    EXPECT_EQ(manager->TestConnection(true, false), -1);
    EXPECT_EQ(manager->GetConnectionTester()->GetPhase(), ConnectionTester::kNATTest);
}

TEST_F(ConnectionTesterTest, AnUnreachableTesterEndsTheTestWithAnError)
{
    int closedPort = 0;
    {
        KitServiceProcess gone("tester", {});
        closedPort = gone.Port();
    }
    UseTester(closedPort);
    manager->TestConnection(true, false);
    // Past the twelve attempts of 500 ms.
    KitClock::SetTestOffsetMS(7000);
    EXPECT_EQ(Result(), -2);
    // An error stays for 60 seconds.
    EXPECT_EQ(manager->TestConnection(true, true), -2);
}
}
