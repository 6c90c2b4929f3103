/*
 * Starts the runtime on data folders that hold a built default resources file and checks what can
 * then be fetched from it by class ID and name, directly, through the hooks and from script. The
 * suite set-up writes two such folders once, one with the file as built and one with another
 * version string in it. Where no built file is named, the tests skip. A test that needs the table
 * first calls StartWithFirstLevel, since GetResource gives null until the table is built. Each
 * test draws through a null graphics device that the fixture owns.
 */
#include "Tests/Runtime/Startup/StartupTestSupport.h"

#include <algorithm>
#include <memory>
#include <stdlib.h>
#include <string.h>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/CreatePrimitive.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/UnloadUnusedAssets.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using StartupTest::DataFolder;

namespace
{
// The expected log line is put together as "The resource ", the requested name and this ending, so
// it holds the name but not the requested class.
const char* const kMissingMessageEnd = " could not be loaded from the resource file!";

// A data folder whose application folder holds the sample's default resources file, its version
// string replaced when one is given.
bool WriteBuiltinFolder(const std::string& folder, const char* version)
{
    // An unset variable or an unreadable file gives false, which later skips the tests instead of
    // failing them.
    const char* built = getenv("VORNA_DEFAULT_RESOURCES");
    std::string bytes;
    if (built == NULL || !ReadStringFromFile(&bytes, built))
        return false;
    if (version != NULL)
    {
        // The version string has to start within the first 64 bytes. A match further in would be
        // other data that happens to hold the same text, and changing it would damage the file.
        size_t at = bytes.find("3.5.7f6");
        if (at == std::string::npos || at > 64)
            return false;
        // As many bytes are taken out as are put in, so the file keeps its size and its stored
        // offsets stay right. The given string should be as long as the one found: "3.5.7f5" and
        // "3.5.7f6" both have seven characters.
        bytes.replace(at, strlen(version), version);
    }
    EXPECT_TRUE(CreateDirectoryRecursive(folder + "/Data"));
    EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), folder + "/Data/vorna default resources"));
    StartupTest::WriteDataFile(folder + "/mainData", StartupTest::GlobalManagerObjects());
    StartupTest::CopyStartupScripts(folder);
    return true;
}

class BuiltinResourcesTests : public StartupTestBase
{
protected:
    static void SetUpTestSuite()
    {
        // The engine is up only while the folders are written and is closed again before the first
        // test.
        StartupTest::RegisterStartupTestClasses();
        InitializeEngine();
        // The && stops at the first folder that can't be written, so s_HaveFile is true only when
        // both are there.
        s_HaveFile = WriteBuiltinFolder(DataFolder("Builtin"), NULL) && WriteBuiltinFolder(DataFolder("BuiltinOlder"), "3.5.7f5");
        CleanupEngine();
    }

    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once, so m_Device stays null. TearDown still runs after
        // a skip and has to cope with that.
        if (!s_HaveFile)
            GTEST_SKIP() << "VORNA_DEFAULT_RESOURCES does not name the built default resources";
        StartupTestBase::SetUp();
        m_Device.reset(new NullGfxDevice(kGfxRendererOpenGLES20));
        SetGfxDevice(m_Device.get());
    }

    void TearDown() override
    {
        // The base class tears down first, while the device is still set. The global pointer is
        // cleared before the device is freed, so it never points at a deleted object.
        StartupTestBase::TearDown();
        if (m_Device)
            SetGfxDevice(NULL);
        m_Device.reset();
    }

    // Calls a static method of the script class ResourcesProbe and returns its string. A script
    // exception fails the test under the method's name. A null result becomes an empty string, so
    // the two can't be told apart here.
    static std::string Probe(const char* method, std::initializer_list<void*> arguments)
    {
        // The elements of an initializer_list are const; the copy gives the call a writable array
        // of pointers.
        std::vector<void*> list(arguments);
        MonoException* exception = nullptr;
        MonoObject* result = CallStaticMonoMethodOfClass(ScriptTest::ScriptClass("ResourcesProbe"), method, list.data(), &exception);
        EXPECT_EQ(nullptr, exception) << method;
        return result != nullptr ? ScriptingStringToStdString((MonoString*)result) : std::string();
    }

    static bool s_HaveFile;
    // Owns the device; SetGfxDevice is handed only the raw pointer.
    std::unique_ptr<NullGfxDevice> m_Device;
};

