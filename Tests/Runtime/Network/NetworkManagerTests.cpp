/*
 * Checks the manager's connection life from joining to leaving, with its failure codes, proxy
 * relay, security, pings and RPC dispatch, both between managers and against a raw peer that
 * writes messages byte by byte. Every manager has a name, and Update publishes that name and the
 * manager before it runs, so that the single recorder object can tell whose event it received.
 * Pump updates all managers in turn until a condition holds, and Saw searches the recorded events.
 * Calls that send events outside Update must set the two globals themselves. The last test puts
 * the server in a forked process and gets its events back through a pipe.
 */
#include "Runtime/Network/NetworkManager.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Platform/NetworkKit/RakPeerTestControl.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Network/NetworkUtility.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Network/PingTime.h"
#include "Runtime/Network/Private/SystemAddressCodec.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Network/KitServiceProcess.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

using Vorna::GameObject;

namespace
{
// One received message with a snapshot taken while it was being handled. The argument is 0 for a
// message that has none, and the peer type is -1 when no manager was marked as current.
struct NetworkEvent
{
    std::string who;
    std::string message;
    int argument;
    int peerType;
    std::vector<int> connections;
};

std::vector<NetworkEvent>& NetworkEvents()
{
    static std::vector<NetworkEvent> events;
    return events;
}

// One receiver object hears the messages of all managers, and these do not say who sent them. This
// name and the pointer below supply that, so they must be right before any call that can send an
// event.
std::string g_Who;
NetworkManager* g_Current = nullptr;

void RecordNetworkEvent(const char* name, MessageData& data, bool withArgument)
{
    // The state is read at this moment because it may change as soon as the message returns. The
    // leaving test relies on seeing it from before the change.
    NetworkEvents().push_back(NetworkEvent{ g_Who, name, withArgument ? data.GetInt() : 0, g_Current ? g_Current->GetPeerType() : -1,
                                            g_Current ? g_Current->GetConnections() : std::vector<int>() });
}
}

