#pragma once

#include "Platform/NetworkKit/SystemAddress.h"

class BitStream;

// A system address inside engine messages: the complement of the four IPv4 bytes in network
// order, then the 16-bit port, most significant byte first.
void WriteSystemAddress(BitStream& stream, const SystemAddress& address);
bool ReadSystemAddress(BitStream& stream, SystemAddress& address);
