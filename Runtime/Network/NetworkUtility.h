#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SystemAddress;
struct PingTime;

// Host-level services of the networking subsystem: interface addresses, the public-address
// test, the local address and the ICMP ping worker.
namespace NetworkUtility
{
enum { kMaxInterfaceAddresses = 10, kInterfaceAddressSize = 16 };

// Fills up to ten dotted IPv4 addresses of interfaces that are up (127.0.0.1 left out);
// returns the count.
int GetInterfaceAddresses(char addresses[kMaxInterfaceAddresses][kInterfaceAddressSize]);
// `address` in network byte order.
bool IsPublicAddress(uint32_t address);
bool HavePublicAddress();
std::string GetLocalIP();
// Fills an address whose IPv4 part is unset from `defaultHost` (a dotted address; names are
// not looked up); logs `message` as an error when that is impossible.
void ResolveAddress(SystemAddress& address, const char* defaultHost, const char* secondHost, const char* message);

// The thread entry function: measures one ping and drops the thread's reference.
void* PingThread(void* pingTime);

// Test side: a replacement for the operating system's interface list (empty vector: none;
// cleared by ClearTestInterfaces).
void SetTestInterfaces(const std::vector<std::string>& addresses);
void ClearTestInterfaces();
// Test side: the ping worker takes no reply as an answer, as if the target never answered.
void SetTestIgnorePingReplies(bool ignore);
}
