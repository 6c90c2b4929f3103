/*
 * Keeps a log of requested URLs and, when an opener program is set, starts that program with the
 * URL. One mutex guards both the log and the opener name, so these functions may be called from
 * different threads. A request is recorded before it is filtered, so refused URLs appear in the
 * log too.
 */
#include "PlatformDependent/iPhonePlayer/OpenURL.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <thread>

#include "Runtime/Utilities/LogAssert.h"

extern char** environ;

namespace
{
std::mutex gOpenURLMutex;
std::string gOpener;
std::vector<std::string> gOpened;

bool IsSafeToHandOver(const std::string& url)
{
    // Unsigned, so bytes from 0x80 up compare as large values and are refused instead of turning
    // negative.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f)
            return false;
    for (const char* scheme : { "http://", "https://", "mailto:" })
        if (url.size() > std::strlen(scheme) && strncasecmp(url.c_str(), scheme, std::strlen(scheme)) == 0)
            return true;
    return false;
}

void HandOver(const std::string& program, const std::string& url)
{
    // argv takes writable char pointers, hence the local copies.
    std::string argument0 = program;
    std::string argument1 = url;
    char* argv[] = { &argument0[0], &argument1[0], nullptr };
    pid_t pid;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0)
    {
        ConsolePrintf("OpenURL: could not start %s: %s\n", program.c_str(), std::strerror(error));
        return;
    }
    // Reaped in the background so the opener never lingers as a zombie.
    std::thread([pid] {
        // The exit status is discarded; only a failed start is reported.
        int status;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
}
}

void OpenURL(const std::string& url)
{
    // Copied under the lock so that logging and starting the process happen without holding it.
    std::string opener;
    {
        std::lock_guard<std::mutex> lock(gOpenURLMutex);
        gOpened.push_back(url);
        opener = gOpener;
    }
    ConsolePrintf("OpenURL: %s\n", url.c_str());
    if (opener.empty())
        return;
    if (!IsSafeToHandOver(url))
    {
        ConsolePrintf("OpenURL: not handed to %s (only http, https and mailto URLs are)\n", opener.c_str());
        return;
    }
    HandOver(opener, url);
}

void SetURLOpener(const std::string& program)
{
    std::lock_guard<std::mutex> lock(gOpenURLMutex);
    gOpener = program;
}

std::string GetURLOpener()
{
    std::lock_guard<std::mutex> lock(gOpenURLMutex);
    return gOpener;
}

std::vector<std::string> GetOpenedURLs()
{
    std::lock_guard<std::mutex> lock(gOpenURLMutex);
    return gOpened;
}

void ClearOpenedURLs()
{
    std::lock_guard<std::mutex> lock(gOpenURLMutex);
    gOpened.clear();
}
