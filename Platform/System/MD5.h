#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// MD5 message digest (RFC 1321).
class MD5
{
public:
    enum { kDigestSize = 16 };

    MD5();
    void Update(const void* data, size_t length);
    // Writes the digest; the object starts over afterwards.
    void Final(unsigned char digest[kDigestSize]);

private:
    void Reset();
    void Transform(const unsigned char block[64]);

    uint32_t m_State[4];
    uint64_t m_Length;
    unsigned char m_Buffer[64];
};

void ComputeMD5(const void* data, size_t length, unsigned char digest[MD5::kDigestSize]);
// The digest as 32 lower-case hex digits.
std::string MD5HexString(const void* data, size_t length);
