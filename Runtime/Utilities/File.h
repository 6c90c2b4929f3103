#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

enum FilePermission
{
    kReadPermission = 0,      // "rb"
    kWritePermission = 1,     // "wb"
    kReadWritePermission = 2, // "r+b"
    kAppendPermission = 3,    // "ab"
};

enum FileOpenOptions
{
    kSilentReturnOnOpenFail = 0x1,
    kRetryOnOpenFail = 0x2, // 5 attempts in all, 0.2 s apart
};

enum FileLockOperation
{
    kLockShared = 1,
    kLockExclusive = 2,
    kUnlock = 8,
};

// A file over a C stream. Destroying an open File leaves its stream open: callers close explicitly.
class File
{
public:
    File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool Open(const std::string& path, int permission, int options = 0);
    // False when closing the stream failed (its buffered data may be lost).
    bool Close();

    // Bytes read; a short count at the end of the file is no error.
    size_t Read(int64_t position, void* buffer, size_t size);
    bool Write(int64_t position, const void* data, size_t size);
    // Writes at the current position.
    bool Write(const void* data, size_t size);

    bool IsOpen() const { return m_File != nullptr; }
    // Why the last Open failed ("" after a successful one).
    const std::string& GetOpenError() const { return m_OpenError; }
    // -1 after a failed seek, read or positioned write.
    int64_t GetPosition() const { return m_Position; }
    const std::string& GetPath() const { return m_Path; }
    FILE* GetStream() const { return m_File; }

private:
    bool SeekTo(int64_t position);

    int64_t m_Position;
    std::string m_Path;
    std::string m_OpenError;
    FILE* m_File;
};

// Opens the absolute form of the path in the C mode of the permission; null for an unknown permission.
// The modes that read take only regular files, and no open waits (for a FIFO's other end). On
// failure *error, when given, says why.
FILE* OpenFileWithMode(const std::string& path, int permission, std::string* error = nullptr);

// An advisory lock on the open file; the operation is kLockShared, kLockExclusive or kUnlock.
bool LockFile(File& file, int operation, bool blocking);
