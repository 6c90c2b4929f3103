#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/EditorExtension.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"
#include "Tests/Runtime/Mono/ScriptBehaviourStandIn.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace ExportGeneratedTestSupport;

// An engine class that scripts create: it records the order of the creation steps.
class ScriptCreatedProbe : public EditorExtension
{
    REGISTER_DERIVED_CLASS_WITH_ID(ScriptCreatedProbe, EditorExtension, 219)

public:
    ScriptCreatedProbe(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    void Reset() override { steps += "reset@" + std::to_string(GetInstanceID()) + (GetCachedScriptingObject() != NULL ? "+wrapper " : " "); }
    void AwakeAfterLoad(int awakeMode) override { steps += "awake" + std::to_string(awakeMode) + (GetCachedScriptingObject() != NULL ? "+wrapper" : ""); }

    std::string steps;
};

IMPLEMENT_CLASS(ScriptCreatedProbe)

void RegisterExportGeneratedTestClasses()
{
    RegisterClass_ScriptCreatedProbe();
    RegisterClass_Texture();
    RegisterClass_Texture2D();
    StandIns::RegisterClass_MonoBehaviour();
}

namespace
{
std::string s_TakenString;

void TakeString(MonoString* text)
{
    s_TakenString = ScriptingStringToStdString(text);
}

MonoString* MakeEngineText(int which)
{
    switch (which)
    {
    case 0:
        return ScriptingStringFromCString(NULL);
    case 1:
        return ScriptingStringFromCString("bad \xC3\x28 text \xFF");
    default:
        return ScriptingStringFromStdString(std::string("h\xC3\xA9llo \xE2\x82\xAC"));
    }
}

int ResolveGameObject(MonoObject* wrapper)
{
    Vorna::GameObject* gameObject = ScriptingWrapperToObjectOrRaise<Vorna::GameObject>(wrapper);
    if (gameObject == NULL)
        return 0;
    return gameObject->GetInstanceID();
}

MonoObject* WrapperOf(int instanceID)
{
    return ObjectToScriptingObject(InstanceIDToObject(instanceID));
}

void RaiseVorna(int length)
{
    std::string message((size_t)length, 'v');
    RaiseVornaException("%s", message.c_str());
}

MonoBoolean Not(MonoBoolean value)
{
    return BoolToScriptingBool(!ScriptingBoolToBool(value));
}

int Sum(MonoArray* values)
{
    int count = GetScriptingArrayLength(values);
    const int* elements = GetScriptingArrayStart<int>(values);
    int sum = 0;
    for (int i = 0; i < count; i++)
        sum += elements[i];
    return sum;
}

struct Float3
{
    float x, y, z;
};

struct Float4
{
    float x, y, z, w;
};

MonoArray* MakeFloats(int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; i++)
        values.push_back(i * 0.5f);
    return CreateScriptingValueArray(values.data(), values.size(), mono_get_single_class());
}

MonoArray* MakeFloat3s(int count)
{
    std::vector<Float3> values;
    for (int i = 0; i < count; i++)
        values.push_back(Float3{ (float)i, (float)i * 2, (float)i * 3 });
    return CreateScriptingValueArray(values.data(), values.size(), ProbeClass("Float3"));
}

MonoArray* MakeFloat4s(int count)
{
    dynamic_array<Float4> values;
    for (int i = 0; i < count; i++)
        values.push_back(Float4{ (float)i, 0, 0, (float)-i });
    return CreateScriptingValueArray(values.data(), values.size(), ProbeClass("Float4"));
}

MonoArray* MakeWrappers(MonoArray* instanceIDs)
{
    int count = GetScriptingArrayLength(instanceIDs);
    const int* ids = GetScriptingArrayStart<int>(instanceIDs);
    dynamic_array<Object*> objects;
    for (int i = 0; i < count; i++)
        objects.push_back(InstanceIDToObject(ids[i]));
    return CreateScriptingObjectArray(objects, EngineClass("GameObject"));
}

MonoArray* MakeStrings(int count)
{
    std::vector<std::string> strings;
    for (int i = 0; i < count; i++)
        strings.push_back("text " + std::to_string(i));
    return StringVectorToScriptingArray(strings);
}

SInt64 HandlePointer(MonoObject* handle)
{
    void* pointer = ScriptingWrapperToNativePtr(handle);
    return (SInt64)(intptr_t)pointer;
}

int CreateProbe(MonoObject* wrapper)
{
    ScriptCreatedProbe* probe = CreateObjectForWrapper<ScriptCreatedProbe>(wrapper, __FILE__, __LINE__);
    return probe != NULL ? probe->GetInstanceID() : 0;
}

void RegisterFrameCalls()
{
    static bool s_Done = false;
    if (s_Done)
        return;
    s_Done = true;
    ScriptTest::RegisterInternalCalls("ExportGeneratedTests.Frame", {
        { "TakeString", reinterpret_cast<const void*>(&TakeString) },
        { "MakeEngineText", reinterpret_cast<const void*>(&MakeEngineText) },
        { "ResolveGameObject", reinterpret_cast<const void*>(&ResolveGameObject) },
        { "WrapperOf", reinterpret_cast<const void*>(&WrapperOf) },
        { "RaiseVorna", reinterpret_cast<const void*>(&RaiseVorna) },
        { "Not", reinterpret_cast<const void*>(&Not) },
        { "Sum", reinterpret_cast<const void*>(&Sum) },
        { "MakeFloats", reinterpret_cast<const void*>(&MakeFloats) },
        { "MakeFloat3s", reinterpret_cast<const void*>(&MakeFloat3s) },
        { "MakeFloat4s", reinterpret_cast<const void*>(&MakeFloat4s) },
        { "MakeWrappers", reinterpret_cast<const void*>(&MakeWrappers) },
        { "MakeStrings", reinterpret_cast<const void*>(&MakeStrings) },
        { "HandlePointer", reinterpret_cast<const void*>(&HandlePointer) },
        { "CreateProbe", reinterpret_cast<const void*>(&CreateProbe) },
    });
}

MonoString* Utf16(const std::u16string& text)
{
    return mono_string_new_utf16(mono_domain_get(), reinterpret_cast<const mono_unichar2*>(text.data()), (int32_t)text.size());
}

Vorna::GameObject* NewGameObject()
{
    return static_cast<Vorna::GameObject*>(Object::CreateObjectByClassID(ClassID(GameObject), 0, kMemBaseObject, CreateAndRegister));
}
} // namespace

class BindingUtilityTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterFrameCalls(); }
};

TEST_F(BindingUtilityTest, NullManagedStringReachesTheEngineAsEmpty)
{
    s_TakenString = "stale";
    CallDriver("TakeNull");
    EXPECT_EQ("", s_TakenString);
}

TEST_F(BindingUtilityTest, AsciiStringsAroundTheDirectCopyLimitArriveUnchanged)
{
    for (int length : { 0, 1, 255, 256, 257, 1000 })
    {
        CallDriver("TakeAscii", { &length });
        EXPECT_EQ(std::string((size_t)length, 'a'), s_TakenString) << length;
    }
}

TEST_F(BindingUtilityTest, StringsWithUnitsFrom128ArriveAsTheirUtf8)
{
    struct Case
    {
        std::u16string managed;
        std::string utf8;
    };
    const Case cases[] = {
        { u"\u0080", "\xC2\x80" },
        { u"caf\u00E9", "caf\xC3\xA9" },
        { std::u16string(255, u'a') + u"\u20AC", std::string(255, 'a') + "\xE2\x82\xAC" },
        { std::u16string(256, u'b') + u"\u00FF", std::string(256, 'b') + "\xC3\xBF" },
        { u"\U0001F600 smile", "\xF0\x9F\x98\x80 smile" },
        { std::u16string(1, u'\u007F') + u"\u0800", "\x7F\xE0\xA0\x80" },
    };
    for (const Case& c : cases)
    {
        MonoString* text = Utf16(c.managed);
        CallDriver("TakeText", { text });
        EXPECT_EQ(c.utf8, s_TakenString) << c.utf8;
    }
}

TEST_F(BindingUtilityTest, EngineTextReachesScriptsNeverAsNull)
{
    struct Case
    {
        int which;
        const char* expected;
    };
    const Case cases[] = { { 0, "" }, { 1, "" }, { 2, "h\xC3\xA9llo \xE2\x82\xAC" } };
    for (const Case& c : cases)
    {
        int which = c.which;
        EXPECT_EQ(c.expected, CallDriverForString("EngineText", { &which })) << c.which;
    }
}

