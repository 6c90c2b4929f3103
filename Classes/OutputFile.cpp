/*
 * Makes user-typed paths absolute, checks that a file can be created at a path, and replaces files
 * by way of a temporary one. A writer calls CreateTemporaryBeside, fills and closes the
 * descriptor, then passes the temporary's name to ReplaceWithTemporary, which renames it over the
 * destination. Keeping both names in one folder lets a single rename do the swap, so a reader sees
 * the old file or the new one. Failures come back as a phrase in reason for the caller to put
 * after the path.
 */
#include "Classes/OutputFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
// Folder and last name of a path without trailing slashes; the folder of "name" is ".".
void SplitPath(const std::string& path, std::string* folder, std::string* name)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
    {
        *folder = ".";
        *name = path;
        return;
    }
    *folder = slash == 0 ? "/" : path.substr(0, slash);
    *name = path.substr(slash + 1);
}

// Empty when realpath fails, as it does for a path that does not exist; callers test for that.
std::string Resolved(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // The root already ends in a slash, so "/" and "a" give "/a" and not "//a".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string ErrnoText(int error)
{
    return std::strerror(error);
}
}

std::string AbsolutePathFromWorkingFolder(const std::string& path)
{
    if (path.empty())
        return path;
    std::string joined = path;
    if (path[0] != '/')
    {
        char working[PATH_MAX];
        if (getcwd(working, sizeof(working)))
            joined = JoinPath(working, path);
    }
    const std::string resolved = Resolved(joined);
    if (!resolved.empty())
        return resolved;
    // The whole path did not resolve, usually because the file is still to be created, so only its
    // folder is resolved. If /tmp/link points to /data, "/tmp/link/new.txt" becomes
    // "/data/new.txt".
    std::string folder, name;
    SplitPath(RemoveDotPathNameComponents(joined), &folder, &name);
    const std::string resolvedFolder = name == ".." ? std::string() : Resolved(folder);
    return resolvedFolder.empty() ? RemoveDotPathNameComponents(joined) : JoinPath(resolvedFolder, name);
}

bool CheckOutputFilePath(const std::string& path, std::string* reason)
{
    std::string folder, name;
    SplitPath(path, &folder, &name);
    // A trailing slash ends up here: "out/" splits into "out" and an empty name.
    if (name.empty() || name == "." || name == "..")
    {
        *reason = "it names a folder, not a file";
        return false;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0)
    {
        *reason = errno == ENOENT ? "its folder " + folder + " does not exist"
                                  : "its folder " + folder + " cannot be reached (" + ErrnoText(errno) + ")";
        return false;
    }
    if (!S_ISDIR(info.st_mode))
    {
        *reason = folder + " is not a folder";
        return false;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0)
    {
        *reason = "its folder " + folder + " cannot be written into (" + ErrnoText(errno) + ")";
        return false;
    }
    // lstat looks at the link itself, so a symbolic link is refused even when it leads to a
    // regular file.
    if (lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    {
        *reason = S_ISDIR(info.st_mode) ? "it is a folder" : "it is there and is not a regular file";
        return false;
    }
    return true;
}

int CreateTemporaryBeside(const std::string& path, std::string* temporary, std::string* reason)
{
    std::string folder, name;
    SplitPath(path, &folder, &name);
    std::string pattern = JoinPath(folder, "." + name + ".XXXXXX");
    // mkostemp overwrites the six X characters in place, so pattern holds the real file name
    // afterwards.
    const int fd = mkostemp(&pattern[0], O_CLOEXEC);
    if (fd < 0)
    {
        *reason = "no temporary file in " + folder + " (" + ErrnoText(errno) + ")";
        return -1;
    }
    // mkostemp creates the file with mode 0600, which the rename would carry over to the finished
    // file.
    fchmod(fd, 0644);
    *temporary = pattern;
    return fd;
}

bool ReplaceWithTemporary(const std::string& temporary, const std::string& path, std::string* reason)
{
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    {
        unlink(temporary.c_str());
        *reason = "it is there and is not a regular file";
        return false;
    }
    // The error text is taken before unlink, which may change errno.
    if (rename(temporary.c_str(), path.c_str()) != 0)
    {
        *reason = ErrnoText(errno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
