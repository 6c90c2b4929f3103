#include "Runtime/Network/MasterServerInterface.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/DatabaseTable.h"
#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Platform/NetworkKit/RakPeerTestControl.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkUtility.h"
#include "Runtime/Network/Private/SystemAddressCodec.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Network/KitServiceProcess.h"
#include "Tests/Runtime/Network/NetworkServiceTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
void RegisterMasterServerTestClasses()
{
    RegisterClass_NetworkManager();
    RegisterClass_MasterServerInterface();
    RegisterClass_ServiceEventRecorder();
}

class MasterServerInterfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterMasterServerTestClasses);
        created.Add(NewGameObject("Receiver", { 4, 219 }));
        ServiceEvents().clear();
        NetworkUtility::SetTestInterfaces({ "192.168.7.5", "10.1.2.3" });
        server = NewTestNetworkManager();
        SetManager(ManagerTable::kNetworkManager, server);
        master = NewTestMasterServerInterface();
        SetManager(ManagerTable::kMasterServerInterface, master);
    }

    void TearDown() override
    {
        KitClock::SetTestOffsetMS(0);
        SetManager(ManagerTable::kMasterServerInterface, nullptr);
        SetManager(ManagerTable::kNetworkManager, nullptr);
        for (MasterServerInterface* q : queries)
            DestroySingleObject(q);
        for (NetworkManager* c : clients)
            DestroySingleObject(c);
        DestroySingleObject(master);
        DestroySingleObject(server);
        NetworkUtility::ClearTestInterfaces();
    }

    MasterServerInterface* NewQuery(int port)
    {
        MasterServerInterface* q = NewTestMasterServerInterface();
        q->SetIPAddress("127.0.0.1");
        q->SetPort(port);
        queries.push_back(q);
        return q;
    }

    bool Pump(const std::function<bool()>& until, int timeoutMS = 8000)
    {
        std::vector<std::function<void()>> steps = { [this] { server->NetworkUpdate(); }, [this] { master->NetworkUpdate(); } };
        for (NetworkManager* c : clients)
            steps.push_back([c] { c->NetworkUpdate(); });
        for (MasterServerInterface* q : queries)
            steps.push_back([q] { q->NetworkUpdate(); });
        return PumpUntil(steps, until, timeoutMS);
    }

    void Register(int masterPort, const char* type, const char* name, const char* comment)
    {
        master->SetIPAddress("127.0.0.1");
        master->SetPort(masterPort);
        master->RegisterHost(type, name, comment);
        ASSERT_TRUE(Pump([&] { return master->GetRowIdentifier() > 0; }));
    }

    std::vector<HostData> Query(MasterServerInterface* q, const char* type, size_t hosts)
    {
        q->QueryHostList(type);
        EXPECT_TRUE(Pump([&] { return q->PollHostList().size() >= hosts && !q->IsQueryPending(); }));
        return q->PollHostList();
    }

    void JoinClient(const char* password)
    {
        NetworkManager* c = NewTestNetworkManager();
        clients.push_back(c);
        ASSERT_EQ(c->ConnectToSingleIP("127.0.0.1", server->GetLocalPort(), 0, password), 0);
        ASSERT_TRUE(Pump([&] { return c->IsClient(); }));
    }

    CreatedGameObjects created;
    NetworkManager* server = nullptr;
    MasterServerInterface* master = nullptr;
    std::vector<MasterServerInterface*> queries;
    std::vector<NetworkManager*> clients;
};

