/*
 * Builds serialized files from JSON descriptions inside the test process and checks them by
 * loading them, by dumping and rebuilding them, or by comparing the text of the error.
 * ThreeObjects and Scene supply descriptions that several tests share, alone or joined into one
 * file. The fixture registers the classes and makes a temporary folder the current directory for
 * the length of a test. Refused descriptions are compared with whole messages, so a change of
 * wording in the builder or in a class's load checks has to be matched here.
 */
#include <memory>
#include <random>
#include <string.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Platform/System/SystemFolders.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileBuilder.h"
#include "Tools/DataTool/DataFileDumper.h"
#include "Tools/DataTool/DataToolScripts.h"

namespace
{
// Its stream read takes a field its type tree does not describe.
class LopsidedObject : public EditorExtension
{
    // The class ID 206 is also the number SetUp looks up to see whether this class is registered
    // yet, so the two must change together.
    REGISTER_DERIVED_CLASS_WITH_ID(LopsidedObject, EditorExtension, 206)
    DECLARE_OBJECT_SERIALIZE(LopsidedObject)
public:
    LopsidedObject(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    // m_A accounts for the 4 bytes named in the expected error; m_B is what the read takes beyond
    // them.
    int m_A = 0;
    int m_B = 0;
};

// A pass that does not read, such as the one that makes the type tree, sees m_A alone, while a
// read also asks for m_B. The builder has to notice that the read runs past the described data,
// which DescriptionsThatDoNotFitAreRefused checks.
template<class TransferFunction>
void LopsidedObject::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_A, "m_A");
    if (transfer.IsReading())
        transfer.Transfer(m_B, "m_B");
}

IMPLEMENT_CLASS(LopsidedObject)
IMPLEMENT_OBJECT_SERIALIZE(LopsidedObject)

// Three test objects: A refers to B, to C and to path 9 of another file.
Json ThreeObjects()
{
    // The filled fields give the plain values; the references are then replaced by the forms a
    // description can use: an object's name, "#" with a path ID, and a file with a path.
    Json fields = FilledEverythingFields();
    fields["m_Ref"] = "B";
    fields["m_Cached"] = "B";
    // No externals list names other.assets, so the builder has to add it to the file's externals
    // because of this reference.
    fields["m_WeakRef"] = Json{ { "file", "other.assets" }, { "path", 9 } };
    fields["m_Inners"][0]["ref"] = "B";
    fields["m_Inners"][1]["ref"] = "#3";
    Json source;
    source["objects"] = Json::array();
    source["objects"].push_back(Json{ { "name", "A" }, { "class", "Everything" }, { "path", 1 }, { "fields", fields } });
    source["objects"].push_back(Json{ { "name", "B" }, { "class", "Everything" }, { "path", 2 }, { "fields", Json{ { "m_Int", 2 } } } });
    // C has no "fields" at all, which is allowed and leaves its fields at their defaults.
    source["objects"].push_back(Json{ { "name", "C" }, { "class", "Everything" }, { "path", 3 } });
    return source;
}

// A game object with its transform, given out of path order.
Json Scene()
{
    // The Transform has no name, so the component list reaches it as "#20". It in turn names
    // "Player" before that object is described, so references must work forwards as well as
    // backwards. The 4 in "first" is Transform's class ID.
    return Json::parse(R"({
        "externals": ["library/vorna default resources"],
        "objects": [
            {"class": "Transform", "path": 20, "fields": {"m_GameObject": "Player", "m_LocalPosition": {"x": 1, "y": 2, "z": 3}}},
            {"name": "Player", "class": "GameObject", "path": 10,
             "fields": {"m_Component": [{"first": 4, "second": "#20"}], "m_Name": "Player", "m_Layer": 8, "m_IsActive": 1}}
        ]})");
}

class DataFileBuilderTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeDataToolTestClasses();
        // Registered classes outlast a single test, so only the first test to run in the process
        // registers this one. InitializeAllClasses has to follow the registration to take the new
        // class in.
        if (Object::ClassIDToRTTI(206) == nullptr)
        {
            RegisterClass_LopsidedObject();
            Object::InitializeAllClasses();
        }
        // The current directory belongs to the whole process, so the old one is remembered before
        // it is changed.
        m_OldDirectory = GetCurrentDirectory();
        SetCurrentDirectory(m_Folder.Path());
    }
    // This runs before m_Folder is destroyed, so the process is no longer inside the temporary
    // folder when that goes.
    void TearDown() override { SetCurrentDirectory(m_OldDirectory); }

    // Returns the full path even if the write failed; the failed expectation then marks the test
    // while the caller carries on.
    std::string WriteFile(const std::string& name, const std::vector<UInt8>& bytes)
    {
        std::string path = m_Folder / name;
        EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
        return path;
    }

    TempFolder m_Folder;
    std::string m_OldDirectory;
};

