// The built vorna-player on data files that vorna-data builds and the test then damages: each
// run ends with a clear message, no crash, no hang and no sanitizer report.

#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "Tests/Classes/PlayerTestSupport.h"

using playertest::Quoted;
using playertest::RunPlayer;

namespace
{
// A whole data file in memory. Tests damage a copy and write that out, so the good bytes can be
// used again for the next case.
typedef std::vector<uint8_t> Bytes;

// Path IDs of the scene: a holder with two sample behaviours, its child and grandchild, and another
// game object with a behaviour.
enum
{
    // Names without a value count up from the one before: kHolderTransform is 0x5101,
    // kHolderBehaviour 0x5102. The values must be distinct and unusual, since the tests find
    // records by searching the file for these numbers and a second match is an error.
    kHolder = 0x5100, kHolderTransform, kHolderBehaviour, kHolderSecondBehaviour,
    kChild = 0x5200, kChildTransform,
    kGrandChild = 0x5300, kGrandChildTransform,
    kOther = 0x5400, kOtherTransform, kOtherBehaviour,
    kTimeManagerPath = 8,
    kTransformClass = 4, kBehaviourClass = 114,
};

// Writes a reference as the data tool's JSON wants it, the path ID in decimal after a "#": 0x5101
// becomes "#20737" in quotes.
std::string Ref(int path)
{
    return "\"#" + std::to_string(path) + "\"";
}

// Each component is a pair of class ID and path ID, written in the order given. The name goes into
// the JSON unescaped, so it must hold no quotes or backslashes.
std::string GameObjectJson(const char* name, int path, const std::vector<std::pair<int, int> >& components)
{
    std::string list;
    for (const auto& component : components)
        list += std::string(list.empty() ? "" : ", ") + "{\"first\": " + std::to_string(component.first) + ", \"second\": " + Ref(component.second) + "}";
    return "{\"class\": \"GameObject\", \"path\": " + std::to_string(path) + ", \"fields\": {\"m_Component\": [" + list + "], \"m_Name\": \"" + name +
           "\", \"m_IsActive\": 1}}";
}

// A father of 0 stands for a root, and the m_Father field is then left out. Father and child each
// name the other, so a sound hierarchy needs both sides to agree.
std::string TransformJson(int path, int gameObject, int father, const std::vector<int>& children)
{
    std::string list;
    for (int child : children)
        list += std::string(list.empty() ? "" : ", ") + Ref(child);
    return "{\"class\": \"Transform\", \"path\": " + std::to_string(path) + ", \"fields\": {\"m_GameObject\": " + Ref(gameObject) +
           (father != 0 ? ", \"m_Father\": " + Ref(father) : std::string()) + ", \"m_Children\": [" + list + "]}}";
}

// The script is referred to by name, which has to match the MonoScript object that SceneJson puts
// first.
std::string BehaviourJson(int path, int gameObject)
{
    return "{\"class\": \"MonoBehaviour\", \"path\": " + std::to_string(path) + ", \"fields\": {\"m_GameObject\": " + Ref(gameObject) +
           ", \"m_Enabled\": 1, \"m_Script\": \"SampleLogger\"}}";
}

// A clip whose one compressed rotation curve holds two identity keys; the patterns below find its
// packed times ("m_NumItems" 2, "m_Data" 128 12, bit size 6) and values.
const char* const kClipJson = R"({"class": "AnimationClip", "name": "Walk", "path": 300, "fields": {
    "m_Name": "Walk", "m_Compressed": true, "m_SampleRate": 30, "m_WrapMode": 2,
    "m_CompressedRotationCurves": [{"m_Path": "Hips",
        "m_Times": {"m_NumItems": 2, "m_Data": [128, 12], "m_BitSize": 6},
        "m_Values": {"m_NumItems": 2, "m_Data": [251, 247, 223, 127, 251, 247, 223, 127]},
        "m_Slopes": {"m_NumItems": 8, "m_Range": 0, "m_Start": 0, "m_Data": [0, 0, 0, 0, 0, 0], "m_BitSize": 6},
        "m_PreInfinity": 2, "m_PostInfinity": 1}],
    "m_Bounds": {"m_Center": {"x": 0, "y": 0, "z": 0}, "m_Extent": {"x": 0, "y": 0, "z": 0}}}})";

