#pragma once

#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/PeerSettings.h"
#include "Platform/NetworkKit/RakNetGUID.h"
#include "Platform/NetworkKit/SystemAddress.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BitStream;
struct Packet;
class PluginInterface;
class RakPeerInterface;
class RakPeerTestControl;

// What a registered RPC function receives.
struct RPCParameters
{
    const char* functionName;
    // The call's bits (numberOfBitsOfData of them, from the first bit).
    const unsigned char* input;
    unsigned int numberOfBitsOfData;
    SystemAddress sender;
    RakPeerInterface* recipient;
    // The sender's timestamp in this peer's clock (ms); 0 for a call sent without one.
    int64_t remoteTimestamp;
};
typedef void (*RPCFunction)(RPCParameters* parameters);

// A network peer over UDP. Its own thread serves the socket; every call here is safe from one
// caller thread while that thread runs.
class RakPeerInterface
{
public:
    RakPeerInterface();
    ~RakPeerInterface();
    RakPeerInterface(const RakPeerInterface&) = delete;
    RakPeerInterface& operator=(const RakPeerInterface&) = delete;

    // Binds to `port` on all interfaces (0 picks a free one). False when the socket or the thread
    // cannot be made; true when already running.
    bool Startup(unsigned short maxConnections, int threadSleepTimer, unsigned short port, int threadPriority = 0);
    // Tells every connection (when blockDuration > 0, waiting up to that long for the notices to
    // leave), then stops. Packets not taken yet are dropped.
    void Shutdown(unsigned int blockDuration, unsigned char orderingChannel = 0, PacketPriority priority = LOW_PRIORITY);
    bool IsActive() const;

    // Starts a connection attempt; its outcome arrives as a packet (14, 15, 16, 18, 21, 23). False
    // when the peer is not running or the host is not a dotted address or "localhost", or is 0.0.0.0.
    bool Connect(const char* host, unsigned short remotePort, const char* passwordData, int passwordDataLength,
                 unsigned sendConnectionAttemptCount = 12, unsigned timeBetweenSendConnectionAttemptsMS = 500);
    void CloseConnection(const SystemAddress& target, bool sendDisconnectionNotification, unsigned char orderingChannel = 0,
                         PacketPriority priority = LOW_PRIORITY);

    void SetMaximumIncomingConnections(unsigned short count);
    unsigned short GetMaximumIncomingConnections() const;
    void SetIncomingPassword(const char* passwordData, int passwordDataLength);
    std::string GetIncomingPassword() const;

    // To `target`, or with broadcast to every connection except `target`. False when the peer
    // is not running, the data is empty or too large, or a single target is not connected.
    bool Send(const BitStream* stream, PacketPriority priority, PacketReliability reliability, char orderingChannel,
              const SystemAddress& target, bool broadcast);
    bool Send(const char* data, int length, PacketPriority priority, PacketReliability reliability, char orderingChannel,
              const SystemAddress& target, bool broadcast);

    Packet* Receive();
    void DeallocatePacket(Packet* packet);

    // Round-trip time in milliseconds of a connection; -1 when there is no such connection.
    int GetLastPing(const SystemAddress& address) const;
    int GetAveragePing(const SystemAddress& address) const;
    void SetOccasionalPing(bool doPing);
    // An unconnected ping; an answering peer's pong arrives as [28][64-bit time it was sent].
    bool Ping(const char* host, unsigned short remotePort, bool onlyReplyOnAcceptingConnections);

    // The kit's millisecond clock as this peer reads it; timestamps it receives are turned into it.
    int64_t GetClockMS() const;

    RakNetGUID GetMyGUID() const;
    RakNetGUID GetGuidFromSystemAddress(const SystemAddress& address) const;
    SystemAddress GetSystemAddressFromGuid(const RakNetGUID& guid) const;
    // The address this peer is bound to (any interface: 0.0.0.0) with its port, while running.
    SystemAddress GetInternalID() const;
    // This peer's address as `target` saw it in the handshake; unassigned when unknown.
    SystemAddress GetExternalID(const SystemAddress& target) const;
    unsigned short NumberOfConnections() const;
    std::vector<SystemAddress> GetConnectionList() const;
    bool IsConnected(const SystemAddress& address) const;

    // Connections this peer accepts from now on are encrypted (ephemeral X25519 keys, a static
    // server key, ChaCha20-Poly1305); a connecting peer follows whatever the accepting one does.
    // False when no key could be made or the key setting is bad.
    bool InitializeSecurity();
    void DisableSecurity();
    bool IsSecure() const;
    // The static key (hex) a connecting peer may pin; empty while security is off.
    std::string GetSecurityPublicKey() const;

    // Remote procedure calls by name. A call travels as [27][time] when timestamped, then [11],
    // the name as a compressed string, the bit count compressed and the bits.
    void RegisterAsRemoteProcedureCall(const char* name, RPCFunction function);
    void UnregisterAsRemoteProcedureCall(const char* name);
    // `timestamp` (the sender's clock in ms) is sent when not null.
    bool RPC(const char* name, const BitStream* parameters, PacketPriority priority, PacketReliability reliability,
             char orderingChannel, const SystemAddress& target, bool broadcast, const int64_t* timestamp);
    // The same call wrapped as [relayIdentifier][relayAddress (engine form)][call], sent to `target`.
    bool RPC(const char* name, const BitStream* parameters, PacketPriority priority, PacketReliability reliability,
             char orderingChannel, const SystemAddress& target, const int64_t* timestamp, unsigned char relayIdentifier,
             const SystemAddress& relayAddress);
    // Runs the registered function for a received call (as handed up by Receive, identifier 11, or
    // 27 then 11). Returns an error text for a malformed call or an unknown name, else empty.
    std::string HandleRPCPacket(const unsigned char* data, unsigned int length, const SystemAddress& sender);

    // Plug-ins see the plug-in messages this peer receives, in the order attached; the peer does
    // not own them.
    void AttachPlugin(PluginInterface* plugin);
    void DetachPlugin(PluginInterface* plugin);
    bool IsAttached(const PluginInterface* plugin) const;
    // Hands a packet made by a plug-in up through Receive (before anything else waiting).
    void PushPluginPacket(const SystemAddress& from, const RakNetGUID& guid, const void* data, size_t length);
    // The kit's 16-byte hole-punch datagram carrying this peer's GUID, sent outside any connection.
    bool SendPunchDatagram(const SystemAddress& target);

    PeerSettings& GetSettings();
    RakPeerTestControl& GetTestControl();

    struct Impl;

private:
    std::unique_ptr<Impl> m_Impl;
};