TEST_F(DataFileBuilderTests, ObjectsLoadWithIDsInRequestOrderAndEqualTheSource)
{
    std::string path = WriteFile("level0", BuildSources({ ThreeObjects() }));
    PathNamePersistentManager manager;
    // Instance IDs are handed out in the order they are asked for, in steps of two from 2, so
    // paths 1, 2 and 3 become 2, 4 and 6. The expectations further down rely on these numbers.
    EXPECT_EQ(2, manager.InstanceIDForPathAndPathID(path, 1));
    EXPECT_EQ(4, manager.InstanceIDForPathAndPathID(path, 2));
    EXPECT_EQ(6, manager.InstanceIDForPathAndPathID(path, 3));
    Everything* a = PPtr<Everything>(2).Resolve();
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(kDidLoadFromDisk, a->lastAwakeMode);
    Everything expected(kMemBaseObject, CreateAndRegister);
    // The two arguments are the instance IDs the references should hold: 4 for B, and 8 for the
    // object in other.assets, which took the next ID when A was loaded.
    expected.Fill(4, 8);
    // The second inner reference was given as "#3", which is C with ID 6.
    expected.m_Inners[1].ref = PPtr<Object>(6);
    EXPECT_TRUE(a->SameFields(expected));
    EXPECT_EQ("other.assets", manager.PathNameOfInstanceID(8));
    Everything* b = PPtr<Everything>(a->m_Ref.GetInstanceID()).Resolve();
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(2, b->m_Int);
    // The description of B sets m_Int only, so its text field keeps the default.
    EXPECT_EQ(std::string(), b->m_String);

    manager.ReserveLowInstanceIDs();
    // After the reservation the next ID jumps to 10002 instead of going on from 8. Path 4 is not
    // in the file and still gets an ID, so asking for an ID does not need the object to exist.
    EXPECT_EQ(10002, manager.InstanceIDForPathAndPathID(path, 4));
    // A and B were loaded through Resolve and no variable here owns them, so they are destroyed by
    // their IDs.
    for (SInt32 id : { 2, 4 })
        DestroySingleObject(Object::InstanceIDToObjectNoLock(id));
}

TEST_F(DataFileBuilderTests, TheFileIsVersion9WithAlignedAscendingObjects)
{
    // The sources give the paths in the order 20, 10, 1, 2, 3, which makes the ascending order
    // checked below the builder's work.
    std::vector<UInt8> bytes = BuildSources({ Scene(), ThreeObjects() });
    const UInt8 header[12] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9 };
    // Only bytes 8 to 11 are compared, the version number stored with its high byte first.
    EXPECT_EQ(0, memcmp(header + 8, &bytes[8], 4));
    // The header's numbers are big-endian, so the bytes 0, 0, 1, 44 mean 300. Each byte is widened
    // to UInt32 before the shift, because a byte of 128 or more moved up by 24 would not fit a
    // signed int.
    UInt32 fileSize = ((UInt32)bytes[4] << 24) | ((UInt32)bytes[5] << 16) | ((UInt32)bytes[6] << 8) | bytes[7];
    UInt32 dataOffset = ((UInt32)bytes[12] << 24) | ((UInt32)bytes[13] << 16) | ((UInt32)bytes[14] << 8) | bytes[15];
    EXPECT_EQ(bytes.size(), fileSize);
    EXPECT_EQ(0u, dataOffset % 4);
    EXPECT_EQ(0, bytes[16]);
    // memcmp with a length is needed because the text holds zero bytes. Seven characters and their
    // terminator fill 8 bytes, then comes the target platform 9 with its low byte first, unlike
    // the header's numbers, and then four zero bytes.
    EXPECT_EQ(0, memcmp(&bytes[20], "3.5.7f6\0\x09\0\0\0\0\0\0\0", 16));

    std::string path = WriteFile("level0", bytes);
    SerializedFile file;
    // The recorder stays in place to the end of the test, so the second check of its size also
    // covers messages logged while the objects are read.
    LogRecorder log;
    ASSERT_TRUE(file.OpenFile(path, nullptr, 7168, 2, 0, 0));
    EXPECT_EQ(0u, log.Size());
    EXPECT_EQ(9, file.GetTargetPlatform());
    std::vector<SInt32> order;
    for (const auto& entry : file.GetObjectTable())
    {
        order.push_back(entry.first);
        // The alignment of the data start was checked above; together with a multiple of 4 here,
        // each object also starts at a multiple of 4 in the file.
        EXPECT_EQ(0, entry.second.byteStart % 4);
        EXPECT_EQ(entry.second.classID, entry.second.typeID);
    }
    EXPECT_EQ((std::vector<SInt32>{ 1, 2, 3, 10, 20 }), order);
    // The path listed by the scene comes first, and the one known only from A's reference comes
    // after it.
    ASSERT_EQ(2u, file.GetExternalCount());
    EXPECT_EQ("library/vorna default resources", file.ExternalAt(0).pathName);
    EXPECT_EQ("other.assets", file.ExternalAt(1).pathName);

    // The scene's objects read back as their class reads them.
    Object* object = nullptr;
    file.ReadObject(20, 0, CreateWithoutRegistering, true, &object);
    // The object was created without being registered, so the holder is what owns it. Taking it
    // over right after the read covers the early return of the ASSERT too.
    ScopedObject<Object> transform(object);
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(Vector3f(1, 2, 3), static_cast<Transform*>(object)->GetLocalPosition());
    Object* gameObject = nullptr;
    file.ReadObject(10, 0, CreateWithoutRegistering, true, &gameObject);
    ScopedObject<Object> scopedGameObject(gameObject);
    ASSERT_NE(nullptr, gameObject);
    EXPECT_EQ(std::string("Player"), gameObject->GetName());
    EXPECT_EQ(8u, static_cast<Vorna::GameObject*>(gameObject)->GetLayer());
    EXPECT_EQ(0u, log.Size());
}

