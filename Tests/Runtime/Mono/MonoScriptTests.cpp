/*
 * Checks how a MonoScript finds its managed class, sorts it into a kind, fills its method cache
 * and logs methods whose signatures can't be used, and how scripts are serialized, searched for
 * and destroyed. NewScript makes a registered script from three names, and Build goes on to run
 * AwakeAfterLoad and leaves what was logged in m_Logged. Scripts in m_Scripts are destroyed with
 * the fixture, so a test that destroys one itself must take it off that list first. The hooks for
 * RPC names and released behaviours are plain functions that write to file-level vectors, which a
 * test clears before it installs the hook and reads after it has removed it.
 */
#include <gtest/gtest.h>

#include <random>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/Mono/MonoTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace MonoTestSupport;

class MonoScriptTest : public ::testing::Test
{
protected:
    // Runs after the test body even when an ASSERT has returned early, so a failing test doesn't
    // leave its scripts registered for the tests after it. A script that is already gone must not
    // be in the list, or it would be destroyed twice.
    ~MonoScriptTest() override
    {
        for (MonoScript* script : m_Scripts)
            DestroySingleObject(script);
    }

    // Sets the names but looks nothing up: the kind stays kScriptTypeNotInitialized until Init or
    // AwakeAfterLoad runs. The defaults name a class of the test scripts, so most callers pass a
    // class name alone.
    MonoScript* NewScript(const char* className, const char* nameSpace = "TestScripts", const char* assembly = "MonoTestScripts.dll")
    {
        MonoScript* script = static_cast<MonoScript*>(Object::CreateObjectByClassID(ClassID(MonoScript), 0, kMemBaseObject, CreateAndRegister));
        script->SetScriptClassName(className);
        script->SetNameSpace(nameSpace);
        script->SetAssemblyName(assembly);
        m_Scripts.push_back(script);
        return script;
    }

    // Loads the script as the persistent manager would, recording what it logs.
    MonoScript* Build(const char* className, const char* nameSpace = "TestScripts")
    {
        MonoScript* script = NewScript(className, nameSpace);
        // Created after the script, so that the entries come from AwakeAfterLoad and not from
        // making the object.
        LogRecorder recorder;
        script->AwakeAfterLoad(kDidLoadFromDisk);
        // m_Logged holds the messages of the latest Build alone. A test that builds several
        // scripts has to check it before the next Build.
        m_Logged.clear();
        for (const LogRecorder::Entry& entry : recorder.Entries())
        {
            m_Logged.push_back(entry.message);
            EXPECT_EQ(LogType_Error, entry.type) << entry.message;
        }
        return script;
    }

    // The method cache has the fixed methods first and the numbered messages from kMessageMethods
    // on, so message 0 is at kMessageMethods itself. An unknown name is recorded as a failure but
    // doesn't stop the test: the result is then kMessageMethods - 1, which is no message entry.
    static int MessageEntry(const char* name)
    {
        int id = GetMessageHandler().MessageNameToIndex(name);
        EXPECT_NE(-1, id) << name;
        return MonoScript::kMessageMethods + id;
    }

    std::vector<MonoScript*> m_Scripts;
    std::vector<std::string> m_Logged;
};

namespace
{
std::vector<std::string> s_RPCNames;
void RecordRPC(const char* name)
{
    s_RPCNames.push_back(name);
}

// IDs are kept instead of pointers because the scripts are destroyed right after the hook has run,
// while an ID can still be compared later.
std::vector<SInt32> s_ReleasedScripts;
void RecordRelease(MonoScript& script)
{
    s_ReleasedScripts.push_back(script.GetInstanceID());
}
} // namespace

