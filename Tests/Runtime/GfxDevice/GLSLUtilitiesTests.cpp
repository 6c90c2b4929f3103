/*
 * Tests the shader text helpers, above all PatchShaderForFog, which edits a vertex and a fragment
 * source in place to add fog. The checks move from text to real compilers: string comparisons,
 * then glslangValidator as an external process, then linking and drawing in a Mesa context, and
 * last random edits. kVertex and kFragment are the base sources, and ShaderPairs adds variants
 * with directives, branches and a helper function for both compiler tests. Each test patches its
 * own copies, so the shared constants stay as they are.
 */
#include "Runtime/GfxDevice/GLSLUtilities.h"

#include "Tests/Runtime/GfxDevice/GLESTestContext.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace
{

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

const char kVertex[] =
    "attribute vec4 _glesVertex;\n"
    "uniform mat4 glstate_matrix_mvp;\n"
    "void main() {\n"
    "  gl_Position = glstate_matrix_mvp * _glesVertex;\n"
    "}\n";

// Uses the output twice, so a patch has a first assignment to redirect and a later use to rename.
const char kFragment[] =
    "precision mediump float;\n"
    "uniform vec4 _Color;\n"
    "void main() {\n"
    "  gl_FragColor = _Color;\n"
    "  gl_FragColor.a = 1.0;\n"
    "}\n";

TEST(GLSLUtilities, SkipToNextStatement)
{
    struct Case { const char* text; size_t start; bool ok; size_t end; };
    // The end lies past the semicolon and the line breaks right after it, but spaces are left
    // alone. In the first case the semicolon is at 5 and CR and LF at 6 and 7, which gives 8; in
    // the second, two spaces follow and the end is 6. Running out of text gives false with the
    // position at its length, even after a semicolon, as "a = 1;\n" shows with 7.
    const Case cases[] = {
        {"a = 1;\r\n  b;\n}", 0, true, 8},
        {"a = 1;  b;\n}", 0, true, 6},
        {"a = 1;\n\n\nb", 2, true, 9},
        {"a = 1", 0, false, 5},
        {"a = 1;\n", 0, false, 7},
        {"", 0, false, 0},
        {"x; y;\n}", 2, true, 6},
    };
    for (const Case& c : cases)
    {
        size_t position = c.start;
        EXPECT_EQ(c.ok, SkipToNextStatement(c.text, position)) << c.text;
        EXPECT_EQ(c.end, position) << c.text;
    }
}

TEST(GLSLUtilities, IsUniformArray)
{
    struct Case { const char* name; int size; bool result; bool isArray; };
    // The result is true for a name with the suffix [0] or for a size above 1, while isArray
    // reports the suffix alone: _Color with size 4 gives true and false. A bare "[0]" has no name
    // in front of it and gives false for both.
    const Case cases[] = {
        {"_Lights[0]", 1, true, true}, {"_Lights[0]", 8, true, true}, {"_Color", 4, true, false},
        {"_Color", 1, false, false},   {"[0]", 1, false, false},      {"a[0]", 1, true, true},
        {"_Lights[1]", 1, false, false}, {"", 0, false, false},
    };
    for (const Case& c : cases)
    {
        // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
        // fails the check.
        bool isArray = !c.isArray;
        EXPECT_EQ(c.result, IsUniformArray(c.name, int(std::strlen(c.name)), c.size, &isArray)) << c.name;
        EXPECT_EQ(c.isArray, isArray) << c.name;
        // The flag pointer is optional, and null must not change the result.
        EXPECT_EQ(c.result, IsUniformArray(c.name, int(std::strlen(c.name)), c.size, nullptr));
    }
}

TEST(GLSLUtilities, PatchedLinearFogPairIsExact)
{
    std::string vs = kVertex, fs = kFragment;
    ASSERT_TRUE(PatchShaderForFog(vs, fs, 1));
    EXPECT_EQ(
        "uniform highp vec4 _vorna_FogParams;\n"
        "varying lowp float _vorna_FogVar;\n"
        "attribute vec4 _glesVertex;\n"
        "uniform mat4 glstate_matrix_mvp;\n"
        "void main() {\n"
        "  gl_Position = glstate_matrix_mvp * _glesVertex;\n"
        "  _vorna_FogVar = clamp (_vorna_FogParams.z * gl_Position.z + _vorna_FogParams.w, 0.0, 1.0);\n"
        "}\n",
        vs);
    // The temporary is declared at the spot where the output's name stood, so the old indent ends
    // up before the declaration and the assignment starts at column 0. The fogged copy to
    // gl_FragColor follows the assignment directly, and the later write to .a is renamed as well.
    EXPECT_EQ(
        "uniform lowp vec4 _vorna_FogColor;\n"
        "varying lowp float _vorna_FogVar;\n"
        "precision mediump float;\n"
        "uniform vec4 _Color;\n"
        "void main() {\n"
        "  lowp vec4 _patchFragColor;\n"
        "_patchFragColor = _Color;\n"
        "  _patchFragColor.rgb = mix (_vorna_FogColor.rgb, _patchFragColor.rgb, _vorna_FogVar); gl_FragColor = _patchFragColor;\n"
        "  _patchFragColor.a = 1.0;\n"
        "}\n",
        fs);
}

TEST(GLSLUtilities, EachModeInsertsItsFogLines)
{
    struct Case { int mode; size_t fogLines; const char* param; };
    // Modes 0 and 7 have no fog lines, yet the patch still succeeds and adds its declarations.
    const Case cases[] = {{3, 3, "_vorna_FogParams.x"}, {2, 2, "_vorna_FogParams.y"}, {1, 1, "_vorna_FogParams.z"}, {0, 0, nullptr}, {7, 0, nullptr}};
    for (const Case& c : cases)
    {
        std::string vs = kVertex, fs = kFragment;
        ASSERT_TRUE(PatchShaderForFog(vs, fs, c.mode)) << c.mode;
        const std::string original = kVertex;
        // The 2 stands for the two declaration lines. kVertex has 5 line breaks, so mode 3 must
        // give 5 + 2 + 3 = 10.
        EXPECT_EQ(Count(original, "\n") + 2 + c.fogLines, Count(vs, "\n")) << c.mode;
        EXPECT_EQ(c.fogLines ? 1u : 0u, Count(vs, "_vorna_FogVar = clamp"));
        if (c.param)
        {
            EXPECT_NE(std::string::npos, vs.find(c.param));
        }
        // The fragment side does not depend on the mode: it gets one mix line even for 0 and 7.
        EXPECT_EQ(1u, Count(fs, "mix (_vorna_FogColor.rgb"));
    }
}

TEST(GLSLUtilities, OutputNameIsKeptAndOtherUsesReadTheTemporary)
{
    std::string vs = kVertex;
    std::string fs =
        "precision mediump float;\n"
        "void main() {\n"
        "  gl_FragData[0] = vec4(0.5);\n"
        "  gl_FragData[0].rgb *= 2.0;\n"
        "  gl_FragColor = vec4(1.0);\n"
        "}\n";
    ASSERT_TRUE(PatchShaderForFog(vs, fs, 2));
    // The one occurrence left is the final write of the fogged colour; the original assignment and
    // the .rgb use now name the temporary.
    EXPECT_EQ(1u, Count(fs, "gl_FragData[0]"));
    EXPECT_NE(std::string::npos, fs.find("gl_FragData[0] = _patchFragColor;"));
    EXPECT_NE(std::string::npos, fs.find("_patchFragColor.rgb *= 2.0;"));
    // Only the first output found is redirected.
    EXPECT_NE(std::string::npos, fs.find("gl_FragColor = vec4(1.0);"));
}

TEST(GLSLUtilities, UnpatchableSourcesGiveFalse)
{
    struct Case { const char* vs; const char* fs; };
    // Each row spoils one stage and keeps the other patchable, so false can be traced to the
    // spoiled one.
    const Case cases[] = {
        {"void main() { }\n", kFragment},                                    // no gl_Position
        {"void main() { gl_Position = vec4(0.0) }", kFragment},              // statement never ends
        {kVertex, "void main() { }\n"},                                      // no output
        {kVertex, "void main() { gl_FragColor = vec4(1.0) }\n"},
        {kVertex, "void main() { gl_FragColor = vec4(1.0);"},                // nothing after the statement
    };
    for (const Case& c : cases)
    {
        std::string vs = c.vs, fs = c.fs;
        EXPECT_FALSE(PatchShaderForFog(vs, fs, 1)) << c.vs << " / " << c.fs;
    }
}

TEST(GLSLUtilities, DeclarationsGoAfterVersionAndExtensionLines)
{
    std::string vs = "#version 100\n" + std::string(kVertex);
    std::string fs =
        "// fragment\n"
        "#version 100\n"
        "#ifdef GL_OES_standard_derivatives\n"
        "#extension GL_OES_standard_derivatives : enable\n"
        "#endif\n"
        "#ifdef GL_ES\n"
        "precision mediump float;\n"
        "#endif\n"
        "void main() {\n"
        "  gl_FragColor = vec4(1.0);\n"
        "}\n";
    ASSERT_TRUE(PatchShaderForFog(vs, fs, 3));
    EXPECT_EQ(0u, vs.find("#version 100\nuniform highp vec4 _vorna_FogParams;\n"));
    // The declarations must follow the #endif of the extension block. Inside that block they would
    // disappear whenever GL_OES_standard_derivatives is not defined.
    EXPECT_NE(std::string::npos, fs.find("#endif\nuniform lowp vec4 _vorna_FogColor;\nvarying lowp float _vorna_FogVar;\n#ifdef GL_ES\n"));

    std::string other = kFragment;
    std::string vsNoNewline = "#version 100";
    // The version line gets the line break it lacked, and the declarations go in before the
    // missing gl_Position makes the call return false. A false result therefore does not mean that
    // the sources are unchanged.
    EXPECT_FALSE(PatchShaderForFog(vsNoNewline, other, 1));
    EXPECT_EQ("#version 100\nuniform highp vec4 _vorna_FogParams;\nvarying lowp float _vorna_FogVar;\n", vsNoNewline);
}

TEST(GLSLUtilities, TemporaryIsDeclaredWhereEveryUseCanSeeIt)
{
    struct Case { const char* fs; bool local; };
    // In the first two rows the output is used in more than one block, so a declaration beside the
    // first assignment would be out of scope for the others and has to stand before main. In the
    // second row it would also become the body of the else. In the third row all uses share one
    // block. In the fourth the brace is inside a comment and must not count as the end of main.
    const Case cases[] = {
        {"precision mediump float;\nuniform float c;\nvoid main() {\n  if (c > 0.5) { gl_FragColor = vec4(1.0); } else { gl_FragColor = vec4(0.0); }\n}\n", false},
        {"precision mediump float;\nuniform float c;\nvoid main() {\n  if (c > 0.5) { c; } else gl_FragColor = vec4(0.0);\n  gl_FragColor.a = 1.0;\n}\n", false},
        {"precision mediump float;\nuniform float c;\nvoid main() {\n  if (c > 0.5) {\n    gl_FragColor = vec4(1.0);\n    gl_FragColor.a = c;\n  }\n}\n", true},
        {"precision mediump float;\nvoid main() {\n  gl_FragColor = vec4(1.0); // }\n  gl_FragColor.a = 0.5;\n}\n", true},
    };
    for (const Case& c : cases)
    {
        std::string vs = kVertex, fs = c.fs;
        ASSERT_TRUE(PatchShaderForFog(vs, fs, 1)) << c.fs;
        const size_t declaration = fs.find("lowp vec4 _patchFragColor;\n");
        ASSERT_NE(std::string::npos, declaration);
        // A global declaration comes before the text "void main" and a local one after it.
        const bool global = declaration < fs.find("void main");
        EXPECT_EQ(c.local, !global) << fs;
    }
}

// Runs glslangValidator (ES 1.00 without a #version line) on one stage.
bool ValidatesAsGLSLES(const std::string& source, const char* stage, std::string& log)
{
    // mkdtemp overwrites the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/vorna_glslXXXXXX";
    if (!mkdtemp(dir))
        return false;
    // glslangValidator takes the stage from the file extension, so stage has to be a suffix it
    // knows, such as "vert" or "frag".
    const std::string path = std::string(dir) + "/shader." + stage;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the command reads it.
    std::ofstream(path) << source;
    const std::string logPath = std::string(dir) + "/log.txt";
    const std::string command = "glslangValidator " + path + " > " + logPath + " 2>&1";
    // The shell also returns non-zero when it cannot find the tool, so a machine without
    // glslangValidator reports a failed validation.
    const int status = std::system(command.c_str());
    std::ifstream in(logPath);
    std::stringstream buffer;
    buffer << in.rdbuf();
    log = buffer.str();
    // rmdir removes a directory only when it is empty, so both files have to go first.
    std::remove(path.c_str());
    std::remove(logPath.c_str());
    rmdir(dir);
    return status == 0;
}

struct ShaderPair { const char* name; std::string vs; std::string fs; };

// Each added pair makes a different demand on the patch: declarations placed after directives, an
// output written in two branches, and an output written in a helper and then changed in main. The
// last two need a temporary that is visible across blocks or functions.
std::vector<ShaderPair> ShaderPairs()
{
    return {
        {"plain", kVertex, kFragment},
        {"versioned",
         "#version 100\nattribute vec4 _glesVertex;\nvoid main() {\n  gl_Position = _glesVertex;\n}\n",
         "#version 100\n#ifdef GL_OES_standard_derivatives\n#extension GL_OES_standard_derivatives : enable\n#endif\n"
         "precision mediump float;\nuniform vec4 _Color;\nvoid main() {\n  gl_FragData[0] = _Color;\n}\n"},
        {"branches",
         "attribute vec4 _glesVertex;\nuniform mat4 glstate_matrix_mvp;\nvoid main() {\n  gl_Position = glstate_matrix_mvp * _glesVertex;\n}\n",
         "precision mediump float;\nuniform vec4 _Color;\nvoid main() {\n  if (_Color.r > 0.5) { gl_FragColor = _Color; } else { gl_FragColor = _Color * 0.5; }\n}\n"},
        {"helper",
         "attribute vec4 _glesVertex;\nvoid main() {\n  gl_Position = _glesVertex;\n}\n",
         "precision mediump float;\nuniform vec4 _Color;\nvoid shade() { gl_FragColor = _Color; }\nvoid main() {\n  shade();\n  gl_FragColor.a = 1.0;\n}\n"},
    };
}

TEST(GLSLUtilities, PatchedShadersCompileWithGlslang)
{
    for (const ShaderPair& pair : ShaderPairs())
        for (int mode = 1; mode <= 3; ++mode)
        {
            std::string vs = pair.vs, fs = pair.fs;
            ASSERT_TRUE(PatchShaderForFog(vs, fs, mode)) << pair.name;
            std::string log;
            EXPECT_TRUE(ValidatesAsGLSLES(vs, "vert", log)) << pair.name << " mode " << mode << "\n" << vs << log;
            EXPECT_TRUE(ValidatesAsGLSLES(fs, "frag", log)) << pair.name << " mode " << mode << "\n" << fs << log;
        }
}

// Returns a shader the caller must delete, or 0 after adding the driver's message to log. A
// context must be current.
GLuint CompileShader(GLenum type, const std::string& source, std::string& log)
{
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof(buffer), nullptr, buffer);
        log += buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(const std::string& vs, const std::string& fs, std::string& log)
{
    // Both stages are compiled before either is checked, so log holds the errors of both.
    GLuint v = CompileShader(GL_VERTEX_SHADER, vs, log);
    GLuint f = CompileShader(GL_FRAGMENT_SHADER, fs, log);
    if (!v || !f)
        return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, v);
    glAttachShader(program, f);
    // Has to come before glLinkProgram, since attribute bindings take effect at link time. The
    // drawing test relies on _glesVertex being at location 0.
    glBindAttribLocation(program, 0, "_glesVertex");
    glLinkProgram(program);
    // An attached shader is just marked here and goes away with the program, so the caller has a
    // single object to delete.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char buffer[2048] = {};
        glGetProgramInfoLog(program, sizeof(buffer), nullptr, buffer);
        log += buffer;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

TEST(GLSLUtilities, PatchedShadersLinkAndFogInMesa)
{
    GLESTestContext context;
    ASSERT_TRUE(context.IsOk()) << "no EGL/GL ES 2.0 context (Mesa's llvmpipe is needed)";

    for (const ShaderPair& pair : ShaderPairs())
        for (int mode = 1; mode <= 3; ++mode)
        {
            std::string vs = pair.vs, fs = pair.fs, log;
            ASSERT_TRUE(PatchShaderForFog(vs, fs, mode));
            GLuint program = LinkProgram(vs, fs, log);
            ASSERT_NE(0u, program) << pair.name << " mode " << mode << "\n" << vs << fs << log;
            // A location of -1 would mean that the linked program has no such active uniform, so
            // this shows that the fog code is really used.
            EXPECT_GE(glGetUniformLocation(program, "_vorna_FogParams"), 0);
            EXPECT_GE(glGetUniformLocation(program, "_vorna_FogColor"), 0);
            glDeleteProgram(program);
        }

    // Linear fog with factor z * 0 + w: w = 0 gives the fog colour, w = 1 the shader's own colour.
    std::string vs = kVertex, fs = kFragment, log;
    ASSERT_TRUE(PatchShaderForFog(vs, fs, 1));
    GLuint program = LinkProgram(vs, fs, log);
    ASSERT_NE(0u, program) << log;
    glUseProgram(program);
    const GLfloat identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glUniformMatrix4fv(glGetUniformLocation(program, "glstate_matrix_mvp"), 1, GL_FALSE, identity);
    glUniform4f(glGetUniformLocation(program, "_Color"), 1.0f, 0.0f, 0.0f, 1.0f);
    glUniform4f(glGetUniformLocation(program, "_vorna_FogColor"), 0.0f, 0.0f, 1.0f, 1.0f);
    // Four corners in strip order with z = 0 and w = 1, which the identity matrix leaves as they
    // are, so they fill the viewport. No buffer is bound, so GL reads this array during
    // glDrawArrays and it must still exist then.
    const GLfloat quad[] = {-1, -1, 0, 1, 1, -1, 0, 1, -1, 1, 0, 1, 1, 1, 0, 1};
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, quad);
    glEnableVertexAttribArray(0);
    glViewport(0, 0, 4, 4);

    struct Case { float w; unsigned char rgba[4]; };
    const Case cases[] = {{0.0f, {0, 0, 255, 255}}, {1.0f, {255, 0, 0, 255}}};
    for (const Case& c : cases)
    {
        glUniform4f(glGetUniformLocation(program, "_vorna_FogParams"), 0.0f, 0.0f, 0.0f, c.w);
        // Transparent black differs from both expected colours, so a draw that covers nothing
        // fails the comparison.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        unsigned char pixel[4] = {};
        glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(c.rgba[i], pixel[i], 1) << "w " << c.w << " channel " << i;
    }
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
    glDeleteProgram(program);
}