// Builds the two hierarchies Holder > Child > GrandChild and Other. An extra object is the JSON
// text of one object and goes last; null adds none.
std::string SceneJson(const char* extraObject = nullptr)
{
    std::vector<std::string> objects = {
        "{\"class\": \"MonoScript\", \"name\": \"SampleLogger\", \"path\": 200, \"fields\": {\"m_Name\": \"SampleLogger\", \"m_ClassName\": "
        "\"SampleLogger\", \"m_Namespace\": \"\", \"m_AssemblyName\": \"SampleScripts.dll\"}}",
        GameObjectJson("Holder", kHolder, { { kTransformClass, kHolderTransform }, { kBehaviourClass, kHolderBehaviour }, { kBehaviourClass, kHolderSecondBehaviour } }),
        TransformJson(kHolderTransform, kHolder, 0, { kChildTransform }),
        BehaviourJson(kHolderBehaviour, kHolder),
        BehaviourJson(kHolderSecondBehaviour, kHolder),
        GameObjectJson("Child", kChild, { { kTransformClass, kChildTransform } }),
        TransformJson(kChildTransform, kChild, kHolderTransform, { kGrandChildTransform }),
        GameObjectJson("GrandChild", kGrandChild, { { kTransformClass, kGrandChildTransform } }),
        TransformJson(kGrandChildTransform, kGrandChild, kChildTransform, {}),
        GameObjectJson("Other", kOther, { { kTransformClass, kOtherTransform }, { kBehaviourClass, kOtherBehaviour } }),
        TransformJson(kOtherTransform, kOther, 0, {}),
        BehaviourJson(kOtherBehaviour, kOther),
    };
    if (extraObject != nullptr)
        objects.push_back(extraObject);
    std::string text = "{\"objects\": [";
    for (size_t i = 0; i < objects.size(); i++)
        text += (i ? ",\n" : "\n") + objects[i];
    return text + "\n]}\n";
}

// Gives each number as four bytes, lowest first, as the data file stores them: 0x5101 becomes 01
// 51 00 00 and -7 becomes F9 FF FF FF. The cast to unsigned keeps the shift of a negative number
// well defined.
Bytes Words(std::initializer_list<int32_t> words)
{
    Bytes bytes;
    for (int32_t word : words)
        for (int i = 0; i < 4; i++)
            bytes.push_back((uint8_t)((uint32_t)word >> (8 * i)));
    return bytes;
}

// Copies the exact bits of each float in the host's byte order, so a search finds a value only if
// the file holds the very same float.
Bytes Floats(std::initializer_list<float> values)
{
    Bytes bytes;
    for (float value : values)
    {
        uint8_t raw[4];
        memcpy(raw, &value, 4);
        bytes.insert(bytes.end(), raw, raw + 4);
    }
    return bytes;
}

// Replaces the one occurrence of the pattern; fails the test when there is not exactly one.
::testing::AssertionResult ReplaceOnce(Bytes& data, const Bytes& pattern, const Bytes& replacement)
{
    size_t found = std::string::npos;
    int count = 0;
    // Adding on the left avoids the wrap-around that data.size() - pattern.size() would have for
    // data shorter than the pattern. Matches at each byte position count, aligned or not.
    for (size_t i = 0; i + pattern.size() <= data.size(); i++)
    {
        if (memcmp(&data[i], pattern.data(), pattern.size()) == 0)
        {
            found = i;
            count++;
        }
    }
    // No match means the test no longer fits the file's layout; several would leave open which
    // record to damage.
    if (count != 1)
        return ::testing::AssertionFailure() << "the pattern occurs " << count << " times";
    // Overwrites in place, so nothing behind it moves and the file's offsets stay valid. The
    // replacement must be no longer than the pattern; the callers pass equal lengths.
    std::copy(replacement.begin(), replacement.end(), data.begin() + found);
    return ::testing::AssertionSuccess();
}

