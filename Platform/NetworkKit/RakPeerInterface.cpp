/*
 * Carries a packet-based peer interface over ENet, with its own handshake, optional encryption,
 * remote calls and plug-ins. One network thread owns the ENet host while the peer runs: public
 * methods change shared state under a mutex and queue commands, which that thread carries out
 * between its ENet polls. Incoming events pass through the handshake handlers or HandleData into a
 * queue of packets, and Receive empties it on the caller's thread. Plug-in messages turn off there
 * to the plug-ins, whose own packets come back through a second queue. Startup must succeed before
 * anything can be sent, and Shutdown or the destructor joins the thread before the host is
 * destroyed.
 */
#include "Platform/NetworkKit/RakPeerInterface.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/PluginInterface.h"
#include "Platform/NetworkKit/RakPeerTestControl.h"
#include "Platform/NetworkKit/SecureChannel.h"
#include "Platform/NetworkKit/StringCompressor.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace
{
// Sent in the hello and the welcome and built into the datagram marks below. A peer with another
// value is turned away in the handshake, and its pings go unanswered.
const uint8_t kWireVersion = 3;
const enet_uint8 kControlChannel = 3;
const enet_uint8 kUnsequencedChannel = 4;
const size_t kChannelCount = 5;
// Disconnect data: a close the remote asked for, and a refusal after which nothing is reported.
const enet_uint32 kDisconnectNotified = 1;
const enet_uint32 kDisconnectRefused = 2;
const size_t kMaximumQueuedBytes = 64 * 1024 * 1024;
const uint8_t kFirstEngineIdentifier = 127;

// The handshake on the control channel: the connecting side sends hello, the accepting side
// answers with keys, the connecting side sends auth with the password, and the accepting side ends
// it with welcome or refuse.
enum ControlFrame : uint8_t
{
    kFrameHello = 1,
    kFrameWelcome = 2,
    kFrameRefuse = 3,
    kFrameKeys = 4,
    kFrameAuth = 5,
};

const char kPingMagic[8] = { 'V', 'K', 'P', 'I', 'N', 'G', 0, kWireVersion };
const char kPongMagic[8] = { 'V', 'K', 'P', 'O', 'N', 'G', 0, kWireVersion };
const char kPunchMagic[8] = { 'V', 'K', 'P', 'N', 'C', 'H', 0, kWireVersion };

std::once_flag g_ENetStarted;

SystemAddress ToSystemAddress(const ENetAddress& a)
{
    SystemAddress s;
    s.binaryAddress = a.host;
    s.port = a.port;
    return s;
}

ENetAddress ToENetAddress(const SystemAddress& s)
{
    ENetAddress a;
    a.host = s.binaryAddress;
    a.port = s.port;
    return a;
}

// Compares without an early exit, so the time taken tells nothing of where the first
// difference lies.
bool PasswordsMatch(const std::string& a, const std::string& b)
{
    // The loop covers the longer text and reads the shorter one as zeros past its end. The length
    // flag is needed for that reason: "a" and "a" followed by a zero byte would otherwise show no
    // difference.
    const size_t n = a.size() > b.size() ? a.size() : b.size();
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < n; ++i)
    {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= static_cast<unsigned char>(x ^ y);
    }
    return diff == 0;
}
}

struct RakPeerInterface::Impl
{
    // What is known of one remote peer, from the first contact until its entry is erased. Handlers
    // get it by reference, and DropConnection ends that reference, so they must return right after
    // calling it.
    struct Connection
    {
        // An incoming connection goes from kAwaitHello through kAwaitAuth to kOpen, an outgoing
        // one from kAwaitWelcome to kOpen. kClosing can follow from each of them; such an entry is
        // hidden from Find, and its end is not reported again.
        enum Stage { kAwaitHello, kAwaitAuth, kAwaitWelcome, kOpen, kClosing };
        // Null on an outgoing connection until the command queued by Connect has run.
        ENetPeer* peer = nullptr;
        SystemAddress address;
        RakNetGUID guid;
        Stage stage = kAwaitHello;
        bool outgoing = false;
        // When an unfinished handshake is given up, on the clock of Now(); not looked at once the
        // connection is open.
        int64_t deadline = 0;
        // Own clock minus the remote clock, taken when its hello or welcome arrives, so it
        // includes that frame's travel time. With 5000 here and 2000 there it is 3000, and a
        // remote stamp of 2500 becomes 5500.
        int64_t clockOffset = 0;
        // This peer's address as the remote reported it in its welcome; an incoming connection
        // never gets one.
        SystemAddress seenAs;
        std::string password;
        // Data packets waiting for Receive: HandleData counts up, Receive counts down. Connection
        // events are not counted.
        size_t queuedPackets = 0;
        size_t queuedBytes = 0;
        int ping = -1;
        SecureChannel::KeyPair ephemeral;
        // Null on a plain connection. Once set, the password and all data pass through it.
        std::shared_ptr<SecureChannel> link;
        // Set once the keys frame was answered. It makes a second keys frame ignored and a welcome
        // without one a failure.
        bool keysSeen = false;
    };

    struct Delayed
    {
        int64_t due;
        Packet* packet;
    };

    // Guards the state below, which both the callers and the network thread use. It is not
    // recursive: the helpers of Impl that touch this state expect it held, and commands run with
    // it held, so neither may lock it again.
    mutable std::mutex mutex;
    std::condition_variable wake;
    PeerSettings settings;
    RakPeerTestControl testControl;
    ENetHost* host = nullptr;
    std::thread thread;
    bool running = false;
    bool stopping = false;
    int sleepMS = 1;
    RakNetGUID guid = RakNetGUID::Random();
    SystemAddress boundAddress;
    unsigned short maxIncoming = 0;
    std::string incomingPassword;
    bool occasionalPing = false;
    bool secure = false;
    SecureChannel::KeyPair staticKey;
    // Starts at 1, because 0 stands for no connection in an ENet peer's data pointer and in a
    // packet's connectionSerial.
    uint64_t nextSerial = 1;
    std::map<uint64_t, Connection> connections;
    // Work for the network thread, run in the order it was queued. Commands keep serials rather
    // than pointers, since a connection can be gone by the time they run.
    std::vector<std::function<void()>> commands;
    std::deque<Packet*> received;
    // Packets held back by the test control's delay; CheckTimers moves them to `received` when
    // they are due.
    std::deque<Delayed> delayed;
    std::map<std::string, RPCFunction> rpcFunctions;
    std::vector<PluginInterface*> plugins;
    // Packets made by plug-ins. Receive returns these before it looks at `received`.
    std::deque<Packet*> pluginOutput;

    int64_t Now() const { return KitClock::GetTimeMS() + testControl.clockSkewMS.load(); }

    // Skips closing entries, so an address can be connected again while its old connection is
    // still being taken down.
    Connection* Find(const SystemAddress& address)
    {
        for (auto& entry : connections)
            if (entry.second.address == address && entry.second.stage != Connection::kClosing)
                return &entry.second;
        return nullptr;
    }
    const Connection* Find(const SystemAddress& address) const { return const_cast<Impl*>(this)->Find(address); }

    static uint64_t SerialOf(ENetPeer* peer) { return reinterpret_cast<uintptr_t>(peer->data); }

    Connection* FindPeer(ENetPeer* peer)
    {
        auto it = connections.find(SerialOf(peer));
        return it == connections.end() ? nullptr : &it->second;
    }

