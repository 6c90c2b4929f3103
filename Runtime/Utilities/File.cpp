#include "Runtime/Utilities/File.h"

#include "Platform/System/FileKind.h"
#include "Runtime/Threads/Base/ThreadBase.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

static FILE* FailOpen(std::string* error, const std::string& reason)
{
    if (error != nullptr)
        *error = reason;
    return nullptr;
}

FILE* OpenFileWithMode(const std::string& path, int permission, std::string* error)
{
    static const char* const kModes[] = {"rb", "wb", "r+b", "ab"};
    static const int kFlags[] = {O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC, O_RDWR, O_WRONLY | O_CREAT | O_APPEND};
    if (permission < kReadPermission || permission > kAppendPermission)
        return FailOpen(error, "unknown open mode " + std::to_string(permission));
    std::string absolute = PathToAbsolutePath(path);
    // Without O_NONBLOCK, opening a FIFO waits until something opens its other end.
    int fd = open(absolute.c_str(), kFlags[permission] | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        int saved = errno;
        struct stat status;
        if (saved == ENXIO && stat(absolute.c_str(), &status) == 0 && S_ISFIFO(status.st_mode))
            return FailOpen(error, "a FIFO that nothing reads");
        if (saved == EISDIR)
            return FailOpen(error, "a folder, not a regular file");
        return FailOpen(error, strerror(saved));
    }
    struct stat status;
    if (fstat(fd, &status) != 0)
    {
        std::string reason = strerror(errno);
        close(fd);
        return FailOpen(error, reason);
    }
    // A device or FIFO read as a data file blocks or never ends; a folder reads as nothing.
    if ((permission == kReadPermission || permission == kReadWritePermission) && !S_ISREG(status.st_mode))
    {
        close(fd);
        return FailOpen(error, std::string(NonRegularFileKind(status.st_mode)) + ", not a regular file");
    }
    int flags = fcntl(fd, F_GETFL);
    FILE* stream = flags != -1 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? fdopen(fd, kModes[permission]) : nullptr;
    if (stream == nullptr)
    {
        std::string reason = strerror(errno);
        close(fd);
        return FailOpen(error, reason);
    }
    return stream;
}

File::File()
    : m_Position(0)
    , m_File(nullptr)
{
}

bool File::Open(const std::string& path, int permission, int options)
{
    Close();
    m_Path = path;
    m_OpenError.clear();
    const int attempts = (options & kRetryOnOpenFail) ? 5 : 1;
    for (int attempt = 1; attempt <= attempts; ++attempt)
    {
        m_File = OpenFileWithMode(path, permission, &m_OpenError);
        m_Position = 0;
        if (m_File != nullptr)
        {
            m_OpenError.clear();
            if (permission == kAppendPermission && fseeko(m_File, 0, SEEK_END) == 0)
                m_Position = ftello(m_File);
            return true;
        }
        if (attempt < attempts)
            ThreadBase::Sleep(0.2);
    }
    if (!(options & kSilentReturnOnOpenFail))
        ErrorString("Failed to open file at path: " + path + " (" + m_OpenError + ")");
    return false;
}

bool File::Close()
{
    bool closed = true;
    if (m_File != nullptr)
    {
        if (fclose(m_File) != 0)
        {
            ErrorString("Closing file " + m_Path);
            closed = false;
        }
        m_File = nullptr;
    }
    m_Path.clear();
    return closed;
}

bool File::SeekTo(int64_t position)
{
    // After a failure the position is -1, which must not pass for the position asked for.
    if (position >= 0 && position == m_Position)
        return true;
    if (position < 0 || fseeko(m_File, (off_t)position, SEEK_SET) != 0)
    {
        m_Position = -1;
        ErrorString("Seeking in file " + m_Path);
        return false;
    }
    m_Position = position;
    return true;
}

size_t File::Read(int64_t position, void* buffer, size_t size)
{
    if (m_File == nullptr)
    {
        ErrorString("Reading failed because the file was not opened");
        return 0;
    }
    if (!SeekTo(position))
        return 0;
    size_t count = fread(buffer, 1, size, m_File);
    if (count < size && ferror(m_File))
    {
        clearerr(m_File);
        m_Position = -1;
        ErrorString("Reading from file " + m_Path);
        return 0;
    }
    m_Position += (int64_t)count;
    return count;
}

bool File::Write(int64_t position, const void* data, size_t size)
{
    if (m_File != nullptr && !SeekTo(position))
        return false;
    bool written = Write(data, size);
    if (!written && m_File != nullptr)
        m_Position = -1;
    return written;
}

bool File::Write(const void* data, size_t size)
{
    if (m_File == nullptr)
    {
        ErrorString("Writing failed because the file was not opened");
        return false;
    }
    if (size == 0 || fwrite(data, 1, size, m_File) == size)
    {
        if (m_Position >= 0)
            m_Position += (int64_t)size;
        return true;
    }
    ErrorString("Writing to file " + m_Path);
    return false;
}

bool LockFile(File& file, int operation, bool blocking)
{
    FILE* stream = file.GetStream();
    if (stream == nullptr)
        return false;
    if (!blocking)
        operation |= LOCK_NB;
    return flock(fileno(stream), operation) == 0;
}
