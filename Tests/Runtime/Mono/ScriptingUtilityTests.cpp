/*
 * Checks the bridge between engine objects and managed ones inside a running Mono domain:
 * wrappers, strings, arrays, class IDs, stack trace text, constructors and tracked records. The
 * wrapper tests create an engine object with NewObject, ask for its wrapper and compare raw
 * pointers, so a wrapper that was moved or made twice shows up as a mismatch. A managed object
 * that has to be read after its engine side is gone is first held by a PinnedObject, because the
 * engine side may no longer keep it alive. Engine objects are not freed by scope here; each test
 * ends its own with DestroySingleObject.
 */
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Runtime/Mono/MonoTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace MonoTestSupport;

namespace
{
Object* NewObject(int classID)
{
    return Object::CreateObjectByClassID(classID, 0, kMemBaseObject, CreateAndRegister);
}

// Keeps a managed object alive and in place for the test's own checks.
class PinnedObject
{
public:
    // The second argument asks Mono for a pinned handle, so the collector may neither free nor
    // move the object and pointers compared before and after a collection keep their meaning. A
    // null object takes no handle: m_Handle stays 0, which makes Get return null and the
    // destructor do nothing.
    explicit PinnedObject(MonoObject* object) : m_Handle(object != NULL ? mono_gchandle_new(object, true) : 0) {}
    ~PinnedObject()
    {
        if (m_Handle != 0)
            mono_gchandle_free(m_Handle);
    }
    MonoObject* Get() const { return m_Handle != 0 ? mono_gchandle_get_target(m_Handle) : NULL; }

private:
    UInt32 m_Handle;
};

// Writes the managed field directly, without going through the engine's binding code, so a test
// can give a wrapper an ID while its native pointer stays unset. Mono copies a value-type field
// from the address it is given, hence the address of the parameter.
void SetInstanceIDField(MonoObject* wrapper, SInt32 instanceID)
{
    mono_field_set_value(wrapper, mono_class_get_field_from_name(EngineClass("Object"), "instanceID"), &instanceID);
}

// Gives a wrapper that knows an engine object by ID at the most; nothing on the engine side refers
// to it. The returned pointer is not rooted, so callers put it into a PinnedObject at once, before
// the next managed allocation can trigger a collection.
MonoObject* NewUnboundWrapper(SInt32 instanceID)
{
    MonoObject* wrapper = Manager().InstantiateClass(EngineClass("Object"));
    SetInstanceIDField(wrapper, instanceID);
    return wrapper;
}

std::string ManagedText(MonoString* text)
{
    return MonoStringToStdString(text);
}
} // namespace

TEST(ScriptingUtility, AnEngineObjectHasOneWrapperUntilItIsDestroyed)
{
    // Class ID 49 is the one whose wrapper must be of the managed class TextAsset, as checked
    // below.
    Object* asset = NewObject(49);
    MonoObject* wrapper = ObjectToScriptingObject(asset);
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(wrapper, ObjectToScriptingObject(asset));
    EXPECT_EQ(EngineClass("TextAsset"), mono_object_get_class(wrapper));
    EXPECT_EQ(asset->GetInstanceID(), GetScriptingWrapperInstanceID(wrapper));
    EXPECT_EQ(asset, GetScriptingWrapperNativePointer(wrapper));
    // The engine object owns a GC handle to its wrapper. That handle is what makes repeated
    // lookups give the same object, so it has to be nonzero and its target has to be the wrapper
    // handed out.
    ASSERT_NE(0u, asset->GetGCHandle());
    EXPECT_EQ(wrapper, mono_gchandle_get_target(asset->GetGCHandle()));
    EXPECT_EQ(wrapper, asset->GetCachedScriptingObject());

    // A collection neither frees nor moves it.
    mono_gc_collect(mono_gc_max_generation());
    EXPECT_EQ(wrapper, ObjectToScriptingObject(asset));

    // The ID is read and the wrapper pinned before the destruction: afterwards asset is a dangling
    // pointer, and the wrapper must survive without help from the engine object.
    SInt32 id = asset->GetInstanceID();
    PinnedObject kept(wrapper);
    DestroySingleObject(asset);
    // Destruction clears the native pointer in the wrapper but leaves the instance ID. The wrapper
    // still says which object it stood for, yet it converts to null and compares equal to null.
    EXPECT_EQ(nullptr, GetScriptingWrapperNativePointer(kept.Get()));
    EXPECT_EQ(id, GetScriptingWrapperInstanceID(kept.Get()));
    EXPECT_EQ(nullptr, ScriptingWrapperToObject<Object>(kept.Get()));
    EXPECT_TRUE(CompareBaseObjects(kept.Get(), NULL));
}