    // Copies the bytes into the packet's own storage and appends it for Receive. A serial other
    // than 0 marks a packet that counts against its connection's limits, and the caller must then
    // raise the counters itself, as HandleData does.
    void Queue(const SystemAddress& from, const RakNetGUID& fromGuid, const void* data, size_t length, uint64_t serial = 0)
    {
        Packet* p = new Packet;
        p->systemAddress = from;
        p->guid = fromGuid;
        p->storage.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + length);
        p->data = p->storage.data();
        p->length = static_cast<uint32_t>(length);
        p->bitSize = static_cast<uint32_t>(length * 8);
        p->connectionSerial = serial;
        received.push_back(p);
    }

    void QueueMessage(const Connection& c, uint8_t id)
    {
        Queue(c.address, c.guid, &id, 1);
    }

    void SendControl(ENetPeer* peer, const BitStream& frame)
    {
        ENetPacket* packet = enet_packet_create(frame.GetData(), frame.GetNumberOfBytesUsed(), ENET_PACKET_FLAG_RELIABLE);
        // ENet takes over the packet only when the send succeeds; otherwise it has to be freed
        // here.
        if (enet_peer_send(peer, kControlChannel, packet) != 0)
            enet_packet_destroy(packet);
    }

    // Opens the handshake with this side's version, GUID, clock and a fresh public key. The key is
    // sent in every case, because this side does not yet know whether the other one uses
    // encryption.
    void SendHello(Connection& c)
    {
        if (!SecureChannel::GenerateKeyPair(c.ephemeral))
        {
            FailConnect(c, ID_CONNECTION_ATTEMPT_FAILED);
            return;
        }
        BitStream hello;
        hello.Write(uint8_t(kFrameHello));
        hello.Write(kWireVersion);
        hello.Write(guid.g);
        hello.Write(static_cast<uint64_t>(Now()));
        hello.Write(c.ephemeral.publicKey, SecureChannel::kKeySize);
        SendControl(c.peer, hello);
    }

    void FailConnect(Connection& c, uint8_t reason)
    {
        // Closing is set before the disconnect, so the ENet event that follows removes the entry
        // without reporting a second failure.
        c.stage = Connection::kClosing;
        enet_peer_disconnect(c.peer, kDisconnectRefused);
        QueueMessage(c, reason);
    }

    void Refuse(Connection& c, uint8_t reason)
    {
        BitStream refuse;
        refuse.Write(uint8_t(kFrameRefuse));
        refuse.Write(reason);
        SendControl(c.peer, refuse);
        // The delayed form lets ENet deliver the refusal frame first; an immediate disconnect
        // would discard it, and the other side would not learn the reason.
        enet_peer_disconnect_later(c.peer, kDisconnectRefused);
        c.stage = Connection::kClosing;
    }

    // Counts only admitted incoming connections, so unfinished handshakes and connections this
    // peer opened itself take no slot.
    size_t OpenIncoming() const
    {
        size_t n = 0;
        for (const auto& entry : connections)
            if (!entry.second.outgoing && entry.second.stage == Connection::kOpen)
                ++n;
        return n;
    }

    void DropConnection(uint64_t serial)
    {
        auto it = connections.find(serial);
        if (it == connections.end())
            return;
        if (it->second.peer)
        {
            // ENet reuses its peer slots; a serial left behind would make FindPeer look up this
            // old connection. The reset sends nothing, so the remote notices only by its own
            // timeout.
            it->second.peer->data = nullptr;
            enet_peer_reset(it->second.peer);
        }
        connections.erase(it);
    }

    // Accepting side, first step: checks the hello and answers with the keys frame. A short frame,
    // another version or a zero GUID drops the connection without an answer.
    void HandleHello(Connection& c, BitStream& frame)
    {
        uint8_t version = 0;
        uint64_t remoteGuid = 0, remoteClock = 0;
        uint8_t remoteEphemeral[SecureChannel::kKeySize];
        if (!(frame.Read(version) && version == kWireVersion && frame.Read(remoteGuid) && frame.Read(remoteClock) &&
              frame.Read(remoteEphemeral, sizeof(remoteEphemeral))) || remoteGuid == 0)
        {
            DropConnection(SerialOf(c.peer));
            return;
        }
        c.guid.g = remoteGuid;
        c.clockOffset = Now() - static_cast<int64_t>(remoteClock);
        BitStream keys;
        keys.Write(uint8_t(kFrameKeys));
        // One byte tells whether keys follow. When it is 1, the fresh key and then the static key
        // come after it, the order in which HandleKeys reads them.
        keys.Write(static_cast<uint8_t>(secure ? 1 : 0));
        if (secure)
        {
            auto link = std::make_shared<SecureChannel>();
            // A new key pair for each connection, combined with the static key and the remote's
            // key from the hello. If this fails there is no link, and the connection is dropped
            // rather than continued in plain.
            if (!SecureChannel::GenerateKeyPair(c.ephemeral) || !link->DeriveAsAcceptor(c.ephemeral, staticKey, remoteEphemeral))
            {
                DropConnection(SerialOf(c.peer));
                return;
            }
            c.link = link;
            keys.Write(c.ephemeral.publicKey, SecureChannel::kKeySize);
            keys.Write(staticKey.publicKey, SecureChannel::kKeySize);
        }
        SendControl(c.peer, keys);
        c.stage = Connection::kAwaitAuth;
    }

    // Accepting side, second step: everything behind the kind byte is the password, sealed if the
    // connection has a link.
    void HandleAuth(Connection& c, BitStream& frame)
    {
        // The read offset counts bits: after the kind byte it is 8, so the password starts at byte
        // 1.
        const size_t offset = frame.GetReadOffset() / 8;
        const size_t length = frame.GetNumberOfBytesUsed() - offset;
        std::vector<uint8_t> password(frame.GetData() + offset, frame.GetData() + offset + length);
        if (c.link)
        {
            std::vector<uint8_t> opened;
            // An auth frame that does not open ends the connection before any password is
            // compared, without a refusal frame.
            if (!c.link->Open(kControlChannel, password.data(), password.size(), opened))
            {
                DropConnection(SerialOf(c.peer));
                return;
            }
            password.swap(opened);
        }
        Admit(c, std::string(password.begin(), password.end()));
    }

    // Connecting side: takes the keys frame, checks the server against the pinned key if there is
    // one, and answers with the password. The check comes first, so on a mismatch the password is
    // never sent.
    void HandleKeys(Connection& c, BitStream& frame)
    {
        uint8_t serverSecure = 0;
        uint8_t ephemeral[SecureChannel::kKeySize], serverStatic[SecureChannel::kKeySize];
        // Only 0 and 1 are valid here, and both keys must be whole when it is 1.
        if (!frame.Read(serverSecure) || serverSecure > 1 ||
            (serverSecure && (!frame.Read(ephemeral, sizeof(ephemeral)) || !frame.Read(serverStatic, sizeof(serverStatic)))))
        {
            FailConnect(c, ID_CONNECTION_ATTEMPT_FAILED);
            return;
        }
        BitStream auth;
        auth.Write(uint8_t(kFrameAuth));
        if (!serverSecure)
        {
            // A pinned key asks for a server that proves it; a plain one cannot.
            if (!settings.pinnedServerKey.empty())
            {
                FailConnect(c, ID_RSA_PUBLIC_KEY_MISMATCH);
                return;
            }
            auth.Write(c.password.data(), c.password.size());
            SendControl(c.peer, auth);
            c.keysSeen = true;
            return;
        }
        if (!settings.pinnedServerKey.empty())
        {
            uint8_t pinned[SecureChannel::kKeySize];
            // A pinned key that is not valid hex counts as a mismatch, so a mistyped setting stops
            // the connection instead of switching the check off.
            if (!SecureChannel::FromHex(settings.pinnedServerKey, pinned) || std::memcmp(pinned, serverStatic, sizeof(pinned)) != 0)
            {
                FailConnect(c, ID_RSA_PUBLIC_KEY_MISMATCH);
                return;
            }
        }
        auto link = std::make_shared<SecureChannel>();
        std::vector<uint8_t> sealed;
        if (!link->DeriveAsConnector(c.ephemeral, ephemeral, serverStatic) ||
            !link->Seal(kControlChannel, reinterpret_cast<const uint8_t*>(c.password.data()), c.password.size(), sealed))
        {
            FailConnect(c, ID_CONNECTION_ATTEMPT_FAILED);
            return;
        }
        // Stored only after the derivation and the sealing worked; from here on HandleData opens
        // incoming data with it.
        c.link = link;
        c.keysSeen = true;
        auth.Write(sealed.data(), sealed.size());
        SendControl(c.peer, auth);
    }

    // Last step on the accepting side. The password is compared before the free slots are counted,
    // so a wrong password is reported as such even when the peer is full.
    void Admit(Connection& c, const std::string& password)
    {
        if (!PasswordsMatch(password, incomingPassword))
        {
            Refuse(c, ID_INVALID_PASSWORD);
            return;
        }
        // This connection is not open yet and so not in the count: with a limit of 2 and two open,
        // the third is refused. The limit starts at 0, which refuses everyone until it is set.
        if (OpenIncoming() >= maxIncoming)
        {
            Refuse(c, ID_NO_FREE_INCOMING_CONNECTIONS);
            return;
        }
        BitStream welcome;
        welcome.Write(uint8_t(kFrameWelcome));
        welcome.Write(kWireVersion);
        welcome.Write(guid.g);
        welcome.Write(static_cast<uint64_t>(Now()));
        uint8_t seen[4];
        // Tells the remote which address its traffic comes from; it keeps this as `seenAs` for
        // GetExternalID.
        std::memcpy(seen, &c.address.binaryAddress, 4);
        welcome.Write(seen, 4);
        welcome.Write(c.address.port);
        SendControl(c.peer, welcome);
        // Open only once the welcome is queued; Send skips connections in earlier stages, so no
        // data is queued before the handshake is done.
        c.stage = Connection::kOpen;
        QueueMessage(c, ID_NEW_INCOMING_CONNECTION);
    }

    void HandleWelcome(Connection& c, BitStream& frame)
    {
        uint8_t version = 0;
        uint64_t remoteGuid = 0, remoteClock = 0;
        uint8_t seen[4];
        uint16_t seenPort = 0;
        // Frames on the control channel arrive in order, so a welcome before the keys frame means
        // the server skipped a step, and the attempt fails like one with a malformed welcome.
        if (!(frame.Read(version) && frame.Read(remoteGuid) && frame.Read(remoteClock) && frame.Read(seen, 4) &&
              frame.Read(seenPort)) || version != kWireVersion || remoteGuid == 0 || !c.keysSeen)
        {
            c.stage = Connection::kClosing;
            enet_peer_disconnect(c.peer, kDisconnectRefused);
            QueueMessage(c, ID_CONNECTION_ATTEMPT_FAILED);
            return;
        }
        c.guid.g = remoteGuid;
        c.clockOffset = Now() - static_cast<int64_t>(remoteClock);
        std::memcpy(&c.seenAs.binaryAddress, seen, 4);
        c.seenAs.port = seenPort;
        c.stage = Connection::kOpen;
        QueueMessage(c, ID_CONNECTION_REQUEST_ACCEPTED);
    }

    // Each frame kind is accepted only from the right side and in its own stage. An unexpected
    // frame drops an incoming connection that is not admitted yet, for example a second hello in
    // kAwaitAuth; in other stages it is ignored. An empty frame leaves the kind at 0, which
    // matches nothing.
    void HandleControl(Connection& c, const ENetPacket* packet)
    {
        BitStream frame(packet->data, packet->dataLength);
        uint8_t kind = 0;
        frame.Read(kind);
        if (kind == kFrameHello && !c.outgoing && c.stage == Connection::kAwaitHello)
            HandleHello(c, frame);
        else if (kind == kFrameAuth && !c.outgoing && c.stage == Connection::kAwaitAuth)
            HandleAuth(c, frame);
        else if (kind == kFrameKeys && c.outgoing && c.stage == Connection::kAwaitWelcome && !c.keysSeen)
            HandleKeys(c, frame);
        else if (kind == kFrameWelcome && c.outgoing && c.stage == Connection::kAwaitWelcome)
            HandleWelcome(c, frame);
        else if (kind == kFrameRefuse && c.outgoing && c.stage == Connection::kAwaitWelcome)
        {
            uint8_t reason = 0;
            frame.Read(reason);
            // Only the two known reasons go up as they are. The byte becomes a packet identifier,
            // so without this check a remote could have 14, a successful connection, reported for
            // a refusal.
            if (reason != ID_INVALID_PASSWORD && reason != ID_NO_FREE_INCOMING_CONNECTIONS)
                reason = ID_CONNECTION_ATTEMPT_FAILED;
            c.stage = Connection::kClosing;
            enet_peer_disconnect(c.peer, kDisconnectRefused);
            QueueMessage(c, reason);
        }
        else if (c.stage == Connection::kAwaitHello || c.stage == Connection::kAwaitAuth)
            DropConnection(SerialOf(c.peer));
    }

    // Turns a received message into a packet: checks the limits, opens it on an encrypted link,
    // checks the identifier, converts a timestamp, and then queues or delays it. Data for a
    // connection that is not open is ignored.
    void HandleData(Connection& c, const ENetPacket* packet, enet_uint8 channelID, uint64_t serial)
    {
        if (c.stage != Connection::kOpen || packet->dataLength == 0)
            return;
        // With a limit of 4096, the message that arrives while 4096 are waiting ends the
        // connection. The byte limit works the same way on the size as received.
        if (c.queuedPackets + 1 > settings.maximumQueuedPackets || c.queuedBytes + packet->dataLength > kMaximumQueuedBytes)
        {
            // A copy, because DropConnection erases the entry behind `c`, while the event still
            // needs its address and GUID.
            Connection lost = c;
            DropConnection(serial);
            QueueMessage(lost, ID_CONNECTION_LOST);
            return;
        }
        std::vector<uint8_t> payload(packet->data, packet->data + packet->dataLength);
        // The exchange makes the change apply to one message only. It happens before the link
        // opens the data, so that a test can see an altered message being rejected.
        const int alter = testControl.alterNextIncomingByte.exchange(-1);
        if (alter >= 0 && static_cast<size_t>(alter) < payload.size())
            payload[alter] ^= 0xFF;
        if (c.link)
        {
            std::vector<uint8_t> plain;
            // Channel and bytes must match what the sender sealed. A message that fails is
            // reported without its content, and the connection stays open.
            if (!c.link->Open(channelID, payload.data(), payload.size(), plain) || plain.empty())
            {
                QueueMessage(c, ID_MODIFIED_PACKET);
                return;
            }
            payload.swap(plain);
        }
        // Identifiers below 127 are the kit's own: a peer may send only a timestamp prefix before
        // an engine identifier, so that no data can pose as a connection event.
        const bool stamped = payload[0] == ID_TIMESTAMP;
        const auto allowed = [](uint8_t id) { return id >= kFirstEngineIdentifier || id == ID_RPC; };
        // A stamped message is one identifier byte, 8 bytes of time and then the real identifier,
        // at index 9. A 20 there is dropped, a 127 or an RPC is kept.
        if (stamped && payload.size() > 9 && !allowed(payload[9]))
            return;
        Queue(c.address, c.guid, payload.data(), payload.size(), serial);
        Packet* p = received.back();
        // Other kit identifiers are plug-in messages: only plug-ins see them.
        if (!stamped && !allowed(payload[0]))
            p->pluginSource = Packet::kPluginConnection;
        // Rewrites the stamp in place from the sender's clock to this peer's, so that the receiver
        // can compare it with GetClockMS. It needs the whole 9 bytes; a shorter one is left as it
        // came.
        if (p->length >= 9 && p->data[0] == ID_TIMESTAMP)
        {
            BitStream t(p->data + 1, 8);
            uint64_t remote = 0;
            t.Read(remote);
            BitStream local;
            local.Write(static_cast<uint64_t>(static_cast<int64_t>(remote) + c.clockOffset));
            std::memcpy(p->data + 1, local.GetData(), 8);
        }
        // Counts the opened length, which is also what Receive subtracts through the packet's
        // length.
        c.queuedPackets += 1;
        c.queuedBytes += p->length;
        const int delay = testControl.delayIncomingMS.load();
        // Also taken when the delay is back at 0 but older packets still wait; queuing directly
        // would let this one overtake them.
        if (delay > 0 || !delayed.empty())
        {
            received.pop_back();
            delayed.push_back(Delayed{ Now() + delay, p });
        }
    }

    // Handles one ENet event with the mutex held. A CONNECT event stands for either direction, and
    // the serial in the peer's data tells which.
    void HandleEvent(const ENetEvent& e)
    {
        switch (e.type)
        {
        case ENET_EVENT_TYPE_CONNECT:
        {
            Connection* c = FindPeer(e.peer);
            // An outgoing connection already has its entry from Connect, so the hello follows at
            // once. If the test control withholds it, the remote closes the connection when its
            // hello timeout runs out.
            if (c != nullptr && c->outgoing)
            {
                if (!testControl.withholdHello.load())
                    SendHello(*c);
                return;
            }
            const uint64_t serial = nextSerial++;
            e.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(serial));
            Connection& incoming = connections[serial];
            incoming.peer = e.peer;
            incoming.address = ToSystemAddress(e.peer->address);
            incoming.stage = Connection::kAwaitHello;
            incoming.deadline = Now() + settings.helloTimeoutMS;
            // Minimum and maximum are equal, so the loss timeout alone decides when unanswered
            // traffic ends the connection, not ENet's growing retry estimate.
            enet_peer_timeout(e.peer, ENET_PEER_TIMEOUT_LIMIT, settings.lossTimeoutMS, settings.lossTimeoutMS);
            return;
        }
        case ENET_EVENT_TYPE_RECEIVE:
        {
            Connection* c = FindPeer(e.peer);
            if (c != nullptr)
            {
                if (e.channelID == kControlChannel)
                    HandleControl(*c, e.packet);
                else
                    HandleData(*c, e.packet, e.channelID, SerialOf(e.peer));
            }
            // A received packet belongs to this code, also when its connection is already gone.
            enet_packet_destroy(e.packet);
            return;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
        {
            Connection* c = FindPeer(e.peer);
            if (c == nullptr)
                return;
            // What is reported depends on the stage: an open connection was closed or lost, an
            // outgoing one in its handshake failed, and the rest end silently. ENet gives 0 as
            // data on a timeout, which therefore counts as lost.
            if (c->stage == Connection::kOpen)
                QueueMessage(*c, e.data == kDisconnectNotified ? ID_DISCONNECTION_NOTIFICATION : ID_CONNECTION_LOST);
            else if (c->stage == Connection::kAwaitWelcome)
                QueueMessage(*c, ID_CONNECTION_ATTEMPT_FAILED);
            connections.erase(SerialOf(e.peer));
            e.peer->data = nullptr;
            return;
        }
        default:
            return;
        }
    }

    // Runs on each pass of the network loop: copies the round-trip times, gives up overdue
    // handshakes and releases delayed packets that are due.
    void CheckTimers()
    {
        const int64_t now = Now();
        for (auto it = connections.begin(); it != connections.end();)
        {
            Connection& c = it->second;
            // Copied here so that GetLastPing can answer under the mutex without touching an ENet
            // object that belongs to the network thread.
            if (c.stage == Connection::kOpen && c.peer)
                c.ping = static_cast<int>(c.peer->lastRoundTripTime);
            const bool expired = (c.stage == Connection::kAwaitHello || c.stage == Connection::kAwaitAuth ||
                                  c.stage == Connection::kAwaitWelcome) && now >= c.deadline;
            if (!expired)
            {
                ++it;
                continue;
            }
            if (c.stage == Connection::kAwaitWelcome)
                QueueMessage(c, ID_CONNECTION_ATTEMPT_FAILED);
            // The immediate disconnect produces no local event, so the entry is erased here and
            // the peer's data cleared first.
            c.peer->data = nullptr;
            // The other side learns of it now rather than when its own timeout runs out.
            enet_peer_disconnect_now(c.peer, kDisconnectRefused);
            it = connections.erase(it);
        }
        // Stops at the first packet not yet due, even if a later one is, which keeps the order of
        // arrival.
        while (!delayed.empty() && delayed.front().due <= now)
        {
            received.push_back(delayed.front().packet);
            delayed.pop_front();
        }
    }

    static int Intercept(ENetHost* host, ENetEvent* event);

    // The network thread's loop. It holds the mutex while it runs commands and handles events and
    // releases it while ENet polls, so callers wait only briefly and Intercept can lock it from
    // within the poll.
    void Run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!stopping)
        {
            std::vector<std::function<void()>> pending;
            // Taken over in one swap, so a command that queues another does not change the list
            // being run; the new one has its turn in the next pass.
            pending.swap(commands);
            for (auto& command : pending)
                command();
            // After the commands, so an outgoing connection already has its ENet peer, or is gone,
            // when its deadline is checked.
            CheckTimers();
            const bool frozen = testControl.freeze.load();
            lock.unlock();
            // A frozen peer still runs its commands and timers but no longer services ENet, so
            // incoming traffic is neither read nor acknowledged.
            if (frozen)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                lock.lock();
                continue;
            }
            ENetEvent e;
            // Waits up to `sleepMS` for the first event, which is also the longest a queued
            // command waits on an idle peer. The calls below use 0 and only collect what is
            // already there.
            int result = enet_host_service(host, &e, static_cast<enet_uint32>(sleepMS));
            lock.lock();
            while (result > 0)
            {
                HandleEvent(e);
                lock.unlock();
                result = enet_host_service(host, &e, 0);
                lock.lock();
            }
        }
    }

    // Ends the thread, then closes what is left and frees the queues. Does nothing on a peer that
    // is not running. Packets already returned by Receive are not touched; they stay with the
    // caller.
    void StopThread(bool notify)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!running)
                return;
            stopping = true;
        }
        // Joined without the mutex, because Run needs it to see `stopping`. After the join the
        // host and the lists belong to this thread alone.
        if (thread.joinable())
            thread.join();
        for (auto& entry : connections)
        {
            if (entry.second.peer == nullptr)
                continue;
            entry.second.peer->data = nullptr;
            // With `notify` an open connection is told of the close; the others are reset without
            // a word.
            if (notify && entry.second.stage == Connection::kOpen)
                enet_peer_disconnect_now(entry.second.peer, kDisconnectNotified);
            else
                enet_peer_reset(entry.second.peer);
        }
        enet_host_flush(host);
        enet_host_destroy(host);
        host = nullptr;
        connections.clear();
        commands.clear();
        for (Packet* p : received)
            delete p;
        received.clear();
        for (Packet* p : pluginOutput)
            delete p;
        pluginOutput.clear();
        for (Delayed& d : delayed)
            delete d.packet;
        delayed.clear();
        std::lock_guard<std::mutex> lock(mutex);
        running = false;
        stopping = false;
    }
};

