/*
 * Exercises the parsed-shader data types directly, without running the parser. Channel bindings
 * are checked for validity, masks and merging, sub-programs for where their parameters and
 * keywords end up, and ShouldSkipSubProgram for the device words it accepts per renderer kind. The
 * keyword test works on a table shared by the whole process, so it clears that table before and
 * after.
 */
#include <gtest/gtest.h>

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"

TEST(ParsedChannels, CheckedBindingsFollowTheValidityRule)
{
    struct Case
    {
        int source;
        int target;
        bool valid;
    };
    // Target 13 takes sources 1 and 3 but refuses -1 and 6, so the range of the source is checked
    // even where the target is generous.
    const Case cases[] = {
        { 0, 1, true }, { 0, 3, false }, { 1, 3, true }, { 1, 2, false }, { 2, 2, true }, { 2, 5, false },
        { 3, 4, true }, { 3, 12, true }, { 4, 5, true }, { 5, 7, true }, { 5, 1, false }, { 3, 13, true },
        { 0, 28, true }, { 1, 13, true }, { 4, 0, false }, { -1, 1, false }, { -1, 13, false }, { 6, 13, false },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.valid, IsValidChannelBinding(c.source, c.target)) << c.source << " to " << c.target;
        ShaderErrors errors;
        ParsedChannels channels;
        channels.Bind(c.source, c.target, true, &errors);
        EXPECT_EQ(c.valid, errors.IsEmpty());
        // A refused binding leaves the masks alone: 0 to 1 gives mask 2, while 1 to 2 gives 0.
        EXPECT_EQ(c.valid ? (1u << c.target) : 0u, channels.targetMask);
        if (!c.valid)
        {
            ASSERT_EQ(1u, errors.GetCount());
            const ShaderError& e = *errors.GetErrors().begin();
            EXPECT_EQ("Invalid channel binding (" + std::to_string(c.source) + " to " + std::to_string(c.target) + ")", e.message);
            EXPECT_EQ(0, e.line);
            EXPECT_FALSE(e.warning);
        }
    }
}

TEST(ParsedChannels, UncheckedBindAndMerge)
{
    ParsedChannels a;
    // With checking off, source -1 still claims target 5, but it has no bit of its own in
    // sourceMask.
    a.Bind(-1, 5, false, nullptr);
    EXPECT_EQ(1u << 5, a.targetMask);
    EXPECT_EQ(0u, a.sourceMask);
    EXPECT_EQ(-1, a.source[5]);

    ParsedChannels b;
    b.Bind(0, 1, false, nullptr);
    b.Bind(5, 7, false, nullptr);
    ParsedChannels c;
    c.Bind(2, 2, false, nullptr);
    c.Merge(b);
    EXPECT_EQ((1u << 1) | (1u << 2) | (1u << 7), c.targetMask);
    EXPECT_EQ((1u << 0) | (1u << 2) | (1u << 5), c.sourceMask);
    EXPECT_EQ(5, c.source[7]);
    // Merging skips the target whose source is -1, so bit 5 stays clear although it is set in a.
    c.Merge(a);
    EXPECT_EQ((1u << 1) | (1u << 2) | (1u << 7), c.targetMask);
}

TEST(ParsedSubProgram, ParametersGoToTheLastConstantBuffer)
{
    // Parameters added before the first buffer belong to the program itself, so _A and _M stay
    // there. _B then lands in cb0 and _N in cb1. Textures and buffer bindings stay with the
    // program even while a buffer is open.
    ParsedSubProgram p;
    p.AddVectorParam("_A", 0, 4);
    p.AddMatrixParam("_M", 1, 4);
    p.AddConstantBuffer("cb0", 64);
    p.AddVectorParam("_B", 2, 1);
    p.AddConstantBuffer("cb1", 32);
    p.AddMatrixParam("_N", 3, 3);
    p.AddTextureParam("_T", 0, 2);
    p.AddConstantBufferBinding("cb1", 1);
    ASSERT_EQ(1u, p.vectorParams.size());
    ASSERT_EQ(1u, p.matrixParams.size());
    ASSERT_EQ(2u, p.constantBuffers.size());
    EXPECT_EQ("_B", p.constantBuffers[0].vectorParams.at(0).name);
    EXPECT_EQ(64, p.constantBuffers[0].size);
    EXPECT_EQ(3, p.constantBuffers[1].matrixParams.at(0).rows);
    EXPECT_EQ(1u, p.textureParams.size());
    EXPECT_EQ(1, p.constantBufferBindings.at(0).index);
}

TEST(ParsedSubProgram, KeywordsReplaceTheSet)
{
    CleanupShaderKeywords();
    ParsedSubProgram p;
    p.SetKeywords({ "SPOT", "SHADOWS_SOFT", "HDR_LIGHT_PREPASS_ON" });
    // The three names have indices 0, 9 and 18, which gives 0x40201. The second call must leave
    // just bit 3, so the old bits are dropped and not merged.
    EXPECT_EQ((1u << 0) | (1u << 9) | (1u << 18), p.keywords.GetWord(0));
    p.SetKeywords({ "POINT" });
    EXPECT_EQ(1u << 3, p.keywords.GetWord(0));
    EXPECT_EQ(0u, p.keywords.GetWord(1));
    CleanupShaderKeywords();
}

TEST(ShouldSkipSubProgram, DeviceWordsPerRendererKind)
{
    struct Case
    {
        int kind;
        const char* device;
        bool skip;
    };
    // The device word counts with its trailing space: "gles " matches kind 8 also behind another
    // word, while "gles" and "glesdesktop " do not. Kinds 4, 7, 11 and the out-of-range 99 and -1
    // keep what they are given here, whereas kind 5 skips a named device.
    const Case cases[] = {
        { 8, "gles ", false }, { 8, "opengl gles ", false }, { 8, "glesdesktop ", true }, { 8, "gles", true },
        { 10, "glesdesktop ", false }, { 10, "gles ", true }, { 0, "opengl ", false }, { 0, "d3d9 ", true },
        { 1, "d3d9 ", false }, { 2, "d3d11 ", false }, { 2, "d3d9 ", true }, { 3, "ps3 ", false },
        { 6, "xbox360 ", false }, { 9, "flash ", false }, { 9, "gles ", true }, { 5, "opengl ", true },
        { 4, "", false }, { 7, "d3d9 ", false }, { 11, "anything", false }, { 99, "", false }, { -1, "", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.skip, ShouldSkipSubProgram(c.kind, c.device)) << c.kind << " '" << c.device << "'";
}