TEST(ScriptingUtility, WrappersTakeTheManagedClassOfTheObjectsClass)
{
    Object* gameObject = NewObject(1);
    MonoObject* wrapper = ObjectToScriptingObject(gameObject);
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(EngineClass("GameObject"), mono_object_get_class(wrapper));
    // The conversion checks the engine type: a game object is accepted as its own class and as its
    // base Object, while asking for a TextAsset gives null instead of a wrongly typed pointer.
    EXPECT_EQ(gameObject, ScriptingWrapperToObject<Vorna::GameObject>(wrapper));
    EXPECT_EQ(gameObject, ScriptingWrapperToObject<Object>(wrapper));
    EXPECT_EQ(nullptr, ScriptingWrapperToObject<TextAsset>(wrapper));
    EXPECT_EQ(nullptr, ScriptingWrapperToObject<Object>(NULL));
    EXPECT_EQ(wrapper, InstanceIDToScriptingObject(gameObject->GetInstanceID()));
    EXPECT_EQ(wrapper, InstanceIDToScriptingObjectThreaded(gameObject->GetInstanceID(), false));
    MonoObject* fromThread = NULL;
    // A thread has to be attached to the runtime before it touches managed objects, and it
    // detaches before it ends. The join comes before fromThread is read, so the result needs no
    // lock.
    std::thread([&] {
        AttachCurrentThreadToMono(mono_get_root_domain());
        fromThread = InstanceIDToScriptingObjectThreaded(gameObject->GetInstanceID(), true);
        DetachCurrentThreadFromMono();
    }).join();
    EXPECT_EQ(wrapper, fromThread);
    // ID 0 and a null object both stand for "no object" and give a null wrapper.
    EXPECT_EQ(nullptr, InstanceIDToScriptingObject(0));
    EXPECT_EQ(nullptr, ObjectToScriptingObject(NULL));

    // A script behaviour's wrapper is its script instance, never made here.
    Object* behaviour = NewScriptBehaviourStandIn();
    EXPECT_EQ(nullptr, ObjectToScriptingObject(behaviour));
    DestroySingleObject(behaviour);
    DestroySingleObject(gameObject);
}

TEST(ScriptingUtility, AttachingASecondWrapperGivesTheFirst)
{
    Object* asset = NewObject(49);
    MonoObject* first = ObjectToScriptingObject(asset);
    PinnedObject second(NewUnboundWrapper(0));
    // The asset already has a wrapper, so attaching returns that one and writes nothing into the
    // second: its ID stays 0 and its native pointer null. A caller therefore has to go on with the
    // returned object, not with the one it passed in.
    EXPECT_EQ(first, AttachScriptingWrapper(second.Get(), asset));
    EXPECT_EQ(0, GetScriptingWrapperInstanceID(second.Get()));
    EXPECT_EQ(nullptr, GetScriptingWrapperNativePointer(second.Get()));

    Object* other = NewObject(49);
    PinnedObject made(NewUnboundWrapper(0));
    // This object has no wrapper yet, so the one passed in becomes its wrapper: the ID is filled
    // in and later lookups return the same managed object.
    EXPECT_EQ(made.Get(), AttachScriptingWrapper(made.Get(), other));
    EXPECT_EQ(other->GetInstanceID(), GetScriptingWrapperInstanceID(made.Get()));
    EXPECT_EQ(made.Get(), ObjectToScriptingObject(other));
    DestroySingleObject(asset);
    DestroySingleObject(other);
}

