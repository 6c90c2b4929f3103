/*
 * Runs real network peers against each other inside one process over loopback UDP and checks the
 * messages that each side's Receive hands out. Startup is mostly called with port 0, so a test
 * first reads the port back and only then connects to it. The wait helpers poll a peer, copy its
 * packets into a log and stop at the first match, and the tests then judge that log. Faults such
 * as silence, delay, clock skew or altered bytes come from the test control and settings of a
 * peer, and two tests write raw datagrams through a plain socket. The RPC tests pass received
 * packets to HandleRPCPacket themselves and read the outcome from a shared list of recorded calls.
 */
#include "Platform/NetworkKit/RakPeerInterface.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerTestControl.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// A copy of a packet that outlives DeallocatePacket. The id is the first byte widened from
// unsigned char, so a message sent as "\xC8" compares equal to both 200 and 0xC8. That byte is
// also kept as bytes[0], so payload starts at bytes[1].
struct Received
{
    int id;
    SystemAddress from;
    RakNetGUID guid;
    std::vector<unsigned char> bytes;
};

// Takes packets until `until` holds for one of them or the time runs out; every packet taken
// is kept in `log`.
bool WaitFor(RakPeerInterface& peer, std::vector<Received>& log, const std::function<bool(const Received&)>& until,
             int timeoutMS = 5000)
{
    // The steady clock keeps the deadline unaffected by changes to the system time.
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMS);
    while (Clock::now() < end)
    {
        // Drains all that is queued before sleeping, without looking at the clock in between. A
        // match returns at once and leaves later packets in the peer's queue for the next wait,
        // while packets passed over on the way are gone from the peer and exist only in the log.
        while (Packet* p = peer.Receive())
        {
            // Copies the data before the packet goes back to the peer. Reading data[0] relies on a
            // packet holding at least one byte.
            log.push_back(Received{ p->data[0], p->systemAddress, p->guid, std::vector<unsigned char>(p->data, p->data + p->length) });
            peer.DeallocatePacket(p);
            // The condition runs exactly once per packet, in order of arrival. Callers depend on
            // this when their lambda counts, as in `++count == 10`.
            if (until(log.back()))
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Waits for the first packet with the given id. Other packets taken meanwhile are dropped unless
// `keep` is given; `keep` is overwritten, not extended, and after a success its last element is
// the match. It is filled on a timeout too.
bool WaitForID(RakPeerInterface& peer, int id, int timeoutMS = 5000, std::vector<Received>* keep = nullptr)
{
    std::vector<Received> log;
    const bool found = WaitFor(peer, log, [id](const Received& r) { return r.id == id; }, timeoutMS);
    if (keep)
        *keep = log;
    return found;
}

unsigned short PortOf(const RakPeerInterface& peer)
{
    // After a Startup with port 0 this is the way to learn which port the peer got, so it is
    // meaningful only once Startup has succeeded.
    return peer.GetInternalID().port;
}

// A server and one client on loopback. Tests that need special settings change them on the members
// before Connect or Start, because both start the peers. The two methods return void since gtest's
// ASSERT macros leave the enclosing function without a value.
struct PeerPair
{
    RakPeerInterface server;
    RakPeerInterface client;
    SystemAddress serverAddress;
    SystemAddress clientAddress;

    void Start(const char* serverPassword = "", const char* clientPassword = "")
    {
        ASSERT_TRUE(server.Startup(4, 1, 0));
        // The limit and password are in place before the client is told to connect, so its first
        // request already meets them.
        server.SetMaximumIncomingConnections(4);
        server.SetIncomingPassword(serverPassword, int(strlen(serverPassword)));
        ASSERT_TRUE(client.Startup(2, 1, 0));
        // Built after both Startups, since the ports are unknown until then.
        serverAddress = SystemAddress("127.0.0.1", PortOf(server));
        clientAddress = SystemAddress("127.0.0.1", PortOf(client));
        ASSERT_TRUE(client.Connect("127.0.0.1", PortOf(server), clientPassword, int(strlen(clientPassword))));
    }

    void Connect()
    {
        Start();
        std::vector<Received> log;
        // Waits on both sides because each peer has its own queue: the client being told 14 says
        // nothing about whether the server has already handed out its 17. Taking both here also
        // means later waits in a test start behind the handshake messages.
        ASSERT_TRUE(WaitForID(client, 14, 5000, &log));
        EXPECT_EQ(log.back().from, serverAddress);
        ASSERT_TRUE(WaitForID(server, 17, 5000, &log));
        EXPECT_EQ(log.back().from, clientAddress);
    }
};
}

TEST(RakPeerInterface, HandshakeAcceptsAndBothSidesKnowEachOther)
{
    PeerPair pair;
    pair.Connect();
    EXPECT_EQ(pair.server.GetGuidFromSystemAddress(pair.clientAddress), pair.client.GetMyGUID());
    EXPECT_EQ(pair.client.GetGuidFromSystemAddress(pair.serverAddress), pair.server.GetMyGUID());
    // The client's external address is how the server sees it. With no address translation on
    // loopback, it must equal the client's own address and port.
    EXPECT_EQ(pair.client.GetExternalID(pair.serverAddress), pair.clientAddress);
    EXPECT_EQ(pair.server.NumberOfConnections(), 1);
    EXPECT_GE(pair.client.GetLastPing(pair.serverAddress), 0);
    // An address without a connection yields -1, which keeps it apart from a measured ping of 0.
    EXPECT_EQ(pair.client.GetLastPing(SystemAddress("127.0.0.1", 1)), -1);
    EXPECT_EQ(pair.server.GetSystemAddressFromGuid(pair.client.GetMyGUID()), pair.clientAddress);
}

TEST(RakPeerInterface, EachReliabilityKeepsItsOwnOrder)
{
    PeerPair pair;
    pair.Connect();
    const PacketReliability modes[] = { RELIABLE_ORDERED, RELIABLE, UNRELIABLE_SEQUENCED };
    for (int i = 0; i < 30; ++i)
    {
        // The payload carries the mode index and the running number, so the receiver can check
        // each mode separately. For i = 7 the bytes are 200, 1, 7 and the message goes out as
        // RELIABLE.
        const unsigned char data[3] = { 200, static_cast<unsigned char>(i % 3), static_cast<unsigned char>(i) };
        ASSERT_TRUE(pair.client.Send(reinterpret_cast<const char*>(data), 3, HIGH_PRIORITY, modes[i % 3], 0, pair.serverAddress, false));
    }
    std::vector<Received> log;
    int seen = 0;
    // The result is ignored on purpose: sequenced messages may be lost, so fewer than 30 can
    // arrive and the wait then just runs its 3 seconds. The checks below decide.
    WaitFor(pair.server, log, [&seen](const Received& r) { return r.id == 200 && ++seen == 30; }, 3000);
    // Starting at -1 lets number 0 pass the strict comparison. Being strict, the comparison also
    // catches duplicates: mode 0 must show 0, 3, 6 and so on up to 27, each once.
    int last[3] = { -1, -1, -1 };
    int reliable = 0;
    for (const Received& r : log)
    {
        if (r.id != 200)
            continue;
        ASSERT_EQ(r.bytes.size(), 3u);
        EXPECT_GT(r.bytes[2], last[r.bytes[1]]);
        last[r.bytes[1]] = r.bytes[2];
        if (r.bytes[1] != 2)
            ++reliable;
        EXPECT_EQ(r.from, pair.clientAddress);
    }
    // Thirty messages over three modes make ten per mode, and the two reliable modes must deliver
    // all of theirs: 10 + 10 = 20.
    EXPECT_EQ(reliable, 20);
    // Send reports a missing connection or a zero length through its return value.
    EXPECT_FALSE(pair.client.Send("x", 1, HIGH_PRIORITY, RELIABLE_ORDERED, 0, SystemAddress("127.0.0.1", 9), false));
    EXPECT_FALSE(pair.client.Send("", 0, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false));
}

TEST(RakPeerInterface, BroadcastSkipsTheExcludedAddress)
{
    PeerPair pair;
    pair.Connect();
    RakPeerInterface second;
    ASSERT_TRUE(second.Startup(2, 1, 0));
    ASSERT_TRUE(second.Connect("127.0.0.1", PortOf(pair.server), "", 0));
    ASSERT_TRUE(WaitForID(second, 14));
    // The 17 caused by the first client was already taken in pair.Connect(), so this one belongs
    // to the second client. Without this wait the broadcast could run before the server counts it
    // as connected.
    ASSERT_TRUE(WaitForID(pair.server, 17));
    // With the last argument true, the address is the one left out, not the target. The literal is
    // split because 'a' is a hex digit and would otherwise be read as part of the \xC8 escape.
    ASSERT_TRUE(pair.server.Send("\xC8" "a", 2, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.clientAddress, true));
    // This broadcast excludes nobody and serves as an end marker. It is ordered behind the first
    // one on the same channel, so once 0xC9 has arrived, a 0xC8 meant for that client would have
    // arrived before it.
    ASSERT_TRUE(pair.server.Send("\xC9" "b", 2, HIGH_PRIORITY, RELIABLE_ORDERED, 0, UNASSIGNED_SYSTEM_ADDRESS, true));
    std::vector<Received> log;
    ASSERT_TRUE(WaitFor(second, log, [](const Received& r) { return r.id == 0xC9; }));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].id, 0xC8);
    log.clear();
    ASSERT_TRUE(WaitFor(pair.client, log, [](const Received& r) { return r.id == 0xC9; }));
    for (const Received& r : log)
        EXPECT_NE(r.id, 0xC8);
}

