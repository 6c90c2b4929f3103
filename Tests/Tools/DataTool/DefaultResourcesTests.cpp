/*
 * Checks a built resources file from two sides. RunTool dumps it to JSON, which is compared by
 * file ID, class and field, and a PathNamePersistentManager loads objects from it, whose shaders,
 * meshes, textures and font are examined in memory. The fixture takes the file's path from the
 * environment and skips the tests when that or the tool's variable is unset. Shader programs are
 * also written to the temporary folder for glslangValidator, which the shell must be able to find.
 */
#include <math.h>
#include <map>
#include <regex>
#include <set>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"

// The built default resources file of the sample data, as the data tool and the engine read it.
namespace
{
class DefaultResourcesTests : public DataToolFolderTest
{
protected:
    void SetUp() override
    {
        DataToolFolderTest::SetUp();
        const char* path = getenv("VORNA_DEFAULT_RESOURCES");
        // GTEST_SKIP returns from here and keeps the test body from running, so m_Path is set
        // whenever a test uses it. Tests that only load objects need the tool's variable too.
        if (path == nullptr || getenv("VORNA_DATA_TOOL") == nullptr)
            GTEST_SKIP() << "VORNA_DEFAULT_RESOURCES or VORNA_DATA_TOOL is not set";
        m_Path = path;
    }

    // Turns the file ID into an instance ID for m_Path and lets PPtr resolve it. The result can be
    // null, so callers assert on it first; they also destroy the object when done.
    template<class T>
    T* Load(PathNamePersistentManager& manager, SInt32 fileID)
    {
        return PPtr<T>(manager.InstanceIDForPathAndPathID(m_Path, fileID)).Resolve();
    }

    std::string m_Path;
};

struct MeshShape
{
    SInt32 fileID;
    const char* name;
    // Half the size along each axis: the cube's 0.5 means edges of length 1, and the plane's 5, 0,
    // 5 a flat square of 10 by 10.
    Vector3f extent;
};

// The outward normal of every triangle agrees with its vertices' normals, wound as the engine's
// front faces: cross(b - a, c - a) points outwards.
void ExpectFrontFacesOutside(const Mesh& mesh, const char* name)
{
    std::vector<Vector3f> vertices, normals;
    std::vector<UInt32> triangles;
    mesh.GetVertices(vertices);
    mesh.GetNormals(normals);
    mesh.GetTriangles(triangles);
    // One triangle index looks up both arrays, so their lengths must match. A failed ASSERT leaves
    // only this helper; the calling test goes on and still destroys the mesh.
    ASSERT_EQ(vertices.size(), normals.size()) << name;
    ASSERT_FALSE(triangles.empty()) << name;
    int wrong = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    {
        const Vector3f& a = vertices[triangles[i]];
        Vector3f facing = Cross(vertices[triangles[i + 1]] - a, vertices[triangles[i + 2]] - a);
        // The sum needs no normalizing, as only the sign of the dot product counts. With a at the
        // origin, b = (1, 0, 0) and c = (0, 1, 0), the cross product is (0, 0, 1), so normals
        // along +z pass. A triangle without area gives zero and counts as wrong.
        Vector3f outward = normals[triangles[i]] + normals[triangles[i + 1]] + normals[triangles[i + 2]];
        wrong += Dot(facing, outward) <= 0.0f;
    }
    EXPECT_EQ(0, wrong) << name;
    for (const Vector3f& normal : normals)
        EXPECT_NEAR(1.0f, Magnitude(normal), 1e-4f) << name;
}

// The uniforms a GLSL stage declares, by name, with their precision ("" for the default).
std::map<std::string, std::string> DeclaredUniforms(const std::string& stage)
{
    std::map<std::string, std::string> uniforms;
    std::regex declaration(R"(uniform\s+(lowp\s+|mediump\s+|highp\s+)?\w+\s+(\w+)\s*;)");
    // The precision keeps the blank matched after it: "uniform lowp vec4 _Color;" stores "lowp "
    // under "_Color".
    for (std::sregex_iterator i(stage.begin(), stage.end(), declaration), end; i != end; ++i)
        uniforms[(*i)[2]] = (*i)[1];
    return uniforms;
}

// The text between "#ifdef NAME" and its "#endif" (the programs nest no conditionals).
std::string Stage(const std::string& program, const std::string& name)
{
    size_t begin = program.find("#ifdef " + name + "\n");
    size_t end = program.find("#endif", begin);
    // A search starting at npos finds nothing, so a missing #ifdef ends here too. The empty result
    // tells the caller that the stage is absent.
    if (begin == std::string::npos || end == std::string::npos)
        return std::string();
    // Skips the directive's line: 7 characters for "#ifdef ", the name, and 1 for the newline,
    // which makes 14 for "VERTEX".
    begin += name.size() + 8;
    return program.substr(begin, end - begin);
}
} // namespace

