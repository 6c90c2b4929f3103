#include "Runtime/Serialize/MemoryCacheWriter.h"

bool MemoryCacheWriter::CompleteWriting(size_t size)
{
    m_Data.resize_uninitialized(size);
    if (m_Data.owns_data())
        m_Data.shrink_to_fit();
    return true;
}

void MemoryCacheWriter::LockCacheBlock(size_t block, UInt8** begin, UInt8** end)
{
    m_LockCount++;
    size_t needed = kCacheSize * (block + 1);
    if (m_Data.size() < needed)
        m_Data.resize_uninitialized(needed, true);
    *begin = m_Data.data() + kCacheSize * block;
    *end = *begin + kCacheSize;
}