// Each block owns its peers, so they are destroyed before the next case starts.
TEST(RakPeerInterface, RefusalsArriveAsTheirMessages)
{
    {
        PeerPair pair;
        pair.Start("secret", "wrong");
        EXPECT_TRUE(WaitForID(pair.client, 23));
        std::vector<Received> log;
        // The condition never holds, so this simply gathers whatever the server hands out for 200
        // ms, to show that the refused client was not announced.
        WaitFor(pair.server, log, [](const Received&) { return false; }, 200);
        for (const Received& r : log)
            EXPECT_NE(r.id, 17);
    }
    {
        PeerPair pair;
        pair.Start("secret", "secret");
        EXPECT_TRUE(WaitForID(pair.client, 14));
    }
    {
        PeerPair pair;
        pair.Start();
        // A limit of 1 leaves room for the pair's own client and none for the second peer.
        pair.server.SetMaximumIncomingConnections(1);
        ASSERT_TRUE(WaitForID(pair.client, 14));
        RakPeerInterface second;
        ASSERT_TRUE(second.Startup(2, 1, 0));
        ASSERT_TRUE(second.Connect("127.0.0.1", PortOf(pair.server), "", 0));
        EXPECT_TRUE(WaitForID(second, 18));
        // Connecting again to a connected server is accepted by the call; the answer comes as
        // message 16 in the client's queue.
        ASSERT_TRUE(pair.client.Connect("127.0.0.1", PortOf(pair.server), "", 0));
        EXPECT_TRUE(WaitForID(pair.client, 16));
    }
}

