/*
 * Agrees a pair of directional keys between a connecting and an accepting peer, then encrypts and
 * authenticates messages with them. DeriveAsConnector and DeriveAsAcceptor each compute two X25519
 * secrets and pass them to Derive, which fills the keys, resets the counters and sets m_Ready.
 * Seal and Open refuse to work before that. Seal takes its nonce from a send counter per channel,
 * and Open checks the counter in the message against that channel's window.
 */
#include "Platform/NetworkKit/SecureChannel.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <cstring>
#include <memory>

namespace
{
struct PKeyDeleter
{
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct PKeyCtxDeleter
{
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
struct CipherCtxDeleter
{
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using PKey = std::unique_ptr<EVP_PKEY, PKeyDeleter>;
using PKeyCtx = std::unique_ptr<EVP_PKEY_CTX, PKeyCtxDeleter>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// Info input of HKDF; both peers must use the same bytes or they derive different keys.
const char kKeyInfo[] = "vorna networking kit link keys 1";

// False when a key cannot be loaded, the derivation fails or the secret is all zero; the callers
// wipe `shared` either way.
bool X25519Shared(const uint8_t privateKey[32], const uint8_t publicKey[32], uint8_t shared[32])
{
    PKey own(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, privateKey, 32));
    PKey peer(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, publicKey, 32));
    if (!own || !peer)
        return false;
    PKeyCtx ctx(EVP_PKEY_CTX_new(own.get(), nullptr));
    size_t length = 32;
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) <= 0 || EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) <= 0 ||
        EVP_PKEY_derive(ctx.get(), shared, &length) <= 0 || length != 32)
        return false;
    // A low-order peer key gives an all-zero secret.
    uint8_t zero[32] = {};
    return CRYPTO_memcmp(shared, zero, 32) != 0;
}

// Channel 2 with counter 258 gives 02 00 00 00 00 00 00 00 00 00 01 02. The channel byte keeps
// equal counters on two channels from sharing a nonce.
void SecureNonce(unsigned channel, uint64_t counter, uint8_t nonce[12])
{
    std::memset(nonce, 0, 4);
    nonce[0] = static_cast<uint8_t>(channel);
    for (int i = 0; i < 8; ++i)
        nonce[4 + i] = static_cast<uint8_t>(counter >> (56 - 8 * i));
}
}

SecureChannel::~SecureChannel()
{
    // Unlike a memset of dying memory, OPENSSL_cleanse is not optimised away.
    OPENSSL_cleanse(m_SendKey, sizeof(m_SendKey));
    OPENSSL_cleanse(m_ReceiveKey, sizeof(m_ReceiveKey));
}

bool SecureChannel::GenerateKeyPair(KeyPair& pair)
{
    PKeyCtx ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr));
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) <= 0 || EVP_PKEY_keygen(ctx.get(), &raw) <= 0)
        return false;
    PKey key(raw);
    size_t publicLength = kKeySize, privateLength = kKeySize;
    return EVP_PKEY_get_raw_public_key(key.get(), pair.publicKey, &publicLength) > 0 &&
           EVP_PKEY_get_raw_private_key(key.get(), pair.privateKey, &privateLength) > 0;
}

bool SecureChannel::PublicKeyFromPrivate(const uint8_t privateKey[kKeySize], uint8_t publicKey[kKeySize])
{
    PKey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, privateKey, kKeySize));
    size_t length = kKeySize;
    return key && EVP_PKEY_get_raw_public_key(key.get(), publicKey, &length) > 0;
}

std::string SecureChannel::ToHex(const uint8_t key[kKeySize])
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < kKeySize; ++i)
    {
        text += digits[key[i] >> 4];
        text += digits[key[i] & 15];
    }
    return text;
}

