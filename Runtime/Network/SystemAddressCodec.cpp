/*
 * Packs a peer's address into 48 bits of a stream and reads it back: four address bytes, each
 * complemented, then the port.
 */
#include "Runtime/Network/Private/SystemAddressCodec.h"

#include "Platform/NetworkKit/BitStream.h"

#include <cstring>

void WriteSystemAddress(BitStream& stream, const SystemAddress& address)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &address.binaryAddress, 4);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(~b);
    stream.Write(bytes, 4);
    stream.Write(address.port);
}

bool ReadSystemAddress(BitStream& stream, SystemAddress& address)
{
    // Four address bytes and the port; with fewer bits left, address stays untouched.
    if (stream.GetNumberOfUnreadBits() < 48)
        return false;
    uint8_t bytes[4];
    stream.Read(bytes, 4);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(~b);
    std::memcpy(&address.binaryAddress, bytes, 4);
    stream.Read(address.port);
    return true;
}
