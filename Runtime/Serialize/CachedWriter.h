#pragma once

#include <stddef.h>
#include <string.h>
#include <string>

#include "Runtime/Utilities/BaseTypes.h"

// A byte destination seen as fixed-size blocks that are locked while they are written.
class CacheWriterBase
{
public:
    virtual ~CacheWriterBase() {}
    // Called once with the final size; false when the data could not be kept.
    virtual bool CompleteWriting(size_t size) = 0;
    virtual bool UpdateFile(size_t position, const void* data, size_t size) { return false; }
    virtual void LockCacheBlock(size_t block, UInt8** begin, UInt8** end) = 0;
    virtual void UnlockCacheBlock(size_t block) = 0;
    virtual size_t GetCacheSize() const = 0;
    virtual std::string GetPathName() const = 0;
    virtual size_t GetFileLength() const = 0;
    virtual void* GetAddressOfMemory() { return NULL; }
};

// The cursor every stream write goes through.
class CachedWriter
{
public:
    CachedWriter();
    CachedWriter(const CachedWriter&) = delete;
    CachedWriter& operator=(const CachedWriter&) = delete;

    void BeginWriting(CacheWriterBase& writer);
    // Unlocks the block and hands the final position to the writer; gives its result.
    bool CompleteWriting();

    void Write(const void* data, size_t count)
    {
        if ((size_t)(m_CacheEnd - m_Current) > count)
        {
            memcpy(m_Current, data, count);
            m_Current += count;
        }
        else
            UpdateWriteCache(data, count);
    }
    template<class T> void Write(const T& data) { Write(&data, sizeof(T)); }

    void Seek(size_t position);
    size_t GetPosition() const { return (size_t)(m_Current - m_CacheStart) + m_Block * m_CacheSize; }

    CacheWriterBase* GetCacher() const { return m_Cacher; }

private:
    void UpdateWriteCache(const void* data, size_t count);
    void LockBlock(size_t block);

    UInt8* m_Current;
    UInt8* m_CacheStart;
    UInt8* m_CacheEnd;
    size_t m_Block;
    bool m_HasLockedBlock;
    size_t m_CacheSize;
    CacheWriterBase* m_Cacher;
};
