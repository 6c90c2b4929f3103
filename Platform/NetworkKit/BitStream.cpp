/*
 * Packs values into a byte vector bit by bit and takes them out again through a separate read
 * position. Writes end in WriteBit, which appends at m_BitCount; reads end in ReadBit, which
 * checks no bounds, so its callers test the unread count first. The stream records no types: a
 * reader must ask for the same types in the order they were written.
 */
#include "Platform/NetworkKit/BitStream.h"

#include <cstring>

BitStream::BitStream(const void* data, size_t byteCount)
{
    SetData(data, byteCount);
}

void BitStream::Reset()
{
    m_Bytes.clear();
    m_BitCount = 0;
    m_ReadOffset = 0;
}

void BitStream::SetData(const void* data, size_t byteCount)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    m_Bytes.assign(bytes, bytes + byteCount);
    m_BitCount = byteCount * 8;
    m_ReadOffset = 0;
}

void BitStream::SetBits(const void* data, size_t bitCount)
{
    SetData(data, (bitCount + 7) / 8);
    // Must follow SetData, which counts whole bytes: for 11 bits it copies 2 bytes and leaves 16,
    // cut here to 11.
    m_BitCount = bitCount;
}

void BitStream::WriteBit(bool bit)
{
    // A new byte is needed only at a multiple of 8. At count 10 the bit goes into byte 1 under
    // mask 0x20.
    if ((m_BitCount & 7) == 0)
        m_Bytes.push_back(0);
    if (bit)
        m_Bytes[m_BitCount >> 3] |= static_cast<uint8_t>(0x80u >> (m_BitCount & 7));
    ++m_BitCount;
}

void BitStream::WriteBits(const void* data, size_t bitCount)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    m_Bytes.reserve((m_BitCount + bitCount + 7) / 8);
    size_t index = 0;
    while (bitCount > 0)
    {
        const unsigned take = bitCount >= 8 ? 8u : static_cast<unsigned>(bitCount);
        const uint8_t value = bytes[index++];
        for (unsigned b = take; b-- > 0;)
            WriteBit((value >> b) & 1);
        bitCount -= take;
    }
}

bool BitStream::ReadBits(void* data, size_t bitCount)
{
    if (GetNumberOfUnreadBits() < bitCount)
        return false;
    uint8_t* bytes = static_cast<uint8_t*>(data);
    size_t index = 0;
    while (bitCount > 0)
    {
        const unsigned take = bitCount >= 8 ? 8u : static_cast<unsigned>(bitCount);
        uint8_t value = 0;
        // Shifting in from the right leaves the unused top bits of a partial byte zero: bits 1, 0,
        // 1 give 0x05.
        for (unsigned b = 0; b < take; ++b)
            value = static_cast<uint8_t>((value << 1) | (ReadBit() ? 1 : 0));
        bytes[index++] = value;
        bitCount -= take;
    }
    return true;
}

void BitStream::Write(bool value)
{
    WriteBit(value);
}

bool BitStream::Read(bool& value)
{
    if (GetNumberOfUnreadBits() < 1)
        return false;
    value = ReadBit();
    return true;
}

namespace
{
// Shifts pick the bytes, so the host's own byte order has no effect: 0x1234 is sent as 0x12, then
// 0x34.
template<class T>
void WriteBigEndianValue(BitStream& stream, T value)
{
    uint8_t bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * (sizeof(T) - 1 - i)));
    stream.WriteBits(bytes, sizeof(T) * 8);
}

template<class T>
bool ReadBigEndianValue(BitStream& stream, T& value)
{
    uint8_t bytes[sizeof(T)];
    if (!stream.ReadBits(bytes, sizeof(T) * 8))
        return false;
    T result = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        result = static_cast<T>((result << 8) | bytes[i]);
    value = result;
    return true;
}
}

void BitStream::Write(uint16_t value) { WriteBigEndianValue(*this, value); }
void BitStream::Write(uint32_t value) { WriteBigEndianValue(*this, value); }
void BitStream::Write(uint64_t value) { WriteBigEndianValue(*this, value); }

void BitStream::Write(float value)
{
    uint32_t bits;
    // Copies the bit pattern without converting the number; the integer overload then fixes the
    // byte order, so 1.0f travels as 3F 80 00 00.
    std::memcpy(&bits, &value, 4);
    Write(bits);
}

void BitStream::Write(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    Write(bits);
}

void BitStream::Write(const BitStream& other)
{
    WriteBits(other.GetData(), other.GetNumberOfBitsUsed() & ~size_t(7));
    // The tail goes bit by bit because a stream fills its last byte from the top, while WriteBits
    // would take the lowest bits. Of 11 bits, 8 go through WriteBits and bits 8 to 10 follow here.
    for (size_t bit = other.GetNumberOfBitsUsed() & ~size_t(7); bit < other.GetNumberOfBitsUsed(); ++bit)
        WriteBit((other.m_Bytes[bit >> 3] >> (7 - (bit & 7))) & 1);
}

bool BitStream::Read(uint16_t& value) { return ReadBigEndianValue(*this, value); }
bool BitStream::Read(uint32_t& value) { return ReadBigEndianValue(*this, value); }
bool BitStream::Read(uint64_t& value) { return ReadBigEndianValue(*this, value); }

bool BitStream::Read(int16_t& value)
{
    uint16_t v;
    if (!Read(v))
        return false;
    value = static_cast<int16_t>(v);
    return true;
}

bool BitStream::Read(int32_t& value)
{
    uint32_t v;
    if (!Read(v))
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool BitStream::Read(int64_t& value)
{
    uint64_t v;
    if (!Read(v))
        return false;
    value = static_cast<int64_t>(v);
    return true;
}

bool BitStream::Read(float& value)
{
    uint32_t bits;
    if (!Read(bits))
        return false;
    std::memcpy(&value, &bits, 4);
    return true;
}

bool BitStream::Read(double& value)
{
    uint64_t bits;
    if (!Read(bits))
        return false;
    std::memcpy(&value, &bits, 8);
    return true;
}

void BitStream::WriteCompressed(uint32_t value)
{
    if (value < 256)
    {
        WriteBit(false);
        // The cast selects the 8-bit overload, which the reader expects after a 0 flag. So 255
        // costs 9 bits and 256 costs 33.
        Write(static_cast<uint8_t>(value));
    }
    else
    {
        WriteBit(true);
        Write(value);
    }
}

bool BitStream::ReadCompressed(uint32_t& value)
{
    // Kept so that a failure after the flag bit can give that bit back too.
    const size_t start = m_ReadOffset;
    bool large;
    if (!Read(large))
        return false;
    if (!large)
    {
        uint8_t small;
        if (!Read(small))
        {
            m_ReadOffset = start;
            return false;
        }
        value = small;
        return true;
    }
    if (!Read(value))
    {
        m_ReadOffset = start;
        return false;
    }
    return true;
}

bool BitStream::IgnoreBits(size_t bitCount)
{
    // Comparing first keeps the read position from passing the bit count, where the unsigned
    // subtraction behind the unread count would wrap.
    if (GetNumberOfUnreadBits() < bitCount)
        return false;
    m_ReadOffset += bitCount;
    return true;
}