// Records the connection messages and, at the time of each, its manager's state.
class NetworkEventRecorder : public Vorna::Component
{
    // The ID has to match the 218 with which SetUp builds the receiver.
    REGISTER_DERIVED_CLASS_WITH_ID(NetworkEventRecorder, Vorna::Component, 218)
public:
    NetworkEventRecorder(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass()
    {
        RegisterMessageCallback(GetClassIDStatic(), kServerInitialized, [](Object*, int, MessageData& d) { RecordNetworkEvent("OnServerInitialized", d, true); }, kMessageParameterInt);
        RegisterMessageCallback(GetClassIDStatic(), kPlayerConnected, [](Object*, int, MessageData& d) { RecordNetworkEvent("OnPlayerConnected", d, true); }, kMessageParameterInt);
        // This message is registered without a parameter, so its data is not read and the event
        // gets argument 0.
        RegisterMessageCallback(GetClassIDStatic(), kConnectedToServer, [](Object*, int, MessageData& d) { RecordNetworkEvent("OnConnectedToServer", d, false); }, 0);
        RegisterMessageCallback(GetClassIDStatic(), kPlayerDisconnected, [](Object*, int, MessageData& d) { RecordNetworkEvent("OnPlayerDisconnected", d, true); }, kMessageParameterInt);
        RegisterMessageCallback(GetClassIDStatic(), kDisconnectedFromServer, [](Object*, int, MessageData& d) { RecordNetworkEvent("OnDisconnectedFromServer", d, true); }, kMessageParameterInt);
        RegisterMessageCallback(GetClassIDStatic(), kFailedToConnect, [](Object*, int, MessageData& d) { RecordNetworkEvent("OnFailedToConnect", d, true); }, kMessageParameterInt);
    }
};

IMPLEMENT_CLASS_HAS_POSTINIT(NetworkEventRecorder)

namespace
{
using Clock = std::chrono::steady_clock;

void RegisterNetworkTestClasses()
{
    RegisterClass_NetworkManager();
    RegisterClass_NetworkEventRecorder();
    RegisterClass_Behaviour();
    RegisterClass_NetworkView();
}

class NetworkManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterNetworkTestClasses);
        receiver = created.Add(NewGameObject("Receiver", { 4, 218 }));
        // The list is static and would otherwise carry over the events of the test before.
        NetworkEvents().clear();
    }

    NetworkManager* NewManager(const char* who)
    {
        NetworkManager* m = static_cast<NetworkManager*>(
            Object::CreateObjectByClassID(NetworkManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        // The name is stored beside the manager so that Update can find it again. The manager is
        // not put in the slot here.
        managers.push_back(std::make_pair(std::string(who), m));
        return m;
    }

    void TearDown() override
    {
        g_Current = nullptr;
        for (auto& m : managers)
            DestroySingleObject(m.second);
    }

    void Update(NetworkManager* m)
    {
        // A manager that is not in the list would leave the name of the previous one in place, so
        // managers should come from NewManager.
        for (auto& entry : managers)
            if (entry.second == m)
                g_Who = entry.first;
        g_Current = m;
        // Views and calls find their manager in the slot.
        GameManager* previous = GetManager(ManagerTable::kNetworkManager);
        SetManager(ManagerTable::kNetworkManager, m);
        m->NetworkUpdate();
        // Puts back what was there, not null: the two-process test keeps a manager in the slot
        // across its pumps.
        SetManager(ManagerTable::kNetworkManager, previous);
        g_Current = nullptr;
    }

    // Steps every manager until `until` holds or the time runs out.
    bool Pump(const std::function<bool()>& until, int timeoutMS = 8000)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMS);
        while (Clock::now() < end)
        {
            for (auto& m : managers)
                Update(m.second);
            // Runs between rounds, when no manager is marked as current, so at least one full
            // round has passed before the first test.
            if (until())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Without an argument this looks for 0, which is also what a message without a parameter
    // records. Pass anyArgument to match on the name alone.
    bool Saw(const std::string& who, const std::string& message, int argument = 0, bool anyArgument = false) const
    {
        for (const NetworkEvent& e : NetworkEvents())
            if (e.who == who && e.message == message && (anyArgument || e.argument == argument))
                return true;
        return false;
    }

    static unsigned short PortOf(NetworkManager* m) { return m->GetPeer().GetInternalID().port; }

    void StartServer(NetworkManager* server, int connections = 4)
    {
        // A server without a proxy sends its initialized event from inside InitializeServer,
        // before any Update, so the globals are set by hand. The label is fixed, so the manager
        // passed in should be the one named "server".
        g_Who = "server";
        g_Current = server;
        ASSERT_EQ(server->InitializeServer(connections, 0, false), 0);
        g_Current = nullptr;
    }

    void Join(NetworkManager* server, NetworkManager* client, const char* password = "")
    {
        ASSERT_EQ(client->ConnectToSingleIP("127.0.0.1", PortOf(server), 0, password), 0);
        // The client's role and the server's list change in different updates, so both are
        // awaited.
        ASSERT_TRUE(Pump([&] { return client->IsClient() && server->GetConnections().size() >= 1; }));
    }

    CreatedGameObjects created;
    GameObject* receiver = nullptr;
    std::vector<std::pair<std::string, NetworkManager*>> managers;
};

// A raw kit peer that speaks engine messages to a manager.
struct RawPeer
{
    RakPeerInterface peer;
    SystemAddress target;

    bool ConnectTo(unsigned short port)
    {
        if (!peer.Startup(4, 1, 0))
            return false;
        peer.SetMaximumIncomingConnections(4);
        target = SystemAddress("127.0.0.1", port);
        // No step is passed to WaitFor, so the connection has to come about while the manager gets
        // no updates at all.
        return peer.Connect("127.0.0.1", port, "", 0) && WaitFor(14);
    }
    bool Send(const BitStream& s) { return peer.Send(&s, HIGH_PRIORITY, RELIABLE_ORDERED, 0, target, false); }
    // Receives until a message whose first byte is the given ID turns up. Anything received before
    // it is thrown away, so messages must be awaited in the order they arrive. A manager under
    // test makes progress only if the step updates it.
    bool WaitFor(int id, std::vector<unsigned char>* bytes = nullptr, const std::function<void()>& step = nullptr, int timeoutMS = 5000)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMS);
        while (Clock::now() < end)
        {
            if (step)
                step();
            while (Packet* p = peer.Receive())
            {
                const bool match = p->data[0] == id;
                // Copied first, because the packet is given back two lines further on.
                if (match && bytes)
                    bytes->assign(p->data, p->data + p->length);
                peer.DeallocatePacket(p);
                if (match)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
};

// Reads 32-bit integers until the stream has too few bits left. A shorter remainder is dropped
// without notice, so this does not prove that a message ends there.
std::vector<int32_t> ReadInts(const std::vector<unsigned char>& bytes, size_t skipBytes)
{
    BitStream s(bytes.data(), bytes.size());
    s.IgnoreBytes(skipBytes);
    std::vector<int32_t> values;
    int32_t v;
    while (s.Read(v))
        values.push_back(v);
    return values;
}
}

TEST_F(NetworkManagerTest, AClientJoinsAndAllocatesFromItsBatches)
{
    NetworkManager* server = NewManager("server");
    NetworkManager* client = NewManager("client");
    StartServer(server);
    EXPECT_TRUE(Saw("server", "OnServerInitialized", 0));
    EXPECT_EQ(server->GetPeerType(), 1);
    Join(server, client);
    EXPECT_EQ(server->AllocateViewID().ToString(), "AllocatedID: 1");
    EXPECT_TRUE(Saw("client", "OnConnectedToServer"));
    EXPECT_TRUE(Saw("server", "OnPlayerConnected", 1));
    EXPECT_EQ(client->GetPlayerID(), 1);
    // IDs come in batches of 50. The server draws on the first, 0 to 49, and the client holds the
    // next two, 50 to 149.
    EXPECT_EQ(client->AllocateViewID().ToString(), "AllocatedID: 50");
    // 120 / 50 is 2, a batch handed to the client. 10 / 50 is 0, the server's batch, so that ID
    // belongs to player 0.
    EXPECT_EQ(server->FindOwner(NetworkViewID::AllocatedID(120)), 1);
    EXPECT_EQ(client->FindOwner(NetworkViewID::AllocatedID(120)), 1);
    EXPECT_EQ(client->FindOwner(NetworkViewID::AllocatedID(10)), 0);
    EXPECT_EQ(server->GetConnections(), std::vector<int>{ 1 });
    EXPECT_EQ(client->GetConnections(), std::vector<int>{ 0 });
    EXPECT_EQ(server->GetIPAddress(1), "127.0.0.1");
    EXPECT_EQ(server->GetPort(1), PortOf(client));
    EXPECT_EQ(server->GetGUID(1), client->GetLocalGUID());
    // Players that do not exist get a neutral answer and no error: "0" for a GUID, an empty
    // address and -1 for a ping.
    EXPECT_EQ(server->GetGUID(7), "0");
    EXPECT_EQ(server->GetIPAddress(-2), "");
    EXPECT_EQ(server->GetLastPing(1), server->GetAveragePing(1));
    EXPECT_EQ(server->GetLastPing(9), -1);
    EXPECT_EQ(client->GetExternalPort(), PortOf(client));
}

TEST_F(NetworkManagerTest, TheInitReplyCarriesTheBatches)
{
    NetworkManager* server = NewManager("server");
    StartServer(server);
    RawPeer raw;
    ASSERT_TRUE(raw.ConnectTo(PortOf(server)));
    BitStream request;
    request.Write(uint8_t(131));
    request.Write(int32_t(1));
    ASSERT_TRUE(raw.Send(request));
    std::vector<unsigned char> reply;
    ASSERT_TRUE(raw.WaitFor(129, &reply, [&] { Update(server); }));
    // The reply is compared as bare integers after the ID byte, so this fixes the order on the
    // wire. The 50 and 100 at its end are where the two batches start.
    EXPECT_EQ(ReadInts(reply, 1), (std::vector<int32_t>{ 1, 0, 1, 50, 2, 50, 100 }));

    // A second request keeps one record and one set of batches.
    ASSERT_TRUE(raw.Send(request));
    // Here the wait must run out: a repeated request may not be answered again within 400 ms.
    EXPECT_FALSE(raw.WaitFor(129, nullptr, [&] { Update(server); }, 400));
    EXPECT_EQ(server->GetConnections(), std::vector<int>{ 1 });
    // 160 would lie in a batch from 150 to 199. It has an owner only if the second request was
    // given batches of its own.
    EXPECT_EQ(server->FindOwner(NetworkViewID::AllocatedID(160)), -1);
}

TEST_F(NetworkManagerTest, LeavingIsToldOnBothSides)
{
    NetworkManager* server = NewManager("server");
    NetworkManager* client = NewManager("client");
    StartServer(server);
    Join(server, client);
    NetworkEvents().clear();
    // Disconnect sends its event before it returns, outside Update, so the name and the manager
    // are set here.
    g_Who = "client";
    g_Current = client;
    client->Disconnect(200);
    g_Current = nullptr;
    ASSERT_EQ(NetworkEvents().size(), 1u);
    EXPECT_EQ(NetworkEvents()[0].message, "OnDisconnectedFromServer");
    EXPECT_EQ(NetworkEvents()[0].argument, 19);
    // The event goes out while the manager still counts as a client. Its type is 0 only after the
    // call.
    EXPECT_EQ(NetworkEvents()[0].peerType, 2);
    EXPECT_EQ(client->GetPeerType(), 0);
    ASSERT_TRUE(Pump([&] { return Saw("server", "OnPlayerDisconnected", 1); }));
    for (const NetworkEvent& e : NetworkEvents())
        if (e.message == "OnPlayerDisconnected")
        {
            // The leaving player is still listed while the event is handled, so a handler can look
            // it up. The list is empty afterwards.
            EXPECT_EQ(e.connections, std::vector<int>{ 1 });
        }
    EXPECT_TRUE(server->GetConnections().empty());

    NetworkEvents().clear();
    // A manager that is no longer connected has nothing to leave and must stay silent.
    client->Disconnect(0);
    EXPECT_TRUE(NetworkEvents().empty());
}

TEST_F(NetworkManagerTest, ALostServerIsTold)
{
    NetworkManager* server = NewManager("server");
    NetworkManager* client = NewManager("client");
    // Shortened to one second, and set before the connection is made, so the test need not sit out
    // the usual time.
    client->GetPeer().GetSettings().lossTimeoutMS = 1000;
    StartServer(server);
    Join(server, client);
    // The server stops answering without saying goodbye, so the client can learn of it only by
    // time-out. That gives 20, where an orderly leave gives 19.
    server->GetPeer().GetTestControl().freeze = true;
    ASSERT_TRUE(Pump([&] { return Saw("client", "OnDisconnectedFromServer", 20); }, 10000));
    EXPECT_EQ(client->GetPeerType(), 0);
    server->GetPeer().GetTestControl().freeze = false;
}

TEST_F(NetworkManagerTest, RefusedConnectionsFail)
{
    NetworkManager* server = NewManager("server");
    StartServer(server, 1);
    server->SetIncomingPassword("secret");
    {
        LogRecorder log;
        NetworkManager* wrong = NewManager("wrong");
        ASSERT_EQ(wrong->ConnectToSingleIP("127.0.0.1", PortOf(server), 0, "guess"), 0);
        ASSERT_TRUE(Pump([&] { return Saw("wrong", "OnFailedToConnect", 23); }));
        EXPECT_EQ(log.Count("The remote system is using a password and has refused our connection because we did not set the correct password."), 1u);
        // Neither the password that was tried nor the real one may show up in the log.
        EXPECT_EQ(log.Count("guess"), 0u);
        EXPECT_EQ(log.Count("secret"), 0u);
    }
    NetworkManager* first = NewManager("first");
    Join(server, first, "secret");
    NetworkManager* second = NewManager("second");
    // This one has the right password, so the refusal with 18 can come only from the limit of one
    // connection.
    ASSERT_EQ(second->ConnectToSingleIP("127.0.0.1", PortOf(server), 0, "secret"), 0);
    ASSERT_TRUE(Pump([&] { return Saw("second", "OnFailedToConnect", 18); }));
    EXPECT_EQ(server->GetConnections().size(), 1u);

    // An empty address list is turned down at once by the return value, with no event to wait for.
    EXPECT_EQ(second->ConnectToIPs({}, 1, 0, ""), -4);
    // With one player in and a limit of 1, passing -1 has to leave both the manager's figure and
    // the peer's at 1.
    server->SetMaxConnections(-1);
    EXPECT_EQ(server->GetMaxConnections(), 1);
    EXPECT_EQ(server->GetPeer().GetMaximumIncomingConnections(), 1);
}

TEST_F(NetworkManagerTest, AClosedPortFailsAfterTheAttempts)
{
    RakPeerInterface silent;
    ASSERT_TRUE(silent.Startup(2, 1, 0));
    // The port is open but everything that arrives is dropped, so the client gets no answer at all
    // and has to use up its attempts.
    silent.GetTestControl().dropIncoming = true;
    NetworkManager* client = NewManager("client");
    const auto start = Clock::now();
    ASSERT_EQ(client->ConnectToSingleIP("127.0.0.1", silent.GetInternalID().port, 0, ""), 0);
    ASSERT_TRUE(Pump([&] { return Saw("client", "OnFailedToConnect", 15); }, 15000));
    // The failure may not come before about six seconds of trying; 10 ms are allowed for clock
    // rounding.
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(), 5990);
}

