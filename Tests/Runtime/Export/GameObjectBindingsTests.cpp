/*
 * Checks the GameObject calls by running managed test scripts and comparing what they return with
 * the state of the native object. The first fixture calls static methods of the scripts' Engine
 * class directly and looks at wrappers and component lists. The second goes through the object
 * model scripts, whose calls mostly come back as text: "done" for a call without a result, "null"
 * for a missing object, and the exception type and message joined by a bar when the call raised.
 * Wrappers of destroyed objects are kept to show which calls check their target and in what order.
 */
#include "Runtime/Export/GameObjectBindings.h"

#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/Export/ExportTestSupport.h"
#include "Tests/Runtime/Export/LogCapture.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

using namespace ExportTest;
using Vorna::GameObject;

namespace
{
class GameObjectBindingsTest : public ExportTestBase
{
protected:
    // Engine.Spawn: a new managed GameObject bound through the creation native.
    MonoObject* Spawn(const char* name)
    {
        // A null name goes to the script as a null string, which is a different case from an empty
        // string.
        void* arguments[] = { name != nullptr ? String(name) : nullptr };
        return CallEngine("Spawn", arguments);
    }
};

// Runs the constructor once with a name and once with null, which gives "New Game Object". The
// binding is checked in both directions: the wrapper leads to the native object, and the native
// object leads back to that same wrapper.
TEST_F(GameObjectBindingsTest, ManagedConstructionBindsTheWrapperToANewGameObject)
{
    const char* const names[][2] = { { "FromScript", "FromScript" }, { nullptr, "New Game Object" } };
    for (const auto& name : names)
    {
        MonoObject* wrapper = Spawn(name[0]);
        ASSERT_NE(nullptr, wrapper);
        GameObject* gameObject = Track(ScriptingWrapperToObject<GameObject>(wrapper));
        ASSERT_NE(nullptr, gameObject);
        EXPECT_STREQ(name[1], gameObject->GetName());
        EXPECT_TRUE(gameObject->IsActive());
        // A new game object has exactly one component, the Transform with class ID 4.
        ASSERT_EQ(1, gameObject->GetComponentCount());
        EXPECT_EQ(4, gameObject->GetComponentClassIDAtIndex(0));
        EXPECT_EQ(wrapper, ObjectToScriptingObject(gameObject));
    }
}

// Counting the game objects before and after shows that the null wrapper is rejected without
// leaving a native object behind that no script could reach.
TEST_F(GameObjectBindingsTest, ConstructionWithoutWrapperRaisesAndMakesNothing)
{
    std::vector<Object*> before;
    Object::FindObjectsOfType(ClassID(GameObject), &before, false);
    // The script catches the exception itself and returns the name of its type, so the result is a
    // string and not a game object.
    MonoString* caught = reinterpret_cast<MonoString*>(CallEngine("CreateWithoutWrapper", nullptr));
    EXPECT_EQ("System.NullReferenceException", ScriptingStringToStdString(caught));
    std::vector<Object*> after;
    Object::FindObjectsOfType(ClassID(GameObject), &after, false);
    EXPECT_EQ(before.size(), after.size());
}

// Covers adding by type and by name on one object. The final count of 3 is the Transform at index
// 0, the Mover script (114) at 1 and the Camera (20) at 2; the refused second Camera adds nothing.
TEST_F(GameObjectBindingsTest, AddComponentCallsReachTheHelpers)
{
    Script("Mover");
    MonoObject* wrapper = Spawn("Holder");
    GameObject* gameObject = Track(ScriptingWrapperToObject<GameObject>(wrapper));
    ASSERT_NE(nullptr, gameObject);

    void* byType[] = { wrapper, TypeObject(ScriptClass("Mover")) };
    MonoObject* mover = CallEngine("AddOfType", byType);
    ASSERT_NE(nullptr, mover);
    EXPECT_EQ(ScriptClass("Mover"), mono_object_get_class(mover));

    void* byName[] = { wrapper, String("Camera") };
    MonoObject* camera = CallEngine("AddNamed", byName);
    ASSERT_NE(nullptr, camera);
    EXPECT_EQ(EngineClass("Camera"), mono_object_get_class(camera));

    // Same arguments as the call that just succeeded: a second Camera on the same game object is
    // refused with null, not with an exception.
    void* refused[] = { wrapper, String("Camera") };
    EXPECT_EQ(nullptr, CallEngine("AddNamed", refused));
    ASSERT_EQ(3, gameObject->GetComponentCount());
    EXPECT_EQ(114, gameObject->GetComponentClassIDAtIndex(1));
    EXPECT_EQ(20, gameObject->GetComponentClassIDAtIndex(2));
}

// The managed wrapper stays usable as an argument after its native object is gone, so the call
// must notice the missing object and raise in place of using it.
TEST_F(GameObjectBindingsTest, DestroyedGameObjectRaisesNullReference)
{
    MonoObject* wrapper = Spawn("Doomed");
    GameObject* gameObject = ScriptingWrapperToObject<GameObject>(wrapper);
    ASSERT_NE(nullptr, gameObject);
    DestroyObjectImmediate(gameObject);
    void* arguments[] = { wrapper };
    MonoString* caught = reinterpret_cast<MonoString*>(CallEngine("AddToDestroyed", arguments));
    EXPECT_EQ("System.NullReferenceException", ScriptingStringToStdString(caught));
}

// Values on both sides of the accepted range give null without creating an object, so nothing has
// to be tracked here.
TEST_F(GameObjectBindingsTest, UnknownPrimitiveTypeGivesNull)
{
    for (int type : { -1, 5, 1000 })
    {
        // The runtime expects value type arguments by address, hence the pointer to the loop
        // variable; reference arguments such as strings are passed directly.
        void* arguments[] = { &type };
        EXPECT_EQ(nullptr, CallEngine("CreatePrimitive", arguments)) << type;
    }
}
} // namespace