TEST_F(MasterServerInterfaceTest, ARegisteredServerIsListedWithItsRow)
{
    KitServiceProcess service("master", {});
    ASSERT_GT(service.Port(), 0);
    ASSERT_EQ(server->InitializeServer(8, 0, false), 0);
    Register(service.Port(), "Race", "Friday race", "bring a car");
    EXPECT_EQ(CountServiceEvents("OnMasterServerEvent", MasterServerInterface::kRegistrationSucceeded), 1u);
    EXPECT_TRUE(master->IsRegistered());

    // A second registration within 2 seconds is not sent: it would have made a second row.
    master->RegisterHost("Race", "Saturday race", "");

    std::vector<HostData> hosts = Query(NewQuery(service.Port()), "Race", 1);
    ASSERT_EQ(hosts.size(), 1u);
    const HostData& h = hosts[0];
    EXPECT_EQ(h.gameType, "Race");
    EXPECT_EQ(h.gameName, "Friday race");
    EXPECT_EQ(h.comment, "bring a car");
    EXPECT_EQ(h.connectedPlayers, 1);
    EXPECT_EQ(h.playerLimit, 9);
    EXPECT_EQ(h.port, server->GetLocalPort());
    EXPECT_EQ(h.useNat, 0);
    EXPECT_FALSE(h.passwordProtected);
    EXPECT_EQ(h.IP, (std::vector<std::string>{ "192.168.7.5", "10.1.2.3" }));
    EXPECT_EQ(h.guid, server->GetLocalGUID());
    EXPECT_EQ(CountServiceEvents("OnMasterServerEvent", MasterServerInterface::kHostListReceived), 1u);

    // Unregistering removes the row.
    master->UnregisterHost();
    EXPECT_FALSE(master->IsRegistered());
    MasterServerInterface* later = NewQuery(service.Port());
    later->QueryHostList("Race");
    ASSERT_TRUE(Pump([&] { return !later->IsQueryPending() && later->GetQueryPeer().NumberOfConnections() == 1; }));
    // The answer has no row, so nothing tells when it came: give it a moment.
    Pump([] { return false; }, 300);
    EXPECT_TRUE(later->PollHostList().empty());
}

TEST_F(MasterServerInterfaceTest, PlayerCountsOfADedicatedServerLeaveItselfOutAndUpdatesKeepTheRow)
{
    KitServiceProcess service("master", {});
    ASSERT_EQ(server->InitializeServer(8, 0, false), 0);
    server->SetIncomingPassword("secret");
    JoinClient("secret");
    JoinClient("secret");
    master->SetDedicatedServer(true);
    Register(service.Port(), "Race", "Dedicated", "");
    const int row = master->GetRowIdentifier();

    MasterServerInterface* q = NewQuery(service.Port());
    std::vector<HostData> hosts = Query(q, "Race", 1);
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(hosts[0].connectedPlayers, 2);
    EXPECT_EQ(hosts[0].playerLimit, 8);
    EXPECT_TRUE(hosts[0].passwordProtected);

    // The periodic update sends the changed row under its identifier.
    LogRecorder log;
    server->SetLogLevel(1);
    master->SetUpdateRate(1);
    master->SetDedicatedServer(false);
    ASSERT_TRUE(Pump([&] { return log.Count("Sent host update to master server with identifier " + std::to_string(row)) == 1; }, 4000));
    // The master reads the update from the server's connection and the query from another, so a
    // query can overtake the update: ask again (for up to two seconds) until the row has changed.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        q->ClearHostList();
        hosts = Query(q, "Race", 1);
        if (hosts.size() == 1 && hosts[0].connectedPlayers == 3)
            break;
        Pump([] { return false; }, 100);
    }
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(hosts[0].connectedPlayers, 3);
    EXPECT_EQ(hosts[0].playerLimit, 9);
    EXPECT_EQ(master->GetRowIdentifier(), row);
}

TEST_F(MasterServerInterfaceTest, RegistrationNeedsATypeANameAndARunningServer)
{
    LogRecorder log;
    master->SetIPAddress("127.0.0.1");
    master->RegisterHost("", "name", "");
    master->RegisterHost("type", "", "");
    master->RegisterHost("type", "name", "");
    EXPECT_EQ(log.Count("Empty game type given during host registration, aborting"), 1u);
    EXPECT_EQ(log.Count("Empty game name given during host registration, aborting"), 1u);
    EXPECT_EQ(log.Count("It's not possible to register a host until it is running."), 1u);
    EXPECT_EQ(CountServiceEvents("OnMasterServerEvent", 0), 1u);
    EXPECT_EQ(CountServiceEvents("OnMasterServerEvent", 1), 1u);
    EXPECT_EQ(CountServiceEvents("OnMasterServerEvent", 2), 1u);
    EXPECT_FALSE(master->IsRegistered());

    master->QueryHostList("");
    EXPECT_EQ(log.Count("Empty game type given in QueryHostList(), aborting query."), 1u);
    EXPECT_FALSE(master->IsQueryPending());
}

