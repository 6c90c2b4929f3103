#pragma once

#include <stdint.h>

enum { kMaxShaderKeywords = 64 };

// A set of shader keyword indices 0-63 in two 32-bit words (low word: 0-31).
class ShaderKeywordSet
{
public:
    ShaderKeywordSet() { m_Bits[0] = m_Bits[1] = 0; }
    ShaderKeywordSet(uint32_t low, uint32_t high) { m_Bits[0] = low; m_Bits[1] = high; }

    // Indices of 64 and above are ignored.
    void Enable(int index)
    {
        if (index >= 0 && index < kMaxShaderKeywords)
            m_Bits[index >> 5] |= 1u << (index & 31);
    }
    void Disable(int index)
    {
        if (index >= 0 && index < kMaxShaderKeywords)
            m_Bits[index >> 5] &= ~(1u << (index & 31));
    }
    bool IsEnabled(int index) const
    {
        return index >= 0 && index < kMaxShaderKeywords && (m_Bits[index >> 5] & (1u << (index & 31))) != 0;
    }
    void Reset() { m_Bits[0] = m_Bits[1] = 0; }

    uint32_t GetWord(int i) const { return m_Bits[i]; }
    bool operator==(const ShaderKeywordSet& o) const { return m_Bits[0] == o.m_Bits[0] && m_Bits[1] == o.m_Bits[1]; }
    bool operator!=(const ShaderKeywordSet& o) const { return !(*this == o); }

private:
    uint32_t m_Bits[2];
};

// The keywords currently enabled for rendering.
extern ShaderKeywordSet g_ShaderKeywords;