// Follows a script from its class to its kind and its cache size. The two kinds derived from
// engine classes get a full cache, and the other three have size 0.
TEST_F(MonoScriptTest, TheKindFollowsTheClass)
{
    struct Case
    {
        const char* className;
        int kind;
        bool hasCache;
    };
    const Case cases[] = {
        { "Thrower", kScriptTypeMonoBehaviourDerived, true },
        { "Settings", kScriptTypeScriptableObjectDerived, true },
        { "Plain", kScriptTypeNothingDerived, false },
        { "AbstractBehaviour", kScriptTypeClassIsAbstract, false },
        { "NoSuchClass", kScriptTypeClassNotFound, false },
    };
    for (const Case& c : cases)
    {
        MonoScript* script = Build(c.className);
        EXPECT_EQ(c.kind, script->GetScriptType()) << c.className;
        // The 40 messages but the notification-only one are numbered.
        EXPECT_EQ(c.hasCache ? MonoScript::kMessageMethods + 39 : 0, script->GetMethodCacheSize()) << c.className;
        // A class that is missing, abstract or of no script kind is an ordinary result here, not
        // an error, so nothing may be logged for it.
        EXPECT_TRUE(m_Logged.empty()) << c.className;
    }
    MonoScript* script = NewScript("Thrower");
    EXPECT_EQ(kScriptTypeNotInitialized, script->GetScriptType());
    // A null class counts as a failed lookup: Init returns false and the kind moves from not
    // initialized to class not found. That state isn't final, as the same object then takes a real
    // class.
    EXPECT_FALSE(script->Init(nullptr));
    EXPECT_EQ(kScriptTypeClassNotFound, script->GetScriptType());
    EXPECT_EQ(nullptr, script->GetClass());
    EXPECT_TRUE(script->Init(ScriptClass("Thrower")));
    EXPECT_EQ(ScriptClass("Thrower"), script->GetClass());
}

// The check happens at load: it logs one error and leaves the kUpdate entry null, so code that
// reads the cache sees a script without Update.
TEST_F(MonoScriptTest, AnUpdateCoroutineIsRefused)
{
    MonoScript* script = Build("UpdateCoroutine");
    EXPECT_EQ((std::vector<std::string>{ "Script error: Update() can not be a coroutine." }), m_Logged);
    EXPECT_EQ(nullptr, script->GetMethod(MonoScript::kUpdate));
}

// The return type decides the entry. A Start that is a coroutine fills kStartAsCoroutine and
// leaves kStart null, so a caller that looks at kStart alone would miss it.
TEST_F(MonoScriptTest, AStartCoroutineRunsFromTheCoroutineEntryOnly)
{
    MonoScript* script = Build("StartCoroutine");
    EXPECT_TRUE(m_Logged.empty());
    EXPECT_EQ(nullptr, script->GetMethod(MonoScript::kStart));
    // ASSERT rather than EXPECT, because the next line hands the method to mono_method_get_name,
    // which needs a real one.
    ASSERT_NE(nullptr, script->GetMethod(MonoScript::kStartAsCoroutine));
    EXPECT_STREQ("Start", mono_method_get_name(script->GetMethod(MonoScript::kStartAsCoroutine)));
    // A plain Main fills both of its entries.
    EXPECT_NE(nullptr, script->GetMethod(MonoScript::kMain));
    EXPECT_EQ(script->GetMethod(MonoScript::kMain), script->GetMethod(MonoScript::kMainAsCoroutine));
}

// Each case builds one class and looks at one entry of the fixed part of the cache. A refused
// method gives a null entry and a log message, an accepted one a method and silence.
TEST_F(MonoScriptTest, FixedMethodSignatures)
{
    struct Case
    {
        const char* className;
        int entry;
        bool accepted;
        const char* error;
    };
    // NetworkViewSerializer is listed twice because that class has two methods to check. The types
    // in the expected texts carry their managed names, so an array of floats reads Single[] and an
    // int reads Int32.
    const Case cases[] = {
        { "UpdateWithParameter", MonoScript::kUpdate, false, "Script error: Update() can not take parameters." },
        { "RenderImageOneParameter", MonoScript::kOnRenderImage, false,
          "Script error: OnRenderImage.\nThe function must have exactly 2 parameters.\nThe function will be ignored." },
        { "RenderImageTextures", MonoScript::kOnRenderImage, true, NULL },
        { "RenderImageWrongTypes", MonoScript::kOnRenderImage, false,
          "Script error: OnRenderImage.\nThe function parameters have to be of type: RenderTexture and RenderTexture.\nThe function will be ignored." },
        { "ObjectParameters", MonoScript::kOnRenderImage, true, NULL },
        { "AudioFilter", MonoScript::kOnAudioFilterRead, true, NULL },
        { "AudioFilterWrongTypes", MonoScript::kOnAudioFilterRead, false,
          "Script error: OnAudioFilterRead.\nThe function parameters have to be of type: Single[] and Int32.\nThe function will be ignored." },
        { "NetworkViewSerializer", MonoScript::kOnSerializeNetworkView, true, NULL },
        { "NetworkViewSerializer", MonoScript::kOnNetworkInstantiate, true, NULL },
        { "NetworkViewSerializerOneWrong", MonoScript::kOnSerializeNetworkView, false,
          "Script error: OnSerializeNetworkView.\nThe function parameters have to be of type: BitStream and NetworkMessageInfo.\nThe function will be ignored." },
    };
    for (const Case& c : cases)
    {
        MonoScript* script = Build(c.className);
        EXPECT_EQ(c.accepted, script->GetMethod(c.entry) != nullptr) << c.className;
        // The whole list is compared, so a class with an error must give that message and no
        // second one. NULL in the table stands for a class that logs nothing at all.
        if (c.error != NULL)
            EXPECT_EQ(std::vector<std::string>{ c.error }, m_Logged) << c.className;
        else
            EXPECT_TRUE(m_Logged.empty()) << c.className;
    }
}