TEST_F(DataFileBuilderTests, BuildDumpBuildGivesTheSameBytes)
{
    std::vector<UInt8> first = BuildSources({ Scene(), ThreeObjects() });
    std::string path = WriteFile("level0", first);
    Json dumped = DataFileDumper::Dump(path);
    // The dump goes through text and back before it is built, so a value that JSON text could not
    // carry exactly, a float for example, would change the bytes.
    std::vector<UInt8> second = BuildSources({ Json::parse(dumped.dump()) });
    EXPECT_EQ(first, second);
}

TEST_F(DataFileBuilderTests, ComponentsMayNameTheirClassInsteadOfItsNumber)
{
    // COMPONENT and RENDERER are markers, not JSON, so this text must not be parsed until both are
    // replaced.
    const char* scene = R"({"objects": [
        {"class": "GameObject", "name": "Cube", "fields": {"m_Name": "Cube", "m_Component": [
            {"first": COMPONENT, "second": "#2"}, {"first": RENDERER, "second": "#3"}]}},
        {"class": "Transform", "path": 2, "fields": {"m_GameObject": "Cube"}},
        {"class": "MeshRenderer", "path": 3, "fields": {"m_GameObject": "Cube"}}]})";
    // The search is case-sensitive, so it skips "m_Component" and "MeshRenderer". The lengths 9
    // and 8 are those of the markers. An argument has to be finished JSON: 4 as it is, or
    // "Transform" with its quotes.
    auto with = [scene](const std::string& transform, const std::string& renderer) {
        std::string text = scene;
        text.replace(text.find("COMPONENT"), 9, transform);
        text.replace(text.find("RENDERER"), 8, renderer);
        return BuildSources({ Json::parse(text) });
    };
    // The class numbers are asked from the classes themselves, and this build is the reference
    // that the other spellings must match byte for byte.
    const std::vector<UInt8> byNumber = with(std::to_string(Transform::GetClassIDStatic()), std::to_string(Object::StringToClassID("MeshRenderer")));
    EXPECT_EQ(byNumber, with("\"Transform\"", "\"MeshRenderer\""));
    // One list may mix the two forms.
    EXPECT_EQ(byNumber, with("\"Transform\"", std::to_string(Object::StringToClassID("MeshRenderer"))));
}

