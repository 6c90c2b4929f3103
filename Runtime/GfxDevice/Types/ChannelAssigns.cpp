/*
 * Keeps a table of the mesh channel feeding each program input, with one bit mask for the inputs
 * and one for the source channels. A flag beside them tells whether the bound inputs take their
 * natural channels. Bind updates that flag from the new pair alone, while Unbind and Load rebuild
 * it by scanning the table.
 */
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"

#include <string.h>
#include <algorithm>

#include "Runtime/Utilities/Word.h"

namespace
{
const char* const kShaderChannelNames[kShaderChannelCount] = {
    "VERTEX", "NORMAL", "COLOR", "TEXCOORD", "TEXCOORD1", "TANGENT"
};

// Tangents pair with the third numbered texture coordinate set; kVertexCompTexCoord and the
// generic attributes pair with nothing, so binding one clears the flag.
bool IsNaturalPair(int source, int target)
{
    switch (source)
    {
        case kShaderChannelVertex: return target == kVertexCompVertex;
        case kShaderChannelNormal: return target == kVertexCompNormal;
        case kShaderChannelColor: return target == kVertexCompColor;
        case kShaderChannelTexCoord0: return target == kVertexCompTexCoord0;
        case kShaderChannelTexCoord1: return target == kVertexCompTexCoord1;
        case kShaderChannelTangent: return target == kVertexCompTexCoord2;
        default: return false;
    }
}
}

int GetShaderChannelFromName(const std::string& name)
{
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), ToUpper);
    for (int i = 0; i < kShaderChannelCount; ++i)
    {
        if (upper == kShaderChannelNames[i])
            return i;
    }
    return -1;
}

ChannelAssigns::ChannelAssigns()
    : m_TargetMap(0), m_SourceMap(0), m_DirectlyWired(true)
{
    // Filling with 0xFF bytes makes each int8_t entry read back as -1, kShaderChannelNone.
    memset(m_Channels, -1, sizeof(m_Channels));
}

void ChannelAssigns::Bind(ShaderChannel source, VertexComponent target)
{
    m_Channels[target] = (int8_t)source;
    m_TargetMap |= 1u << target;
    // A source of -1 has no bit, and shifting by a negative count is undefined.
    if (source >= 0 && source < 32)
        m_SourceMap |= 1u << source;
    if (m_DirectlyWired)
        m_DirectlyWired = IsNaturalPair(source, target);
}

void ChannelAssigns::Unbind(VertexComponent target)
{
    m_TargetMap &= ~(1u << target);
    m_Channels[target] = -1;
    RecalculateIsDirectlyWired();
}

void ChannelAssigns::RecalculateIsDirectlyWired()
{
    m_DirectlyWired = true;
    for (int target = 0; target < kVertexCompCount; ++target)
    {
        // Unbound inputs don't count, so an empty table ends up directly wired.
        if ((m_TargetMap & (1u << target)) == 0)
            continue;
        m_DirectlyWired = IsNaturalPair(m_Channels[target], target);
        if (!m_DirectlyWired)
            break;
    }
}

void ChannelAssigns::Load(const int sourceForTarget[kVertexCompCount], uint32_t targetMask, uint32_t sourceMask)
{
    for (int target = 0; target < kVertexCompCount; ++target)
        m_Channels[target] = (int8_t)sourceForTarget[target];
    m_TargetMap = targetMask;
    m_SourceMap = sourceMask;
    RecalculateIsDirectlyWired();
}
