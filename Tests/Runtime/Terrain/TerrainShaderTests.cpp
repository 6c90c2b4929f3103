/*
 * Checks the sample terrain shaders in two ways, both walking the table kTerrainShaders. One test
 * parses each file into a shader asset, with a factory supplying GPU programs that do nothing, and
 * compares name and tag. The other cuts the embedded GLSL out of the text and runs it through the
 * external glslangValidator tool. The tests are skipped when VORNA_SOURCE_DIR is not set.
 */
#include <stdlib.h>

#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Shaders/Assets/ShaderAssetTestSupport.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
// One expected shader: its file, the name it must declare, and a tag with its value. An empty tag
// means no tag is checked.
struct TerrainShaderFile
{
    const char* file;
    const char* name;
    const char* tag;
    const char* tagValue;
};

// An entry added here is covered by both tests, and the program total at the end of the second
// test must then be adjusted.
const TerrainShaderFile kTerrainShaders[] = {
    { "TerrainSplatFirstPass.shader", "Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass", "SplatCount", "4" },
    { "TerrainSplatAddPass.shader", "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass", "SplatCount", "4" },
    { "TerrainDetailBillboard.shader", "Hidden/TerrainEngine/Details/BillboardWavingDoublePass", "RenderType", "Grass" },
    { "TerrainDetailVertexLit.shader", "Hidden/TerrainEngine/Details/Vertexlit", "RenderType", "Grass" },
    { "TerrainDetailWaving.shader", "Hidden/TerrainEngine/Details/WavingDoublePass", "RenderType", "Grass" },
    { "TerrainBillboardTree.shader", "Hidden/TerrainEngine/BillboardTree", "RenderType", "TreeBillboard" },
    { "SampleTree.shader", "Nature/Sample Tree", "BillboardShader", "Hidden/TerrainEngine/Sample Tree Rendertex" },
    { "SampleTreeRendertex.shader", "Hidden/TerrainEngine/Sample Tree Rendertex", "", "" },
};

std::string TerrainShaderText(const char* file)
{
    const char* source = getenv("VORNA_SOURCE_DIR");
    std::string text;
    if (source != nullptr)
        ReadStringFromFile(&text, std::string(source) + "/Samples/Terrain/Shaders/" + file);
    return text;
}

// The text between "#ifdef NAME" and its "#endif".
std::string ProgramStage(const std::string& program, const std::string& name)
{
    size_t begin = program.find("#ifdef " + name + "\n");
    // If the stage is missing, begin is npos and this search yields npos as well, so the check
    // below handles both. The first #endif ends the stage, so a nested conditional would cut it
    // short.
    size_t end = program.find("#endif", begin);
    if (begin == std::string::npos || end == std::string::npos)
        return std::string();
    // Skips the opening line: 7 characters for "#ifdef " and 1 for the newline. For VERTEX that is
    // 6 + 8 = 14.
    begin += name.size() + 8;
    return program.substr(begin, end - begin);
}

// Maps each uniform's name to its precision qualifier, which is empty when none is written.
std::map<std::string, std::string> StageUniforms(const std::string& stage)
{
    std::map<std::string, std::string> uniforms;
    // "uniform lowp vec4 _Color;" gives _Color with "lowp ", trailing space included. Array
    // declarations do not match, because the semicolon must follow the name.
    std::regex declaration(R"(uniform\s+(lowp\s+|mediump\s+|highp\s+)?\w+\s+(\w+)\s*;)");
    for (std::sregex_iterator i(stage.begin(), stage.end(), declaration), end; i != end; ++i)
        uniforms[(*i)[2]] = (*i)[1];
    return uniforms;
}

// Stands for the device's GLSL ES programs, which this binary does not link.
class TerrainShaderTestProgram : public GpuProgram
{
public:
    void ApplyGpuProgram() override {}
};

// Ignores the program text, so the parsing test says nothing about whether the GLSL is valid.
GpuProgram* CreateTerrainShaderTestProgram(SubProgram&, const std::string&)
{
    return new TerrainShaderTestProgram();
}