namespace
{
// Short forms for calls on game objects. Engine turns a returned wrapper into the native object so
// that tests can compare pointers, and OnGameObject gives the outcome of a named call as text.
class GameObjectCallsTest : public ObjectModelTest
{
protected:
    GameObject* Engine(MonoObject* wrapper) { return ScriptingWrapperToObject<GameObject>(wrapper); }
    std::string OnGameObject(GameObject* gameObject, const char* call) { return On("OnGameObject", Wrap(gameObject), call); }
};

// Only a missing name brings the default "New Game Object"; an empty string is kept as the name.
// The text check then expects " (VornaEngine.Transform)" with a leading space, since the name
// before it is empty.
TEST_F(GameObjectCallsTest, ManagedConstructorsMakeNamedGameObjectsWithATransform)
{
    const char* const cases[][2] = { { nullptr, "New Game Object" }, { "Crate", "Crate" }, { "", "" } };
    for (const auto& c : cases)
    {
        // Null in the table selects the parameterless constructor; it is not passed on as a null
        // name.
        MonoObject* wrapper = c[0] != nullptr ? Call("NewNamed", { String(c[0]) }) : Call("NewDefault", {});
        GameObject* gameObject = Engine(wrapper);
        ASSERT_NE(nullptr, gameObject) << c[1];
        Track(gameObject);
        EXPECT_STREQ(c[1], gameObject->GetName());
        EXPECT_TRUE(gameObject->IsActive());
        ASSERT_EQ(1, gameObject->GetComponentCount());
        EXPECT_EQ(4, gameObject->GetComponentClassIDAtIndex(0));
        // Wrapping the native object again must give the wrapper the constructor was run on, not a
        // second one.
        EXPECT_EQ(wrapper, Wrap(gameObject));
        EXPECT_EQ(std::string(c[1]) + " (VornaEngine.Transform)", OnGameObject(gameObject, "get_transform"));
        EXPECT_EQ(EngineClass("Transform"), mono_object_get_class(Wrap(gameObject->GetComponentAtIndex(0))));
    }
}

// An abstract engine class is refused with a message that names it and points to the game object,
// while the concrete BoxCollider derived from it is accepted on the same object.
TEST_F(GameObjectCallsTest, AddingAnAbstractClassByNameIsLoggedAndGivesNull)
{
    GameObject* gameObject = NewActive("Holder");
    LogCapture log;
    EXPECT_EQ(nullptr, Call("AddNamed", { Wrap(gameObject), String("Collider") }));
    const std::string message = "Cannot add component of type 'Collider' because it is abstract. Add component of type that is derived from 'Collider' instead.";
    ASSERT_EQ(1u, log.Containing(message).size());
    // The context instance ID ties the message to the game object that refused the component.
    EXPECT_EQ(gameObject->GetInstanceID(), log.Containing(message)[0].contextInstanceID);
    // Still just the Transform, so the BoxCollider added next lands at index 1.
    EXPECT_EQ(1, gameObject->GetComponentCount());

    MonoObject* box = Call("AddNamed", { Wrap(gameObject), String("BoxCollider") });
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(EngineClass("BoxCollider"), mono_object_get_class(box));
    EXPECT_EQ(65, gameObject->GetComponentClassIDAtIndex(1));

    for (int type : { 5, -1 })
        EXPECT_EQ(nullptr, Call("Primitive", { &type })) << type;
}

// Finds by path. A leading slash fixes the first name to a root object, so "/Child" fails while
// Child sits below Root, but plain "Child" finds it at any depth. A trailing slash, as in "Root/",
// is tolerated.
TEST_F(GameObjectCallsTest, FindTakesWholeNamesAndActiveObjectsOnly)
{
    GameObject* root = NewActive("Root");
    GameObject* child = NewChild(root, "Child", { 4 });
    GameObject* lev = NewActive("Lev");
    GameObject* elDoor = NewChild(lev, "elDoor", { 4 });
    NewInactive("Lonely");

    struct Case
    {
        const char* path;
        GameObject* expected;
    };
    // The near misses guard the name comparison: "LevelDoor" is "Lev" and "elDoor" joined without
    // the slash, "Lev/el" stops inside "elDoor", and "Ro" is only the start of "Root". "Lonely" is
    // a whole name but belongs to an inactive object.
    const Case cases[] = {
        { "/Child", nullptr },   { "Child", child },       { "Root/Child", child }, { "/Root/Child", child }, { "Root", root },
        { "/Root", root },       { "Root/", root },        { "LevelDoor", nullptr }, { "Lev/elDoor", elDoor }, { "Lev/el", nullptr },
        { "Lonely", nullptr },   { "", nullptr },          { "/", nullptr },         { "Root/Nothing", nullptr }, { "Ro", nullptr },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Engine(Call("Find", { String(c.path) }))) << c.path;

    // With the child inactive, even its full path finds nothing. A new root object of the same
    // name then makes "/Child" succeed, which failed in the table above.
    child->Deactivate();
    EXPECT_EQ(nullptr, Engine(Call("Find", { String("Root/Child") })));
    GameObject* rootChild = NewActive("Child");
    EXPECT_EQ(rootChild, Engine(Call("Find", { String("/Child") })));
    // A null string finds nothing, the same result as for an empty one.
    EXPECT_EQ(nullptr, Engine(Call("Find", { nullptr })));
}

// The cases build on each other because they share one game object: 5 is stored, then 32 and -1
// are logged and leave 5 in place, and 31 and 0 replace it as the two ends of the valid range. A
// rejected layer does not raise; the setter still reports "done".
TEST_F(GameObjectCallsTest, LayersOutsideTheRangeAreLoggedAndKept)
{
    GameObject* gameObject = NewActive("Layered");
    const std::string message = "A game object can only be in one layer. The layer needs to be in the range [0...31]";
    struct Case
    {
        int layer;
        int expected;
        bool logged;
    };
    const Case cases[] = { { 5, 5, false }, { 32, 5, true }, { -1, 5, true }, { 31, 31, false }, { 0, 0, false } };
    for (const Case& c : cases)
    {
        // A new capture for each case starts with an empty list, so the count of 1 or 0 belongs to
        // this case alone.
        LogCapture log;
        // The case is const, and the argument list needs the address of a writable int.
        int layer = c.layer;
        EXPECT_EQ("done", CallText("SetLayer", { Wrap(gameObject), &layer })) << c.layer;
        EXPECT_EQ(c.logged ? 1u : 0u, log.Containing(message).size()) << c.layer;
        EXPECT_EQ(std::to_string(c.expected), OnGameObject(gameObject, "get_layer")) << c.layer;
    }
}

// Shows which error wins when both the tag name and the object are bad. CompareTag converts the
// name first, so "Nope" on a destroyed object reports the undefined tag; set_tag looks at the
// object first and raises a null reference for the same input.
TEST_F(GameObjectCallsTest, TagsConvertTheNameFirstExceptWhenSetting)
{
    GameObject* live = NewActive("Tagged");
    GameObject* doomed = NewActive("Doomed");
    // The wrapper must be fetched while the object lives and held from then on, since after the
    // destruction there is no native object left to get it from.
    PinnedObject dead(Wrap(doomed));
    DestroyObjectImmediate(doomed);
    const std::string undefined = "VornaEngine.VornaException|Tag: Nope is not defined!";
    const std::string nullReference = "System.NullReferenceException|";
    struct Case
    {
        bool onLive;
        const char* call;
        std::string expected;
    };
    // The order of the rows matters. CompareTag Player is false until set_tag Player has run and
    // true afterwards, and the failed set_tag Nope must leave "Player" in place.
    const Case cases[] = {
        { true, "CompareTag Nope", undefined }, { true, "CompareTag Player", "false" }, { true, "set_tag Player", "done" },
        { true, "get_tag", "Player" },          { true, "CompareTag Player", "true" },  { true, "set_tag Nope", undefined },
        { true, "get_tag", "Player" },          { false, "CompareTag Nope", undefined }, { false, "CompareTag Player", nullReference },
        { false, "set_tag Nope", nullReference }, { false, "get_tag", nullReference },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, On("OnGameObject", c.onLive ? Wrap(live) : dead.Get(), c.call)) << c.call << (c.onLive ? "" : " (destroyed)");

    // Sets a tag number with no name behind it directly on the native object. Reading it from a
    // script raises, as there is no text to return.
    live->SetTag(12345);
    EXPECT_EQ("VornaEngine.VornaException|GameObject has undefined tag!", OnGameObject(live, "get_tag"));
}

// All three objects carry tag 6, which is "Player", but the inactive one must not appear. The text
// before the slash is the single search and the bracketed part the array search, so the single
// search gives the first entry of the array.
TEST_F(GameObjectCallsTest, TagSearchesSeeActiveTaggedObjectsInListOrder)
{
    GameObject* first = NewActive("First");
    GameObject* second = NewActive("Second");
    GameObject* hidden = NewInactive("Hidden");
    first->SetTag(6);
    second->SetTag(6);
    hidden->SetTag(6);
    EXPECT_EQ("First (VornaEngine.GameObject) / [First (VornaEngine.GameObject), Second (VornaEngine.GameObject)]", CallText("TagSearch", { String("Player") }));
    // A defined tag that nothing carries gives null for the single search and an empty array, not
    // a null one, for the other.
    EXPECT_EQ("null / []", CallText("TagSearch", { String("Finish") }));
    // Both searches raise for an undefined tag, and the script catches each separately, so the
    // same text appears twice.
    EXPECT_EQ("VornaEngine.VornaException|Tag: Nope is not defined! / VornaEngine.VornaException|Tag: Nope is not defined!",
              CallText("TagSearch", { String("Nope") }));
    // The element class of the array is the game object's.
    MonoArray* found = reinterpret_cast<MonoArray*>(Call("FindGameObjectsWithTagArray", { String("Player") }));
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(EngineClass("GameObject"), mono_class_get_element_class(mono_object_get_class(reinterpret_cast<MonoObject*>(found))));
}

// SetActiveRecursively reaches the child, whereas set_active changes only the object it is called
// on: after set_active true the parent is active and the child is still inactive.
TEST_F(GameObjectCallsTest, ActivationLayerlessFlagsAndRetiredAnimationCalls)
{
    GameObject* parent = NewActive("Parent");
    GameObject* child = NewChild(parent, "Kid", { 4 });
    EXPECT_EQ("done", OnGameObject(parent, "SetActiveRecursively false"));
    EXPECT_FALSE(parent->IsActive());
    EXPECT_FALSE(child->IsActive());
    EXPECT_EQ("false", OnGameObject(parent, "get_active"));
    EXPECT_EQ("done", OnGameObject(parent, "set_active true"));
    EXPECT_TRUE(parent->IsActive());
    EXPECT_FALSE(child->IsActive());
    EXPECT_EQ("done", OnGameObject(parent, "set_active false"));
    EXPECT_FALSE(parent->IsActive());

    // The static flag can be written without an error, yet both getters go on reporting false.
    EXPECT_EQ("done", OnGameObject(parent, "set_isStatic true"));
    EXPECT_EQ("false", OnGameObject(parent, "get_isStatic"));
    EXPECT_EQ("false", OnGameObject(parent, "get_isStaticBatchable"));

    // The retired animation calls only log, even for a destroyed game object.
    GameObject* doomed = NewActive("Doomed");
    PinnedObject dead(Wrap(doomed));
    DestroyObjectImmediate(doomed);
    LogCapture log;
    EXPECT_EQ("done", On("OnGameObject", dead.Get(), "StopAnimation"));
    EXPECT_EQ("done", On("OnGameObject", dead.Get(), "PlayAnimation"));
    EXPECT_EQ(1u, log.Containing("gameObject.StopAnimation(); is not supported anymore. Use animation.Stop();").size());
    EXPECT_EQ(1u, log.Containing("gameObject.PlayAnimation(); is not supported anymore. Use animation.Play();").size());
    // In contrast to the animation calls, each of these needs the native object, including the
    // setter and getters of the static flag that has no visible effect.
    for (const char* call : { "set_isStatic true", "get_isStatic", "get_isStaticBatchable", "get_layer", "get_active", "SendMessage", "get_collider" })
        EXPECT_EQ("System.NullReferenceException|", On("OnGameObject", dead.Get(), call)) << call;
}

// Compares the typed accessors with the searches by type and name. The object holds a Transform
// (4), BoxCollider (65), DerivedLight (220), Camera (20) and the Mover script, and it is inactive.
TEST_F(GameObjectCallsTest, TypedAccessorsAndComponentSearches)
{
    Script("Mover");
    GameObject* gameObject = NewGameObject("Parts", { 4, 65, 220, 20 }, false);
    Track(gameObject);
    ASSERT_NE(nullptr, AddComponent(*gameObject, 114, Script("Mover")));
    // Collider and camera match derived classes; light only its own class.
    EXPECT_EQ("Parts (VornaEngine.BoxCollider)", OnGameObject(gameObject, "get_collider"));
    EXPECT_EQ("Parts (VornaEngine.Camera)", OnGameObject(gameObject, "get_camera"));
    EXPECT_EQ("null", OnGameObject(gameObject, "get_light"));
    EXPECT_EQ("null", OnGameObject(gameObject, "get_rigidbody"));
    EXPECT_EQ("Parts (VornaEngine.Transform)", OnGameObject(gameObject, "get_transform"));
    // The game object is inactive: searches by type still see it.
    EXPECT_EQ("Parts (VornaEngine.BoxCollider)", OnGameObject(gameObject, "GetComponent Collider"));
    EXPECT_EQ("Parts (ExportScripts.Mover)", OnGameObject(gameObject, "GetComponent Mover"));
    EXPECT_EQ("Parts (VornaEngine.BoxCollider)", OnGameObject(gameObject, "GetComponentByName BoxCollider"));
    EXPECT_EQ("Parts (ExportScripts.Mover)", OnGameObject(gameObject, "GetComponentByName Mover"));
    EXPECT_EQ("null", OnGameObject(gameObject, "GetComponentByName Nothing"));

    // Class 108 is Light itself, so get_light finds it here, although it gave null for the
    // DerivedLight on the parent.
    GameObject* light = NewChild(gameObject, "Lamp", { 4, 108 });
    EXPECT_EQ("Lamp (VornaEngine.Light)", OnGameObject(light, "get_light"));

    struct Case
    {
        const char* type;
        bool typed;
        bool recursive;
        bool includeInactive;
        const char* expected;
    };
    // The untyped search returns a Component array and the typed one an array of the requested
    // class, which the text shows before the colon. Matches follow component order, parent before
    // child. In the last case the object itself is inactive and children are not searched, so an
    // empty array remains.
    const Case cases[] = {
        { "Behaviour", false, false, true, "Component:[Parts (VornaEngine.DerivedLight), Parts (VornaEngine.Camera), Parts (ExportScripts.Mover)]" },
        { "Light", true, true, true, "Light:[Parts (VornaEngine.DerivedLight), Lamp (VornaEngine.Light)]" },
        // The inactive parent is passed over, its active child is searched.
        { "Light", true, true, false, "Light:[Lamp (VornaEngine.Light)]" },
        { "Light", false, false, false, "Component:[]" },
    };
    for (const Case& c : cases)
    {
        MonoClass* klass = EngineClass(c.type);
        // The runtime reads booleans through a pointer to its own boolean type, so the flags are
        // copied out of the const case into locals that can be addressed.
        MonoBoolean typed = c.typed, recursive = c.recursive, inactive = c.includeInactive;
        EXPECT_EQ(c.expected, CallText("ComponentsInternal", { Wrap(gameObject), TypeObject(klass), &typed, &recursive, &inactive })) << c.type;
    }
}

// Puts a Listener on each object of the chain Top, Middle, Bottom and checks who hears a message
// and in which order. SendMessage stays on Middle, SendMessageUpwards goes from Middle to Top, and
// BroadcastMessage goes from Top down to Bottom.
TEST_F(GameObjectCallsTest, MessagesReachActiveScriptsOnTheirWalk)
{
    Script("Listener");
    GameObject* top = NewActive("Top");
    GameObject* middle = NewChild(top, "Middle", { 4 });
    GameObject* bottom = NewChild(middle, "Bottom", { 4 });
    for (GameObject* gameObject : { top, middle, bottom })
        ASSERT_NE(nullptr, AddComponent(*gameObject, 114, Script("Listener")));
    // A component that is not a script sits on the walk as well; it must not add events or stop
    // the message.
    ASSERT_NE(nullptr, AddComponent(*middle, 20));
    // The event list keeps growing between calls, so it is emptied before each group whose events
    // are compared.
    Events().clear();

    EXPECT_EQ("done", OnGameObject(middle, "SendMessage"));
    EXPECT_EQ(std::vector<std::string>({ "Middle heard from game object" }), Events());
    Events().clear();
    EXPECT_EQ("done", OnGameObject(middle, "SendMessageUpwards"));
    EXPECT_EQ(std::vector<std::string>({ "Middle heard upwards", "Top heard upwards" }), Events());
    Events().clear();
    EXPECT_EQ("done", OnGameObject(top, "BroadcastMessage"));
    EXPECT_EQ(std::vector<std::string>({ "Top heard broadcast", "Middle heard broadcast", "Bottom heard broadcast" }), Events());

    // For an inactive target SendMessage still reports "done" but nobody hears it. The one event
    // check covers both calls: neither the direct message nor the broadcast may reach Bottom.
    bottom->Deactivate();
    Events().clear();
    EXPECT_EQ("done", OnGameObject(bottom, "SendMessage"));
    EXPECT_EQ("done", OnGameObject(top, "BroadcastMessage"));
    EXPECT_EQ(std::vector<std::string>({ "Top heard broadcast", "Middle heard broadcast" }), Events());
}
} // namespace