TEST_F(DataFileBuilderTests, PathIDsAreGivenOrTakeTheNextFreeOne)
{
    // Given paths are set aside before free ones are handed out, even when they come later in the
    // list. With 1 and 7 taken, the first object gets 2 and the third gets 3.
    Json source = Json::parse(R"({"objects": [
        {"class": "Everything", "fields": {"m_Int": 1}},
        {"class": "Everything", "path": 1, "fields": {"m_Int": 7}},
        {"class": "Everything", "fields": {"m_Int": 8}},
        {"class": "Everything", "path": 7, "fields": {"m_Int": 9}}]})");
    std::string path = WriteFile("level0", BuildSources({ source }));
    SerializedFile file;
    ASSERT_TRUE(file.OpenFile(path, nullptr, 7168, 2, 0, 0));
    std::vector<SInt32> order;
    for (const auto& entry : file.GetObjectTable())
        order.push_back(entry.first);
    EXPECT_EQ((std::vector<SInt32>{ 1, 2, 3, 7 }), order);
    // Each pair is a path ID and the m_Int expected there, which tells which description ended up
    // under which path: the 7 given with path 1, then the 1 and the 8 of the two objects without a
    // path.
    for (const auto& expected : { std::make_pair(1, 7), std::make_pair(2, 1), std::make_pair(3, 8) })
    {
        Object* object = nullptr;
        file.ReadObject(expected.first, 0, CreateWithoutRegistering, true, &object);
        ScopedObject<Object> scoped(object);
        EXPECT_EQ(expected.second, static_cast<Everything*>(object)->m_Int);
    }
}

TEST_F(DataFileBuilderTests, DescriptionsThatDoNotFitAreRefused)
{
    // Each pair is a description and the whole error it must give. The message leads from the
    // source, numbered from 0, to the object's index and, where it has one, the field. When a name
    // or path ID is used twice, the blame falls on the later object, index 1.
    const char* cases[][2] = {
        { R"([])", "source0: expected an object with \"objects\"" },
        { R"({"object": []})", "source0: unknown key \"object\"" },
        { R"({"objects": [{"class": "Nope"}]})", "source0: object 0: \"Nope\" is not a class the tool can create" },
        { R"({"objects": [{"class": "NamedObject"}]})", "source0: object 0: \"NamedObject\" is not a class the tool can create" },
        { R"({"objects": [{"name": "x"}]})", "source0: object 0: \"class\" names the object's class" },
        { R"({"objects": [{"class": "Everything", "colour": 1}]})", "source0: object 0: unknown key \"colour\"" },
        { R"({"objects": [{"class": "Everything", "path": 0}]})", "source0: object 0: \"path\" is a path ID from 1 to 2147483647" },
        { R"({"objects": [{"class": "Everything", "path": "1"}]})", "source0: object 0: \"path\" is a path ID from 1 to 2147483647" },
        { R"({"objects": [{"class": "Everything", "path": 2}, {"class": "Everything", "path": 2}]})",
          "source0: object 1: path ID 2 is used twice" },
        { R"({"objects": [{"class": "Everything", "name": "a"}, {"class": "Everything", "name": "a"}]})",
          "source0: object 1 \"a\": the name is used twice" },
        { R"({"objects": [{"class": "Everything", "name": "#1"}]})", "source0: object 0: names starting with '#' are path references" },
        { R"({"objects": [{"class": "Everything", "fields": {"m_Ref": "ghost"}}]})", "source0: object 0: m_Ref: no object is named \"ghost\"" },
        { R"({"objects": [{"class": "Everything", "fields": {"m_Ref": "#x"}}]})", "source0: object 0: m_Ref: bad path reference \"#x\"" },
        { R"({"objects": [{"class": "Everything", "fields": {"m_Ref": {"path": 1}}}]})",
          "source0: object 0: m_Ref: a reference is null, a name, \"#<path ID>\" or {\"file\": path, \"path\": ID}, not {\"path\":1}" },
        { R"({"objects": [{"class": "Everything", "fields": {"m_Int": true, "m_Nope": 1}}]})", "source0: object 0: m_Nope: no such field in Everything" },
        { R"({"objects": [{"class": "Everything", "fields": []}]})", "source0: object 0: \"fields\" is an object" },
        { R"({"externals": ["a", 3]})", "source0: \"externals\" is an array of paths" },
        { R"({"objects": [{"class": "LopsidedObject", "fields": {"m_A": 1}}]})",
          "source0: object 0: the class reads more than the 4 bytes its type tree describes" },
        { R"({"objects": [{"class": "GameObject", "fields": {"m_Component": [{"first": "Transfrom", "second": null}]}}]})",
          "source0: object 0: m_Component: \"Transfrom\" is not a class name" },
        { R"({"objects": [{"class": "MonoManager", "fields": {"m_AssemblyNames": ["VornaEngine.dll", "Game.dll"]}},
                          {"class": "MonoScript", "name": "Mover", "fields": {"m_ClassName": "Mover", "m_AssemblyName": "MyScripts.dll"}}]})",
          "source0: object 1 \"Mover\": m_AssemblyName: the assembly \"MyScripts.dll\" is not in the MonoManager's m_AssemblyNames, "
          "so the player would not load it" },
        { R"({"objects": [{"class": "MonoManager", "fields": {"m_AssemblyNames": ["VornaEngine.dll", "MyScripts.dll"]}},
                          {"class": "MonoScript", "fields": {"m_ClassName": "Mover", "m_AssemblyName": "MyScripts.dll"}}]})",
          "source0: object 1: m_AssemblyName: the assembly \"MyScripts.dll\" is second in the MonoManager's m_AssemblyNames, the "
          "editor assembly's place, which the player does not load (list script assemblies from the third place on)" },
    };
    // The description is printed with a failure, since the loop alone would not tell which case it
    // was.
    for (const auto& c : cases)
        EXPECT_EQ(c[1], BuildSourcesError(Json::parse(c[0]))) << c[0];
}

