#pragma once

#include <stdint.h>
#include <string>

// Vertex data a mesh supplies.
enum ShaderChannel
{
    kShaderChannelNone = -1,
    kShaderChannelVertex = 0,
    kShaderChannelNormal,
    kShaderChannelColor,
    kShaderChannelTexCoord0,
    kShaderChannelTexCoord1,
    kShaderChannelTangent,
    kShaderChannelCount
};

// Inputs a program or the fixed-function pipeline reads.
enum VertexComponent
{
    kVertexCompNone = 0,
    kVertexCompVertex,
    kVertexCompColor,
    kVertexCompNormal,
    kVertexCompTexCoord,
    kVertexCompTexCoord0, kVertexCompTexCoord1, kVertexCompTexCoord2, kVertexCompTexCoord3,
    kVertexCompTexCoord4, kVertexCompTexCoord5, kVertexCompTexCoord6, kVertexCompTexCoord7,
    kVertexCompAttrib0, kVertexCompAttrib1, kVertexCompAttrib2, kVertexCompAttrib3,
    kVertexCompAttrib4, kVertexCompAttrib5, kVertexCompAttrib6, kVertexCompAttrib7,
    kVertexCompAttrib8, kVertexCompAttrib9, kVertexCompAttrib10, kVertexCompAttrib11,
    kVertexCompAttrib12, kVertexCompAttrib13, kVertexCompAttrib14, kVertexCompAttrib15,
    kVertexCompCount // 29
};

// The channel of "VERTEX", "NORMAL", "COLOR", "TEXCOORD", "TEXCOORD1", "TANGENT" in any case; -1 otherwise.
int GetShaderChannelFromName(const std::string& name);

// Which mesh channel feeds each program input.
class ChannelAssigns
{
public:
    ChannelAssigns();

    void Bind(ShaderChannel source, VertexComponent target);
    void Unbind(VertexComponent target);
    void RecalculateIsDirectlyWired();

    // Loads a whole record (a parsed binding list): entries and masks copied, then the flag recalculated.
    void Load(const int sourceForTarget[kVertexCompCount], uint32_t targetMask, uint32_t sourceMask);

    uint32_t GetTargetMap() const { return m_TargetMap; }
    uint32_t GetSourceMap() const { return m_SourceMap; }
    ShaderChannel GetSourceForTarget(VertexComponent target) const { return (ShaderChannel)m_Channels[target]; }
    bool IsDirectlyWired() const { return m_DirectlyWired; }
    bool IsEmpty() const { return m_TargetMap == 0; }

private:
    uint32_t m_TargetMap;
    uint32_t m_SourceMap;
    int8_t m_Channels[kVertexCompCount];
    bool m_DirectlyWired;
};