TEST(ScriptingUtility, CompareBaseObjectsTreatsDeadWrappersAsNull)
{
    Object* a = NewObject(49);
    Object* b = NewObject(49);
    PinnedObject wrapperA(ObjectToScriptingObject(a));
    PinnedObject wrapperB(ObjectToScriptingObject(b));
    // Bound only by instance ID: resolved through the instance-ID map.
    PinnedObject byID(NewUnboundWrapper(a->GetInstanceID()));
    EXPECT_EQ(a, ScriptingWrapperToObject<Object>(byID.Get()));

    // Equality goes by the engine object behind the wrappers, not by the managed reference: two
    // different wrappers of one object are equal.
    EXPECT_TRUE(CompareBaseObjects(wrapperA.Get(), byID.Get()));
    EXPECT_FALSE(CompareBaseObjects(wrapperA.Get(), wrapperB.Get()));
    EXPECT_FALSE(CompareBaseObjects(wrapperA.Get(), NULL));
    EXPECT_FALSE(CompareBaseObjects(NULL, wrapperB.Get()));
    EXPECT_TRUE(CompareBaseObjects(NULL, NULL));

    DestroySingleObject(a);
    DestroySingleObject(b);
    // The two wrappers hold different IDs, but both objects are gone, so both count as null and
    // null equals null. The wrapper bound by ID alone follows the same rule, because its ID no
    // longer resolves.
    EXPECT_TRUE(CompareBaseObjects(wrapperA.Get(), wrapperB.Get()));
    EXPECT_TRUE(CompareBaseObjects(byID.Get(), NULL));
    // A string is no wrapper and has no instance ID field. The expected 0 means that the object's
    // class has to be considered before its memory is read as a wrapper.
    EXPECT_EQ(0, GetScriptingWrapperInstanceID(reinterpret_cast<MonoObject*>(MonoStringFromCString("not a wrapper"))));
}

TEST(ScriptingUtility, StringsConvertTheSameByEitherPath)
{
    // The lengths 256 and 257 differ by a single character, so an off-by-one at a 256-character
    // limit would damage one of the two strings.
    const std::string ascii256(256, 'a');
    const std::string ascii257(257, 'b');
    // The literal is split before the "e" because a hex escape takes every hex digit that follows;
    // unsplit, the compiler would read \x9Fe as one escape. The text mixes two-byte and three-byte
    // UTF-8 sequences.
    const std::string accented = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC";
    // 300 ASCII characters followed by one two-byte character: 302 bytes but 301 characters, with
    // the first non-ASCII byte far into the text.
    const std::string accented300 = std::string(300, 'c') + "\xC3\xA9";
    for (const std::string& text : { std::string(), std::string("plain"), ascii256, ascii257, accented, accented300 })
    {
        MonoString* managed = MonoStringFromCString(text.c_str());
        ASSERT_NE(nullptr, managed);
        EXPECT_EQ(text, MonoStringToStdString(managed));
        EXPECT_EQ(text, ScriptingStringToStdString(ScriptingStringFromStdString(text)));
    }
    EXPECT_EQ(256, mono_string_length(MonoStringFromCString(ascii256.c_str())));
    EXPECT_EQ("", MonoStringToStdString(NULL));

    // Text the runtime cannot take gives an empty string, never null.
    for (const char* bad : { "A\xFF" "B", "\xC3", "\xED\xA0\x80" })
    {
        MonoString* managed = MonoStringFromCString(bad);
        ASSERT_NE(nullptr, managed);
        EXPECT_EQ(0, mono_string_length(managed));
    }
    ASSERT_NE(nullptr, MonoStringFromCString(NULL));
    EXPECT_EQ(0, mono_string_length(MonoStringFromCString(NULL)));

    // The byte count is an upper bound, and a NUL ends the text earlier: five bytes of "ab\0cd"
    // give "ab", while three bytes of "xyzw" give "xyz" although no NUL follows them.
    EXPECT_EQ("ab", ManagedText(ScriptingStringFromBytes("ab\0cd", 5)));
    EXPECT_EQ("xyz", ManagedText(ScriptingStringFromBytes("xyzw", 3)));

    MonoArray* array = StringVectorToScriptingArray({ "one", accented, "" });
    ASSERT_EQ(3, GetScriptingArrayLength(array));
    EXPECT_EQ(accented, ManagedText(mono_array_get(array, MonoString*, 1)));
    EXPECT_EQ("", ManagedText(mono_array_get(array, MonoString*, 2)));
}

