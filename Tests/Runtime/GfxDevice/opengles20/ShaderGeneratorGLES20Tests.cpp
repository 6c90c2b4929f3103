/*
 * Pins down the GLSL text generated for fixed function state and proves that it compiles. Small
 * keys are turned into shader text and compared word for word, covering combiners, alpha tests and
 * light blocks. A table of broader keys is then run through glslangValidator and through a real
 * GLES 2 context. The key orderings are tested too, because the link test shares vertex shaders
 * between keys that the vertex ordering calls equal.
 */
#include "Runtime/GfxDevice/opengles20/Private/ShaderGeneratorGLES20.h"

#include "Tests/Runtime/GfxDevice/GLESTestContext.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace
{

FixedFunctionKeyGLES20 EmptyKey()
{
    FixedFunctionKeyGLES20 key;
    // Zeroes padding bytes along with the fields, so keys built this way also match byte for byte.
    // Combiner words start as all ones and not zero, since zero fields have a meaning of their
    // own.
    std::memset(&key, 0, sizeof(key));
    for (int i = 0; i < kFixedFunctionMaxStages; ++i)
        key.texUnitColorCombiner[i] = key.texUnitAlphaCombiner[i] = 0xFFFFFFFFu;
    return key;
}

// Combiner word from its fields.
uint32_t Word(int op, int source0, int operand0, int source1, int operand1, int scale = 1)
{
    // The scale sits from bit 24, operand0 from 18, source0 from 16, the operation from 8,
    // operand1 from 2 and source1 from 0. For example, Word(1, 1, 0, 0, 0, 2) is 0x02010100:
    // multiply texture by prev and double the result.
    return uint32_t(scale) << 24 | uint32_t(operand0) << 18 | uint32_t(source0) << 16 | uint32_t(op) << 8 |
           uint32_t(operand1) << 2 | uint32_t(source1);
}

// Builds a key with one texture unit and returns just the statements between the prev line and the
// closing brace of the combiner block. It depends on the exact indentation of the generated text:
// the brace has four spaces and the statements have eight, so the search stops at the right place.
std::string FragmentStatements(uint32_t color, uint32_t alpha)
{
    FixedFunctionKeyGLES20 key = EmptyKey();
    key.texUnitCount = 1;
    key.texUnitColorCombiner[0] = color;
    key.texUnitAlphaCombiner[0] = alpha;
    const std::string text = GenerateFragmentShaderGLES20(key);
    const std::string open = "        lowp vec4 prev = v_color;\n";
    const size_t begin = text.find(open) + open.size();
    return text.substr(begin, text.find("    }\n", begin) - begin);
}

TEST(ShaderGeneratorGLES20, EmptyKeyFragmentText)
{
    // Without texture units, fog or alpha test the vertex colour passes straight through.
    EXPECT_EQ("varying lowp vec4 v_color;\n\nvoid main()\n{\n    lowp vec4 color = v_color;\n    gl_FragColor = color;\n}\n",
              GenerateFragmentShaderGLES20(EmptyKey()));
}

TEST(ShaderGeneratorGLES20, EmptyKeyVertexText)
{
    // The normal is declared even though an unlit shader doesn't read it, so the attribute list is
    // the same here as it would be with lighting.
    EXPECT_EQ("uniform highp mat4 glstate_matrix_mvp;\n"
              "attribute highp vec4 _glesVertex;\n"
              "attribute mediump vec3 _glesNormal;\n"
              "attribute lowp vec4 _glesColor;\n"
              "varying lowp vec4 v_color;\n"
              "\nvoid main()\n{\n"
              "    gl_Position = glstate_matrix_mvp * _glesVertex;\n"
              "    vec4 vertexColor = _glesColor;\n"
              "    v_color = vertexColor;\n"
              "}\n",
              GenerateVertexShaderGLES20(EmptyKey()));
}

TEST(ShaderGeneratorGLES20, OneUnitFragmentText)
{
    FixedFunctionKeyGLES20 key = EmptyKey();
    key.texUnitCount = 1;
    // Reads as scale 2, source0 1 (texture), operation 1 (multiply) and source1 3 (v_color), which
    // gives the doubled product for rgb.
    key.texUnitColorCombiner[0] = 0x02010103;
    // The byte 0x05 holds source0 1 and operand0 1, the alpha of the texture. Operation 0 takes
    // only the first source, so the 4 in the low byte has no effect on the text.
    key.texUnitAlphaCombiner[0] = 0x01050004;
    EXPECT_EQ("varying lowp vec4 v_color;\n"
              "varying highp vec2 v_texCoord0;\n"
              "uniform sampler2D u_sampler0;\n"
              "uniform mediump vec4 _glesTextureEnvColor0;\n"
              "\nvoid main()\n{\n"
              "    lowp vec4 color = v_color;\n"
              "    {\n        /* Combiner 0 */\n"
              "        lowp vec4 texture = texture2D(u_sampler0, v_texCoord0);\n"
              "        lowp vec4 prev = v_color;\n"
              "        color.rgb = (texture).rgb * (v_color).rgb * float(2.0);\n"
              "        color.a = (texture).a;\n"
              "    }\n"
              "    gl_FragColor = color;\n"
              "}\n",
              GenerateFragmentShaderGLES20(key));
}

TEST(ShaderGeneratorGLES20, CombinerStatements)
{
    const uint32_t lerpByTextureAlpha = Word(5, 1, 0, 0, 0);
    // Bit 15 selects the form with three inputs, source0 * third + source1. The third source is
    // taken from bit 8 up, here 3 for v_color, and bits 13 and 14 hold 1 for add. The whole word
    // is 0x0101A30A.
    const uint32_t multiplyAdd = 0x8000u | 1u << 13 | Word(0, 1, 0, 2, 2) | 3u << 8;
    // The value 3 in bits 13 and 14 turns the addition into a subtraction. Bit 10 is set here and
    // clear in the word above, yet both expect the third input as alpha.
    const uint32_t multiplySubtract = 0x8000u | 3u << 13 | Word(0, 0, 1, 3, 0) | 1u << 8 | 1u << 10;
    struct Case { uint32_t color; uint32_t alpha; const char* text; };
    // Sources 0 to 3 are prev, texture, the unit's constant colour and v_color. Operands 0 to 3
    // are colour, alpha, one minus colour and one minus alpha. Equal colour and alpha words merge
    // into one rgba statement, otherwise each gets its own. Operation 7 writes its dot product to
    // all four channels, so a separate alpha statement has to follow it. Operation 6 as the alpha
    // word adds no statement, an unknown operation gives white and an unknown operand drops the
    // swizzle.
    const Case cases[] = {
        {Word(0, 1, 0, 0, 0), Word(0, 1, 0, 0, 0), "        color = (texture).rgba;\n"},
        {Word(1, 1, 0, 0, 0, 4), Word(1, 1, 0, 0, 0, 4), "        color = (texture).rgba * (prev).rgba * float(4.0);\n"},
        {Word(2, 1, 2, 3, 3), Word(0, 0, 1, 0, 0),
         "        color.rgb = ((vec4(1.0) - texture).rgb + (vec4(1.0) - v_color).aaa);\n        color.a = (prev).a;\n"},
        {Word(3, 2, 0, 0, 0), Word(3, 2, 0, 0, 0), "        color = ((_glesTextureEnvColor0).rgba + (prev).rgba - vec4(0.5));\n"},
        {Word(4, 1, 0, 0, 0), Word(0, 1, 1, 0, 0), "        color.rgb = ((texture).rgb - (prev).rgb);\n        color.a = (texture).a;\n"},
        {lerpByTextureAlpha, lerpByTextureAlpha, "        color = mix((prev).rgba, (texture).rgba, (texture).a);\n"},
        {Word(6, 1, 0, 0, 0), Word(6, 1, 0, 0, 0),
         "        color = vec4(vec3(4.0 * dot((texture).rgb - vec3(0.5), (prev).rgb - vec3(0.5))), (texture).a);\n"},
        {Word(7, 1, 0, 0, 0), Word(0, 0, 1, 0, 0),
         "        color = vec4(4.0 * dot((texture).rgb - vec3(0.5), (prev).rgb - vec3(0.5)));\n        color.a = (prev).a;\n"},
        {Word(1, 1, 0, 0, 0), Word(6, 1, 1, 0, 1), "        color.rgb = (texture).rgb * (prev).rgb;\n"},
        {multiplyAdd, multiplyAdd, "        color = ((texture).rgba * (v_color).aaaa + (vec4(1.0) - _glesTextureEnvColor0).rgba);\n"},
        {multiplySubtract, multiplySubtract, "        color = ((prev).aaaa * (texture).aaaa - (v_color).rgba);\n"},
        {Word(9, 1, 0, 0, 0), Word(9, 1, 0, 0, 0), "        color = vec4(1.0);\n"},
        {Word(0, 1, 5, 0, 0), Word(0, 1, 5, 0, 0), "        color = (texture);\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, FragmentStatements(c.color, c.alpha)) << std::hex << c.color << " " << c.alpha;
}

TEST(ShaderGeneratorGLES20, AlphaTests)
{
    struct Case { int function; const char* tail; };
    // The generated condition is the opposite of the test, as it says when to discard: function 2
    // keeps alpha below the reference and so discards at >=. Functions 0 and 8 let each fragment
    // through, and 1 discards without a condition.
    const Case cases[] = {
        {0, "    gl_FragColor = color;\n}\n"},
        {8, "    gl_FragColor = color;\n}\n"},
        {1, "    gl_FragColor = color;\n        discard;\n}\n"},
        {2, "    if (color.a >=_glesAlphaTestReference)\n        discard;\n}\n"},
        {3, "    if (color.a !=_glesAlphaTestReference)\n        discard;\n}\n"},
        {4, "    if (color.a >_glesAlphaTestReference)\n        discard;\n}\n"},
        {5, "    if (color.a <=_glesAlphaTestReference)\n        discard;\n}\n"},
        {6, "    if (color.a ==_glesAlphaTestReference)\n        discard;\n}\n"},
        {7, "    if (color.a <_glesAlphaTestReference)\n        discard;\n}\n"},
    };
    for (const Case& c : cases)
    {
        FixedFunctionKeyGLES20 key = EmptyKey();
        key.alphaTestFunction = int8_t(c.function);
        const std::string text = GenerateFragmentShaderGLES20(key);
        const std::string tail = c.tail;
        // Stops the test before the subtraction below could wrap around on a text shorter than the
        // expected tail.
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(tail, text.substr(text.size() - tail.size())) << c.function;
        const bool declared = text.find("uniform lowp float _glesAlphaTestReference;\n") != std::string::npos;
        // Function 1 declares the reference as well, although its discard doesn't compare with it.
        EXPECT_EQ(c.function != 0 && c.function != 8, declared) << c.function;
    }
}

TEST(ShaderGeneratorGLES20, LightBlocksFollowTheLightCount)
{
    struct Case { int count; bool directional; size_t blocks; const char* call; };
    // Each light gets one block, numbered from 0, so three lights end with light2. A count of 6 is
    // held to 4 blocks, and the last call must then use light3.
    const Case cases[] = {{2, false, 2, "computeSpotLight(light1, eyePosition"}, {4, false, 4, "computeSpotLight(light3"},
                          {3, true, 3, "computeDirLight(light2, eyeNormal"}, {6, false, 4, "computeSpotLight(light3"},
                          {0, false, 0, nullptr}};
    for (const Case& c : cases)
    {
        FixedFunctionKeyGLES20 key = EmptyKey();
        key.lightingEnabled = 1;
        key.lightCount = int8_t(c.count);
        key.onlyDirectionalLights = c.directional;
        const std::string text = GenerateVertexShaderGLES20(key);
        size_t blocks = 0;
        // Restarts one character past each hit, so every declaration is counted once.
        for (size_t p = text.find("    LightSourceParameters light"); p != std::string::npos;
             p = text.find("    LightSourceParameters light", p + 1))
            ++blocks;
        EXPECT_EQ(c.blocks, blocks) << c.count;
        if (c.call)
        {
            EXPECT_NE(std::string::npos, text.find(c.call)) << c.count;
        }
        // Directional lights work from the normal alone, so the eye position is computed only when
        // some light needs a place in space.
        EXPECT_EQ(c.count > 0 && !c.directional, text.find("highp vec4 eyePosition  = ") != std::string::npos);
        // The emission and ambient base must be there even with a count of 0, where it is the
        // whole lighting result.
        EXPECT_NE(std::string::npos, text.find("    vec3 color        = _glesFrontMaterial.emission.rgb + _glesFrontMaterial.ambient.rgb * _glesLightModel.ambient.rgb;\n"));
    }
}

TEST(ShaderGeneratorGLES20, OrderingsSeparateTheStages)
{
    FixedFunctionKeyGLES20 a = EmptyKey();
    a.texUnitCount = 1;
    a.texUnitColorCombiner[0] = a.texUnitAlphaCombiner[0] = Word(1, 1, 0, 0, 0);
    FixedFunctionKeyGLES20 combiner = a;
    combiner.texUnitAlphaCombiner[0] = Word(0, 1, 1, 0, 0);
    FixedFunctionKeyGLES20 lit = a;
    lit.lightingEnabled = 1;
    FixedFunctionKeyGLES20 fog = a;
    fog.fogMode = 1;
    // Only unit 0 is in use, so the entries for units 3 and 5 lie beyond texUnitCount and must not
    // make the keys differ.
    FixedFunctionKeyGLES20 unused = a;
    unused.texUnitColorCombiner[3] = 7;
    unused.texUnitCube[5] = 1;

    FixedFunctionKeyLess whole;
    FixedFunctionVertexKeyLess vertex;
    FixedFunctionFragmentKeyLess fragment;
    // Two keys are equal for an ordering when neither comes before the other, which is the rule
    // std::map uses.
    auto same = [](auto less, const FixedFunctionKeyGLES20& x, const FixedFunctionKeyGLES20& y) { return !less(x, y) && !less(y, x); };
    EXPECT_FALSE(same(whole, a, combiner));
    // Combiners shape only the fragment text and lighting only the vertex text, so each change
    // must leave the other stage's ordering equal. Fog touches both.
    EXPECT_TRUE(same(vertex, a, combiner));
    EXPECT_FALSE(same(fragment, a, combiner));
    EXPECT_FALSE(same(vertex, a, lit));
    EXPECT_TRUE(same(fragment, a, lit));
    EXPECT_FALSE(same(vertex, a, fog));
    EXPECT_FALSE(same(fragment, a, fog));
    EXPECT_TRUE(same(whole, a, unused));
    // For keys that differ, exactly one direction may be true, as a strict ordering demands.
    EXPECT_TRUE(whole(a, lit) != whole(lit, a));
}

// The table of keys whose texts must compile and link.
std::vector<FixedFunctionKeyGLES20> KeyTable()
{
    std::vector<FixedFunctionKeyGLES20> keys;
    const uint32_t words[] = {Word(1, 1, 0, 0, 0, 2), Word(0, 1, 0, 0, 0), Word(5, 1, 0, 0, 0), Word(6, 1, 0, 0, 0),
                              Word(2, 2, 2, 3, 3), 0x8000u | 1u << 13 | Word(0, 1, 0, 2, 2)};
    // A light value of -1 stands for lighting switched off; the count is then stored as 0. With
    // both directional settings this gives 12 keys.
    for (int lights = -1; lights <= 4; ++lights)
        for (int directional = 0; directional < 2; ++directional)
        {
            FixedFunctionKeyGLES20 key = EmptyKey();
            key.lightingEnabled = lights >= 0;
            key.lightCount = int8_t(lights < 0 ? 0 : lights);
            key.onlyDirectionalLights = uint8_t(directional);
            key.specularEnabled = uint8_t(lights % 2 == 0);
            key.useVertexColorAsAmbientAndDiffuse = uint8_t(lights == 1);
            key.useVertexColorAsEmission = uint8_t(lights == 2);
            key.useUniformInsteadOfVertexColor = uint8_t(lights == 3);
            // Runs through the four fog modes as the lights go up: -1 gives 0, 2 gives 3, and 3
            // wraps to 0.
            key.fogMode = int8_t((lights + 1) % 4);
            keys.push_back(key);
        }
    // Fog starts at units % 4 and goes up by 2, so 1 unit gets modes 1 and 3 while 3 units get
    // only mode 3. That makes 14 keys in place of the 36 of a full cross.
    for (int units = 0; units <= 8; ++units)
        for (int fog = units % 4; fog <= 3; fog += 2)
        {
            FixedFunctionKeyGLES20 key = EmptyKey();
            key.texUnitCount = units;
            key.fogMode = int8_t(fog);
            // Stays within 1 to 7, the functions that put a discard in the shader: 8 units with
            // fog 2 give 1 + 10 % 7 = 4.
            key.alphaTestFunction = int8_t(1 + (units + fog) % 7);
            key.useUniformInsteadOfVertexColor = uint8_t(fog & 1);
            for (int i = 0; i < units; ++i)
            {
                key.texUnitCube[i] = uint8_t(i % 3 == 1);
                key.texUnitGen[i] = (i + fog) % 3 == 0 ? 2 : ((i + fog) % 3 == 1 ? 4 : 0);
                // The units and fog values of a key are both even or both odd, so the two indices
                // differ by an odd amount. Colour and alpha thus get different words in each unit,
                // and these keys use the split statements.
                key.texUnitColorCombiner[i] = words[(i + units) % 6];
                key.texUnitAlphaCombiner[i] = words[(i + fog + 1) % 6];
            }
            keys.push_back(key);
        }
    return keys;
}

// A file that can't be opened gives an empty string, which is enough for a failure message.
std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

TEST(ShaderGeneratorGLES20, GeneratedPairsPassGlslang)
{
    // A writable array, because mkdtemp replaces the X characters in place.
    char dir[] = "/tmp/vorna_ffgenXXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    // glslangValidator tells the shader stage from the .vert and .frag endings.
    const std::string vertPath = std::string(dir) + "/ff.vert", fragPath = std::string(dir) + "/ff.frag";
    const std::string logPath = std::string(dir) + "/log.txt";
    for (const FixedFunctionKeyGLES20& key : KeyTable())
    {
        const std::string vs = GenerateVertexShaderGLES20(key), fs = GenerateFragmentShaderGLES20(key);
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // validator starts.
        std::ofstream(vertPath) << vs;
        std::ofstream(fragPath) << fs;
        // The -l option links the pair as well, which catches varyings that don't match between
        // the stages.
        const std::string command = "glslangValidator -l " + vertPath + " " + fragPath + " > " + logPath + " 2>&1";
        // The status is also nonzero when the shell can't find the validator, so the test fails
        // without the tool instead of passing unnoticed.
        const int status = std::system(command.c_str());
        EXPECT_EQ(0, status) << vs << fs << ReadWholeFile(logPath);
    }
    // The files have to go first, since rmdir removes only an empty directory.
    std::remove(vertPath.c_str());
    std::remove(fragPath.c_str());
    std::remove(logPath.c_str());
    rmdir(dir);
}

// Returns 0 on failure after deleting the shader, so a caller owns something only when the result
// is nonzero. The info log is appended either way, to be printed by the caller.
GLuint CompileForTest(GLenum kind, const std::string& text, std::string& log)
{
    GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // Zero filled, so an empty info log appends nothing.
    char buffer[4096] = {0};
    glGetShaderInfoLog(shader, sizeof(buffer), nullptr, buffer);
    log += buffer;
    return ok ? shader : (glDeleteShader(shader), 0u);
}

TEST(ShaderGeneratorGLES20, GeneratedPairsLinkOnMesa)
{
    // Must come before any GL call, which needs a current context.
    GLESTestContext context(2);
    ASSERT_TRUE(context.IsOk());
    // Ordered by the vertex fields, so keys that differ only in their fragment part share one
    // compiled vertex shader. The map owns the shaders until the end of the test.
    std::map<FixedFunctionKeyGLES20, GLuint, FixedFunctionVertexKeyLess> vertexShaders;
    for (const FixedFunctionKeyGLES20& key : KeyTable())
    {
        std::string log;
        const std::string vs = GenerateVertexShaderGLES20(key), fs = GenerateFragmentShaderGLES20(key);
        auto found = vertexShaders.find(key);
        GLuint vertex = found != vertexShaders.end() ? found->second : CompileForTest(GL_VERTEX_SHADER, vs, log);
        vertexShaders[key] = vertex;
        GLuint fragment = CompileForTest(GL_FRAGMENT_SHADER, fs, log);
        ASSERT_NE(0u, vertex) << vs << log;
        ASSERT_NE(0u, fragment) << fs << log;
        // For a shared shader this compares the texts of the two keys. A field that the vertex
        // generator reads but the ordering ignores would show up here as a difference.
        EXPECT_EQ(vs, GenerateVertexShaderGLES20(found != vertexShaders.end() ? found->first : key));
        GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        char buffer[4096] = {0};
        glGetProgramInfoLog(program, sizeof(buffer), nullptr, buffer);
        EXPECT_TRUE(linked) << vs << fs << buffer;
        glDeleteProgram(program);
        // The program goes first, so nothing holds the fragment shader and it is freed at once.
        // The vertex shader stays for later keys.
        glDeleteShader(fragment);
    }
    for (auto& entry : vertexShaders)
        glDeleteShader(entry.second);
}

} // namespace