// The results of the calls are ignored, because a mutated source may or may not be patchable; the
// test passes when every call returns.
TEST(GLSLUtilities, MutatedSourcesNeverCrash)
{
    // The fixed seed produces the same edits on each run, so a crash can be repeated.
    std::mt19937 random(1234);
    // Insertions take one character at a time from this string, so its words serve to make their
    // letters and punctuation more frequent.
    const std::string alphabet = ";{}\r\n /*#gl_FragColor gl_Position gl_FragData[0] version extension endif";
    for (int iteration = 0; iteration < 3000; ++iteration)
    {
        std::string vs = kVertex, fs = kFragment;
        std::string* targets[2] = {&vs, &fs};
        for (std::string* s : targets)
        {
            const int edits = int(random() % 6);
            // An erase or a resize to 0 can leave the string empty, and the modulo below would
            // then divide by zero.
            for (int e = 0; e < edits && !s->empty(); ++e)
            {
                const size_t at = random() % s->size();
                switch (random() % 3)
                {
                // at is below the size and erase stops at the end of the string, so a count that
                // runs past it is harmless.
                case 0: s->erase(at, random() % 8); break;
                case 1: s->insert(at, 1, alphabet[random() % alphabet.size()]); break;
                default: s->resize(at); break;
                }
            }
        }
        PatchShaderForFog(vs, fs, int(random() % 5));
    }
}

} // namespace
