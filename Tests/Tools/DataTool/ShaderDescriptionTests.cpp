/*
 * Checks that shader text and material properties survive building, dumping and loading, and that
 * a real sample file dumps as expected. Two tests build their own source from ShaderAndMaterial,
 * varying only the float properties. The last one runs the tool as a separate process and depends
 * on environment variables.
 */
#include <stdlib.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
// Tabs, CR LF line ends and UTF-8 bytes above 0x7F.
const char kShaderText[] = "Shader \"Tool/Tinted\" {\r\n\tProperties { _Color (\"Tint \xC3\xA9\", Color) = (1,1,1,1) }\r\n"
                           "\tSubShader { Pass { SetTexture [_Dummy] { constantColor [_Color] combine constant } } }\r\n}\r\n";

// Makes a shader at path ID 1 and a material at path ID 2 that refers to it by name. The text and
// the floats are set in code; indexing with a key that is not there yet creates it.
Json ShaderAndMaterial(const Json& floats)
{
    Json source = Json::parse(R"({"objects": [
        {"class": "Shader", "name": "Tinted", "fields": {"m_Name": "tinted asset"}},
        {"class": "Material", "name": "Tint", "fields": {"m_Name": "Tint", "m_Shader": "Tinted",
          "m_SavedProperties": {"m_Colors": [{"first": {"name": "_Color"}, "second": {"r": 0.5, "g": 0.25, "b": 1, "a": 1}}]}}}]})");
    source["objects"][0]["fields"]["m_Script"] = kShaderText;
    source["objects"][1]["fields"]["m_SavedProperties"]["m_Floats"] = floats;
    return source;
}

Json FloatEntry(const char* name, float value)
{
    return Json{ { "first", { { "name", name } } }, { "second", value } };
}

class ShaderDescriptionTests : public DataToolFolderTest
{
};
} // namespace

TEST_F(ShaderDescriptionTests, ShaderTextAndMaterialRoundTripByteForByte)
{
    // Names are written in index order: the later-named property has the lower index here.
    FastPropertyName later, earlier;
    // The order of these two calls matters: the first name registered gets the lower index. Both
    // names must be new to the process, or their order would not follow from here.
    later.Init("_ToolOrderZ");
    earlier.Init("_ToolOrderA");
    std::vector<UInt8> first = BuildSources({ ShaderAndMaterial(Json::array({ FloatEntry("_ToolOrderA", 2), FloatEntry("_ToolOrderZ", 1) })) });
    std::string path = Write("shaders", first);
    Json dumped = DataFileDumper::Dump(path);
    EXPECT_EQ(kShaderText, dumped["objects"][0]["fields"]["m_Script"].get<std::string>());
    const Json& floats = dumped["objects"][1]["fields"]["m_SavedProperties"]["m_Floats"];
    ASSERT_EQ(2u, floats.size());
    // The source lists A before Z, and the dump has Z first, so the order comes from the indices
    // and not from the input or the alphabet.
    EXPECT_EQ("_ToolOrderZ", floats[0]["first"]["name"]);
    EXPECT_EQ("_ToolOrderA", floats[1]["first"]["name"]);
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));

    PathNamePersistentManager manager;
    Shader* shader = PPtr<Shader>(manager.InstanceIDForPathAndPathID(path, 1)).Resolve();
    ASSERT_NE(nullptr, shader);
    // The string is made from pointer and size, so a wrong stored length fails as well as a wrong
    // byte.
    EXPECT_EQ(std::string(kShaderText), std::string(shader->GetScript().c_str(), shader->GetScript().size()));
    // The name comes from the shader text, not from m_Name, which is "tinted asset".
    EXPECT_STREQ("Tool/Tinted", shader->GetName());
    Vorna::Material* material = PPtr<Vorna::Material>(manager.InstanceIDForPathAndPathID(path, 2)).Resolve();
    ASSERT_NE(nullptr, material);
    EXPECT_EQ(shader, material->GetShader());
    FastPropertyName color;
    color.Init("_Color");
    EXPECT_EQ(0.25f, material->GetColor(color).g);
    // The material goes before the shader it refers to.
    DestroySingleObject(material);
    DestroySingleObject(shader);
}

TEST_F(ShaderDescriptionTests, TheFirstOfTwoEqualNamesWins)
{
    // Values 3 and 4 under one name: a single entry with 3 must remain.
    std::vector<UInt8> bytes = BuildSources({ ShaderAndMaterial(Json::array({ FloatEntry("_Twice", 3), FloatEntry("_Twice", 4) })) });
    Json dumped = DataFileDumper::Dump(Write("twice", bytes));
    const Json& floats = dumped["objects"][1]["fields"]["m_SavedProperties"]["m_Floats"];
    ASSERT_EQ(1u, floats.size());
    EXPECT_EQ(3.0f, floats[0]["second"].get<float>());
}

TEST_F(ShaderDescriptionTests, TheSampleMainDataNamesItsShader)
{
    const char* sample = getenv("VORNA_SAMPLE_MAIN_DATA");
    // Both variables are needed, and the test is skipped rather than failed without them.
    if (sample == nullptr || getenv("VORNA_DATA_TOOL") == nullptr)
        GTEST_SKIP() << "VORNA_SAMPLE_MAIN_DATA or VORNA_DATA_TOOL is not set";
    ToolResult result = RunTool(m_Folder, std::string("dump '") + sample + "'");
    // Stops here on failure, before the output is parsed as JSON, and shows the tool's error text.
    ASSERT_EQ(0, result.status) << ToolErrorText(m_Folder);
    Json dumped = Json::parse(result.output);
    // Points into dumped, which must stay alive and unchanged while mapper is used.
    const Json* mapper = nullptr;
    std::vector<std::string> shaderNames;
    for (const Json& object : dumped["objects"])
    {
        if (object["class"] == "ScriptMapper")
            mapper = &object;
        if (object["class"] == "Shader")
            shaderNames.push_back(object["name"]);
    }
    ASSERT_EQ(2u, shaderNames.size());
    ASSERT_NE(nullptr, mapper);
    EXPECT_EQ(5, (*mapper)["path"]);
    const Json& entries = (*mapper)["fields"]["m_Shaders"]["m_ObjectToName"];
    ASSERT_EQ(4u, entries.size());
    EXPECT_EQ("Sample/Unlit Texture", entries[0]["second"]);
    // A reference within the same file is dumped as the object's name, so it can be compared with
    // the names collected above.
    EXPECT_EQ(shaderNames[0], entries[0]["first"]);
    EXPECT_EQ("Sample/Lit Texture", entries[1]["second"]);
    EXPECT_EQ(shaderNames[1], entries[1]["first"]);
    // The built-in shaders by their names, in the default resources file.
    EXPECT_EQ("VertexLit", entries[2]["second"]);
    // A reference to another file is dumped as a pair of file and path ID instead of a name.
    EXPECT_EQ(Json({ { "file", "library/vorna default resources" }, { "path", 6 } }), entries[2]["first"]);
    EXPECT_EQ("Diffuse", entries[3]["second"]);
    EXPECT_EQ(Json({ { "file", "library/vorna default resources" }, { "path", 7 } }), entries[3]["first"]);
}
