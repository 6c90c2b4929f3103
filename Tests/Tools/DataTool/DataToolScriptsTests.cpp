/*
 * Checks that the fields of script behaviours pass from JSON descriptions into data files, from
 * there into live script instances, and back into JSON. The first fixture works in this process:
 * it points DataToolScripts at one shared Data folder holding the script assemblies, builds with
 * BuildSources and reads back through the dumper or a persistent manager. The second runs the tool
 * as a program, with a Data folder of its own for each test, to cover paths, options and messages.
 * HeroScene supplies the common scene, and its object order fixes the indices and path IDs that
 * many checks use.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileBuilder.h"
#include "Tools/DataTool/DataFileDumper.h"
#include "Tools/DataTool/DataToolScripts.h"

namespace
{
using ScriptTest::FieldValue;
using ScriptTest::GetStringField;

// ScriptObject repeats the assembly name and the namespace as literals, so a change here has to be
// made there as well.
const ScriptTest::TestScripts kToolScripts = { "ToolScripts.dll", "Tests/Tools/DataTool/Managed", "ToolScripts" };

// A Data folder whose Managed holds the engine API and the test scripts; the script runtime of
// this binary loads them once.
TempFolder* s_Folder = NULL;

// Owns the end of s_Folder's life. The folder is shared by many tests, so no single fixture may
// delete it; the environment's TearDown runs once, after the last test. Deleting a null pointer
// does nothing, so a run that never asked for the folder is fine too.
class ScriptDataFolderEnvironment : public ::testing::Environment
{
public:
    void TearDown() override
    {
        delete s_Folder;
        s_Folder = NULL;
    }
};
::testing::Environment* const s_FolderEnvironment = ::testing::AddGlobalTestEnvironment(new ScriptDataFolderEnvironment);

// Creates the folder and copies the assemblies on the first call, so a run in which no test needs
// scripts does not pay for them. Later calls return the same folder with the files earlier tests
// wrote.
const TempFolder& ScriptDataFolder()
{
    if (s_Folder == NULL)
    {
        s_Folder = new TempFolder();
        ScriptTest::CopyAssemblies(kToolScripts, *s_Folder / "Managed", false);
    }
    return *s_Folder;
}

// The first argument is the label by which other objects in a description refer to this one; the
// second is the script class to look up. They may differ: a later test labels its script "Script"
// whatever the class is.
Json ScriptObject(const char* name, const char* className)
{
    return Json{ { "name", name },
                 { "class", "MonoScript" },
                 { "fields", Json{ { "m_Name", className }, { "m_ClassName", className }, { "m_Namespace", "ToolScripts" },
                                   { "m_AssemblyName", "ToolScripts.dll" } } } };
}

// Two scripts, a game object with its transform, a Hero with every field kind and a Follower
// that refers to the Hero. Path IDs follow the order.
Json HeroScene()
{
    Json scene = Json::parse(R"({"objects": [
        {"name": "Player", "class": "GameObject",
         "fields": {"m_Component": [{"first": 4, "second": "PlayerTransform"}, {"first": 114, "second": "PlayerHero"}], "m_Name": "Player"}},
        {"name": "PlayerTransform", "class": "Transform", "fields": {"m_GameObject": "Player"}},
        {"name": "PlayerHero", "class": "MonoBehaviour", "fields": {"m_GameObject": "Player", "m_Enabled": 1, "m_Script": "Hero",
            "count": 7, "speed": 2.25, "label": "hello", "brave": false, "mood": 5, "offset": {"x": 4, "y": 5, "z": 6},
            "numbers": [10, 20, 30], "tags": ["a", "bc"], "target": "PlayerTransform", "stats": {"level": 9, "title": "master"}}},
        {"name": "Sidekick", "class": "MonoBehaviour", "fields": {"m_Script": "Follower", "leader": "PlayerHero"}}]})");
    // Both scripts go in at the front, Follower first, so Hero ends up ahead of it. The array is
    // then Hero, Follower, Player, PlayerTransform, PlayerHero, Sidekick at indices 0 to 5, with
    // path IDs 1 to 6. The tests rely on both numberings: PlayerHero is index 4 but path ID 5.
    scene["objects"].insert(scene["objects"].begin(), ScriptObject("Follower", "Follower"));
    scene["objects"].insert(scene["objects"].begin(), ScriptObject("Hero", "Hero"));
    return scene;
}

// Path 1 a script, 3 a transform, 7 a game object, 8 a script behaviour.
Json ObjectsOfAnotherFile()
{
    Json objects = Json::parse(R"({"objects": [{"class": "Transform", "path": 3}, {"class": "GameObject", "path": 7},
        {"class": "MonoBehaviour", "path": 8, "fields": {"m_Script": "Hero"}}]})");
    // The script names no path of its own. Although it comes last in the array it gets path ID 1,
    // which the explicit 3, 7 and 8 leave free.
    objects["objects"].push_back(ScriptObject("Hero", "Hero"));
    return objects;
}

class DataToolScriptsTests : public ::testing::Test
{
protected:
    // Sets the folder before each test, since building or dumping a script behaviour needs the
    // assemblies in it.
    void SetUp() override
    {
        InitializeDataToolTestClasses();
        DataToolScripts::SetDataFolder(ScriptDataFolder().Path());
    }

    // Files go into the shared folder and stay there after the test. A test therefore writes each
    // file it reads and does not count on what another has left; writing the same name again
    // replaces the content.
    std::string WriteData(const std::string& name, const std::vector<UInt8>& bytes)
    {
        std::string path = ScriptDataFolder() / name;
        EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
        return path;
    }
};

TEST_F(DataToolScriptsTests, ScriptFieldsLoadIntoTheScriptInstance)
{
    std::string path = WriteData("level0", BuildSources({ HeroScene() }));
    PathNamePersistentManager manager;
    // Path IDs here are those of HeroScene: 1 and 2 are the scripts, 3 the game object, 4 the
    // transform, 5 the Hero and 6 the Follower behaviour.
    MonoScript* heroScript = PPtr<MonoScript>(manager.InstanceIDForPathAndPathID(path, 1)).Resolve();
    MonoScript* followerScript = PPtr<MonoScript>(manager.InstanceIDForPathAndPathID(path, 2)).Resolve();
    ASSERT_NE(nullptr, heroScript);
    ASSERT_NE(nullptr, followerScript);
    // Only the instance ID is needed: it is compared further down with the ID inside the script's
    // reference to the transform.
    SInt32 transformID = manager.InstanceIDForPathAndPathID(path, 4);
    MonoBehaviour* hero = PPtr<MonoBehaviour>(manager.InstanceIDForPathAndPathID(path, 5)).Resolve();
    MonoBehaviour* sidekick = PPtr<MonoBehaviour>(manager.InstanceIDForPathAndPathID(path, 6)).Resolve();
    ASSERT_NE(nullptr, hero);
    ASSERT_NE(nullptr, sidekick);
    MonoObject* instance = hero->GetInstance();
    ASSERT_NE(nullptr, instance);
    EXPECT_STREQ("Hero", mono_class_get_name(mono_object_get_class(instance)));

    // The values for count, speed, label, brave, numbers and the title in stats all differ from
    // the script's initial ones, which a later test lists (3, 1.5, "start", true, [1, 2],
    // "novice"). An instance whose fields were never loaded therefore fails these checks.
    EXPECT_EQ(7, FieldValue<int32_t>(instance, "count"));
    // 2.25 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(2.25f, FieldValue<float>(instance, "speed"));
    EXPECT_EQ("hello", GetStringField(instance, "label"));
    // The managed bool is read as a single byte; its initial value is 1, so 0 shows that false was
    // really stored.
    EXPECT_EQ(0, FieldValue<UInt8>(instance, "brave"));
    EXPECT_EQ(5, FieldValue<int32_t>(instance, "mood"));
    Vector3f offset = FieldValue<Vector3f>(instance, "offset");
    EXPECT_EQ(Vector3f(4, 5, 6), offset);
    MonoArray* numbers = reinterpret_cast<MonoArray*>(FieldValue<MonoObject*>(instance, "numbers"));
    ASSERT_NE(nullptr, numbers);
    ASSERT_EQ(3u, mono_array_length(numbers));
    EXPECT_EQ(30, mono_array_get(numbers, int32_t, 2));
    // The field is a managed list, checked through its inner fields. _items may have more slots
    // than the list has elements, so the count has to come from _size and not from the array's
    // length.
    MonoObject* tags = FieldValue<MonoObject*>(instance, "tags");
    ASSERT_NE(nullptr, tags);
    ASSERT_EQ(2, FieldValue<int32_t>(tags, "_size"));
    MonoArray* items = reinterpret_cast<MonoArray*>(FieldValue<MonoObject*>(tags, "_items"));
    EXPECT_EQ("bc", ScriptingStringToStdString(mono_array_get(items, MonoString*, 1)));
    MonoObject* target = FieldValue<MonoObject*>(instance, "target");
    // The script field holds a managed wrapper and not the engine object, so the two are matched
    // by instance ID.
    EXPECT_EQ(transformID, GetScriptingWrapperInstanceID(target));
    MonoObject* stats = FieldValue<MonoObject*>(instance, "stats");
    ASSERT_NE(nullptr, stats);
    EXPECT_EQ(9, FieldValue<int32_t>(stats, "level"));
    EXPECT_EQ("master", GetStringField(stats, "title"));
    // Compares addresses: the Follower must point to the very instance the Hero behaviour owns,
    // not to an equal copy.
    EXPECT_EQ(instance, FieldValue<MonoObject*>(sidekick->GetInstance(), "leader"));

    // The scene goes, so later builds find their instance IDs free.
    Vorna::GameObject* player = PPtr<Vorna::GameObject>(manager.InstanceIDForPathAndPathID(path, 3)).Resolve();
    ASSERT_NE(nullptr, player);
    // Takes the transform and the Hero behaviour with it, so neither they nor hero and instance
    // may be used from here on.
    DestroyGameObjectHierarchy(*player);
    // The Follower behaviour belongs to no game object and the scripts are not components, so the
    // call above does not reach them. The behaviour goes before the scripts, so no script is
    // destroyed while a behaviour still uses it.
    for (Object* object : { static_cast<Object*>(sidekick), static_cast<Object*>(followerScript), static_cast<Object*>(heroScript) })
        DestroySingleObject(object);
}

TEST_F(DataToolScriptsTests, BuildDumpBuildKeepsTheScriptFieldsByName)
{
    std::vector<UInt8> first = BuildSources({ HeroScene() });
    Json dumped = DataFileDumper::Dump(WriteData("level0", first));
    const Json& hero = dumped["objects"][4]["fields"];
    EXPECT_EQ(7, hero["count"]);
    EXPECT_EQ("hello", hero["label"]);
    EXPECT_EQ(Json::parse(R"({"x": 4, "y": 5, "z": 6})"), hero["offset"]);
    EXPECT_EQ(Json::parse(R"(["a", "bc"])"), hero["tags"]);
    // The scene wrote "PlayerTransform", but such labels are not kept in the data file. A
    // Transform has no name of its own, so the dump can only give its path ID.
    EXPECT_EQ("#4", hero["target"]);
    EXPECT_EQ(Json::parse(R"({"level": 9, "title": "master"})"), hero["stats"]);
    EXPECT_EQ("#5", dumped["objects"][5]["fields"]["leader"]);
    // The JSON is turned into text and parsed again, so the comparison also covers how numbers and
    // strings survive in a written description.
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));
}

TEST_F(DataToolScriptsTests, FieldsNotGivenKeepTheScriptsInitialValues)
{
    // The script comes after the behaviour that uses it, so the reference points forward: fields
    // can be resolved only once the script's description is known.
    Json scene = Json::parse(R"({"objects": [{"class": "MonoBehaviour", "fields": {"m_Script": "Hero"}}]})");
    scene["objects"].push_back(ScriptObject("Hero", "Hero"));
    Json dumped = DataFileDumper::Dump(WriteData("level0", BuildSources({ scene })));
    const Json& hero = dumped["objects"][0]["fields"];
    EXPECT_EQ(3, hero["count"]);
    EXPECT_EQ(1.5, hero["speed"]);
    EXPECT_EQ("start", hero["label"]);
    EXPECT_EQ(1, hero["brave"]);
    EXPECT_EQ(Json::parse("[1, 2]"), hero["numbers"]);
    EXPECT_EQ(Json::array(), hero["tags"]);
    // A default Json is null, which is how an empty reference is described.
    EXPECT_EQ(Json(), hero["target"]);
    EXPECT_EQ("novice", hero["stats"]["title"]);
}

TEST_F(DataToolScriptsTests, ScriptsAndObjectsOfAnotherFileAreFoundUnderTheDataFolder)
{
    // This file has to be in place before the level is built: the script it holds decides which
    // fields the behaviour has.
    WriteData("objects.assets", BuildSources({ ObjectsOfAnotherFile() }));
    Json level = Json::parse(R"({"objects": [{"class": "MonoBehaviour", "fields": {"m_Script": {"file": "objects.assets", "path": 1},
        "target": {"file": "objects.assets", "path": 3}}}]})");
    std::vector<UInt8> first = BuildSources({ level });
    Json dumped = DataFileDumper::Dump(WriteData("level1", first));
    // A reference into another file keeps the file and path form, since a name or "#3" would mean
    // an object of the level itself.
    EXPECT_EQ(Json::parse(R"({"file": "objects.assets", "path": 3})"), dumped["objects"][0]["fields"]["target"]);
    // The level gives no count, so the initial value 3 shows that the class was found through the
    // script in the other file.
    EXPECT_EQ(3, dumped["objects"][0]["fields"]["count"]);
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));

    // Only the file name changes, and path 1 stays. The error has to name the full path under the
    // Data folder, which shows where the file was looked for.
    level["objects"][0]["fields"]["m_Script"]["file"] = "missing.assets";
    std::string error = BuildSourcesError(level);
    EXPECT_NE(std::string::npos, error.find("source0: object 0: m_Script: " + ScriptDataFolder() / "missing.assets is not a readable serialized file"))
        << error;
    // Now the file exists, but path 3 in it is the Transform, so the error reports class ID 4.
    level["objects"][0]["fields"]["m_Script"] = Json{ { "file", "objects.assets" }, { "path", 3 } };
    error = BuildSourcesError(level);
    EXPECT_EQ("source0: object 0: m_Script: path ID 3 is an object of class ID 4, not a MonoScript", error);
}

TEST_F(DataToolScriptsTests, ScriptsAndFieldsThatDoNotFitAreRefused)
{
    struct Case
    {
        const char* script;
        const char* fields;
        const char* error;
    };
    // The rows run from script classes that cannot be used, through misspelt names and values of
    // the wrong kind, to references the field cannot hold. For target, "Other" and path 7 are game
    // objects and path 8 is a Hero behaviour, while the field accepts a transform in other tests;
    // absent.assets is a file this test does not write.
    const Case cases[] = {
        { "Missing", "{}",
          "m_Script: the script class \"ToolScripts.Missing\" is not in assembly \"ToolScripts.dll\" of " },
        { "Shapeless", "{}", "m_Script: the script class \"ToolScripts.Shapeless\" is abstract" },
        { "Helper", "{}", "m_Script: the script class \"ToolScripts.Helper\" derives from neither MonoBehaviour nor ScriptableObject" },
        { "Hero", R"({"cuont": 1})", "cuont: no such field in MonoBehaviour" },
        { "Hero", R"({"count": "many"})", "count: expected an integer" },
        { "Hero", R"({"speed": true})", "speed: expected a number" },
        { "Hero", R"({"label": 5})", "label: expected a string" },
        { "Hero", R"({"numbers": {"a": 1}})", "numbers: expected an array" },
        { "Hero", R"({"tags": [1]})", "tags[0]: expected a string" },
        { "Hero", R"({"stats": 3})", "stats: expected an object of fields" },
        { "Hero", R"({"stats": {"rank": 3}})", "stats.rank: no such field in Stats" },
        { "Hero", R"({"offset": {"x": "far"}})", "offset.x: expected a number" },
        { "Hero", R"({"target": "Other"})", "target: the script field cannot hold the reference" },
        { "Hero", R"({"target": {"file": "absent.assets", "path": 3}})", "target: the script field cannot hold the reference" },
        { "Hero", R"({"target": {"file": "objects.assets", "path": 7}})", "target: the script field cannot hold the reference" },
        { "Hero", R"({"target": {"file": "objects.assets", "path": 8}})", "target: the script field cannot hold the reference" },
        { "Hero", R"({"label": [255]})", "label: the script field cannot hold [255]" },
    };
    // Written again here, so the rows for paths 7 and 8 fail because of the objects' types and not
    // because the file is missing when this test runs alone.
    WriteData("objects.assets", BuildSources({ ObjectsOfAnotherFile() }));
    for (const Case& c : cases)
    {
        // The object named Other is index 0, the script 1 and the behaviour 2, which is why each
        // expected message starts with "object 2". Other is also what one of the rows refers to.
        Json scene = Json::parse(R"({"objects": [{"name": "Other", "class": "GameObject"}]})");
        scene["objects"].push_back(ScriptObject("Script", c.script));
        Json behaviour = Json{ { "class", "MonoBehaviour" }, { "fields", Json::parse(c.fields) } };
        // Set after the row's fields are parsed, so even a row with "{}" has its script.
        behaviour["fields"]["m_Script"] = "Script";
        scene["objects"].push_back(behaviour);
        std::string error = BuildSourcesError(scene);
        // A search and not an equality, because some rows give only the start of a message that
        // goes on with, for example, the folder's path.
        EXPECT_NE(std::string::npos, error.find(std::string("source0: object 2: ") + c.error)) << error;
    }
    // Here "#2" is the game object, second in the array and so path ID 2. In the next check
    // nothing has path ID 9, which gives a different message.
    EXPECT_EQ("source0: object 0: m_Script: \"GameObject\" is not a MonoScript",
              BuildSourcesError(Json::parse(R"({"objects": [{"class": "MonoBehaviour", "fields": {"m_Script": "#2"}}, {"class": "GameObject"}]})")));
    EXPECT_EQ("source0: object 0: m_Script: no object has path ID 9",
              BuildSourcesError(Json::parse(R"({"objects": [{"class": "MonoBehaviour", "fields": {"m_Script": "#9"}}]})")));
}

// The player's repair links the behaviour to the game object that does not list it, which awakes
// it: the tool reports the repair as it does the others, without the player's managers.
TEST_F(DataToolScriptsTests, ABehaviourItsGameObjectDoesNotListIsRefused)
{
    // The first scene lists no components at all; the second lists its transform but not the
    // behaviour. B is at index 1 in both, so one expected message serves the two.
    const char* const scenes[] = {
        R"({"objects": [{"name": "Player", "class": "GameObject", "fields": {"m_Component": [], "m_IsActive": 1}},
            {"name": "B", "class": "MonoBehaviour", "fields": {"m_GameObject": "Player", "m_Enabled": 1, "m_Script": "Ticker"}}]})",
        R"({"objects": [{"name": "Player", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "T"}], "m_IsActive": 1}},
            {"name": "B", "class": "MonoBehaviour", "fields": {"m_GameObject": "Player", "m_Enabled": 1, "m_Script": "Ticker"}},
            {"name": "T", "class": "Transform", "fields": {"m_GameObject": "Player"}}]})",
    };
    for (const char* text : scenes)
    {
        Json scene = Json::parse(text);
        // Added at the end, so the index of B in the message does not move.
        scene["objects"].push_back(ScriptObject("Ticker", "Ticker"));
        EXPECT_EQ("source0: object 1 \"B\": CheckConsistency: GameObject does not reference component MonoBehaviour. Fixing.",
                  BuildSourcesError(scene))
            << text;
    }
}

// Damaged descriptions and damaged files with scripts give the tool's own errors only.
TEST_F(DataToolScriptsTests, DamagedScriptDataGivesErrorsOnly)
{
    const Json good = HeroScene();
    // One value for nearly every JSON kind, plus some chosen ones: 1e40 is beyond the range of a
    // float, "#1" is a valid reference to the Hero script, and "Hero" is both text and a label in
    // the scene.
    const Json replacements[] = { Json(), Json(false), Json(-7), Json(1e40), Json("#1"), Json("Hero"), Json::array({ 2 }), Json::object() };
    std::mt19937 random(11);
    for (int iteration = 0; iteration < 150; iteration++)
    {
        // A new copy each time keeps damage from adding up. The value pointer below leads into
        // this copy, so it is valid only while scene lives.
        Json scene = good;
        Json* value = RandomValueIn(scene["objects"][random() % scene["objects"].size()]["fields"], random, 4);
        *value = replacements[random() % (sizeof(replacements) / sizeof(replacements[0]))];
        // A replacement may happen to be acceptable, so success and DataToolError both pass.
        // Another exception would escape and fail the test.
        try
        {
            BuildSources({ scene });
        }
        catch (const DataToolError&)
        {
        }
    }

    // The second half damages the finished file instead of its description. Any byte may be hit,
    // the header and object table included, so the reader is tested as well as the dumping of
    // fields.
    std::vector<UInt8> bytes = BuildSources({ good });
    for (int iteration = 0; iteration < 150; iteration++)
    {
        std::vector<UInt8> damaged = bytes;
        for (int changes = 1 + random() % 3; changes > 0; changes--)
            damaged[random() % damaged.size()] = (UInt8)random();
        std::string path = WriteData("damaged", damaged);
        try
        {
            DataFileDumper::Dump(path);
        }
        catch (const DataToolError&)
        {
        }
    }
}

// Runs the tool in a process of its own, which loads the assemblies from this fixture's folder and
// not from the one shared by the tests above.
class DataToolScriptsMainTests : public ::testing::Test
{
protected:
    // GTEST_SKIP returns from SetUp, so without the tool the assemblies are not copied either.
    void SetUp() override
    {
        if (getenv("VORNA_DATA_TOOL") == nullptr)
            GTEST_SKIP() << "VORNA_DATA_TOOL is not set";
        ScriptTest::CopyAssemblies(kToolScripts, m_Folder / "Data/Managed", false);
    }

    std::string Source(const std::string& name, const Json& description)
    {
        std::string path = m_Folder / name;
        std::string text = description.dump();
        EXPECT_TRUE(WriteBytesToFile(text.data(), text.size(), path));
        return path;
    }

    TempFolder m_Folder;
};

TEST_F(DataToolScriptsMainTests, TheToolBuildsAndDumpsScriptFieldsWithTheDataFoldersAssemblies)
{
    std::string scene = Source("scene.json", HeroScene());
    // The level lies directly in Data, beside Managed, so the tool finds the assemblies without
    // being told where they are.
    std::string level = m_Folder / "Data/level0";
    ToolResult build = RunTool(m_Folder, "build '" + scene + "' -o '" + level + "'");
    ASSERT_EQ(0, build.status) << ToolErrorText(m_Folder);
    ToolResult dump = RunTool(m_Folder, "dump '" + level + "'");
    ASSERT_EQ(0, dump.status) << ToolErrorText(m_Folder);
    Json described = Json::parse(dump.output);
    EXPECT_EQ(Json::parse("[10, 20, 30]"), described["objects"][4]["fields"]["numbers"]);
    std::string dumped = Source("dumped.json", described);

    // Elsewhere, the Data folder is given.
    ToolResult again = RunTool(m_Folder, "build '" + dumped + "' -o '" + m_Folder / "again" + "' --data '" + m_Folder / "Data" + "'");
    ASSERT_EQ(0, again.status) << ToolErrorText(m_Folder);
    std::string first, second;
    ASSERT_TRUE(ReadStringFromFile(&first, level));
    ASSERT_TRUE(ReadStringFromFile(&second, m_Folder / "again"));
    EXPECT_EQ(first, second);

    // The file is the same, but it lies outside Data and no --data is given. The tool then looks
    // for Managed beside the file, and the message names that place and the option that would
    // help.
    ToolResult noAssemblies = RunTool(m_Folder, "dump '" + m_Folder / "again" + "'");
    EXPECT_EQ(1, noAssemblies.status);
    EXPECT_EQ("", noAssemblies.output);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("script behaviours need the script assemblies, and " + m_Folder.Path() +
                                                              "/Managed holds no VornaEngine.dll (see --data)"))
        << ToolErrorText(m_Folder);
}

// The player's layout: the scripts with the script manager in mainData, a level referring to them.
TEST_F(DataToolScriptsMainTests, ALevelUsesTheScriptsOfMainData)
{
    // The objects get path IDs 1 to 3 in order: manager, script, behaviour. The level below
    // therefore refers to the Hero script as path 2 of mainData.
    Json mainData = Json::parse(R"({"objects": [{"class": "MonoManager",
        "fields": {"m_Scripts": ["Hero"], "m_AssemblyNames": ["VornaEngine.dll", "VornaEditor.dll", "ToolScripts.dll"]}}]})");
    mainData["objects"].push_back(ScriptObject("Hero", "Hero"));
    mainData["objects"].push_back(Json::parse(R"({"class": "MonoBehaviour", "fields": {"m_Script": "Hero", "count": 4}})"));
    Json level = Json::parse(R"({"objects": [{"class": "MonoBehaviour", "fields": {"m_Script": {"file": "mainData", "path": 2}, "count": 12}}]})");
    // mainData has to be built first, because building level0 reads the script from it.
    for (const auto& file : { std::make_pair(std::string("mainData"), mainData), std::make_pair(std::string("level0"), level) })
    {
        ToolResult build = RunTool(m_Folder, "build '" + Source(file.first + ".json", file.second) + "' -o '" + m_Folder / ("Data/" + file.first) + "'");
        ASSERT_EQ(0, build.status) << ToolErrorText(m_Folder);
    }
    ToolResult dump = RunTool(m_Folder, "dump '" + m_Folder / "Data/level0" + "'");
    ASSERT_EQ(0, dump.status) << ToolErrorText(m_Folder);
    EXPECT_EQ(12, Json::parse(dump.output)["objects"][0]["fields"]["count"]);
    dump = RunTool(m_Folder, "dump '" + m_Folder / "Data/mainData" + "'");
    ASSERT_EQ(0, dump.status) << ToolErrorText(m_Folder);
    // The behaviour in mainData has count 4 and the one in the level 12, so a mix-up of the two
    // files would show.
    EXPECT_EQ(4, Json::parse(dump.output)["objects"][2]["fields"]["count"]);
}

// The script runtime's start-up is printed only when asked for; the data is the same either way.
TEST_F(DataToolScriptsMainTests, AssemblyLoadsArePrintedOnlyWithVerbose)
{
    const std::string scene = Source("scene.json", HeroScene());
    const std::string announced = "/Managed/ToolScripts.dll into Vorna Child Domain\n";
    std::string quietBytes;
    // The quiet run must come first: it fills quietBytes, with which the verbose run is compared.
    for (const bool verbose : { false, true })
    {
        const std::string option = verbose ? " --verbose" : "";
        ToolResult build = RunTool(m_Folder, "build '" + scene + "' -o '" + m_Folder / "Data/level0" + "'" + option);
        ASSERT_EQ(0, build.status) << ToolErrorText(m_Folder);
        // Works both ways: the line must appear with the option and must be absent without it.
        EXPECT_EQ(verbose, ToolErrorText(m_Folder).find(announced) != std::string::npos) << option << "\n" << ToolErrorText(m_Folder);
        for (const char* progress : { "Mono path[", "Begin MonoManager ReloadAssembly", "into Vorna Child Domain", "Completed reload" })
            EXPECT_EQ(verbose, ToolErrorText(m_Folder).find(progress) != std::string::npos) << progress << option;
        std::string bytes;
        ASSERT_TRUE(ReadStringFromFile(&bytes, m_Folder / "Data/level0"));
        if (!verbose)
            quietBytes = bytes;
        // On the quiet pass this compares the bytes with themselves; on the verbose pass it shows
        // that the option does not change the data.
        EXPECT_EQ(quietBytes, bytes);
        ToolResult dump = RunTool(m_Folder, "dump '" + m_Folder / "Data/level0" + "'" + option);
        ASSERT_EQ(0, dump.status) << ToolErrorText(m_Folder);
        EXPECT_EQ(verbose, ToolErrorText(m_Folder).find(announced) != std::string::npos) << option << "\n" << ToolErrorText(m_Folder);
        EXPECT_EQ(7, Json::parse(dump.output)["objects"][4]["fields"]["count"]);
    }
}

// Paths as users type them are taken from the working folder, whatever the tool does later.
TEST_F(DataToolScriptsMainTests, RelativeAbsoluteAndDottedPathsNameTheSameFiles)
{
    // Source does not create folders, so sources must exist before the scene is written; deeper
    // only serves as a working folder.
    ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "sources/deeper"));
    Source("sources/scene.json", HeroScene());
    struct Case
    {
        std::string workingFolder;
        std::string build;
        std::string level;
        std::string dump;
    };
    // Each row names the same scene and gives its level as seen from m_Folder. From Data/Managed,
    // for example, "./../../sources/scene.json" climbs two folders to m_Folder, and "../level1" is
    // Data/level1. The third row writes outside Data and so needs --data; the last starts at "/"
    // with absolute paths.
    const Case cases[] = {
        { m_Folder.Path(), "build sources/scene.json -o Data/level0", "Data/level0", "dump Data/level0" },
        { m_Folder / "Data/Managed", "build ./../../sources/scene.json -o ../level1", "Data/level1", "dump ./../level1" },
        { m_Folder / "sources/deeper", "build ../scene.json -o ../../other/level3 --data ../../Data", "other/level3",
          "dump ../../other/level3 --data ./../../Data/" },
        { "/", "build '" + m_Folder / "sources/scene.json" + "' -o '" + m_Folder / "Data/level5" + "'", "Data/level5",
          "dump '" + m_Folder / "Data/./level5" + "'" },
    };
    std::string expected;
    for (const Case& c : cases)
    {
        ToolResult build = RunTool(m_Folder, c.build, c.workingFolder);
        ASSERT_EQ(0, build.status) << c.build << "\n" << ToolErrorText(m_Folder);
        std::string bytes;
        ASSERT_TRUE(ReadStringFromFile(&bytes, m_Folder / c.level)) << c.build;
        // The first case sets the expected bytes, and the later ones must match them: neither the
        // working folder nor the way a path is written may reach the data.
        if (expected.empty())
            expected = bytes;
        EXPECT_EQ(expected, bytes) << c.build;
        ToolResult dump = RunTool(m_Folder, c.dump, c.workingFolder);
        ASSERT_EQ(0, dump.status) << c.dump << "\n" << ToolErrorText(m_Folder);
        EXPECT_EQ(7, Json::parse(dump.output)["objects"][4]["fields"]["count"]) << c.dump;
    }

    // A relative path is not looked up anywhere else.
    ToolResult missing = RunTool(m_Folder, "dump level0", m_Folder / "sources");
    EXPECT_EQ(1, missing.status);
    // Data/level0 does exist by now, so the failure shows that the tool did not fall back on the
    // Data folder. The message gives the path as completed from the working folder.
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find(m_Folder / "sources/level0: not a readable serialized file")) << ToolErrorText(m_Folder);
}

TEST_F(DataToolScriptsMainTests, ScriptErrorsEndTheToolWithAMessage)
{
    Json scene = HeroScene();
    // Index 0 is the Hero script. The error is nevertheless reported for object 4, the behaviour,
    // because the class is looked up when a behaviour uses the script.
    scene["objects"][0]["fields"]["m_ClassName"] = "Villain";
    ToolResult missing = RunTool(m_Folder, "build '" + Source("missing.json", scene) + "' -o '" + m_Folder / "Data/level0" + "'");
    EXPECT_EQ(1, missing.status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("missing.json: object 4 \"PlayerHero\": m_Script: the script class "
                                                              "\"ToolScripts.Villain\" is not in assembly \"ToolScripts.dll\""))
        << ToolErrorText(m_Folder);
    // The build fails before it writes anything, so no incomplete level is left.
    EXPECT_FALSE(IsFileCreated(m_Folder / "Data/level0"));

    scene = HeroScene();
    // The script is sound again, and only a value is of the wrong kind: the message gives the
    // object and the field, so the place can be found in the description.
    scene["objects"][4]["fields"]["speed"] = "fast";
    ToolResult wrongType = RunTool(m_Folder, "build '" + Source("wrong.json", scene) + "' -o '" + m_Folder / "Data/level0" + "'");
    EXPECT_EQ(1, wrongType.status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("object 4 \"PlayerHero\": speed: expected a number")) << ToolErrorText(m_Folder);
}
} // namespace
