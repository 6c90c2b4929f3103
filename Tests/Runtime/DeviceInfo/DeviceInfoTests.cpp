/*
 * Checks what the program reports about its device: model, language, memory, identifier, versions,
 * backup flag, screen, network and copy buffer. Most tests put a value into process-wide settings,
 * call the getter and compare; others take the expected value from the system itself, through
 * /proc, /sys, uname or the md5sum command. Because the settings outlive a test, the fixture
 * resets the device settings and languages afterwards, and tests that touch other global state put
 * it back themselves. The language is cached, so it needs a cache reset between a new setting and
 * the next question.
 */
#include "Runtime/DeviceInfo/DeviceInfo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/utsname.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/System/SCNetworkReachability.h"
#include "Platform/UIKit/UIApplication.h"

namespace
{
class DeviceInfoTest : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so a made-up model or language does not leak into the
    // next test.
    void TearDown() override
    {
        SetDeviceSettings(DeviceSettings());
        SetPreferredLanguages({});
    }

    // Starts from default settings, so nothing but the model and scale differs from the desktop
    // device.
    void UseModel(const char* machine, float scale = 1.0f)
    {
        DeviceSettings settings;
        settings.machine = machine;
        settings.screenScale = scale;
        SetDeviceSettings(settings);
    }
};

// Gives back the command's standard output, or an empty string when the pipe cannot be opened.
// Lines longer than the buffer arrive in pieces and are joined again by the appending.
std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), pipe))
        output += buffer;
    pclose(pipe);
    return output;
}

// What md5sum says of the text, as its 32 hex digits.
std::string Md5sumOf(const std::string& text)
{
    // printf adds no newline, so the digest covers the text alone. The text stands in single
    // quotes for the shell and must not contain one itself. The cut at 32 drops the file name
    // md5sum prints after the digest.
    return RunCommand("printf '%s' '" + text + "' | md5sum").substr(0, 32);
}

// True for an empty string as well, so callers check the length first.
bool IsLowerHex(const std::string& text)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

TEST_F(DeviceInfoTest, GenerationFromTheModelIdentifier)
{
    struct Case
    {
        const char* machine;
        int generation;
    };
    // An identifier has to match as a whole: "iPod1,10" is not taken for "iPod1,1" but falls to
    // 10003, the value for an iPod not in the list. Unlisted iPhones give 10001 and unlisted iPads
    // 10002. Names of no such family give 0, and so does "iphone3,1", because case matters.
    const Case cases[] = {
        { "iPhone1,1", 1 }, { "iPhone1,2", 2 }, { "iPhone2,1", 3 }, { "iPhone3,1", 8 }, { "iPhone3,3", 8 },
        { "iPhone4,1", 11 }, { "iPhone5,2", 13 }, { "iPod1,1", 4 }, { "iPod2,1", 5 }, { "iPod3,1", 6 },
        { "iPod4,1", 9 }, { "iPod5,1", 14 }, { "iPad1,1", 7 }, { "iPad2,1", 10 }, { "iPad2,4", 10 },
        { "iPad2,5", 15 }, { "iPad2,7", 15 }, { "iPad3,1", 12 }, { "iPad3,3", 12 }, { "iPad3,4", 16 },
        { "iPhone6,1", 10001 }, { "iPhone1,3", 10001 }, { "iPad4,1", 10002 }, { "iPad1,2", 10002 },
        { "iPod7,1", 10003 }, { "iPod1,10", 10003 }, { "x86_64", 0 }, { "i386", 0 }, { "iphone3,1", 0 },
    };
    for (const Case& c : cases)
    {
        UseModel(c.machine);
        EXPECT_EQ(GetDeviceGeneration(), c.generation) << c.machine;
    }
}

TEST_F(DeviceInfoTest, DefaultModelIsTheDesktopOne)
{
    SetDeviceSettings(DeviceSettings());
    EXPECT_EQ(GetDeviceSettings().machine, "x86_64");
    EXPECT_EQ(GetDeviceGeneration(), 0);
    EXPECT_EQ(GetDeviceDPI(), 160.0f);
}