// The object table entry of a path ID in a version-9 file: its offset, else 0.
size_t TableEntry(const Bytes& data, int32_t pathID)
{
    // Walks the start of the file: 20 bytes of header, a zero-terminated string, its terminator
    // and 12 more bytes, then the number of entries and the entries of 20 bytes each.
    size_t at = 20;
    while (at < data.size() && data[at] != 0)
        at++;
    at += 1 + 12;
    int32_t count;
    // The string before it can have any length, so the number may lie unaligned; memcpy reads it
    // all the same.
    memcpy(&count, &data[at], 4);
    at += 4;
    // The second condition ends the walk at the end of the data even if the count promises more
    // entries.
    for (int32_t i = 0; i < count && at + 20 <= data.size(); i++, at += 20)
    {
        int32_t id;
        memcpy(&id, &data[at], 4);
        if (id == pathID)
            return at;
    }
    // No entry can start at 0, as the header is there, so 0 is free to mean "not found". Callers
    // check for it before they write at the entry.
    return 0;
}

class DamagedDataTest : public ::testing::Test
{
protected:
    // Each test gets its own bundle with a copy of the managed assemblies and a freshly built
    // mainData. If an assertion fails in here, gtest doesn't run the test body.
    void SetUp() override
    {
        ASSERT_TRUE(CreateDirectoryRecursive(m_Bundle / "Data"));
        const std::string managed = TestBuildFolder() + "/Data/Managed";
        ASSERT_EQ(0, std::system(("cp -r " + Quoted(managed) + " " + Quoted(m_Bundle / "Data/Managed")).c_str()));
        BuildMainData(SceneJson());
    }
    // Builds mainData from the sample settings and the given scene, then keeps its bytes in
    // m_Good. A second call replaces both the file and the good bytes.
    void BuildMainData(const std::string& json)
    {
        const std::string scene = m_Folder / "Scene.json";
        ASSERT_TRUE(WriteBytesToFile(json.data(), json.size(), scene));
        // Without the variable, the tool is looked up by its plain name on the PATH. Its output
        // goes to tool.txt in the scratch folder.
        const char* tool = getenv("VORNA_DATA_TOOL");
        const std::string command = Quoted(tool ? tool : "vorna-data") + " build " + Quoted(TestSourceFolder() + "/Samples/mainData/Settings.json") + " " +
                                    Quoted(scene) + " -o " + Quoted(MainData()) + " >" + Quoted(m_Folder / "tool.txt") + " 2>&1";
        ASSERT_EQ(0, std::system(command.c_str())) << command;
        std::string text;
        ASSERT_TRUE(ReadStringFromFile(&text, MainData()));
        m_Good.assign(text.begin(), text.end());
    }
    std::string MainData() const { return m_Bundle / "Data/mainData"; }
    void Write(const std::string& path, const Bytes& bytes)
    {
        ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
    }
    // Runs the player for three frames without a display and returns its exit status and output.
    // Tests that reach the end of a run rely on the three frames when they look for "after 3
    // updates".
    playertest::PlayerRun Run()
    {
        playertest::PlayerRun run = RunPlayer(m_Folder, "--headless --frames 3 --bundle " + Quoted(m_Bundle.Path()));
        const std::string all = run.out + run.err;
        // The reports are searched for in both streams because the exit status may not show them:
        // the undefined behaviour sanitizer prints "runtime error:" and by default goes on.
        for (const char* report : { "ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer" })
            EXPECT_EQ(std::string::npos, all.find(report)) << all;
        return run;
    }

    TempFolder m_Folder;
    TempFolder m_Bundle;
    // The undamaged mainData, the starting point for each damaged copy.
    Bytes m_Good;
};

// The control for the damage tests: without damage there is no consistency message, so one seen
// elsewhere comes from the damage.
TEST_F(DamagedDataTest, TheUndamagedSceneRunsAndExitsWith0)
{
    playertest::PlayerRun run = Run();
    EXPECT_EQ(0, run.status) << run.out << run.err;
    EXPECT_NE(std::string::npos, run.out.find("SampleLogger: Start")) << run.out;
    EXPECT_EQ(std::string::npos, run.out.find("CheckConsistency")) << run.out;
}

