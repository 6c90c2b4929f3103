/*
 * Appends raw values to a byte vector and reads them back in order through a separate read
 * position. Values keep the machine's own byte order, and there are no type marks, so reads must
 * follow the order and sizes of the writes.
 */
#include "Platform/PhysicsKit/PhysicsKitStream.h"

#include <string.h>

void PhysicsKitStream::Write(const void* data, size_t size)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    m_Bytes.insert(m_Bytes.end(), bytes, bytes + size);
}

bool PhysicsKitStream::Read(void* out, size_t size)
{
    // The subtraction can't wrap, because the position never passes the end. A failed read changes
    // neither the position nor out.
    if (size > m_Bytes.size() - m_ReadPosition)
        return false;
    memcpy(out, m_Bytes.data() + m_ReadPosition, size);
    m_ReadPosition += size;
    return true;
}

void PhysicsKitStream::WriteU32(uint32_t value) { Write(&value, sizeof(value)); }
void PhysicsKitStream::WriteFloat(float value) { Write(&value, sizeof(value)); }
void PhysicsKitStream::WriteU16(uint16_t value) { Write(&value, sizeof(value)); }
bool PhysicsKitStream::ReadU32(uint32_t& value) { return Read(&value, sizeof(value)); }
bool PhysicsKitStream::ReadFloat(float& value) { return Read(&value, sizeof(value)); }
bool PhysicsKitStream::ReadU16(uint16_t& value) { return Read(&value, sizeof(value)); }

void PhysicsKitStream::SetBytes(const uint8_t* data, size_t size)
{
    m_Bytes.assign(data, data + size);
    m_ReadPosition = 0;
}
