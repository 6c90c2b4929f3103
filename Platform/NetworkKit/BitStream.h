#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A growable sequence of bits. Bits are numbered from the most significant bit of each byte;
// numbers of 16, 32 and 64 bits travel in big-endian byte order.
class BitStream
{
public:
    BitStream() = default;
    // A stream holding a copy of the bytes, read from the start.
    BitStream(const void* data, size_t byteCount);

    void Reset();
    void ResetReadPointer() { m_ReadOffset = 0; }
    void SetData(const void* data, size_t byteCount);
    // The first `bitCount` bits of `data`, numbered from the top of each byte.
    void SetBits(const void* data, size_t bitCount);

    // Writes `bitCount` bits from `data` in memory order, whole bytes most significant bit first;
    // the last partial byte contributes its lowest bits.
    void WriteBits(const void* data, size_t bitCount);
    // Reads bits the way WriteBits wrote them; the last partial byte is filled from its lowest
    // bit. False, with nothing consumed, when fewer than `bitCount` bits remain.
    bool ReadBits(void* data, size_t bitCount);

    void Write(bool value);
    void Write(uint8_t value) { WriteBits(&value, 8); }
    void Write(int8_t value) { WriteBits(&value, 8); }
    void Write(char value) { WriteBits(&value, 8); }
    void Write(uint16_t value);
    void Write(int16_t value) { Write(static_cast<uint16_t>(value)); }
    void Write(uint32_t value);
    void Write(int32_t value) { Write(static_cast<uint32_t>(value)); }
    void Write(uint64_t value);
    void Write(int64_t value) { Write(static_cast<uint64_t>(value)); }
    void Write(float value);
    void Write(double value);
    // Whole bytes, unaligned.
    void Write(const void* data, size_t byteCount) { WriteBits(data, byteCount * 8); }
    void Write(const BitStream& other);

    bool Read(bool& value);
    bool Read(uint8_t& value) { return ReadBits(&value, 8); }
    bool Read(int8_t& value) { return ReadBits(&value, 8); }
    bool Read(char& value) { return ReadBits(&value, 8); }
    bool Read(uint16_t& value);
    bool Read(int16_t& value);
    bool Read(uint32_t& value);
    bool Read(int32_t& value);
    bool Read(uint64_t& value);
    bool Read(int64_t& value);
    bool Read(float& value);
    bool Read(double& value);
    bool Read(void* data, size_t byteCount) { return ReadBits(data, byteCount * 8); }

    // A count in fewer bits when it is small: a 0 bit then 8 bits for values below 256, else
    // a 1 bit then the 32-bit value.
    void WriteCompressed(uint32_t value);
    bool ReadCompressed(uint32_t& value);

    bool IgnoreBits(size_t bitCount);
    bool IgnoreBytes(size_t byteCount) { return IgnoreBits(byteCount * 8); }

    size_t GetNumberOfBitsUsed() const { return m_BitCount; }
    size_t GetNumberOfBytesUsed() const { return (m_BitCount + 7) / 8; }
    size_t GetNumberOfUnreadBits() const { return m_BitCount - m_ReadOffset; }
    size_t GetReadOffset() const { return m_ReadOffset; }
    void SetReadOffset(size_t bitOffset) { m_ReadOffset = bitOffset <= m_BitCount ? bitOffset : m_BitCount; }
    const uint8_t* GetData() const { return m_Bytes.data(); }

private:
    void WriteBit(bool bit);
    bool ReadBit() { bool b = (m_Bytes[m_ReadOffset >> 3] >> (7 - (m_ReadOffset & 7))) & 1; ++m_ReadOffset; return b; }

    std::vector<uint8_t> m_Bytes;
    size_t m_BitCount = 0;
    size_t m_ReadOffset = 0;
};
