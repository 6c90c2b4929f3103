/*
 * Runs the database, NAT type detection and NAT punch-through plug-ins against real peers on the
 * loopback address. A service peer with a recording plug-in stands in for the server: the tests
 * compare the requests it records byte by byte and send hand-made answers back. The peers are
 * pumped by calling Receive through Take, so a test has to keep taking from a peer whose messages
 * it waits for. Start must run before anything else uses the linked peers, as it finds the
 * service's address and connects the first client.
 */
#include "Platform/NetworkKit/PluginInterface.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/DatabaseTable.h"
#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/LightweightDatabaseClient.h"
#include "Platform/NetworkKit/NatPunchthroughClient.h"
#include "Platform/NetworkKit/NatTypeDetectionClient.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

namespace PluginTestDetail
{
using Clock = std::chrono::steady_clock;

// Everything `peer` hands up within the time, or until `stop` holds for a packet.
std::vector<std::vector<uint8_t>> Take(RakPeerInterface& peer, int timeoutMS, const std::function<bool(const Packet&)>& stop = nullptr,
                                       std::vector<SystemAddress>* senders = nullptr)
{
    std::vector<std::vector<uint8_t>> out;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMS);
    while (Clock::now() < end)
    {
        // Empties the queue before looking at the clock again. The packet that satisfies stop is
        // kept as the last entry, and packets behind it stay queued for the next call.
        while (Packet* p = peer.Receive())
        {
            // The bytes are copied, and stop is asked, before the packet goes back to its peer;
            // its data must not be used after that. Senders grows in step with the result, so
            // equal indexes belong together.
            out.emplace_back(p->data, p->data + p->length);
            if (senders)
                senders->push_back(p->systemAddress);
            const bool done = stop && stop(*p);
            peer.DeallocatePacket(p);
            if (done)
                return out;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return out;
}

bool Has(const std::vector<std::vector<uint8_t>>& packets, uint8_t id)
{
    for (const auto& p : packets)
        if (!p.empty() && p[0] == id)
            return true;
    return false;
}

// Plays a service's side: keeps every plug-in message its peer receives.
struct RecordingPlugin : public PluginInterface
{
    std::vector<std::vector<uint8_t>> seen;
    bool OnPluginMessage(const Packet& p) override
    {
        // Copied, because the packet belongs to the peer.
        seen.emplace_back(p.data, p.data + p.length);
        return true;
    }
};

// The plug-in messages seen by `peer`'s recorder once one with `id` came, or within the time.
std::vector<std::vector<uint8_t>> WaitSeen(RakPeerInterface& peer, RecordingPlugin& recorder, uint8_t id, int timeoutMS = 3000)
{
    // Returns the recorder's whole history, not only the new messages. If the id is already in it,
    // the call returns at once without taking anything, so clear seen before waiting for a second
    // message of the same kind. Ordinary packets taken meanwhile are dropped.
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMS);
    while (Clock::now() < end && !Has(recorder.seen, id))
        Take(peer, 5);
    return recorder.seen;
}

// A service peer and a client peer connected to it.
struct Linked
{
    RakPeerInterface service;
    RakPeerInterface client;
    SystemAddress serviceAddress;
    SystemAddress clientAddress;

    // Needs serviceAddress, so Start comes first; tests call it again to link a third peer. Both
    // ends have to report the connection before it counts as made. The address is put together
    // from the loopback address and the peer's own port.
    void Connect(RakPeerInterface& from, SystemAddress* seen)
    {
        ASSERT_TRUE(from.Startup(4, 1, 0));
        ASSERT_TRUE(from.Connect("127.0.0.1", serviceAddress.port, "", 0));
        ASSERT_TRUE(Has(Take(from, 5000, [](const Packet& p) { return p.data[0] == ID_CONNECTION_REQUEST_ACCEPTED; }), ID_CONNECTION_REQUEST_ACCEPTED));
        ASSERT_TRUE(Has(Take(service, 5000, [](const Packet& p) { return p.data[0] == ID_NEW_INCOMING_CONNECTION; }), ID_NEW_INCOMING_CONNECTION));
        *seen = SystemAddress("127.0.0.1", from.GetInternalID().port);
    }