TEST_F(DeviceInfoTest, DPIFromTheModelAndScale)
{
    struct Case
    {
        const char* machine;
        float scale;
        float dpi;
    };
    // The "iPad2,5" pair shows the scale at work: 167 at scale 1 and 167 * 2 = 334 at scale 2. The
    // results are compared exactly, with no tolerance.
    const Case cases[] = {
        { "iPad2,5", 2.0f, 334.0f }, { "iPad2,5", 1.0f, 167.0f }, { "iPad1,1", 1.0f, 130.0f },
        { "iPad3,1", 2.0f, 260.0f }, { "iPhone4,1", 2.0f, 320.0f }, { "x86_64", 1.0f, 160.0f },
    };
    for (const Case& c : cases)
    {
        UseModel(c.machine, c.scale);
        EXPECT_EQ(GetDeviceDPI(), c.dpi) << c.machine << " x" << c.scale;
    }
}

TEST_F(DeviceInfoTest, SystemLanguageFromThePreferredLanguages)
{
    struct Case
    {
        std::vector<std::string> languages;
        int code;
    };
    // Case and the region or script after the dash do not change these results. Old and new codes
    // for one language agree ("iw" and "he", "in" and "id"). Only the first entry counts: { "xx",
    // "en" } gives 40, the value for an unknown language, though the second entry is known.
    const Case cases[] = {
        { { "en-GB" }, 10 }, { { "sr-Latn" }, 31 }, { { "hr" }, 31 }, { { "EN" }, 10 }, { { "zh-Hans" }, 6 },
        { { "af" }, 0 }, { { "iw" }, 17 }, { { "he" }, 17 }, { { "in" }, 20 }, { { "id" }, 20 },
        { { "no" }, 26 }, { { "vi" }, 39 }, { { "xx", "en" }, 40 }, { { "e" }, 40 }, { { "" }, 40 },
    };
    for (const Case& c : cases)
    {
        SetPreferredLanguages(c.languages);
        // Without this each case after the first would get the first one's cached answer.
        ResetDeviceInfoCaches();
        EXPECT_EQ(GetSystemLanguage(), c.code) << c.languages[0];
    }
}

TEST_F(DeviceInfoTest, SystemLanguageIsWorkedOutOnce)
{
    SetPreferredLanguages({ "fr-FR" });
    ResetDeviceInfoCaches();
    EXPECT_EQ(GetSystemLanguage(), 14);
    // The new setting alone changes nothing; the answer stays 14 until the reset below lets it
    // become 15.
    SetPreferredLanguages({ "de-DE" });
    EXPECT_EQ(GetSystemLanguage(), 14);
    ResetDeviceInfoCaches();
    EXPECT_EQ(GetSystemLanguage(), 15);
}

TEST_F(DeviceInfoTest, MemorySizeIsTheWholeMemoryInMiB)
{
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    long long kilobytes = 0;
    // Each round reads the first word of a line; the ignore below drops the rest of the line
    // unless this is the wanted one.
    while (meminfo >> name)
    {
        if (name == "MemTotal:")
        {
            meminfo >> kilobytes;
            break;
        }
        meminfo.ignore(1 << 16, '\n');
    }
    // Still zero if the file or its entry was not found, which would make the comparison below
    // meaningless.
    ASSERT_GT(kilobytes, 0);
    // The file counts in KiB, so a shift by 10 gives MiB: 16777216 becomes 16384.
    EXPECT_EQ(GetSystemMemorySize(), int(kilobytes >> 10));
    // More than 4 GiB does not wrap around.
    if (kilobytes > (4ll << 20))
    {
        EXPECT_GT(GetSystemMemorySize(), 4096);
    }
}

TEST_F(DeviceInfoTest, IdentifierIsTheMD5OfTheInterfaceAddress)
{
    DeviceSettings settings;
    settings.networkInterface = "lo";
    SetDeviceSettings(settings);
    std::string identifier = GetDeviceUniqueIdentifier();
    ASSERT_EQ(identifier.size(), 32u);
    EXPECT_TRUE(IsLowerHex(identifier)) << identifier;
    // The loopback interface has an all-zero hardware address, which makes the hashed text the
    // same on any machine.
    EXPECT_EQ(identifier, Md5sumOf("00:00:00:00:00:00"));
    EXPECT_EQ(GetDeviceUniqueIdentifier(), identifier);
}

TEST_F(DeviceInfoTest, IdentifierOfTheDefaultInterface)
{
    SetDeviceSettings(DeviceSettings());
    std::string name = GetDeviceSettings().networkInterface;
    std::ifstream file("/sys/class/net/" + name + "/address");
    std::string address;
    // Reading with >> leaves out the newline at the end of the file, which would otherwise be
    // hashed too.
    if (!(file >> address))
        GTEST_SKIP() << "no network interface with a hardware address here";
    // The system file spells the address in lower case, while the identifier hashes it in upper
    // case. The cast keeps toupper within the range of values it accepts.
    for (char& c : address)
        c = char(toupper((unsigned char)c));
    EXPECT_EQ(GetDeviceUniqueIdentifier(), Md5sumOf(address)) << name << " " << address;
}

