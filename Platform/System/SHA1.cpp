#include "Platform/System/SHA1.h"

#include "Platform/System/HashBlocks.h"

#include <cstring>

namespace
{
inline uint32_t RotateLeft(uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}
} // namespace

SHA1::SHA1()
{
    Reset();
}

void SHA1::Reset()
{
    m_State[0] = 0x67452301u;
    m_State[1] = 0xEFCDAB89u;
    m_State[2] = 0x98BADCFEu;
    m_State[3] = 0x10325476u;
    m_State[4] = 0xC3D2E1F0u;
    m_Length = 0;
}

void SHA1::Transform(const unsigned char block[64])
{
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = (uint32_t(block[4 * i]) << 24) | (uint32_t(block[4 * i + 1]) << 16) | (uint32_t(block[4 * i + 2]) << 8) | block[4 * i + 3];
    for (int i = 16; i < 80; ++i)
        w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = m_State[0], b = m_State[1], c = m_State[2], d = m_State[3], e = m_State[4];
    for (int i = 0; i < 80; ++i)
    {
        uint32_t f, k;
        if (i < 20)
            f = (b & c) | (~b & d), k = 0x5A827999u;
        else if (i < 40)
            f = b ^ c ^ d, k = 0x6ED9EBA1u;
        else if (i < 60)
            f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDCu;
        else
            f = b ^ c ^ d, k = 0xCA62C1D6u;
        uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = RotateLeft(b, 30);
        b = a;
        a = next;
    }
    m_State[0] += a;
    m_State[1] += b;
    m_State[2] += c;
    m_State[3] += d;
    m_State[4] += e;
}

void SHA1::Update(const void* data, size_t length)
{
    FeedHashBlocks(m_Buffer, m_Length, data, length, [this](const unsigned char* block) { Transform(block); });
}

void SHA1::Final(unsigned char digest[kDigestSize])
{
    uint64_t bits = m_Length * 8;
    static const unsigned char kPadding[64] = { 0x80 };
    Update(kPadding, HashPaddingSize(m_Length));
    unsigned char lengthBytes[8];
    for (int i = 0; i < 8; ++i)
        lengthBytes[i] = (unsigned char)(bits >> (8 * (7 - i)));
    Update(lengthBytes, 8);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            digest[i * 4 + j] = (unsigned char)(m_State[i] >> (8 * (3 - j)));
    Reset();
}

std::string Sha1HexDigest(const void* data, size_t length)
{
    static const char kHex[] = "0123456789abcdef";
    SHA1 sha1;
    sha1.Update(data, length);
    unsigned char digest[SHA1::kDigestSize];
    sha1.Final(digest);
    std::string text(2 * SHA1::kDigestSize, '0');
    for (int i = 0; i < SHA1::kDigestSize; ++i)
    {
        text[2 * i] = kHex[digest[i] >> 4];
        text[2 * i + 1] = kHex[digest[i] & 15];
    }
    return text;
}
