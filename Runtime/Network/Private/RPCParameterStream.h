#pragma once

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/RakPeerInterface.h"

// An RPC's bits exactly, read from the start.
inline BitStream ParameterStream(const RPCParameters& p)
{
    BitStream stream;
    stream.SetBits(p.input, p.numberOfBitsOfData);
    return stream;
}
