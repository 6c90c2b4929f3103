#include "Runtime/Serialize/MemoryCacheReader.h"

void MemoryCacheReader::DirectRead(void* data, size_t position, size_t size)
{
    // Never copies from outside the vector, whatever the caller asks.
    size_t available = position < m_Data.size() ? m_Data.size() - position : 0;
    size_t copied = size < available ? size : available;
    if (copied > 0)
        memcpy(data, m_Data.data() + position, copied);
    if (copied < size)
        memset(static_cast<UInt8*>(data) + copied, 0, size - copied);
}

void MemoryCacheReader::LockCacheBlock(size_t block, UInt8** begin, UInt8** end)
{
    m_LockCount++;
    size_t start = block * kCacheSize;
    if (start >= m_Data.size())
    {
        *begin = NULL;
        *end = NULL;
        return;
    }
    UInt8* data = const_cast<UInt8*>(m_Data.data());
    size_t length = m_Data.size() - start;
    *begin = data + start;
    *end = *begin + (length < (size_t)kCacheSize ? length : (size_t)kCacheSize);
}
