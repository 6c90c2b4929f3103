#pragma once

#include <stddef.h>

#include "Runtime/Utilities/BaseTypes.h"

// A growable bit set over 32-bit words; the bits past the bit count in the last word stay 0.
class DynamicBitSet
{
public:
    class Reference
    {
    public:
        Reference(UInt32* word, UInt32 mask) : m_Word(word), m_Mask(mask) {}
        Reference& operator=(bool value)
        {
            if (value)
                *m_Word |= m_Mask;
            else
                *m_Word &= ~m_Mask;
            return *this;
        }
        operator bool() const { return (*m_Word & m_Mask) != 0; }

    private:
        UInt32* m_Word;
        UInt32 m_Mask;
    };

    DynamicBitSet() : m_Words(NULL), m_BitCount(0), m_WordCount(0) {}
    explicit DynamicBitSet(size_t bitCount);
    ~DynamicBitSet();
    DynamicBitSet(const DynamicBitSet& other);
    DynamicBitSet& operator=(const DynamicBitSet& other);

    bool Test(size_t bit) const { return (m_Words[bit >> 5] >> (bit & 31)) & 1; }
    void Set(size_t bit) { m_Words[bit >> 5] |= 1u << (bit & 31); }
    void Clear(size_t bit) { m_Words[bit >> 5] &= ~(1u << (bit & 31)); }
    Reference operator[](size_t bit) { return Reference(&m_Words[bit >> 5], 1u << (bit & 31)); }

    // Keeps the bits below both counts; bits added by growing take the fill value.
    void Resize(size_t bitCount, bool fill = false);

    size_t GetBitCount() const { return m_BitCount; }
    size_t GetWordCount() const { return m_WordCount; }
    UInt32* GetWords() const { return m_Words; }

private:
    void ClearUnusedBits();

    UInt32* m_Words;
    size_t m_BitCount;
    size_t m_WordCount;
};
