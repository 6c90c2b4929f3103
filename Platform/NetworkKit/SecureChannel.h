#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One direction pair of an encrypted link: X25519 key agreement, HKDF-SHA256, and
// ChaCha20-Poly1305 with a 64-bit counter per direction and channel. A sealed message is
// [counter (8 bytes, big-endian)][cipher text][tag (16 bytes)]; the nonce is the channel byte,
// three zero bytes and the counter. Each channel keeps a window of the last 64 counters, so that
// messages that overtake each other still open and a repeated one does not.
class SecureChannel
{
public:
    enum { kKeySize = 32, kOverhead = 8 + 16, kChannels = 8 };

    struct KeyPair
    {
        uint8_t publicKey[kKeySize];
        uint8_t privateKey[kKeySize];
    };

    // False when the system's random source or the cipher library fails.
    static bool GenerateKeyPair(KeyPair& pair);
    static bool PublicKeyFromPrivate(const uint8_t privateKey[kKeySize], uint8_t publicKey[kKeySize]);
    static std::string ToHex(const uint8_t key[kKeySize]);
    static bool FromHex(const std::string& text, uint8_t key[kKeySize]);

    // The connecting side: its ephemeral pair, the accepting side's ephemeral and static keys.
    bool DeriveAsConnector(const KeyPair& own, const uint8_t peerEphemeral[kKeySize], const uint8_t peerStatic[kKeySize]);
    // The accepting side: its ephemeral and static pairs, the connecting side's ephemeral key.
    bool DeriveAsAcceptor(const KeyPair& ownEphemeral, const KeyPair& ownStatic, const uint8_t peerEphemeral[kKeySize]);

    bool IsReady() const { return m_Ready; }
    bool Seal(unsigned channel, const uint8_t* data, size_t length, std::vector<uint8_t>& sealed);
    // False for a bad tag, a short message, or a counter already opened or too old.
    bool Open(unsigned channel, const uint8_t* data, size_t length, std::vector<uint8_t>& plain);

    ~SecureChannel();

private:
    bool Derive(const uint8_t shared1[kKeySize], const uint8_t shared2[kKeySize], const uint8_t connectorEphemeral[kKeySize],
                const uint8_t acceptorEphemeral[kKeySize], bool connector);

    uint8_t m_SendKey[kKeySize] = {};
    uint8_t m_ReceiveKey[kKeySize] = {};
    uint64_t m_SendCounter[kChannels] = {};
    uint64_t m_HighestReceived[kChannels] = {};
    uint64_t m_ReceivedWindow[kChannels] = {};
    bool m_Ready = false;
};
