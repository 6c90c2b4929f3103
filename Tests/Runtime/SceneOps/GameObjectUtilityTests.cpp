/*
 * Tests adding components by class ID, by script and by name, and the rules for removing them,
 * including the exact refusal texts. The script layer is replaced by fake hooks over global maps,
 * which the fixture installs and resets. NewScript registers a script with its check result and
 * class; when a behaviour is added, FakeSetScript records which script it runs, and the name and
 * class hooks read that back for messages and dependency checks. Component order in the results
 * shows the order in which requirements were added.
 */
#include <gtest/gtest.h>

#include <map>

#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/SceneOps/SceneOpsTestSupport.h"

using Vorna::Component;
using Vorna::GameObject;

namespace
{
// A script layer that answers as the test says. Managed classes are distinct addresses.
char s_ClassStorage[8];
// The address serves only as a handle to compare and to use as a map key; the fakes never read
// through it. The index must stay within the 8 bytes of storage.
MonoClass* FakeClass(int index) { return reinterpret_cast<MonoClass*>(&s_ClassStorage[index]); }

// What the hooks answer for one script: the result of the check and the component types its class
// requires.
struct FakeScript
{
    ScriptAddCheck check;
    std::vector<RequiredComponentType> required;
};

std::map<Object*, FakeScript> s_Scripts;
std::map<SInt32, Object*> s_BehaviourScripts;  // behaviour instance ID -> script
std::map<int, MonoClass*> s_EngineClasses;      // class ID -> managed class
std::map<MonoClass*, std::string> s_ClassNames;
std::map<std::string, Object*> s_ScriptsByName;

bool FakeCheckScript(Object* script, ScriptAddCheck& out)
{
    auto it = s_Scripts.find(script);
    // An object that was not registered through NewScript is no script, and out is left untouched.
    if (it == s_Scripts.end())
        return false;
    out = it->second.check;
    return true;
}

void FakeRequiredTypes(MonoClass* klass, std::vector<RequiredComponentType>& out)
{
    // The map is keyed by script, so the class has to be searched for. The list is assigned, not
    // appended: if several scripts share a class, the last one visited wins, and for an unknown
    // class out stays as it was.
    for (auto& entry : s_Scripts)
    {
        if (entry.second.check.klass == klass)
            out = entry.second.required;
    }
}

MonoClass* FakeComponentClass(Component* component)
{
    // All behaviours share class ID 114, so their managed class comes from the attached script.
    // Other components are looked up by class ID and give null unless SetUp listed them.
    if (component->GetClassID() == 114)
    {
        auto it = s_BehaviourScripts.find(component->GetInstanceID());
        return it == s_BehaviourScripts.end() ? nullptr : s_Scripts[it->second].check.klass;
    }
    auto it = s_EngineClasses.find(component->GetClassID());
    return it == s_EngineClasses.end() ? nullptr : it->second;
}

// The fake classes have no inheritance between them.
bool FakeIsSubclassOf(MonoClass*, MonoClass*) { return false; }
std::string FakeClassName(MonoClass* klass) { return s_ClassNames[klass]; }
void FakeSetScript(Component* behaviour, Object* script) { s_BehaviourScripts[behaviour->GetInstanceID()] = script; }
Object* FakeGetScript(Component* behaviour)
{
    auto it = s_BehaviourScripts.find(behaviour->GetInstanceID());
    return it == s_BehaviourScripts.end() ? nullptr : it->second;
}
Object* FakeFindScript(const char* name)
{
    auto it = s_ScriptsByName.find(name);
    return it == s_ScriptsByName.end() ? nullptr : it->second;
}

class GameObjectUtilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSceneOpsTestEngine();
        // The initializers are matched by position, so their order has to follow the members of
        // the hook struct. The last two hooks stay null.
        GameObjectUtilityScriptHooks hooks = { &FakeCheckScript, &FakeRequiredTypes, &FakeComponentClass, &FakeIsSubclassOf,
                                               &FakeClassName, &FakeSetScript, &FakeGetScript, &FakeFindScript, nullptr, nullptr };
        SetGameObjectUtilityScriptHooks(hooks);
        // The keys are raw pointers to the previous test's objects and must not carry over.
        s_Scripts.clear();
        s_BehaviourScripts.clear();
        // Rigidbody and Transform take class indices 0 and 1, so the tests number their script
        // classes from 2.
        s_EngineClasses = { { 54, FakeClass(0) }, { 4, FakeClass(1) } };
        s_ClassNames.clear();
        s_ScriptsByName.clear();
    }
    void TearDown() override { SetGameObjectUtilityScriptHooks(GameObjectUtilityScriptHooks()); }

    // Script stand-ins are named objects; a game object serves.
    Object* NewScript(const char* name, int classIndex, int state = 0)
    {
        Object* script = created.Add(NewGameObject(name, {}, false));
        FakeScript fake;
        fake.check.state = state;
        fake.check.klass = FakeClass(classIndex);
        s_Scripts[script] = fake;
        // Names are stored per class, so two scripts made with the same index share the later
        // name.
        s_ClassNames[FakeClass(classIndex)] = name;
        return script;
    }

    GameObject* New(const char* name, std::initializer_list<int> classIDs = {}) { return created.Add(NewGameObject(name, classIDs)); }

    CreatedGameObjects created;
};

