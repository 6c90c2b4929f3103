/*
 * Calls the native helpers for creating game objects and adding components directly, without going
 * through a script method. Each test compares the class IDs on the game object with an expected
 * list, which shows both what was added and in which order. Refusals must return null, leave that
 * list unchanged and log one message tied to the game object. The Script helper makes a script
 * known for a class beforehand; a test that leaves it out checks the script made on demand.
 */
#include "Runtime/Export/GameObjectExport.h"

#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Runtime/Export/ExportTestSupport.h"
#include "Tests/Runtime/Export/LogCapture.h"

using namespace ExportTest;
using Vorna::GameObject;

namespace
{
class GameObjectExportTest : public ExportTestBase
{
protected:
    MonoObject* AddType(GameObject* gameObject, MonoClass* klass) { return AddComponentFromScriptType(*gameObject, TypeObject(klass)); }
    MonoObject* AddName(GameObject* gameObject, const char* name) { return AddComponentFromScriptName(*gameObject, String(name)); }
};

// Lists the class IDs in component order, so one comparison catches missing, extra and misplaced
// components.
std::vector<int> ClassIDs(GameObject* gameObject)
{
    std::vector<int> ids;
    for (int i = 0; i < gameObject->GetComponentCount(); i++)
        ids.push_back(gameObject->GetComponentClassIDAtIndex(i));
    return ids;
}

MonoBehaviour* BehaviourAt(GameObject* gameObject, int index)
{
    return CastByClassID<MonoBehaviour>(gameObject->GetComponentAtIndex(index));
}

// Null gives the default name, while an empty string is kept.
TEST_F(GameObjectExportTest, CreatesActiveGameObjectsWithATransformNamedAfterTheString)
{
    struct Case
    {
        const char* name;
        const char* expected;
    };
    // The last name holds a two-byte UTF-8 character. It has to survive the conversion into a
    // managed UTF-16 string and back with the same bytes.
    const Case cases[] = { { "Player", "Player" }, { nullptr, "New Game Object" }, { "", "" }, { "Spieler \xc3\xbc", "Spieler \xc3\xbc" } };
    for (const Case& c : cases)
    {
        GameObject* gameObject = Track(CreateGameObjectFromScript(c.name != nullptr ? String(c.name) : nullptr));
        ASSERT_NE(nullptr, gameObject);
        EXPECT_STREQ(c.expected, gameObject->GetName());
        EXPECT_TRUE(gameObject->IsActive());
        EXPECT_EQ(std::vector<int>({ 4 }), ClassIDs(gameObject));
    }
}

// Starts from an object with no components, not even a Transform. Adding a Camera brings the
// required Transform first, hence 4 before 20.
TEST_F(GameObjectExportTest, EngineComponentTypeAddsThatClassAfterItsRequirements)
{
    GameObject* bare = Track(NewGameObject("Bare", {}, true));
    MonoObject* wrapper = AddType(bare, EngineClass("Camera"));
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(std::vector<int>({ 4, 20 }), ClassIDs(bare));
    EXPECT_EQ(EngineClass("Camera"), mono_object_get_class(wrapper));
    // The returned wrapper must stand for the Camera at index 1 and not for the Transform that was
    // added along with it.
    EXPECT_EQ(bare->GetComponentAtIndex(1)->GetInstanceID(), GetScriptingWrapperInstanceID(wrapper));
}

// The behaviour must refer to the script registered for the class, not to a new one. The game
// object is active, so Awake has already run when the call returns, and the event list holds
// exactly that one entry.
TEST_F(GameObjectExportTest, ScriptClassGetsABehaviourWithTheKnownScript)
{
    GameObject* gameObject = NewActive("Holder");
    MonoScript* script = Script("Mover");
    MonoObject* wrapper = AddType(gameObject, ScriptClass("Mover"));
    ASSERT_NE(nullptr, wrapper);
    ASSERT_EQ(std::vector<int>({ 4, 114 }), ClassIDs(gameObject));
    MonoBehaviour* behaviour = BehaviourAt(gameObject, 1);
    EXPECT_EQ(script, behaviour->GetScript().Resolve());
    EXPECT_EQ(behaviour->GetInstance(), wrapper);
    EXPECT_EQ(std::vector<std::string>({ "Mover.Awake 3 mover" }), Events());
}

TEST_F(GameObjectExportTest, ScriptClassWithoutScriptGetsOneMadeOnceForIt)
{
    MonoClass* klass = ScriptClass("Fresh");
    // The test only means something if no script for Fresh exists yet, so nothing that runs
    // earlier may make one for this class.
    ASSERT_EQ(nullptr, FindMonoScriptForClass(klass));
    GameObject* first = NewActive("First");
    ASSERT_NE(nullptr, AddType(first, klass));
    MonoScript* made = FindMonoScriptForClass(klass);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("Fresh", made->GetScriptClassName());
    EXPECT_EQ(std::vector<int>({ 4, 114 }), ClassIDs(first));

    GameObject* second = NewActive("Second");
    ASSERT_NE(nullptr, AddType(second, klass));
    MonoBehaviour* behaviour = BehaviourAt(second, 1);
    ASSERT_NE(nullptr, behaviour);
    // The second object must share the script made for the first; comparing the pointers shows
    // that no second script was created.
    EXPECT_EQ(made, behaviour->GetScript().Resolve());
}

// The result reads Transform, Mover, Camera and then the requesting script. Two entries have ID
// 114, so the classes at index 1 and 3 are checked to tell the required Mover from the script that
// needs it.
TEST_F(GameObjectExportTest, RequiredComponentsOfTheScriptClassComeFirst)
{
    Script("Mover");
    GameObject* gameObject = NewActive("Holder");
    ASSERT_NE(nullptr, AddType(gameObject, ScriptClass("NeedsMoverAndCamera")));
    ASSERT_EQ(std::vector<int>({ 4, 114, 20, 114 }), ClassIDs(gameObject));
    EXPECT_EQ(ScriptClass("Mover"), BehaviourAt(gameObject, 1)->GetClass());
    EXPECT_EQ(ScriptClass("NeedsMoverAndCamera"), BehaviourAt(gameObject, 3)->GetClass());

    // A requirement already met adds nothing.
    GameObject* withCamera = NewActive("WithCamera");
    ASSERT_NE(nullptr, AddName(withCamera, "Camera"));
    ASSERT_NE(nullptr, AddType(withCamera, ScriptClass("NeedsCamera")));
    EXPECT_EQ(std::vector<int>({ 4, 20, 114 }), ClassIDs(withCamera));
}

// Each case uses a new Holder that already has a Camera, which makes the Camera row a duplicate
// and gives every refusal the same list to preserve, Transform and Camera.
TEST_F(GameObjectExportTest, RefusedAddGivesNullAndLogsTheUtilitiesTextWithTheGameObject)
{
    struct Case
    {
        const char* className;
        bool engine;
        const char* text;
    };
    const Case cases[] = {
        { "GameObject", true, "Can't add component because 'GameObject' is not derived from Component." },
        // An engine API class without an engine class of that name.
        { "AudioClip", true, "Can't add component because '' is not derived from Component." },
        { "Camera", true, "Can't add component 'Camera' to Holder because such a component is already added to the game object!" },
        { "AbstractScript", false, "Can't add script behaviour AbstractScript. The script class can't be abstract!" },
        { "NotAScript", false, "Can't add script behaviour NotAScript. The script needs to derive from MonoBehaviour!" },
    };
    for (const Case& c : cases)
    {
        GameObject* gameObject = NewActive("Holder");
        ASSERT_NE(nullptr, AddName(gameObject, "Camera"));
        // Only the script classes get a script; they must be refused for being abstract or not a
        // MonoBehaviour, not for lacking a script.
        if (!c.engine)
            Script(c.className);
        // Starts after the setup so that only messages of the refused call are counted.
        LogCapture log;
        EXPECT_EQ(nullptr, AddType(gameObject, c.engine ? EngineClass(c.className) : ScriptClass(c.className))) << c.className;
        std::vector<LogCapture::Entry> logged = log.Containing(c.text);
        ASSERT_EQ(1u, logged.size()) << c.text;
        // Compares the whole mode value, so any additional mode bit would fail the test.
        EXPECT_EQ(kLog, logged[0].mode);
        EXPECT_EQ(gameObject->GetInstanceID(), logged[0].contextInstanceID);
        EXPECT_EQ(std::vector<int>({ 4, 20 }), ClassIDs(gameObject));
    }
}

TEST_F(GameObjectExportTest, GenericScriptClassIsRefused)
{
    GameObject* gameObject = NewActive("Holder");
    // The script returns a reflection Type object for a generic instance. It is converted to the
    // runtime class here because AddType takes a class and makes the Type object from it again.
    MonoClass* generic = mono_class_from_mono_type(mono_reflection_type_get_type(
        reinterpret_cast<MonoReflectionType*>(CallEngine("TypeOfGenericInstance", nullptr))));
    ASSERT_NE(nullptr, generic);
    LogCapture log;
    EXPECT_EQ(nullptr, AddType(gameObject, generic));
    EXPECT_EQ(1u, log.Containing("Generic MonoBehaviours are not supported.").size());
    EXPECT_EQ(std::vector<int>({ 4 }), ClassIDs(gameObject));
}

// A null type is the one refusal here that must stay quiet. Looking at all entries, not at a
// certain text, rules out any message.
TEST_F(GameObjectExportTest, NullTypeGivesNullSilently)
{
    GameObject* gameObject = NewActive("Holder");
    LogCapture log;
    EXPECT_EQ(nullptr, AddComponentFromScriptType(*gameObject, nullptr));
    EXPECT_TRUE(log.Entries().empty());
}

// The engine class is found by its name with the namespace, as it is by plain "Camera" in other
// tests, and the script class by its plain name.
TEST_F(GameObjectExportTest, ByNameAddsEngineClassesAndScripts)
{
    Script("Mover");
    GameObject* gameObject = NewActive("Holder");
    MonoObject* camera = AddName(gameObject, "VornaEngine.Camera");
    ASSERT_NE(nullptr, camera);
    EXPECT_EQ(EngineClass("Camera"), mono_object_get_class(camera));
    MonoObject* mover = AddName(gameObject, "Mover");
    ASSERT_NE(nullptr, mover);
    EXPECT_EQ(ScriptClass("Mover"), mono_object_get_class(mover));
    EXPECT_EQ(std::vector<int>({ 4, 20, 114 }), ClassIDs(gameObject));
}

// An empty name takes the same path as an unknown class and is quoted as '' in the message. An
// existing class that is not a component gets a different text.
TEST_F(GameObjectExportTest, ByNameRefusalsAreLoggedWithTheGameObject)
{
    const char* const cases[][2] = {
        { "NoSuchThing", "Can't add component because class 'NoSuchThing' doesn't exist!" },
        { "GameObject", "Can't add component because 'GameObject' is not derived from Component." },
        { "", "Can't add component because class '' doesn't exist!" },
    };
    for (const auto& c : cases)
    {
        GameObject* gameObject = NewActive("Holder");
        LogCapture log;
        EXPECT_EQ(nullptr, AddName(gameObject, c[0]));
        std::vector<LogCapture::Entry> logged = log.Containing(c[1]);
        ASSERT_EQ(1u, logged.size()) << c[1];
        EXPECT_EQ(kLog, logged[0].mode);
        EXPECT_EQ(gameObject->GetInstanceID(), logged[0].contextInstanceID);
        EXPECT_EQ(std::vector<int>({ 4 }), ClassIDs(gameObject));
    }
}
} // namespace