bool BuiltinResourcesTests::s_HaveFile = false;
} // namespace

TEST_F(BuiltinResourcesTests, ThePlayerReadsTheFileThroughTheAliasWithEveryHideFlag)
{
    testing::internal::CaptureStdout();
    StartWithFirstLevel(DataFolder("Builtin"));
    // The start-up output is dropped. The capture has to end here, because gtest allows only one
    // capture of stdout at a time and another begins further down.
    testing::internal::GetCapturedStdout();
    BuiltinResourceManager& builtin = GetBuiltinResourceManager();
    ASSERT_TRUE(builtin.IsReady());

    Vorna::Material* material = CastByClassID<Vorna::Material>(builtin.GetResource(Vorna::Material::GetClassIDStatic(), "Default-Diffuse.mat"));
    ASSERT_NE(nullptr, material);
    ASSERT_NE(nullptr, material->GetShader());
    EXPECT_STREQ("Diffuse", material->GetShader()->GetName());
    Shader* vertexLit = CastByClassID<Shader>(builtin.GetResource(Shader::GetClassIDStatic(), "Normal-VertexLit.shader"));
    ASSERT_NE(nullptr, vertexLit);
    // The name in the table and the object's own name differ: "Normal-VertexLit.shader" finds the
    // shader called "VertexLit".
    EXPECT_STREQ("VertexLit", vertexLit->GetName());
    Mesh* cube = CastByClassID<Mesh>(builtin.GetResource(Mesh::GetClassIDStatic(), "Cube.fbx"));
    ASSERT_NE(nullptr, cube);
    // Six faces with four vertices each make 24; the corners are not shared between faces.
    EXPECT_EQ(24u, cube->GetVertexCount());
    Texture2D* soft = CastByClassID<Texture2D>(builtin.GetResource(Texture2D::GetClassIDStatic(), "Soft.psd"));
    ASSERT_NE(nullptr, soft);
    for (Object* object : std::initializer_list<Object*>{ material, vertexLit, cube, soft })
    {
        // 15 is 1 + 2 + 4 + 8, the four lowest bits all set.
        EXPECT_EQ(15, object->GetHideFlags()) << object->GetName();
        EXPECT_TRUE(object->IsPersistent());
        // The objects are registered under the alias path, not under the path of the file in the
        // data folder.
        EXPECT_EQ(kDefaultResourcesPath, GetPersistentManager().PathNameOfInstanceID(object->GetInstanceID()));
    }

    // The three look-ups reach the table.
    EXPECT_EQ(material, GetEngineSetupHooks().getBuiltinResource(Vorna::Material::GetClassIDStatic(), "Default-Diffuse.mat"));
    ASSERT_NE(nullptr, GetPrimitiveResourceHooks().getBuiltinResource);
    EXPECT_EQ(cube, GetPrimitiveResourceHooks().getBuiltinResource(Mesh::GetClassIDStatic(), "Cube.fbx"));
    EXPECT_EQ("Material:Default-Diffuse", Probe("Builtin", { ScriptTest::String("Material"), ScriptTest::String("Default-Diffuse.mat") }));
    EXPECT_EQ("Texture2D:Soft", Probe("Builtin", { ScriptTest::String("Texture2D"), ScriptTest::String("Soft.psd") }));

    // Objects of the file carry DontSave, so unloading keeps them; its statistics count them as
    // built-in resources.
    GetPlayerSettings().debugUnloadMode = 1;
    testing::internal::CaptureStdout();
    UnloadUnusedAssets(true);
    std::string printed = testing::internal::GetCapturedStdout();
    GetPlayerSettings().debugUnloadMode = 0;
    EXPECT_EQ(material, InstanceIDToObject(material->GetInstanceID()));
    EXPECT_EQ(cube, InstanceIDToObject(cube->GetInstanceID()));
    // Four objects were fetched by name above, and the material brought its Diffuse shader along,
    // which makes five.
    EXPECT_NE(std::string::npos, printed.find("\nBuiltin resources: 5 (Referenced by scene objects")) << printed;
}