namespace
{
// ENet passes its intercept callback only the host, so the network thread keeps its peer here for
// as long as Run lasts. It is null on other threads.
thread_local RakPeerInterface::Impl* t_ServingPeer = nullptr;
}

// Sees each raw datagram before ENet does, inside enet_host_service. Returning 1 means the
// datagram is used up, 0 leaves it to ENet. Pings, pongs and punches work this way without a
// connection; each is 8 marking bytes and 8 bytes of content.
int RakPeerInterface::Impl::Intercept(ENetHost* host, ENetEvent*)
{
    Impl* self = t_ServingPeer;
    if (self == nullptr)
        return 0;
    if (self->testControl.dropIncoming.load())
        return 1;
    if (host->receivedDataLength != 16)
        return 0;
    const char* data = reinterpret_cast<const char*>(host->receivedData);
    if (std::memcmp(data, kPingMagic, 8) == 0)
    {
        char reply[16];
        std::memcpy(reply, kPongMagic, 8);
        // The sender's clock goes back unchanged, so the sender can work out the round trip alone:
        // sent at 1000 and back at 1045 makes 45 ms.
        std::memcpy(reply + 8, data + 8, 8);
        ENetBuffer buffer;
        buffer.data = reply;
        buffer.dataLength = sizeof(reply);
        enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
        return 1;
    }
    if (std::memcmp(data, kPunchMagic, 8) == 0)
    {
        // The mutex is free during the poll and Queue expects it held. The packet is marked as a
        // datagram before the lock is released, so Receive cannot take it for a normal one.
        std::lock_guard<std::mutex> lock(self->mutex);
        self->Queue(ToSystemAddress(host->receivedAddress), UNASSIGNED_RAKNET_GUID, data, 16);
        self->received.back()->pluginSource = Packet::kPluginDatagram;
        return 1;
    }
    if (std::memcmp(data, kPongMagic, 8) == 0)
    {
        unsigned char pong[9];
        pong[0] = ID_PONG;
        std::memcpy(pong + 1, data + 8, 8);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->Queue(ToSystemAddress(host->receivedAddress), UNASSIGNED_RAKNET_GUID, pong, sizeof(pong));
        return 1;
    }
    return 0;
}

