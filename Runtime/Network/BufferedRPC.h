#pragma once

#include "Platform/NetworkKit/BitStream.h"
#include "Runtime/Network/NetworkViewID.h"

#include <string>

// A call kept by the server for players that join later, with its complete payload as sent.
struct BufferedRPC
{
    std::string name;
    NetworkViewID viewID;
    int sender = -1;
    int group = 0;
    BitStream payload;
};