// Data the player would refuse, or could not survive, is not written.
TEST_F(DataFileBuilderTests, DataThePlayerCannotTakeIsRefusedWithTheObjectsName)
{
    // The tail is the same whether the path comes from the externals list or from a reference in a
    // field; only the part before it says where the path was found.
    const std::string outside = "is outside the Data folder, where the player does not open files that downloaded data names "
                                "(--allow-outside-externals keeps it)";
    const std::pair<std::string, std::string> cases[] = {
        { R"({"objects": [{"name": "Base", "class": "Component"}]})", "source0: object 0 \"Base\": \"Component\" is not a class the tool can create" },
        { R"({"objects": [{"class": "EditorExtension"}]})", "source0: object 0: \"EditorExtension\" is not a class the tool can create" },
        { R"({"objects": [{"name": "T", "class": "Transform\u0000junk"}]})",
          "source0: object 0 \"T\": the class name \"Transform\\u0000junk\" holds a control character" },
        { R"({"objects": [{"class": "Transform\n"}]})", "source0: object 0: the class name \"Transform\\n\" holds a control character" },
        { R"({"objects": [{"class": "Trans\u007fform"}]})", "source0: object 0: the class name \"Trans\u007fform\" holds a control character" },
        { R"({"externals": ["/etc/passwd"]})", "source0: \"externals\": the file \"/etc/passwd\" " + outside },
        { R"({"externals": ["../../.."]})", "source0: \"externals\": the file \"../../..\" " + outside },
        { R"({"externals": ["level/../../sharedassets0.assets"]})",
          "source0: \"externals\": the file \"level/../../sharedassets0.assets\" " + outside },
        { R"({"externals": ["./."]})", "source0: \"externals\": the file \"./.\" " + outside },
        { R"({"externals": ["shared\u0000assets"]})", "source0: \"externals\": the file name \"shared\\u0000assets\" holds a control character" },
        { R"({"objects": [{"name": "A", "class": "Everything", "fields": {"m_Ref": {"file": "/etc/passwd", "path": 1}}}]})",
          "source0: object 0 \"A\": m_Ref: the file \"/etc/passwd\" " + outside },
        { R"({"objects": [{"class": "Everything", "fields": {"m_Inners": [{"ref": {"file": "../x", "path": 1}}]}}]})",
          "source0: object 0: m_Inners[0].ref: the file \"../x\" " + outside },
        // What the player's consistency checks drop or rewire on load.
        { R"({"objects": [{"name": "Player", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "Clock"}]}},
                          {"name": "Clock", "class": "TimeManager"}]})",
          "source0: object 0 \"Player\": Failed to load component (Transform)! Removing it!" },
        { R"({"objects": [{"name": "Player", "class": "GameObject", "fields": {"m_Component": [{"first": 114, "second": "T"}]}},
                          {"name": "T", "class": "Transform", "fields": {"m_GameObject": "Player"}}]})",
          "source0: object 0 \"Player\": Component (Transform) is listed as a MonoBehaviour! Removing it!" },
        { R"({"objects": [{"name": "Player", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "T"}, {"first": 4, "second": "T"}]}},
                          {"name": "T", "class": "Transform", "fields": {"m_GameObject": "Player"}}]})",
          "source0: object 0 \"Player\": Component (Transform) is a second Transform! Removing it!" },
        { R"({"objects": [{"name": "Player", "class": "GameObject",
                           "fields": {"m_Component": [{"first": 4, "second": "T"}, {"first": 114, "second": "B"}, {"first": 114, "second": "B"}]}},
                          {"name": "T", "class": "Transform", "fields": {"m_GameObject": "Player"}},
                          {"name": "B", "class": "MonoBehaviour", "fields": {"m_GameObject": "Player"}}]})",
          "source0: object 0 \"Player\": Component (MonoBehaviour) is listed twice as a MonoBehaviour! Removing it!" },
        { R"({"objects": [{"name": "A", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "T"}]}},
                          {"name": "B", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "T"}]}},
                          {"name": "T", "class": "Transform", "fields": {"m_GameObject": "A"}}]})",
          "source0: object 1 \"B\": Failed to load component (Transform)! Removing it!" },
        { R"({"objects": [{"name": "P", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "#9"}]}}]})",
          "source0: object 0 \"P\": Component Transform (class ID 4) could not be loaded when loading game object. Cleaning up!" },
        { R"({"objects": [{"name": "P", "class": "GameObject"}, {"name": "T", "class": "Transform", "fields": {"m_GameObject": "P"}}]})",
          "source0: object 1 \"T\": CheckConsistency: GameObject already has a Transform. Removing the component from it." },
        { R"({"objects": [{"name": "P", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "T"}]}},
                          {"name": "T", "class": "Transform", "fields": {"m_GameObject": "P", "m_Father": "T", "m_Children": ["T"]}}]})",
          "source0: object 1 \"T\": CheckConsistency: Transform is its own ancestor. Making it a root." },
        { R"({"objects": [{"name": "P1", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "T1"}]}},
                          {"name": "T1", "class": "Transform", "fields": {"m_GameObject": "P1", "m_Father": "T2", "m_Children": ["T2"]}},
                          {"name": "P2", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "T2"}]}},
                          {"name": "T2", "class": "Transform", "fields": {"m_GameObject": "P2", "m_Father": "T1", "m_Children": ["T1"]}}]})",
          "source0: object 1 \"T1\": CheckConsistency: Transform is its own ancestor. Making it a root." },
        { R"({"objects": [{"name": "P1", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "T1"}]}},
                          {"name": "T1", "class": "Transform", "fields": {"m_GameObject": "P1", "m_Children": ["T2"]}},
                          {"name": "P2", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "T2"}]}},
                          {"name": "T2", "class": "Transform", "fields": {"m_GameObject": "P2"}}]})",
          "source0: object 3 \"T2\": CheckConsistency: Transform child has another parent" },
        { R"({"objects": [{"name": "Time", "class": "TimeManager", "fields": {"Fixed Timestep": 0}}]})",
          "source0: object 0 \"Time\": The fixed timestep (0) or the time scale (1) is out of range: using 0.0001 and 1." },
        { R"({"objects": [{"name": "Time", "class": "TimeManager", "fields": {"Fixed Timestep": -1}}]})",
          "source0: object 0 \"Time\": The fixed timestep (-1) or the time scale (1) is out of range: using 0.0001 and 1." },
        { R"({"objects": [{"name": "Time", "class": "TimeManager", "fields": {"Fixed Timestep": 1e-30}}]})",
          "source0: object 0 \"Time\": The fixed timestep (1e-30) or the time scale (1) is out of range: using 0.0001 and 1." },
        { R"({"objects": [{"name": "Time", "class": "TimeManager", "fields": {"m_TimeScale": 1e30}}]})",
          "source0: object 0 \"Time\": The fixed timestep (0.02) or the time scale (1e+30) is out of range: using 0.02 and 100." },
    };
    // The consistency cases expect the message the class gives when it would repair the object on
    // load, so a repair counts as a refusal here. A fixed timestep of 0, for example, would be
    // replaced by 0.0001, and a time scale of 1e30 by 100; neither description is accepted in that
    // changed form.
    for (const auto& c : cases)
        EXPECT_EQ(c.second, BuildSourcesError(Json::parse(c.first))) << c.first;

    // The player gives a game object without a Transform one, so that alone is taken.
    EXPECT_EQ("no error", BuildSourcesError(Json::parse(R"({"objects": [{"name": "Bare", "class": "GameObject"}]})")));
}