// Component lists, hierarchies and time settings that disagree with the objects they name: the
// scene still runs with what is sound, each repair an error naming the object and the file.
TEST_F(DamagedDataTest, InconsistentObjectsAreDroppedWithAnErrorNamingThemAndTheFile)
{
    struct Case
    {
        const char* name;
        // Returns the result of ReplaceOnce, so a pattern that isn't found exactly once fails the
        // case instead of running an undamaged file.
        std::function<::testing::AssertionResult(Bytes&)> damage;
        const char* message;
    };
    // A component entry is three words: the class ID, a 0 and the path ID, so { 4, 0, 0x5101 } is
    // Holder's Transform. The five-word patterns are the end of Holder's transform: one child, the
    // reference to it as 0 and path ID, then 0, 0 for no father.
    const Case cases[] = {
        { "a Transform entry naming the time manager",
          [](Bytes& d) { return ReplaceOnce(d, Words({ kTransformClass, 0, kHolderTransform }), Words({ kTransformClass, 0, kTimeManagerPath })); },
          "Component Transform (class ID 4) could not be loaded when loading game object. Cleaning up! (GameObject 'Holder' in 'mainData')" },
        { "a behaviour entry with the Transform's class ID",
          [](Bytes& d) { return ReplaceOnce(d, Words({ kBehaviourClass, 0, kHolderBehaviour }), Words({ kTransformClass, 0, kHolderBehaviour })); },
          "Component (MonoBehaviour) is listed as a Transform! Removing it! (GameObject 'Holder' in 'mainData')" },
        { "a Transform entry with the behaviour's class ID",
          [](Bytes& d) { return ReplaceOnce(d, Words({ kTransformClass, 0, kHolderTransform }), Words({ kBehaviourClass, 0, kHolderTransform })); },
          "Component (Transform) is listed as a MonoBehaviour! Removing it! (GameObject 'Holder' in 'mainData')" },
        { "a behaviour listed twice",
          [](Bytes& d) { return ReplaceOnce(d, Words({ kBehaviourClass, 0, kHolderSecondBehaviour }), Words({ kBehaviourClass, 0, kHolderBehaviour })); },
          "Component (MonoBehaviour) is listed twice as a MonoBehaviour! Removing it! (GameObject 'Holder' in 'mainData')" },
        { "a behaviour listed by two game objects",
          [](Bytes& d) { return ReplaceOnce(d, Words({ kBehaviourClass, 0, kOtherBehaviour }), Words({ kBehaviourClass, 0, kHolderBehaviour })); },
          "Failed to load component (MonoBehaviour)! Removing it! (GameObject 'Other' in 'mainData')" },
        { "a transform that is its own child",
          [](Bytes& d) { return ReplaceOnce(d, Words({ 1, 0, kChildTransform, 0, 0 }), Words({ 1, 0, kHolderTransform, 0, 0 })); },
          "CheckConsistency: Transform child has another parent (Transform 'Holder' in 'mainData')" },
        { "two transforms that are each other's father and child",
          [](Bytes& d) {
              ::testing::AssertionResult first = ReplaceOnce(d, Words({ 1, 0, kChildTransform, 0, 0 }), Words({ 1, 0, kChildTransform, 0, kChildTransform }));
              // The first replacement gives Holder the father Child. If it fails, its result is
              // returned, so that the second can't hide it.
              if (!first)
                  return first;
              // Child's only child changes from GrandChild to Holder. Child already has Holder as
              // its father, so the two now form a closed ring.
              return ReplaceOnce(d, Words({ 1, 0, kGrandChildTransform }), Words({ 1, 0, kHolderTransform }));
          },
          "CheckConsistency: Transform is its own ancestor. Making it a root." },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // A fresh copy for each case, so that damage doesn't add up.
        Bytes damaged = m_Good;
        ASSERT_TRUE(test.damage(damaged));
        Write(MainData(), damaged);
        playertest::PlayerRun run = Run();
        EXPECT_EQ(0, run.status) << run.out << run.err;
        EXPECT_NE(std::string::npos, run.out.find(test.message)) << run.out;
        // Exit status 0 alone could hide a scene that never played; this line shows that the
        // scripts ran through all three frames.
        EXPECT_NE(std::string::npos, run.out.find("SampleLogger: OnApplicationQuit after 3 updates")) << run.out;
    }
}