// Takes exactly 64 hex digits of either case. On a bad digit `key` already holds the bytes before
// it.
bool SecureChannel::FromHex(const std::string& text, uint8_t key[kKeySize])
{
    if (text.size() != 2 * kKeySize)
        return false;
    auto value = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (int i = 0; i < kKeySize; ++i)
    {
        const int high = value(text[2 * i]), low = value(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        key[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return true;
}

// Both peers must pass the same values in the same order, with the connector's ephemeral key first
// in the salt; `connector` only picks which half of the output is for sending.
bool SecureChannel::Derive(const uint8_t shared1[kKeySize], const uint8_t shared2[kKeySize], const uint8_t connectorEphemeral[kKeySize],
                           const uint8_t acceptorEphemeral[kKeySize], bool connector)
{
    uint8_t secret[2 * kKeySize], salt[2 * kKeySize], okm[2 * kKeySize];
    std::memcpy(secret, shared1, kKeySize);
    std::memcpy(secret + kKeySize, shared2, kKeySize);
    std::memcpy(salt, connectorEphemeral, kKeySize);
    std::memcpy(salt + kKeySize, acceptorEphemeral, kKeySize);
    PKeyCtx ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    size_t length = sizeof(okm);
    const bool ok = ctx && EVP_PKEY_derive_init(ctx.get()) > 0 && EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) > 0 &&
                    EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), salt, sizeof(salt)) > 0 &&
                    EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), secret, sizeof(secret)) > 0 &&
                    EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char*>(kKeyInfo), sizeof(kKeyInfo) - 1) > 0 &&
                    EVP_PKEY_derive(ctx.get(), okm, &length) > 0 && length == sizeof(okm);
    OPENSSL_cleanse(secret, sizeof(secret));
    if (!ok)
        return false;
    // The first 32 bytes serve connector to acceptor, the last 32 the reverse, so one side's send
    // key is the other's receive key. Both directions count from 1, so a single key would repeat
    // nonces.
    std::memcpy(connector ? m_SendKey : m_ReceiveKey, okm, kKeySize);
    std::memcpy(connector ? m_ReceiveKey : m_SendKey, okm + kKeySize, kKeySize);
    OPENSSL_cleanse(okm, sizeof(okm));
    std::memset(m_SendCounter, 0, sizeof(m_SendCounter));
    std::memset(m_HighestReceived, 0, sizeof(m_HighestReceived));
    std::memset(m_ReceivedWindow, 0, sizeof(m_ReceivedWindow));
    m_Ready = true;
    return true;
}

// The other side needs the acceptor's static private key to reach shared2, so a peer without it
// derives different keys and its messages fail to open here. Both secrets are wiped on success and
// failure alike.
bool SecureChannel::DeriveAsConnector(const KeyPair& own, const uint8_t peerEphemeral[kKeySize], const uint8_t peerStatic[kKeySize])
{
    uint8_t shared1[kKeySize], shared2[kKeySize];
    const bool ok = X25519Shared(own.privateKey, peerEphemeral, shared1) && X25519Shared(own.privateKey, peerStatic, shared2) &&
                    Derive(shared1, shared2, own.publicKey, peerEphemeral, true);
    OPENSSL_cleanse(shared1, sizeof(shared1));
    OPENSSL_cleanse(shared2, sizeof(shared2));
    return ok;
}

// Reaches the connector's two secrets from the opposite private keys: static private with
// ephemeral public here equals ephemeral private with static public there.
bool SecureChannel::DeriveAsAcceptor(const KeyPair& ownEphemeral, const KeyPair& ownStatic, const uint8_t peerEphemeral[kKeySize])
{
    uint8_t shared1[kKeySize], shared2[kKeySize];
    const bool ok = X25519Shared(ownEphemeral.privateKey, peerEphemeral, shared1) &&
                    X25519Shared(ownStatic.privateKey, peerEphemeral, shared2) &&
                    Derive(shared1, shared2, peerEphemeral, ownEphemeral.publicKey, false);
    OPENSSL_cleanse(shared1, sizeof(shared1));
    OPENSSL_cleanse(shared2, sizeof(shared2));
    return ok;
}

