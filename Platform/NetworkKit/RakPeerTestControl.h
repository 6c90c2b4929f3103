#pragma once

#include <atomic>
#include <cstdint>

// Faults the tests inject into one peer.
class RakPeerTestControl
{
public:
    // Every incoming datagram is dropped.
    std::atomic<bool> dropIncoming{false};
    // The peer's thread stops serving its socket (nothing in or out), as a hung process would.
    std::atomic<bool> freeze{false};
    // Received data payloads are held this long before they reach the queue.
    std::atomic<int> delayIncomingMS{0};
    // The next received data payload has this byte flipped (negative: none).
    std::atomic<int> alterNextIncomingByte{-1};
    // Outgoing connections never send their hello.
    std::atomic<bool> withholdHello{false};
    // Added to this peer's clock.
    std::atomic<int64_t> clockSkewMS{0};
    // Messages (one per connection reached) and their bytes the engine has handed to Send.
    std::atomic<uint64_t> messagesSent{0};
    std::atomic<uint64_t> bytesSent{0};
    // Hole-punch datagrams this peer has asked to send.
    std::atomic<uint64_t> punchDatagramsSent{0};
};
