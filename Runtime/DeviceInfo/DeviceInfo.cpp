#include "Runtime/DeviceInfo/DeviceInfo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <mutex>
#include <net/if.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/System/MD5.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/System/SCNetworkReachability.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Unprivileged programs may only use the "user." namespace of extended attributes.
const char kNoBackupAttribute[] = "user.com.apple.MobileBackup";

std::mutex gDeviceInfoMutex;
DeviceSettings gSettings;
bool gSettingsResolved = false;
int gGeneration = -1;
int gLanguage = -1;
int gMemorySize = 0;
std::string gUniqueIdentifier;
std::string gCopyBuffer;

std::string FirstHardwareInterface()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return std::string();
    std::string best;
    int bestIndex = 0;
    for (ifaddrs* a = list; a; a = a->ifa_next)
    {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || (a->ifa_flags & IFF_LOOPBACK))
            continue;
        const sockaddr_ll* link = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        if (link->sll_halen != 6)
            continue;
        bool allZero = true;
        for (int i = 0; i < 6; ++i)
            allZero = allZero && link->sll_addr[i] == 0;
        if (!allZero && (best.empty() || link->sll_ifindex < bestIndex))
        {
            best = a->ifa_name;
            bestIndex = link->sll_ifindex;
        }
    }
    freeifaddrs(list);
    return best;
}

void ResolveSettingsLocked()
{
    if (gSettingsResolved)
        return;
    utsname names;
    bool haveNames = uname(&names) == 0;
    DeviceSettings& s = gSettings;
    if (s.machine.empty())
        s.machine = "x86_64";
    if (s.deviceName.empty())
    {
        char host[256] = {};
        if (gethostname(host, sizeof(host) - 1) == 0)
            s.deviceName = host;
    }
    if (s.deviceModel.empty())
        s.deviceModel = "PC";
    if (s.systemName.empty() && haveNames)
        s.systemName = names.sysname;
    if (s.systemVersion.empty() && haveNames)
        s.systemVersion = names.release;
    if (s.processorType.empty() && haveNames)
        s.processorType = names.machine;
    if (s.networkInterface.empty())
    {
        s.networkInterface = FirstHardwareInterface();
        if (s.networkInterface.empty())
            s.networkInterface = "en0";
    }
    if (s.screenScale <= 0.0f)
        s.screenScale = 1.0f;
    gSettingsResolved = true;
}

DeviceSettings Settings()
{
    std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
    ResolveSettingsLocked();
    return gSettings;
}

int GenerationFromModel(const std::string& model)
{
    struct Row
    {
        const char* text;
        bool exact;
        int code;
    };
    static const Row kRows[] = {
        { "iPhone1,1", true, 1 }, { "iPhone1,2", true, 2 }, { "iPhone2,1", true, 3 },
        { "iPhone3,", false, 8 }, { "iPhone4,", false, 11 }, { "iPhone5,", false, 13 },
        { "iPod1,1", true, 4 }, { "iPod2,1", true, 5 }, { "iPod3,1", true, 6 },
        { "iPod4,1", true, 9 }, { "iPod5,", false, 14 }, { "iPad1,1", true, 7 },
    };
    for (const Row& row : kRows)
        if (row.exact ? model == row.text : BeginsWith(model, row.text))
            return row.code;
    if (BeginsWith(model, "iPad2,"))
        return std::atoi(model.c_str() + 6) <= 4 ? 10 : 15;
    if (BeginsWith(model, "iPad3,"))
        return std::atoi(model.c_str() + 6) <= 3 ? 12 : 16;
    if (BeginsWith(model, "iPhone"))
        return 10001;
    if (BeginsWith(model, "iPad"))
        return 10002;
    if (BeginsWith(model, "iPod"))
        return 10003;
    return 0;
}

int LanguageFromCode(const std::string& language)
{
    // In the order they are tried.
    static const struct { const char* code; int result; } kCodes[] = {
        { "af", 0 }, { "ar", 1 }, { "eu", 2 }, { "be", 3 }, { "bg", 4 }, { "ca", 5 }, { "zh", 6 },
        { "hr", 31 }, { "cs", 7 }, { "da", 8 }, { "nl", 9 }, { "en", 10 }, { "et", 11 }, { "fo", 12 },
        { "fi", 13 }, { "fr", 14 }, { "de", 15 }, { "el", 16 }, { "he", 17 }, { "iw", 17 }, { "hu", 18 },
        { "is", 19 }, { "id", 20 }, { "in", 20 }, { "it", 21 }, { "ja", 22 }, { "ko", 23 }, { "lv", 24 },
        { "lt", 25 }, { "no", 26 }, { "pl", 27 }, { "pt", 28 }, { "ro", 29 }, { "ru", 30 }, { "sr", 31 },
        { "sk", 32 }, { "sl", 33 }, { "es", 34 }, { "sv", 35 }, { "th", 36 }, { "tr", 37 }, { "uk", 38 },
        { "vi", 39 },
    };
    // A text shorter than two characters matches nothing.
    if (language.size() < 2)
        return 40;
    for (const auto& entry : kCodes)
        if (strncasecmp(language.c_str(), entry.code, 2) == 0)
            return entry.result;
    return 40;
}