TEST(RakPeerInterface, BadArgumentsAreRefusedAtOnce)
{
    RakPeerInterface peer;
    // Connect before Startup is refused by its return value, with no message to wait for.
    EXPECT_FALSE(peer.Connect("127.0.0.1", 5000, "", 0));
    ASSERT_TRUE(peer.Startup(2, 1, 0));
    EXPECT_FALSE(peer.Connect("not.an.address", 5000, "", 0));
    EXPECT_FALSE(peer.Connect("127.0.0.1", 0, "", 0));
    EXPECT_FALSE(peer.Connect("0.0.0.0", 5000, "", 0));
    RakPeerInterface same;
    // The port is still held by `peer`, so Startup fails and must leave the object inactive.
    EXPECT_FALSE(same.Startup(2, 1, PortOf(peer)));
    EXPECT_FALSE(same.IsActive());
}

TEST(RakPeerInterface, AnUnansweredConnectFailsAfterItsAttempts)
{
    RakPeerInterface silent;
    ASSERT_TRUE(silent.Startup(2, 1, 0));
    // The silent peer keeps its port open but ignores what arrives, so the client runs through all
    // its attempts.
    silent.GetTestControl().dropIncoming = true;
    RakPeerInterface client;
    ASSERT_TRUE(client.Startup(2, 1, 0));
    const auto start = Clock::now();
    // Twelve attempts, 500 ms apart, make 12 * 500 = 6000 ms before the failure is told. The check
    // below allows 10 ms of slack, and the 15 second wait leaves ample room above it.
    ASSERT_TRUE(client.Connect("127.0.0.1", PortOf(silent), "", 0, 12, 500));
    ASSERT_TRUE(WaitForID(client, 15, 15000));
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(), 5990);
}

TEST(RakPeerInterface, CloseAndLossAreTold)
{
    PeerPair pair;
    // Set before Connect, which starts the peers.
    pair.client.GetSettings().lossTimeoutMS = 1000;
    pair.Connect();
    pair.client.CloseConnection(pair.serverAddress, true);
    std::vector<Received> log;
    // The server learns of the client's close through message 19. A peer that falls silent gives
    // 20 instead, as the next case shows.
    ASSERT_TRUE(WaitForID(pair.server, 19, 5000, &log));
    EXPECT_EQ(log.back().from, pair.clientAddress);
    EXPECT_FALSE(pair.client.IsConnected(pair.serverAddress));

    PeerPair lost;
    lost.client.GetSettings().lossTimeoutMS = 1000;
    lost.Connect();
    // A frozen server stays connected but says nothing, so only the client's own loss timeout of
    // 1000 ms can end the link.
    lost.server.GetTestControl().freeze = true;
    EXPECT_TRUE(WaitForID(lost.client, 20, 10000));
    lost.server.GetTestControl().freeze = false;

    PeerPair shut;
    shut.Connect();
    // An orderly shutdown reaches the other side as the same message as CloseConnection with
    // notification.
    shut.server.Shutdown(300);
    EXPECT_FALSE(shut.server.IsActive());
    EXPECT_TRUE(WaitForID(shut.client, 19));
}

