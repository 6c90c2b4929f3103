#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Serialize/CachedWriter.h"

// Writes into a byte vector, growing it a block of 256 bytes at a time.
class MemoryCacheWriter : public CacheWriterBase
{
public:
    enum { kCacheSize = 256 };

    explicit MemoryCacheWriter(dynamic_array<UInt8>& data) : m_Data(data), m_LockCount(0) {}

    // Trims the vector to the final size.
    bool CompleteWriting(size_t size) override;
    void LockCacheBlock(size_t block, UInt8** begin, UInt8** end) override;
    void UnlockCacheBlock(size_t block) override { m_LockCount--; }
    size_t GetCacheSize() const override { return kCacheSize; }
    std::string GetPathName() const override { return "MemoryStream"; }
    size_t GetFileLength() const override { return m_Data.size(); }
    void* GetAddressOfMemory() override { return m_Data.data(); }

    int GetLockCount() const { return m_LockCount; }

private:
    dynamic_array<UInt8>& m_Data;
    int m_LockCount;
};