TEST_F(DefaultResourcesTests, TheDumpListsExactlyTheBuiltinObjectsAtTheirFileIDs)
{
    ToolResult result = RunTool(m_Folder, "dump '" + m_Path + "'");
    ASSERT_EQ(0, result.status) << ToolErrorText(m_Folder);
    Json dumped = Json::parse(result.output);
    std::map<int, std::string> classes;
    for (const Json& object : dumped["objects"])
        classes[object["path"].get<int>()] = object["class"];
    const std::map<int, std::string> expected = {
        { 6, "Shader" }, { 7, "Shader" }, { 61, "Shader" }, { 66, "Shader" }, { 102, "Shader" }, { 105, "Shader" }, { 10001, "Texture2D" }, { 10202, "Mesh" }, { 10206, "Mesh" },
        { 10207, "Mesh" }, { 10208, "Mesh" }, { 10209, "Mesh" }, { 10302, "Material" },
        { 9000, "Shader" }, { 9001, "Shader" }, { 9002, "Shader" }, { 9003, "Shader" }, { 9004, "Shader" }, { 9005, "Shader" }, { 9006, "Shader" }, { 9007, "Shader" }, { 10101, "Shader" },
        { 10100, "Material" }, { 10102, "Font" }, { 10103, "Texture2D" }, { 11000, "MonoBehaviour" }, { 12001, "MonoScript" },
        { 203, "Shader" }, { 10300, "Texture2D" }, { 10301, "Material" },
    };
    std::map<int, std::string> withSkinTextures = expected;
    for (int id = 11001; id <= 11026; id++)
        withSkinTextures[id] = "Texture2D";
    EXPECT_EQ(withSkinTextures, classes);
    // The contains call comes first because operator[] would insert a null under a missing key. An
    // absent list and an empty one both pass.
    EXPECT_FALSE(dumped.contains("externals") && !dumped["externals"].empty());
    for (const Json& object : dumped["objects"])
    {
        if (object["path"] != 10302)
            continue;
        EXPECT_EQ("Diffuse", object["fields"]["m_Shader"]);
        // JSON numbers compare by value across integer and floating types, so these integers also
        // match 1.0.
        const Json white = { { "r", 1 }, { "g", 1 }, { "b", 1 }, { "a", 1 } };
        const Json& colors = object["fields"]["m_SavedProperties"]["m_Colors"];
        ASSERT_EQ(1u, colors.size());
        EXPECT_EQ("_Color", colors[0]["first"]["name"]);
        EXPECT_EQ(white, colors[0]["second"]);
    }
}

TEST_F(DefaultResourcesTests, ShadersAndTheDefaultMaterial)
{
    PathNamePersistentManager manager;
    Shader* vertexLit = Load<Shader>(manager, 6);
    Shader* diffuse = Load<Shader>(manager, 7);
    Vorna::Material* material = Load<Vorna::Material>(manager, 10302);
    ASSERT_NE(nullptr, vertexLit);
    ASSERT_NE(nullptr, diffuse);
    ASSERT_NE(nullptr, material);
    EXPECT_STREQ("VertexLit", vertexLit->GetName());
    EXPECT_STREQ("Diffuse", diffuse->GetName());
    // Both pointers must be the same object: the material's reference has to lead to the shader
    // already loaded from ID 7, not to a second copy.
    EXPECT_EQ(diffuse, material->GetShader());

    const std::string script(diffuse->GetScript().c_str(), diffuse->GetScript().size());
    EXPECT_NE(std::string::npos, script.find("Fallback \"VertexLit\""));
    EXPECT_NE(std::string::npos, script.find("\"LightMode\" = \"ForwardBase\""));
    EXPECT_NE(std::string::npos, script.find("\"LightMode\" = \"ForwardAdd\""));
    const std::string vertexLitScript(vertexLit->GetScript().c_str(), vertexLit->GetScript().size());
    EXPECT_EQ(std::string::npos, vertexLitScript.find("Program"));
    EXPECT_NE(std::string::npos, vertexLitScript.find("Lighting On"));
    DestroySingleObject(material);
    DestroySingleObject(diffuse);
    DestroySingleObject(vertexLit);
}

