/*
 * Answers questions about the machine's IPv4 addresses, fills in unset service addresses and
 * measures ping times with ICMP echo. GetInterfaceAddresses is the base of HavePublicAddress and
 * the fallback of GetLocalIP, and a test list can take the place of the real interfaces.
 * PingThread works alone on a PingTime object, whose reference it gives up at the end. The test
 * settings are shared between threads: a mutex guards the interface list, and an atomic flag
 * controls the ping replies.
 */
#include "Runtime/Network/NetworkUtility.h"

#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/SystemAddress.h"
#include "Runtime/Network/PingTime.h"
#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Utilities/LogAssert.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace
{
// Guards g_UseTestInterfaces and g_TestInterfaces, which must be read and changed together.
Mutex g_TestInterfacesMutex;
bool g_UseTestInterfaces = false;
std::vector<std::string> g_TestInterfaces;
// Atomic because the ping loop reads it without taking the mutex.
std::atomic<bool> g_IgnorePingReplies{false};

// Any routable address: a UDP connect sends nothing.
const char* const kRoutableProbeAddress = "198.51.100.1";

// Adds the data as big-endian 16-bit words, folds the carries back in and inverts the result. The
// echo request below sums to 0x9B148, which folds to 0xB148 + 9 = 0xB151 and inverts to 0x4EAE.
uint16_t InternetChecksum(const unsigned char* data, size_t length)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2)
        sum += uint32_t(data[i]) << 8 | data[i + 1];
    // An odd last byte counts as the high half of a word whose low half is zero.
    if (length & 1)
        sum += uint32_t(data[length - 1]) << 8;
    // One fold can itself carry, hence the loop: 0x1FFFF becomes 0x10000 and only then 1.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

// Both ends are included. The bounds are converted to host order so that comparing the integers
// follows the order of the dotted addresses.
bool InAddressRange(uint32_t hostOrder, const char* first, const char* last)
{
    return hostOrder >= ntohl(inet_addr(first)) && hostOrder <= ntohl(inet_addr(last));
}

// An echo reply from `target` carrying our request's filler; raw sockets hand up the IP header.
bool IsOurEchoReply(const unsigned char* data, size_t length, bool raw, uint32_t target, uint32_t from)
{
    if (raw)
    {
        if (length < 20)
            return false;
        // The low four bits of the first IP byte give the header length in 32-bit words: 0x45
        // means 5 * 4 = 20 bytes. The length is checked before data moves past the header.
        const size_t header = size_t(data[0] & 0x0F) * 4;
        if (header < 20 || header > length)
            return false;
        data += header;
        length -= header;
        if (from != target)
            return false;
    }
    // 63 is the 8-byte ICMP header plus the 55 filler bytes that the request carries.
    if (length < 63 || data[0] != ICMP_ECHOREPLY)
        return false;
    for (size_t i = 8; i < 63; ++i)
        if (data[i] != 'X')
            return false;
    return true;
}
}

int NetworkUtility::GetInterfaceAddresses(char addresses[kMaxInterfaceAddresses][kInterfaceAddressSize])
{
    std::memset(addresses, 0, kMaxInterfaceAddresses * kInterfaceAddressSize);
    int count = 0;
    {
        Mutex::AutoLock lock(g_TestInterfacesMutex);
        if (g_UseTestInterfaces)
        {
            for (const std::string& a : g_TestInterfaces)
            {
                if (count == kMaxInterfaceAddresses)
                    break;
                // A text as long as the slot would leave no room for its terminating NUL, so it is
                // skipped instead of cut.
                if (a == "127.0.0.1" || a.size() >= kInterfaceAddressSize)
                    continue;
                std::memcpy(addresses[count++], a.c_str(), a.size() + 1);
            }
            return count;
        }
    }
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
    {
        perror("Error getting interface addresses");
        return 0;
    }
    for (ifaddrs* i = list; i != nullptr && count < kMaxInterfaceAddresses; i = i->ifa_next)
    {
        if (i->ifa_addr == nullptr || !(i->ifa_flags & IFF_UP) || i->ifa_addr->sa_family != AF_INET)
            continue;
        const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, addresses[count], kInterfaceAddressSize) == nullptr)
        {
            ConsolePrintf("%s: inet_ntop failed!\n", i->ifa_name);
            addresses[count][0] = 0;
            continue;
        }
        if (std::strcmp(addresses[count], "127.0.0.1") == 0)
        {
            // The slot was already written, so it is emptied before the next interface reuses it;
            // otherwise the loopback text could remain beyond the returned count.
            addresses[count][0] = 0;
            continue;
        }
        ++count;
    }
    freeifaddrs(list);
    return count;
}