RakPeerInterface::RakPeerInterface() : m_Impl(new Impl)
{
}

RakPeerInterface::~RakPeerInterface()
{
    // The thread ends first. Then the plug-ins are detached, which clears their pointer to this
    // peer, so their own destructors do not call back into it.
    m_Impl->StopThread(false);
    for (PluginInterface* plugin : m_Impl->plugins)
        plugin->OnDetach();
    // Plug-ins can also push packets while the peer is not running, where StopThread returns early
    // and frees nothing.
    for (Packet* p : m_Impl->pluginOutput)
        delete p;
}

// Binds the host and starts the network thread. On a peer already running it returns true and
// ignores the arguments.
bool RakPeerInterface::Startup(unsigned short maxConnections, int threadSleepTimer, unsigned short port, int)
{
    std::call_once(g_ENetStarted, [] { enet_initialize(); });
    Impl& impl = *m_Impl;
    std::lock_guard<std::mutex> lock(impl.mutex);
    if (impl.running)
        return true;
    ENetAddress address;
    address.host = ENET_HOST_ANY;
    address.port = port;
    // Room beyond the limit, so that a peer over it still hears its refusal.
    impl.host = enet_host_create(&address, size_t(maxConnections) + 8, kChannelCount, 0, 0);
    if (impl.host == nullptr)
        return false;
    // Copied into the host once. A later change of this setting affects the check in Send, but not
    // what the host accepts until the next start.
    impl.host->maximumPacketSize = impl.settings.maximumPacketSize;
    impl.host->intercept = &Impl::Intercept;
    ENetAddress bound;
    // Asks the socket for its address, since with port 0 the system picks the port.
    if (enet_socket_get_address(impl.host->socket, &bound) == 0)
        impl.boundAddress = ToSystemAddress(bound);
    impl.sleepMS = threadSleepTimer > 0 ? threadSleepTimer : 1;
    impl.stopping = false;
    try
    {
        // The new thread waits in Run for the mutex held here, so it starts its loop only after
        // `running` is set. If no thread can be created, the host is destroyed again and the peer
        // stays stopped.
        impl.thread = std::thread([&impl] {
            t_ServingPeer = &impl;
            impl.Run();
            t_ServingPeer = nullptr;
        });
    }
    catch (...)
    {
        enet_host_destroy(impl.host);
        impl.host = nullptr;
        return false;
    }
    impl.running = true;
    return true;
}

