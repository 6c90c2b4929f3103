/*
 * Checks the sealing of messages between two SecureChannel objects without any network. Each side
 * derives its keys from its own key pairs and the other's public keys, after which what one seals
 * the other must open on the same channel number. The remaining tests make Open fail through
 * altered, repeated, old, wrongly keyed or random input, and convert keys to hex and back.
 */
#include "Platform/NetworkKit/SecureChannel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace
{
// Two channels that have completed the key agreement. The connector uses only the public half of
// the server's static key, while the acceptor needs the whole pair. The constructor uses EXPECT
// because gtest's ASSERT macros cannot be used in constructors.
struct LinkedChannels
{
    SecureChannel connector;
    SecureChannel acceptor;
    SecureChannel::KeyPair serverStatic;

    LinkedChannels()
    {
        SecureChannel::KeyPair connectorEphemeral, acceptorEphemeral;
        EXPECT_TRUE(SecureChannel::GenerateKeyPair(connectorEphemeral));
        EXPECT_TRUE(SecureChannel::GenerateKeyPair(acceptorEphemeral));
        EXPECT_TRUE(SecureChannel::GenerateKeyPair(serverStatic));
        EXPECT_TRUE(connector.DeriveAsConnector(connectorEphemeral, acceptorEphemeral.publicKey, serverStatic.publicKey));
        EXPECT_TRUE(acceptor.DeriveAsAcceptor(acceptorEphemeral, serverStatic, connectorEphemeral.publicKey));
    }
};

// Leaves out the terminating zero, so sizes match the visible text.
std::vector<uint8_t> Bytes(const char* text)
{
    return std::vector<uint8_t>(text, text + std::strlen(text));
}
}

TEST(SecureChannel, BothSidesOpenWhatTheOtherSealed)
{
    LinkedChannels link;
    std::vector<uint8_t> sealed, plain;
    const std::vector<uint8_t> message = Bytes("state update");
    ASSERT_TRUE(link.connector.Seal(0, message.data(), message.size(), sealed));
    EXPECT_EQ(sealed.size(), message.size() + SecureChannel::kOverhead);
    // The plain text must not appear anywhere in the sealed bytes.
    EXPECT_EQ(std::search(sealed.begin(), sealed.end(), message.begin(), message.end()), sealed.end());
    ASSERT_TRUE(link.acceptor.Open(0, sealed.data(), sealed.size(), plain));
    EXPECT_EQ(plain, message);
    // The opposite direction also begins on channel 0, to show that the two directions do not
    // disturb each other.
    ASSERT_TRUE(link.acceptor.Seal(0, message.data(), message.size(), sealed));
    ASSERT_TRUE(link.connector.Open(0, sealed.data(), sealed.size(), plain));
    EXPECT_EQ(plain, message);
    // A message sealed for one channel does not open on another.
    ASSERT_TRUE(link.connector.Seal(1, message.data(), message.size(), sealed));
    EXPECT_FALSE(link.acceptor.Open(2, sealed.data(), sealed.size(), plain));
}

TEST(SecureChannel, AlteredRepeatedOrStaleMessagesFail)
{
    LinkedChannels link;
    const std::vector<uint8_t> message = Bytes("hello");
    std::vector<uint8_t> sealed, plain;
    ASSERT_TRUE(link.connector.Seal(0, message.data(), message.size(), sealed));
    // Flips one bit in each byte in turn, which covers the added overhead as well as the text. A
    // failed Open must also leave no output behind.
    for (size_t i = 0; i < sealed.size(); ++i)
    {
        std::vector<uint8_t> altered = sealed;
        altered[i] ^= 0x01;
        EXPECT_FALSE(link.acceptor.Open(0, altered.data(), altered.size(), plain)) << i;
        EXPECT_TRUE(plain.empty());
    }
    // The untouched message still opens after all those failures, so a failed attempt does not use
    // it up. Only the success does, and the repeat below is refused.
    ASSERT_TRUE(link.acceptor.Open(0, sealed.data(), sealed.size(), plain));
    EXPECT_FALSE(link.acceptor.Open(0, sealed.data(), sealed.size(), plain));
    EXPECT_FALSE(link.acceptor.Open(0, sealed.data(), 10, plain));

    std::vector<std::vector<uint8_t>> later(70);
    for (auto& s : later)
        ASSERT_TRUE(link.connector.Seal(0, message.data(), message.size(), s));
    // Opening the newest of 70 first moves the receiver ahead. Message 10 is then 69 - 10 = 59
    // behind and still opens, once. Message 2 is 67 behind and is refused although it was never
    // opened, so the limit on lateness lies between these two.
    EXPECT_TRUE(link.acceptor.Open(0, later[69].data(), later[69].size(), plain));
    EXPECT_TRUE(link.acceptor.Open(0, later[10].data(), later[10].size(), plain));
    EXPECT_FALSE(link.acceptor.Open(0, later[10].data(), later[10].size(), plain));
    EXPECT_FALSE(link.acceptor.Open(0, later[2].data(), later[2].size(), plain));
}

