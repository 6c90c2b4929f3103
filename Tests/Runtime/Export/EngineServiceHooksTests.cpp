/*
 * Checks the places where the engine asks the script runtime about behaviours: their names and
 * classes, what depends on a component, destruction started by a script, and the copying of script
 * fields. Tests add script classes by name and read Events, where the scripts record their
 * messages in order. Fields are set on the managed instance before the frame or copy that uses
 * them. Instance IDs, not pointers, are used to ask whether an object still exists.
 */
#include "Runtime/ScriptBindings/EngineServiceHooks.h"

#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/Instantiate.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/Export/ExportTestSupport.h"

using namespace ExportTest;
using Vorna::Component;
using Vorna::GameObject;

namespace
{
class EngineServiceHooksTest : public ExportTestBase
{
protected:
    // Script behaviours share class ID 114, and the script passed along decides which managed
    // class is attached. Tests check the result for null before using it.
    MonoBehaviour* AddScript(GameObject* gameObject, const char* className)
    {
        return CastByClassID<MonoBehaviour>(AddComponent(*gameObject, 114, Script(className)));
    }
};

TEST_F(EngineServiceHooksTest, TheRuntimeRegisteredTheCallListWhileStarting)
{
    GameObject* gameObject = NewActive("Invoker");
    ASSERT_NE(nullptr, AddScript(gameObject, "InvokesThroughTheEngine"));
    // No frame is run and the test registers nothing itself: the event is already there once the
    // script has been added.
    EXPECT_EQ(std::vector<std::string>({ "IsInvoking True" }), Events());
}

TEST_F(EngineServiceHooksTest, UtilitiesSeeScriptsAndManagedClasses)
{
    GameObject* gameObject = NewActive("Holder");
    Component* camera = AddComponent(*gameObject, 20);
    MonoBehaviour* behaviour = AddScript(gameObject, "NeedsCamera");
    ASSERT_NE(nullptr, camera);
    ASSERT_NE(nullptr, behaviour);

    EXPECT_EQ(Script("NeedsCamera"), GetBehaviourScript(behaviour));
    // The description uses the class name with its namespace, while the component name below uses
    // the bare class name followed by "(Script)".
    EXPECT_EQ("Holder (ExportScripts.NeedsCamera)", GetObjectDescription(behaviour));
    EXPECT_EQ("NeedsCamera (Script)", GetComponentOrScriptName(behaviour));
    EXPECT_EQ(behaviour, GetComponentByClassIDOrScript(*gameObject, 114, Script("NeedsCamera")));
    // The class ID alone is not enough for a match: the object has a 114 component, but its script
    // is not Mover.
    EXPECT_EQ(nullptr, GetComponentByClassIDOrScript(*gameObject, 114, Script("Mover")));

    struct Case
    {
        Component* component;
        MonoClass* klass;
        bool expected;
    };
    // Base classes count as matches, so a camera is also a Behaviour. The two false rows check
    // that a native component does not match a script class, nor a script behaviour an unrelated
    // engine class.
    const Case cases[] = {
        { camera, EngineClass("Camera"), true },
        { camera, EngineClass("Behaviour"), true },
        { camera, ScriptClass("NeedsCamera"), false },
        { behaviour, ScriptClass("NeedsCamera"), true },
        { behaviour, EngineClass("MonoBehaviour"), true },
        { behaviour, EngineClass("Camera"), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, IsComponentOfScriptingClass(c.component, c.klass)) << mono_class_get_name(c.klass);

    std::string error;
    // The camera is refused while NeedsCamera is attached, and the message names both. The
    // dependency runs one way, so the behaviour itself may be removed.
    EXPECT_FALSE(CanRemoveComponent(*camera, &error));
    EXPECT_EQ("Can't remove Camera because NeedsCamera (Script) depends on it", error);
    EXPECT_TRUE(CanRemoveComponent(*behaviour, &error));
}

TEST_F(EngineServiceHooksTest, ScriptDestroysItsBehaviourImmediately)
{
    GameObject* gameObject = NewActive("Holder");
    MonoBehaviour* behaviour = AddScript(gameObject, "SelfDestroyer");
    ASSERT_NE(nullptr, behaviour);
    const SInt32 id = behaviour->GetInstanceID();
    RunFrame();
    EXPECT_EQ(nullptr, InstanceIDToObject(id));
    // Disable and destroy follow Update within the same frame, and the game object keeps just its
    // component with class ID 4.
    EXPECT_EQ(std::vector<std::string>({ "SelfDestroyer.Update", "SelfDestroyer.OnDisable", "SelfDestroyer.OnDestroy" }), Events());
    ASSERT_EQ(1, gameObject->GetComponentCount());
    EXPECT_EQ(4, gameObject->GetComponentClassIDAtIndex(0));
}

TEST_F(EngineServiceHooksTest, ScriptDestroysItsBehaviourAfterTheDelay)
{
    GameObject* gameObject = NewActive("Holder");
    MonoBehaviour* behaviour = AddScript(gameObject, "SelfDestroyer");
    ASSERT_NE(nullptr, behaviour);
    // Set before the first frame, because the script starts its destruction from Update.
    SetFloatField(behaviour->GetInstance(), "delay", 0.25f);
    const SInt32 id = behaviour->GetInstanceID();
    RunFrame(0.1);
    EXPECT_NE(nullptr, InstanceIDToObject(id));
    // While the delay runs the behaviour stays enabled; after 0.1 of the 0.25 seconds nothing may
    // have happened to it yet.
    EXPECT_TRUE(behaviour->GetEnabled());
    // Up to four more frames bring the total to 0.5 seconds, well past the delay. The loop ends as
    // soon as the object is gone, so the test does not depend on the exact frame.
    for (int i = 0; i < 4 && InstanceIDToObject(id) != nullptr; i++)
        RunFrame(0.1);
    EXPECT_EQ(nullptr, InstanceIDToObject(id));
    std::vector<std::string> events = Events();
    // The number of updates before the end is left open, so the last two events are compared
    // instead of the whole list.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ("SelfDestroyer.OnDisable", events[events.size() - 2]);
    EXPECT_EQ("SelfDestroyer.OnDestroy", events.back());
    EXPECT_EQ(1, gameObject->GetComponentCount());
}

TEST_F(EngineServiceHooksTest, ScriptDestroysItsGameObjectWithoutDelayInTheSameFrame)
{
    GameObject* gameObject = NewGameObject("Holder", { 4 }, true);
    // Read now, because the game object is destroyed during the frame and its pointer is useless
    // afterwards.
    const SInt32 id = gameObject->GetInstanceID();
    MonoBehaviour* behaviour = AddScript(gameObject, "SelfDestroyer");
    ASSERT_NE(nullptr, behaviour);
    SetFloatField(behaviour->GetInstance(), "delay", 0.0f);
    SetIntField(behaviour->GetInstance(), "destroyGameObject", 1);
    // The script gets the game object to destroy as a managed wrapper. Its behaviour then goes
    // down with its owner, with the same three events as when it destroys itself.
    SetObjectField(behaviour->GetInstance(), "owner", ObjectToScriptingObject(gameObject));
    RunFrame();
    EXPECT_EQ(nullptr, InstanceIDToObject(id));
    EXPECT_EQ(std::vector<std::string>({ "SelfDestroyer.Update", "SelfDestroyer.OnDisable", "SelfDestroyer.OnDestroy" }), Events());
}

TEST_F(EngineServiceHooksTest, InstantiatedBehaviourCarriesTheScriptFields)
{
    GameObject* source = NewActive("Source");
    MonoBehaviour* mover = AddScript(source, "Mover");
    ASSERT_NE(nullptr, mover);
    SetIntField(mover->GetInstance(), "speed", 42);
    SetStringField(mover->GetInstance(), "label", "copied");
    // Drops what the source recorded when it was added, so the list checked below holds just what
    // the copy records.
    Events().clear();

    GameObject* copy = Track(CastByClassID<GameObject>(Instantiate(*source, Vector3f(1, 2, 3), Quaternionf::identity())));
    ASSERT_NE(nullptr, copy);
    EXPECT_STREQ("Source(Clone)", copy->GetName());
    ASSERT_EQ(2, copy->GetComponentCount());
    // The copy keeps the component order, with the script in second place after the transform.
    MonoBehaviour* copied = CastByClassID<MonoBehaviour>(copy->GetComponentAtIndex(1));
    ASSERT_NE(nullptr, copied);
    EXPECT_NE(mover, copied);
    EXPECT_EQ(Script("Mover"), copied->GetScript().Resolve());
    EXPECT_EQ(42, GetIntField(copied->GetInstance(), "speed"));
    EXPECT_EQ("copied", GetStringField(copied->GetInstance(), "label"));
    // The copy wakes up with the copied values.
    EXPECT_EQ(std::vector<std::string>({ "Mover.Awake 42 copied" }), Events());
    // The source must keep its own value after being copied.
    EXPECT_EQ(42, GetIntField(mover->GetInstance(), "speed"));
    Transform* transform = copy->QueryComponentExactType<Transform>();
    ASSERT_NE(nullptr, transform);
    EXPECT_EQ(Vector3f(1, 2, 3), transform->GetPosition());
}

TEST_F(EngineServiceHooksTest, ScriptObjectWithoutGameObjectIsCopied)
{
    Script("Counter");
    MonoObject* instance = CreateScriptableObjectFromType(TypeObject(ScriptClass("Counter")));
    // A scriptable object is also backed by a native MonoBehaviour, reached through the wrapper,
    // but it belongs to no game object.
    MonoBehaviour* source = ScriptingWrapperToObject<MonoBehaviour>(instance);
    ASSERT_NE(nullptr, source);
    SetIntField(instance, "count", 7);
    SetStringField(instance, "note", "kept");

    MonoBehaviour* copy = CastByClassID<MonoBehaviour>(CloneObject(*source));
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(source, copy);
    EXPECT_EQ(nullptr, copy->GetGameObject());
    EXPECT_EQ(Script("Counter"), copy->GetScript().Resolve());
    EXPECT_EQ(7, GetIntField(copy->GetInstance(), "count"));
    EXPECT_EQ("kept", GetStringField(copy->GetInstance(), "note"));
    // The source was given no name, so the suffix stands alone.
    EXPECT_EQ("(Clone)", std::string(copy->GetName()));
    // No game object owns these two, so the test destroys both itself.
    DestroyObjectImmediate(copy);
    DestroyObjectImmediate(source);
}
} // namespace