TEST_F(DataFileBuilderTests, ExternalsOutsideTheDataFolderAreKeptOnlyWhenAllowed)
{
    // A link inside the Data folder that leads out of it counts as outside.
    TempFolder elsewhere;
    ASSERT_TRUE(WriteBytesToFile("x", 1, elsewhere / "secret.assets"));
    // The path link/secret.assets is relative and has no ".." in it, so its text alone looks
    // harmless. Only following the link shows that it leaves the folder.
    ASSERT_EQ(0, symlink(elsewhere.Path().c_str(), (m_Folder / "link").c_str()));
    // The data folder is a setting outside the fixture that outlasts this test, so its old value
    // is kept for putting back.
    std::string previousDataFolder = DataToolScripts::GetDataFolder();
    DataToolScripts::SetDataFolder(m_Folder.Path());
    // The two listed paths and the reference each lead out in a different way: an absolute path, a
    // link, and steps upwards.
    Json outside = Json::parse(R"({"externals": ["/etc/passwd", "link/secret.assets"],
        "objects": [{"class": "Everything", "fields": {"m_Ref": {"file": "../../..", "path": 1}}}]})");
    // "level/../sharedassets0.assets" goes down and up again, so it stays inside, and no folder
    // called level has to exist for that.
    Json inside = Json::parse(R"({"externals": ["library/vorna default resources", "level/../sharedassets0.assets", "./a.assets"]})");
    EXPECT_NE(std::string::npos, BuildSourcesError(Json::parse(R"({"externals": ["link/secret.assets"]})")).find("is outside the Data folder"));
    EXPECT_EQ("no error", BuildSourcesError(inside));

    DataFileBuilder builder;
    // This applies to the one builder; BuildSourcesError above still refuses the same link.
    builder.AllowOutsideExternals(true);
    builder.AddSource(outside, "outside");
    std::string path = WriteFile("level0", builder.Build());
    DataToolScripts::SetDataFolder(previousDataFolder);
    SerializedFile file;
    ASSERT_TRUE(file.OpenFile(path, nullptr, 7168, 2, 0, 0));
    std::vector<std::string> externals;
    for (size_t i = 0; i < file.GetExternalCount(); i++)
        externals.push_back(file.ExternalAt(i).pathName);
    // Allowed paths are stored exactly as written, with no link followed and no ".." removed. The
    // path that only a reference names comes after the listed ones.
    EXPECT_EQ((std::vector<std::string>{ "/etc/passwd", "link/secret.assets", "../../.." }), externals);
}