bool NetworkUtility::IsPublicAddress(uint32_t address)
{
    const uint32_t a = ntohl(address);
    if (InAddressRange(a, "10.0.0.1", "10.255.255.254") || InAddressRange(a, "169.254.0.1", "169.254.255.254") ||
        InAddressRange(a, "172.16.0.1", "172.31.255.254") || InAddressRange(a, "192.168.0.1", "192.168.255.254"))
        return false;
    return a != ntohl(inet_addr("127.0.0.1"));
}

bool NetworkUtility::HavePublicAddress()
{
    char addresses[kMaxInterfaceAddresses][kInterfaceAddressSize];
    const int count = GetInterfaceAddresses(addresses);
    for (int i = 0; i < count; ++i)
        if (IsPublicAddress(inet_addr(addresses[i])))
            return true;
    return false;
}

// Connecting a UDP socket makes the system choose a route, and getsockname then shows the local
// address picked for it. The interface list, and with it any test list, is used only when one of
// those two calls fails.
std::string NetworkUtility::GetLocalIP()
{
    auto firstInterface = [] {
        char addresses[kMaxInterfaceAddresses][kInterfaceAddressSize];
        return GetInterfaceAddresses(addresses) > 0 ? std::string(addresses[0]) : std::string("0.0.0.0");
    };
    const int sock = socket(AF_INET, SOCK_DGRAM, 0);
    if (sock <= 0)
    {
        perror("GetLocalIP: Error setting socket");
        if (sock == 0)
            close(sock);
        return "0.0.0.0";
    }
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(80);
    to.sin_addr.s_addr = inet_addr(kRoutableProbeAddress);
    if (connect(sock, reinterpret_cast<sockaddr*>(&to), sizeof(to)) != 0)
    {
        perror("GetLocalIP: Error during connect");
        close(sock);
        return firstInterface();
    }
    sockaddr_in local = {};
    socklen_t length = sizeof(local);
    if (getsockname(sock, reinterpret_cast<sockaddr*>(&local), &length) != 0)
    {
        perror("GetLocalIP: Error using getsockname");
        close(sock);
        return firstInterface();
    }
    close(sock);
    // Preset so that a failed conversion still returns a well-formed address.
    char text[INET_ADDRSTRLEN] = "0.0.0.0";
    inet_ntop(AF_INET, &local.sin_addr, text, sizeof(text));
    return text;
}

// An address other than 0 or 0xFFFFFFFF counts as set and is left alone. Otherwise only the binary
// address is replaced and the port survives; if there is no default host or it cannot be resolved,
// the message is logged and the address does not change.
void NetworkUtility::ResolveAddress(SystemAddress& address, const char* defaultHost, const char*, const char* message)
{
    if (address.binaryAddress != 0 && address.binaryAddress != 0xFFFFFFFFu)
        return;
    const uint16_t port = address.port;
    SystemAddress resolved;
    if (defaultHost != nullptr && *defaultHost != 0 && resolved.SetBinaryAddress(defaultHost))
    {
        address.binaryAddress = resolved.binaryAddress;
        address.port = port;
        return;
    }
    LogMessage(message, 0, __FILE__, __LINE__, kError);
}

