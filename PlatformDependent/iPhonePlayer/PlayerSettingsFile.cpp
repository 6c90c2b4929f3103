/*
 * Reads the player's "key = value" settings file into a struct that starts out with the defaults.
 * The text is loaded whole, then handled line by line: comment cut off, blanks trimmed, split at
 * the first "=", and matched against the known keys. Nothing here aborts on bad input; each
 * complaint goes into the problems list and parsing moves on to the next line.
 */
#include "PlatformDependent/iPhonePlayer/PlayerSettingsFile.h"

#include <errno.h>
#include <stdlib.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Foundation/UserDefaults.h"

namespace
{
const off_t kMaxSettingsBytes = 64 * 1024;

std::string Trimmed(const std::string& text)
{
    // Newlines are not in the set because the caller has already split the text at them. A "\r"
    // is, so files with Windows line ends parse the same.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool IsHexKey(const std::string& text)
{
    if (text.size() != 64)
        return false;
    for (char c : text)
    {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// The whole file when it is a regular file of a sane size; else why not (empty when it is missing).
bool ReadSettingsText(const std::string& path, std::string& text, std::string& problem)
{
    // O_NONBLOCK keeps the open from hanging when the path is a FIFO with no writer; such a file
    // is then turned down below.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno != ENOENT)
            problem = path + ": cannot be read (" + strerror(errno) + ")";
        return false;
    }
    struct stat info;
    // Checked on the open descriptor, not the path, so the file examined is the one that gets
    // read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxSettingsBytes)
    {
        problem = path + ": not a regular file of at most 64 KiB; the defaults are used";
        close(fd);
        return false;
    }
    char buffer[4096];
    ssize_t got;
    // The size is tested again here because the file may grow after fstat; reading stops at most
    // one buffer beyond 64 KiB.
    while ((got = read(fd, buffer, sizeof(buffer))) > 0 && text.size() <= size_t(kMaxSettingsBytes))
        text.append(buffer, size_t(got));
    close(fd);
    return true;
}
} // namespace

std::string PlayerSettingsFile::DefaultPath()
{
    // Swaps the last path component: "/data/prefs" gives "/data/PlayerSettings". Without a slash
    // the result is empty, which Read takes as no file and answers with plain defaults.
    const std::string preferences = UserDefaults::GetStandardPath();
    const size_t slash = preferences.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return preferences.substr(0, slash + 1) + "PlayerSettings";
}

PlayerSettingsFile PlayerSettingsFile::Read(const std::string& path)
{
    PlayerSettingsFile settings;
    std::string text, problem;
    if (path.empty() || !ReadSettingsText(path, text, problem))
    {
        if (!problem.empty())
            settings.problems.push_back(problem);
        return settings;
    }
    size_t at = 0;
    for (int lineNumber = 1; at < text.size(); lineNumber++)
    {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        // Steps over the newline. After a last line without one, this lands past the end and stops
        // the loop.
        at = end + 1;
        const size_t hash = line.find('#');
        // Applies anywhere in the line, so a value, including a file path, cannot contain "#".
        if (hash != std::string::npos)
            line.erase(hash);
        line = Trimmed(line);
        if (line.empty())
            continue;
        const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
        {
            settings.problems.push_back(where + "expected \"key = value\"");
            continue;
        }
        const std::string key = Trimmed(line.substr(0, equals));
        const std::string value = Trimmed(line.substr(equals + 1));
        if (key == "pinnedServerKey")
        {
            // A pin that is no key still pins: no secure connection meets it.
            if (!value.empty() && !IsHexKey(value))
                settings.problems.push_back(where + "pinnedServerKey is not 64 hexadecimal digits: every secure connection will be refused");
            settings.pinnedServerKey = value;
        }
        else if (key == "imagePixelLimit" || key == "downloadByteLimit")
        {
            char* rest = nullptr;
            // strtoull reports overflow only through errno and never resets it, so an old error
            // would otherwise reject a good number.
            errno = 0;
            const unsigned long long number = strtoull(value.c_str(), &rest, 10);
            // The sign needs its own test because strtoull accepts "-1" and wraps it to a huge
            // value. "12k" fails on the leftover "k", and "0" is refused because zero stands for
            // the default.
            if (value.empty() || *rest != '\0' || errno != 0 || number == 0 || value[0] == '-')
                settings.problems.push_back(where + key + " is not a positive whole number; the default is used");
            else
                (key == "imagePixelLimit" ? settings.imagePixelLimit : settings.downloadByteLimit) = number;
        }
        else if (key == "trustedCertificatesFile")
            settings.trustedCertificatesFile = value;
        else
            settings.problems.push_back(where + "unknown setting \"" + key + "\"");
    }
    return settings;
}
