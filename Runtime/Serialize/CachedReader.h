#pragma once

#include <stddef.h>
#include <string.h>
#include <string>

#include "Runtime/Utilities/BaseTypes.h"

// A byte source seen as a sequence of fixed-size blocks that can be locked (made resident) and unlocked.
class CacheReaderBase
{
public:
    virtual ~CacheReaderBase() {}
    // Uncached read of bytes that the caller has checked to lie inside the source.
    virtual void DirectRead(void* data, size_t position, size_t size) = 0;
    virtual void LockCacheBlock(size_t block, UInt8** begin, UInt8** end) = 0;
    virtual void UnlockCacheBlock(size_t block) = 0;
    virtual size_t GetCacheSize() const = 0;
    virtual std::string GetPathName() const = 0;
    virtual size_t GetFileLength() const = 0;
    // The whole data where it is one memory block; the base logs an error and gives null.
    virtual void* GetAddressOfMemory();
};

// The cursor every stream transfer reads through. Reads are confined to the range given to
// BeginReading; a read outside it is reported once and yields zeros for the rest of the reader's life.
class CachedReader
{
public:
    CachedReader();
    CachedReader(const CachedReader&) = delete;
    CachedReader& operator=(const CachedReader&) = delete;

    void BeginReading(CacheReaderBase& reader, size_t position, size_t size);
    // The final position; unlocks the block.
    size_t EndReading();

    void Seek(size_t position);
    size_t GetPosition() const { return (size_t)(m_Current - m_CacheStart) + m_Block * m_CacheSize; }
    // Where the range being read begins (an object's first byte).
    size_t GetRangeStart() const { return m_MinimumPosition; }
    void Skip(size_t count);

    void Read(void* data, size_t count)
    {
        if ((size_t)(m_CacheEnd - m_Current) >= count)
        {
            memcpy(data, m_Current, count);
            m_Current += count;
        }
        else
            UpdateReadCache(data, count);
    }
    template<class T> void Read(T& data) { Read(&data, sizeof(T)); }

    // Bulk read; whole blocks bypass the cache.
    void ReadDirect(void* data, size_t count);

    // Logs the corruption message and raises the out-of-bounds flag when [position, position + count)
    // leaves the source or the range.
    void CheckRange(size_t position, size_t count);
    bool IsOutOfBounds() const { return m_OutOfBoundsRead; }
    // Bytes between the position and the end of the range.
    size_t GetBytesLeftInRange() const;

    CacheReaderBase* GetCacher() const { return m_Cacher; }
    std::string GetPathName() const;

private:
    void UpdateReadCache(void* data, size_t count);
    // False (with the destination zeroed) when the read fails the range check.
    bool ReadIsInRange(UInt8* out, size_t position, size_t count);
    void LockCurrentBlock();

    UInt8* m_Current;
    UInt8* m_CacheStart;
    UInt8* m_CacheEnd;
    CacheReaderBase* m_Cacher;
    size_t m_Block;
    bool m_HasLockedBlock;
    size_t m_CacheSize;
    size_t m_MinimumPosition;
    size_t m_MaximumPosition;
    bool m_OutOfBoundsRead;
};

// Copies an arbitrary range through the reader's block locks.
void ReadThroughCache(CacheReaderBase& reader, void* data, size_t position, size_t size);