TEST_F(DamagedDataTest, TimeSettingsThatWouldStallTheFixedStepsAreClamped)
{
    // Each row changes one of the three stored floats 0.02, 1/3 and 1: the first to zero, a
    // negative or a tiny value, or the third to a huge one. With a step of 1e-30, a span of 0.02
    // would take about 2e28 steps, which never ends in practice.
    const float values[][3] = { { 0.0f, 1.0f / 3.0f, 1.0f }, { -1.0f, 1.0f / 3.0f, 1.0f }, { 1e-30f, 1.0f / 3.0f, 1.0f }, { 0.02f, 1.0f / 3.0f, 1e30f } };
    for (const auto& value : values)
    {
        SCOPED_TRACE(::testing::Message() << value[0] << " " << value[2]);
        Bytes damaged = m_Good;
        // Finds the settings by the bits of all three values together; 0.02 or 1 alone could occur
        // elsewhere in the file.
        ASSERT_TRUE(ReplaceOnce(damaged, Floats({ 0.02f, 1.0f / 3.0f, 1.0f }), Floats({ value[0], value[1], value[2] })));
        Write(MainData(), damaged);
        playertest::PlayerRun run = Run();
        EXPECT_EQ(0, run.status) << run.out << run.err;
        EXPECT_NE(std::string::npos, run.out.find("is out of range: using")) << run.out;
        EXPECT_NE(std::string::npos, run.out.find("(TimeManager in 'mainData')")) << run.out;
    }
}

// A scene that loads without its objects, and shared assets that are there but do not load, are
// errors, and a run of counted frames fails.
TEST_F(DamagedDataTest, LoadsThatFailAreErrorsAndFailTheRun)
{
    struct Case
    {
        const char* name;
        // Returns void because gtest's ASSERT macros can only be used in functions that return
        // nothing. A failed one leaves only the lambda, and the case goes on with the failure
        // recorded.
        std::function<void(Bytes& mainData)> damage;
        const char* message;
    };
    const std::string shared = m_Bundle / "Data/sharedassets0.assets";
    // The first two cases change mainData, the other three leave it good and put something at the
    // shared assets' path. The offset in the last message is the cut length: after 100 bytes the
    // data ends.
    const Case cases[] = {
        { "a class that cannot be created",
          [](Bytes& d) {
              size_t entry = TableEntry(d, kOther);
              ASSERT_NE(0u, entry);
              // The class ID lies 16 bytes into the entry, low byte first: 0F 27 is 0x270F, or
              // 9999, the number in the expected message.
              d[entry + 16] = 0x0F;
              d[entry + 17] = 0x27;
          },
          "was loaded without 1 of its objects: no object can be made of the class IDs 9999." },
        { "a negative path ID",
          [](Bytes& d) {
              size_t entry = TableEntry(d, kOther);
              ASSERT_NE(0u, entry);
              // The path ID is the entry's first word, so the copy goes to its very start. The
              // object's data and the references to it stay as they were.
              Bytes negative = Words({ -7 });
              std::copy(negative.begin(), negative.end(), d.begin() + entry);
          },
          "can not be loaded as a scene: its path IDs (-7 to" },
        { "shared assets that are a folder", [&](Bytes&) { ASSERT_TRUE(CreateDirectory(shared)); },
          "sharedassets0.assets' could not be loaded: not a regular file" },
        { "shared assets of 0xFF bytes", [&](Bytes&) { Write(shared, Bytes(4096, 0xFF)); },
          "sharedassets0.assets' could not be loaded: not a data file" },
        { "truncated shared assets", [&](Bytes&) { Write(shared, Bytes(m_Good.begin(), m_Good.begin() + 100)); },
          "sharedassets0.assets' could not be loaded: damaged at offset 100" },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Bytes damaged = m_Good;
        test.damage(damaged);
        Write(MainData(), damaged);
        playertest::PlayerRun run = Run();
        EXPECT_EQ(1, run.status) << run.out << run.err;
        EXPECT_NE(std::string::npos, run.out.find(test.message)) << run.out;
        // The next case must find the path free: a folder left here would keep Write from creating
        // the file.
        DeleteFileOrDirectory(shared);
    }
}