// One class holds all these methods, so a single Build checks them together. Six of the cases are
// refused but four errors are expected: a name that isn't a script message and a message the
// script doesn't define both give a null entry silently.
TEST_F(MonoScriptTest, MessageSignatures)
{
    MonoScript* script = Build("Messages");
    struct Case
    {
        const char* message;
        bool accepted;
    };
    const Case cases[] = {
        { "OnCollisionEnter", true },     // the collision class
        { "OnCollisionExit", false },     // an integer where a collision goes
        { "OnApplicationPause", true },   // the primitive rule
        { "OnApplicationFocus", false },  // an integer where a boolean goes
        { "OnLevelWasLoaded", false },    // two parameters
        { "OnConnectedToServer", false }, // a parameter for a message without one
        { "OnPlayerConnected", true },    // the message's managed type
        { "OnParticleCollision", true },  // a base class of what is sent
        { "OnJointBreak", true },
        { "OnBecameVisible", true },      // no parameter
        { "OnTransformChanged", false },  // not a script message
        { "OnControllerColliderHit", true },
        { "OnTriggerEnter", false },      // not defined by the script
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.accepted, script->GetMethod(MessageEntry(c.message)) != nullptr) << c.message;
    // The order counts, as whole vectors are compared: the errors come sorted by method name, not
    // in the order of the table above. The text for OnApplicationFocus names no type, while the
    // one for OnCollisionExit names the class Collision.
    EXPECT_EQ((std::vector<std::string>{
                  "Script error: OnApplicationFocus\nThis message parameter has to be of type: \nThe message will be ignored.",
                  "Script error: OnCollisionExit\nThis message parameter has to be of type: Collision\nThe message will be ignored.",
                  "Script error: OnConnectedToServer\nThe message may not have any parameters.\nThe message will be ignored.",
                  "Script error: OnLevelWasLoaded\nThe message must have 0 or 1 parameters.\nThe message will be ignored.",
              }),
              m_Logged);

    // This Build empties m_Logged first, so the four errors above don't disturb the check that
    // this class logs nothing.
    MonoScript* objects = Build("ObjectParameters");
    EXPECT_NE(nullptr, objects->GetMethod(MessageEntry("OnLevelWasLoaded")));
    EXPECT_TRUE(m_Logged.empty());
}

TEST_F(MonoScriptTest, AnEngineClassParameterMustBeABaseOfWhatIsSent)
{
    MonoScript* script = Build("GameObjectMessages");
    // Stops on any other kind. Without a filled cache the null expected for OnCollisionStay would
    // prove nothing about its parameter.
    ASSERT_EQ(kScriptTypeMonoBehaviourDerived, script->GetScriptType());
    EXPECT_NE(nullptr, script->GetMethod(MessageEntry("OnParticleCollision")));
    EXPECT_EQ(nullptr, script->GetMethod(MessageEntry("OnCollisionStay")));
    EXPECT_EQ((std::vector<std::string>{ "Script error: OnCollisionStay\nThis message parameter has to be of type: Collision\nThe message will be ignored." }),
              m_Logged);
}

