#pragma once

#include <optional>
#include <stdint.h>
#include <string>
#include <vector>

typedef uint32_t SCNetworkReachabilityFlags;
enum
{
    kSCNetworkReachabilityFlagsReachable = 1u << 1,
    kSCNetworkReachabilityFlagsConnectionRequired = 1u << 2,
    kSCNetworkReachabilityFlagsIsWWAN = 1u << 18,
};

// The flags for the zero address (IPv4): reachable while an interface other than loopback is up
// and running with an address; this platform has no carrier network, so the WWAN flag is never
// set. False when the interfaces cannot be read.
bool SCNetworkReachabilityGetFlagsForZeroAddress(SCNetworkReachabilityFlags* flags);

// What the query sees of one interface.
struct SCNetworkInterfaceState
{
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;
};
// Tests: the interfaces the query sees instead of the system's (nullopt: the system's again).
void SetNetworkInterfacesForTests(const std::optional<std::vector<SCNetworkInterfaceState>>& interfaces);
