#include "Platform/System/SCNetworkReachability.h"

#include <ifaddrs.h>
#include <mutex>
#include <net/if.h>
#include <sys/socket.h>

namespace
{
std::mutex s_InterfacesMutex;
std::optional<std::vector<SCNetworkInterfaceState>> s_InjectedInterfaces;

bool ReadSystemInterfaces(std::vector<SCNetworkInterfaceState>& interfaces)
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    for (ifaddrs* a = list; a; a = a->ifa_next)
    {
        SCNetworkInterfaceState state;
        state.name = a->ifa_name != nullptr ? a->ifa_name : "";
        state.up = (a->ifa_flags & IFF_UP) != 0;
        state.running = (a->ifa_flags & IFF_RUNNING) != 0;
        state.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        state.hasAddress = a->ifa_addr != nullptr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
        interfaces.push_back(state);
    }
    freeifaddrs(list);
    return true;
}
} // namespace

bool SCNetworkReachabilityGetFlagsForZeroAddress(SCNetworkReachabilityFlags* flags)
{
    std::vector<SCNetworkInterfaceState> interfaces;
    {
        std::lock_guard<std::mutex> lock(s_InterfacesMutex);
        if (s_InjectedInterfaces)
            interfaces = *s_InjectedInterfaces;
        else if (!ReadSystemInterfaces(interfaces))
            return false;
    }
    *flags = 0;
    for (const SCNetworkInterfaceState& state : interfaces)
        if (state.up && state.running && !state.loopback && state.hasAddress)
            *flags |= kSCNetworkReachabilityFlagsReachable;
    return true;
}

void SetNetworkInterfacesForTests(const std::optional<std::vector<SCNetworkInterfaceState>>& interfaces)
{
    std::lock_guard<std::mutex> lock(s_InterfacesMutex);
    s_InjectedInterfaces = interfaces;
}