TEST_F(NetworkManagerTest, TimestampedAndUnknownMessagesAreLogged)
{
    NetworkManager* server = NewManager("server");
    StartServer(server);
    RawPeer raw;
    ASSERT_TRUE(raw.ConnectTo(PortOf(server)));
    LogRecorder log;
    BitStream stamped;
    stamped.Write(uint8_t(27));
    // Only the ID and a time, with no message behind them. The server must log it under 27 and not
    // read past the end.
    stamped.Write(uint64_t(12345));
    ASSERT_TRUE(raw.Send(stamped));
    const std::string from = SystemAddress("127.0.0.1", raw.peer.GetInternalID().port).ToString();
    ASSERT_TRUE(Pump([&] { return log.Count("Unhandled message 27 from " + from) == 1; }, 3000));

    // A join request wrapped as if a proxy had passed it on. This server uses no proxy, so it has
    // to log the wrapper and must not add the player inside.
    BitStream fake;
    fake.Write(uint8_t(135));
    WriteSystemAddress(fake, SystemAddress("127.0.0.9", 5555));
    fake.Write(uint8_t(131));
    fake.Write(int32_t(1));
    ASSERT_TRUE(raw.Send(fake));
    ASSERT_TRUE(Pump([&] { return log.Count("Unhandled message 135 from " + from) == 1; }, 3000));
    EXPECT_TRUE(server->GetConnections().empty());
}