TEST_F(DeviceInfoTest, UnknownInterfaceGivesNoIdentifier)
{
    DeviceSettings settings;
    settings.networkInterface = "nope0";
    SetDeviceSettings(settings);
    // The error goes to standard output; capturing it lets the test count the attempts, one line
    // for each call.
    testing::internal::CaptureStdout();
    EXPECT_EQ(GetDeviceUniqueIdentifier(), "");
    // Not cached: asked again, it tries again.
    EXPECT_EQ(GetDeviceUniqueIdentifier(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: if_nametoindex error\nError: if_nametoindex error\n");
}

TEST_F(DeviceInfoTest, DeviceTextsAreSettingsWithSystemDefaults)
{
    SetDeviceSettings(DeviceSettings());
    utsname names;
    ASSERT_EQ(uname(&names), 0);
    char host[256] = {};
    // One byte is held back so that the zeroed buffer stays terminated even if a long name is cut.
    gethostname(host, sizeof(host) - 1);
    EXPECT_EQ(GetSystemName(), names.sysname);
    EXPECT_EQ(GetSystemVersion(), names.release);
    EXPECT_EQ(GetProcessorType(), names.machine);
    EXPECT_EQ(GetDeviceName(), host);
    EXPECT_EQ(GetDeviceModel(), "PC");
    EXPECT_EQ(GetOperatingSystem(), std::string(names.sysname) + " " + names.release);

    DeviceSettings settings;
    settings.deviceName = "Player's iPad";
    settings.deviceModel = "iPad";
    settings.systemName = "iPhone OS";
    settings.systemVersion = "4.3.5";
    SetDeviceSettings(settings);
    EXPECT_EQ(GetDeviceName(), "Player's iPad");
    EXPECT_EQ(GetDeviceModel(), "iPad");
    EXPECT_EQ(GetOperatingSystem(), "iPhone OS 4.3.5");
}

TEST_F(DeviceInfoTest, VersionsCompareNumerically)
{
    struct Case
    {
        const char* a;
        const char* b;
        int order;
    };
    // Numbers compare by value: 4.10 is above 4.9, and 4.03 equals 4.3. A version that ends first
    // is the lower one, as 4.3 against 4.3.1. The last pair is too long for a 64-bit integer and
    // differs in its final digit only.
    const Case cases[] = {
        { "4.3", "4.3", 0 }, { "4.3", "5.0", -1 }, { "4.10", "4.9", 1 }, { "4.3", "4.3.1", -1 },
        { "10.0", "9.9", 1 }, { "4.03", "4.3", 0 }, { "6.1.0-18-amd64", "6.0", 1 }, { "", "1", -1 },
        { "4.3a", "4.3b", -1 }, { "123456789012345678901", "123456789012345678900", 1 },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CompareVersionNumeric(c.a, c.b), c.order) << c.a << " vs " << c.b;
        // Swapping the arguments has to flip the sign, which covers the opposite order without
        // more table rows.
        EXPECT_EQ(CompareVersionNumeric(c.b, c.a), -c.order) << c.b << " vs " << c.a;
    }
}

TEST_F(DeviceInfoTest, OSVersionRangeIncludesTheMinimumOnly)
{
    struct Case
    {
        const char* version;
        bool inRange;
    };
    // The range is half open: 4.3 itself is in, 5.0 is out. 4.10 is in because its second part is
    // ten, not one.
    const Case cases[] = {
        { "4.3", true }, { "4.3.5", true }, { "4.10", true }, { "4.2.9", false }, { "5.0", false }, { "5.1", false },
    };
    for (const Case& c : cases)
    {
        DeviceSettings settings;
        settings.systemVersion = c.version;
        SetDeviceSettings(settings);
        EXPECT_EQ(IsOSVersionInRange("4.3", "5.0"), c.inRange) << c.version;
    }
}

TEST_F(DeviceInfoTest, BackupAttributeIsSetAndRemoved)
{
    // mkstemp overwrites the X's with a unique name, so this has to be a writable array. The
    // relative path puts the file in the working directory, whose file system decides whether
    // attributes work.
    char path[] = "vorna-backup-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    const char kName[] = "user.com.apple.MobileBackup";
    if (SetNoBackupAttribute(path) != 0)
    {
        // Saved first, because unlink may change errno.
        int error = errno;
        unlink(path);
        if (error == ENOTSUP)
            GTEST_SKIP() << "this file system has no extended attributes";
        FAIL() << "setxattr failed: " << error;
    }
    unsigned char value[4] = {};
    // The buffer has room for four bytes, so a result of 1 proves that the value is a single byte.
    EXPECT_EQ(getxattr(path, kName, value, sizeof(value)), 1);
    EXPECT_EQ(value[0], 1);
    EXPECT_EQ(ResetNoBackupAttribute(path), 0);
    EXPECT_EQ(getxattr(path, kName, value, sizeof(value)), -1);
    // With the attribute already gone, removing it again reports failure.
    EXPECT_EQ(ResetNoBackupAttribute(path), -1);
    unlink(path);
    EXPECT_EQ(SetNoBackupAttribute(path), -1);
}

TEST_F(DeviceInfoTest, ScreenCanDarkenByDefault)
{
    EXPECT_TRUE(GetScreenCanDarken());
    SetScreenCanDarken(false);
    EXPECT_FALSE(GetScreenCanDarken());
    // The setting is the application's idle timer flag seen the other way round: darkening allowed
    // means the timer is not disabled.
    EXPECT_TRUE(UIApplication::sharedApplication().isIdleTimerDisabled());
    SetScreenCanDarken(true);
    EXPECT_TRUE(GetScreenCanDarken());
    EXPECT_FALSE(UIApplication::sharedApplication().isIdleTimerDisabled());
    UIApplication::sharedApplication().setIdleTimerDisabled(true);
    EXPECT_FALSE(GetScreenCanDarken()) << "the application's idle timer is the one setting";
    // The fixture does not reset this flag, so the test leaves it as it found it.
    UIApplication::sharedApplication().setIdleTimerDisabled(false);
}

TEST_F(DeviceInfoTest, ReachabilityNeedsAnInterfaceThatIsUpWithAnAddress)
{
    struct Case
    {
        const char* name;
        std::vector<SCNetworkInterfaceState> interfaces;
        int expected;
    };
    const SCNetworkInterfaceState loopback{ "lo", true, true, true, true };
    const SCNetworkInterfaceState wired{ "eth0", true, true, false, true };
    // Each variant takes away one property of the working interface, so a case fails for that
    // reason alone.
    SCNetworkInterfaceState down = wired;
    down.up = false;
    SCNetworkInterfaceState notRunning = wired;
    notRunning.running = false;
    SCNetworkInterfaceState noAddress = wired;
    noAddress.hasAddress = false;
    const Case cases[] = {
        { "none", {}, kNotReachable },
        { "loopback only", { loopback }, kNotReachable },
        { "an interface up", { loopback, wired }, kReachableViaLocalAreaNetwork },
        { "down", { loopback, down }, kNotReachable },
        { "not running", { notRunning }, kNotReachable },
        { "no address", { noAddress }, kNotReachable },
        { "one of two up", { down, wired }, kReachableViaLocalAreaNetwork },
    };
    for (const Case& c : cases)
    {
        SetNetworkInterfacesForTests(c.interfaces);
        EXPECT_EQ(c.expected, GetInternetReachability()) << c.name;
        SCNetworkReachabilityFlags flags = 99;
        EXPECT_TRUE(SCNetworkReachabilityGetFlagsForZeroAddress(&flags));
        EXPECT_EQ(0u, flags & (kSCNetworkReachabilityFlagsIsWWAN | kSCNetworkReachabilityFlagsConnectionRequired)) << c.name;
    }
    // The list would otherwise stay in place after the test. An empty optional ends the override,
    // whereas an empty list is itself one of the cases.
    SetNetworkInterfacesForTests(std::nullopt);
}

TEST_F(DeviceInfoTest, CopyBufferIsSharedBetweenThreads)
{
    EXPECT_EQ(GetSystemCopyBuffer(), "");
    std::thread writer([] { SetSystemCopyBuffer("copied \xe2\x82\xac"); });
    // Joining before the read makes the write complete and visible to this thread.
    writer.join();
    EXPECT_EQ(GetSystemCopyBuffer(), "copied \xe2\x82\xac");
    // The buffer is global, and the first check above needs it empty when the test is repeated in
    // one process.
    SetSystemCopyBuffer("");
}
}
