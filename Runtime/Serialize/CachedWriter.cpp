/*
 * Writes a byte stream into a block-based destination through a cursor that keeps one block
 * locked. Writes that leave room in the block are copied in place; the others come to the slow
 * path here, which crosses into the following block. BeginWriting must come first, and
 * CompleteWriting releases the block and passes the final position on.
 */
#include "Runtime/Serialize/CachedWriter.h"

#include <algorithm>

CachedWriter::CachedWriter()
    : m_Current(NULL), m_CacheStart(NULL), m_CacheEnd(NULL), m_Block(0), m_HasLockedBlock(false),
      m_CacheSize(0), m_Cacher(NULL)
{
}

void CachedWriter::LockBlock(size_t block)
{
    if (m_HasLockedBlock)
        m_Cacher->UnlockCacheBlock(m_Block);
    m_Block = block;
    UInt8* begin = NULL;
    UInt8* end = NULL;
    m_Cacher->LockCacheBlock(block, &begin, &end);
    m_CacheStart = begin;
    m_CacheEnd = end < begin ? begin : end;
    m_HasLockedBlock = true;
}

void CachedWriter::BeginWriting(CacheWriterBase& writer)
{
    if (m_HasLockedBlock)
        m_Cacher->UnlockCacheBlock(m_Block);
    // Cleared so that LockBlock does not unlock the old block number on the new writer.
    m_HasLockedBlock = false;
    m_Cacher = &writer;
    m_CacheSize = writer.GetCacheSize();
    LockBlock(0);
    m_Current = m_CacheStart;
}

bool CachedWriter::CompleteWriting()
{
    if (!m_HasLockedBlock)
        return false;
    // The size handed over is the cursor's position, so after seeking back to patch earlier bytes,
    // a caller must seek to the end again.
    size_t position = GetPosition();
    m_Cacher->UnlockCacheBlock(m_Block);
    m_HasLockedBlock = false;
    m_CacheStart = m_CacheEnd = m_Current = NULL;
    m_Block = 0;
    return m_Cacher->CompleteWriting(position);
}

void CachedWriter::Seek(size_t position)
{
    size_t block = position / m_CacheSize;
    if (block != m_Block || !m_HasLockedBlock)
        LockBlock(block);
    m_Current = m_CacheStart + (position - block * m_CacheSize);
}

void CachedWriter::UpdateWriteCache(const void* data, size_t count)
{
    const UInt8* in = static_cast<const UInt8*>(data);
    while (count > 0)
    {
        // A piece of at most one block touches no more than two blocks, so a single Seek is
        // enough.
        size_t piece = std::min(count, m_CacheSize);
        size_t position = GetPosition();
        size_t fits = std::min(piece, (size_t)(m_CacheEnd - m_Current));
        memcpy(m_Current, in, fits);
        Seek(position + piece);
        size_t rest = piece - fits;
        // With 100-byte blocks, 30 bytes at position 90 put 10 in block 0; Seek(120) then lands 20
        // bytes into block 1, and stepping back 20 reaches its start.
        if (rest > 0)
            memcpy(m_Current - rest, in + fits, rest);
        in += piece;
        count -= piece;
    }
}