TEST(ScriptingUtility, ArraysBooleansAndTypes)
{
    EXPECT_EQ(0, GetScriptingArrayLength(NULL));
    MonoArray* grid = CreateScriptingArray2D(mono_get_single_class(), 3, 4);
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(2, mono_class_get_rank(mono_object_get_class(reinterpret_cast<MonoObject*>(grid))));
    // The length of a multidimensional array is its total element count: 3 * 4 = 12 here and 2 * 3
    // * 4 = 24 for the cube.
    EXPECT_EQ(12, GetScriptingArrayLengthUnchecked(grid));
    MonoArray* cube = CreateScriptingArray3D(mono_get_int32_class(), 2, 3, 4);
    EXPECT_EQ(3, mono_class_get_rank(mono_object_get_class(reinterpret_cast<MonoObject*>(cube))));
    EXPECT_EQ(24, GetScriptingArrayLength(cube));

    Object* asset = NewObject(49);
    MonoArray* objects = ObjectsToScriptingArray(std::vector<Object*>{ asset, NULL }, EngineClass("Object"));
    ASSERT_EQ(2, GetScriptingArrayLength(objects));
    EXPECT_EQ(ObjectToScriptingObject(asset), mono_array_get(objects, MonoObject*, 0));
    // A null object keeps its slot as a null element, so indices in the managed array match those
    // of the vector.
    EXPECT_EQ(nullptr, mono_array_get(objects, MonoObject*, 1));
    MonoObject* wrappers[] = { ObjectToScriptingObject(asset) };
    MonoArray* copied = ObjectsToScriptingArray(wrappers, 1, EngineClass("Object"));
    EXPECT_EQ(wrappers[0], mono_array_get(copied, MonoObject*, 0));
    DestroySingleObject(asset);

    MonoBoolean yes = 1, no = 0;
    int one = 1;
    // Only a boxed Boolean that holds true counts as true. A boxed int 1 does not, so the boxed
    // type matters as well as the bytes, and null is false.
    EXPECT_TRUE(ScriptingObjectIsTrue(mono_value_box(mono_domain_get(), mono_get_boolean_class(), &yes)));
    EXPECT_FALSE(ScriptingObjectIsTrue(mono_value_box(mono_domain_get(), mono_get_boolean_class(), &no)));
    EXPECT_FALSE(ScriptingObjectIsTrue(mono_value_box(mono_domain_get(), mono_get_int32_class(), &one)));
    EXPECT_FALSE(ScriptingObjectIsTrue(NULL));

    MonoClass* thrower = ScriptClass("Thrower");
    MonoReflectionType* type = mono_type_get_object(mono_domain_get(), mono_class_get_type(thrower));
    EXPECT_EQ(thrower, MonoClassFromSystemType(type));
    EXPECT_EQ(thrower, ScriptingClassFromSystemType(type));
    EXPECT_EQ(nullptr, MonoClassFromSystemType(NULL));
}

TEST(ScriptingUtility, TheItemsFieldOfGenericLists)
{
    MonoClass* lists = ScriptClass("Lists");
    // The lookup starts from the declared type of a field, not from a list instance. The field it
    // returns has to be the backing array, which is a one-dimensional, zero-based array type; the
    // other two declared types and null give null.
    MonoClassField* items = GetListItemsField(mono_field_get_type(mono_class_get_field_from_name(lists, "numbers")));
    ASSERT_NE(nullptr, items);
    EXPECT_STREQ("_items", mono_field_get_name(items));
    EXPECT_EQ(MONO_TYPE_SZARRAY, mono_type_get_type(mono_field_get_type(items)));
    EXPECT_EQ(nullptr, GetListItemsField(mono_field_get_type(mono_class_get_field_from_name(lists, "map"))));
    EXPECT_EQ(nullptr, GetListItemsField(mono_field_get_type(mono_class_get_field_from_name(lists, "plain"))));
    EXPECT_EQ(nullptr, GetListItemsField(NULL));
}

