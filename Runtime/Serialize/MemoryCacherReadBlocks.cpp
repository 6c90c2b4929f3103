#include "Runtime/Serialize/MemoryCacherReadBlocks.h"

MemoryCacherReadBlocks::MemoryCacherReadBlocks(UInt8** blocks, size_t totalLength, size_t cacheBlockSize)
    : m_Blocks(blocks), m_TotalLength(totalLength), m_CacheBlockSize(cacheBlockSize > 0 ? cacheBlockSize : 1)
{
}

void MemoryCacherReadBlocks::LockCacheBlock(size_t block, UInt8** begin, UInt8** end)
{
    UInt64 start = (UInt64)block * m_CacheBlockSize;
    // Blocks past the data are not in the array.
    if (m_Blocks == NULL || start >= m_TotalLength)
    {
        *begin = *end = NULL;
        return;
    }
    UInt64 left = m_TotalLength - start;
    *begin = m_Blocks[block];
    *end = *begin + (left < m_CacheBlockSize ? (size_t)left : m_CacheBlockSize);
}

void MemoryCacherReadBlocks::DirectRead(void* data, size_t position, size_t size)
{
    ReadThroughCache(*this, data, position, size);
}

void* MemoryCacherReadBlocks::GetAddressOfMemory()
{
    return m_Blocks != NULL && m_TotalLength > 0 ? m_Blocks[0] : NULL;
}
