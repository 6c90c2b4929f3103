/*
 * Checks the calls that scripts make on objects and components, from names, tags and messages to
 * cloning, delayed destruction and searches by type. Most tests run a named call through
 * OnComponent and compare its text, where an exception shows up as its type and message. The same
 * calls are tried on a live component, on a destroyed one and on one without a game object,
 * because each state fails differently. The searches compare returned wrappers with native
 * instance IDs.
 */
#include "Runtime/Export/ObjectComponentBindings.h"

#include <algorithm>
#include <vector>

#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/Export/LogCapture.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

using namespace ExportTest;
using Vorna::Component;
using Vorna::GameObject;

namespace
{
// OnComponent takes either a wrapper or a native object, which it wraps first. A destroyed object
// can only be passed as a wrapper that was kept from before.
class ObjectComponentCallsTest : public ObjectModelTest
{
protected:
    std::string OnComponent(MonoObject* wrapper, const char* call) { return On("OnComponent", wrapper, call); }
    std::string OnComponent(Object* component, const char* call) { return OnComponent(Wrap(component), call); }
    MonoBehaviour* AddScript(GameObject* gameObject, const char* className)
    {
        return CastByClassID<MonoBehaviour>(AddComponent(*gameObject, 114, Script(className)));
    }
};

// Only the component is destroyed; its game object lives on, and the calls must still raise.
// Converting the tag name comes before the object check in CompareTag but not in set_tag, so
// "Nope" gives different errors in the two rows.
TEST_F(ObjectComponentCallsTest, ADestroyedComponentRaisesExceptForItsTextAndTagConversion)
{
    GameObject* gameObject = NewActive("Host");
    Component* camera = AddComponent(*gameObject, 20);
    ASSERT_NE(nullptr, camera);
    // Taken before the destruction, while the component can still supply its wrapper.
    PinnedObject dead(Wrap(camera));
    DestroyObjectImmediate(camera);
    // Makes sure the wrapper has really lost its native object; otherwise the cases below would
    // test a live component.
    ASSERT_EQ(nullptr, ScriptingWrapperToObject<Object>(dead.Get()));

    const std::string nullReference = "System.NullReferenceException|";
    struct Case
    {
        const char* call;
        std::string expected;
    };
    const Case cases[] = {
        { "CompareTag Nope", "VornaEngine.VornaException|Tag: Nope is not defined!" },
        { "CompareTag Player", nullReference },
        { "get_name", nullReference },
        { "set_name", nullReference },
        { "ToString", "null" },
        { "get_tag", nullReference },
        { "set_tag Nope", nullReference },
        { "get_gameObject", nullReference },
        { "get_transform", nullReference },
        { "get_active", nullReference },
        { "GetComponent Collider", nullReference },
        { "get_hideFlags", nullReference },
        { "set_hideFlags 2", nullReference },
        { "SendMessage", nullReference },
        // These four ignore a missing object.
        { "Destroy", "done" },
        { "DestroyImmediate", "done" },
        { "DontDestroyOnLoad", "done" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, OnComponent(dead.Get(), c.call)) << c.call;
    // The cast selects the overload that takes a wrapper; a bare nullptr would fit both overloads
    // and not compile. A null reference is ignored just like a destroyed object.
    EXPECT_EQ("done", OnComponent(static_cast<MonoObject*>(nullptr), "Destroy"));
    EXPECT_EQ("done", OnComponent(static_cast<MonoObject*>(nullptr), "DestroyImmediate"));
    EXPECT_EQ("done", OnComponent(static_cast<MonoObject*>(nullptr), "DontDestroyOnLoad"));
}

TEST_F(ObjectComponentCallsTest, TextsNamesAndHideFlagsOfLiveObjects)
{
    GameObject* gameObject = NewActive("P");
    // The temporary vector lives until the end of the full expression, so its data stays valid for
    // the duration of the call.
    MonoObject* probe = CallEngine("AddOfType", std::vector<void*>({ Wrap(gameObject), TypeObject(ScriptClass("Probe", "Game")) }).data());
    ASSERT_NE(nullptr, probe);
    Component* camera = AddComponent(*gameObject, 20);
    // The text is the game object's name followed by the full class name, including the namespace,
    // for script and engine classes alike.
    EXPECT_EQ("P (Game.Probe)", OnComponent(probe, "ToString"));
    EXPECT_EQ("P (VornaEngine.Camera)", OnComponent(camera, "ToString"));
    EXPECT_EQ("P", OnComponent(camera, "get_name"));
    // A component has no name of its own while attached: the script's set_name renames the game
    // object to "Renamed".
    EXPECT_EQ("done", OnComponent(camera, "set_name"));
    EXPECT_STREQ("Renamed", gameObject->GetName());
    EXPECT_EQ("0", OnComponent(camera, "get_hideFlags"));
    EXPECT_EQ("done", OnComponent(camera, "set_hideFlags 2"));
    // The flags are set on the camera itself, unlike the name, which goes to the game object.
    EXPECT_EQ(2, camera->GetHideFlags());
    EXPECT_EQ("2", OnComponent(camera, "get_hideFlags"));
}

// Uses a Camera created on its own, so the native object exists but has no owner. Calls that need
// the game object raise the "not attached" error, which must not be confused with the null
// reference of a destroyed component.
TEST_F(ObjectComponentCallsTest, AComponentWithoutGameObjectRaisesWhereTheGameObjectIsNeeded)
{
    Object* loose = Object::CreateObjectByClassID(ClassID(Camera), 0, kMemBaseObject, CreateAndRegister);
    ASSERT_NE(nullptr, loose);
    const std::string notAttached = "VornaEngine.VornaException|The component is not attached to any game object!";
    struct Case
    {
        const char* call;
        std::string expected;
    };
    // The exceptions are in the last four rows: the undefined tag is reported before the missing
    // owner, get_gameObject gives null, get_active gives false, and the name falls back to the
    // class name "Camera".
    const Case cases[] = {
        { "get_transform", notAttached },
        { "get_collider", notAttached },
        { "GetComponent Collider", notAttached },
        { "GetComponents Behaviour", notAttached },
        { "get_tag", notAttached },
        { "set_tag Player", notAttached },
        { "CompareTag Player", notAttached },
        { "set_active false", notAttached },
        { "SendMessage", notAttached },
        { "BroadcastMessage", notAttached },
        { "CompareTag Nope", "VornaEngine.VornaException|Tag: Nope is not defined!" },
        { "get_gameObject", "null" },
        { "get_active", "false" },
        { "get_name", "Camera" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, OnComponent(loose, c.call)) << c.call;
    // No game object owns this component, so the test has to destroy it itself.
    DestroyObjectImmediate(loose);
}

// Calls go through one component and are checked through another, which shows that they act on the
// common game object: the tag is set through the box and read through the light.
TEST_F(ObjectComponentCallsTest, ComponentsReachTheirGameObjectAndSiblings)
{
    GameObject* gameObject = NewActive("Owner");
    Component* box = AddComponent(*gameObject, 65);
    Component* light = AddComponent(*gameObject, 220);
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, light);
    // Compares the wrappers themselves, so the script must receive the one existing wrapper and
    // not an equal copy.
    EXPECT_EQ(Wrap(gameObject), Call("OnComponentObject", { Wrap(box), String("gameObject") }));
    EXPECT_EQ("Owner (VornaEngine.Transform)", OnComponent(box, "get_transform"));
    EXPECT_EQ("Owner (VornaEngine.BoxCollider)", OnComponent(light, "get_collider"));
    EXPECT_EQ("Owner (VornaEngine.BoxCollider)", OnComponent(light, "GetComponent Collider"));
    // Light is matched by its own class only.
    EXPECT_EQ("null", OnComponent(box, "get_light"));
    EXPECT_EQ("null", OnComponent(box, "get_camera"));
    // The box is no Behaviour and is left out. The search for Light on the next line accepts the
    // derived class, although get_light did not, and returns an array of Light.
    EXPECT_EQ("[Owner (VornaEngine.DerivedLight)]", OnComponent(box, "GetComponents Behaviour"));
    EXPECT_EQ("Light:[Owner (VornaEngine.DerivedLight)]", OnComponent(box, "GetComponentsWithCorrectReturnType Light"));

    EXPECT_EQ("true", OnComponent(box, "get_active"));
    // Switching the component off deactivates the whole game object.
    EXPECT_EQ("done", OnComponent(box, "set_active false"));
    EXPECT_FALSE(gameObject->IsActive());
    EXPECT_EQ("false", OnComponent(box, "get_active"));
    // Searches by type see inactive game objects.
    EXPECT_EQ("Owner (VornaEngine.BoxCollider)", OnComponent(light, "GetComponent Collider"));

    EXPECT_EQ("done", OnComponent(box, "set_tag Player"));
    EXPECT_EQ(6, gameObject->GetTag());
    EXPECT_EQ("Player", OnComponent(light, "get_tag"));
    EXPECT_EQ("true", OnComponent(light, "CompareTag Player"));
    EXPECT_EQ("VornaEngine.VornaException|Tag: Nope is not defined!", OnComponent(light, "set_tag Nope"));
    // The failed set_tag leaves the earlier tag in place.
    EXPECT_EQ(6, gameObject->GetTag());
}

// Sends from components that are not scripts, the camera and a transform, to show that the message
// goes to the scripts on their game object. Upwards runs from child to parent and the broadcast
// from parent to child, so the five events give the order of all three calls.
TEST_F(ObjectComponentCallsTest, ComponentMessagesGoToScriptsOfActiveGameObjects)
{
    GameObject* parent = NewActive("Parent");
    GameObject* child = NewChild(parent, "Child", { 4 });
    ASSERT_NE(nullptr, AddScript(parent, "Listener"));
    MonoBehaviour* listener = AddScript(child, "Listener");
    Component* camera = AddComponent(*child, 20);
    ASSERT_NE(nullptr, listener);
    Events().clear();
    EXPECT_EQ("done", OnComponent(camera, "SendMessage"));
    EXPECT_EQ("done", OnComponent(camera, "SendMessageUpwards"));
    EXPECT_EQ("done", OnComponent(Wrap(TransformOf(parent)), "BroadcastMessage"));
    EXPECT_EQ(std::vector<std::string>({ "Child heard from component", "Child heard upwards", "Parent heard upwards", "Parent heard broadcast",
                                         "Child heard broadcast" }),
              Events());
    // The camera still exists, so the call reports "done", but the inactive game object delivers
    // nothing to its Listener.
    child->Deactivate();
    Events().clear();
    EXPECT_EQ("done", OnComponent(camera, "SendMessage"));
    EXPECT_TRUE(Events().empty());
}

// Equality goes by instance ID and not by managed reference. A destroyed object equals null, but
// does not equal a live one.
TEST_F(ObjectComponentCallsTest, EqualityTreatsDestroyedObjectsAsNull)
{
    GameObject* first = NewActive("First");
    GameObject* second = NewActive("Second");
    GameObject* doomed = NewActive("Doomed");
    PinnedObject dead(Wrap(doomed));
    DestroyObjectImmediate(doomed);
    // A second wrapper object of the first game object, holding only its instance ID.
    MonoObject* sameByID = mono_object_new(mono_domain_get(), EngineClass("GameObject"));
    PinnedObject same(sameByID);
    SInt32 id = first->GetInstanceID();
    // Value type fields are written from an address. With this ID the second wrapper names the
    // same game object as the first.
    mono_field_set_value(sameByID, mono_class_get_field_from_name(EngineClass("Object"), "instanceID"), &id);
    struct Case
    {
        MonoObject* a;
        MonoObject* b;
        bool expected;
    };
    const Case cases[] = {
        { Wrap(first), Wrap(first), true }, { Wrap(first), same.Get(), true }, { Wrap(first), Wrap(second), false },
        { dead.Get(), nullptr, true },      { nullptr, nullptr, true },        { dead.Get(), Wrap(first), false },
        { Wrap(first), nullptr, false },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
    {
        MonoObject* result = Call("Equal", { cases[i].a, cases[i].b });
        ASSERT_NE(nullptr, result);
        // The script's bool comes back boxed, so it is unboxed before it is compared.
        EXPECT_EQ(cases[i].expected, *static_cast<MonoBoolean*>(mono_object_unbox(result)) != 0) << i;
    }
}

// Clone keeps the components and adds "(Clone)" to the name. InstantiateAt also places the copy,
// so position (1, 2, 3) is read back from its transform.
TEST_F(ObjectComponentCallsTest, CloneAndInstantiateCopyTheGameObject)
{
    GameObject* source = NewActive("Original");
    ASSERT_NE(nullptr, AddComponent(*source, 65));
    std::string clone = CallText("Clone", { Wrap(source) });
    EXPECT_EQ("Original(Clone) (VornaEngine.GameObject)", clone);
    Vector3f position(1.0f, 2.0f, 3.0f);
    MonoObject* placed = Call("InstantiateAt", { Wrap(source), &position });
    GameObject* copy = ScriptingWrapperToObject<GameObject>(placed);
    ASSERT_NE(nullptr, copy);
    Track(copy);
    EXPECT_EQ(position, TransformOf(copy)->GetPosition());
    EXPECT_EQ(65, copy->GetComponentClassIDAtIndex(1));
    EXPECT_NE(source, copy);
    // Clone returned only text, so there is no pointer to that copy; it is looked up by name to be
    // tracked.
    std::vector<Object*> all;
    Object::FindObjectsOfType(ClassID(GameObject), &all, false);
    for (Object* object : all)
    {
        if (strcmp(object->GetName(), "Original(Clone)") == 0)
            Track(static_cast<GameObject*>(object));
    }
    // A null source raises in place of returning null.
    EXPECT_EQ("System.NullReferenceException|", CallText("Clone", { nullptr }));
}

TEST_F(ObjectComponentCallsTest, DestroyWithADelayWaitsForItsTime)
{
    GameObject* gameObject = NewActive("Later");
    // The ID is kept because the pointer can no longer be used once the object is destroyed;
    // looking the ID up then gives null.
    const SInt32 id = gameObject->GetInstanceID();
    float delay = 0.25f;
    EXPECT_EQ("done", CallText("DestroyObjectLater", { Wrap(gameObject), &delay }));
    // One frame of 0.1 is still short of the 0.25 delay, so the object must survive it.
    RunFrame(0.1);
    EXPECT_NE(nullptr, InstanceIDToObject(id));
    // With frames of 0.1 the delay is passed at about 0.3. The loop stops as soon as the object is
    // gone and gives up after four more frames, so a missed destruction fails the check and does
    // not hang.
    for (int i = 0; i < 4 && InstanceIDToObject(id) != nullptr; i++)
        RunFrame(0.1);
    EXPECT_EQ(nullptr, InstanceIDToObject(id));
}

// Mixes active, inactive and flagged objects and expects exactly the active ones without hide
// flags 4, sorted by ID. Three sizes are run to cover short and long result lists.
TEST_F(ObjectComponentCallsTest, FindObjectsOfTypeGivesLiveSceneObjectsInIDOrder)
{
    for (int total : { 100, 300, 600 })
    {
        // Belongs to one round: the expected list holds only this round's objects, so those of an
        // earlier round must be gone before the next search.
        CreatedGameObjects created;
        std::vector<SInt32> expected;
        for (int i = 0; i < total; i++)
        {
            // For example, object 3 is inactive (3 % 7 is 3), 5 gets flags 4 and 6 gets flags 2.
            // Object 71 meets both flag conditions, and the first wins, so it gets flags 4 and is
            // left out. Flags 2 alone do not exclude an object.
            GameObject* gameObject = created.Add(NewGameObject("Many", { 4 }, i % 7 != 3));
            if (i % 11 == 5)
                gameObject->SetHideFlags(4);
            else if (i % 13 == 6)
                gameObject->SetHideFlags(2);
            if (gameObject->IsActive() && gameObject->GetHideFlags() != 4)
                expected.push_back(gameObject->GetInstanceID());
        }
        // The search promises ID order, which need not be the order of creation, so the expected
        // IDs are sorted.
        std::sort(expected.begin(), expected.end());
        for (const char* method : { "FindAll", "FindScene" })
        {
            MonoArray* found = reinterpret_cast<MonoArray*>(Call(method, { TypeObject(EngineClass("GameObject")) }));
            ASSERT_NE(nullptr, found) << method;
            std::vector<SInt32> ids;
            for (uintptr_t i = 0; i < mono_array_length(found); i++)
                ids.push_back(ScriptingWrapperToObject<Object>(mono_array_get(found, MonoObject*, i))->GetInstanceID());
            EXPECT_EQ(expected, ids) << method << " of " << total;
            EXPECT_EQ(EngineClass("GameObject"), mono_class_get_element_class(mono_object_get_class(reinterpret_cast<MonoObject*>(found))));
        }
    }
}

// Of the two Listeners only the one on the active object may be found, and the Mover next to it
// must not match. The second half separates scene objects from assets, and the last part covers
// types that cannot be searched for.
TEST_F(ObjectComponentCallsTest, FindObjectsOfTypeByScriptClassAndItsModes)
{
    GameObject* active = NewActive("Active");
    GameObject* inactive = NewInactive("Inactive");
    MonoBehaviour* shown = AddScript(active, "Listener");
    ASSERT_NE(nullptr, shown);
    ASSERT_NE(nullptr, AddScript(inactive, "Listener"));
    ASSERT_NE(nullptr, AddScript(active, "Mover"));
    MonoArray* found = reinterpret_cast<MonoArray*>(Call("FindAll", { TypeObject(ScriptClass("Listener")) }));
    ASSERT_NE(nullptr, found);
    ASSERT_EQ(1u, mono_array_length(found));
    EXPECT_EQ(shown->GetInstance(), mono_array_get(found, MonoObject*, 0));

    // An asset of a loaded file counts only when assets are included.
    auto count = [this](const char* method) {
        MonoArray* found = reinterpret_cast<MonoArray*>(Call(method, { TypeObject(EngineClass("TextAsset")) }));
        EXPECT_NE(nullptr, found) << method;
        return found != nullptr ? (int)mono_array_length(found) : -1;
    };
    // Other text assets may be loaded already, so the test compares with counts taken beforehand
    // and not with fixed numbers.
    const int sceneBefore = count("FindScene");
    const int allBefore = count("FindIncludingAssets");
    Object* asset = Object::CreateObjectByClassID(ClassID(TextAsset), 0, kMemBaseObject, CreateAndRegister);
    // Marking it persistent makes it count as an asset: the scene search stays the same and the
    // one with assets grows by one.
    asset->SetIsPersistent(true);
    EXPECT_EQ(sceneBefore, count("FindScene"));
    EXPECT_EQ(allBefore + 1, count("FindIncludingAssets"));
    asset->SetIsPersistent(false);
    DestroyObjectImmediate(asset);

    // One capture serves both refusals because their texts differ: a class outside the engine's
    // objects is named in its message, while a null type is reported as invalid. Both return null,
    // not an empty array.
    LogCapture log;
    EXPECT_EQ(nullptr, Call("FindAll", { TypeObject(mono_get_string_class()) }));
    EXPECT_EQ(1u, log.Containing("FindAllObjectsOfType: The type has to be derived from VornaEngine.Object. Type is String.").size());
    EXPECT_EQ(nullptr, Call("FindAll", { nullptr }));
    EXPECT_EQ(1u, log.Containing("FindAllObjectsOfType: Invalid Type").size());
}
} // namespace