TEST_F(NetworkManagerTest, AServerBehindTheProxy)
{
    RawPeer proxy;
    // Started by hand and not through ConnectTo, since here the server is the one that opens the
    // connection.
    ASSERT_TRUE(proxy.peer.Startup(4, 1, 0));
    proxy.peer.SetMaximumIncomingConnections(4);
    NetworkManager* server = NewManager("server");
    server->SetUseProxy(true);
    server->SetProxyIP("127.0.0.1");
    server->SetProxyPort(proxy.peer.GetInternalID().port);
    StartServer(server);
    // The server has started, but its event must wait for the proxy's answer. Any argument would
    // count as too early.
    EXPECT_FALSE(Saw("server", "OnServerInitialized", 0, true));
    proxy.target = SystemAddress("127.0.0.1", PortOf(server));
    std::vector<unsigned char> init;
    // The server speaks first: it introduces itself with 136 and a single integer, and the proxy
    // answers with the same ID.
    ASSERT_TRUE(proxy.WaitFor(136, &init, [&] { Update(server); }));
    EXPECT_EQ(ReadInts(init, 1), std::vector<int32_t>{ 1 });

    BitStream answer;
    answer.Write(uint8_t(136));
    answer.Write(int32_t(2));
    // The port the proxy grants. It becomes the server's port for player -2, and the event carries
    // -2 in place of 0.
    answer.Write(uint16_t(40000));
    ASSERT_TRUE(proxy.Send(answer));
    ASSERT_TRUE(Pump([&] { return Saw("server", "OnServerInitialized", -2); }));
    EXPECT_EQ(server->GetPort(-2), 40000);
    EXPECT_EQ(server->GetIPAddress(-2), "127.0.0.1");
    EXPECT_EQ(server->GetGUID(-2), proxy.peer.GetMyGUID().ToString());

    // No peer exists at this address. It only travels inside the wrapper, which shows that the
    // server files the player under it and not under the proxy's address.
    const SystemAddress relayedClient("127.0.0.9", 5555);
    BitStream relayed;
    relayed.Write(uint8_t(135));
    WriteSystemAddress(relayed, relayedClient);
    relayed.Write(uint8_t(131));
    relayed.Write(int32_t(1));
    ASSERT_TRUE(proxy.Send(relayed));
    std::vector<unsigned char> reply;
    // The answer returns through the proxy in the reverse wrapping: 134, the client's address,
    // then the ordinary reply that starts with 129.
    ASSERT_TRUE(proxy.WaitFor(134, &reply, [&] { Update(server); }));
    BitStream r(reply.data(), reply.size());
    r.IgnoreBytes(1);
    SystemAddress to;
    ASSERT_TRUE(ReadSystemAddress(r, to));
    EXPECT_EQ(to, relayedClient);
    uint8_t inner = 0;
    r.Read(inner);
    EXPECT_EQ(inner, 129);
    ASSERT_EQ(server->GetPlayers().size(), 1u);
    EXPECT_EQ(server->GetPlayers()[0].address, relayedClient);
    EXPECT_TRUE(server->GetPlayers()[0].relayed);
    EXPECT_TRUE(Saw("server", "OnPlayerConnected", 1));

    BitStream refused;
    refused.Write(uint8_t(136));
    refused.Write(int32_t(2));
    // Port 0 is how the proxy says no, and the server turns it into an initialized event with -1.
    refused.Write(uint16_t(0));
    ASSERT_TRUE(proxy.Send(refused));
    ASSERT_TRUE(Pump([&] { return Saw("server", "OnServerInitialized", -1); }));
}

TEST_F(NetworkManagerTest, GroupsOutsideTheRangeChangeNothing)
{
    NetworkManager* server = NewManager("server");
    StartServer(server);
    const uint32_t all = server->GetSendingGroups();
    EXPECT_EQ(all, 0xFFFFFFFFu);
    // Groups run from 0 to 31, one bit each. 32 and -1 lie just outside and must leave the mask as
    // it is.
    server->SetSendingGlobal(32, false);
    server->SetSendingGlobal(-1, false);
    EXPECT_EQ(server->GetSendingGroups(), all);
    server->SetSendingGlobal(3, false);
    // Group 3 is bit value 8, so the mask goes from 0xFFFFFFFF to 0xFFFFFFF7.
    EXPECT_EQ(server->GetSendingGroups(), all & ~8u);
    LogRecorder log;
    server->SetReceivingEnabled(5, 1, false);
    EXPECT_EQ(log.Count("SetReceivingEnabled failed because the player is not connected."), 1u);
    server->CloseConnection(5, true);
    EXPECT_EQ(log.Count("Couldn't close connection because the player is not connected."), 1u);
}