// With a duration above 0, asks the connections to close and waits up to that long for them to go;
// with 0 it stops at once and tells nobody.
void RakPeerInterface::Shutdown(unsigned int blockDuration, unsigned char, PacketPriority)
{
    Impl& impl = *m_Impl;
    if (blockDuration > 0)
    {
        {
            std::lock_guard<std::mutex> lock(impl.mutex);
            if (!impl.running)
                return;
            // Marked here and not in the command, so that from this moment nothing more is sent on
            // them and their end is not reported to the caller.
            for (auto& entry : impl.connections)
                if (entry.second.stage == Impl::Connection::kOpen)
                    entry.second.stage = Impl::Connection::kClosing;
            impl.commands.push_back([&impl] {
                for (auto& entry : impl.connections)
                    if (entry.second.peer)
                        enet_peer_disconnect(entry.second.peer, kDisconnectNotified);
            });
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(blockDuration);
        while (std::chrono::steady_clock::now() < end)
        {
            {
                std::lock_guard<std::mutex> lock(impl.mutex);
                // Ends the wait early once the network thread has erased the last entry. The lock
                // is released between looks, because that thread needs it to handle the
                // disconnects.
                if (impl.connections.empty())
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    impl.StopThread(blockDuration > 0);
}

bool RakPeerInterface::IsActive() const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->running;
}

// Starts an attempt and returns; true means that the outcome will come as a packet from Receive.
// False means bad arguments or a peer that is not running, and no packet follows.
bool RakPeerInterface::Connect(const char* host, unsigned short remotePort, const char* passwordData, int passwordDataLength,
                               unsigned attempts, unsigned interval)
{
    Impl& impl = *m_Impl;
    SystemAddress target;
    // 0.0.0.0 is an address never set (a service without a host), not one to reach.
    if (!target.SetBinaryAddress(host) || target.binaryAddress == 0 || remotePort == 0 || passwordDataLength < 0 ||
        passwordDataLength > 0xFFFF)
        return false;
    target.port = remotePort;
    std::lock_guard<std::mutex> lock(impl.mutex);
    if (!impl.running)
        return false;
    // Also matches an attempt still in its handshake. The call then adds no second connection and
    // reports the address as already connected.
    if (Impl::Connection* existing = impl.Find(target))
    {
        impl.QueueMessage(*existing, ID_ALREADY_CONNECTED);
        return true;
    }
    const uint64_t serial = impl.nextSerial++;
    Impl::Connection& c = impl.connections[serial];
    c.address = target;
    c.outgoing = true;
    c.stage = Impl::Connection::kAwaitWelcome;
    // The attempts only set the total time, as ENet repeats its own connect requests: 12 at 500 ms
    // give 6000 ms. A zero counts as 1.
    c.deadline = impl.Now() + int64_t(attempts ? attempts : 1) * int64_t(interval ? interval : 1);
    if (passwordData != nullptr && passwordDataLength > 0)
        c.password.assign(passwordData, passwordDataLength);
    impl.commands.push_back([&impl, serial, target] {
        auto it = impl.connections.find(serial);
        if (it == impl.connections.end())
            return;
        ENetAddress address = ToENetAddress(target);
        // Made on the network thread, which owns the host. It returns null when all its peer slots
        // are in use, and the attempt then fails through the usual packet.
        ENetPeer* peer = enet_host_connect(impl.host, &address, kChannelCount, 0);
        if (peer == nullptr)
        {
            impl.QueueMessage(it->second, ID_CONNECTION_ATTEMPT_FAILED);
            impl.connections.erase(it);
            return;
        }
        peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(serial));
        enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, impl.settings.lossTimeoutMS, impl.settings.lossTimeoutMS);
        it->second.peer = peer;
    });
    return true;
}

// Returns at once; the network thread does the closing. The local side gets no packet about it,
// since the end of a closing connection is not reported.
void RakPeerInterface::CloseConnection(const SystemAddress& target, bool notify, unsigned char, PacketPriority)
{
    Impl& impl = *m_Impl;
    std::lock_guard<std::mutex> lock(impl.mutex);
    for (auto& entry : impl.connections)
    {
        if (entry.second.address != target || entry.second.stage == Impl::Connection::kClosing)
            continue;
        // Set right away, so IsConnected and Send no longer see the connection. A Send that is
        // queued but not yet carried out is skipped as well.
        entry.second.stage = Impl::Connection::kClosing;
        const uint64_t serial = entry.first;
        impl.commands.push_back([&impl, serial, notify] {
            auto it = impl.connections.find(serial);
            if (it == impl.connections.end() || it->second.peer == nullptr)
            {
                impl.connections.erase(serial);
                return;
            }
            // With `notify` the remote receives a disconnection notification; without it the
            // remote gets nothing and reports the connection lost after its timeout.
            if (notify)
                enet_peer_disconnect(it->second.peer, kDisconnectNotified);
            else
                impl.DropConnection(serial);
        });
    }
}

void RakPeerInterface::SetMaximumIncomingConnections(unsigned short count)
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->maxIncoming = count;
}

