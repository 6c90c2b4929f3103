#pragma once

#include <stddef.h>

#include <atomic>
#include <string>
#include <vector>

#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Utilities/BaseTypes.h"

struct LzmaDecoderState;
class DiskCacheEntryWriter;

// The body of a web-data container, received in pieces on the container's decompression thread
// and turned into files: memory blocks, or files of a download-cache entry. The file list, the
// error and the processed size may be read from another thread meanwhile.
class FileStream
{
public:
    enum Kind
    {
        kCompressedMemory = 0,
        kCompressedDiskCache = 1,
        kUncompressedMemory = 2,
        kUncompressedDiskCache = 3,
    };
    enum { kBlockSize = 102400 };
    // The most body bytes a container may announce.
    static const UInt32 kMaxBodySize = 1u << 30;

    struct FileEntry
    {
        std::string name;
        UInt32 end;
        // The memory kinds' block table; null for the disk-cache kinds.
        UInt8** blocks;
        UInt32 start;
    };

    FileStream();
    virtual ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    virtual void Finish() = 0;
    virtual void ProcessData(const UInt8* bytes, size_t length) = 0;
    virtual int GetKind() const = 0;
    virtual UInt32 GetExpectedSize() const = 0;
    virtual UInt32 GetProcessedSize() const = 0;

    bool IsMemoryKind() const { return GetKind() == kCompressedMemory || GetKind() == kUncompressedMemory; }
    // Parses the directory at the body's start; false with the directory error set.
    bool ReadDirectory(const UInt8* bytes, size_t length);
    std::vector<FileEntry> GetFiles() const;
    std::string GetError() const;
    bool HasError() const;
    // Whether the first error came from storing the body (the download cache), not from its bytes.
    bool HasStorageError() const { return m_HasStorageError.load(); }
    // The memory kinds' blocks, null before the first data and for the disk-cache kinds.
    virtual UInt8** GetBlockTable() const { return NULL; }

protected:
    friend class DiskCacheEntryWriter;
    // Whether an entry ending there may be recorded now.
    virtual bool MayRecordEntry(UInt64 end) const = 0;
    // Keeps the first error.
    void SetError(const std::string& error);
    void SetStorageError(const std::string& error);
    void ClearError();
    // Reads the directory from the first memory block; an incomplete one is forgiven when asked
    // and no error came before.
    bool ReadDirectoryFromFirstBlock(UInt8** blocks, UInt32 available, bool forgiveIncomplete);
    // ReadDirectory over the bytes so far; an incomplete directory is no error until final.
    bool ReadDirectoryIncremental(const UInt8* bytes, size_t length, bool final);

    mutable Mutex m_Mutex;
    std::vector<FileEntry> m_Files;
    std::string m_Error;
    std::atomic<bool> m_HasError;
    std::atomic<bool> m_HasStorageError;
    // Set when the directory was read as invalid rather than incomplete: never forgiven.
    bool m_DirectoryInvalid;
};

// Names a body may give its files: one plain path component that is neither the cache's own
// bookkeeping nor a file of the player's data.
bool IsAcceptableWebStreamFileName(const std::string& name);

// Allocates the memory kinds' blocks for a body size; false with the error set.
UInt8** AllocateFileStreamBlocks(UInt32 expectedSize, int& blockCount, std::string& error);
void FreeFileStreamBlocks(UInt8** blocks, int blockCount);
// Copies body bytes into the blocks from a body position.
void CopyIntoFileStreamBlocks(UInt8** blocks, UInt32 position, const UInt8* bytes, size_t length);

class CompressedFileStream : public FileStream
{
public:
    enum { kOutputBufferSize = 262144, kLzmaHeaderSize = 13 };

    CompressedFileStream();
    ~CompressedFileStream() override;

    void ProcessData(const UInt8* bytes, size_t length) override;
    void Finish() override;
    UInt32 GetExpectedSize() const override { return m_ExpectedSize; }
    UInt32 GetProcessedSize() const override { return m_Decompressed.load(std::memory_order_acquire); }

    // Bytes one decoder step wrote into the output buffer, at body position GetProcessedSize().
    virtual void ProcessDecompressedData(const UInt8* bytes, size_t length) = 0;

    // How often the kept dictionary block was lent out, and how many 8 MiB requests were
    // served otherwise (for tests).
    static int GetKeptDictionaryLoanCount();
    static int GetOtherDictionaryAllocationCount();

protected:
    // Consumes the 13 header bytes; false with the error set and nothing consumed.
    bool ReadLzmaHeader(const UInt8* bytes, size_t length);
    void Decompress(const UInt8* bytes, size_t length);
    void FreeDecoder();