// A mainData that does not open: the reader's reason after the file's name on standard error,
// then the system's own line.
TEST_F(DamagedDataTest, AMainDataThatDoesNotOpenIsNamedWithTheReason)
{
    struct Case
    {
        const char* name;
        // Takes no bytes, unlike the damage functions above, because some cases replace or remove
        // the file itself.
        std::function<void()> damage;
        const char* reason;
        const char* line;
    };
    // Which line is printed depends on what is at the path: a regular file that can't be read
    // gives "Could not preload", a folder or nothing gives "No mainData file was found". Where the
    // reason ends in "damaged at offset ", the number is left open.
    const Case cases[] = {
        { "truncated in the header", [&] { Write(MainData(), Bytes(m_Good.begin(), m_Good.begin() + 7)); },
          "damaged at offset 7: the file ends inside its header", "Could not preload global game manager #0" },
        { "truncated in the objects", [&] { Write(MainData(), Bytes(m_Good.begin(), m_Good.end() - 5)); },
          "damaged at offset ", "Could not preload global game manager #0" },
        { "all 0xFF", [&] { Write(MainData(), Bytes(m_Good.size(), 0xFF)); }, "not a data file", "Could not preload global game manager #0" },
        { "a damaged object table",
          [&] {
              Bytes damaged = m_Good;
              size_t entry = TableEntry(damaged, 1);
              ASSERT_NE(0u, entry);
              // 0x7FFFFFF0 is only 15 below the largest signed 32-bit number, so adding an offset
              // of 16 or more to it in 32 bits would overflow. It goes into the third word of the
              // entry for path ID 1.
              Bytes huge = Words({ 0x7FFFFFF0 });
              std::copy(huge.begin(), huge.end(), damaged.begin() + entry + 8);
              Write(MainData(), damaged);
          },
          "damaged at offset ", "Could not preload global game manager #0" },
        { "a folder",
          [&] {
              // The good file has to go first, as a folder can't be created under a name that is
              // taken.
              DeleteFileOrDirectory(MainData());
              ASSERT_TRUE(CreateDirectory(MainData()));
          },
          "not a regular file", "No mainData file was found, quitting player!" },
        { "missing", [&] { DeleteFileOrDirectory(MainData()); }, "missing", "No mainData file was found, quitting player!" },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        test.damage();
        playertest::PlayerRun run = Run();
        EXPECT_EQ(1, run.status);
        // The path comes right before the reason, so the message must name this file and not just
        // some file.
        EXPECT_NE(std::string::npos, run.err.find("vorna-player: " + MainData() + ": " + test.reason)) << run.err;
        EXPECT_NE(std::string::npos, run.out.find(test.line)) << run.out;
        DeleteFileOrDirectory(MainData());
    }
}