TEST(SecureChannel, ADifferentStaticKeyGivesDifferentKeys)
{
    SecureChannel::KeyPair connectorEphemeral, acceptorEphemeral, realStatic, otherStatic;
    ASSERT_TRUE(SecureChannel::GenerateKeyPair(connectorEphemeral));
    ASSERT_TRUE(SecureChannel::GenerateKeyPair(acceptorEphemeral));
    ASSERT_TRUE(SecureChannel::GenerateKeyPair(realStatic));
    ASSERT_TRUE(SecureChannel::GenerateKeyPair(otherStatic));
    SecureChannel connector, acceptor;
    // Both derivations succeed although the static keys differ; neither side can notice the
    // mismatch until a message fails to open.
    ASSERT_TRUE(connector.DeriveAsConnector(connectorEphemeral, acceptorEphemeral.publicKey, otherStatic.publicKey));
    ASSERT_TRUE(acceptor.DeriveAsAcceptor(acceptorEphemeral, realStatic, connectorEphemeral.publicKey));
    std::vector<uint8_t> sealed, plain;
    ASSERT_TRUE(connector.Seal(0, reinterpret_cast<const uint8_t*>("x"), 1, sealed));
    EXPECT_FALSE(acceptor.Open(0, sealed.data(), sealed.size(), plain));

    uint8_t zero[32] = {};
    SecureChannel weak;
    EXPECT_FALSE(weak.DeriveAsConnector(connectorEphemeral, zero, realStatic.publicKey));
    // After a failed derivation the channel stays unready, and Seal reports that through its
    // result.
    EXPECT_FALSE(weak.IsReady());
    EXPECT_FALSE(weak.Seal(0, zero, 1, sealed));
}

TEST(SecureChannel, KeysInHex)
{
    SecureChannel::KeyPair pair;
    ASSERT_TRUE(SecureChannel::GenerateKeyPair(pair));
    const std::string text = SecureChannel::ToHex(pair.publicKey);
    EXPECT_EQ(text.size(), 64u);
    uint8_t back[32];
    ASSERT_TRUE(SecureChannel::FromHex(text, back));
    EXPECT_EQ(std::memcmp(back, pair.publicKey, 32), 0);
    // The public key can be recomputed from the private one, so storing the private key is enough.
    uint8_t derived[32];
    ASSERT_TRUE(SecureChannel::PublicKeyFromPrivate(pair.privateKey, derived));
    EXPECT_EQ(std::memcmp(derived, pair.publicKey, 32), 0);
    // The first input has 63 digits, the second has the right length but no hex digits, so length
    // and content are tested apart.
    EXPECT_FALSE(SecureChannel::FromHex(text.substr(1), back));
    EXPECT_FALSE(SecureChannel::FromHex(std::string(64, 'g'), back));
}

TEST(SecureChannel, RandomInputNeverOpens)
{
    LinkedChannels link;
    std::mt19937 random(29);
    std::vector<uint8_t> plain;
    for (int i = 0; i < 2000; ++i)
    {
        // Lengths run from 0 to 79, so empty input and input shorter than the overhead are
        // covered. The channel number varies from 0 to 9, and the fixed seed repeats the same
        // noise on each run.
        std::vector<uint8_t> noise(random() % 80);
        for (uint8_t& b : noise)
            b = uint8_t(random());
        EXPECT_FALSE(link.acceptor.Open(random() % 10, noise.data(), noise.size(), plain));
    }
}
