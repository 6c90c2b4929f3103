#pragma once

#include <map>
#include <string>

#include "Runtime/Serialize/CachedReader.h"
#include "Runtime/Utilities/File.h"

// Reads a file on disk through a small cache of fixed-size blocks; more blocks than the maximum
// stay cached only while they are locked.
class FileCacherRead : public CacheReaderBase
{
public:
    // A file that cannot be opened is reported; the reader then has length 0.
    FileCacherRead(const std::string& path, size_t cacheBlockSize, size_t maxCachedBlocks);
    ~FileCacherRead() override;

    void DirectRead(void* data, size_t position, size_t size) override;
    void LockCacheBlock(size_t block, UInt8** begin, UInt8** end) override;
    void UnlockCacheBlock(size_t block) override;
    size_t GetCacheSize() const override { return m_CacheBlockSize; }
    std::string GetPathName() const override { return m_Path; }
    size_t GetFileLength() const override { return m_FileSize; }

    size_t GetCachedBlockCount() const { return m_CachedBlocks.size(); }
    bool IsBlockCached(size_t block) const { return m_CachedBlocks.count(block) != 0; }

private:
    struct CacheBlock
    {
        UInt8* data;
        size_t block;
        int lockCount;
        UInt64 lastUsed;
    };
    typedef std::map<size_t, CacheBlock> CacheBlocks;

    // Bytes of the block that lie inside the file.
    size_t BlockBytes(size_t block) const;
    // Frees the least recently locked unlocked block; nothing when every block is locked.
    void EvictOne();
    void ReadIntoBuffer(UInt8* data, size_t position, size_t size);
    void ReadBlock(UInt8* data, size_t block, size_t bytes);
    CacheBlocks::iterator FindBlock(size_t block);

    CacheBlocks m_CachedBlocks;
    // The block found last: a reader locks and unlocks one block many times in a row.
    CacheBlocks::iterator m_LastFound;
    size_t m_CacheBlockSize;
    size_t m_MaxCachedBlocks;
    size_t m_FileSize;
    UInt64 m_UseCounter;
    // The block after the last one read, and the blocks read ahead of it once blocks come in order.
    size_t m_NextBlock;
    UInt8* m_Ahead;
    size_t m_AheadStart;
    size_t m_AheadBytes;
    std::string m_Path;
    File m_File;
};
