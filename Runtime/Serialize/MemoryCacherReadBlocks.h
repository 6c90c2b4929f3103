#pragma once

#include "Runtime/Serialize/CachedReader.h"

// Reads data held in a caller-owned array of equally sized memory blocks; block i is element i.
class MemoryCacherReadBlocks : public CacheReaderBase
{
public:
    MemoryCacherReadBlocks(UInt8** blocks, size_t totalLength, size_t cacheBlockSize);

    void DirectRead(void* data, size_t position, size_t size) override;
    void LockCacheBlock(size_t block, UInt8** begin, UInt8** end) override;
    void UnlockCacheBlock(size_t block) override {}
    size_t GetCacheSize() const override { return m_CacheBlockSize; }
    std::string GetPathName() const override { return "none"; }
    size_t GetFileLength() const override { return m_TotalLength; }
    void* GetAddressOfMemory() override;

private:
    UInt8** m_Blocks;
    size_t m_TotalLength;
    size_t m_CacheBlockSize;
};