TEST_F(MasterServerInterfaceTest, AnUnansweredMasterServerFailsTheRegistrationAndLetsLaterQueriesTry)
{
    int closedPort = 0;
    {
        KitServiceProcess gone("master", {});
        closedPort = gone.Port();
    }
    ASSERT_EQ(server->InitializeServer(4, 0, false), 0);
    master->SetIPAddress("127.0.0.1");
    master->SetPort(closedPort);
    master->RegisterHost("Race", "Nobody hears", "");
    EXPECT_TRUE(master->IsConnecting());
    MasterServerInterface* q = NewQuery(closedPort);
    q->QueryHostList("Race");
    EXPECT_TRUE(q->IsQueryPending());
    LogRecorder log;
    // Past the twelve attempts of 500 ms.
    KitClock::SetTestOffsetMS(7000);
    ASSERT_TRUE(Pump([&] { return CountServiceEvents("OnFailedToConnectToMasterServer", 15) == 2; }));
    EXPECT_EQ(log.Count("Failed to connect to master server at 127.0.0.1:" + std::to_string(closedPort)), 2u);
    EXPECT_FALSE(master->IsConnecting());
    EXPECT_FALSE(master->IsRegistered());
    EXPECT_FALSE(q->IsQueryPending());
    q->QueryHostList("Race");
    EXPECT_TRUE(q->IsQueryPending());
}

TEST_F(MasterServerInterfaceTest, AnUnsetAddressWithoutADefaultHostIsNeverContacted)
{
    ASSERT_EQ(server->InitializeServer(4, 0, false), 0);
    LogRecorder log;
    master->RegisterHost("Race", "Nowhere", "");
    EXPECT_EQ(log.Count("Internal error while attempting to connect to master server\n"), 1u);
    EXPECT_EQ(CountServiceEvents("OnFailedToConnectToMasterServer", -5), 1u);
    EXPECT_FALSE(master->IsConnecting());
    EXPECT_EQ(server->GetPeer().NumberOfConnections(), 0u);
}

TEST_F(MasterServerInterfaceTest, AClosingMasterServerIsTold)
{
    KitServiceProcess service("master", { "--close-after", "1" });
    ASSERT_EQ(server->InitializeServer(4, 0, false), 0);
    Register(service.Port(), "Race", "Short lived", "");
    ASSERT_TRUE(Pump([&] { return CountServiceEvents("OnDisconnectedFromMasterServer", 19) == 1; }, 5000));
    EXPECT_TRUE(server->IsServer());
    EXPECT_TRUE(server->GetPlayers().empty());
}

TEST_F(MasterServerInterfaceTest, AOneCharacterNameIsNeverRefreshed)
{
    KitServiceProcess service("master", {});
    ASSERT_EQ(server->InitializeServer(4, 0, false), 0);
    Register(service.Port(), "Race", "X", "");
    LogRecorder log;
    server->SetLogLevel(1);
    master->SetUpdateRate(1);
    master->SetDedicatedServer(true);
    Pump([] { return false; }, 1500);
    EXPECT_EQ(log.Count("Sent host update to master server with identifier " + std::to_string(master->GetRowIdentifier())), 0u);
}

TEST_F(MasterServerInterfaceTest, AQueryWhileOneIsPendingChangesNothing)
{
    KitServiceProcess service("master", { "--seed-valid", "1" });
    MasterServerInterface* q = NewQuery(service.Port());
    q->QueryHostList("Seeded");
    ASSERT_TRUE(q->IsQueryPending());
    q->QueryHostList("Other");
    EXPECT_EQ(q->GetGameType(), "Seeded");
    ASSERT_TRUE(Pump([&] { return q->PollHostList().size() == 1; }));
    EXPECT_EQ(q->PollHostList()[0].gameType, "Seeded");
}