TEST(RakPeerInterface, AConnectionWithoutAHelloIsClosedUnseen)
{
    RakPeerInterface server;
    server.GetSettings().helloTimeoutMS = 300;
    ASSERT_TRUE(server.Startup(2, 1, 0));
    server.SetMaximumIncomingConnections(2);
    RakPeerInterface client;
    // The client connects but holds back its hello, so the server has a half-open connection that
    // ends at its 300 ms deadline.
    client.GetTestControl().withholdHello = true;
    ASSERT_TRUE(client.Startup(2, 1, 0));
    ASSERT_TRUE(client.Connect("127.0.0.1", PortOf(server), "", 0));
    std::vector<Received> log;
    // Collecting for 800 ms goes well past the 300 ms deadline. The log must stay empty: the
    // application on the server hears neither of the arrival nor of the end of such a connection.
    WaitFor(server, log, [](const Received&) { return false; }, 800);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(server.NumberOfConnections(), 0);
    // The server told the client at its deadline, long before the client's own attempts run out.
    EXPECT_TRUE(WaitForID(client, ID_CONNECTION_ATTEMPT_FAILED, 1000));
}

TEST(RakPeerInterface, AFloodingPeerIsDropped)
{
    PeerPair pair;
    pair.server.GetSettings().maximumQueuedPackets = 50;
    pair.Connect();
    // Four times the queue limit of 50, sent while nobody calls Receive on the server. The result
    // of Send is not checked, as the link may be dropped before the loop ends.
    for (int i = 0; i < 200; ++i)
        pair.client.Send("\xC8" "flood", 6, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false);
    // Gives the server time to take in the flood while its queue is not drained. Calling Receive
    // earlier would empty the queue and could keep it under the limit.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<Received> log;
    ASSERT_TRUE(WaitForID(pair.server, 20, 5000, &log));
    size_t data = 0;
    for (const Received& r : log)
        data += r.id == 0xC8;
    // Messages queued before the drop may still be handed out, but never more than the limit.
    EXPECT_LE(data, 50u);
    EXPECT_EQ(pair.server.NumberOfConnections(), 0);
}

TEST(RakPeerInterface, TimestampsArriveInTheReceiversClock)
{
    PeerPair pair;
    // The client's clock is off by 1,000,000 ms, so a timestamp passed on unchanged would miss the
    // 5000 ms tolerance below by far.
    pair.client.GetTestControl().clockSkewMS = 1000000;
    pair.Connect();
    BitStream s;
    // A timestamped message is the id 27, eight bytes of time in the sender's clock, then the
    // actual message, here the single byte 200. The time must follow the 27 directly, as the
    // receiver converts it in place.
    s.Write(uint8_t(27));
    s.Write(static_cast<uint64_t>(pair.client.GetClockMS()));
    s.Write(uint8_t(200));
    ASSERT_TRUE(pair.client.Send(&s, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false));
    std::vector<Received> log;
    ASSERT_TRUE(WaitForID(pair.server, 27, 5000, &log));
    BitStream in(log.back().bytes.data(), log.back().bytes.size());
    // Skips the id so that the read starts at the time.
    in.IgnoreBytes(1);
    uint64_t time = 0;
    ASSERT_TRUE(in.Read(time));
    EXPECT_LT(std::llabs(static_cast<long long>(time) - pair.server.GetClockMS()), 5000);
}

TEST(RakPeerInterface, DelayedPacketsKeepTheirOrder)
{
    PeerPair pair;
    pair.Connect();
    // Switched on after Connect, so the handshake is not delayed.
    pair.server.GetTestControl().delayIncomingMS = 200;
    for (int i = 0; i < 10; ++i)
    {
        // char(200) may be negative, but its bit pattern is 0xC8, which the receiver reads as
        // unsigned 200.
        const char data[2] = { char(200), char(i) };
        pair.client.Send(data, 2, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false);
    }
    std::vector<Received> log;
    int count = 0;
    ASSERT_TRUE(WaitFor(pair.server, log, [&count](const Received& r) { return r.id == 200 && ++count == 10; }));
    int expected = 0;
    // Delaying must keep both order and count: the numbers have to run from 0 to 9 without a gap
    // or repeat.
    for (const Received& r : log)
        if (r.id == 200)
        {
            EXPECT_EQ(r.bytes[1], expected++);
        }
}