TEST_F(NetworkManagerTest, MutatedEngineMessagesLeaveTheServerAnswering)
{
    NetworkManager* server = NewManager("server");
    StartServer(server);
    RawPeer raw;
    ASSERT_TRUE(raw.ConnectTo(PortOf(server)));
    // A fixed seed, so a failing run can be repeated.
    std::mt19937 random(41);
    const uint8_t ids[] = { 27, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 14, 19, 28 };
    // More rounds for sanitizer runs by hand.
    const char* rounds = getenv("VORNA_NETWORK_MUTATIONS");
    // The variable replaces the number of rounds for both loops. Text that is not a number gives 0
    // and so no rounds.
    const int count = rounds != nullptr ? atoi(rounds) : 2000;
    for (int i = 0; i < count; ++i)
    {
        std::vector<char> bytes(1 + random() % 24);
        for (char& b : bytes)
            b = char(random());
        // The first byte is set to an ID from the list, since a fully random one would often name
        // no message the manager reads. The other bytes, up to 23, stay random.
        bytes[0] = char(ids[random() % sizeof(ids)]);
        raw.peer.Send(bytes.data(), int(bytes.size()), HIGH_PRIORITY, RELIABLE_ORDERED, 0, raw.target, false);
        // The server works the messages off in portions while more are being sent.
        if (i % 100 == 0)
            Update(server);
    }
    // Datagrams that are no kit traffic at all.
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(udp, 0);
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(PortOf(server));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < count; ++i)
    {
        std::vector<char> bytes(1 + random() % 64);
        for (char& b : bytes)
            b = char(random());
        sendto(udp, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
        if (i % 100 == 0)
            Update(server);
    }
    close(udp);
    // Leaves half a second for whatever is still queued before the real client comes.
    Pump([] { return false; }, 500);
    NetworkManager* client = NewManager("client");
    // An ordinary join is the proof that the server still works after all this.
    Join(server, client);
    EXPECT_TRUE(client->IsClient());
}

TEST_F(NetworkManagerTest, AStoppedQueueKeepsTheConnectionAndTheOrder)
{
    NetworkManager* server = NewManager("server");
    StartServer(server);
    RawPeer raw;
    ASSERT_TRUE(raw.ConnectTo(PortOf(server)));
    BitStream request;
    request.Write(uint8_t(131));
    request.Write(int32_t(1));
    ASSERT_TRUE(raw.Send(request));
    // The raw peer joins fully first, so that the later connection count can show whether it was
    // dropped.
    ASSERT_TRUE(raw.WaitFor(129, nullptr, [&] { Update(server); }));
    server->SetMessageQueueRunning(false);
    LogRecorder log;
    for (int id = 140; id < 150; ++id)
    {
        BitStream s;
        s.Write(uint8_t(id));
        ASSERT_TRUE(raw.Send(s));
    }
    // Three seconds with the queue stopped. The messages have to wait, and the connection must not
    // be lost meanwhile.
    Pump([] { return false; }, 3000);
    EXPECT_EQ(log.Count("Unhandled message 140 from " + SystemAddress("127.0.0.1", raw.peer.GetInternalID().port).ToString()), 0u);
    EXPECT_EQ(server->GetConnections().size(), 1u);
    server->SetMessageQueueRunning(true);
    // 149 was sent last on an ordered channel, so once it is logged the other nine must be there
    // as well.
    ASSERT_TRUE(Pump([&] {
        for (const auto& e : log.Entries())
            if (e.message.find("Unhandled message 149") == 0)
                return true;
        return false;
    }, 3000));
    int expected = 140;
    for (const auto& e : log.Entries())
        if (e.message.find("Unhandled message 1") == 0)
        {
            // The fixed text is 18 characters and the number 3, hence 21. Each line must carry the
            // next number, starting at 140.
            EXPECT_EQ(e.message.substr(0, 21), "Unhandled message " + std::to_string(expected++));
        }
    // Ten steps from 140. A lost or repeated message would give another number.
    EXPECT_EQ(expected, 150);
    EXPECT_EQ(server->GetConnections().size(), 1u);
}

TEST_F(NetworkManagerTest, AClientThroughTheProxyAsksWithItsServerAndPassword)
{
    RawPeer proxy;
    ASSERT_TRUE(proxy.peer.Startup(4, 1, 0));
    proxy.peer.SetMaximumIncomingConnections(4);
    NetworkManager* client = NewManager("client");
    client->SetUseProxy(true);
    client->SetProxyIP("127.0.0.1");
    client->SetProxyPort(proxy.peer.GetInternalID().port);
    // Nothing has to listen on port 25000: the client turns to the proxy and only names this
    // address in its request.
    ASSERT_EQ(client->ConnectToSingleIP("127.0.0.1", 25000, 0, "pw"), 0);
    std::vector<unsigned char> request;
    ASSERT_TRUE(proxy.WaitFor(132, &request, [&] { Update(client); }));
    // Built with the same stream calls the message needs, field by field, so the comparison covers
    // order and width as well as values. The password goes as its length, 2, and then its bytes.
    BitStream expected;
    expected.Write(uint8_t(132));
    expected.Write(int32_t(1));
    WriteSystemAddress(expected, SystemAddress("127.0.0.1", 25000));
    expected.Write(true);
    expected.Write(int32_t(2));
    expected.Write("pw", 2);
    expected.Write(false);
    expected.Write(int32_t(1));
    EXPECT_EQ(request, std::vector<unsigned char>(expected.GetData(), expected.GetData() + expected.GetNumberOfBytesUsed()));
}

TEST_F(NetworkManagerTest, SecureManagersJoinAndReportTampering)
{
    NetworkManager* server = NewManager("server");
    NetworkManager* client = NewManager("client");
    server->InitializeSecurity();
    StartServer(server);
    {
        LogRecorder log;
        // Once the server runs, the call only logs, and the check below shows that the security
        // from the first call is still in force.
        server->InitializeSecurity();
        EXPECT_EQ(log.Count("You may not be connected when initializing security layer."), 1u);
    }
    // InitializeServer keeps the security it was given; the client follows the server.
    EXPECT_TRUE(server->GetPeer().IsSecure());
    ASSERT_EQ(client->ConnectToSingleIP("127.0.0.1", PortOf(server), 0, ""), 0);
    ASSERT_TRUE(Pump([&] { return client->IsClient(); }));
    LogRecorder log;
    // Set after the join, so the handshake itself is left alone and the change is meant for the
    // message sent next.
    server->GetPeer().GetTestControl().alterNextIncomingByte = 10;
    BitStream s;
    // No handler knows 150, so if the altered message got through it would be logged as unhandled.
    // The zero count at the end shows that it was dropped.
    s.Write(uint8_t(150));
    s.Write(int32_t(7));
    ASSERT_TRUE(client->GetPeer().Send(&s, HIGH_PRIORITY, RELIABLE_ORDERED, 0, client->GetServerAddress(), false));
    ASSERT_TRUE(Pump([&] { return log.Count("A packet has been tampered with in transit.") == 1; }, 3000));
    EXPECT_EQ(log.Count("Unhandled message 150 from " + SystemAddress("127.0.0.1", PortOf(client)).ToString()), 0u);
}