TEST_F(MasterServerInterfaceTest, AServerThatLosesTheMasterServerRegistersAgain)
{
    KitServiceProcess service("master", {});
    server->GetPeer().GetSettings().lossTimeoutMS = 1000;
    ASSERT_EQ(server->InitializeServer(4, 0, false), 0);
    Register(service.Port(), "Race", "Persistent", "");
    const int firstRow = master->GetRowIdentifier();
    LogRecorder log;
    server->SetLogLevel(1);
    server->GetPeer().GetTestControl().dropIncoming = true;
    ASSERT_TRUE(Pump([&] { return log.Count("Lost connection to master server, reconnecting and resending host info") == 1; }, 8000));
    EXPECT_TRUE(master->IsConnecting());
    server->GetPeer().GetTestControl().dropIncoming = false;
    ASSERT_TRUE(Pump([&] { return master->IsRegistered() && master->GetRowIdentifier() != firstRow; }));
    EXPECT_EQ(CountServiceEvents("OnDisconnectedFromMasterServer", 20), 0u);
}

TEST_F(MasterServerInterfaceTest, QuittingResetsTheSettingsAndTheList)
{
    master->SetIPAddress("127.0.0.1");
    master->SetPort(4000);
    master->SetUpdateRate(2);
    master->SetDedicatedServer(true);
    master->OnPlayerQuit();
    EXPECT_EQ(master->GetMasterServerAddress().binaryAddress, 0u);
    EXPECT_EQ(master->GetPort(), 23466);
    EXPECT_EQ(master->GetUpdateRate(), 10);
    EXPECT_FALSE(master->GetDedicatedServer());
    EXPECT_TRUE(master->PollHostList().empty());
    EXPECT_EQ(master->GetRowIdentifier(), -1);
}

TEST_F(MasterServerInterfaceTest, ValidRowsRaiseOneEventEachAndMalformedOnesAreLogged)
{
    KitServiceProcess service("master", { "--seed-valid", "3", "--seed-port-zero" });
    LogRecorder log;
    MasterServerInterface* q = NewQuery(service.Port());
    std::vector<HostData> hosts = Query(q, "Seeded", 3);
    ASSERT_EQ(hosts.size(), 3u);
    EXPECT_EQ(CountServiceEvents("OnMasterServerEvent", MasterServerInterface::kHostListReceived), 3u);
    EXPECT_EQ(log.Count("Received malformed data in the host list from the master server\n"), 1u);
    EXPECT_EQ(hosts[2].gameName, "Seeded host 2");
    EXPECT_EQ(hosts[2].port, 25002);
    EXPECT_EQ(hosts[2].guid, "1002");
    EXPECT_EQ(hosts[2].gameType, "Seeded");

    // A query while another is pending only refreshes the query time; an empty answer raises
    // nothing and empties the list.
    ServiceEvents().clear();
    q->QueryHostList("Nobody");
    ASSERT_TRUE(Pump([&] { return q->PollHostList().empty(); }));
    EXPECT_EQ(CountServiceEvents("OnMasterServerEvent", MasterServerInterface::kHostListReceived), 0u);
}

TEST_F(MasterServerInterfaceTest, ARedirectMovesTheQueries)
{
    KitServiceProcess target("master", { "--seed-valid", "2" });
    KitServiceProcess first("master", { "--redirect", std::to_string(target.Port()), "50123" });
    LogRecorder log;
    server->SetLogLevel(1);
    MasterServerInterface* q = NewQuery(first.Port());
    q->QueryHostList("Seeded");
    ASSERT_TRUE(Pump([&] { return q->PollHostList().size() == 2; }));
    EXPECT_EQ(q->GetMasterServerAddress().port, target.Port());
    EXPECT_EQ(server->GetFacilitatorAddress(false).port, 50123);
    EXPECT_EQ(log.Count("Redirecting master server host list queries to 127.0.0.1:" + std::to_string(target.Port())), 1u);
    EXPECT_EQ(log.Count("Changing facilitator location to 127.0.0.1:50123"), 1u);
}

