/*
 * Checks how GLSL program text becomes GL programs, from cutting out shader stages and renaming
 * uniforms to drawing with the fog variants. The section and alias tests call free functions and
 * need no GL, while the fixture tests build a SubProgram from text and inspect the GLES 2 program
 * inside it. Variants are addressed by fog mode number, with 0 as the plain program. Tests that
 * expect a complaint must have the log recorder alive before the SubProgram is made, since the
 * messages come out during construction.
 */
#include "Runtime/GfxDevice/opengles20/Private/GlslGpuProgramGLES20.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/GfxDevice/GpuProgramParams.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"

namespace
{
// Records the logged messages while alive.
class GlslProgramLog
{
public:
    // Messages is static because the hook is a plain function without an object pointer. Clearing
    // it here keeps one test's messages out of the next test's counts.
    GlslProgramLog()
    {
        Messages().clear();
        SetLogMessageHook(&Record);
    }
    // Resets the hook to null and not to an earlier hook, so only one recorder should be alive at
    // a time.
    ~GlslProgramLog() { SetLogMessageHook(nullptr); }
    static std::vector<std::string>& Messages()
    {
        static std::vector<std::string> messages;
        return messages;
    }
    // Counts exact matches of the whole message, so a text with anything added before or after it
    // is not counted.
    size_t Count(const std::string& message) const
    {
        size_t n = 0;
        for (const std::string& m : Messages())
            n += m == message;
        return n;
    }

private:
    static void Record(const std::string& message, std::string&, std::string&, int, std::string&, int&, int, int)
    {
        Messages().push_back(message);
    }
};

// Draws red while _Color is unset, because GL gives uniforms the value zero after linking. The fog
// test relies on that for its first pixel.
const char kPlainProgram[] =
    "!!GLES\n"
    "#ifdef VERTEX\n"
    "attribute vec4 _glesVertex;\n"
    "void main() {\n"
    "  gl_Position = _glesVertex;\n"
    "}\n"
    "#endif\n"
    "#ifdef FRAGMENT\n"
    "uniform lowp vec4 _Color;\n"
    "void main() {\n"
    "  gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0) + _Color;\n"
    "}\n"
    "#endif\n";

class GlslGpuProgramGLES20Test : public GLES20DeviceTest
{
protected:
    // The parse errors go into a local that is dropped, so a test judges the outcome by the
    // returned program and by the log.
    std::unique_ptr<SubProgram> Make(const std::string& text)
    {
        ShaderErrors errors;
        std::unique_ptr<SubProgram> sub;
        Printed([&] { sub.reset(new SubProgram(text, errors)); });
        return sub;
    }
    // The cast is unchecked and holds only for programs whose kind is kGpuProgramGLSL.
    static GlslGpuProgramGLES20* Program(SubProgram& sub) { return static_cast<GlslGpuProgramGLES20*>(sub.GetGpuProgram()); }
    static int NameIndex(const char* name)
    {
        FastPropertyName n;
        n.Init(name);
        return n.index;
    }
    // Expects the position to be attribute 0. The four clip space corners form a strip over the
    // whole viewport, with w = 1 so that z passes the divide unchanged.
    void DrawFullScreen(float z)
    {
        const float vertices[] = {-1, -1, z, 1, 1, -1, z, 1, -1, 1, z, 1, 1, 1, z, 1};
        // With no array buffer bound, GL reads the pointer below as a client address; with one
        // bound it would be taken as an offset into that buffer.
        gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
        gGL.glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices);
        gGL.glEnableVertexAttribArray(0);
        gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        gGL.glDisableVertexAttribArray(0);
    }
};
} // namespace

TEST(GlslSections, ExtractGlslSection)
{
    struct Case { const char* text; const char* name; const char* section; const char* rest; };
    // The section starts right after the name, so it keeps that line's newline, while the closing
    // #endif goes together with its own newline. Nested #if and #ifdef need their own #endif, and
    // #else does not end a section. An absent or unclosed section gives an empty result and leaves
    // the text as it was.
    const Case cases[] = {
        {"common\n#ifdef VERTEX\nv\n#endif\nafter\n", "VERTEX", "\nv\n", "common\nafter\n"},
        {"#ifdef VERTEX\n#if A\na\n#else\nb\n#endif\nv\n#endif\nr", "VERTEX", "\n#if A\na\n#else\nb\n#endif\nv\n", "r"},
        {"#ifdef VERTEX\n#ifdef X\nx\n#endif\n#endif", "VERTEX", "\n#ifdef X\nx\n#endif\n", ""},
        {"no sections here\n", "VERTEX", "", "no sections here\n"},
        {"#ifdef FRAGMENT\nf\n", "FRAGMENT", "", "#ifdef FRAGMENT\nf\n"},
    };
    for (const Case& c : cases)
    {
        // Starts as a full copy because the function removes the section from it in place.
        std::string rest = c.text;
        EXPECT_EQ(c.section, ExtractGlslSection(c.name, c.text, rest)) << c.text;
        EXPECT_EQ(c.rest, rest) << c.text;
    }
}

