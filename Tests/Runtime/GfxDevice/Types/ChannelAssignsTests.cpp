#include <gtest/gtest.h>

#include "Runtime/GfxDevice/Types/ChannelAssigns.h"

TEST(ChannelAssigns, NewRecordIsEmptyAndDirect)
{
    ChannelAssigns a;
    EXPECT_EQ(0u, a.GetTargetMap());
    EXPECT_EQ(0u, a.GetSourceMap());
    EXPECT_TRUE(a.IsDirectlyWired());
    for (int t = 0; t < kVertexCompCount; ++t)
        EXPECT_EQ(kShaderChannelNone, a.GetSourceForTarget((VertexComponent)t));
}

TEST(ChannelAssigns, DirectWiringFollowsNaturalPairs)
{
    ChannelAssigns a;
    a.Bind(kShaderChannelTexCoord0, kVertexCompTexCoord0);
    a.Bind(kShaderChannelVertex, kVertexCompVertex);
    EXPECT_TRUE(a.IsDirectlyWired());
    EXPECT_EQ((1u << 5) | (1u << 1), a.GetTargetMap());
    EXPECT_EQ((1u << 3) | (1u << 0), a.GetSourceMap());

    a.Bind(kShaderChannelTexCoord1, kVertexCompTexCoord0);
    EXPECT_FALSE(a.IsDirectlyWired());
    a.Unbind(kVertexCompTexCoord0);
    EXPECT_TRUE(a.IsDirectlyWired());
    EXPECT_EQ(1u << 1, a.GetTargetMap());
    // Unbinding keeps the source bits.
    EXPECT_EQ((1u << 4) | (1u << 3) | (1u << 0), a.GetSourceMap());
    EXPECT_EQ(kShaderChannelNone, a.GetSourceForTarget(kVertexCompTexCoord0));
}

TEST(ChannelAssigns, EveryNaturalPairAndSomeOthers)
{
    const struct { ShaderChannel s; VertexComponent t; bool direct; } cases[] = {
        { kShaderChannelVertex, kVertexCompVertex, true },
        { kShaderChannelNormal, kVertexCompNormal, true },
        { kShaderChannelColor, kVertexCompColor, true },
        { kShaderChannelTexCoord0, kVertexCompTexCoord0, true },
        { kShaderChannelTexCoord1, kVertexCompTexCoord1, true },
        { kShaderChannelTangent, kVertexCompTexCoord2, true },
        { kShaderChannelTexCoord0, kVertexCompTexCoord, false },
        { kShaderChannelVertex, kVertexCompAttrib0, false },
        { kShaderChannelTangent, kVertexCompTexCoord3, false },
    };
    for (const auto& c : cases)
    {
        ChannelAssigns a;
        a.Bind(c.s, c.t);
        EXPECT_EQ(c.direct, a.IsDirectlyWired()) << c.s << " to " << c.t;
    }
}

TEST(ChannelAssigns, LoadRecalculatesTheFlag)
{
    int sources[kVertexCompCount];
    for (int& s : sources)
        s = -1;
    sources[kVertexCompVertex] = kShaderChannelVertex;
    sources[kVertexCompNormal] = kShaderChannelNormal;
    ChannelAssigns a;
    a.Load(sources, (1u << 1) | (1u << 3), 3u);
    EXPECT_TRUE(a.IsDirectlyWired());
    EXPECT_EQ(kShaderChannelNormal, a.GetSourceForTarget(kVertexCompNormal));

    sources[kVertexCompAttrib3] = kShaderChannelColor;
    a.Load(sources, (1u << 1) | (1u << 3) | (1u << kVertexCompAttrib3), 7u);
    EXPECT_FALSE(a.IsDirectlyWired());
}

TEST(ChannelAssigns, ChannelNamesIgnoreCase)
{
    EXPECT_EQ(kShaderChannelVertex, GetShaderChannelFromName("vertex"));
    EXPECT_EQ(kShaderChannelNormal, GetShaderChannelFromName("Normal"));
    EXPECT_EQ(kShaderChannelColor, GetShaderChannelFromName("COLOR"));
    EXPECT_EQ(kShaderChannelTexCoord0, GetShaderChannelFromName("texcoord"));
    EXPECT_EQ(kShaderChannelTexCoord1, GetShaderChannelFromName("TexCoord1"));
    EXPECT_EQ(kShaderChannelTangent, GetShaderChannelFromName("tangent"));
    EXPECT_EQ(-1, GetShaderChannelFromName("texcoord0"));
    EXPECT_EQ(-1, GetShaderChannelFromName(""));
    EXPECT_EQ(-1, GetShaderChannelFromName("vertex "));
}