TEST_F(GameObjectUtilityTest, RequiredComponentsAreAddedFirst)
{
    GameObject* go = New("A");
    Component* renderer = AddComponent(*go, 23);
    ASSERT_NE(nullptr, renderer);
    // The object started without components; the Transform that the renderer requires was added
    // ahead of it.
    EXPECT_EQ(std::vector<int>({ 4, 23 }), ComponentClassIDs(go));
    EXPECT_EQ(go, renderer->GetGameObject());

    // Recursively: a hinge joint brings a rigid body, which brings a transform.
    GameObject* jointed = New("J");
    ASSERT_NE(nullptr, AddComponent(*jointed, 59));
    EXPECT_EQ(std::vector<int>({ 4, 54, 59 }), ComponentClassIDs(jointed));
}

TEST_F(GameObjectUtilityTest, AbstractRequirementAsksForAConcreteClass)
{
    GameObject* go = New("A", { 4 });
    LogRecorder log;
    std::string error;
    // Class 169 requires 180, which is abstract and cannot be created on the caller's behalf. The
    // add fails, the advice goes to the log, and the object keeps only its Transform.
    EXPECT_EQ(nullptr, AddComponent(*go, 169, nullptr, &error));
    EXPECT_EQ(1u, log.Count("Adding component failed. Add required component of type 'AudioListener' or 'AudioSource' to the game object 'A' first."));
    EXPECT_EQ(std::vector<int>({ 4 }), ComponentClassIDs(go));

    // With a source present the filter goes on.
    ASSERT_NE(nullptr, AddComponent(*go, 82));
    // The component just added satisfies the requirement for the abstract class.
    EXPECT_NE(nullptr, AddComponent(*go, 169));
}

TEST_F(GameObjectUtilityTest, SingleInstanceClassesAreRefusedTwice)
{
    GameObject* go = New("A", { 4 });
    ASSERT_NE(nullptr, AddComponent(*go, 54));
    std::string error;
    EXPECT_EQ(nullptr, AddComponent(*go, 54, nullptr, &error));
    EXPECT_EQ("Can't add component 'Rigidbody' to A because such a component is already added to the game object!", error);
    // Silent without an error text.
    EXPECT_EQ(nullptr, AddComponent(*go, 54));

    Object* script = NewScript("Mover", 2);
    for (int classID : { 59, 82, 45, 114 })
    {
        // Only class 114 takes a script; the others are added by class ID alone.
        Object* withScript = classID == 114 ? script : nullptr;
        ASSERT_NE(nullptr, AddComponent(*go, classID, withScript)) << classID;
        // This second add is the one under test; the first only puts an instance in place.
        EXPECT_NE(nullptr, AddComponent(*go, classID, withScript, &error)) << classID << ": " << error;
    }
}

