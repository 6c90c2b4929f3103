#pragma once

#include "Platform/PhysicsKit/PhysicsKitUserStream.h"
#include "Runtime/Utilities/BaseTypes.h"

// An in-memory byte stream for cooked kit data, in the device's byte order. Reads past the
// capacity copy nothing; stores grow the buffer.
class MemoryStream : public PhysicsKitUserStream
{
public:
    // With data: reads the caller's bytes (not owned, capacity = size). Without: owns a new
    // buffer of size bytes (none for 0).
    MemoryStream(UInt8* data, UInt32 size);
    ~MemoryStream() override;
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    UInt8 ReadByte();
    UInt16 ReadWord();
    UInt32 ReadDword();
    float ReadFloat();
    double ReadDouble();
    // False (destination untouched, position kept) when fewer than size bytes remain.
    bool ReadBuffer(void* buffer, UInt32 size) override;

    MemoryStream& StoreByte(UInt8 value);
    MemoryStream& StoreWord(UInt16 value);
    MemoryStream& StoreDword(UInt32 value);
    MemoryStream& StoreFloat(float value);
    MemoryStream& StoreDouble(double value);
    // False with an error, the stream unchanged, when the stream would pass 4 GB.
    bool StoreBuffer(const void* buffer, UInt32 size) override;

    UInt32 GetReadPosition() const { return m_ReadPosition; }
    UInt32 GetWritePosition() const { return m_WritePosition; }
    UInt32 GetCapacity() const { return m_Capacity; }
    bool OwnsBuffer() const { return m_OwnsBuffer; }
    const UInt8* GetBuffer() const { return m_Buffer; }

private:
    bool m_OwnsBuffer;
    UInt32 m_ReadPosition;
    UInt32 m_WritePosition;
    UInt32 m_Capacity;
    UInt8* m_Buffer;
};
