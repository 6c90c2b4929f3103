#include "Runtime/Utilities/File.h"

#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"

#include <sys/file.h>

FILE* OpenFileWithMode(const std::string& path, int permission)
{
    static const char* const kModes[] = {"rb", "wb", "r+b", "ab"};
    if (permission < kReadPermission || permission > kAppendPermission)
        return nullptr;
    return fopen(PathToAbsolutePath(path).c_str(), kModes[permission]);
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
    const int attempts = (options & kRetryOnOpenFail) ? 5 : 1;
    for (int attempt = 1; attempt <= attempts; ++attempt)
    {
        m_File = OpenFileWithMode(path, permission);
        m_Position = 0;
        if (m_File != nullptr)
        {
            if (permission == kAppendPermission && fseeko(m_File, 0, SEEK_END) == 0)
                m_Position = ftello(m_File);
            return true;
        }
        if (attempt < attempts)
            Thread::Sleep(0.2);
    }
    if (!(options & kSilentReturnOnOpenFail))
        ErrorString("Failed to open file at path: " + path);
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