TEST_F(GameObjectUtilityTest, RefusalsOfClassAndGameObject)
{
    GameObject* go = New("A", { 4 });
    std::string error;
    // Class 1 exists but is no component, which is a different refusal from an unknown class.
    EXPECT_EQ(nullptr, AddComponent(*go, 1, nullptr, &error));
    EXPECT_EQ("Can't add component because 'GameObject' is not derived from Component.", error);

    EXPECT_EQ(nullptr, AddComponent(*go, 25, nullptr, &error));
    EXPECT_EQ("Cannot add component of type 'Renderer' because it is abstract. Add component of type that is derived from 'Renderer' instead.", error);

    GameObject* prefab = New("P", { 4 });
    prefab->SetIsPersistent(true);
    prefab->SetHideFlags(8);
    EXPECT_EQ(nullptr, AddComponent(*prefab, 54, nullptr, &error));
    EXPECT_EQ("Can't add component 'Rigidbody' to P because the game object is a generated prefab and can only be modified through an AssetPostprocessor.", error);
    prefab->SetIsPersistent(false);
}

TEST_F(GameObjectUtilityTest, ScriptChecks)
{
    struct Case
    {
        int state;
        bool editor, isInterface, isGeneric, hasClass;
        const char* expected;
    };
    // Some states need a flag to pick the message: -1 means an editor script or one not yet
    // compiled, 5 an interface or an abstract class. State 0 passes the state check, and the
    // refusal then comes from the missing class or from the generic flag.
    const Case cases[] = {
        { 4, false, false, false, true, "Can't add script behaviour S. The scripts file name does not match the name of the class defined in the script!" },
        { -1, true, false, false, true, "Can't add script behaviour S because it is an editor script. To attach a script it needs to be outside the 'Editor' folder." },
        { -1, false, false, false, true, "Script S has not finished compilation yet. Please wait until compilation of the script has finished and try again." },
        { 5, false, true, false, true, "Can't add script behaviour S. The script can't be an interface!" },
        { 5, false, false, false, true, "Can't add script behaviour S. The script class can't be abstract!" },
        { 3, false, false, false, true, "Can't add script behaviour S. The script needs to derive from MonoBehaviour!" },
        { 0, false, false, false, false, "Can't add script behaviour 'S'. The script needs to derive from MonoBehaviour!" },
        { 0, false, false, true, true, "Can't add script behaviour 'S'. Generic MonoBehaviours are not supported." },
    };
    GameObject* go = New("A", { 4 });
    for (const Case& c : cases)
    {
        Object* script = NewScript("S", 3, c.state);
        // A reference into the map, so the changes below are what FakeCheckScript hands out.
        FakeScript& fake = s_Scripts[script];
        fake.check.editorScript = c.editor;
        fake.check.isInterface = c.isInterface;
        fake.check.isGeneric = c.isGeneric;
        // NewScript always sets a class; the row without one has to take it away again.
        if (!c.hasClass)
            fake.check.klass = nullptr;
        // Declared inside the loop so that text left by the previous row cannot satisfy this one.
        std::string error;
        EXPECT_EQ(nullptr, AddComponent(*go, 114, script, &error));
        EXPECT_EQ(c.expected, error);
    }
    std::string error;
    EXPECT_EQ(nullptr, AddComponent(*go, 114, nullptr, &error));
    EXPECT_EQ("Can't add script behaviour because the script couldn't be found.", error);
    // None of the nine refusals left a component behind.
    EXPECT_EQ(std::vector<int>({ 4 }), ComponentClassIDs(go));
}