// Methods are matched by name before their signatures are checked. The Update of the derived class
// is found first and refused, and the search doesn't fall back to the one in the base class, so
// the entry stays null. LateUpdate isn't hidden and comes from BaseWithUpdate.
TEST_F(MonoScriptTest, ADerivedMethodHidesTheBaseMethodOfTheSameName)
{
    MonoScript* script = Build("DerivedHidesUpdate");
    EXPECT_EQ((std::vector<std::string>{ "Script error: Update() can not take parameters." }), m_Logged);
    EXPECT_EQ(nullptr, script->GetMethod(MonoScript::kUpdate));
    ASSERT_NE(nullptr, script->GetMethod(MonoScript::kLateUpdate));
    EXPECT_EQ(ScriptClass("BaseWithUpdate"), mono_method_get_class(script->GetMethod(MonoScript::kLateUpdate)));
    // The map stops before MonoBehaviour; a script object's map goes to the root.
    EXPECT_EQ(nullptr, script->FindMethod("ToString"));
    // The refused Update is still found here: the name map holds it whatever its signature, and
    // the signature check decides about the cache entry alone.
    EXPECT_EQ(ScriptClass("DerivedHidesUpdate"), mono_method_get_class(script->FindMethod("Update")));
    MonoScript* settings = Build("Settings");
    EXPECT_NE(nullptr, settings->FindMethod("ToString"));
    EXPECT_NE(nullptr, settings->GetMethod(MonoScript::kAwake));
}

// RPC names are reported while a script loads, to whatever hook is set at that moment. The class
// is therefore built twice: once without a hook, where nothing may be recorded, and once with it.
TEST_F(MonoScriptTest, RPCMethodsAreHandedToTheNetworkingHook)
{
    s_RPCNames.clear();
    Build("Networked");
    EXPECT_TRUE(s_RPCNames.empty());
    SetRPCRegistrationHook(RecordRPC);
    Build("Networked");
    // The hook outlives the test, so it is removed before the check; otherwise scripts built by
    // later tests would go on adding names.
    SetRPCRegistrationHook(NULL);
    EXPECT_EQ((std::vector<std::string>{ "Ping", "Pong" }), s_RPCNames);
}

TEST_F(MonoScriptTest, TheSerializedFormLeavesTheTextOut)
{
    MonoScript* script = NewScript("Thrower", "TestScripts", "MonoTestScripts.dll");
    script->SetName("Thrower");
    script->SetExecutionOrder(-3);
    script->AssignScriptText("not serialized");
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*script, bytes);
    // A string is a four-byte little-endian length, its characters and zeros up to a multiple of
    // four: "Thrower" takes 4 + 7 + 1 = 12 bytes and "TestScripts" 4 + 11 + 1 = 16. After the
    // object's name comes the execution order, where -3 is 0xFFFFFFFD and so FD FF FF FF, then the
    // four zero bytes of m_PropertiesHash. The class name, namespace and assembly name follow.
    std::vector<int> expected = { 7, 0, 0, 0, 'T', 'h', 'r', 'o', 'w', 'e', 'r', 0, 0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0,
                                  7, 0, 0, 0, 'T', 'h', 'r', 'o', 'w', 'e', 'r', 0,
                                  11, 0, 0, 0, 'T', 'e', 's', 't', 'S', 'c', 'r', 'i', 'p', 't', 's', 0,
                                  19, 0, 0, 0 };
    for (char c : std::string("MonoTestScripts.dll"))
        expected.push_back(c);
    expected.push_back(0);
    // The bool takes a single byte with no padding behind it, which brings the whole form to 73
    // bytes.
    expected.push_back(0); // m_IsEditorScript
    EXPECT_EQ(expected, AsInts(bytes));

    // Starts with empty names, so the values checked below can come from the bytes alone. The
    // empty script text shows that the assigned text wasn't written.
    MonoScript* copy = NewScript("", "", "");
    DeserializeObjectFromBytes(*copy, bytes);
    EXPECT_EQ("Thrower", copy->GetScriptClassName());
    EXPECT_EQ("TestScripts", copy->GetNameSpace());
    EXPECT_EQ("MonoTestScripts.dll", copy->GetAssemblyName());
    EXPECT_EQ(-3, copy->GetExecutionOrder());
    EXPECT_TRUE(copy->GetScript().empty());
    EXPECT_EQ("Thrower", copy->GetDeclaredName());

    TypeTree tree;
    BuildTypeTree(*script, tree);
    std::string described = DescribeTree(tree);
    EXPECT_NE(std::string::npos, described.find("MonoScript Base")) << described;
    EXPECT_NE(std::string::npos, described.find("  SInt32 m_ExecutionOrder size=4 index=5 array=0 version=1 flags=0x10\n")) << described;
    EXPECT_NE(std::string::npos, described.find("  UInt32 m_PropertiesHash size=4 index=6 array=0 version=1 flags=0x10\n")) << described;
    EXPECT_NE(std::string::npos, described.find("  bool m_IsEditorScript size=1")) << described;
    // The space after the name matters: without it, any longer field name that begins with
    // m_Script would match as well.
    EXPECT_EQ(std::string::npos, described.find("m_Script ")) << described;
    EXPECT_TRUE(script->IsGarbageCollectionLeaf());
    EXPECT_EQ(ClassID(TextAsset), Object::GetSuperClassID(ClassID(MonoScript)));
}