    RecordingPlugin recorder;

    void Start()
    {
        service.AttachPlugin(&recorder);
        ASSERT_TRUE(service.Startup(8, 1, 0));
        service.SetMaximumIncomingConnections(8);
        // The port is read back after Startup, which was given 0 rather than a fixed port.
        serviceAddress = SystemAddress("127.0.0.1", service.GetInternalID().port);
        Connect(client, &clientAddress);
    }

    void Send(const std::vector<uint8_t>& bytes, const SystemAddress& to)
    {
        // All messages go reliably and in order on channel 0. The tests rely on this: once a
        // marker sent last has arrived, an earlier message that is absent was dropped, not late.
        ASSERT_TRUE(service.Send(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()), HIGH_PRIORITY, RELIABLE_ORDERED, 0, to, false));
    }
};
}


TEST(LightweightDatabaseClient, RequestsCarryTheirFieldsAndOnlyAskedServicesAnswer)
{
    PluginTestDetail::Linked link;
    link.Start();
    LightweightDatabaseClient client;
    // An answer before any request is dropped, as is any plug-in message with no plug-in.
    link.Send({ ID_DATABASE_QUERY_REPLY, 0, 0, 0, 0, 0, 0 }, link.clientAddress);
    // 200 is such a marker. It comes out alone, which shows that the reply before it was
    // swallowed.
    link.Send({ 200 }, link.clientAddress);
    EXPECT_EQ(PluginTestDetail::Take(link.client, 1000, [](const Packet& p) { return p.data[0] == 200; }),
              (std::vector<std::vector<uint8_t>>{ { 200 } }));

    link.client.AttachPlugin(&client);
    // No connection exists to this address, so the request is refused.
    EXPECT_FALSE(client.QueryTable("t", "Race", "", {}, {}, SystemAddress("127.0.0.1", 9)));
    // The explicit length keeps the zero bytes of the first name, which a plain literal would
    // lose.
    ASSERT_TRUE(client.QueryTable(std::string("\2\0\0", 3), "Race", "pw", { "Port" }, { 5 }, link.serviceAddress));
    const std::vector<std::vector<uint8_t>> asked = PluginTestDetail::WaitSeen(link.service, link.recorder, ID_DATABASE_QUERY_REQUEST);
    ASSERT_TRUE(PluginTestDetail::Has(asked, ID_DATABASE_QUERY_REQUEST));
    // Names and the password each follow a one-byte length. Then come a two-byte count of columns
    // with their names, and a four-byte count of rows with their four-byte IDs.
    EXPECT_EQ(asked.back(), (std::vector<uint8_t>{ ID_DATABASE_QUERY_REQUEST, 3, 2, 0, 0, 4, 'R', 'a', 'c', 'e', 2, 'p', 'w', 0, 1, 4, 'P', 'o', 'r', 't',
                                                   0, 0, 0, 1, 0, 0, 0, 5 }));
    // The six zeros are an empty table: a two-byte column count and a four-byte row count. The
    // same bytes that were dropped before are handed up now that a query was sent.
    link.Send({ ID_DATABASE_QUERY_REPLY, 0, 0, 0, 0, 0, 0 }, link.clientAddress);
    const auto answers = PluginTestDetail::Take(link.client, 3000, [](const Packet& p) { return p.data[0] == ID_DATABASE_QUERY_REPLY; });
    ASSERT_TRUE(PluginTestDetail::Has(answers, ID_DATABASE_QUERY_REPLY));

    std::vector<DatabaseNamedCell> cells = { { "Port", DatabaseCell::Numeric(2) } };
    ASSERT_TRUE(client.UpdateRow("", "Race", "", 1, true, 9, cells, link.serviceAddress));
    ASSERT_TRUE(client.RemoveRow("", "Race", "", 9, link.serviceAddress));
    // Removes the earlier query, so that the count of two covers just the update and the removal.
    link.recorder.seen.clear();
    const auto requests = PluginTestDetail::WaitSeen(link.service, link.recorder, ID_DATABASE_REMOVE_ROW);
    ASSERT_EQ(requests.size(), 2u);
    // After the three strings come one byte for the mode 1, one for true, the row ID 9 and a
    // two-byte cell count. The cell is its name, a present flag, the numeric type 0 and 2.0 as a
    // big-endian double, 0x40 followed by zeros.
    EXPECT_EQ(requests[0], (std::vector<uint8_t>{ ID_DATABASE_UPDATE_ROW, 0, 4, 'R', 'a', 'c', 'e', 0, 1, 1, 0, 0, 0, 9, 0, 1, 4, 'P', 'o', 'r', 't',
                                                  1, 0, 0x40, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(requests[1], (std::vector<uint8_t>{ ID_DATABASE_REMOVE_ROW, 0, 4, 'R', 'a', 'c', 'e', 0, 0, 0, 0, 9 }));
}

TEST(NatTypeDetectionClient, TheAnswerComesOnlyFromTheServiceAsked)
{
    PluginTestDetail::Linked link;
    link.Start();
    RakPeerInterface other;
    SystemAddress otherAddress;
    link.Connect(other, &otherAddress);
    NatTypeDetectionClient detector;
    link.client.AttachPlugin(&detector);
    ASSERT_TRUE(detector.DetectNATType(link.serviceAddress));
    ASSERT_TRUE(PluginTestDetail::Has(PluginTestDetail::WaitSeen(link.service, link.recorder, ID_NAT_TYPE_DETECTION_REQUEST), ID_NAT_TYPE_DETECTION_REQUEST));

    // A short answer is not handed up; a full one is, once.
    link.Send({ ID_NAT_TYPE_DETECTION_RESULT }, link.clientAddress);
    link.Send({ ID_NAT_TYPE_DETECTION_RESULT, 3 }, link.clientAddress);
    link.Send({ ID_NAT_TYPE_DETECTION_RESULT, 4 }, link.clientAddress);
    link.Send({ 201 }, link.clientAddress);
    const auto got = PluginTestDetail::Take(link.client, 3000, [](const Packet& p) { return p.data[0] == 201; });
    // The result without a value is missing, and so is the 4, because the first full answer ended
    // the detection. The marker 201 proves that both had their turn.
    EXPECT_EQ(got, (std::vector<std::vector<uint8_t>>{ { ID_NAT_TYPE_DETECTION_RESULT, 3 }, { 201 } }));
}

TEST(NatPunchthroughClient, TwoPeersToldOfEachOtherPunchThroughOrTimeOut)
{
    // The service plays the facilitator by hand.
    PluginTestDetail::Linked link;
    link.Start();
    RakPeerInterface target;
    SystemAddress targetAddress;
    link.Connect(target, &targetAddress);
    NatPunchthroughClient asking, waiting;
    link.client.AttachPlugin(&asking);
    target.AttachPlugin(&waiting);
    // The asking side names the service in OpenNAT. The waiting side makes no request, so it is
    // given the facilitator's address here.
    waiting.AddFacilitator(link.serviceAddress);
    ASSERT_TRUE(asking.OpenNAT(target.GetMyGUID(), link.serviceAddress));
    std::vector<std::vector<uint8_t>> request = PluginTestDetail::WaitSeen(link.service, link.recorder, ID_NAT_PUNCHTHROUGH_REQUEST);
    ASSERT_TRUE(PluginTestDetail::Has(request, ID_NAT_PUNCHTHROUGH_REQUEST));
    // Skips the message's id byte; the next eight are the wanted peer's GUID.
    BitStream guid(request.back().data() + 1, 8);
    uint64_t asked = 0;
    guid.Read(asked);
    EXPECT_EQ(asked, target.GetMyGUID().g);

    // Builds the facilitator's order to punch: id, the other peer's GUID, its address and port,
    // and whether the receiver is the initiator.
    const auto connectAt = [](const RakNetGUID& other, const SystemAddress& at, uint8_t initiator) {
        BitStream s;
        s.Write(uint8_t(ID_NAT_CONNECT_AT_TIME));
        s.Write(other.g);
        uint8_t host[4];
        // The four address bytes are copied as they lie in memory. Writing them as one number
        // would send them big-endian and swap them on a little-endian machine.
        std::memcpy(host, &at.binaryAddress, 4);
        s.Write(host, 4);
        s.Write(at.port);
        s.Write(initiator);
        return std::vector<uint8_t>(s.GetData(), s.GetData() + s.GetNumberOfBytesUsed());
    };
    // Each side is told of the other, and only the client is the initiator. That flag comes back
    // as the last byte of each side's success message, 1 here and 0 for the target.
    link.Send(connectAt(target.GetMyGUID(), targetAddress, 1), link.clientAddress);
    link.Send(connectAt(link.client.GetMyGUID(), link.clientAddress, 0), targetAddress);
    // Both sides punch, so both are served at once.
    std::vector<std::vector<uint8_t>> done, accepted;
    std::vector<SystemAddress> from;
    const auto end = PluginTestDetail::Clock::now() + std::chrono::seconds(4);
    // Short turns of 2 ms keep both peers running; waiting for one to finish first would leave the
    // other's half of the punching undone.
    while (PluginTestDetail::Clock::now() < end && !(PluginTestDetail::Has(done, ID_NAT_PUNCHTHROUGH_SUCCEEDED) && PluginTestDetail::Has(accepted, ID_NAT_PUNCHTHROUGH_SUCCEEDED)))
    {
        for (auto& p : PluginTestDetail::Take(link.client, 2, nullptr, &from))
            done.push_back(p);
        for (auto& p : PluginTestDetail::Take(target, 2))
            accepted.push_back(p);
    }
    ASSERT_TRUE(PluginTestDetail::Has(done, ID_NAT_PUNCHTHROUGH_SUCCEEDED));
    EXPECT_EQ(done.back(), (std::vector<uint8_t>{ ID_NAT_PUNCHTHROUGH_SUCCEEDED, 1 }));
    // The success appears to come from the target, not from the service, so the test can learn the
    // punched address from the packet.
    EXPECT_EQ(from.back(), targetAddress);
    ASSERT_TRUE(PluginTestDetail::Has(accepted, ID_NAT_PUNCHTHROUGH_SUCCEEDED));
    EXPECT_EQ(accepted.back(), (std::vector<uint8_t>{ ID_NAT_PUNCHTHROUGH_SUCCEEDED, 0 }));

    // An unknown target is told as the facilitator said it; a target nobody answers for fails.
    link.Send({ ID_NAT_TARGET_NOT_CONNECTED, 0, 0, 0, 0, 0, 0, 0, 5 }, link.clientAddress);
    link.Send(connectAt(RakNetGUID{ 99 }, SystemAddress("127.0.0.1", 9), 1), link.clientAddress);
    // Lets the punching begin on the unshifted clock. Moving the clock first would move the start
    // along with it, and the time limit would not be passed.
    std::vector<std::vector<uint8_t>> failed = PluginTestDetail::Take(link.client, 300);
    // Past the five seconds of punching.
    KitClock::SetTestOffsetMS(5500);
    const auto more = PluginTestDetail::Take(link.client, 3000, [](const Packet& p) { return p.data[0] == ID_NAT_PUNCHTHROUGH_FAILED; });
    // The offset belongs to the clock, not to this test, so it is put back before anything else
    // reads the time.
    KitClock::SetTestOffsetMS(0);
    failed.insert(failed.end(), more.begin(), more.end());
    ASSERT_GE(failed.size(), 2u);
    EXPECT_EQ(failed[0], (std::vector<uint8_t>{ ID_NAT_TARGET_NOT_CONNECTED, 0, 0, 0, 0, 0, 0, 0, 5 }));
    EXPECT_EQ(failed.back(), (std::vector<uint8_t>{ ID_NAT_PUNCHTHROUGH_FAILED, 0x80 }));
    // The target had no part in the second attempt and must not hear of its failure.
    EXPECT_TRUE(PluginTestDetail::Take(target, 300).empty());
}