// The pinned key of the player's settings: managers made after it is set refuse a server whose key
// differs (and one without security), and join the server that has the key.
TEST_F(NetworkManagerTest, APinnedServerKeyRefusesOtherServers)
{
    NetworkManager* server = NewManager("server");
    server->InitializeSecurity();
    StartServer(server);
    const std::string key = server->GetPeer().GetSecurityPublicKey();
    ASSERT_EQ(64u, key.size());
    std::string other = key;
    // Changes one character and makes sure it really differs: an 'a' becomes 'b', anything else
    // becomes 'a'. The length stays right.
    other[0] = other[0] == 'a' ? 'b' : 'a';
    NetworkManager::SetPinnedServerKey(other);
    NetworkManager* refused = NewManager("refused");
    NetworkManager::SetPinnedServerKey(key);
    NetworkManager* pinned = NewManager("pinned");
    // The key is static and is copied into a manager when that is made. It is cleared as soon as
    // both managers hold theirs, or every later one would be pinned too.
    NetworkManager::SetPinnedServerKey("");
    EXPECT_EQ(other, refused->GetPeer().GetSettings().pinnedServerKey);
    ASSERT_EQ(refused->ConnectToSingleIP("127.0.0.1", PortOf(server), 0, ""), 0);
    // The client itself turns the server down, and this shows as a failure with 21.
    ASSERT_TRUE(Pump([&] { return Saw("refused", "OnFailedToConnect", 21); }, 10000));
    EXPECT_FALSE(refused->IsClient());
    Join(server, pinned);
    EXPECT_TRUE(pinned->IsClient());
    EXPECT_EQ("", NewManager("unpinned")->GetPeer().GetSettings().pinnedServerKey);
}