TEST_F(BuiltinResourcesTests, AnotherClassOrAMissingObjectIsLoggedAndGivesNull)
{
    testing::internal::CaptureStdout();
    StartWithFirstLevel(DataFolder("Builtin"));
    testing::internal::GetCapturedStdout();
    // Created after the start-up, so the counts below cover only the requests made here.
    LogRecorder log;
    struct Case
    {
        int classID;
        const char* name;
    };
    // The first row asks for a name that exists, but as a material and not as a shader; the last
    // asks for a name without a row.
    const Case cases[] = {
        { Shader::GetClassIDStatic(), "Default-Diffuse.mat" },
        { Shader::GetClassIDStatic(), "Normal-Bumped.shader" },
        { Mesh::GetClassIDStatic(), "Sphere.fbx" },
        { Shader::GetClassIDStatic(), "Not-In-The-Table.shader" },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(nullptr, GetBuiltinResourceManager().GetResource(c.classID, c.name)) << c.name;
        EXPECT_EQ(1u, log.Count(std::string("The resource ") + c.name + kMissingMessageEnd)) << c.name;
    }
    EXPECT_EQ("null", Probe("Builtin", { ScriptTest::String("Texture2D"), ScriptTest::String("Default-Diffuse.mat") }));
    // The message doesn't name the class, so this request as a texture adds to the earlier one as
    // a shader: 1 + 1 = 2.
    EXPECT_EQ(2u, log.Count(std::string("The resource Default-Diffuse.mat") + kMissingMessageEnd));
}

TEST_F(BuiltinResourcesTests, TheTableHoldsEveryRowSortedWithTheFilesInstanceIDs)
{
    testing::internal::CaptureStdout();
    StartWithFirstLevel(DataFolder("Builtin"));
    testing::internal::GetCapturedStdout();
    const std::vector<BuiltinResourceManager::Resource>& rows = GetBuiltinResourceManager().GetResources();
    EXPECT_EQ(114u, rows.size());
    EXPECT_EQ(kDefaultResourcesPath, GetBuiltinResourceManager().GetResourcePath());
    for (size_t i = 0; i < rows.size(); i++)
    {
        // The stored instance ID must be the one the persistent manager gives for the alias path
        // and the row's file ID.
        EXPECT_EQ(GetPersistentManager().InstanceIDForPathAndPathID(kDefaultResourcesPath, rows[i].fileID), rows[i].instanceID) << rows[i].name;
        EXPECT_NE(-1, rows[i].classID) << rows[i].name;
        if (i > 0)
        {
            // Rows are ordered by name in strcmp order, then by class ID. Both comparisons are
            // strict, so no pair of name and class may occur twice. The rows of Arial.ttf, for
            // example, come as 21, 28, 128.
            int order = strcmp(rows[i - 1].name.c_str(), rows[i].name.c_str());
            EXPECT_TRUE(order < 0 || (order == 0 && rows[i - 1].classID < rows[i].classID)) << rows[i].name;
        }
    }
    // One name, three objects; the skin's textures keep their names as listed.
    std::vector<std::pair<int, int> > arial;
    for (const BuiltinResourceManager::Resource& row : rows)
    {
        if (row.name == "Arial.ttf")
            arial.push_back(std::make_pair(row.classID, row.fileID));
    }
    std::sort(arial.begin(), arial.end());
    EXPECT_EQ((std::vector<std::pair<int, int> >{ { 21, 10100 }, { 28, 10103 }, { 128, 10102 } }), arial);
    // Gives the first row with the name, or rows.end() when there is none.
    auto find = [&rows](const char* name) {
        return std::find_if(rows.begin(), rows.end(), [name](const BuiltinResourceManager::Resource& row) { return row.name == name; });
    };
    ASSERT_NE(rows.end(), find("GameSkin/slidert humb hover.png"));
    EXPECT_EQ(11012, find("GameSkin/slidert humb hover.png")->fileID);
    EXPECT_EQ(MonoScript::GetClassIDStatic(), find("Terrain")->classID);
    EXPECT_EQ(12000, find("Terrain")->fileID);
    // 114 is the class ID of MonoBehaviour: the skin is stored as a script object.
    EXPECT_EQ(114, find("GameSkin/GameSkin.guiskin")->classID);
}