// 100 bytes of data give 124: counter at 0, cipher text at 8, tag at 108. False before the keys
// exist, for channel 8 or above, when the counter is used up or when OpenSSL fails.
bool SecureChannel::Seal(unsigned channel, const uint8_t* data, size_t length, std::vector<uint8_t>& sealed)
{
    if (!m_Ready || channel >= kChannels || m_SendCounter[channel] == UINT64_MAX)
        return false;
    // Counted up before use, so the first message carries 1 and 0 can mean nothing received. The
    // number stays spent even if encryption fails below, so a nonce is not used twice.
    const uint64_t counter = ++m_SendCounter[channel];
    uint8_t nonce[12];
    SecureNonce(channel, counter, nonce);
    sealed.resize(length + kOverhead);
    for (int i = 0; i < 8; ++i)
        sealed[i] = nonce[4 + i];
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int outLength = 0, finalLength = 0;
    return ctx && EVP_EncryptInit_ex(ctx.get(), EVP_chacha20_poly1305(), nullptr, nullptr, nullptr) > 0 &&
           EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_IVLEN, 12, nullptr) > 0 &&
           EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, m_SendKey, nonce) > 0 &&
           EVP_EncryptUpdate(ctx.get(), sealed.data() + 8, &outLength, data, static_cast<int>(length)) > 0 &&
           EVP_EncryptFinal_ex(ctx.get(), sealed.data() + 8 + outLength, &finalLength) > 0 &&
           EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, 16, sealed.data() + 8 + length) > 0;
}

// Checks the counter, then the tag, and only then updates the window, so a damaged message cannot
// block a genuine one with the same counter. `plain` is empty whenever this returns false.
bool SecureChannel::Open(unsigned channel, const uint8_t* data, size_t length, std::vector<uint8_t>& plain)
{
    plain.clear();
    if (!m_Ready || channel >= kChannels || length < kOverhead)
        return false;
    uint64_t counter = 0;
    for (int i = 0; i < 8; ++i)
        counter = counter << 8 | data[i];
    const uint64_t highest = m_HighestReceived[channel];
    // Bit n of the window marks counter highest - n as opened. With highest 100, counter 97 is
    // refused if bit 3 is set, 37 is the oldest that can still open and 36 is refused. The test
    // for 64 must come first, as shifting a 64-bit value that far is undefined.
    if (counter == 0 || (counter <= highest && (highest - counter >= 64 || (m_ReceivedWindow[channel] >> (highest - counter)) & 1)))
        return false;
    uint8_t nonce[12];
    SecureNonce(channel, counter, nonce);
    const size_t textLength = length - kOverhead;
    plain.resize(textLength);
    uint8_t tag[16];
    std::memcpy(tag, data + 8 + textLength, 16);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int outLength = 0, finalLength = 0;
    uint8_t scratch[16];
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_chacha20_poly1305(), nullptr, nullptr, nullptr) > 0 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_IVLEN, 12, nullptr) > 0 &&
                    EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, m_ReceiveKey, nonce) > 0 &&
                    EVP_DecryptUpdate(ctx.get(), plain.data(), &outLength, data + 8, static_cast<int>(textLength)) > 0 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, 16, tag) > 0 &&
                    EVP_DecryptFinal_ex(ctx.get(), scratch, &finalLength) > 0;
    // Decryption writes its text before the tag is verified, so on failure that text is wiped
    // rather than handed out.
    if (!ok)
    {
        OPENSSL_cleanse(plain.data(), plain.size());
        plain.clear();
        return false;
    }
    if (counter > highest)
    {
        const uint64_t shift = counter - highest;
        // Bit 0 now stands for the new highest: going from 10 to 12 shifts by 2, so 10 moves to
        // bit 2 and 11 can still open at bit 1.
        m_ReceivedWindow[channel] = (shift >= 64 ? 0 : m_ReceivedWindow[channel] << shift) | 1;
        m_HighestReceived[channel] = counter;
    }
    else
        m_ReceivedWindow[channel] |= uint64_t(1) << (highest - counter);
    return true;
}