    bool m_DecoderReady;
    LzmaDecoderState* m_Decoder;
    UInt32 m_ExpectedSize;
    std::atomic<UInt32> m_Decompressed;
    UInt8* m_Output;
};

// A compressed body kept in memory blocks.
class CompressedFileStreamMemory : public CompressedFileStream
{
public:
    CompressedFileStreamMemory();
    ~CompressedFileStreamMemory() override;

    int GetKind() const override { return kCompressedMemory; }
    void ProcessDecompressedData(const UInt8* bytes, size_t length) override;
    bool ReadDirectoryFromBlocks(bool forgiveIncomplete);
    UInt8** GetBlockTable() const override { return m_Blocks.load(std::memory_order_acquire); }

protected:
    bool MayRecordEntry(UInt64 end) const override { return end <= GetProcessedSize(); }

private:
    std::atomic<UInt8**> m_Blocks;
    int m_BlockCount;
};

// A raw body kept in memory blocks.
class UncompressedFileStream : public FileStream
{
public:
    UncompressedFileStream();
    ~UncompressedFileStream() override;

    void ProcessData(const UInt8* bytes, size_t length) override;
    void Finish() override {}
    int GetKind() const override { return kUncompressedMemory; }
    UInt32 GetExpectedSize() const override { return m_ExpectedSize; }
    UInt32 GetProcessedSize() const override { return m_Received.load(std::memory_order_acquire); }
    void SetExpectedSize(UInt32 size) { m_ExpectedSize = size; }
    bool ReadDirectoryFromBlocks(bool forgiveIncomplete);
    UInt8** GetBlockTable() const override { return m_Blocks.load(std::memory_order_acquire); }

protected:
    bool MayRecordEntry(UInt64 end) const override { return end <= GetProcessedSize(); }

private:
    UInt32 m_ExpectedSize;
    std::atomic<UInt32> m_Received;
    int m_BlockCount;
    std::atomic<UInt8**> m_Blocks;
};

// Writes a body's files into a new download-cache entry: a temporary folder holding its "__lock"
// while the writer lives, committed by rename once the body is complete.
class DiskCacheEntryWriter
{
public:
    DiskCacheEntryWriter(FileStream& owner, const char* url, int version);
    ~DiskCacheEntryWriter();
    DiskCacheEntryWriter(const DiskCacheEntryWriter&) = delete;
    DiskCacheEntryWriter& operator=(const DiskCacheEntryWriter&) = delete;

    // Body bytes at a body position; the directory is read from the first bytes.
    void Write(UInt32 position, const UInt8* bytes, size_t length, UInt32 expectedSize);
    // Commits the entry when the whole body was written without an error.
    void Commit(UInt32 processedSize, UInt32 expectedSize);
    bool HasTempFolder() const { return !m_TempFolder.empty(); }

private:
    void WriteFiles(UInt32 position, const UInt8* bytes, size_t length);
    void CloseEntryFile();
    void Abandon();

    FileStream& m_Owner;
    std::string m_URL;
    int m_Version;
    std::string m_TempFolder;
    int m_LockFile;
    int m_EntryFile;
    size_t m_EntryIndex;
    UInt64 m_Written;
    bool m_DirectoryKnown;
    std::string m_Pending;
    // Sorted by start; per entry, the bytes written so far.
    std::vector<FileStream::FileEntry> m_Entries;
    std::vector<UInt64> m_EntryWritten;
};

// A compressed body written into the download cache.
class CompressedFileStreamDiskCache : public CompressedFileStream
{
public:
    CompressedFileStreamDiskCache(const char* url, int version);

    int GetKind() const override { return kCompressedDiskCache; }
    void ProcessDecompressedData(const UInt8* bytes, size_t length) override;
    void Finish() override;

protected:
    bool MayRecordEntry(UInt64) const override { return true; }

private:
    DiskCacheEntryWriter m_Writer;
};

// A raw body written into the download cache.
class UncompressedFileStreamDiskCache : public FileStream
{
public:
    UncompressedFileStreamDiskCache(const char* url, int version);

    void ProcessData(const UInt8* bytes, size_t length) override;
    void Finish() override;
    int GetKind() const override { return kUncompressedDiskCache; }
    UInt32 GetExpectedSize() const override { return m_ExpectedSize; }
    UInt32 GetProcessedSize() const override { return m_Received.load(std::memory_order_acquire); }
    void SetExpectedSize(UInt32 size) { m_ExpectedSize = size; }

protected:
    bool MayRecordEntry(UInt64) const override { return true; }

private:
    UInt32 m_ExpectedSize;
    std::atomic<UInt32> m_Received;
    DiskCacheEntryWriter m_Writer;
};