// Mesa links ES programs only when each uniform has one precision in both stages; the two stages
// must also compile as GLSL ES 1.00.
TEST_F(DefaultResourcesTests, TheDiffuseProgramsCompileAndKeepOnePrecisionPerUniform)
{
    PathNamePersistentManager manager;
    Shader* diffuse = Load<Shader>(manager, 7);
    ASSERT_NE(nullptr, diffuse);
    const std::string script(diffuse->GetScript().c_str(), diffuse->GetScript().size());
    DestroySingleObject(diffuse);

    // Captures everything from the line after !!GLES up to the next double quote, newlines
    // included: one program with both its stages.
    std::regex program("\"!!GLES\n([^\"]*)\"");
    int programs = 0;
    for (std::sregex_iterator i(script.begin(), script.end(), program), end; i != end; ++i, ++programs)
    {
        const std::string text = (*i)[1];
        const std::string vertex = Stage(text, "VERTEX"), fragment = Stage(text, "FRAGMENT");
        ASSERT_FALSE(vertex.empty()) << text;
        ASSERT_FALSE(fragment.empty()) << text;
        std::map<std::string, std::string> vertexUniforms = DeclaredUniforms(vertex);
        for (const auto& uniform : DeclaredUniforms(fragment))
        {
            auto inVertex = vertexUniforms.find(uniform.first);
            if (inVertex != vertexUniforms.end())
            {
                EXPECT_EQ(inVertex->second, uniform.second) << uniform.first;
            }
        }
        const std::string vertexFile = m_Folder / ("program" + std::to_string(programs) + ".vert");
        const std::string fragmentFile = m_Folder / ("program" + std::to_string(programs) + ".frag");
        // GLSL allows only blanks and comments ahead of #version, so it goes in front of the
        // cut-out stage; 100 selects GLSL ES 1.00.
        const std::string vertexText = "#version 100\n" + vertex, fragmentText = "#version 100\n" + fragment;
        ASSERT_TRUE(WriteBytesToFile(vertexText.data(), vertexText.size(), vertexFile));
        ASSERT_TRUE(WriteBytesToFile(fragmentText.data(), fragmentText.size(), fragmentFile));
        // The validator tells the stages apart by the extensions .vert and .frag, and -l links
        // them after compiling. Its output goes to a file that is read back to explain a failure.
        const std::string command = "glslangValidator -l '" + vertexFile + "' '" + fragmentFile + "' >'" + (m_Folder / "glslang.txt") + "' 2>&1";
        const int status = system(command.c_str());
        std::string messages;
        ReadStringFromFile(&messages, m_Folder / "glslang.txt");
        EXPECT_EQ(0, status) << messages << "\n" << text;
    }
    // Without this count, a pattern that matched nothing would let the test pass with no program
    // checked.
    EXPECT_EQ(5, programs);
}

TEST_F(DefaultResourcesTests, PrimitiveMeshesHaveTheirSizesAndFaceOutwards)
{
    PathNamePersistentManager manager;
    const MeshShape shapes[] = {
        { 10202, "Cube", Vector3f(0.5f, 0.5f, 0.5f) },
        { 10206, "Cylinder", Vector3f(0.5f, 1.0f, 0.5f) },
        { 10207, "Sphere", Vector3f(0.5f, 0.5f, 0.5f) },
        { 10208, "Capsule", Vector3f(0.5f, 1.0f, 0.5f) },
        { 10209, "Plane", Vector3f(5.0f, 0.0f, 5.0f) },
    };
    for (const MeshShape& shape : shapes)
    {
        Mesh* mesh = Load<Mesh>(manager, shape.fileID);
        ASSERT_NE(nullptr, mesh) << shape.name;
        EXPECT_STREQ(shape.name, mesh->GetName());
        const AABB& bounds = mesh->GetBounds();
        for (int axis = 0; axis < 3; axis++)
        {
            EXPECT_NEAR(0.0f, bounds.GetCenter()[axis], 1e-4f) << shape.name << " axis " << axis;
            EXPECT_NEAR(shape.extent[axis], bounds.GetExtent()[axis], 1e-4f) << shape.name << " axis " << axis;
        }
        ExpectFrontFacesOutside(*mesh, shape.name);
        if (shape.fileID == 10202)
        {
            // Six faces of four corners each; faces cannot share corner vertices, because each
            // needs its own normal there.
            EXPECT_EQ(24u, mesh->GetVertexCount());
        }
        if (shape.fileID == 10209)
        {
            std::vector<Vector3f> normals;
            mesh->GetNormals(normals);
            // The winding check would also accept a plane that faces down with matching normals,
            // so the upward direction is pinned here.
            for (const Vector3f& normal : normals)
                EXPECT_EQ(1.0f, normal.y);
        }
        DestroySingleObject(mesh);
    }
}

