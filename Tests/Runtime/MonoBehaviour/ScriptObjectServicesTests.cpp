/*
 * Calls the script object services directly: component lookup, script object creation, object
 * search, destruction requests and tag errors. Tests build game objects with scripts on them, then
 * compare the returned wrappers, the log and the event list that the scripts append to. Script
 * objects belong to no game object, so tests hand them to Keep, which notes their instance IDs for
 * TearDown to destroy. TearDown also resets the service hooks, which are global and would
 * otherwise carry over into the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/MonoBehaviour/BehaviourTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace BehaviourTest;
using EventList = std::vector<std::string>;

namespace
{

// Requests seen by the replaced destroy hook, in call order. It has to be global because the hook
// is a plain function pointer with no room for a fixture, so a test must clear it before use.
std::vector<std::pair<SInt32, float> > s_Delayed;
void RecordDelayedDestroy(Object* object, float delay)
{
    s_Delayed.push_back(std::make_pair(object->GetInstanceID(), delay));
}
} // namespace

class ScriptObjectServicesTest : public BehaviourTestBase
{
protected:
    void TearDown() override
    {
        // IDs are looked up again instead of keeping pointers: an object that was already
        // destroyed, or was kept twice, then gives null and is skipped.
        for (SInt32 id : m_ScriptObjects)
        {
            if (Object* object = InstanceIDToObject(id))
                DestroySingleObject(object);
        }
        // Empty hooks replace whatever a test installed, so RecordDelayedDestroy no longer gets
        // calls once its test is over.
        SetScriptObjectServiceHooks(ScriptObjectServiceHooks());
        BehaviourTestBase::TearDown();
    }

    // Maps a managed instance to its engine object and notes the ID for TearDown. A null result is
    // passed on without being recorded, so the caller can assert on it.
    MonoBehaviour* Keep(MonoObject* instance)
    {
        MonoBehaviour* behaviour = ScriptingWrapperToObject<MonoBehaviour>(instance);
        if (behaviour != nullptr)
            m_ScriptObjects.push_back(behaviour->GetInstanceID());
        return behaviour;
    }

    // The engine objects behind the wrappers of a managed array.
    static std::vector<Object*> Objects(MonoArray* array)
    {
        // The array's order is kept, which lets tests compare against an ordered list as well as
        // search with Contains.
        std::vector<Object*> objects;
        for (int i = 0; i < GetScriptingArrayLength(array); i++)
            objects.push_back(ScriptingWrapperToObject<Object>(mono_array_get(array, MonoObject*, i)));
        return objects;
    }

    static bool Contains(const std::vector<Object*>& objects, Object* object)
    {
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    std::vector<SInt32> m_ScriptObjects;
};

TEST_F(ScriptObjectServicesTest, ComponentsAreFoundByEngineClassAndByScriptClass)
{
    Vorna::GameObject* root = NewActive("root");
    Vorna::GameObject* child = NewChild(root, "child", { 4 });
    Vorna::GameObject* grandchild = NewChild(child, "grandchild", { 4 });
    MonoBehaviour* rootReceiver = AddScript(root, "Receiver");
    MonoBehaviour* marked = AddScript(child, "MarkedReceiver");
    MonoBehaviour* deep = AddScript(grandchild, "Receiver");
    // This makes the grandchild inactive in the hierarchy too, although its own active flag stays
    // set. The first query below depends on that difference.
    child->Deactivate();

    std::vector<Object*> found;
    GetComponentsImplementation(*root, ScriptClass("Receiver"), false, true, false, found);
    // The inactive child is skipped, its active-flagged child is not.
    EXPECT_EQ((std::vector<Object*>{ rootReceiver, deep }), found);
    // The vector is emptied between queries so that each comparison sees the results of one query.
    found.clear();
    // Asking for inactive objects brings in the deactivated child, and the search class may be an
    // interface that the script implements.
    GetComponentsImplementation(*root, ScriptClass("IMarked"), false, true, true, found);
    EXPECT_EQ((std::vector<Object*>{ marked }), found);
    found.clear();
    // Root, child and grandchild have a transform and a script each, yet three results are
    // expected, not six: with the third argument true the count matches one component per object,
    // starting with the root's transform.
    GetComponentsImplementation(*root, EngineClass("Component"), true, true, true, found);
    EXPECT_EQ(3u, found.size());
    EXPECT_EQ(TransformOf(root), found[0]);
    found.clear();
    // An engine class that none of the objects has and a null class both add nothing, so one check
    // after the two calls covers both.
    GetComponentsImplementation(*root, EngineClass("Camera"), false, true, true, found);
    GetComponentsImplementation(*root, nullptr, false, true, true, found);
    EXPECT_TRUE(found.empty());

    EXPECT_EQ(rootReceiver->GetInstance(), GetComponentWithScriptingType(*root, TypeObject(ScriptClass("Receiver"))));
    // The first flag picks the element class of the array: true gives an array of Receiver, false,
    // as in the untyped call below, an array of Component. MarkedReceiver also counts as a
    // Receiver here; it was missing from the first query because its object is inactive.
    MonoArray* typed = GetComponentsWithScriptingType(*root, TypeObject(ScriptClass("Receiver")), true, true, true);
    EXPECT_EQ(ScriptClass("Receiver"), mono_class_get_element_class(mono_object_get_class((MonoObject*)typed)));
    EXPECT_EQ((std::vector<Object*>{ rootReceiver, marked, deep }), Objects(typed));
    MonoArray* untyped = GetComponentsWithScriptingType(*root, TypeObject(ScriptClass("Receiver")), false, false, true);
    EXPECT_EQ(EngineClass("Component"), mono_class_get_element_class(mono_object_get_class((MonoObject*)untyped)));

    EXPECT_EQ(rootReceiver->GetInstance(), GetComponentByName(*root, "Receiver"));
    EXPECT_EQ(ObjectToScriptingObject(TransformOf(root)), GetComponentByName(*root, "Transform"));
    // OtherReceiver is a script that this object lacks, and GameObject is an engine class that is
    // no component. Both names give null.
    EXPECT_EQ(nullptr, GetComponentByName(*root, "OtherReceiver"));
    EXPECT_EQ(nullptr, GetComponentByName(*root, "GameObject"));
}

TEST_F(ScriptObjectServicesTest, ScriptObjectsAreMadeFromTheirTypeOrName)
{
    Script("ScriptObject");
    MonoBehaviour* byName = Keep(CreateScriptableObjectByName(mono_string_new_wrapper("ScriptObject")));
    ASSERT_NE(nullptr, byName);
    // For a script object made by the engine, OnEnable runs before Awake.
    EXPECT_EQ((EventList{ "OnEnable", "Awake" }), Events());
    // Going from wrapper to engine object and back must end at the same managed instance, not at a
    // second wrapper.
    EXPECT_EQ(byName->GetInstance(), ObjectToScriptingObject(byName));

    struct Case
    {
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        { "Receiver", "Instance of Receiver couldn't be created. The the script class needs to derive from ScriptableObject." },
        { "Unknown", "Instance of Unknown couldn't be created because there is no script with that name." },
    };
    // Receiver has to exist as a script so that its case gets past the name lookup and fails on
    // the base class. Unknown gets no such call, so the lookup itself fails.
    Script("Receiver");
    for (const Case& c : cases)
    {
        // A new recorder for each case keeps the count of one from including messages of the
        // other.
        LogRecorder log;
        EXPECT_EQ(nullptr, CreateScriptableObjectByName(mono_string_new_wrapper(c.name)));
        EXPECT_EQ(1u, log.Count(c.error)) << c.name;
    }
    LogRecorder log;
    EXPECT_EQ(nullptr, CreateScriptableObjectFromType(nullptr));
    EXPECT_EQ(1u, log.Count("Instance couldn't be created because type was null."));
}

TEST_F(ScriptObjectServicesTest, AScriptObjectMadeWithNewWarnsOnceAndStillWorks)
{
    Script("ConstructedScriptObject");
    LogRecorder log;
    // mono_object_new allocates the object without running a constructor. Running it as a separate
    // step returns any exception to the test, and null means that none was thrown.
    MonoObject* instance = mono_object_new(mono_domain_get(), ScriptClass("ConstructedScriptObject"));
    ASSERT_EQ(nullptr, RunDefaultConstructor(instance));
    EXPECT_EQ(1u, log.Count("BehaviourScripts.ConstructedScriptObject must be instantiated using the ScriptableObject.CreateInstance method instead of new ConstructedScriptObject."));
    // One entry in total shows that the warning came once and that nothing else was logged beside
    // it.
    EXPECT_EQ(1u, log.Size());
    // The constructor has already tied an engine object to the instance, which is why the wrapper
    // can be resolved here.
    MonoBehaviour* behaviour = Keep(instance);
    ASSERT_NE(nullptr, behaviour);
    EXPECT_EQ(instance, behaviour->GetInstance());
    EXPECT_EQ((EventList{ "Awake" }), Events());

    // Made by the engine, the constructor finds its instance ID set and stays quiet.
    LogRecorder quiet;
    Keep(CreateScriptableObjectFromType(TypeObject(ScriptClass("ConstructedScriptObject"))));
    EXPECT_EQ(0u, quiet.Size());
}

TEST_F(ScriptObjectServicesTest, FindObjectsOfTypeSkipsInactiveSceneObjectsButNotScriptObjects)
{
    Vorna::GameObject* active = NewActive("active");
    Vorna::GameObject* inactive = NewInactive("inactive");
    MonoBehaviour* shown = AddScript(active, "Receiver");
    MonoBehaviour* hidden = AddScript(inactive, "Receiver");
    MonoBehaviour* other = AddScript(active, "OtherReceiver");
    MonoBehaviour* scriptObject = Keep(NewScriptObject("ScriptObject"));
    MonoBehaviour* dontSave = Keep(NewScriptObject("ScriptObject"));
    // With this flag value the object drops out of the scene search but is still found by the
    // search for all objects.
    dontSave->SetHideFlags(4);

    // Tested by membership and not as an exact list, since the search covers every loaded
    // behaviour of such a broad class.
    std::vector<Object*> scene = Objects(FindAllObjectsOfType(TypeObject(EngineClass("MonoBehaviour")), kFindSceneObjects));
    EXPECT_TRUE(Contains(scene, shown));
    EXPECT_TRUE(Contains(scene, other));
    EXPECT_FALSE(Contains(scene, hidden));
    // An exact list is possible here: the second Receiver sits on an inactive object, and
    // OtherReceiver is a different class.
    std::vector<Object*> receivers = Objects(FindAllObjectsOfType(TypeObject(ScriptClass("Receiver")), kFindSceneObjects));
    EXPECT_EQ((std::vector<Object*>{ shown }), receivers);
    // Script objects and component scripts are both MonoBehaviour on the engine side, so the
    // search has to tell them apart by their managed base class.
    std::vector<Object*> scriptObjects = Objects(FindAllObjectsOfType(TypeObject(EngineClass("ScriptableObject")), kFindSceneObjects));
    EXPECT_TRUE(Contains(scriptObjects, scriptObject));
    EXPECT_FALSE(Contains(scriptObjects, dontSave));
    EXPECT_FALSE(Contains(scriptObjects, shown));
    std::vector<Object*> all = Objects(FindAllObjectsOfType(TypeObject(EngineClass("ScriptableObject")), kFindObjectsOfTypeAll));
    EXPECT_TRUE(Contains(all, dontSave));

    std::vector<Object*> gameObjects = Objects(FindAllObjectsOfType(TypeObject(EngineClass("GameObject")), kFindSceneObjects));
    EXPECT_TRUE(Contains(gameObjects, active));
    EXPECT_FALSE(Contains(gameObjects, inactive));
    std::vector<Object*> includingAssets = Objects(FindAllObjectsOfType(TypeObject(EngineClass("GameObject")), kFindObjectsIncludingAssets));
    EXPECT_TRUE(Contains(includingAssets, inactive));
    // Strictly rising IDs prove the order and also rule out duplicates. The loop starts at 1, so
    // an empty or single result passes.
    for (size_t i = 1; i < includingAssets.size(); i++)
        EXPECT_LT(includingAssets[i - 1]->GetInstanceID(), includingAssets[i]->GetInstanceID());

    LogRecorder log;
    // A null type and a class outside the engine's object hierarchy both return null, not an empty
    // array, and each logs its own message.
    EXPECT_EQ(nullptr, FindAllObjectsOfType(nullptr, kFindSceneObjects));
    EXPECT_EQ(nullptr, FindAllObjectsOfType(TypeObject(ScriptClass("NotAScript")), kFindSceneObjects));
    EXPECT_EQ(1u, log.Count("FindAllObjectsOfType: Invalid Type"));
    EXPECT_EQ(1u, log.Count("FindAllObjectsOfType: The type has to be derived from VornaEngine.Object. Type is NotAScript."));
}

TEST_F(ScriptObjectServicesTest, ManyObjectsOfATypeLeaveTheStackScratch)
{
    std::vector<MonoBehaviour*> made;
    for (int i = 0; i < 300; i++)
        made.push_back(Keep(NewScriptObject("ScriptObject")));
    std::vector<Object*> found = Objects(FindAllObjectsOfType(TypeObject(ScriptClass("ScriptObject")), kFindObjectsOfTypeAll));
    // The count would expose results lost or repeated in a large search, and the loop below shows
    // that each object made is present. It is exact because TearDown removes the script objects
    // that other tests kept.
    EXPECT_EQ(300u, found.size());
    for (MonoBehaviour* behaviour : made)
        EXPECT_TRUE(Contains(found, behaviour));
}

TEST_F(ScriptObjectServicesTest, DestroyWithoutDelayDisablesTheBehavioursOfTheObjectAndItsChildren)
{
    ScriptObjectServiceHooks hooks = {};
    // The recorder just notes the request and destroys nothing, so the behaviours are still alive
    // when their enabled state is read below.
    hooks.destroyObjectDelayed = &RecordDelayedDestroy;
    SetScriptObjectServiceHooks(hooks);
    s_Delayed.clear();

    Vorna::GameObject* root = NewActive("root");
    Vorna::GameObject* child = NewChild(root, "child", { 4 });
    Vorna::GameObject* grandchild = NewChild(child, "grandchild", { 4 });
    MonoBehaviour* rootBehaviour = AddScript(root, "LifeCycle");
    MonoBehaviour* childBehaviour = AddScript(child, "LifeCycle");
    MonoBehaviour* grandchildBehaviour = AddScript(grandchild, "LifeCycle");

    // Disabling goes one level down: the root's and the child's behaviours are switched off, the
    // grandchild's is not.
    DestroyObjectFromScripting(root, 0.0f);
    EXPECT_FALSE(rootBehaviour->GetEnabled());
    EXPECT_FALSE(childBehaviour->GetEnabled());
    EXPECT_TRUE(grandchildBehaviour->GetEnabled());
    // A delay above zero leaves the behaviour enabled at the time of the call and hands the delay
    // on to the hook unchanged.
    DestroyObjectFromScripting(grandchildBehaviour, 2.5f);
    EXPECT_TRUE(grandchildBehaviour->GetEnabled());
    // Null never reaches the hook, so three calls leave two records.
    DestroyObjectFromScripting(nullptr, 0.0f);
    ASSERT_EQ(2u, s_Delayed.size());
    EXPECT_EQ(std::make_pair(root->GetInstanceID(), 0.0f), s_Delayed[0]);
    EXPECT_EQ(std::make_pair(grandchildBehaviour->GetInstanceID(), 2.5f), s_Delayed[1]);
}

TEST_F(ScriptObjectServicesTest, AnUnknownTagRaisesIntoTheScript)
{
    // The helper class is looked up in the image that holds the Receiver script, and the last
    // argument selects the overload with one parameter.
    MonoMethod* tryTag = mono_class_get_method_from_name(mono_class_from_name(mono_class_get_image(ScriptClass("Receiver")), "BehaviourScripts", "Engine"), "TryTag", 1);
    auto run = [&](const char* tag) {
        void* arguments[] = { mono_string_new_wrapper(tag) };
        MonoObject* exception = nullptr;
        // The method is static, hence the null instance. An exception that escapes it would land
        // in the out parameter; none may, because the script catches it and returns its text.
        MonoObject* result = mono_runtime_invoke(tryTag, nullptr, arguments, &exception);
        EXPECT_EQ(nullptr, exception);
        return ScriptingStringToStdString(reinterpret_cast<MonoString*>(result));
    };
    EXPECT_EQ("VornaEngine.VornaException: Tag: Nonexistent is not defined!", run("Nonexistent"));
    EXPECT_EQ("none", run("Player"));
    // One event for two calls: the undefined tag raised before the script could record anything.
    EXPECT_EQ((EventList{ "tag 6" }), Events());
}