TEST_F(BindingUtilityTest, ADestroyedRunTimeObjectRaisesNullReferenceWithAnEmptyMessage)
{
    Vorna::GameObject* gameObject = NewGameObject();
    ASSERT_NE(nullptr, gameObject);
    int instanceID = gameObject->GetInstanceID();
    MonoObject* wrapper = ObjectToScriptingObject(gameObject);
    ASSERT_NE(nullptr, wrapper);
    uint32_t pin = mono_gchandle_new(wrapper, true);
    EXPECT_EQ(std::to_string(instanceID), CallDriverForString("Resolve", { wrapper }));

    DestroySingleObject(gameObject);
    EXPECT_EQ(nullptr, GetScriptingWrapperNativePointer(wrapper));
    EXPECT_EQ(instanceID, GetScriptingWrapperInstanceID(wrapper));
    EXPECT_EQ("System.NullReferenceException|", CallDriverForString("Resolve", { wrapper }));
    EXPECT_EQ("System.NullReferenceException|", CallDriverForString("Resolve", { nullptr }));
    mono_gchandle_free(pin);
}

TEST_F(BindingUtilityTest, AnInstanceIDOfAnotherClassResolvesToNothing)
{
    ScopedObject<ScriptCreatedProbe> other;
    MonoObject* wrapper = mono_object_new(mono_domain_get(), EngineClass("GameObject"));
    uint32_t pin = mono_gchandle_new(wrapper, true);
    SetWrapperInstanceID(wrapper, other->GetInstanceID());
    EXPECT_EQ("System.NullReferenceException|", CallDriverForString("Resolve", { wrapper }));
    mono_gchandle_free(pin);
}

TEST_F(BindingUtilityTest, AWrapperOfAnAssetStillInItsFileLoadsItAgain)
{
    FakePersistentManager files;
    const int kAssetID = 4242;
    Vorna::GameObject* asset = static_cast<Vorna::GameObject*>(Object::CreateObjectByClassID(ClassID(GameObject), kAssetID, kMemBaseObject, CreateWithoutRegistering));
    ASSERT_NE(nullptr, asset);
    files.onDisk[kAssetID] = asset;
    MonoObject* wrapper = mono_object_new(mono_domain_get(), EngineClass("GameObject"));
    uint32_t pin = mono_gchandle_new(wrapper, true);
    SetWrapperInstanceID(wrapper, kAssetID);

    EXPECT_EQ(std::to_string(kAssetID), CallDriverForString("Resolve", { wrapper }));
    EXPECT_EQ(1, files.loadCount.load());
    // The resolution does not bind the wrapper; the object stays loaded for the next call.
    EXPECT_EQ(nullptr, GetScriptingWrapperNativePointer(wrapper));
    EXPECT_EQ(std::to_string(kAssetID), CallDriverForString("Resolve", { wrapper }));
    EXPECT_EQ(1, files.loadCount.load());
    mono_gchandle_free(pin);
    DestroySingleObject(InstanceIDToObject(kAssetID));
}

TEST_F(BindingUtilityTest, TheSameEngineObjectReturnedTwiceGivesTheSameWrapper)
{
    ScopedObject<Vorna::GameObject> gameObject;
    int instanceID = gameObject->GetInstanceID();
    MonoObject* same = CallDriver("SameWrapperTwice", { &instanceID });
    ASSERT_NE(nullptr, same);
    EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(same)));
}

TEST_F(BindingUtilityTest, VornaExceptionMessagesAreCutAtTheFormatBuffer)
{
    struct Case
    {
        int length;
        int arrives;
    };
    const Case cases[] = { { 0, 0 }, { 100, 100 }, { 5119, 5119 }, { 5120, 5119 }, { 6000, 5119 } };
    for (const Case& c : cases)
    {
        int length = c.length;
        std::string result = CallDriverForString("VornaMessage", { &length });
        EXPECT_EQ("VornaEngine.VornaException|" + std::string((size_t)c.arrives, 'v'), result) << c.length;
    }
}

TEST_F(BindingUtilityTest, AnyNonZeroBooleanIsTrueAndResultsAreZeroOrOne)
{
    EXPECT_EQ("1000", CallDriverForString("Booleans"));
}

TEST_F(BindingUtilityTest, ArraysFromScriptsAreReadInPlaceAndNullCountsAsEmpty)
{
    MonoObject* none = CallDriver("SumOfNull");
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0, *static_cast<int*>(mono_object_unbox(none)));
    int count = 10;
    MonoObject* sum = CallDriver("SumOf", { &count });
    ASSERT_NE(nullptr, sum);
    EXPECT_EQ(55, *static_cast<int*>(mono_object_unbox(sum)));
}