// A clip whose packed rotation curve disagrees with itself: the scene still plays, the curve is
// refused with an error naming it and its clip, and nothing is read outside the record.
TEST_F(DamagedDataTest, AClipWithADamagedCompressedCurveLoadsWithAnErrorNamingTheCurveAndTheClip)
{
    // Builds the scene again with the clip added, which also makes m_Good the bytes of that scene.
    BuildMainData(SceneJson(kClipJson));
    // The packed times as stored: the item count 2, the data length 2, the bytes 128 and 12, two
    // zero bytes that fill up to a multiple of four, and the bit size 6. Two items of 6 bits need
    // 12 of the 16 bits there.
    const Bytes times = { 2, 0, 0, 0, 2, 0, 0, 0, 128, 12, 0, 0, 6 };
    struct Case
    {
        const char* name;
        Bytes replacement;
    };
    // Each row breaks one agreement. A count of 1 no longer matches the two values, 40 bits are
    // more than a 32-bit integer holds, and two items of 9 bits need 18 bits where the data has
    // 16.
    const Case cases[] = {
        { "one time for two values", { 1, 0, 0, 0, 2, 0, 0, 0, 128, 12, 0, 0, 6 } },
        { "time bit size 40", { 2, 0, 0, 0, 2, 0, 0, 0, 128, 12, 0, 0, 40 } },
        { "more bits than data", { 2, 0, 0, 0, 2, 0, 0, 0, 128, 12, 0, 0, 9 } },
    };
    const char* const message = "The compressed rotation curve \"Hips\" of the animation clip Walk";
    // The undamaged clip runs first and must not give the message, so that its later appearance
    // can only come from the damage.
    playertest::PlayerRun good = Run();
    EXPECT_EQ(0, good.status) << good.out << good.err;
    EXPECT_EQ(std::string::npos, good.out.find(message)) << good.out;
    const Bytes undamaged = m_Good;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Bytes damaged = undamaged;
        ASSERT_TRUE(ReplaceOnce(damaged, times, test.replacement));
        Write(MainData(), damaged);
        playertest::PlayerRun run = Run();
        EXPECT_EQ(0, run.status) << run.out << run.err;
        EXPECT_NE(std::string::npos, run.out.find(message)) << run.out;
        // Only the curve is refused; the scene with its scripts has to start all the same.
        EXPECT_NE(std::string::npos, run.out.find("SampleLogger: Start")) << run.out;
    }
}
} // namespace

namespace
{
// A built-in resource file that is there but cannot give the GUI skin, the font or a GUI shader
// stops the start-up with the file and what is missing.
TEST_F(DamagedDataTest, ADamagedBuiltinResourceFileIsAStartupErrorNamingTheFileAndTheObject)
{
    std::string text;
    ASSERT_TRUE(ReadStringFromFile(&text, TestBuildFolder() + "/Data/vorna default resources"));
    // The built file's bytes, from which the cases make their damaged copies and which the last
    // run uses unchanged.
    const Bytes good(text.begin(), text.end());
    // SetUp doesn't put this file into the bundle, and the other tests here run without it. The
    // cases below are about something unusable at this path, not about an absent file.
    const std::string resources = m_Bundle / "Data/vorna default resources";
    struct Case
    {
        const char* name;
        std::function<void()> damage;
        const char* reason;
    };
    const Case cases[] = {
        { "cut in half", [&] { Write(resources, Bytes(good.begin(), good.begin() + good.size() / 2)); },
          "the built-in resource file does not load: damaged at offset " },
        { "the skin under another path ID",
          [&] {
              Bytes damaged = good;
              const size_t entry = TableEntry(damaged, 11000);
              ASSERT_NE(0u, entry);
              // Only the ID in the table changes, so the file still opens and the look-up of 11000
              // is what fails. The error names the ID that was wanted, not 11998.
              const Bytes moved = Words({ 11998 });
              std::copy(moved.begin(), moved.end(), damaged.begin() + entry);
              Write(resources, damaged);
          },
          "the built-in resource file lacks GameSkin/GameSkin.guiskin (MonoBehaviour at file ID 11000)" },
        { "a folder", [&] { ASSERT_TRUE(CreateDirectory(resources)); }, "the built-in resource file does not load: " },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        test.damage();
        playertest::PlayerRun run = Run();
        EXPECT_EQ(1, run.status);
        // The reason is matched from its start, so a case may leave the end of the message open,
        // as the folder case does.
        EXPECT_NE(std::string::npos, run.err.find("vorna-player: cannot start: " + resources + ": " + test.reason)) << run.err;
        EXPECT_NE(std::string::npos, run.out.find("built-in resources could not be loaded")) << run.out;
        // The last case leaves a folder at this path; it must be gone before the good file is
        // written there below.
        DeleteFileOrDirectory(resources);
    }
    // The control run: with the good file in the same place the player starts and exits with 0, so
    // the failures above come from the damage and not from the file being there.
    Write(resources, good);
    EXPECT_EQ(0, Run().status);
}
} // namespace