TEST_F(NetworkManagerTest, PingsRunOneAfterAnother)
{
    // The sockets are opened only to learn whether the system allows it and are closed at once.
    // Either kind is enough; the test is skipped when both are denied.
    const int probe = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    const int datagram = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (probe >= 0)
        close(probe);
    if (datagram >= 0)
        close(datagram);
    if (probe < 0 && datagram < 0)
        GTEST_SKIP() << "no ICMP socket may be opened here";
    // Each ping waits out its one-second time-out, so the later two queue behind the first.
    NetworkUtility::SetTestIgnorePingReplies(true);
    NetworkManager* manager = NewManager("pinger");
    std::vector<PingTime*> pings;
    for (int i = 0; i < 3; ++i)
    {
        // The test keeps its own pointers to read the results and gives the pings up through
        // Release at the end.
        pings.push_back(new PingTime("127.0.0.1"));
        manager->QueuePing(pings.back());
    }
    // Without an update the queued ones do not start, however long the first takes.
    const auto firstEnd = Clock::now() + std::chrono::seconds(30);
    // Waits without updating, so only the ping already started can finish. This shows that the
    // next one is started by NetworkUpdate and not by the ping thread.
    while (Clock::now() < firstEnd && manager->IsPingThreadRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(pings[0]->IsDone()) << "the first ping was not done within 30 s";
    EXPECT_FALSE(pings[1]->IsDone());
    EXPECT_FALSE(pings[2]->IsDone());
    const auto end = Clock::now() + std::chrono::seconds(60);
    // Also waits for the thread to end, not just for the last result, so that it is idle when the
    // pings are released.
    while (Clock::now() < end && !(pings[2]->IsDone() && !manager->IsPingThreadRunning()))
    {
        // A later ping never finishes before an earlier one.
        if (pings[2]->IsDone())
        {
            EXPECT_TRUE(pings[1]->IsDone());
        }
        // Later pings are looked at before earlier ones. If the second is seen as done, the first
        // must have been done already, whatever finishes between the two reads.
        if (pings[1]->IsDone())
        {
            EXPECT_TRUE(pings[0]->IsDone());
        }
        Update(manager);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(pings[2]->IsDone()) << "the last ping was not done within 60 s of updates";
    // The switch is static and must not stay on for other tests.
    NetworkUtility::SetTestIgnorePingReplies(false);
    for (PingTime* ping : pings)
    {
        EXPECT_EQ(ping->GetIP(), "127.0.0.1");
        // The replies were ignored, so each ping ended by time-out and keeps -1 as its time.
        EXPECT_EQ(ping->GetTime(), -1);
        PingTime::Release(ping);
    }
}

TEST_F(NetworkManagerTest, AnAddressListConnectsToTheFirstThatAnswers)
{
    NetworkManager* server = NewManager("server");
    StartServer(server);
    NetworkManager* client = NewManager("client");
    // The empty entry in the middle must not end the search before the last address is tried.
    ASSERT_EQ(client->ConnectToIPs({ "127.0.0.3", "", "127.0.0.1" }, PortOf(server), 0, ""), 0);
    ASSERT_TRUE(Pump([&] { return client->IsClient(); }));
    EXPECT_TRUE(Saw("server", "OnPlayerConnected", 1));

    NetworkManager* lonely = NewManager("lonely");
    ASSERT_EQ(lonely->ConnectToIPs({ "127.0.0.3", "127.0.0.4" }, 9, 0, ""), 0);
    // A list that is used up fails with -5, unlike the single silent address above, which fails
    // with 15.
    ASSERT_TRUE(Pump([&] { return Saw("lonely", "OnFailedToConnect", -5); }, 8000));
    EXPECT_FALSE(lonely->IsClient());
}

namespace
{
// The relay proxy script on 127.0.0.1, stopped when this goes.
class ProxyService : public ServiceProcess
{
public:
    explicit ProxyService(const std::vector<std::string>& extra) : ServiceProcess("proxy_service.py", extra) {}
};

// Has to be called before the manager starts or connects, since that is when it turns to the
// proxy.
void UseProxy(NetworkManager* m, int port, const char* password)
{
    m->SetUseProxy(true);
    m->SetProxyIP("127.0.0.1");
    m->SetProxyPort(port);
    m->SetProxyPassword(password);
}
}

TEST_F(NetworkManagerTest, ProxiedServerAndClientMeetThroughTheRelayService)
{
    ProxyService proxy({ "--password", "relaypw" });
    ASSERT_GT(proxy.Port(), 0);
    NetworkManager* server = NewManager("server");
    UseProxy(server, proxy.Port(), "relaypw");
    StartServer(server);
    ASSERT_TRUE(Pump([&] { return Saw("server", "OnServerInitialized", -2); }));
    EXPECT_EQ(server->GetRelayPort(), 40000);
    EXPECT_EQ(server->GetPort(-2), 40000);

    NetworkManager* client = NewManager("client");
    UseProxy(client, proxy.Port(), "relaypw");
    // The client gives the port the relay assigned and not the server's own, which it would not
    // know.
    ASSERT_EQ(client->ConnectToSingleIP("127.0.0.1", server->GetRelayPort(), 0, ""), 0);
    ASSERT_TRUE(Pump([&] { return client->IsClient() && Saw("server", "OnPlayerConnected", 1); }));
    EXPECT_TRUE(Saw("client", "OnConnectedToServer"));
    ASSERT_EQ(server->GetPlayers().size(), 1u);
    // The server knows the player by the client's own address, although the traffic comes from the
    // proxy. The relayed flag marks the difference.
    EXPECT_EQ(server->GetPlayers()[0].address, SystemAddress("127.0.0.1", PortOf(client)));
    EXPECT_TRUE(server->GetPlayers()[0].relayed);
    EXPECT_EQ(client->AllocateViewID().ToString(), "AllocatedID: 50");

    // Only the name is set, so events from this call are recorded with peer type -1. The test
    // reads just the server's event.
    g_Who = "client";
    client->Disconnect(200);
    ASSERT_TRUE(Pump([&] { return Saw("server", "OnPlayerDisconnected", 1); }));
    EXPECT_TRUE(server->GetPlayers().empty());

    LogRecorder log;
    NetworkManager* wrong = NewManager("wrong");
    UseProxy(wrong, proxy.Port(), "nope");
    g_Who = "wrong";
    // Called directly because StartServer would label the events "server". The wrong proxy
    // password does not show in the result, which is 0; the refusal comes later as an event.
    ASSERT_EQ(wrong->InitializeServer(2, 0, false), 0);
    ASSERT_TRUE(Pump([&] { return Saw("wrong", "OnFailedToConnect", 23); }));
    EXPECT_EQ(log.Count("The proxy server is using a password and has refused our connection because we did not set it correctly."), 1u);
}

TEST_F(NetworkManagerTest, StateTravelsBothWaysThroughTheRelayService)
{
    ProxyService proxy({});
    ASSERT_GT(proxy.Port(), 0);
    NetworkManager* server = NewManager("server");
    UseProxy(server, proxy.Port(), "");
    StartServer(server);
    ASSERT_TRUE(Pump([&] { return Saw("server", "OnServerInitialized", -2); }));
    NetworkManager* client = NewManager("client");
    UseProxy(client, proxy.Port(), "");
    ASSERT_EQ(client->ConnectToSingleIP("127.0.0.1", server->GetRelayPort(), 0, ""), 0);
    ASSERT_TRUE(Pump([&] { return client->IsClient() && server->GetPlayers().size() == 1; }));

    auto viewOn = [&](NetworkManager* m, const char* name, const NetworkViewID& id) {
        // The view looks for its manager in the slot while it is set up, and this happens outside
        // Update. Resetting comes before the ID, and activation last.
        SetManager(ManagerTable::kNetworkManager, m);
        GameObject* go = created.Add(NewGameObject(name, { 4, 148 }, false));
        go->QueryComponent<NetworkView>()->Reset();
        go->QueryComponent<NetworkView>()->SetViewID(id);
        go->Activate();
        SetManager(ManagerTable::kNetworkManager, nullptr);
        return go->QueryComponent<Transform>();
    };
    // One view is owned on each side, with a copy under the same ID on the other, so both
    // directions of the relay are covered.
    const NetworkViewID serverID = server->AllocateViewID();
    const NetworkViewID clientID = client->AllocateViewID();
    Transform* serverShip = viewOn(server, "ServerShip", serverID);
    Transform* serverCopy = viewOn(client, "ServerShipCopy", serverID);
    Transform* clientShip = viewOn(client, "ClientShip", clientID);
    Transform* clientCopy = viewOn(server, "ClientShipCopy", clientID);
    serverShip->SetLocalPosition(Vector3f(1, 2, 3));
    clientShip->SetLocalPosition(Vector3f(4, 5, 6));
    EXPECT_TRUE(Pump([&] { return Magnitude(serverCopy->GetLocalPosition() - Vector3f(1, 2, 3)) < 1e-5f; }));
    EXPECT_TRUE(Pump([&] { return Magnitude(clientCopy->GetLocalPosition() - Vector3f(4, 5, 6)) < 1e-5f; }));
}

namespace
{
// A counter at namespace scope, because the registered function captures nothing. The test sets it
// to 0 before use.
int g_ProxiedRPCCalls = 0;
}

TEST_F(NetworkManagerTest, AClientsRPCReachesItsServerThroughTheRelayService)
{
    ProxyService proxy({});
    ASSERT_GT(proxy.Port(), 0);
    NetworkManager* server = NewManager("server");
    UseProxy(server, proxy.Port(), "");
    StartServer(server);
    ASSERT_TRUE(Pump([&] { return Saw("server", "OnServerInitialized", -2); }));
    g_ProxiedRPCCalls = 0;
    server->RegisterRPC("Relayed", [](RPCParameters*) { ++g_ProxiedRPCCalls; });
    NetworkManager* client = NewManager("client");
    UseProxy(client, proxy.Port(), "");
    ASSERT_EQ(client->ConnectToSingleIP("127.0.0.1", server->GetRelayPort(), 0, ""), 0);
    ASSERT_TRUE(Pump([&] { return client->IsClient() && server->GetPlayers().size() == 1; }));

    LogRecorder log;
    BitStream payload;
    client->PerformRPC("Relayed", 0, payload, client->AllocateViewID(), 0);
    EXPECT_TRUE(Pump([&] { return g_ProxiedRPCCalls == 1; }));
    // The call could arrive and still leave an error behind, so the log is checked as well as the
    // counter.
    EXPECT_EQ(log.Count("Error receiving proxy RPC"), 0u);
}

TEST_F(NetworkManagerTest, AProxyWithoutPortsRefusesTheRelay)
{
    ProxyService proxy({ "--no-ports" });
    ASSERT_GT(proxy.Port(), 0);
    NetworkManager* server = NewManager("server");
    UseProxy(server, proxy.Port(), "");
    StartServer(server);
    // The server is told -1 in place of -2 when the proxy has no port to give.
    ASSERT_TRUE(Pump([&] { return Saw("server", "OnServerInitialized", -1); }));
}

namespace
{
int g_ManagerRPCCalls = 0;
}

TEST_F(NetworkManagerTest, RPCPacketsRunRegisteredFunctionsAndUnknownOnesAreLogged)
{
    NetworkManager* server = NewManager("server");
    StartServer(server);
    server->RegisterRPC("Known", [](RPCParameters*) { ++g_ManagerRPCCalls; });
    RawPeer raw;
    ASSERT_TRUE(raw.ConnectTo(PortOf(server)));
    LogRecorder log;
    g_ManagerRPCCalls = 0;
    const int64_t now = raw.peer.GetClockMS();
    ASSERT_TRUE(raw.peer.RPC("Known", nullptr, HIGH_PRIORITY, RELIABLE_ORDERED, 0, raw.target, false, &now));
    // Sent second on the same ordered channel, so when its message is logged the known function
    // has already run and can be checked without another wait.
    ASSERT_TRUE(raw.peer.RPC("Nobody", nullptr, HIGH_PRIORITY, RELIABLE_ORDERED, 0, raw.target, false, nullptr));
    ASSERT_TRUE(Pump([&] { return log.Count("Unknown RPC function Nobody") == 1; }, 3000));
    EXPECT_EQ(g_ManagerRPCCalls, 1);
}

TEST_F(NetworkManagerTest, AServerInAnotherProcessTakesTheClientAndSendsItsViewsState)
{
    // Both pipes lead from the child to the parent: one carries the port as raw bytes, the other
    // the final line of events.
    int ports[2], report[2];
    ASSERT_EQ(0, pipe(ports));
    ASSERT_EQ(0, pipe(report));
    // Forks before any manager is made, so the two processes share no peer or socket of a manager.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The server process: its events go back as one line once its client has left.
        close(ports[0]);
        close(report[0]);
        NetworkManager* server = NewManager("server");
        // Stays in the slot for the child's whole life, because the view is set up outside Update;
        // Update puts it back after each run.
        SetManager(ManagerTable::kNetworkManager, server);
        g_Who = "server";
        g_Current = server;
        const bool started = server->InitializeServer(4, 0, false) == 0;
        g_Current = nullptr;
        const unsigned short port = started ? PortOf(server) : 0;
        // A port of 0 tells the parent that the start failed. _exit leaves at once, so the child
        // does not go on into the parent's remaining tests.
        if (write(ports[1], &port, sizeof(port)) != sizeof(port) || !started)
            _exit(1);
        GameObject* ship = NewGameObject("Ship", { 4, 148 }, false);
        NetworkView* view = ship->QueryComponent<NetworkView>();
        view->Reset();
        // The first allocation gives ID 1, which the parent writes out as a constant since it
        // cannot ask for it.
        view->SetViewID(server->AllocateViewID());
        ship->Activate();
        ship->QueryComponent<Transform>()->SetLocalPosition(Vector3f(7, 8, 9));
        // The limit of 15 seconds lets the child finish and report even if the client never comes
        // or never leaves.
        Pump([&] { return Saw("server", "OnPlayerDisconnected", 1); }, 15000);
        std::string line;
        for (const NetworkEvent& e : NetworkEvents())
            if (e.who == "server")
                line += e.message + " " + std::to_string(e.argument) + ";";
        line += "\n";
        const ssize_t written = write(report[1], line.data(), line.size());
        _exit(written == ssize_t(line.size()) ? 0 : 1);
    }
    // The parent closes its copies of the write ends. If the child dies early, the reads below
    // then end and do not block for good.
    close(ports[1]);
    close(report[1]);
    unsigned short port = 0;
    ASSERT_EQ(ssize_t(sizeof(port)), read(ports[0], &port, sizeof(port)));
    ASSERT_NE(0, port);

    NetworkManager* client = NewManager("client");
    SetManager(ManagerTable::kNetworkManager, client);
    GameObject* copy = created.Add(NewGameObject("Copy", { 4, 148 }, false));
    NetworkView* view = copy->QueryComponent<NetworkView>();
    view->Reset();
    // Has to equal the ID the child allocated; this is the only link between the two objects.
    view->SetViewID(NetworkViewID::AllocatedID(1));
    copy->Activate();
    ASSERT_EQ(0, client->ConnectToSingleIP("127.0.0.1", port, 0, ""));
    ASSERT_TRUE(Pump([&] { return client->IsClient(); }));
    EXPECT_TRUE(Saw("client", "OnConnectedToServer"));
    // The server's own allocation took batches 1 and 2 before the client came.
    EXPECT_EQ("AllocatedID: 150", client->AllocateViewID().ToString());
    ASSERT_TRUE(Pump([&] { return Magnitude(copy->QueryComponent<Transform>()->GetLocalPosition() - Vector3f(7, 8, 9)) < 1e-5f; }));
    g_Who = "client";
    g_Current = client;
    // Leaving is what ends the child's pump and makes it write its report, so this must come
    // before the read.
    client->Disconnect(200);
    g_Current = nullptr;
    SetManager(ManagerTable::kNetworkManager, nullptr);

    std::string line;
    char c;
    // Reads one byte at a time up to the line end, or to the end of the pipe if the child stopped
    // without a report.
    while (read(report[0], &c, 1) == 1 && c != '\n')
        line += c;
    int status = 0;
    // Collects the child after its report has been read, so that none is left behind and its exit
    // code can be checked.
    ASSERT_EQ(child, waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Gives the events in the order the server saw them, each with its argument, and so also shows
    // that there were no others.
    EXPECT_EQ("OnServerInitialized 0;OnPlayerConnected 1;OnPlayerDisconnected 1;", line);
    close(ports[0]);
    close(report[0]);
}