// A script made from a class gets its names from the class itself, with the full display name of
// the assembly in place of a file name such as "MonoTestScripts.dll". It must be ready for use at
// once: kind and class are set without a call to AwakeAfterLoad here.
TEST_F(MonoScriptTest, AScriptMadeForAClassFindsItThroughItsFullAssemblyName)
{
    MonoClass* klass = ScriptClass("Thrower");
    MonoScript* script = CreateMonoScriptFromClass(klass);
    ASSERT_NE(nullptr, script);
    m_Scripts.push_back(script);
    EXPECT_EQ("Thrower", script->GetScriptClassName());
    EXPECT_EQ("TestScripts", script->GetNameSpace());
    EXPECT_EQ("MonoTestScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", script->GetAssemblyName());
    EXPECT_EQ(kScriptTypeMonoBehaviourDerived, script->GetScriptType());
    EXPECT_EQ(klass, script->GetClass());
    // Scripts made this way get negative instance IDs, and a script made later gets a lower one.
    EXPECT_LT(script->GetInstanceID(), 0);
    EXPECT_EQ(1u, Manager().GetScripts().count(PPtr<MonoScript>(script)));

    EXPECT_EQ(script, FindMonoScriptForClass(klass));
    EXPECT_EQ(script, FindMonoScriptByName("Thrower"));
    EXPECT_EQ(script, FindMonoScriptByIdentity("Thrower", "TestScripts", script->GetAssemblyName().c_str()));
    // The three parts must all match. An empty namespace means the global one and doesn't stand
    // for any namespace, and names are compared with regard to case.
    EXPECT_EQ(nullptr, FindMonoScriptByIdentity("Thrower", "", script->GetAssemblyName().c_str()));
    EXPECT_EQ(nullptr, FindMonoScriptByName("thrower"));

    // A destroyed script is dropped from the set by the next search.
    m_Scripts.pop_back();
    // Read while the object still lives. After the destruction the pointer can't be used, so the
    // set is asked through a PPtr made from the ID.
    SInt32 id = script->GetInstanceID();
    DestroySingleObject(script);
    EXPECT_EQ(nullptr, FindMonoScriptForClass(klass));
    EXPECT_EQ(0u, Manager().GetScripts().count(PPtr<MonoScript>(id)));
}

// The classes share a name but not a namespace, so a search by name has two candidates. The lower
// ID wins, which is the script made second, while a search by class still tells them apart.
TEST_F(MonoScriptTest, TwoScriptsOfOneNameGiveTheLowerInstanceID)
{
    MonoScript* first = CreateMonoScriptFromClass(ScriptClass("Duplicate"));
    MonoScript* second = CreateMonoScriptFromClass(ScriptClass("Duplicate", "OtherScripts"));
    m_Scripts.push_back(first);
    m_Scripts.push_back(second);
    // The expectations below rest on this order, so the test stops if the IDs don't count down.
    ASSERT_LT(second->GetInstanceID(), first->GetInstanceID());
    EXPECT_EQ(second, FindMonoScriptByName("Duplicate"));
    EXPECT_EQ(first, FindMonoScriptForClass(ScriptClass("Duplicate")));
    // The manager is shared by all tests. Its set is emptied here so that these two scripts, which
    // the fixture destroys afterwards, don't stay in it.
    Manager().GetScripts().clear();
}

