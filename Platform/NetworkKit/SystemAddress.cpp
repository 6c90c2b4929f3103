/*
 * Converts IPv4 addresses between text and the binary form kept in SystemAddress.
 */
#include "Platform/NetworkKit/SystemAddress.h"

#include <arpa/inet.h>
#include <cstring>

const SystemAddress UNASSIGNED_SYSTEM_ADDRESS;

// A null or unparsable host resets the address to all ones; the port is left alone in every case.
bool SystemAddress::SetBinaryAddress(const char* host)
{
    if (host != nullptr && std::strcmp(host, "localhost") == 0)
        host = "127.0.0.1";
    in_addr parsed;
    if (host == nullptr || inet_pton(AF_INET, host, &parsed) != 1)
    {
        binaryAddress = 0xFFFFFFFFu;
        return false;
    }
    // inet_pton already gives network byte order, so nothing is swapped.
    binaryAddress = parsed.s_addr;
    return true;
}

std::string SystemAddress::ToString(bool withPort) const
{
    char text[INET_ADDRSTRLEN] = {};
    in_addr address;
    address.s_addr = binaryAddress;
    inet_ntop(AF_INET, &address, text, sizeof(text));
    std::string result = text;
    if (withPort)
        result += ":" + std::to_string(port);
    return result;
}
