/*
 * Serves a file as fixed-size blocks held in a bounded memory cache. Locking a block finds or
 * loads it and raises its lock count; unlocking lowers the count, and blocks with no locks can be
 * evicted, the least recently used first. Loads that run in block order are fed from a larger
 * read-ahead buffer, while direct reads bypass both the cache and that buffer. Bytes the file
 * fails to deliver are filled with zeros.
 */
#include "Runtime/Serialize/FileCacherRead.h"

#include <string.h>

#include <algorithm>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

FileCacherRead::FileCacherRead(const std::string& path, size_t cacheBlockSize, size_t maxCachedBlocks)
    : m_CacheBlockSize(cacheBlockSize > 0 ? cacheBlockSize : 1), m_MaxCachedBlocks(maxCachedBlocks), m_FileSize(0),
      m_UseCounter(0), m_NextBlock(0), m_Ahead(NULL), m_AheadStart(0), m_AheadBytes(0), m_Path(PathToAbsolutePath(path))
{
    m_LastFound = m_CachedBlocks.end();
    // If the open fails, the error is logged and the size stays 0, so blocks are handed out with
    // no bytes in them.
    if (m_File.Open(m_Path, kReadPermission, kSilentReturnOnOpenFail))
    {
        int64_t length = ::GetFileLength(m_Path);
        m_FileSize = length > 0 ? (size_t)length : 0;
    }
    else
        ErrorString(Format("Could not open file %s for read: %s", m_Path.c_str(), m_File.GetOpenError().c_str()));
}

FileCacherRead::~FileCacherRead()
{
    // Buffers are freed whatever their lock count, so no pointer from LockCacheBlock may be used
    // after this.
    for (CacheBlocks::iterator i = m_CachedBlocks.begin(); i != m_CachedBlocks.end(); ++i)
        VORNA_FREE(kMemFile, i->second.data);
    m_CachedBlocks.clear();
    VORNA_FREE(kMemFile, m_Ahead);
    m_File.Close();
}

size_t FileCacherRead::BlockBytes(size_t block) const
{
    // Computed in 64 bits so that a high block number cannot wrap where size_t is narrower. A
    // 250-byte file with 100-byte blocks gives 100, 100, 50 and then 0.
    UInt64 start = (UInt64)block * m_CacheBlockSize;
    if (start >= m_FileSize)
        return 0;
    UInt64 left = m_FileSize - start;
    return left < m_CacheBlockSize ? (size_t)left : m_CacheBlockSize;
}

void FileCacherRead::ReadIntoBuffer(UInt8* data, size_t position, size_t size)
{
    size_t read = m_File.IsOpen() ? m_File.Read((int64_t)position, data, size) : 0;
    // A file that shrank since it was opened leaves zeros, never stale memory.
    if (read < size)
        memset(data + read, 0, size - read);
}

// Blocks read in order come this many to a system call.
static const size_t kReadAheadBlocks = 8;

// Loads one block, preferring the read-ahead buffer. With 100-byte blocks and a 2000-byte file,
// block 0 is read alone, block 1 fetches bytes 100 to 900, blocks 2 to 8 are copied from memory,
// and block 9 fetches the next 800. The caller must pass a block that starts inside the file, or
// the size subtraction below would wrap.
void FileCacherRead::ReadBlock(UInt8* data, size_t block, size_t bytes)
{
    const size_t position = block * m_CacheBlockSize;
    // Block 0 does not count as a run, so reading just the start of a file allocates no read-ahead
    // buffer.
    const bool inOrder = block == m_NextBlock && block > 0;
    // Updated before the buffer hit returns; otherwise the block after a buffered run would not be
    // seen as in order.
    m_NextBlock = block + 1;
    if (m_Ahead != NULL && position >= m_AheadStart && position - m_AheadStart + bytes <= m_AheadBytes)
    {
        memcpy(data, m_Ahead + (position - m_AheadStart), bytes);
        return;
    }
    if (inOrder && m_File.IsOpen())
    {
        if (m_Ahead == NULL)
            m_Ahead = static_cast<UInt8*>(VORNA_MALLOC_NULL(kMemFile, kReadAheadBlocks * m_CacheBlockSize));
        if (m_Ahead != NULL)
        {
            const size_t wanted = std::min<size_t>(kReadAheadBlocks * m_CacheBlockSize, m_FileSize - position);
            m_AheadStart = position;
            // Stores what was really read, so a short read never lets later blocks match bytes
            // that were not delivered.
            m_AheadBytes = m_File.Read((int64_t)position, m_Ahead, wanted);
            const size_t got = std::min(bytes, m_AheadBytes);
            memcpy(data, m_Ahead, got);
            // A file that shrank since it was opened leaves zeros, never stale memory.
            if (got < bytes)
                memset(data + got, 0, bytes - got);
            return;
        }
    }
    // The run ended: a file read here and there keeps no read-ahead memory.
    if (!inOrder)
    {
        VORNA_FREE(kMemFile, m_Ahead);
        m_Ahead = NULL;
        m_AheadBytes = 0;
    }
    ReadIntoBuffer(data, position, bytes);
}