TEST(GlslSections, UniformAliases)
{
    EXPECT_STREQ("glstate_matrix_mvp", FindGlslUniformAlias("gl_ModelViewProjectionMatrix"));
    EXPECT_STREQ("glstate_matrix_mvp", FindGlslUniformAlias("glstate_matrix_mvp"));
    // The light index is carried over into the new name, here 2. A name that is already an alias
    // maps to itself, and an unknown one gives null.
    EXPECT_STREQ("vorna_LightColor2", FindGlslUniformAlias("_glesLightSource[2].diffuse"));
    EXPECT_STREQ("glstate_lightmodel_ambient", FindGlslUniformAlias("_glesLightModel.ambient"));
    EXPECT_STREQ("_glesTextureEnvColor7", FindGlslUniformAlias("_glesTextureEnvColor7"));
    EXPECT_EQ(nullptr, FindGlslUniformAlias("_Color"));
}

TEST_F(GlslGpuProgramGLES20Test, ProgramMadeThroughTheDeviceIsAGlslProgram)
{
    std::unique_ptr<SubProgram> sub = Make(kPlainProgram);
    ASSERT_NE(nullptr, sub->GetGpuProgram());
    EXPECT_EQ(kGpuProgramGLSL, sub->GetGpuProgram()->GetProgramKind());
    EXPECT_TRUE(sub->GetGpuProgram()->IsSupported());
    EXPECT_EQ(kFogModeCount, sub->GetParameterBlockCount());
    EXPECT_NE(nullptr, sub->GetParams(kFogDisabled).FindVectorParam(NameIndex("_Color")));
    EXPECT_EQ(kShaderChannelVertex, sub->GetChannels().GetSourceForTarget(kVertexCompVertex));
    // A find result of 0 means the source starts with this text, so neither the !!GLES marker nor
    // the #ifdef line reaches the stage source.
    EXPECT_EQ(0u, Program(*sub)->GetFragmentSource().find("\n\nuniform lowp vec4 _Color;\nvoid main() {\n"));
    EXPECT_EQ(0u, Program(*sub)->GetVertexSource().find("\n\nattribute vec4 _glesVertex;\n"));

    // A program with only the marker still counts as supported, yet has no GL program, so its name
    // is 0.
    std::unique_ptr<SubProgram> empty = Make("!!GLES");
    ASSERT_NE(nullptr, empty->GetGpuProgram());
    EXPECT_TRUE(empty->GetGpuProgram()->IsSupported());
    EXPECT_EQ(0u, Program(*empty)->GetGLName(0));
}

TEST_F(GlslGpuProgramGLES20Test, TooManyVertexAttributes)
{
    const int saved = gGraphicsCaps.gles20.maxAttributes;
    gGraphicsCaps.gles20.maxAttributes = 4;
    GlslProgramLog log;
    std::unique_ptr<SubProgram> sub = Make(
        "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nattribute vec4 _glesMultiTexCoord1;\n"
        "varying lowp vec4 c;\nvoid main() {\n  c = _glesMultiTexCoord1;\n  gl_Position = _glesVertex;\n}\n#endif\n"
        "#ifdef FRAGMENT\nvarying lowp vec4 c;\nvoid main() {\n  gl_FragColor = c;\n}\n#endif\n");
    // Restored before the assertions, because a failing ASSERT leaves the function and would pass
    // the limit of 4 on to later tests.
    gGraphicsCaps.gles20.maxAttributes = saved;
    ASSERT_NE(nullptr, sub->GetGpuProgram());
    EXPECT_FALSE(sub->GetGpuProgram()->IsSupported());
    EXPECT_EQ(1u, log.Count("Shader uses too many vertex attributes for this platform"));
}