unsigned short RakPeerInterface::GetMaximumIncomingConnections() const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->maxIncoming;
}

void RakPeerInterface::SetIncomingPassword(const char* passwordData, int passwordDataLength)
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    if (passwordData == nullptr || passwordDataLength <= 0)
        m_Impl->incomingPassword.clear();
    else
        m_Impl->incomingPassword.assign(passwordData, passwordDataLength);
}

std::string RakPeerInterface::GetIncomingPassword() const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->incomingPassword;
}

// Sends whole bytes: a stream that ends inside a byte goes out with that byte filled up, and the
// receiver sees a bit size that is a multiple of 8.
bool RakPeerInterface::Send(const BitStream* stream, PacketPriority priority, PacketReliability reliability, char channel,
                            const SystemAddress& target, bool broadcast)
{
    if (stream == nullptr)
        return false;
    return Send(reinterpret_cast<const char*>(stream->GetData()), static_cast<int>(stream->GetNumberOfBytesUsed()), priority,
                reliability, channel, target, broadcast);
}

// Queues a message for one connection, or with `broadcast` for each open one except `target`. True
// means queued, not delivered, and a broadcast with nobody to reach is also true. Priority and
// channel are ignored; the reliability alone picks the ENet channel.
bool RakPeerInterface::Send(const char* data, int length, PacketPriority, PacketReliability reliability, char,
                            const SystemAddress& target, bool broadcast)
{
    Impl& impl = *m_Impl;
    std::lock_guard<std::mutex> lock(impl.mutex);
    if (!impl.running || data == nullptr || length <= 0 || static_cast<size_t>(length) > impl.settings.maximumPacketSize)
        return false;
    std::vector<uint64_t> targets;
    for (const auto& entry : impl.connections)
    {
        if (entry.second.stage != Impl::Connection::kOpen)
            continue;
        if (broadcast ? entry.second.address != target : entry.second.address == target)
            targets.push_back(entry.first);
    }
    if (!broadcast && targets.empty())
        return false;
    impl.testControl.messagesSent += targets.size();
    impl.testControl.bytesSent += targets.size() * static_cast<size_t>(length);
    enet_uint8 channelID = 0;
    enet_uint32 flags = ENET_PACKET_FLAG_RELIABLE;
    switch (reliability)
    {
    case RELIABLE_ORDERED: channelID = 0; break;
    case RELIABLE: channelID = 1; break;
    case UNRELIABLE_SEQUENCED: channelID = 2; flags = 0; break;
    // Channel 3 belongs to the control frames, so unsequenced data takes 4. Channel 2 has no flag,
    // which in ENet means unreliable but with late arrivals dropped.
    case UNRELIABLE: channelID = kUnsequencedChannel; flags = ENET_PACKET_FLAG_UNSEQUENCED; break;
    }
    // A copy for the command, so the caller's buffer is free for reuse as soon as Send returns.
    std::vector<unsigned char> bytes(data, data + length);
    impl.commands.push_back([&impl, targets, bytes, channelID, flags] {
        for (uint64_t serial : targets)
        {
            auto it = impl.connections.find(serial);
            // Checked again, since the connection may have closed between the call and this
            // command.
            if (it == impl.connections.end() || it->second.peer == nullptr || it->second.stage != Impl::Connection::kOpen)
                continue;
            std::vector<uint8_t> sealed;
            // Sealed separately for each receiver, because each link has its own keys, and with
            // the channel that the receiver will use to open it.
            if (it->second.link && !it->second.link->Seal(channelID, bytes.data(), bytes.size(), sealed))
                continue;
            const std::vector<uint8_t>& out = it->second.link ? sealed : bytes;
            ENetPacket* packet = enet_packet_create(out.data(), out.size(), flags);
            if (enet_peer_send(it->second.peer, channelID, packet) != 0)
                enet_packet_destroy(packet);
        }
    });
    return true;
}

