/*
 * Reads a range of a block-based byte source through a cursor that keeps one block locked at a
 * time. Small reads are copied from the locked block; a read that does not fit is range-checked,
 * then either walks from block to block or, for bulk reads, fetches whole blocks straight from the
 * source. BeginReading must come before any seek or read, because it supplies the source and the
 * block size used as a divisor; EndReading releases the last block. A failed range check raises a
 * flag that stays up until the next BeginReading. A free function copies a range without a cursor.
 */
#include "Runtime/Serialize/CachedReader.h"

#include <algorithm>

#include "Runtime/Utilities/LogAssert.h"

void* CacheReaderBase::GetAddressOfMemory()
{
    ErrorString("GetAddressOfMemory called on CacheReaderBase which does not support it");
    return NULL;
}

CachedReader::CachedReader()
    : m_Current(NULL), m_CacheStart(NULL), m_CacheEnd(NULL), m_Cacher(NULL), m_Block(0),
      m_HasLockedBlock(false), m_CacheSize(0), m_MinimumPosition(0), m_MaximumPosition(0),
      m_OutOfBoundsRead(false)
{
}

std::string CachedReader::GetPathName() const
{
    return m_Cacher ? m_Cacher->GetPathName() : std::string();
}

// Expects m_Block, m_CacheSize and m_MaximumPosition to be set already. With 100-byte blocks and a
// range ending at 250, block 2 starts at 200 and is cut to 50 bytes; a block starting at or past
// 250 comes out empty.
void CachedReader::LockCurrentBlock()
{
    UInt8* begin = NULL;
    UInt8* end = NULL;
    m_Cacher->LockCacheBlock(m_Block, &begin, &end);
    if (end < begin)
        end = begin;
    // The locked bytes never reach past the end of the range, so the fast path stays inside it.
    size_t blockStart = m_Block * m_CacheSize;
    size_t limit = m_MaximumPosition > blockStart ? m_MaximumPosition - blockStart : 0;
    if ((size_t)(end - begin) > limit)
        end = begin + limit;
    m_CacheStart = begin;
    m_CacheEnd = end;
    m_HasLockedBlock = true;
}

void CachedReader::BeginReading(CacheReaderBase& reader, size_t position, size_t size)
{
    // A reader reused without EndReading still holds a block of the previous source, which must be
    // given back before m_Cacher is replaced. That source must therefore still exist.
    if (m_HasLockedBlock)
        m_Cacher->UnlockCacheBlock(m_Block);
    m_Cacher = &reader;
    m_CacheSize = reader.GetCacheSize();
    m_MinimumPosition = position;
    m_MaximumPosition = position + size;
    m_OutOfBoundsRead = false;
    m_Block = position / m_CacheSize;
    LockCurrentBlock();
    // Seek returns early when the position fails the range check, so the cursor needs a valid
    // place in the new block first.
    m_Current = m_CacheStart;
    Seek(position);
}

size_t CachedReader::EndReading()
{
    if (!m_HasLockedBlock)
        return 0;
    // Must be computed before the pointers and m_Block are reset, since all of them enter the
    // position.
    size_t position = GetPosition();
    CheckRange(position, 0);
    m_Cacher->UnlockCacheBlock(m_Block);
    m_HasLockedBlock = false;
    m_CacheStart = m_CacheEnd = m_Current = NULL;
    m_Block = 0;
    return position;
}

void CachedReader::CheckRange(size_t position, size_t count)
{
    if (m_OutOfBoundsRead)
        return;
    std::string message;
    if (m_Cacher->GetFileLength() < position + count)
    {
        message = "The file '" + GetPathName() + "' is corrupted! Remove it and launch vorna again!\n[Position out of bounds!]";
        ErrorString(message);
        m_OutOfBoundsRead = true;
    }
    if (m_MaximumPosition < position + count)
    {
        if (message.empty())
            message = "The file '" + GetPathName() + "' is corrupted! Remove it and launch vorna again!\n[Position out of bounds!]";
        ErrorString(message);
        m_OutOfBoundsRead = true;
    }
    if (position < m_MinimumPosition)
    {
        if (message.empty())
            message = "The file '" + GetPathName() + "' is corrupted! Remove it and launch vorna again!\n[Position out of bounds!]";
        ErrorString(message);
        m_OutOfBoundsRead = true;
    }
}

size_t CachedReader::GetBytesLeftInRange() const
{
    if (m_OutOfBoundsRead || !m_HasLockedBlock)
        return 0;
    size_t position = GetPosition();
    return position < m_MaximumPosition ? m_MaximumPosition - position : 0;
}

void CachedReader::Seek(size_t position)
{
    CheckRange(position, 0);
    if (m_OutOfBoundsRead)
        return;
    // A position on a block boundary belongs to the next block, even at the very end of the range:
    // with 100-byte blocks, seeking to 200 locks block 2. The source has to accept a lock on a
    // block that holds no data.
    size_t block = position / m_CacheSize;
    if (block != m_Block || !m_HasLockedBlock)
    {
        if (m_HasLockedBlock)
            m_Cacher->UnlockCacheBlock(m_Block);
        m_Block = block;
        LockCurrentBlock();
    }
    m_Current = m_CacheStart + (position - block * m_CacheSize);
}

