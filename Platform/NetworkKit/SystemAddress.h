#pragma once

#include <cstdint>
#include <string>

// An IPv4 address (in network byte order, as it lies in memory) and a port (host order).
struct SystemAddress
{
    uint32_t binaryAddress = 0xFFFFFFFFu;
    uint16_t port = 0xFFFF;

    SystemAddress() = default;
    SystemAddress(const char* host, uint16_t p) { SetBinaryAddress(host); port = p; }

    // Dotted text or "localhost"; no name lookup. Anything else leaves the address unassigned
    // and returns false.
    bool SetBinaryAddress(const char* host);
    // "a.b.c.d", or "a.b.c.d:port".
    std::string ToString(bool withPort = true) const;
    bool IsUnassigned() const { return binaryAddress == 0xFFFFFFFFu && port == 0xFFFF; }

    bool operator==(const SystemAddress& o) const { return binaryAddress == o.binaryAddress && port == o.port; }
    bool operator!=(const SystemAddress& o) const { return !(*this == o); }
    bool operator<(const SystemAddress& o) const
    {
        return binaryAddress < o.binaryAddress || (binaryAddress == o.binaryAddress && port < o.port);
    }
};

extern const SystemAddress UNASSIGNED_SYSTEM_ADDRESS;