// Returns the next packet for the caller, or null when there is none; the caller owns it until
// DeallocatePacket. Each call first gives the plug-ins their Update, so their timers advance only
// while Receive is being called.
Packet* RakPeerInterface::Receive()
{
    Impl& impl = *m_Impl;
    std::vector<PluginInterface*> plugins;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        // Works on a copy, because plug-ins are called without the mutex: they call Send and
        // PushPluginPacket, which lock it themselves.
        plugins = impl.plugins;
    }
    for (PluginInterface* plugin : plugins)
        plugin->Update();
    for (;;)
    {
        Packet* p = nullptr;
        {
            std::lock_guard<std::mutex> lock(impl.mutex);
            if (!impl.pluginOutput.empty())
            {
                p = impl.pluginOutput.front();
                impl.pluginOutput.pop_front();
                return p;
            }
            if (impl.received.empty())
                return nullptr;
            p = impl.received.front();
            impl.received.pop_front();
            // Gives the place in the queue back to the connection, if it still exists. Without
            // this a connection would reach its limit although its packets had been read.
            if (p->connectionSerial != 0)
            {
                auto it = impl.connections.find(p->connectionSerial);
                if (it != impl.connections.end())
                {
                    it->second.queuedPackets -= 1;
                    it->second.queuedBytes -= p->length;
                }
            }
            plugins = impl.plugins;
        }
        if (p->pluginSource == Packet::kNotPlugin)
            return p;
        // The first plug-in that takes the message ends the search. The packet is deleted either
        // way, and the loop goes round again, so a packet just pushed by the plug-in is returned
        // by this same call.
        for (PluginInterface* plugin : plugins)
            if (plugin->OnPluginMessage(*p))
                break;
        delete p;
    }
}

void RakPeerInterface::AttachPlugin(PluginInterface* plugin)
{
    if (plugin == nullptr || IsAttached(plugin))
        return;
    // A plug-in belongs to one peer at a time. This and the check above happen before the lock,
    // because those methods lock a peer's mutex themselves.
    if (plugin->GetPeer() != nullptr)
        plugin->GetPeer()->DetachPlugin(plugin);
    {
        std::lock_guard<std::mutex> lock(m_Impl->mutex);
        m_Impl->plugins.push_back(plugin);
    }
    plugin->OnAttach(this);
}

void RakPeerInterface::DetachPlugin(PluginInterface* plugin)
{
    {
        std::lock_guard<std::mutex> lock(m_Impl->mutex);
        auto& list = m_Impl->plugins;
        auto it = std::find(list.begin(), list.end(), plugin);
        if (it == list.end())
            return;
        list.erase(it);
    }
    // Called after the lock is released, so a plug-in may use the peer while it detaches.
    plugin->OnDetach();
}

bool RakPeerInterface::IsAttached(const PluginInterface* plugin) const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return std::find(m_Impl->plugins.begin(), m_Impl->plugins.end(), plugin) != m_Impl->plugins.end();
}

void RakPeerInterface::PushPluginPacket(const SystemAddress& from, const RakNetGUID& guid, const void* data, size_t length)
{
    Packet* p = new Packet;
    p->systemAddress = from;
    p->guid = guid;
    p->storage.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + length);
    p->data = p->storage.data();
    p->length = static_cast<uint32_t>(length);
    p->bitSize = static_cast<uint32_t>(length * 8);
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->pluginOutput.push_back(p);
}

// Queues one punch datagram with this peer's GUID, which the other side compares with the one its
// facilitator named. It goes out on ENet's own socket, so the NAT opens the same port that a later
// connection uses.
bool RakPeerInterface::SendPunchDatagram(const SystemAddress& target)
{
    Impl& impl = *m_Impl;
    std::lock_guard<std::mutex> lock(impl.mutex);
    if (!impl.running || target.IsUnassigned() || target.port == 0)
        return false;
    const uint64_t own = impl.guid.g;
    ++impl.testControl.punchDatagramsSent;
    impl.commands.push_back([&impl, target, own] {
        char datagram[16];
        std::memcpy(datagram, kPunchMagic, 8);
        BitStream guid;
        guid.Write(own);
        std::memcpy(datagram + 8, guid.GetData(), 8);
        ENetBuffer buffer;
        buffer.data = datagram;
        buffer.dataLength = sizeof(datagram);
        ENetAddress address = ToENetAddress(target);
        enet_socket_send(impl.host->socket, &address, &buffer, 1);
    });
    return true;
}

void RakPeerInterface::DeallocatePacket(Packet* packet)
{
    delete packet;
}

int RakPeerInterface::GetLastPing(const SystemAddress& address) const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    const Impl::Connection* c = m_Impl->Find(address);
    return c != nullptr && c->stage == Impl::Connection::kOpen ? c->ping : -1;
}

// No average is kept; this is the last ping. It takes no lock of its own, as GetLastPing does so.
int RakPeerInterface::GetAveragePing(const SystemAddress& address) const
{
    return GetLastPing(address);
}

void RakPeerInterface::SetOccasionalPing(bool doPing)
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->occasionalPing = doPing;
}

// Sends a ping to an address that need not be connected. An answer arrives as an ID_PONG packet
// with the clock value written here; without an answer nothing is reported.
bool RakPeerInterface::Ping(const char* host, unsigned short remotePort, bool)
{
    Impl& impl = *m_Impl;
    SystemAddress target;
    if (!target.SetBinaryAddress(host) || remotePort == 0)
        return false;
    target.port = remotePort;
    std::lock_guard<std::mutex> lock(impl.mutex);
    if (!impl.running)
        return false;
    impl.commands.push_back([&impl, target] {
        char request[16];
        std::memcpy(request, kPingMagic, 8);
        BitStream time;
        // Read when the command runs, so the time spent waiting in the queue is not counted as
        // network time.
        time.Write(static_cast<uint64_t>(impl.Now()));
        std::memcpy(request + 8, time.GetData(), 8);
        ENetBuffer buffer;
        buffer.data = request;
        buffer.dataLength = sizeof(request);
        ENetAddress address = ToENetAddress(target);
        enet_socket_send(impl.host->socket, &address, &buffer, 1);
    });
    return true;
}

int64_t RakPeerInterface::GetClockMS() const
{
    return m_Impl->Now();
}

RakNetGUID RakPeerInterface::GetMyGUID() const
{
    return m_Impl->guid;
}

// Also finds a connection still in its handshake, whose GUID may not be known yet and is then
// unassigned.
RakNetGUID RakPeerInterface::GetGuidFromSystemAddress(const SystemAddress& address) const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    const Impl::Connection* c = m_Impl->Find(address);
    return c != nullptr ? c->guid : UNASSIGNED_RAKNET_GUID;
}

SystemAddress RakPeerInterface::GetSystemAddressFromGuid(const RakNetGUID& guid) const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    for (const auto& entry : m_Impl->connections)
        if (entry.second.guid == guid && entry.second.stage == Impl::Connection::kOpen)
            return entry.second.address;
    return UNASSIGNED_SYSTEM_ADDRESS;
}

// The host is bound to every interface, so the useful part is the port; the address part is
// 0.0.0.0.
SystemAddress RakPeerInterface::GetInternalID() const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->running ? m_Impl->boundAddress : UNASSIGNED_SYSTEM_ADDRESS;
}