TEST(RakPeerInterface, UnconnectedPingGetsAPong)
{
    RakPeerInterface server;
    ASSERT_TRUE(server.Startup(2, 1, 0));
    RakPeerInterface client;
    ASSERT_TRUE(client.Startup(2, 1, 0));
    // Taken before the ping, as a lower bound for the time that the pong brings back.
    const int64_t sent = client.GetClockMS();
    // Neither peer connects here, and the server never raises its limit of incoming connections: a
    // ping is answered without either.
    ASSERT_TRUE(client.Ping("127.0.0.1", PortOf(server), false));
    std::vector<Received> log;
    ASSERT_TRUE(WaitForID(client, 28, 3000, &log));
    EXPECT_EQ(log.back().from, SystemAddress("127.0.0.1", PortOf(server)));
    // One id byte plus the eight bytes of time that the ping carried, in the client's clock. That
    // is why it can be compared with `sent`.
    ASSERT_EQ(log.back().bytes.size(), 9u);
    BitStream in(log.back().bytes.data() + 1, 8);
    uint64_t time = 0;
    in.Read(time);
    EXPECT_GE(static_cast<int64_t>(time), sent);
    EXPECT_FALSE(client.Ping("nowhere", 1, false));
}

TEST(RakPeerInterface, RandomDatagramsLeaveTheServerAnswering)
{
    RakPeerInterface server;
    ASSERT_TRUE(server.Startup(4, 1, 0));
    server.SetMaximumIncomingConnections(4);
    const int sock = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(PortOf(server));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The fixed seed gives the same datagrams on each run, so a failure can be repeated.
    std::mt19937 random(23);
    for (int i = 0; i < 3000; ++i)
    {
        unsigned char datagram[96];
        // Lengths run from 0 to 95, so empty datagrams are included.
        const size_t length = random() % sizeof(datagram);
        for (size_t b = 0; b < length; ++b)
            datagram[b] = static_cast<unsigned char>(random());
        // Every third datagram that is long enough gets a valid pong header, so that noise also
        // reaches the code behind the header check. The length test keeps room for the eight
        // header bytes and eight more.
        if (i % 3 == 0 && length >= 16)
            std::memcpy(datagram, "VKPONG\0\3", 8);
        sendto(sock, datagram, length, 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
        // Short pauses let the server catch up, so that fewer datagrams are lost in a full socket
        // buffer.
        if (i % 500 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(sock);
    while (Packet* p = server.Receive())
        server.DeallocatePacket(p);
    // The proof is that a normal client can still connect after the noise.
    RakPeerInterface client;
    ASSERT_TRUE(client.Startup(2, 1, 0));
    ASSERT_TRUE(client.Connect("127.0.0.1", PortOf(server), "", 0));
    EXPECT_TRUE(WaitForID(client, 14));
}

TEST(RakPeerInterface, SecureLinksCarryDataAndRefuseWrongPasswords)
{
    for (const char* password : { "secret", "wrong" })
    {
        RakPeerInterface server;
        // Security is set up before Startup on both sides.
        ASSERT_TRUE(server.InitializeSecurity());
        ASSERT_TRUE(server.Startup(2, 1, 0));
        server.SetMaximumIncomingConnections(2);
        server.SetIncomingPassword("secret", 6);
        RakPeerInterface client;
        ASSERT_TRUE(client.InitializeSecurity());
        ASSERT_TRUE(client.Startup(2, 1, 0));
        ASSERT_TRUE(client.Connect("127.0.0.1", PortOf(server), password, int(strlen(password))));
        if (std::string(password) == "wrong")
        {
            // The wrong password gives the same message 23 as on a plain link. Both peers are
            // destroyed by the `continue`.
            EXPECT_TRUE(WaitForID(client, 23));
            continue;
        }
        ASSERT_TRUE(WaitForID(client, 14));
        ASSERT_TRUE(WaitForID(server, 17));
        const SystemAddress serverAddress("127.0.0.1", PortOf(server));
        // One message per reliability, so sealing is tried with each of these modes. All four are
        // expected, as the count of 4 below shows.
        for (PacketReliability mode : { RELIABLE_ORDERED, RELIABLE, UNRELIABLE_SEQUENCED, UNRELIABLE })
            ASSERT_TRUE(client.Send("\xC8" "sealed", 7, HIGH_PRIORITY, mode, 0, serverAddress, false));
        std::vector<Received> log;
        int count = 0;
        EXPECT_TRUE(WaitFor(server, log, [&count](const Received& r) { return r.id == 0xC8 && ++count == 4; }, 3000));
        for (const Received& r : log)
        {
            // A 26 reports a message that failed its check, as the next test provokes; an
            // untouched link must not produce one.
            EXPECT_NE(r.id, 26);
            if (r.id == 0xC8)
            {
                EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), "\xC8" "sealed");
            }
        }
    }
}

TEST(RakPeerInterface, AnAlteredSecurePacketIsReportedAndDropped)
{
    RakPeerInterface server;
    ASSERT_TRUE(server.InitializeSecurity());
    ASSERT_TRUE(server.Startup(2, 1, 0));
    server.SetMaximumIncomingConnections(2);
    RakPeerInterface client;
    ASSERT_TRUE(client.InitializeSecurity());
    ASSERT_TRUE(client.Startup(2, 1, 0));
    ASSERT_TRUE(client.Connect("127.0.0.1", PortOf(server), "", 0));
    ASSERT_TRUE(WaitForID(client, 14));
    ASSERT_TRUE(WaitForID(server, 17));
    const SystemAddress serverAddress("127.0.0.1", PortOf(server));
    // Set after both sides finished the handshake, so that the alteration hits the data that
    // follows and not the connection setup.
    server.GetTestControl().alterNextIncomingByte = 12;
    ASSERT_TRUE(client.Send("\xC8" "first", 6, HIGH_PRIORITY, RELIABLE_ORDERED, 0, serverAddress, false));
    ASSERT_TRUE(client.Send("\xC9" "second", 7, HIGH_PRIORITY, RELIABLE_ORDERED, 0, serverAddress, false));
    std::vector<Received> log;
    ASSERT_TRUE(WaitFor(server, log, [](const Received& r) { return r.id == 0xC9; }));
    // The altered "first" is replaced by a report and is not delivered later, although it was sent
    // as reliable. "second" still arrives, so one bad message neither blocks the order nor ends
    // the link.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].id, 26);
    EXPECT_EQ(log[0].from, SystemAddress("127.0.0.1", PortOf(client)));
}

TEST(RakPeerInterface, PinnedServerKeysAndMismatchedSecurity)
{
    RakPeerInterface server;
    ASSERT_TRUE(server.InitializeSecurity());
    ASSERT_TRUE(server.Startup(4, 1, 0));
    server.SetMaximumIncomingConnections(4);
    const std::string key = server.GetSecurityPublicKey();
    // A 32-byte key written as 64 hex digits.
    ASSERT_EQ(key.size(), 64u);
    std::string other = key;
    // Picks a digit that surely differs from the first one: 'a' becomes 'b', anything else becomes
    // 'a'. The result is still well-formed hex, so the refusal comes from the mismatch and not
    // from the format.
    other[0] = other[0] == 'a' ? 'b' : 'a';
    // The matching pin connects, the changed pin gives 21, and a client without security still
    // reaches the secured server.
    const struct { std::string pin; bool secure; int expected; } cases[] = {
        { key, true, 14 }, { other, true, 21 }, { "", false, 14 },
    };
    for (const auto& c : cases)
    {
        RakPeerInterface client;
        client.GetSettings().pinnedServerKey = c.pin;
        if (c.secure)
        {
            ASSERT_TRUE(client.InitializeSecurity());
        }
        ASSERT_TRUE(client.Startup(2, 1, 0));
        ASSERT_TRUE(client.Connect("127.0.0.1", PortOf(server), "", 0));
        std::vector<Received> log;
        // Waits for any of the three outcomes, so a wrong one fails at once and shows its id
        // rather than running into the timeout.
        ASSERT_TRUE(WaitFor(client, log, [](const Received& r) { return r.id == 14 || r.id == 15 || r.id == 21; }, 8000));
        EXPECT_EQ(log.back().id, c.expected) << c.pin;
    }

    RakPeerInterface fixed;
    // 63 + 1 = 64 digits, the length of a full key. With the private key given, setting up
    // security twice must produce the same public key.
    fixed.GetSettings().serverPrivateKey = std::string(63, '1') + "2";
    ASSERT_TRUE(fixed.InitializeSecurity());
    const std::string first = fixed.GetSecurityPublicKey();
    ASSERT_TRUE(fixed.InitializeSecurity());
    EXPECT_EQ(fixed.GetSecurityPublicKey(), first);
    fixed.DisableSecurity();
    EXPECT_EQ(fixed.GetSecurityPublicKey(), "");
    fixed.GetSettings().serverPrivateKey = "nothex";
    EXPECT_FALSE(fixed.InitializeSecurity());
}

TEST(RakPeerInterface, PongBytesAreFrozen)
{
    RakPeerInterface server;
    ASSERT_TRUE(server.Startup(2, 1, 0));
    const int sock = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sock, 0);
    // Three seconds at most, so a missing pong makes recv return -1 and fails the test instead of
    // hanging it.
    timeval timeout = { 3, 0 };
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(PortOf(server));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Eight header bytes, then eight arbitrary payload bytes that the server must send back
    // unchanged. The values are all different, so a changed byte order would show.
    const unsigned char ping[16] = { 'V', 'K', 'P', 'I', 'N', 'G', 0, 3, 1, 2, 3, 4, 5, 6, 7, 8 };
    ASSERT_EQ(sendto(sock, ping, sizeof(ping), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 16);
    // Larger than the expected 16 bytes, so that a longer answer shows up in the returned length.
    unsigned char pong[32] = {};
    const ssize_t got = recv(sock, pong, sizeof(pong), 0);
    // Closed before the assertion, which would otherwise leave the test with the socket open.
    close(sock);
    ASSERT_EQ(got, 16);
    const unsigned char expected[16] = { 'V', 'K', 'P', 'O', 'N', 'G', 0, 3, 1, 2, 3, 4, 5, 6, 7, 8 };
    EXPECT_EQ(std::memcmp(pong, expected, 16), 0);
}

TEST(RakPeerInterface, DataCannotPoseAsTheKitsOwnMessages)
{
    PeerPair pair;
    pair.Connect();
    // Each entry begins with an id that the kit uses itself, and the fourth hides a 19 behind a
    // timestamp: one id byte, eight bytes of time, then 19 at index 9. Send accepts all of them,
    // yet none may come out at the server.
    const std::vector<std::vector<char>> posing = {
        { 19 }, { 20, 1, 2 }, { 14 }, { 27, 0, 0, 0, 0, 0, 0, 0, 1, 19 }, { 126 },
    };
    for (const auto& bytes : posing)
        ASSERT_TRUE(pair.client.Send(bytes.data(), int(bytes.size()), HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false));
    // A bare timestamp with nothing behind it is legitimate and must get through.
    const char stamped[9] = { 27, 0, 0, 0, 0, 0, 0, 0, 1 };
    ASSERT_TRUE(pair.client.Send(stamped, 9, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false));
    // An end marker on the same ordered channel: when it arrives, everything sent earlier has been
    // dealt with.
    ASSERT_TRUE(pair.client.Send("\xC9", 1, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false));
    std::vector<Received> log;
    ASSERT_TRUE(WaitFor(pair.server, log, [](const Received& r) { return r.id == 0xC9; }));
    // Only the bare timestamp and the marker are left. The posing 19 and 20 must not have ended
    // the connection either, which the last check confirms.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].id, 27);
    EXPECT_EQ(log[0].bytes.size(), 9u);
    EXPECT_TRUE(pair.server.IsConnected(pair.clientAddress));
}

TEST(RakPeerInterface, APinnedKeyRefusesAPlainServer)
{
    RakPeerInterface server;
    ASSERT_TRUE(server.Startup(2, 1, 0));
    server.SetMaximumIncomingConnections(2);
    RakPeerInterface client;
    // A well-formed pin on a client that never calls InitializeSecurity. The pin alone must be
    // enough to refuse a server without security.
    client.GetSettings().pinnedServerKey = std::string(64, 'a');
    ASSERT_TRUE(client.Startup(2, 1, 0));
    ASSERT_TRUE(client.Connect("127.0.0.1", PortOf(server), "", 0));
    std::vector<Received> log;
    ASSERT_TRUE(WaitFor(client, log, [](const Received& r) { return r.id == 14 || r.id == 21; }));
    EXPECT_EQ(log.back().id, 21);
}

namespace
{
// Shared by the RPC tests because the registered callback is a plain function pointer and cannot
// carry state. A test that reads it clears it first.
std::vector<std::string> g_RPCCalls;

// Turns a call into one line of text so that whole calls can be compared. The fields are name,
// integer, flag, bit count, "t" or "-" for a timestamp, and sender. It reads an int32 and then a
// bool, the order in which the caller writes them.
void RecordRPC(RPCParameters* p)
{
    // Rounds the bit count up to whole bytes: 33 bits give (33 + 7) / 8 = 5.
    BitStream in(p->input, (p->numberOfBitsOfData + 7) / 8);
    int32_t value = 0;
    bool flag = false;
    in.Read(value);
    in.Read(flag);
    g_RPCCalls.push_back(std::string(p->functionName) + ":" + std::to_string(value) + ":" + (flag ? "1" : "0") + ":" +
                         std::to_string(p->numberOfBitsOfData) + ":" + (p->remoteTimestamp != 0 ? "t" : "-") + ":" + p->sender.ToString());
}
}

TEST(RakPeerInterface, RPCCallsRunTheirRegisteredFunctionOnly)
{
    PeerPair pair;
    pair.Connect();
    pair.server.RegisterAsRemoteProcedureCall("Greet", &RecordRPC);
    BitStream parameters;
    parameters.Write(int32_t(-7));
    parameters.Write(true);
    const int64_t now = pair.client.GetClockMS();
    // Passing a time makes this call travel behind a timestamp, while the next ones go without.
    ASSERT_TRUE(pair.client.RPC("Greet", &parameters, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false, &now));
    ASSERT_TRUE(pair.client.RPC("Greet", &parameters, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false, nullptr));
    ASSERT_TRUE(pair.client.RPC("Missing", &parameters, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false, nullptr));
    EXPECT_FALSE(pair.client.RPC("", &parameters, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, false, nullptr));
    g_RPCCalls.clear();
    std::vector<std::string> errors;
    std::vector<Received> log;
    int calls = 0;
    ASSERT_TRUE(WaitFor(pair.server, log, [&](const Received& r) {
        // An RPC packet starts with 11, or with 27 and eight bytes of time and then has the 11 at
        // index 9. The size is tested first, so a bare timestamp is not read past its end.
        if (r.id != 11 && !(r.id == 27 && r.bytes.size() > 9 && r.bytes[9] == 11))
            return false;
        // Receive only delivers the packet; the registered function runs here, inside the wait, on
        // the test's thread. An empty string means that the call was handled.
        const std::string error = pair.server.HandleRPCPacket(r.bytes.data(), unsigned(r.bytes.size()), r.from);
        if (!error.empty())
            errors.push_back(error);
        // Counts failed calls too, so the wait ends after all three.
        return ++calls == 3;
    }));
    const std::string from = pair.clientAddress.ToString();
    // An int32 and a bool written as one bit make 32 + 1 = 33 bits. The calls differ only in the
    // timestamp mark.
    EXPECT_EQ(g_RPCCalls, (std::vector<std::string>{ "Greet:-7:1:33:t:" + from, "Greet:-7:1:33:-:" + from }));
    EXPECT_EQ(errors, std::vector<std::string>{ "Unknown RPC function Missing" });

    // Cut off behind the id: first with a single byte following, then with none. Both must return
    // an error text.
    const unsigned char broken[] = { 11, 0x80 };
    EXPECT_FALSE(pair.server.HandleRPCPacket(broken, sizeof(broken), pair.clientAddress).empty());
    EXPECT_FALSE(pair.server.HandleRPCPacket(broken, 1, pair.clientAddress).empty());
    pair.server.UnregisterAsRemoteProcedureCall("Greet");
}

TEST(RakPeerInterface, RelayedRPCCallsCarryTheirEnvelope)
{
    PeerPair pair;
    pair.Connect();
    ASSERT_TRUE(pair.client.RPC("Greet", nullptr, HIGH_PRIORITY, RELIABLE_ORDERED, 0, pair.serverAddress, nullptr, 134,
                                SystemAddress("127.0.0.1", 25000)));
    std::vector<Received> log;
    ASSERT_TRUE(WaitFor(pair.server, log, [](const Received& r) { return r.id == 134; }));
    const std::vector<unsigned char>& b = log.back().bytes;
    ASSERT_GE(b.size(), 8u);
    EXPECT_EQ(std::vector<unsigned char>(b.begin(), b.begin() + 8), (std::vector<unsigned char>{ 134, 0x80, 0xFF, 0xFF, 0xFE, 0x61, 0xA8, 11 }));
    // Registering after the packet has arrived is early enough, since the name is looked up in
    // HandleRPCPacket.
    pair.server.RegisterAsRemoteProcedureCall("Greet", &RecordRPC);
    g_RPCCalls.clear();
    // Skips 1 + 4 + 2 = 7 envelope bytes; the rest is an ordinary RPC packet.
    EXPECT_EQ(pair.server.HandleRPCPacket(b.data() + 7, unsigned(b.size() - 7), pair.clientAddress), "");
    ASSERT_EQ(g_RPCCalls.size(), 1u);
}

TEST(RakPeerInterface, RandomRPCPacketsAreRefusedSafely)
{
    // Never started: handling an RPC packet needs no running network.
    RakPeerInterface peer;
    peer.RegisterAsRemoteProcedureCall("Greet", &RecordRPC);
    std::mt19937 random(31);
    for (int i = 0; i < 3000; ++i)
    {
        std::vector<unsigned char> bytes(1 + random() % 40);
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(random());
        // Odd rounds use the RPC id and even rounds the timestamp id, so both entry paths see
        // random lengths of 1 to 40 bytes. The results are not checked; the test passes by getting
        // through all rounds.
        bytes[0] = (i & 1) ? 11 : 27;
        peer.HandleRPCPacket(bytes.data(), unsigned(bytes.size()), SystemAddress("127.0.0.1", 1));
    }
}