TEST(ScriptingUtility, EngineApiClassesAndTheirClassIDs)
{
    EXPECT_TRUE(IsEngineApiClass(EngineClass("Object")));
    EXPECT_TRUE(IsEngineApiClass(EngineClass("Camera")));
    // MonoBehaviour lives among the engine's classes too, yet it is not counted as an engine API
    // class, and neither are the test scripts or the runtime's own types.
    EXPECT_FALSE(IsEngineApiClass(EngineClass("MonoBehaviour")));
    EXPECT_FALSE(IsEngineApiClass(ScriptClass("Thrower")));
    EXPECT_FALSE(IsEngineApiClass(mono_get_string_class()));

    // A managed class and the class ID expected for it. A class without an ID of its own gets that
    // of a base class, so Thrower and Settings give 114; a class with no engine base gives -1, as
    // does null.
    struct Case
    {
        MonoClass* klass;
        int classID;
    };
    const Case cases[] = {
        { EngineClass("GameObject"), 1 },
        { EngineClass("Component"), 2 },
        { EngineClass("Object"), 0 },
        { EngineClass("MonoBehaviour"), 114 },
        // Behaviour is not registered in this binary: its base answers.
        { EngineClass("Behaviour"), 2 },
        { ScriptClass("Thrower"), 114 },
        { EngineClass("ScriptableObject"), 114 },
        { ScriptClass("Settings"), 114 },
        { ScriptClass("Plain"), -1 },
        { mono_get_string_class(), -1 },
        { NULL, -1 },
    };
    // The failure message tests for null because the last case has no class whose name could be
    // read.
    for (const Case& c : cases)
        EXPECT_EQ(c.classID, ScriptingClassToClassID(c.klass)) << (c.klass ? mono_class_get_name(c.klass) : "null");
}

TEST(ScriptingUtility, FileAndLineOfAStackTrace)
{
    struct Case
    {
        const char* trace;
        const char* file;
        int line;
    };
    // In "(at Scripts/Game.cs:12)" the path is the text between "(at " and the colon, and the line
    // is the number after it. Backslashes become slashes. A frame without a line part gives an
    // empty file and -1, while a line part that is not a number keeps the file and gives 0.
    const Case cases[] = {
        { "", "", -1 },
        { "Game.Update () (at Scripts/Game.cs:12)\n", "Scripts/Game.cs", 12 },
        { "A () (at Scripts\\Win\\A.cs:7)\n", "Scripts/Win/A.cs", 7 },
        // The first frame is absolute outside the project: the first relative frame after it wins.
        { "A () (at /usr/src/A.cs:1)\nB () (at /opt/B.cs:2)\nC () (at Scripts/C.cs:42)\nD () (at Scripts/D.cs:50)\n", "Scripts/C.cs", 42 },
        // Inside the project it stays.
        { "A () (at /project/Scripts/A.cs:3)\nC () (at Scripts/C.cs:42)\n", "/project/Scripts/A.cs", 3 },
        { "A () (at /usr/src/A.cs:1)\nB () (at /opt/B.cs:2)\n", "/usr/src/A.cs", 1 },
        { "A () (at Scripts/A.cs\n", "", -1 },
        { "A () (at Scripts/A.cs:x)\n", "Scripts/A.cs", 0 },
        { "no frames here", "", -1 },
    };
    for (const Case& c : cases)
    {
        // Starting values that no case expects: a result left unwritten would keep "unset" or 99
        // and fail, so both outputs must be set even when the trace has no frame.
        std::string file = "unset";
        int line = 99;
        ExtractFileAndLineFromStackTrace(c.trace, "/project", file, line);
        EXPECT_EQ(c.file, file) << c.trace;
        EXPECT_EQ(c.line, line) << c.trace;
    }
}