// A description nested far deeper than any class's fields is refused without recursing into it.
TEST_F(DataFileBuilderTests, DeepNestingIsRefusedBeforeItIsWalked)
{
    const size_t depth = 100000;
    Json nested = Json::array();
    // Counting starts at 1 because nested is already one array, so the loop ends with exactly
    // depth arrays.
    for (size_t i = 1; i < depth; i++)
    {
        Json outer = Json::array();
        // Moving costs the same at every level. A copy would walk the whole nest each time and
        // recurse as deep as it goes, which could use up the stack before the builder is even
        // called.
        outer.push_back(std::move(nested));
        nested = std::move(outer);
    }
    Json object = Json{ { "name", "Deep" }, { "class", "Everything" } };
    object["fields"] = Json::object();
    // The nest is moved into place here, and its owner moved on into source below, for the same
    // reason.
    object["fields"]["m_Strings"] = std::move(nested);
    Json source = Json::object();
    source["objects"] = Json::array();
    source["objects"].push_back(std::move(object));
    DataFileBuilder builder;
    try
    {
        builder.AddSource(source, "deep");
        // Reached only when AddSource returns normally, so a description that is accepted does not
        // pass unnoticed.
        ADD_FAILURE() << "the deep description was taken";
    }
    catch (const DataToolError& error)
    {
        EXPECT_EQ(std::string("deep: nested deeper than 512 levels"), error.what());
    }

    const std::string opening = "{\"objects\": [{\"class\": \"Everything\", \"fields\": {\"m_Strings\": ";
    // The same depth is now given as text, because ParseSource has to stop before a parsed value
    // exists. That is why its error can name a byte, while the one for a ready-made value cannot.
    std::string text = opening + std::string(depth, '[') + std::string(depth, ']') + "}}]}";
    try
    {
        DataFileBuilder::ParseSource(text, "deep.json");
        ADD_FAILURE() << "the deep text was parsed";
    }
    catch (const DataToolError& error)
    {
        // Four levels open before the brackets.
        EXPECT_EQ("deep.json: nested deeper than 512 levels (at byte " + std::to_string(opening.size() + 512 - 4) + ")", error.what());
    }

    // The limit itself is taken; brackets inside texts, escaped quotes among them, do not count.
    const size_t limit = DataFileBuilder::kMaxNesting;
    // Exactly limit brackets pass and one more is refused, which pins the bound from both sides.
    EXPECT_NO_THROW(DataFileBuilder::ParseSource(std::string(limit, '[') + std::string(limit, ']'), "a"));
    EXPECT_THROW(DataFileBuilder::ParseSource(std::string(limit + 1, '[') + std::string(limit + 1, ']'), "b"), DataToolError);
    // The text starts with an escaped quote followed by limit + 1 brackets. A scan that took the
    // quote for the end of the text would count those brackets and refuse the input. The real
    // depth is only 2.
    Json texts = DataFileBuilder::ParseSource("[\"\\\"" + std::string(limit + 1, '[') + "\", []]", "c");
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ("\"" + std::string(limit + 1, '['), texts[0]);
}

