/*
 * Checks address classification, interface listing, address resolution and pinging in
 * NetworkUtility. The interface tests feed in a list through a guard object that withdraws it at
 * the end of its scope, while one test reads the real interfaces. The ping tests run PingThread,
 * on a worker thread or directly, and read the outcome from a reference-counted PingTime. The test
 * interface list and the switch that ignores replies are state shared through NetworkUtility, so a
 * test that sets one must put it back.
 */
#include "Runtime/Network/NetworkUtility.h"

#include "Platform/NetworkKit/SystemAddress.h"
#include "Runtime/Network/PingTime.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace
{
// Tries a datagram ICMP socket first because a raw one normally needs elevated rights. False means
// both kinds were refused, and the ping test then skips itself.
bool CanOpenEchoSocket()
{
    int s = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (s < 0)
        s = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    if (s < 0)
        return false;
    close(s);
    return true;
}

// The list holds until the closing brace. Two guards must not overlap, because the first
// destructor to run clears the list for both.
struct TestInterfaces
{
    explicit TestInterfaces(const std::vector<std::string>& list) { NetworkUtility::SetTestInterfaces(list); }
    ~TestInterfaces() { NetworkUtility::ClearTestInterfaces(); }
};
}

TEST(NetworkUtility, PrivateBlocksAreNotPublic)
{
    const struct { const char* address; bool isPublic; } cases[] = {
        { "172.32.0.1", true }, { "172.31.255.254", false }, { "172.16.0.1", false }, { "172.16.0.0", true },
        { "127.0.0.2", true }, { "127.0.0.1", false }, { "10.0.0.0", true }, { "10.0.0.1", false },
        { "10.255.255.254", false }, { "10.255.255.255", true }, { "169.254.3.4", false }, { "192.168.255.255", true },
        { "192.168.0.1", false }, { "192.0.2.2", true }, { "8.8.8.8", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkUtility::IsPublicAddress(inet_addr(c.address)), c.isPublic) << c.address;
}

TEST(NetworkUtility, OnlyPrivateInterfacesMeanNoPublicAddress)
{
    {
        TestInterfaces only({ "10.1.2.3", "192.168.1.20", "127.0.0.1" });
        EXPECT_FALSE(NetworkUtility::HavePublicAddress());
        char list[NetworkUtility::kMaxInterfaceAddresses][NetworkUtility::kInterfaceAddressSize];
        // Three addresses go in and two come out: loopback is dropped and the others keep their
        // order.
        EXPECT_EQ(NetworkUtility::GetInterfaceAddresses(list), 2);
        EXPECT_STREQ(list[1], "192.168.1.20");
    }
    {
        TestInterfaces mixed({ "10.1.2.3", "192.0.2.2" });
        EXPECT_TRUE(NetworkUtility::HavePublicAddress());
    }
    {
        TestInterfaces none({});
        EXPECT_FALSE(NetworkUtility::HavePublicAddress());
        // Even with no interface at all, the local IP must be some non-empty text.
        EXPECT_EQ(NetworkUtility::GetLocalIP().empty(), false);
    }
    {
        std::vector<std::string> many;
        for (int i = 0; i < 15; ++i)
            many.push_back("10.0.0." + std::to_string(i + 1));
        TestInterfaces lots(many);
        char list[NetworkUtility::kMaxInterfaceAddresses][NetworkUtility::kInterfaceAddressSize];
        // Fifteen addresses are offered and the count stops at 10, so the fixed array is not
        // overrun.
        EXPECT_EQ(NetworkUtility::GetInterfaceAddresses(list), 10);
    }
}

TEST(NetworkUtility, TheSystemsInterfacesLeaveOutLoopback)
{
    char list[NetworkUtility::kMaxInterfaceAddresses][NetworkUtility::kInterfaceAddressSize];
    const int count = NetworkUtility::GetInterfaceAddresses(list);
    // A machine with no other interface gives a count of 0 and the loop checks nothing; the local
    // IP below must still parse.
    for (int i = 0; i < count; ++i)
    {
        EXPECT_STRNE(list[i], "127.0.0.1");
        in_addr parsed;
        EXPECT_EQ(inet_pton(AF_INET, list[i], &parsed), 1) << list[i];
    }
    in_addr local;
    EXPECT_EQ(inet_pton(AF_INET, NetworkUtility::GetLocalIP().c_str(), &local), 1);
}

TEST(NetworkUtility, ResolveFillsOnlyAnUnsetAddressFromADottedDefault)
{
    SystemAddress unset;
    // A binary address of 0 marks the entry as unset. Only then is the default filled in, and the
    // port already stored is kept.
    unset.binaryAddress = 0;
    unset.port = 10746;
    NetworkUtility::ResolveAddress(unset, "127.0.0.1", nullptr, "Cannot resolve proxy address");
    EXPECT_EQ(unset, SystemAddress("127.0.0.1", 10746));

    SystemAddress set("127.0.0.5", 50005);
    NetworkUtility::ResolveAddress(set, "127.0.0.1", nullptr, "unused");
    EXPECT_EQ(set, SystemAddress("127.0.0.5", 50005));

    SystemAddress none;
    none.binaryAddress = 0;
    none.port = 1;
    NetworkUtility::ResolveAddress(none, "", nullptr, "Cannot resolve master server address");
    EXPECT_EQ(none.binaryAddress, 0u);
    // With a null third argument, a host name is no more use than an empty default: the address
    // stays 0.
    NetworkUtility::ResolveAddress(none, "some.host.name", nullptr, "Cannot resolve master server address");
    EXPECT_EQ(none.binaryAddress, 0u);
}

TEST(NetworkUtility, PingOfLoopbackAnswersAndAnUnansweredOneGivesMinusOne)
{
    if (!CanOpenEchoSocket())
        GTEST_SKIP() << "no ICMP socket may be opened here";
    for (bool ignore : { false, true })
    {
        NetworkUtility::SetTestIgnorePingReplies(ignore);
        PingTime* ping = new PingTime("127.0.0.1");
        // This reference keeps the object alive for the checks after PingThread has finished; the
        // Release at the end of the loop body gives it back.
        ping->Retain();
        std::thread worker(NetworkUtility::PingThread, ping);
        worker.join();
        // An unanswered ping is done as well, with a time of -1.
        EXPECT_TRUE(ping->IsDone());
        if (ignore)
        {
            EXPECT_EQ(ping->GetTime(), -1);
        }
        else
        {
            EXPECT_GE(ping->GetTime(), 0);
        }
        PingTime::Release(ping);
    }
    // The switch outlives this test, so it is turned off for whatever runs next.
    NetworkUtility::SetTestIgnorePingReplies(false);
}

TEST(NetworkUtility, APingWithoutAnAddressIsNeverDone)
{
    PingTime* ping = new PingTime("");
    ping->Retain();
    NetworkUtility::PingThread(ping);
    // The time is -1 here just as after a timeout; only IsDone tells the two apart.
    EXPECT_FALSE(ping->IsDone());
    EXPECT_EQ(ping->GetTime(), -1);
    EXPECT_EQ(ping->GetIP(), "");
    PingTime::Release(ping);
}