std::string IdentifierFromInterface(const std::string& name)
{
    unsigned index = if_nametoindex(name.c_str());
    if (index == 0)
    {
        printf("Error: if_nametoindex error\n");
        return std::string();
    }
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
    {
        printf("Error: sysctl, take 1\n");
        return std::string();
    }
    const sockaddr_ll* found = nullptr;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next)
    {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET)
            continue;
        const sockaddr_ll* link = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        if (unsigned(link->sll_ifindex) == index && link->sll_halen >= 6)
            found = link;
    }
    if (!found)
    {
        freeifaddrs(list);
        printf("Error: sysctl, take 2");
        return std::string();
    }
    const unsigned char* b = found->sll_addr;
    char text[18];
    snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
    freeifaddrs(list);
    return MD5HexString(text, std::strlen(text));
}
}

DeviceSettings GetDeviceSettings()
{
    return Settings();
}

void SetDeviceSettings(const DeviceSettings& settings)
{
    {
        std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
        gSettings = settings;
        gSettingsResolved = false;
    }
    ResetDeviceInfoCaches();
}

void ResetDeviceInfoCaches()
{
    std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
    gGeneration = -1;
    gLanguage = -1;
    gMemorySize = 0;
    gUniqueIdentifier.clear();
}

int GetDeviceGeneration()
{
    std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
    if (gGeneration < 0)
    {
        ResolveSettingsLocked();
        gGeneration = GenerationFromModel(gSettings.machine);
    }
    return gGeneration;
}

float GetDeviceDPI()
{
    DeviceSettings s = Settings();
    float base = 160.0f;
    if (BeginsWith(s.machine.substr(0, 10), "iPad"))
        base = GetDeviceGeneration() == 15 ? 167.0f : 130.0f;
    return base * s.screenScale;
}

int GetSystemLanguage()
{
    {
        std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
        if (gLanguage >= 0)
            return gLanguage;
    }
    std::vector<std::string> languages = UserDefaults::Standard().StringArrayForKey("AppleLanguages");
    int result = languages.empty() ? 40 : LanguageFromCode(languages[0]);
    std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
    gLanguage = result;
    return gLanguage;
}

std::string GetDeviceName()
{
    return Settings().deviceName;
}

std::string GetDeviceModel()
{
    return Settings().deviceModel;
}

std::string GetSystemName()
{
    return Settings().systemName;
}

std::string GetSystemVersion()
{
    return Settings().systemVersion;
}

std::string GetOperatingSystem()
{
    DeviceSettings s = Settings();
    return s.systemName + " " + s.systemVersion;
}

std::string GetProcessorType()
{
    return Settings().processorType;
}

int GetSystemMemorySize()
{
    std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
    if (gMemorySize == 0)
    {
        long pages = sysconf(_SC_PHYS_PAGES);
        long pageSize = sysconf(_SC_PAGESIZE);
        if (pages > 0 && pageSize > 0)
            gMemorySize = int((unsigned long long)pages * (unsigned long long)pageSize >> 20);
    }
    return gMemorySize;
}

std::string GetDeviceUniqueIdentifier()
{
    std::string name;
    {
        std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
        if (!gUniqueIdentifier.empty())
            return gUniqueIdentifier;
        ResolveSettingsLocked();
        name = gSettings.networkInterface;
    }
    std::string identifier = IdentifierFromInterface(name);
    std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
    gUniqueIdentifier = identifier;
    return identifier;
}

int GetInternetReachability()
{
    SCNetworkReachabilityFlags flags = 0;
    if (!SCNetworkReachabilityGetFlagsForZeroAddress(&flags))
        return kNotReachable;
    const bool wwan = (flags & kSCNetworkReachabilityFlagsIsWWAN) != 0;
    if ((flags & kSCNetworkReachabilityFlagsReachable) && (!(flags & kSCNetworkReachabilityFlagsConnectionRequired) || wwan))
        return wwan ? kReachableViaCarrierDataNetwork : kReachableViaLocalAreaNetwork;
    return kNotReachable;
}

// The application's idle timer: disabled while the screen may not darken.
void SetScreenCanDarken(bool canDarken)
{
    UIApplication::sharedApplication().setIdleTimerDisabled(!canDarken);
}

bool GetScreenCanDarken()
{
    return !UIApplication::sharedApplication().isIdleTimerDisabled();
}

int CompareVersionNumeric(const char* a, const char* b)
{
    return NSStringCompareNumeric(a ? a : "", b ? b : "");
}

bool IsOSVersionInRange(const char* minimum, const char* maximum)
{
    std::string version = GetSystemVersion();
    return CompareVersionNumeric(version.c_str(), minimum) >= 0 &&
           CompareVersionNumeric(version.c_str(), maximum) < 0;
}

int SetNoBackupAttribute(const char* path)
{
    const unsigned char value = 1;
    return setxattr(path, kNoBackupAttribute, &value, 1, 0);
}

int ResetNoBackupAttribute(const char* path)
{
    return removexattr(path, kNoBackupAttribute);
}

std::string GetSystemCopyBuffer()
{
    std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
    return gCopyBuffer;
}

void SetSystemCopyBuffer(const std::string& text)
{
    std::lock_guard<std::mutex> lock(gDeviceInfoMutex);
    gCopyBuffer = text;
}