TEST_F(GameObjectUtilityTest, ScriptRequirementsAreAddedBeforeTheBehaviour)
{
    Object* helper = NewScript("Helper", 4);
    Object* script = NewScript("Mover", 2);
    RequiredComponentType rigidbody;
    // This requirement carries no script and is resolved to the engine class. The lowercase
    // namespace is accepted here, whereas AddComponentByName refuses "vornaengine.BoxCollider".
    rigidbody.nameSpace = "vornaengine";
    rigidbody.name = "Rigidbody";
    rigidbody.klass = FakeClass(0);
    RequiredComponentType helperType;
    helperType.name = "Helper";
    helperType.klass = FakeClass(4);
    helperType.script = helper;
    // Has neither a script nor an engine class behind it; it is skipped and does not stop the
    // behaviour from being added.
    RequiredComponentType missing;
    missing.name = "Gone";
    missing.klass = FakeClass(5);
    // The list order decides the result: Rigidbody lands at index 1, Helper at 2, and Mover itself
    // last at 3.
    s_Scripts[script].required = { rigidbody, helperType, missing };

    GameObject* go = New("A", { 4 });
    Component* behaviour = AddComponent(*go, 114, script);
    ASSERT_NE(nullptr, behaviour);
    EXPECT_EQ(std::vector<int>({ 4, 54, 114, 114 }), ComponentClassIDs(go));
    EXPECT_EQ(helper, s_BehaviourScripts[go->GetComponentAtIndex(2)->GetInstanceID()]);
    EXPECT_EQ(script, s_BehaviourScripts[behaviour->GetInstanceID()]);
    // Behaviours are named after their script class with a suffix, engine components by the plain
    // class name. The removal messages below use the same names.
    EXPECT_EQ("Mover (Script)", GetComponentOrScriptName(behaviour));
    EXPECT_EQ("Rigidbody", GetComponentOrScriptName(go->GetComponentAtIndex(1)));

    // The rigid body is needed by the script; the helper behaviour too, until a second one stays.
    std::string error;
    EXPECT_FALSE(CanRemoveComponent(*go->GetComponentAtIndex(1), &error));
    EXPECT_EQ("Can't remove Rigidbody because Mover (Script) depends on it", error);
    EXPECT_FALSE(CanRemoveComponent(*go->GetComponentAtIndex(2), &error));
    EXPECT_EQ("Can't remove Helper (Script) because Mover (Script) depends on it", error);
    ASSERT_NE(nullptr, AddComponent(*go, 114, helper));
    // Helpers now sit at indices 2 and 4, so removing one still leaves Mover's requirement met.
    EXPECT_TRUE(CanRemoveComponent(*go->GetComponentAtIndex(2), &error));
    // Success empties the text left by the refusal above.
    EXPECT_EQ("", error);
}

TEST_F(GameObjectUtilityTest, RemovalRefusals)
{
    GameObject* go = New("A");
    ASSERT_NE(nullptr, AddComponent(*go, 59));
    std::string error;
    EXPECT_FALSE(CanRemoveComponent(*go->GetComponentAtIndex(1), &error));
    EXPECT_EQ("Can't remove Rigidbody because HingeJoint depends on it", error);
    EXPECT_FALSE(CanRemoveComponent(*go->GetComponentAtIndex(0), &error));
    EXPECT_EQ("Can't destroy Transform component. If you want to destroy the game object please call 'Destroy' on the game object instead. Destroying the transform component is not allowed.", error);
    // Nothing depends on the HingeJoint, so the dependent can go where its Rigidbody cannot.
    EXPECT_TRUE(CanRemoveComponent(*go->GetComponentAtIndex(2), &error));

    // Several dependants are listed; a transform alone on its game object is refused too.
    ASSERT_NE(nullptr, AddComponent(*go, 59));
    EXPECT_FALSE(CanRemoveComponent(*go->GetComponentAtIndex(1), &error));
    // Dependants are listed per component, not per class, so two joints give the same name twice.
    EXPECT_EQ("Can't remove Rigidbody because HingeJoint, HingeJoint depends on it", error);
    // The error pointer may be omitted; the refusal is then told by the result alone.
    EXPECT_FALSE(CanRemoveComponent(*TransformOf(New("B", { 4 }))));

    // A component outside any game object cannot be removed.
    GameObject* other = New("C", { 4, 54 });
    Component* body = other->GetComponentAtIndex(1);
    // Detaches the body without destroying it, so the pointer stays usable for the check and for
    // putting it back.
    other->RemoveComponentAtIndex(1);
    EXPECT_FALSE(CanRemoveComponent(*body, &error));
    // Returns the body to its game object, which would otherwise leave it without an owner.
    other->AddComponentInternal(body);
}