TEST_F(DefaultResourcesTests, TheSoftCookieIsARoundSpot)
{
    PathNamePersistentManager manager;
    Texture2D* soft = Load<Texture2D>(manager, 10001);
    ASSERT_NE(nullptr, soft);
    EXPECT_STREQ("Soft", soft->GetName());
    EXPECT_EQ(64, soft->GetDataWidth());
    EXPECT_EQ(64, soft->GetDataHeight());
    EXPECT_EQ(1, soft->GetTextureFormat());
    const UInt8* alpha = soft->GetRawImageData();
    ASSERT_NE(nullptr, alpha);
    // The checks read one byte per pixel at row * 64 + column, so 32 * 64 + 32 = 2080 lies beside
    // the centre. The true centre is between columns 31 and 32, which makes column 53 the mirror
    // of column 10 (63 - 10).
    EXPECT_GT(alpha[32 * 64 + 32], 240);
    EXPECT_EQ(0, alpha[0]);
    EXPECT_EQ(alpha[32 * 64 + 10], alpha[32 * 64 + 53]);
    // Swapping row and column must give the same value, which an oval spot would fail. The next
    // check wants the value to grow from column 10 to 20, towards the centre.
    EXPECT_EQ(alpha[10 * 64 + 32], alpha[32 * 64 + 10]);
    EXPECT_LT(alpha[32 * 64 + 10], alpha[32 * 64 + 20]);
    DestroySingleObject(soft);
}

TEST_F(DefaultResourcesTests, TheBuiltinFontIsARectangleFontOverItsAtlasAndMaterial)
{
    PathNamePersistentManager manager;
    Font* font = Load<Font>(manager, 10102);
    ASSERT_NE(nullptr, font);
    EXPECT_FALSE(font->IsGridFont());
    EXPECT_TRUE(font->HasCharacter('A'));
    // 0xE9 is an accented Latin letter beyond ASCII; 0x3042 is a hiragana letter, which the font
    // must not claim to have.
    EXPECT_TRUE(font->HasCharacter(0xE9));
    EXPECT_FALSE(font->HasCharacter(0x3042));
    EXPECT_TRUE(font->GetFontNames().empty());
    EXPECT_EQ(16, font->GetFontSize());
    EXPECT_EQ(1.0f, font->GetPixelScale());
    ASSERT_NE(nullptr, font->FindKerningValue('A', 'V'));
    EXPECT_GT(font->GetLineSpacing(), 16.0f);
    Texture* atlas = font->GetTexture();
    ASSERT_NE(nullptr, atlas);
    // Equal instance IDs show that the font's texture is the very object stored at 10103 in this
    // file.
    EXPECT_EQ(manager.InstanceIDForPathAndPathID(m_Path, 10103), atlas->GetInstanceID());
    EXPECT_EQ(256, atlas->GetDataWidth());
    Vorna::Material* material = font->GetMaterial();
    ASSERT_NE(nullptr, material);
    EXPECT_STREQ("GUI/Text Shader", material->GetShader()->GetName());
    DestroySingleObject(material);
    DestroySingleObject(atlas);
    DestroySingleObject(font);
}

TEST_F(DefaultResourcesTests, TheGameSkinsStylesCarryTheirPicturesAndOffsets)
{
    ToolResult result = RunTool(m_Folder, "dump '" + m_Path + "'");
    ASSERT_EQ(0, result.status) << ToolErrorText(m_Folder);
    Json dumped = Json::parse(result.output);
    // Points into dumped, which must therefore outlive the checks; it stays null if no object has
    // path 11000.
    const Json* skin = nullptr;
    std::map<std::string, int> textures;
    for (const Json& object : dumped["objects"])
    {
        if (object["path"] == 11000)
            skin = &object["fields"];
        // Names are the keys, so two textures sharing a name would count once and miss the total
        // below: 29 textures less 3 leaves 26.
        if (object["class"] == "Texture2D")
            textures[object["fields"]["m_Name"]] = object["path"];
    }
    ASSERT_NE(nullptr, skin);
    EXPECT_EQ("GUISkin", (*skin)["m_Script"]);
    EXPECT_EQ("Arial", (*skin)["m_Font"]);
    const char* const firstSlots[] = { "m_box", "m_button", "m_toggle", "m_label" };
    const char* const names[] = { "box", "button", "toggle", "label" };
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(names[i], (*skin)[firstSlots[i]]["m_Name"]) << firstSlots[i];
    EXPECT_EQ("button", (*skin)["m_button"]["m_Normal"]["m_Background"]);
    EXPECT_EQ("button hover", (*skin)["m_button"]["m_Hover"]["m_Background"]);
    EXPECT_EQ(4, (*skin)["m_button"]["m_Alignment"]);
    EXPECT_EQ(6, (*skin)["m_button"]["m_Padding"]["m_Left"]);
    EXPECT_EQ(4, (*skin)["m_box"]["m_Border"]["m_Top"]);
    // A style without a picture holds a null here, not an empty name.
    EXPECT_TRUE((*skin)["m_label"]["m_Normal"]["m_Background"].is_null());
    // Beside the skin: the light cookie, the font atlas and the particle dot.
    EXPECT_EQ(26u, textures.size() - 3);
    EXPECT_EQ(-1.0f, (*skin)["m_Settings"]["m_CursorFlashSpeed"].get<float>());
}
