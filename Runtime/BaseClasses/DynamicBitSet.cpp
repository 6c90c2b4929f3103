/*
 * Manages the word storage of the bit set: allocation, copying and resizing. The word count is the
 * bit count divided by 32, rounded up, and an empty set has a NULL pointer and no words. Bits past
 * the bit count are kept 0, so whole words can be compared or scanned.
 */
#include "Runtime/BaseClasses/DynamicBitSet.h"

#include <string.h>

#include "Runtime/Allocator/MemoryMacros.h"

namespace
{
UInt32* AllocateWords(size_t count)
{
    return static_cast<UInt32*>(VORNA_MALLOC(kMemBaseObject, count * sizeof(UInt32)));
}
} // namespace

// Rounds up: 32 bits take one word, 33 take two, 0 take none and allocate nothing.
DynamicBitSet::DynamicBitSet(size_t bitCount) : m_Words(NULL), m_BitCount(bitCount), m_WordCount((bitCount + 31) / 32)
{
    if (m_WordCount > 0)
    {
        m_Words = AllocateWords(m_WordCount);
        memset(m_Words, 0, m_WordCount * sizeof(UInt32));
    }
}

DynamicBitSet::~DynamicBitSet()
{
    VORNA_FREE(kMemBaseObject, m_Words);
}

DynamicBitSet::DynamicBitSet(const DynamicBitSet& other) : m_Words(NULL), m_BitCount(other.m_BitCount), m_WordCount(other.m_WordCount)
{
    if (m_WordCount > 0)
    {
        m_Words = AllocateWords(m_WordCount);
        memcpy(m_Words, other.m_Words, m_WordCount * sizeof(UInt32));
    }
}

DynamicBitSet& DynamicBitSet::operator=(const DynamicBitSet& other)
{
    if (this != &other)
    {
        // The copy is made first, then the pointers change places, so the destructor of the copy
        // frees the old words.
        DynamicBitSet copy(other);
        UInt32* words = m_Words;
        m_Words = copy.m_Words;
        copy.m_Words = words;
        m_BitCount = copy.m_BitCount;
        m_WordCount = copy.m_WordCount;
    }
    return *this;
}

void DynamicBitSet::Resize(size_t bitCount, bool fill)
{
    if (bitCount == m_BitCount)
        return;
    if (bitCount == 0)
    {
        VORNA_FREE(kMemBaseObject, m_Words);
        m_Words = NULL;
        m_BitCount = 0;
        m_WordCount = 0;
        return;
    }
    size_t wordCount = (bitCount + 31) / 32;
    UInt32* words = AllocateWords(wordCount);
    // Shrinking copies just the words still needed; ClearUnusedBits then removes the leftover bits
    // of the last one.
    if (bitCount < m_BitCount)
        memcpy(words, m_Words, wordCount * sizeof(UInt32));
    else
    {
        if (m_WordCount > 0)
            memcpy(words, m_Words, m_WordCount * sizeof(UInt32));
        memset(words + m_WordCount, fill ? 0xFF : 0x00, (wordCount - m_WordCount) * sizeof(UInt32));
        // The old last word may be partly used, and its free bits are 0. Growing from 5 bits with
        // fill, ~0u << 5 sets bits 5 to 31 there; the memset covers only the new words.
        if (fill && (m_BitCount & 31) != 0)
            words[m_WordCount - 1] |= ~0u << (m_BitCount & 31);
    }
    VORNA_FREE(kMemBaseObject, m_Words);
    m_Words = words;
    m_BitCount = bitCount;
    m_WordCount = wordCount;
    ClearUnusedBits();
}

void DynamicBitSet::ClearUnusedBits()
{
    // With 5 bits the mask keeps bits 0 to 4. A multiple of 32 is left out, because its last word
    // is fully used and a mask of shift 0 would clear it.
    if (m_WordCount > 0 && (m_BitCount & 31) != 0)
        m_Words[m_WordCount - 1] &= ~(~0u << (m_BitCount & 31));
}
