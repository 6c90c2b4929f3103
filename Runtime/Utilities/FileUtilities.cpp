#include "Runtime/Utilities/FileUtilities.h"

#include "Platform/System/SystemFolders.h"
#include "Runtime/Utilities/File.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/Word.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

static std::string& CurrentDirectory()
{
    static std::string directory;
    return directory;
}

bool IsAbsoluteFilePath(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

std::string GetCurrentDirectory()
{
    return CurrentDirectory();
}

void SetCurrentDirectory(const std::string& path)
{
    CurrentDirectory() = path;
}

std::string PathToAbsolutePath(const std::string& path)
{
    if (IsAbsoluteFilePath(path))
        return path;
    return AppendPathName(CurrentDirectory(), path);
}

// Opens a regular file for reading whole and measures it.
static FILE* OpenForWholeRead(const std::string& path, int64_t* size, std::string* error)
{
    FILE* stream = OpenFileWithMode(path, kReadPermission, error);
    if (stream == nullptr)
        return nullptr;
    if (fseeko(stream, 0, SEEK_END) != 0 || (*size = (int64_t)ftello(stream)) < 0 || fseeko(stream, 0, SEEK_SET) != 0)
    {
        if (error != nullptr)
            *error = strerror(errno);
        fclose(stream);
        return nullptr;
    }
    return stream;
}

int64_t GetFileLength(const std::string& path)
{
    int64_t size = 0;
    FILE* stream = OpenForWholeRead(path, &size, nullptr);
    if (stream == nullptr)
        return 0;
    fclose(stream);
    return size;
}

bool ReadStringFromFile(std::string* data, const std::string& path, std::string* error)
{
    int64_t size = 0;
    FILE* stream = OpenForWholeRead(path, &size, error);
    if (stream == nullptr)
        return false;
    data->assign((size_t)size, '\0');
    size_t count = size > 0 ? fread(&(*data)[0], 1, (size_t)size, stream) : 0;
    std::string reason = ferror(stream) != 0 ? strerror(errno) : "the file became shorter while it was read";
    fclose(stream);
    if (count < (size_t)size)
    {
        if (error != nullptr)
            *error = reason;
        data->clear();
        return false;
    }
    return true;
}

bool ReadFromFile(const std::string& path, void* buffer, int flag, size_t length)
{
    int64_t size = 0;
    FILE* stream = OpenForWholeRead(path, &size, nullptr);
    if (stream == nullptr)
        return false;
    bool ok = size >= 0 && (uint64_t)size >= length && fread(buffer, 1, length, stream) == length;
    fclose(stream);
    return ok;
}

bool WriteBytesToFile(const void* data, size_t length, const std::string& path)
{
    File file;
    if (!file.Open(path, kWritePermission, 0))
        return false;
    bool written = file.Write(data, length);
    bool closed = file.Close();
    return written && closed;
}

static bool StatPath(const std::string& path, struct stat* status)
{
    return stat(PathToAbsolutePath(path).c_str(), status) == 0;
}

bool IsFileCreated(const std::string& path)
{
    struct stat status;
    return StatPath(path, &status) && S_ISREG(status.st_mode);
}

bool IsDirectoryCreated(const std::string& path)
{
    struct stat status;
    return StatPath(path, &status) && S_ISDIR(status.st_mode);
}

bool CreateDirectory(const std::string& path)
{
    if (IsFileCreated(path))
        return false;
    if (IsDirectoryCreated(path))
        return true;
    return mkdir(PathToAbsolutePath(path).c_str(), 0755) == 0;
}

bool CreateDirectoryRecursive(const std::string& path)
{
    std::string absolute = PathToAbsolutePath(path);
    if (IsDirectoryCreated(absolute))
        return true;
    if (absolute.empty() || IsFileCreated(absolute))
        return false;
    std::string parent = DeleteLastPathNameComponent(absolute);
    if (!parent.empty() && parent != absolute && !CreateDirectoryRecursive(parent))
        return false;
    mkdir(absolute.c_str(), 0755);
    return IsDirectoryCreated(absolute);
}

static bool DeleteRecursive(const std::string& path)
{
    struct stat status;
    if (lstat(path.c_str(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode))
        return unlink(path.c_str()) == 0;
    DIR* directory = opendir(path.c_str());
    if (directory == nullptr)
        return false;
    bool ok = true;
    while (dirent* entry = readdir(directory))
    {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
            continue;
        if (!DeleteRecursive(AppendPathName(path, entry->d_name)))
        {
            ok = false;
            break;
        }
    }
    closedir(directory);
    return ok && rmdir(path.c_str()) == 0;
}

bool DeleteFileOrDirectory(const std::string& path)
{
    return DeleteRecursive(PathToAbsolutePath(path));
}

bool IsIgnoredFileName(const char* name)
{
    size_t length = strlen(name);
    if (length == 0 || name[0] == '.' || name[length - 1] == '~')
        return true;
    if (StrICmp(name, "cvs") == 0)
        return true;
    return length >= 4 && StrICmp(name + length - 4, ".tmp") == 0;
}

bool GetFolderContentsAtPath(const std::string& path, std::set<std::string>& paths)
{
    DIR* directory = opendir(PathToAbsolutePath(path).c_str());
    if (directory == nullptr)
        return false;
    while (dirent* entry = readdir(directory))
    {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0 || IsIgnoredFileName(entry->d_name))
            continue;
        paths.insert(AppendPathName(path, entry->d_name));
    }
    closedir(directory);
    return true;
}

static bool IsInUse(const std::string& path, bool isEntry)
{
    if (IsDirectoryCreated(path))
    {
        // A linked folder inside the tree is not followed, so link cycles end.
        struct stat status;
        if (isEntry && lstat(PathToAbsolutePath(path).c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            return false;
        std::set<std::string> entries;
        GetFolderContentsAtPath(path, entries);
        for (const std::string& entry : entries)
        {
            if (IsInUse(entry, true))
                return true;
        }
        return false;
    }
    if (IsFileCreated(path))
    {
        File file;
        if (!file.Open(path, kReadPermission, 0))
            return true;
        bool locked = LockFile(file, kLockExclusive, false);
        if (locked)
            LockFile(file, kUnlock, false);
        file.Close();
        return !locked;
    }
    return false;
}

bool IsFileOrDirectoryInUse(const std::string& path)
{
    return IsInUse(path, false);
}

std::string GetDataFolder()
{
    return AppendPathName(GetBundlePath(), "Data");
}

std::string GetStreamingAssetsFolder()
{
    return AppendPathName(GetDataFolder(), "Raw");
}

static std::string MadeFolder(const std::string& folder)
{
    if (folder.empty())
        return std::string();
    return CreateDirectoryRecursive(folder) ? folder : std::string();
}

std::string GetTemporaryCacheFolder()
{
    return MadeFolder(GetCachesFolder());
}

// Why a folder could not be made: the nearest part of its path that is there and what it is.
static std::string FolderFailure(const std::string& folder)
{
    std::string path = PathToAbsolutePath(folder);
    while (!path.empty())
    {
        struct stat status;
        if (stat(path.c_str(), &status) == 0)
            return S_ISDIR(status.st_mode) ? path + " is a folder that cannot be written" : path + " is a file";
        const std::string parent = DeleteLastPathNameComponent(path);
        if (parent == path)
            break;
        path = parent;
    }
    return "no part of its path exists";
}

std::string GetPersistentDataFolder()
{
    return MadeFolder(GetDocumentsFolder());
}

std::string PersistentDataFolderFailure()
{
    const std::string folder = GetDocumentsFolder();
    if (folder.empty() || !MadeFolder(folder).empty())
        return std::string();
    return "The data folder " + folder + " cannot be made (" + FolderFailure(folder) + "): nothing can be saved";
}