// A connection to `target` answers with what it was told, which is nothing for an incoming one.
// Only when there is no such connection does the first other report serve instead.
SystemAddress RakPeerInterface::GetExternalID(const SystemAddress& target) const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    if (const Impl::Connection* c = m_Impl->Find(target))
        return c->seenAs;
    for (const auto& entry : m_Impl->connections)
        if (!entry.second.seenAs.IsUnassigned())
            return entry.second.seenAs;
    return UNASSIGNED_SYSTEM_ADDRESS;
}

unsigned short RakPeerInterface::NumberOfConnections() const
{
    // Must not lock here: GetConnectionList does, and a second lock on the same thread would hang.
    return static_cast<unsigned short>(GetConnectionList().size());
}

std::vector<SystemAddress> RakPeerInterface::GetConnectionList() const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    std::vector<SystemAddress> list;
    for (const auto& entry : m_Impl->connections)
        if (entry.second.stage == Impl::Connection::kOpen)
            list.push_back(entry.second.address);
    return list;
}

bool RakPeerInterface::IsConnected(const SystemAddress& address) const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    const Impl::Connection* c = m_Impl->Find(address);
    return c != nullptr && c->stage == Impl::Connection::kOpen;
}

// Loads or makes the static key and turns encryption on for handshakes whose hello arrives from
// now on; connections already open stay as they are. If the key cannot be set up, the result is
// false and `secure` keeps its value.
bool RakPeerInterface::InitializeSecurity()
{
    Impl& impl = *m_Impl;
    std::lock_guard<std::mutex> lock(impl.mutex);
    if (!impl.settings.serverPrivateKey.empty())
    {
        if (!SecureChannel::FromHex(impl.settings.serverPrivateKey, impl.staticKey.privateKey) ||
            !SecureChannel::PublicKeyFromPrivate(impl.staticKey.privateKey, impl.staticKey.publicKey))
            return false;
    }
    else if (!SecureChannel::GenerateKeyPair(impl.staticKey))
        return false;
    impl.secure = true;
    return true;
}

void RakPeerInterface::DisableSecurity()
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    // Open encrypted connections keep their link; only new handshakes become plain.
    m_Impl->secure = false;
}

bool RakPeerInterface::IsSecure() const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->secure;
}

std::string RakPeerInterface::GetSecurityPublicKey() const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->secure ? SecureChannel::ToHex(m_Impl->staticKey.publicKey) : std::string();
}

// A name registered twice keeps the later function. A null name or function is ignored.
void RakPeerInterface::RegisterAsRemoteProcedureCall(const char* name, RPCFunction function)
{
    if (name == nullptr || function == nullptr)
        return;
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->rpcFunctions[name] = function;
}

void RakPeerInterface::UnregisterAsRemoteProcedureCall(const char* name)
{
    if (name == nullptr)
        return;
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->rpcFunctions.erase(name);
}

namespace
{
// Writes a call as HandleRPCPacket reads it: an optional timestamp, the RPC identifier, the
// compressed name, the number of parameter bits and the bits. The count is needed because the
// packet is padded to whole bytes.
void WriteRPCCall(BitStream& out, const char* name, const BitStream* parameters, const int64_t* timestamp)
{
    if (timestamp != nullptr)
    {
        out.Write(uint8_t(ID_TIMESTAMP));
        out.Write(static_cast<uint64_t>(*timestamp));
    }
    out.Write(uint8_t(ID_RPC));
    StringCompressor::Instance().EncodeString(name, 256, out);
    const uint32_t bits = parameters ? static_cast<uint32_t>(parameters->GetNumberOfBitsUsed()) : 0;
    out.WriteCompressed(bits);
    if (parameters)
        out.Write(*parameters);
}

// The address bytes travel inverted, so 127 goes out as 128, and the port as it is. A reader has
// to invert them back.
void WriteRelayAddress(BitStream& out, const SystemAddress& address)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &address.binaryAddress, 4);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(~b);
    out.Write(bytes, 4);
    out.Write(address.port);
}
}

bool RakPeerInterface::RPC(const char* name, const BitStream* parameters, PacketPriority priority, PacketReliability reliability,
                           char channel, const SystemAddress& target, bool broadcast, const int64_t* timestamp)
{
    if (name == nullptr || *name == 0)
        return false;
    BitStream call;
    WriteRPCCall(call, name, parameters, timestamp);
    return Send(&call, priority, reliability, channel, target, broadcast);
}

// The relayed form puts an identifier and an address before the call. HandleData converts only a
// timestamp that starts the packet, so one behind this header keeps the sender's clock.
bool RakPeerInterface::RPC(const char* name, const BitStream* parameters, PacketPriority priority, PacketReliability reliability,
                           char channel, const SystemAddress& target, const int64_t* timestamp, unsigned char relayIdentifier,
                           const SystemAddress& relayAddress)
{
    if (name == nullptr || *name == 0)
        return false;
    BitStream call;
    call.Write(uint8_t(relayIdentifier));
    WriteRelayAddress(call, relayAddress);
    WriteRPCCall(call, name, parameters, timestamp);
    return Send(&call, priority, reliability, channel, target, false);
}

// Runs the registered function on the calling thread and returns an empty text, or returns why the
// call could not be made.
std::string RakPeerInterface::HandleRPCPacket(const unsigned char* data, unsigned int length, const SystemAddress& sender)
{
    if (data == nullptr || length == 0)
        return "Empty RPC packet";
    BitStream in(data, length);
    uint8_t id = 0;
    in.Read(id);
    int64_t time = 0;
    if (id == ID_TIMESTAMP)
    {
        uint64_t stamp = 0;
        if (!in.Read(stamp) || !in.Read(id))
            return "Truncated RPC timestamp";
        time = static_cast<int64_t>(stamp);
    }
    if (id != ID_RPC)
        return "Not an RPC packet";
    std::string name;
    uint32_t bits = 0;
    if (!StringCompressor::Instance().DecodeString(name, 256, in) || name.empty())
        return "Malformed RPC function name";
    // Checked before the buffer is made, so a false count cannot ask for far more memory than the
    // packet could fill.
    if (!in.ReadCompressed(bits) || bits > in.GetNumberOfUnreadBits())
        return "Malformed RPC parameters for " + name;
    RPCFunction function = nullptr;
    {
        // The lock covers only the lookup. The function runs without it and may therefore send, or
        // register other functions.
        std::lock_guard<std::mutex> lock(m_Impl->mutex);
        auto it = m_Impl->rpcFunctions.find(name);
        if (it != m_Impl->rpcFunctions.end())
            function = it->second;
    }
    if (function == nullptr)
        return "Unknown RPC function " + name;
    // Rounded up to whole bytes: 13 bits need 2. The second byte then holds 5 bits, which the
    // shift below moves up by 3.
    std::vector<unsigned char> input((bits + 7) / 8);
    in.ReadBits(input.data(), bits);
    // ReadBits fills a last partial byte from its lowest bit; calls see their bits from the top.
    if (bits % 8 != 0)
        input.back() = static_cast<unsigned char>(input.back() << (8 - bits % 8));
    // The name and the input point into locals of this method, so the function must copy what it
    // wants to keep.
    RPCParameters parameters{ name.c_str(), input.data(), bits, sender, this, time };
    function(&parameters);
    return std::string();
}

// A reference to the live settings. Timeouts are read when a connection starts, so a change does
// not reach connections already made.
PeerSettings& RakPeerInterface::GetSettings()
{
    return m_Impl->settings;
}

RakPeerTestControl& RakPeerInterface::GetTestControl()
{
    return m_Impl->testControl;
}