TEST_F(BindingUtilityTest, ValueWrappersGiveTheirPointerOrRaiseNullReference)
{
    EXPECT_EQ("1234|System.NullReferenceException||System.NullReferenceException|", CallDriverForString("HandlePointers"));
}

TEST_F(BindingUtilityTest, ArraysSurviveCollectionsRunningOnAnotherThread)
{
#if defined(__SANITIZE_THREAD__)
    // The collector stops the other threads with signals and waits on a semaphore for each to
    // acknowledge; ThreadSanitizer holds the signal back while the main thread blocks inside the
    // runtime, so the collection never finishes.
    GTEST_SKIP() << "the script runtime's thread suspension for a collection hangs under ThreadSanitizer";
#endif
    std::vector<Vorna::GameObject*> objects;
    MonoArray* instanceIDs = mono_array_new(mono_domain_get(), mono_get_int32_class(), 8);
    uint32_t pin = mono_gchandle_new(reinterpret_cast<MonoObject*>(instanceIDs), true);
    for (int i = 0; i < 8; i++)
    {
        objects.push_back(NewGameObject());
        mono_array_set(instanceIDs, int, i, objects.back()->GetInstanceID());
    }
    int rounds = 300;
    int collections = 100;
    EXPECT_EQ("ok", CallDriverForString("ArraysUnderCollection", { &rounds, &collections, instanceIDs }));
    mono_gchandle_free(pin);
    for (Vorna::GameObject* object : objects)
        DestroySingleObject(object);
}

TEST_F(BindingUtilityTest, ValueArraysRefuseAnElementClassOfAnotherSize)
{
    LogRecorder log;
    Float3 values[2] = {};
    EXPECT_EQ(nullptr, CreateScriptingValueArray(values, 2, mono_get_single_class()));
    EXPECT_EQ(nullptr, CreateScriptingValueArray(values, 2, NULL));
    EXPECT_EQ(2u, log.Count("A value array of"));
    MonoArray* empty = CreateScriptingValueArray(static_cast<const Float3*>(NULL), 5, ProbeClass("Float3"));
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, GetScriptingArrayLength(empty));
}

TEST_F(BindingUtilityTest, ObjectArraysHoldNullWhereAnObjectHasNoWrapperClass)
{
    ScopedObject<Vorna::GameObject> gameObject;
    ScopedObject<StandIns::MonoBehaviour> behaviour;
    std::vector<Object*> objects = { gameObject.get(), behaviour.get(), NULL };
    MonoArray* array = CreateScriptingObjectArray(objects, EngineClass("Object"));
    ASSERT_NE(nullptr, array);
    ASSERT_EQ(3, GetScriptingArrayLength(array));
    EXPECT_EQ(gameObject->GetCachedScriptingObject(), mono_array_get(array, MonoObject*, 0));
    EXPECT_EQ(nullptr, mono_array_get(array, MonoObject*, 1));
    EXPECT_EQ(nullptr, mono_array_get(array, MonoObject*, 2));
}

TEST_F(BindingUtilityTest, AManagedConstructorMakesItsEngineObjectInTheFixedOrder)
{
    MonoObject* wrapper = mono_object_new(mono_domain_get(), ProbeClass("Probe"));
    uint32_t pin = mono_gchandle_new(wrapper, true);
    MonoObject* result = CallDriver("CreateProbe", { wrapper });
    ASSERT_NE(nullptr, result);
    int instanceID = *static_cast<int*>(mono_object_unbox(result));
    EXPECT_LT(instanceID, 0);
    EXPECT_EQ(0, instanceID % 2);
    ScriptCreatedProbe* probe = CastByClassID<ScriptCreatedProbe>(InstanceIDToObject(instanceID));
    ASSERT_NE(nullptr, probe);
    EXPECT_EQ(wrapper, probe->GetCachedScriptingObject());
    EXPECT_EQ(instanceID, GetScriptingWrapperInstanceID(wrapper));
    EXPECT_EQ(probe, GetScriptingWrapperNativePointer(wrapper));
    EXPECT_EQ("reset@" + std::to_string(instanceID) + " awake4+wrapper", probe->steps);
    mono_gchandle_free(pin);
    DestroySingleObject(probe);

    EXPECT_EQ("System.NullReferenceException|", CallDriverForString("CreateProbeFor", { nullptr }));
}