TEST_F(BuiltinResourcesTests, APrimitiveCubeGetsTheBuiltinCubeAndDefaultMaterial)
{
    testing::internal::CaptureStdout();
    StartWithFirstLevel(DataFolder("Builtin"));
    testing::internal::GetCapturedStdout();
    LogRecorder log;
    Vorna::GameObject* cube = CreatePrimitive(kPrimitiveCube);
    ASSERT_NE(nullptr, cube);
    MeshFilter* filter = cube->QueryComponent<MeshFilter>();
    MeshRenderer* renderer = cube->QueryComponent<MeshRenderer>();
    ASSERT_NE(nullptr, filter);
    ASSERT_NE(nullptr, renderer);
    // Pointers are compared, so the filter must share the table's own mesh; an equal copy would
    // fail.
    EXPECT_EQ(GetBuiltinResourceManager().GetResource(Mesh::GetClassIDStatic(), "Cube.fbx"), filter->GetSharedMesh().Resolve());
    ASSERT_EQ(1, renderer->GetMaterialCount());
    EXPECT_EQ(GetBuiltinResourceManager().GetResource(Vorna::Material::GetClassIDStatic(), "Default-Diffuse.mat"),
              renderer->GetMaterial(0).Resolve());
    EXPECT_STREQ("Cube", filter->GetSharedMesh()->GetName());
    EXPECT_EQ(0u, log.Count(" is missing."));
}

TEST_F(BuiltinResourcesTests, ALevelWithoutSpotCookieLightsSpotsThroughTheBuiltinSoftCookie)
{
    testing::internal::CaptureStdout();
    StartWithFirstLevel(DataFolder("Builtin"));
    testing::internal::GetCapturedStdout();
    Texture2D* cookie = GetRenderSettings().GetSpotCookie();
    ASSERT_NE(nullptr, cookie);
    EXPECT_EQ(GetBuiltinResourceManager().GetResource(Texture2D::GetClassIDStatic(), "Soft.psd"), cookie);
    // A second call must give the same texture again.
    EXPECT_EQ(cookie, GetRenderSettings().GetSpotCookie());
}

TEST_F(BuiltinResourcesTests, BeforeTheTableIsBuiltRequestsGiveNullQuietly)
{
    // A separate manager whose table is never built, not the global one. Its requests return null
    // without the log line that a failed look-up in a built table writes.
    BuiltinResourceManager early;
    LogRecorder log;
    EXPECT_FALSE(early.IsReady());
    EXPECT_EQ(nullptr, early.GetResource(Shader::GetClassIDStatic(), "Normal-Diffuse.shader"));
    EXPECT_EQ(nullptr, early.GetResource(Vorna::Material::GetClassIDStatic(), "Default-Diffuse.mat"));
    EXPECT_EQ(0u, log.Entries().size());
}

TEST_F(BuiltinResourcesTests, ACopyWithAnOlderVersionStringStillLoads)
{
    testing::internal::CaptureStdout();
    StartWithFirstLevel(DataFolder("BuiltinOlder"));
    // The output is kept here, because the last check searches it for a complaint about the file's
    // version.
    std::string printed = testing::internal::GetCapturedStdout();
    Object* material = GetBuiltinResourceManager().GetResource(Vorna::Material::GetClassIDStatic(), "Default-Diffuse.mat");
    ASSERT_NE(nullptr, material);
    EXPECT_EQ(15, material->GetHideFlags());
    EXPECT_EQ(std::string::npos, printed.find("Invalid serialized file version")) << printed;
}
