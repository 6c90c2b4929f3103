#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Serialize/CachedReader.h"

// Reads a byte vector in blocks of 256 bytes; its path name is "MemoryStream".
class MemoryCacheReader : public CacheReaderBase
{
public:
    enum { kCacheSize = 256 };

    explicit MemoryCacheReader(const dynamic_array<UInt8>& data) : m_Data(data), m_LockCount(0) {}

    void DirectRead(void* data, size_t position, size_t size) override;
    void LockCacheBlock(size_t block, UInt8** begin, UInt8** end) override;
    void UnlockCacheBlock(size_t block) override { m_LockCount--; }
    size_t GetCacheSize() const override { return kCacheSize; }
    std::string GetPathName() const override { return "MemoryStream"; }
    size_t GetFileLength() const override { return m_Data.size(); }
    void* GetAddressOfMemory() override { return const_cast<UInt8*>(m_Data.data()); }

    int GetLockCount() const { return m_LockCount; }

private:
    const dynamic_array<UInt8>& m_Data;
    int m_LockCount;
};