void CachedReader::Skip(size_t count)
{
    // A skip that ends exactly at m_CacheEnd stays in this block; the position is still right, and
    // the next non-empty read moves on.
    if ((size_t)(m_CacheEnd - m_Current) < count)
        Seek(GetPosition() + count);
    else
        m_Current += count;
}

bool CachedReader::ReadIsInRange(UInt8* out, size_t position, size_t count)
{
    CheckRange(position, count);
    if (!m_OutOfBoundsRead)
        return true;
    memset(out, 0, count);
    return false;
}

// Slow path of Read. With 100-byte blocks, 120 bytes from position 90 are copied as 10, 100 and
// 10, each Seek locking the block that holds the next byte.
void CachedReader::UpdateReadCache(void* data, size_t count)
{
    UInt8* out = static_cast<UInt8*>(data);
    size_t position = GetPosition();
    // The whole read is checked before the first copy, so a request that leaves the range gives
    // zeros throughout, not a partly filled buffer.
    if (!ReadIsInRange(out, position, count))
        return;
    while (count > 0)
    {
        Seek(position);
        size_t available = std::min(count, (size_t)(m_CacheEnd - m_Current));
        if (available == 0)
        {
            // The source gave a shorter block than it claims to hold.
            memset(out, 0, count);
            m_OutOfBoundsRead = true;
            return;
        }
        memcpy(out, m_Current, available);
        m_Current += available;
        out += available;
        position += available;
        count -= available;
    }
}

// Splits a large read into a head up to the next block boundary, whole blocks read directly, and a
// tail through the cache. With 100-byte blocks, 400 bytes from 250 become 50 cached, 300 direct
// from 300, and 50 cached from 600.
void CachedReader::ReadDirect(void* data, size_t count)
{
    if ((size_t)(m_CacheEnd - m_Current) >= count)
    {
        memcpy(data, m_Current, count);
        m_Current += count;
        return;
    }
    UInt8* out = static_cast<UInt8*>(data);
    size_t position = GetPosition();
    if (!ReadIsInRange(out, position, count))
        return;

    size_t offsetInBlock = position % m_CacheSize;
    if (offsetInBlock != 0)
    {
        size_t first = std::min(count, m_CacheSize - offsetInBlock);
        UpdateReadCache(out, first);
        out += first;
        count -= first;
        position += first;
    }

    size_t end = std::min(m_Cacher->GetFileLength(), position + count);
    size_t blocks = end > position ? (end - position) / m_CacheSize : 0;
    if (blocks > 0)
    {
        size_t bytes = blocks * m_CacheSize;
        m_Cacher->DirectRead(out, position, bytes);
        out += bytes;
        count -= bytes;
        position += bytes;
        // DirectRead does not move the cursor, so it is brought past the fetched bytes before the
        // tail is read.
        Seek(position);
    }

    while (count > 0 && !m_OutOfBoundsRead)
    {
        size_t piece = std::min(count, m_CacheSize);
        UpdateReadCache(out, piece);
        out += piece;
        count -= piece;
    }
    // Bytes are left here when the out-of-bounds flag stopped the loop; they are zeroed so that
    // the caller gets no uninitialized data.
    if (count > 0)
        memset(out, 0, count);
}

void ReadThroughCache(CacheReaderBase& reader, void* data, size_t position, size_t size)
{
    // With size 0 at position 0, the last-block calculation below would wrap around to a huge
    // number.
    if (size == 0)
        return;
    size_t blockSize = reader.GetCacheSize();
    UInt8* out = static_cast<UInt8*>(data);
    size_t firstBlock = position / blockSize;
    size_t lastBlock = (position + size - 1) / blockSize;
    for (size_t block = firstBlock; block <= lastBlock; block++)
    {
        UInt8* begin = NULL;
        UInt8* end = NULL;
        reader.LockCacheBlock(block, &begin, &end);
        size_t blockStart = block * blockSize;
        // Clips the request to this block: for 100 bytes from 250 with 100-byte blocks, block 2
        // supplies 250 to 300 and block 3 supplies 300 to 350.
        size_t from = std::max(position, blockStart);
        size_t to = std::min(position + size, blockStart + blockSize);
        size_t blockBytes = end > begin ? (size_t)(end - begin) : 0;
        size_t copyEnd = std::min(to, blockStart + blockBytes);
        if (copyEnd > from)
            memcpy(out + (from - position), begin + (from - blockStart), copyEnd - from);
        // Whatever a short or empty block could not supply is zeroed; the max covers a block that
        // ends before the first wanted byte.
        if (to > std::max(copyEnd, from))
            memset(out + (std::max(copyEnd, from) - position), 0, to - std::max(copyEnd, from));
        reader.UnlockCacheBlock(block);
    }
}