// Takes over one reference to the PingTime and releases it on every path. A break during setup
// leaves the first result, -1 with false; once the request is sent, the result is stored with
// true, either as milliseconds or as -1 when no reply was accepted.
void* NetworkUtility::PingThread(void* data)
{
    PingTime* ping = static_cast<PingTime*>(data);
    ping->SetResult(-1, false);
    const std::string ip = ping->GetIP();
    int sock = -1;
    bool raw = false;
    do
    {
        in_addr target;
        if (ip.empty() || inet_pton(AF_INET, ip.c_str(), &target) != 1)
        {
            LogMessage("No IP present in PingTime structure.", 0, __FILE__, __LINE__, kError);
            break;
        }
        sock = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
        if (sock < 0)
        {
            // Unprivileged echo sockets may be switched off; a raw socket needs the right to open it.
            sock = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
            raw = true;
        }
        if (sock < 0)
        {
            perror("Ping: Error creating socket");
            break;
        }
        timeval timeout = { 1, 0 };
        if (setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout)) != 0)
        {
            perror("Ping: Error setting socket options");
            break;
        }
        sockaddr_in to = {};
        to.sin_family = AF_INET;
        to.sin_addr = target;
        if (connect(sock, reinterpret_cast<sockaddr*>(&to), sizeof(to)) != 0)
        {
            perror("Ping: Error during connect");
            break;
        }
        unsigned char request[64] = {};
        request[0] = ICMP_ECHO;
        std::memset(request + 8, 'X', 55);
        // Computed while bytes 2 and 3 are still zero, as the ICMP checksum requires, and then
        // stored there high byte first. The identifier and sequence fields stay zero, so replies
        // are recognised by their filler.
        const uint16_t checksum = InternetChecksum(request, sizeof(request));
        request[2] = static_cast<unsigned char>(checksum >> 8);
        request[3] = static_cast<unsigned char>(checksum);
        const int64_t start = KitClock::GetTimeMS();
        if (send(sock, request, sizeof(request), 0) != static_cast<ssize_t>(sizeof(request)))
        {
            perror("Ping: Error sending ICMP packet");
            break;
        }
        int result = -1;
        for (;;)
        {
            // The limit of one second runs from the send, not from the last packet. If an
            // unrelated packet arrives after 300 ms, the next wait is 700 ms, so other traffic
            // cannot prolong the ping.
            const int64_t left = 1000 - (KitClock::GetTimeMS() - start);
            if (left <= 0)
            {
                std::fputs("Ping: Error receiving ICMP packet response. Possibly a timeout.\n", stderr);
                break;
            }
            // At least 1 ms is left here, which matters because a zero SO_RCVTIMEO means waiting
            // without limit.
            timeval wait = { time_t(left / 1000), suseconds_t((left % 1000) * 1000) };
            setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
            // Large enough for a raw reply with the longest IP header: 60 + 64 = 124 bytes.
            unsigned char reply[128];
            sockaddr_in from = {};
            socklen_t fromLength = sizeof(from);
            const ssize_t got = recvfrom(sock, reply, sizeof(reply), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (got < 0)
            {
                perror("Ping: Error receiving ICMP packet response. Possibly a timeout.");
                break;
            }
            if (got == 0)
                continue;
            // Ignored replies keep the loop going until the time is up, so the ping ends with -1
            // as if nothing had answered.
            if (g_IgnorePingReplies.load())
                continue;
            if (IsOurEchoReply(reply, size_t(got), raw, target.s_addr, from.sin_addr.s_addr))
            {
                result = static_cast<int>(KitClock::GetTimeMS() - start);
                break;
            }
        }
        if (close(sock) != 0)
            perror("Ping: Error closing socket");
        // Marks the socket as closed, so the cleanup after the loop does not close the same
        // descriptor again.
        sock = -1;
        ping->SetResult(result, true);
    } while (false);
    if (sock >= 0)
        close(sock);
    PingTime::Release(ping);
    return nullptr;
}

// An empty list still replaces the real interfaces and simulates a machine without any;
// ClearTestInterfaces brings the real ones back.
void NetworkUtility::SetTestInterfaces(const std::vector<std::string>& addresses)
{
    Mutex::AutoLock lock(g_TestInterfacesMutex);
    g_UseTestInterfaces = true;
    g_TestInterfaces = addresses;
}

void NetworkUtility::ClearTestInterfaces()
{
    Mutex::AutoLock lock(g_TestInterfacesMutex);
    g_UseTestInterfaces = false;
    g_TestInterfaces.clear();
}

void NetworkUtility::SetTestIgnorePingReplies(bool ignore)
{
    g_IgnorePingReplies = ignore;
}