TEST_F(MasterServerInterfaceTest, ARedirectedServerRegistersWithTheNewMasterServer)
{
    KitServiceProcess target("master", {});
    KitServiceProcess first("master", { "--redirect", std::to_string(target.Port()), "50123" });
    ASSERT_EQ(server->InitializeServer(4, 0, false), 0);
    master->SetIPAddress("127.0.0.1");
    master->SetPort(first.Port());
    master->RegisterHost("Race", "Moved", "");
    ASSERT_TRUE(Pump([&] { return master->GetRowIdentifier() > 0 && master->GetMasterServerAddress().port == target.Port(); }));
    EXPECT_TRUE(master->IsRegistered());
    std::vector<HostData> hosts = Query(NewQuery(target.Port()), "Race", 1);
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(hosts[0].gameName, "Moved");
    // The old master server's connection was closed on purpose: its notice is not a lost client.
    const SystemAddress old("127.0.0.1", static_cast<uint16_t>(first.Port()));
    ASSERT_TRUE(Pump([&] { return !server->GetPeer().IsConnected(old); }));
}

TEST_F(MasterServerInterfaceTest, DisconnectingTheServerRemovesItsRow)
{
    KitServiceProcess service("master", {});
    ASSERT_EQ(server->InitializeServer(4, 0, false), 0);
    Register(service.Port(), "Race", "Leaving", "");
    MasterServerInterface* q = NewQuery(service.Port());
    ASSERT_EQ(Query(q, "Race", 1).size(), 1u);
    server->Disconnect(200);
    EXPECT_FALSE(master->IsRegistered());
    EXPECT_EQ(master->GetRowIdentifier(), -1);
    EXPECT_TRUE(master->GetGameType().empty());
    q->ClearHostList();
    q->QueryHostList("Race");
    Pump([] { return false; }, 300);
    EXPECT_TRUE(q->PollHostList().empty());
}

TEST_F(MasterServerInterfaceTest, AMessageFromTheMasterServerIsLogged)
{
    KitServiceProcess service("master", { "--message", "maintenance at noon" });
    LogRecorder log;
    MasterServerInterface* q = NewQuery(service.Port());
    q->QueryHostList("Race");
    ASSERT_TRUE(Pump([&] { return log.Count("Message from master server: maintenance at noon") == 1; }));
}

// Packets as the master server could send them, handed straight to the interface.
class MasterServerPacketTest : public MasterServerInterfaceTest
{
protected:
    void Deliver(const BitStream& stream)
    {
        Packet packet;
        packet.systemAddress = SystemAddress("127.0.0.1", 23466);
        packet.storage.assign(stream.GetData(), stream.GetData() + stream.GetNumberOfBytesUsed());
        packet.data = packet.storage.data();
        packet.length = static_cast<uint32_t>(packet.storage.size());
        master->ProcessPacket(&packet);
    }

    static DatabaseTable HostTable()
    {
        DatabaseTable table;
        const char* names[] = { "NAT", "Game name", "Connected players", "Player limit", "Password protected", "IP address", "Port", "Comment", "GUID" };
        const DatabaseCell::Type types[] = { DatabaseCell::kNumeric, DatabaseCell::kString, DatabaseCell::kNumeric, DatabaseCell::kNumeric,
                                             DatabaseCell::kNumeric, DatabaseCell::kBinary, DatabaseCell::kNumeric, DatabaseCell::kString,
                                             DatabaseCell::kString };
        for (int i = 0; i < 9; ++i)
            table.columns.push_back(DatabaseTable::Column{ names[i], types[i] });
        return table;
    }

    static DatabaseTable::Row HostRow(const std::string& ip, int port, const char* guid)
    {
        DatabaseTable::Row row;
        row.rowID = 1;
        row.cells = { DatabaseCell::Numeric(1), DatabaseCell::String("Game"), DatabaseCell::Numeric(2), DatabaseCell::Numeric(4),
                      DatabaseCell::Numeric(0), DatabaseCell::Binary(ip.data(), ip.size()), DatabaseCell::Numeric(port), DatabaseCell(),
                      guid ? DatabaseCell::String(guid) : DatabaseCell() };
        return row;
    }

    static BitStream Reply(const DatabaseTable& table)
    {
        BitStream s;
        s.Write(uint8_t(78));
        table.Serialize(s);
        return s;
    }
};