class TerrainShaderTest : public ShaderAssetTest
{
protected:
    void SetUp() override
    {
        ShaderAssetTest::SetUp();
        SetGLESProgramFactory(&CreateTerrainShaderTestProgram);
        // GTEST_SKIP returns from SetUp, so it comes last. TearDown still runs after a skip and
        // removes the factory installed above.
        if (getenv("VORNA_SOURCE_DIR") == nullptr)
            GTEST_SKIP() << "VORNA_SOURCE_DIR is not set";
    }
    void TearDown() override
    {
        SetGLESProgramFactory(nullptr);
        ShaderAssetTest::TearDown();
    }
};
} // namespace

TEST_F(TerrainShaderTest, EveryTerrainShaderParsesWithItsNameAndTag)
{
    for (const TerrainShaderFile& file : kTerrainShaders)
    {
        const std::string text = TerrainShaderText(file.file);
        ASSERT_FALSE(text.empty()) << file.file;
        Shader* shader = MakeShader(text);
        EXPECT_TRUE(shader->IsSupported()) << file.file;
        EXPECT_STREQ(file.name, shader->GetName());
        if (file.tag[0] != '\0')
        {
            Vorna::Material* material = MakeMaterial(shader);
            EXPECT_EQ(file.tagValue, material->GetTag(file.tag, false, "")) << file.file;
        }
    }
}

// Mesa links ES programs only when each uniform has one precision in both stages; both stages
// compile and link as GLSL ES 1.00.
TEST_F(TerrainShaderTest, EveryProgramCompilesAndLinks)
{
    TempFolder folder;
    // Counts over all files, which also keeps the temporary file names distinct.
    int programs = 0;
    for (const TerrainShaderFile& file : kTerrainShaders)
    {
        const std::string script = TerrainShaderText(file.file);
        // Captures what follows the !!GLES line up to the next double quote, so a program cannot
        // contain a quote itself.
        std::regex program("\"!!GLES\n([^\"]*)\"");
        for (std::sregex_iterator i(script.begin(), script.end(), program), end; i != end; ++i, ++programs)
        {
            const std::string text = (*i)[1];
            const std::string vertex = ProgramStage(text, "VERTEX"), fragment = ProgramStage(text, "FRAGMENT");
            ASSERT_FALSE(vertex.empty()) << file.file;
            ASSERT_FALSE(fragment.empty()) << file.file;
            const std::map<std::string, std::string> vertexUniforms = StageUniforms(vertex);
            // Stricter than the linking rule: a uniform found in both stages fails even when its
            // precision agrees.
            for (const auto& uniform : StageUniforms(fragment))
            {
                auto inVertex = vertexUniforms.find(uniform.first);
                if (inVertex != vertexUniforms.end())
                    ADD_FAILURE() << file.file << ": " << uniform.first << " is declared in both stages";
            }
            const std::string vertexFile = folder.Path() + "/program" + std::to_string(programs) + ".vert";
            const std::string fragmentFile = folder.Path() + "/program" + std::to_string(programs) + ".frag";
            // The version directive has to come before the rest of the source, so it is put in
            // front of each stage separately.
            const std::string vertexText = "#version 100\n" + vertex, fragmentText = "#version 100\n" + fragment;
            ASSERT_TRUE(WriteBytesToFile(vertexText.data(), vertexText.size(), vertexFile));
            ASSERT_TRUE(WriteBytesToFile(fragmentText.data(), fragmentText.size(), fragmentFile));
            const std::string log = folder.Path() + "/glslang.txt";
            // Links both stages in one call. The single quotes keep paths with spaces whole, and
            // error output joins the log.
            const std::string command = "glslangValidator -l '" + vertexFile + "' '" + fragmentFile + "' >'" + log + "' 2>&1";
            // Also non-zero when the tool is not installed.
            const int status = system(command.c_str());
            std::string messages;
            ReadStringFromFile(&messages, log);
            EXPECT_EQ(0, status) << file.file << "\n" << messages;
        }
    }
    // Catches a file that could not be read or whose programs the pattern no longer finds, since
    // the loop would pass over it silently.
    EXPECT_EQ(8, programs);
}
