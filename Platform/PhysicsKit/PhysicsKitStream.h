#pragma once

#include <stddef.h>
#include <stdint.h>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitUserStream.h"

// A growable byte stream the kit cooks into and reads kit meshes from.
class PhysicsKitStream : public PhysicsKitUserStream
{
public:
    bool ReadBuffer(void* buffer, uint32_t size) override { return Read(buffer, size); }
    bool StoreBuffer(const void* buffer, uint32_t size) override
    {
        Write(buffer, size);
        return true;
    }
    void WriteU32(uint32_t value);
    void WriteFloat(float value);
    void WriteU16(uint16_t value);
    // Reads fail once the end is passed; the read position stays there.
    bool ReadU32(uint32_t& value);
    bool ReadFloat(float& value);
    bool ReadU16(uint16_t& value);

    const std::vector<uint8_t>& GetBytes() const { return m_Bytes; }
    void SetBytes(const uint8_t* data, size_t size);
    size_t GetReadPosition() const { return m_ReadPosition; }
    size_t GetRemaining() const { return m_Bytes.size() - m_ReadPosition; }
    void Rewind() { m_ReadPosition = 0; }

private:
    bool Read(void* out, size_t size);
    void Write(const void* data, size_t size);

    std::vector<uint8_t> m_Bytes;
    size_t m_ReadPosition = 0;
};