TEST_F(MasterServerPacketTest, AddressSlotsEndAtSixteenBytesAndABadSizeGivesNoAddresses)
{
    LogRecorder log;
    DatabaseTable table = HostTable();
    // Two slots, the first filled to all 16 bytes without a terminator.
    std::string slots = std::string("1234567890123456") + std::string("10.0.0.1") + std::string(8, '\0');
    table.rows.push_back(HostRow(slots, 4000, "77"));
    table.rows.push_back(HostRow(std::string(17, 'x'), 4001, "78"));
    table.rows.push_back(HostRow(std::string(16, '\0'), 4002, nullptr));
    Deliver(Reply(table));
    const std::vector<HostData>& hosts = master->PollHostList();
    ASSERT_EQ(hosts.size(), 2u);
    EXPECT_EQ(hosts[0].IP, (std::vector<std::string>{ "1234567890123456", "10.0.0.1" }));
    EXPECT_EQ(hosts[0].comment, "");
    EXPECT_EQ(hosts[0].useNat, 1);
    EXPECT_TRUE(hosts[1].IP.empty());
    EXPECT_EQ(log.Count("Malformed data inside IP information packet. Size was 17.000000"), 1u);
    EXPECT_EQ(log.Count("Received malformed data in the host list from the master server\n"), 1u);
    EXPECT_EQ(CountServiceEvents("OnMasterServerEvent", MasterServerInterface::kHostListReceived), 2u);

    // An answer that does not hold a table empties the list and still tells the scripts.
    BitStream truncated;
    truncated.Write(uint8_t(78));
    truncated.Write(uint16_t(9));
    Deliver(truncated);
    EXPECT_TRUE(master->PollHostList().empty());
    EXPECT_EQ(CountServiceEvents("OnMasterServerEvent", MasterServerInterface::kHostListReceived), 3u);
}

TEST_F(MasterServerPacketTest, IdentifiersMessagesAndUnknownAnswers)
{
    LogRecorder log;
    BitStream id;
    id.Write(uint8_t(200));
    id.Write(uint32_t(4242));
    Deliver(id);
    EXPECT_EQ(master->GetRowIdentifier(), 4242);
    EXPECT_EQ(CountServiceEvents("OnMasterServerEvent", MasterServerInterface::kRegistrationSucceeded), 1u);

    struct Case
    {
        std::vector<uint8_t> bytes;
        std::string logged;
    };
    const Case cases[] = {
        { { 79 }, "Unkown game type" },
        { { 80 }, "Incorrect master server password" },
        { { 202, 0, 0, 0, 2, 'h', 'i' }, "Message from master server: hi" },
        // A length past the packet's end is not read.
        { { 202, 0, 0, 0, 200, 'h', 'i' }, "Unknown message from master server (127.0.0.1:23466) 202" },
        { { 150 }, "Unknown message from master server (127.0.0.1:23466) 150" },
        { { 200, 1 }, "Unknown message from master server (127.0.0.1:23466) 200" },
    };
    for (const Case& c : cases)
    {
        BitStream s;
        s.Write(c.bytes.data(), c.bytes.size());
        Deliver(s);
        EXPECT_EQ(log.Count(c.logged), 1u) << c.logged;
    }
    EXPECT_EQ(master->GetRowIdentifier(), 4242);
}

TEST_F(MasterServerPacketTest, MutatedAnswersAreReadSafely)
{
    DatabaseTable table = HostTable();
    table.rows.push_back(HostRow(std::string("127.0.0.1") + std::string(7, '\0'), 4000, "5"));
    table.rows.push_back(HostRow(std::string(32, 'a'), 4001, "6"));
    const BitStream good = Reply(table);
    std::vector<uint8_t> base(good.GetData(), good.GetData() + good.GetNumberOfBytesUsed());
    std::mt19937 random(74);
    LogRecorder log;
    for (int i = 0; i < 10000; ++i)
    {
        std::vector<uint8_t> bytes = base;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e)
            bytes[1 + random() % (bytes.size() - 1)] = static_cast<uint8_t>(random());
        if (random() % 4 == 0)
            bytes.resize(1 + random() % bytes.size());
        BitStream s;
        s.Write(bytes.data(), bytes.size());
        Deliver(s);
        ASSERT_LE(master->PollHostList().size(), 2u);
    }
}
}