TEST_F(DataFileBuilderTests, ExternalsKeepTheirOrderAndReferencesAddTheRest)
{
    Json first = Json::parse(R"({"externals": ["b.assets", "a.assets"], "objects": [
        {"class": "Everything", "fields": {"m_Ref": {"file": "c.assets", "path": 1}, "m_WeakRef": {"file": "a.assets", "path": 2}}}]})");
    Json second = Json::parse(R"({"externals": ["a.assets", "d.assets"]})");
    std::string path = WriteFile("level0", BuildSources({ first, second }));
    SerializedFile file;
    ASSERT_TRUE(file.OpenFile(path, nullptr, 7168, 2, 0, 0));
    std::vector<std::string> externals;
    for (size_t i = 0; i < file.GetExternalCount(); i++)
        externals.push_back(file.ExternalAt(i).pathName);
    // The lists of all sources come first, without repeats: b and a from the first, then only d
    // from the second, as a is already there. The reference to c.assets adds it last, although its
    // object belongs to the first source.
    EXPECT_EQ((std::vector<std::string>{ "b.assets", "a.assets", "d.assets", "c.assets" }), externals);
    Json dumped = DataFileDumper::Dump(path);
    // The dump gives the file's name again, not its place in the externals, so a reference does
    // not depend on that order.
    EXPECT_EQ(Json::parse(R"({"file": "c.assets", "path": 1})"), dumped["objects"][0]["fields"]["m_Ref"]);
    EXPECT_EQ(Json::parse(R"({"file": "a.assets", "path": 2})"), dumped["objects"][0]["fields"]["m_WeakRef"]);
}
// Descriptions with values of every wrong kind in every place give the tool's own errors.
TEST_F(DataFileBuilderTests, DamagedDescriptionsGiveErrorsOnly)
{
    // Going through text gives the numbers the kinds a parsed description has; the parser stores 2
    // as unsigned, where the C++ literal makes it signed.
    const Json good = Json::parse(Json::array({ Scene(), ThreeObjects() }).dump());
    // Most of these fit some places and not others. 4294967296.5 is both past 32 bits and not
    // whole, "#9" is a well-formed reference to a path that neither source uses, and "Player" is a
    // name that exists but rarely belongs where it lands.
    const Json replacements[] = { Json(), Json(true), Json(-1), Json(4294967296.5), Json("#9"), Json("Player"),
                                  Json::array(), Json::array({ 1, "x" }), Json::object(), Json{ { "file", 3 } } };
    // The fixed seed gives the same sequence on every run, so a failure comes back at the same
    // iteration.
    std::mt19937 random(7);
    for (int iteration = 0; iteration < 400; iteration++)
    {
        // Each round starts from a fresh copy, so it holds one damaged value and damage does not
        // pile up.
        Json sources = good;
        // The pointer leads into sources, so the value is replaced in place before the builder
        // sees it. The replacement is picked by remainder: with ten of them, a draw of 23 takes
        // index 3, the number 4294967296.5.
        Json* value = RandomValueIn(sources[random() % 2], random, 6);
        *value = replacements[random() % (sizeof(replacements) / sizeof(replacements[0]))];
        DataFileBuilder builder;
        try
        {
            builder.AddSource(sources[0], "a");
            builder.AddSource(sources[1], "b");
            // The result is not looked at, because some damage still leaves a valid description,
            // such as another number in an integer field.
            builder.Build();
        }
        catch (const DataToolError&)
        {
        }
    }
}
} // namespace