// Scans for the unlocked block with the smallest lastUsed. If every block is locked, nothing is
// freed and the cache may grow past its limit.
void FileCacherRead::EvictOne()
{
    CacheBlocks::iterator oldest = m_CachedBlocks.end();
    for (CacheBlocks::iterator i = m_CachedBlocks.begin(); i != m_CachedBlocks.end(); ++i)
    {
        if (i->second.lockCount == 0 && (oldest == m_CachedBlocks.end() || i->second.lastUsed < oldest->second.lastUsed))
            oldest = i;
    }
    if (oldest == m_CachedBlocks.end())
        return;
    VORNA_FREE(kMemFile, oldest->second.data);
    // The remembered iterator would dangle after the erase.
    if (oldest == m_LastFound)
        m_LastFound = m_CachedBlocks.end();
    m_CachedBlocks.erase(oldest);
}

FileCacherRead::CacheBlocks::iterator FileCacherRead::FindBlock(size_t block)
{
    if (m_LastFound == m_CachedBlocks.end() || m_LastFound->first != block)
        m_LastFound = m_CachedBlocks.find(block);
    return m_LastFound;
}

void FileCacherRead::LockCacheBlock(size_t block, UInt8** begin, UInt8** end)
{
    CacheBlocks::iterator found = FindBlock(block);
    if (found == m_CachedBlocks.end())
    {
        if (m_CachedBlocks.size() >= m_MaxCachedBlocks)
            EvictOne();
        CacheBlock entry;
        entry.data = static_cast<UInt8*>(VORNA_MALLOC_ALIGNED(kMemFile, m_CacheBlockSize, 16));
        entry.block = block;
        entry.lockCount = 0;
        entry.lastUsed = 0;
        // No entry is stored on failure, so the matching unlock finds nothing and returns.
        if (entry.data == NULL)
        {
            *begin = *end = NULL;
            return;
        }
        size_t bytes = BlockBytes(block);
        if (bytes > 0)
            ReadBlock(entry.data, block, bytes);
        found = m_LastFound = m_CachedBlocks.insert(std::make_pair(block, entry)).first;
    }
    CacheBlock& cached = found->second;
    // The growing counter orders blocks by their latest lock, which EvictOne relies on.
    cached.lastUsed = ++m_UseCounter;
    cached.lockCount++;
    *begin = cached.data;
    *end = cached.data + BlockBytes(block);
}

void FileCacherRead::UnlockCacheBlock(size_t block)
{
    CacheBlocks::iterator found = FindBlock(block);
    if (found == m_CachedBlocks.end() || found->second.lockCount <= 0)
        return;
    found->second.lockCount--;
    // Shrinks a cache that outgrew its limit while blocks were locked: with a limit of 2 and three
    // locked blocks, the first one fully released is evicted.
    if (found->second.lockCount == 0 && m_CachedBlocks.size() > m_MaxCachedBlocks)
        EvictOne();
}

void FileCacherRead::DirectRead(void* data, size_t position, size_t size)
{
    // The position is compared first because the subtraction would wrap if it lay past the end of
    // the file.
    if ((UInt64)position > m_FileSize || m_FileSize - (UInt64)position < size)
        ErrorString("m_FileSize - position < size");
    ReadIntoBuffer(static_cast<UInt8*>(data), position, size);
}