TEST(ScriptingUtility, StackTraceFrameParsingSurvivesRandomInput)
{
    // A fixed seed repeats the same 2000 traces on each run, so a failing one can be reproduced.
    std::mt19937 random(7);
    // Delimiters and fragments of frames rather than random characters, so that broken and
    // half-finished frames come up often. The modulus used for picking a piece equals the number
    // of entries and has to change with them.
    const std::string pieces[] = { "(at ", ":", "\\", "/", "12", "\n", "a", " ", "(at /x", ":-5" };
    for (int i = 0; i < 2000; i++)
    {
        std::string trace;
        int count = random() % 12;
        for (int p = 0; p < count; p++)
            trace += pieces[random() % 10];
        std::string file;
        int line = 0;
        ExtractFileAndLineFromStackTrace(trace, "/x", file, line);
        // Without the opening "(at " there is no frame at all, so the result is known exactly. For
        // the other traces only the absence of backslashes is checked, besides getting through the
        // parse.
        if (trace.find("(at ") == std::string::npos)
        {
            EXPECT_EQ("", file) << trace;
            EXPECT_EQ(-1, line) << trace;
        }
        EXPECT_EQ(std::string::npos, file.find('\\')) << trace;
    }
}

TEST(ScriptingUtility, DefaultConstructorsRunForTheObjectsOwnClass)
{
    MonoClass* counter = ScriptClass("ConstructorCounter");
    auto runs = [counter](const char* name) { return ScriptTest::StaticFieldValue<int>(counter, name); };
    // The counters are static fields of the managed class and keep their values within the domain,
    // so the test compares differences, not absolute counts.
    int ownBefore = runs("ownRuns");
    int baseBefore = runs("baseRuns");
    MonoObject* counted = Manager().InstantiateClass(ScriptClass("Counted"));
    // Exactly one run is expected since before the object was instantiated, so InstantiateClass
    // must not run the constructor itself. The base count also rises by one only: the object's own
    // constructor chains to its base, and a separate call for the base class would count twice.
    EXPECT_EQ(nullptr, RunDefaultConstructor(counted));
    EXPECT_EQ(ownBefore + 1, runs("ownRuns"));
    EXPECT_EQ(baseBefore + 1, runs("baseRuns"));
    EXPECT_EQ(7, ScriptTest::FieldValue<int>(counted, "value"));

    MonoObject* throwing = Manager().InstantiateClass(ScriptClass("ThrowingConstructor"));
    MonoException* exception = RunDefaultConstructor(throwing);
    ASSERT_NE(nullptr, exception);
    // The recorder starts after the first throwing run, which hands its exception back to the
    // caller, so the single entry belongs to the logged variant.
    LogRecorder recorder;
    RunDefaultConstructorLogged(throwing);
    ASSERT_EQ(1u, recorder.Size());
    EXPECT_EQ("NotSupportedException: no construction", recorder.Entries()[0].message);
    EXPECT_EQ(LogType_Exception, recorder.Entries()[0].type);
    EXPECT_EQ(nullptr, RunDefaultConstructor(NULL));
}

TEST(ScriptingUtility, TrackedWrappersPointAtTheirRecordUntilItGoes)
{
    MonoClass* curve = EngineClass("AnimationCurve");
    MonoClassField* pointer = mono_class_get_field_from_name(curve, "m_Ptr");
    TrackedReferenceBase* record = new TrackedReferenceBase();
    MonoObject* wrapper = GetOrCreateTrackedWrapper(record, curve);
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(wrapper, GetOrCreateTrackedWrapper(record, curve));
    void* stored = NULL;
    mono_field_get_value(wrapper, pointer, &stored);
    EXPECT_EQ(record, stored);

    // Pinned before the record is deleted, because the field is read once more afterwards.
    // Deleting the record must null the wrapper's pointer, or scripts would keep the address of
    // freed memory.
    PinnedObject kept(wrapper);
    delete record;
    mono_field_get_value(kept.Get(), pointer, &stored);
    EXPECT_EQ(nullptr, stored);

    // Without a class no wrapper can be made, and the record must not be left holding a handle.
    TrackedReferenceBase empty;
    EXPECT_EQ(nullptr, GetOrCreateTrackedWrapper(&empty, NULL));
    EXPECT_EQ(0u, empty.m_MonoObjectHandle);
}
