/*
 * A byte stream over one buffer with separate read and write positions. Values are copied as raw
 * bytes in the machine's own order, without padding or type marks, so they must be read back in
 * the order and sizes they were stored. All typed calls go through ReadBuffer and StoreBuffer,
 * which either handle the whole request or leave the positions alone.
 */
#include "Runtime/Dynamics/Private/MemoryStream.h"

#include <string.h>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const size_t kStreamAlignment = 16;
const UInt32 kStreamGrowth = 4096;
} // namespace

// Data passed in is borrowed and never freed here; with null data the stream allocates size bytes
// of its own, or none for zero.
MemoryStream::MemoryStream(UInt8* data, UInt32 size)
    : m_OwnsBuffer(data == NULL), m_ReadPosition(0), m_WritePosition(0), m_Capacity(size), m_Buffer(data)
{
    if (data == NULL && size != 0)
        m_Buffer = static_cast<UInt8*>(MallocWithLabel(size, kStreamAlignment, kMemPhysics, 0, __FILE__, __LINE__));
}

MemoryStream::~MemoryStream()
{
    if (m_OwnsBuffer && m_Buffer != NULL)
        FreeWithLabel(m_Buffer, kMemPhysics);
}

namespace
{
// A value past the end reads as zero.
template<class T>
T ReadStreamValue(MemoryStream& stream)
{
    // Initialised because ReadBuffer does not touch the value when it fails.
    T value = T();
    stream.ReadBuffer(&value, sizeof(value));
    return value;
}
} // namespace

bool MemoryStream::ReadBuffer(void* buffer, UInt32 size)
{
    // Written as a difference: position + size could wrap.
    if (size > m_Capacity - m_ReadPosition)
        return false;
    if (size != 0)
        memcpy(buffer, m_Buffer + m_ReadPosition, size);
    // With capacity 100 and position 90, a request for 20 is refused and the position stays at 90,
    // so a smaller read can still succeed.
    m_ReadPosition += size;
    return true;
}

UInt8 MemoryStream::ReadByte()
{
    return ReadStreamValue<UInt8>(*this);
}

UInt16 MemoryStream::ReadWord()
{
    return ReadStreamValue<UInt16>(*this);
}

UInt32 MemoryStream::ReadDword()
{
    return ReadStreamValue<UInt32>(*this);
}

float MemoryStream::ReadFloat()
{
    return ReadStreamValue<float>(*this);
}

double MemoryStream::ReadDouble()
{
    return ReadStreamValue<double>(*this);
}

bool MemoryStream::StoreBuffer(const void* buffer, UInt32 size)
{
    const UInt64 end = (UInt64)m_WritePosition + size;
    // An exact fill also grows the buffer. The sum is 64-bit, so it cannot wrap.
    if (end >= m_Capacity)
    {
        // Storing 100 bytes adds 4096 and storing 5000 adds 10000, so one growth is enough for any
        // size.
        const UInt64 growth = size <= kStreamGrowth ? kStreamGrowth : 2 * (UInt64)size;
        const UInt64 capacity = m_Capacity + growth;
        if (capacity > 0xFFFFFFFFu)
        {
            ErrorString("MemoryStream: the stream cannot grow past 4 GB; nothing was stored");
            return false;
        }
        // The old buffer is kept until the new one exists, so a failed allocation leaves the
        // stream unchanged.
        UInt8* grown = static_cast<UInt8*>(MallocWithLabel((size_t)capacity, kStreamAlignment, kMemPhysics, 0, __FILE__, __LINE__));
        if (grown == NULL)
            return false;
        if (m_WritePosition != 0)
            memcpy(grown, m_Buffer, m_WritePosition);
        // A borrowed buffer is left to its owner. From here on writes go to the stream's own copy
        // and no longer reach it.
        if (m_OwnsBuffer && m_Buffer != NULL)
            FreeWithLabel(m_Buffer, kMemPhysics);
        m_Buffer = grown;
        m_Capacity = (UInt32)capacity;
        m_OwnsBuffer = true;
    }
    if (size != 0)
        memcpy(m_Buffer + m_WritePosition, buffer, size);
    m_WritePosition = (UInt32)end;
    return true;
}

MemoryStream& MemoryStream::StoreByte(UInt8 value)
{
    // The result is dropped so that calls can be chained; a caller that must know whether the
    // store worked uses StoreBuffer.
    StoreBuffer(&value, sizeof(value));
    return *this;
}

MemoryStream& MemoryStream::StoreWord(UInt16 value)
{
    StoreBuffer(&value, sizeof(value));
    return *this;
}

MemoryStream& MemoryStream::StoreDword(UInt32 value)
{
    StoreBuffer(&value, sizeof(value));
    return *this;
}

MemoryStream& MemoryStream::StoreFloat(float value)
{
    StoreBuffer(&value, sizeof(value));
    return *this;
}

MemoryStream& MemoryStream::StoreDouble(double value)
{
    StoreBuffer(&value, sizeof(value));
    return *this;
}
