#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Limits of a peer, with their defaults; the test side may lower them.
struct PeerSettings
{
    // A connection that has not sent a valid hello by then is closed without a word to the engine.
    int helloTimeoutMS = 5000;
    // Received packets a connection may have waiting; one more drops it (connection lost).
    size_t maximumQueuedPackets = 4096;
    // Largest packet sent or received.
    size_t maximumPacketSize = 1024 * 1024;
    // Connection attempts and the time between them.
    int connectAttempts = 12;
    int connectIntervalMS = 500;
    // Silence after which a connected peer counts as lost.
    uint32_t lossTimeoutMS = 5000;
    // Security keys as 64 hex digits; never logged. The server key an outgoing secure connection
    // must meet (empty: any key, the link is then encrypted but not authenticated), and this
    // peer's own static private key when it accepts secure connections (empty: a new one each
    // time security is switched on).
    std::string pinnedServerKey;
    std::string serverPrivateKey;
};
