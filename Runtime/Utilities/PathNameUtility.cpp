/*
 * Joins, splits and compares path names purely as text, without touching the file system.
 * Extension and last-component lookups scan backwards in pointer versions that return a position
 * inside the caller's buffer; the std::string versions copy from there to the end. The functions
 * share no state, and ConvertSeparatorsToUnix is the one that edits its argument in place.
 */
#include "Runtime/Utilities/PathNameUtility.h"

#include "Runtime/Utilities/Word.h"

std::string AppendPathName(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    bool aEnds = a.back() == '/';
    bool bBegins = b.front() == '/';
    std::string result;
    result.reserve(a.size() + b.size() + 1);
    result += a;
    // Drops one of the two slashes: "a/" and "/b" give "a/b".
    if (aEnds && bBegins)
        result.append(b, 1, std::string::npos);
    else if (aEnds || bBegins)
        result += b;
    else
    {
        result += '/';
        result += b;
    }
    return result;
}

std::string AppendPathNameExtension(const std::string& name, const std::string& extension)
{
    if (extension.empty())
        return name;
    std::string result;
    result.reserve(name.size() + extension.size() + 1);
    result += name;
    result += '.';
    result += extension;
    return result;
}

const char* GetPathNameExtension(const char* path, size_t length)
{
    for (size_t i = length; i > 0; --i)
    {
        char c = path[i - 1];
        // A dot in a folder name is not an extension: "a.b/c" stops here and yields the empty end
        // of the path.
        if (c == '/')
            break;
        if (c == '.')
            return path + i;
    }
    return path + length;
}

std::string GetPathNameExtension(const std::string& path)
{
    return std::string(GetPathNameExtension(path.data(), path.size()), path.data() + path.size());
}

std::string DeletePathNameExtension(const std::string& path)
{
    size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return path;
    size_t slash = path.rfind('/');
    // The last dot lies in a folder name, as in "a.b/c", so there is nothing to cut.
    if (slash != std::string::npos && dot < slash)
        return path;
    return path.substr(0, dot);
}

// A path ending in '/' has an empty last component, so the result is then path + length.
const char* GetLastPathNameComponent(const char* path, size_t length)
{
    for (size_t i = length; i > 0; --i)
    {
        if (path[i - 1] == '/')
            return path + i;
    }
    return path;
}

std::string GetLastPathNameComponent(const std::string& path)
{
    return std::string(GetLastPathNameComponent(path.data(), path.size()), path.data() + path.size());
}

std::string DeleteLastPathNameComponent(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return path.substr(0, slash);
}

void ConvertSeparatorsToUnix(std::string& path)
{
    for (char& c : path)
    {
        if (c == '\\')
            c = '/';
    }
}

bool StartsWithPath(const std::string& path, const std::string& folder)
{
    if (folder.size() > path.size())
        return false;
    for (size_t i = 0; i < folder.size(); ++i)
    {
        if (ToLower(path[i]) != ToLower(folder[i]))
            return false;
    }
    // The match must end at a component boundary: folder "a/b" accepts "a/b/c" but not "a/bc". The
    // size test comes first, which keeps the index inside path.
    return path.size() == folder.size() || folder.empty() || path[folder.size()] == '/';
}

// Rebuilds the path from its kept components, so "/a/./b//" becomes "/a/b".
std::string RemoveDotPathNameComponents(const std::string& path)
{
    const bool absolute = !path.empty() && path[0] == '/';
    std::string clean;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        // The whole component is compared, so ".." and names such as ".x" stay.
        if (end > start && path.compare(start, end - start, ".") != 0)
        {
            if (absolute || !clean.empty())
                clean += '/';
            clean.append(path, start, end - start);
        }
        start = end + 1;
    }
    if (clean.empty())
        return absolute ? "/" : ".";
    return clean;
}