TEST_F(GlslGpuProgramGLES20Test, ArraysLargerThan99AreCut)
{
    GlslProgramLog log;
    // The elements are picked by a computed index, which keeps the compiler from reducing the
    // arrays to a few constant elements.
    std::unique_ptr<SubProgram> sub = Make(
        "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform vec4 _Big[100];\nuniform vec4 _Pair[2];\n"
        "void main() {\n  gl_Position = _Big[int(_glesVertex.w)] + _Pair[int(_glesVertex.z)];\n}\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() {\n  gl_FragColor = vec4(1.0);\n}\n#endif\n");
    ASSERT_TRUE(sub->GetGpuProgram()->IsSupported());
    EXPECT_EQ(1u, log.Count("GLSL: array sizes larger than 99 not supported"));
    GpuProgramParams& params = sub->GetParams(kFogDisabled);
    for (int i = 0; i < 99; ++i)
        EXPECT_NE(nullptr, params.FindVectorParam(NameIndex(("_Big" + std::to_string(i)).c_str()))) << i;
    // The cut leaves _Big0 to _Big98. The bare array name is not a parameter either, since each
    // element gets its own entry.
    EXPECT_EQ(nullptr, params.FindVectorParam(NameIndex("_Big99")));
    EXPECT_EQ(nullptr, params.FindVectorParam(NameIndex("_Big")));
    const GpuProgramParams::ValueParameter* pair1 = params.FindVectorParam(NameIndex("_Pair1"));
    ASSERT_NE(nullptr, pair1);
    EXPECT_EQ(gGL.glGetUniformLocation(Program(*sub)->GetGLName(0), "_Pair[1]"), pair1->location);
    // 99 entries from _Big and 2 from _Pair.
    EXPECT_EQ(101u, params.GetValueParams().size());
}

TEST_F(GlslGpuProgramGLES20Test, ProgramsMadeBetweenDrawsLeaveTheCachedBindingRight)
{
    std::unique_ptr<SubProgram> first = Make(kPlainProgram);
    const unsigned name = Program(*first)->GetGLName(0);
    UseProgramCached(name);
    // Making a program may change what GL has bound. If the cache still held the old name
    // afterwards, the next call with that name would be skipped, so the test asks GL itself for
    // the current program.
    std::unique_ptr<SubProgram> second = Make(kPlainProgram);
    UseProgramCached(name);
    GLint current = 0;
    gGL.glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLint(name), current);
}

TEST_F(GlslGpuProgramGLES20Test, LinearFogVariantDrawsTheFogColour)
{
    std::unique_ptr<SubProgram> sub = Make(kPlainProgram);
    GlslGpuProgramGLES20* program = Program(*sub);
    FogParams fog;
    fog.mode = kFogLinear;
    fog.color[0] = 0.0f; fog.color[1] = 0.5f; fog.color[2] = 1.0f; fog.color[3] = 1.0f;
    fog.start = 0.0f;
    fog.end = 0.25f;
    gGL.glViewport(0, 0, m_Width, m_Height);
    gGL.glDisable(GL_DEPTH_TEST);
    gGL.glDisable(GL_CULL_FACE);

    Device().DisableFog();
    EXPECT_EQ(0, program->ApplyGlslProgram(nullptr));
    DrawFullScreen(0.5f);
    ExpectPixelNear(ReadPixel(32, 32), 255, 0, 0, 255);

    Device().EnableFog(fog);
    // The return value is the fog variant in use, 1 for linear fog and 0 for the plain program
    // above.
    EXPECT_EQ(1, program->ApplyGlslProgram(nullptr));
    EXPECT_NE(0u, program->GetGLName(1));
    DrawFullScreen(0.5f);
    // Past the end distance the linear factor (end - z) / (end - start) is negative and clamps to
    // 0, leaving pure fog colour. Green is 0.5 * 255 = 127.5, hence the tolerance of 2.
    ExpectPixelNear(ReadPixel(32, 32), 0, 128, 255, 255, 2);
    EXPECT_EQ(1, program->GetFogVariant(1));
}

TEST_F(GlslGpuProgramGLES20Test, UnpatchableFogVariantIsRememberedAndThePlainProgramDraws)
{
    // The fragment stage discards and writes no gl_FragColor, so there is no colour output to
    // blend with fog.
    std::unique_ptr<SubProgram> sub = Make(
        "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nvoid main() {\n  gl_Position = _glesVertex;\n}\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() {\n  discard;\n}\n#endif\n");
    GlslGpuProgramGLES20* program = Program(*sub);
    ASSERT_TRUE(program->IsSupported());
    EXPECT_EQ(0, program->GetFogVariant(2));
    EXPECT_TRUE(program->HasFailedFogMode(2));
    // The second request must give the same fallback to variant 0 once the failure is on record,
    // and slot 2 stays without a GL name.
    EXPECT_EQ(0, program->GetFogVariant(2));
    EXPECT_EQ(0u, program->GetGLName(2));
}
