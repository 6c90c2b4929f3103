#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// SHA-1 message digest (FIPS 180-4).
class SHA1
{
public:
    enum { kDigestSize = 20 };

    SHA1();
    void Update(const void* data, size_t length);
    // Writes the digest; the object starts over afterwards.
    void Final(unsigned char digest[kDigestSize]);

private:
    void Reset();
    void Transform(const unsigned char block[64]);

    uint32_t m_State[5];
    uint64_t m_Length;
    unsigned char m_Buffer[64];
};

// The digest of the bytes as 40 lower-case hex digits.
std::string Sha1HexDigest(const void* data, size_t length);