// The hook has to run while the script is still whole, since RecordRelease asks it for its
// instance ID. Comparing the full list also shows that it runs once per script.
TEST_F(MonoScriptTest, DestroyingAScriptReleasesItsBehavioursFirst)
{
    s_ReleasedScripts.clear();
    SetReleaseScriptBehavioursHook(RecordRelease);
    MonoScript* script = NewScript("Thrower");
    SInt32 id = script->GetInstanceID();
    // Takes the script off the fixture's list, which would otherwise destroy it a second time.
    m_Scripts.clear();
    DestroySingleObject(script);
    SetReleaseScriptBehavioursHook(NULL);
    EXPECT_EQ(std::vector<SInt32>{ id }, s_ReleasedScripts);
}

// The lookups climb to base classes, so TakeFloat asked of DerivedCallTarget is found in
// CallTarget. Static methods are passed over, and the parameterless variant also passes over
// methods that take arguments.
TEST_F(MonoScriptTest, InstanceMethodLookups)
{
    MonoClass* derived = ScriptClass("DerivedCallTarget");
    MonoMethod* takeFloat = FindInstanceMethod(derived, "TakeFloat");
    ASSERT_NE(nullptr, takeFloat);
    EXPECT_EQ(ScriptClass("CallTarget"), mono_method_get_class(takeFloat));
    EXPECT_EQ(nullptr, FindInstanceMethod(derived, "StaticTakeFloat"));
    EXPECT_EQ(nullptr, FindParameterlessInstanceMethod(derived, "TakeFloat"));
    EXPECT_NE(nullptr, FindParameterlessInstanceMethod(derived, "NoArguments"));

    // The compiled enumerator names its interface method with the interface in front.
    MonoClass* coroutine = ScriptClass("UpdateCoroutine");
    MonoObject* behaviour = Manager().InstantiateClass(coroutine);
    MonoObject* exception = NULL;
    // Calling a coroutine method runs none of its body; it returns the enumerator object whose
    // class is searched below.
    MonoObject* enumerator = mono_runtime_invoke(FindInstanceMethod(coroutine, "Update"), behaviour, NULL, &exception);
    ASSERT_EQ(nullptr, exception);
    ASSERT_NE(nullptr, enumerator);
    // An explicitly implemented interface method is called something like
    // System.Collections.IEnumerator.get_Current, so a search for the exact short name would miss
    // it.
    MonoMethod* current = FindInstanceMethodEndingWith(mono_object_get_class(enumerator), "get_Current");
    ASSERT_NE(nullptr, current);
    EXPECT_NE(nullptr, FindInstanceMethodEndingWith(mono_object_get_class(enumerator), "MoveNext"));
    EXPECT_EQ(nullptr, FindInstanceMethodEndingWith(mono_object_get_class(enumerator), "NoSuchEnding"));
}

// Reads 1000 damaged copies into one and the same object and loads it each time, so leftovers of
// one round meet the data of the next.
TEST_F(MonoScriptTest, ReadingDamagedDataNeverCrashes)
{
    MonoScript* script = NewScript("Thrower");
    script->SetName("Thrower");
    dynamic_array<UInt8> good(kMemSerialization);
    SerializeObjectToBytes(*script, good);
    MonoScript* copy = NewScript("", "", "");
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(9);
    for (int i = 0; i < 1000; i++)
    {
        dynamic_array<UInt8> bytes = DamagedCopy(good, random);
        DeserializeObjectFromBytes(*copy, bytes);
        // A damaged length must not be believed: the three names together can't be longer than the
        // data. For a copy that was cut to nothing the sum has to be 0, so names from the round
        // before mustn't survive either.
        EXPECT_LE(copy->GetScriptClassName().size() + copy->GetNameSpace().size() + copy->GetAssemblyName().size(), bytes.size());
        // Whatever was read names a class that is found or not, without harm.
        copy->AwakeAfterLoad(kDidLoadFromDisk);
    }
}
