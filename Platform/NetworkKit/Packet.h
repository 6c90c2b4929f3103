#pragma once

#include "Platform/NetworkKit/RakNetGUID.h"
#include "Platform/NetworkKit/SystemAddress.h"

#include <cstdint>
#include <vector>

// One received message; byte 0 is its identifier. Owned by the peer until DeallocatePacket.
struct Packet
{
    SystemAddress systemAddress;
    RakNetGUID guid;
    unsigned char* data = nullptr;
    uint32_t length = 0;
    uint32_t bitSize = 0;

    std::vector<unsigned char> storage;
    uint64_t connectionSerial = 0;
    // Where a plug-in message came from; plug-in messages never reach the caller of Receive.
    enum PluginSource : uint8_t { kNotPlugin, kPluginConnection, kPluginDatagram };
    PluginSource pluginSource = kNotPlugin;
};