TEST_F(GameObjectUtilityTest, ByName)
{
    GameObject* go = New("A", { 4 });
    Component* box = AddComponentByName(*go, "VornaEngine.BoxCollider");
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(65, box->GetClassID());
    std::string error;
    // The bare name resolves to the same class as the qualified one above, hence the refusal as a
    // duplicate.
    EXPECT_EQ(nullptr, AddComponentByName(*go, "BoxCollider", &error));
    EXPECT_EQ("Can't add component 'BoxCollider' to A because such a component is already added to the game object!", error);

    EXPECT_EQ(nullptr, AddComponentByName(*go, "NoSuchThing", &error));
    EXPECT_EQ("Can't add component because class 'NoSuchThing' doesn't exist!", error);
    EXPECT_EQ(nullptr, AddComponentByName(*go, "VornaEngine.GameObject", &error));
    EXPECT_EQ("Can't add component because 'GameObject' is not derived from Component.", error);
    // The namespace prefix is case-sensitive, and the message repeats the name as it was given.
    EXPECT_EQ(nullptr, AddComponentByName(*go, "vornaengine.BoxCollider", &error));
    EXPECT_EQ("Can't add component because class 'vornaengine.BoxCollider' doesn't exist!", error);

    // Registered only now; a name that is no engine class is then found as a script and gives a
    // behaviour of class 114.
    s_ScriptsByName["Mover"] = NewScript("Mover", 2);
    Component* behaviour = AddComponentByName(*go, "Mover");
    ASSERT_NE(nullptr, behaviour);
    EXPECT_EQ(114, behaviour->GetClassID());
}

TEST_F(GameObjectUtilityTest, AddComponentsLogsFailuresAndGoesOn)
{
    GameObject* go = New("A");
    // Two of the four names fail, one unknown and one a duplicate. Each is logged once, and
    // BoxCollider after them is still added.
    const char* names[] = { "Rigidbody", "NoSuchThing", "Rigidbody", "BoxCollider", nullptr };
    LogRecorder log;
    AddComponents(*go, names);
    EXPECT_EQ(std::vector<int>({ 4, 54, 65 }), ComponentClassIDs(go));
    EXPECT_EQ(1u, log.Count("Can't add component because class 'NoSuchThing' doesn't exist!"));
    EXPECT_EQ(1u, log.Count("Can't add component 'Rigidbody' to A because such a component is already added to the game object!"));
}

TEST_F(GameObjectUtilityTest, NewComponentIsAwokenAndAnnounced)
{
    GameObject* go = New("A", { 4 });
    // Drops whatever was recorded before, so the counts below belong to this one add.
    ComponentEvents().clear();
    Component* added = AddComponent(*go, 212);
    ASSERT_NE(nullptr, added);
    // Attached awake (active game object: 8), then the creation awake (4).
    std::vector<std::pair<SInt32, intptr_t> > awakes = EventsNamed("Awake");
    ASSERT_EQ(2u, awakes.size());
    // Getting 8 before 4 shows that the component is already attached to its game object when the
    // creation awake runs.
    EXPECT_EQ(8, awakes[0].second);
    EXPECT_EQ(4, awakes[1].second);
    EXPECT_EQ(1u, EventsNamed("DidAddComponent").size());
}
} // namespace
