/*
 * Checks which fields of managed script objects are serialized and in what byte form. One walk
 * over the fields is driven with four kinds of transfer: Write and Read produce and consume
 * streams, BuildTree describes the layout, and Remap visits object references. Most cases compare
 * exact bytes or write, read into a blank object and write again. The fixtures install global log
 * and curve hooks in SetUp and remove them in TearDown; the captured messages and curve calls live
 * in file-level vectors that must be emptied before each test. Two further fixtures cover curve
 * fields, first with a small fake curve and then with the real one.
 */
#include <limits.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Animation/AnimationCurve.h"
#include "Runtime/Animation/AnimationCurveScriptFields.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoScriptFields.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/MonoBehaviour/BehaviourTestSupport.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

namespace
{
typedef std::vector<UInt8> Bytes;

// Filled by CaptureLog while the fixture's hook is installed. Tests that expect silence check that
// it is empty, so it has to be cleared between cases.
std::vector<std::string> s_Logged;

void CaptureLog(const std::string& message, std::string&, std::string&, int, std::string&, int&, int, int)
{
    s_Logged.push_back(message);
}

const ScriptTest::TestScripts kFieldScripts = { "ScriptFieldTestScripts.dll", "Tests/Runtime/ScriptFields/Managed", "FieldScripts" };

// The field scripts join the manager's assemblies (copied next to the others and reloaded), so
// their serializable classes are admitted like those of a game's scripts.
MonoImage* FieldScriptsImage()
{
    // Kept for the whole process, so the copy and the assembly reload happen on the first call
    // only.
    static MonoImage* s_Image = NULL;
    if (s_Image == NULL)
    {
        std::string built = AppendPathName(TestBuildFolder(), kFieldScripts.buildFolder);
        CopyTestFile(AppendPathName(built, kFieldScripts.assembly), AppendPathName("Managed", kFieldScripts.assembly));
        MonoManager& manager = GetMonoManager();
        // The name is appended to the existing list, not put in its place, so the assemblies
        // already registered stay available and keep their indices.
        std::vector<std::string> names = manager.GetAssemblyNames();
        names.push_back(kFieldScripts.assembly);
        manager.SetAssemblyNames(names);
        EXPECT_EQ(MonoManager::kEverythingLoaded, manager.ReloadAssembly(manager.GetAvailableAssemblyMask()));
        // The new assembly was added last, so its image sits at index size - 1: with three names
        // before the call, it is number 3.
        s_Image = manager.GetImage((int)names.size() - 1);
        EXPECT_NE(nullptr, s_Image);
    }
    return s_Image;
}

MonoClass* FieldClass(const char* name)
{
    MonoClass* klass = mono_class_from_name(FieldScriptsImage(), kFieldScripts.nameSpace, name);
    EXPECT_NE(nullptr, klass) << name;
    return klass;
}

MonoObject* NewConstructed(const char* name)
{
    MonoObject* object = mono_object_new(mono_domain_get(), FieldClass(name));
    // Running the constructor is what gives the fields their initial values; the expected bytes in
    // the tests depend on those.
    RunDefaultConstructorLogged(object);
    return object;
}

// A plain object of the class: field initializers not run, every field zero.
MonoObject* NewBlank(const char* name)
{
    // Read tests start from such an object so that a value found afterwards must have come from
    // the stream and not from an initializer.
    return mono_object_new(mono_domain_get(), FieldClass(name));
}

const CommonScriptingClasses& Common()
{
    return GetMonoManager().GetCommonClasses();
}

// Serializes the object's fields and returns the raw bytes. The object can change on the way: null
// nested objects, lists and curves may be replaced by new ones, which several tests check after
// calling this.
Bytes Write(MonoObject* object)
{
    dynamic_array<UInt8> data;
    MemoryCacheWriter memory(data);
    StreamWriteTransfer transfer;
    transfer.GetCachedWriter().BeginWriting(memory);
    TransferScriptInstance(transfer, object, mono_object_get_class(object), Common());
    // Writing has to be completed before the bytes are copied out of data, because the cached
    // writer may still hold some of them.
    EXPECT_TRUE(transfer.GetCachedWriter().CompleteWriting());
    return Bytes(data.begin(), data.end());
}

// The number of bytes consumed.
size_t Read(MonoObject* object, const Bytes& bytes)
{
    // The memory reader works on a dynamic_array, so the bytes are copied into one that stays
    // alive until reading has ended.
    dynamic_array<UInt8> data;
    for (UInt8 b : bytes)
        data.push_back(b);
    MemoryCacheReader memory(data);
    StreamReadTransfer transfer;
    transfer.GetCachedReader().BeginReading(memory, 0, data.size());
    TransferScriptInstance(transfer, object, mono_object_get_class(object), Common());
    // Callers compare the result with the stream length: equality proves that reader and writer
    // agree on the layout, and a damaged stream may never give more than it holds.
    return transfer.GetCachedReader().EndReading();
}

void BuildTree(MonoObject* object, TypeTree& tree)
{
    TypeTreeTransfer transfer(tree, 0, NULL, 0);
    // The field walk only emits the fields themselves, so an enclosing node is opened first to
    // give them a common parent, and closed again afterwards.
    transfer.BeginTransfer("Base", "MonoBehaviour", NULL, 0);
    TransferScriptInstance(transfer, object, mono_object_get_class(object), Common());
    transfer.EndTransfer();
}

std::vector<std::string> ChildNames(const TypeTree& tree)
{
    // The Base node may be the tree itself or its first child. If the first child is named Base,
    // its children are listed; otherwise the tree's own are. A tree that is Base with a first
    // field "visible" therefore yields its own fields.
    const TypeTree& root = tree.m_Children.empty() ? tree : tree.m_Children.front();
    const TypeTree& base = root.m_Name == "Base" ? root : tree;
    std::vector<std::string> names;
    for (const TypeTree& child : base)
        names.push_back(child.m_Name);
    return names;
}

const TypeTree& BaseNode(const TypeTree& tree)
{
    // Makes the same choice as ChildNames but returns the node, so that FindDescendant paths can
    // start at the field names. A tree without children is returned as it is.
    return tree.m_Children.empty() || tree.m_Name == "Base" ? tree : tree.m_Children.front();
}

void Invoke(MonoObject* object, const char* method)
{
    MonoMethod* m = mono_class_get_method_from_name(mono_object_get_class(object), method, 0);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(nullptr, m) << method;
    mono_runtime_invoke(m, object, NULL, NULL);
}

// Builds the little-endian stream form of 32-bit values. For example 300, which is 0x12C, becomes
// 2C 01 00 00.
Bytes Ints(std::initializer_list<SInt32> values)
{
    Bytes bytes;
    for (SInt32 v : values)
        for (int i = 0; i < 4; i++)
            bytes.push_back((UInt8)((UInt32)v >> (8 * i)));
    return bytes;
}

MonoArray* ArrayOf(MonoObject* object, const char* name)
{
    return ScriptTest::FieldValue<MonoArray*>(object, name);
}

// A behaviour on the game object whose script is the field-script class.
MonoBehaviour* AddFieldBehaviour(Vorna::GameObject* gameObject, const char* className)
{
    // Loads the assembly first, so that the class exists by the time the script object that names
    // it is used.
    FieldScriptsImage();
    MonoScript* script = ScriptTest::NewScript(kFieldScripts, className);
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
    behaviour->SetScript(PPtr<MonoScript>(script));
    gameObject->AddComponentInternal(behaviour);
    return behaviour;
}

// Records every reference with its flags and maps the "from" object to the "to" object.
struct SwapFunctor : GenerateIDFunctor
{
    // With both IDs left at 0 the functor maps null to null and changes nothing, which suits tests
    // that only want to know what was visited.
    SInt32 from = 0;
    SInt32 to = 0;
    std::vector<std::pair<SInt32, TransferMetaFlags> > seen;
    SInt32 GenerateInstanceID(SInt32 instanceID, TransferMetaFlags metaFlags) override
    {
        // Recorded before mapping, so seen holds the original IDs, and a second pass appends to
        // the first one's entries.
        seen.push_back(std::make_pair(instanceID, metaFlags));
        return instanceID == from ? to : instanceID;
    }
};

// Runs the reference walk over the object. With writeBack false the functor sees each reference
// but the fields keep their values; with true the IDs it returns are stored.
void Remap(MonoObject* object, SwapFunctor& functor, bool writeBack)
{
    PPtrRemapTransfer transfer(0, writeBack);
    transfer.SetGenerateIDFunctor(&functor);
    TransferScriptInstance(transfer, object, mono_object_get_class(object), Common());
}

class ScriptFieldsTest : public BehaviourTestBase
{
protected:
    void SetUp() override
    {
        BehaviourTestBase::SetUp();
        // Cleared after the base set-up, so messages from that phase do not count against the
        // test.
        s_Logged.clear();
        SetLogMessageHook(&CaptureLog);
    }
    void TearDown() override
    {
        // The hook is global and is removed before the base class tears down, so messages from
        // then on are no longer captured.
        SetLogMessageHook(NULL);
        BehaviourTestBase::TearDown();
    }
};

TEST_F(ScriptFieldsTest, StreamFormsOfSingleFields)
{
    struct Case { const char* script; Bytes bytes; };
    // The bool takes one byte plus three of padding so that the int 0x01020304 starts at offset 4.
    // The double is 1.5, whose high bytes 3F F8 come last. The color is four plain bytes in order.
    const Case cases[] = {
        { "BoolThenInt", { 1, 0, 0, 0, 4, 3, 2, 1 } },
        { "OnlyDouble", { 0, 0, 0, 0, 0, 0, 0xF8, 0x3F } },
        { "OnlyColor32", { 1, 2, 3, 4 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, Write(NewConstructed(c.script))) << c.script;
}

// A field of an unsupported enum type is skipped with one message. Stream and type tree must both
// leave it out, since a node without bytes would make the described layout disagree with the data.
TEST_F(ScriptFieldsTest, UnsupportedFieldsTakeNoBytesAndEnumsOnInt16AreReported)
{
    struct Case { const char* script; const char* message; };
    const Case cases[] = {
        { "ShortEnumField", "Unsupported enum type: small" },
        { "Unsupported", "Unsupported enum type: smalls" },
    };
    for (const Case& c : cases)
    {
        s_Logged.clear();
        MonoObject* object = NewConstructed(c.script);
        EXPECT_TRUE(Write(object).empty()) << c.script;
        // Checked before BuildTree runs, because that walks the same fields and could log again.
        ASSERT_EQ(1u, s_Logged.size()) << c.script;
        EXPECT_EQ(c.message, s_Logged[0]);
        TypeTree tree;
        BuildTree(object, tree);
        EXPECT_TRUE(ChildNames(tree).empty()) << c.script;
    }
}

TEST_F(ScriptFieldsTest, OnlyPublicAndMarkedFieldsCount)
{
    MonoObject* object = NewConstructed("Selection");
    // Two ints, 1 for visible and 2 for marked. Any further field taken in by mistake would
    // lengthen the stream.
    EXPECT_EQ((Bytes { 1, 0, 0, 0, 2, 0, 0, 0 }), Write(object));
    TypeTree tree;
    BuildTree(object, tree);
    EXPECT_EQ((std::vector<std::string> { "visible", "marked" }), ChildNames(tree));
}

TEST_F(ScriptFieldsTest, BaseFieldsComeFirstAndPrivateNeedsTheAttributePerClass)
{
    MonoObject* object = NewConstructed("PrivateDerived");
    // The two ints are 21 and then 23, eight bytes in all, so both the order across the class
    // hierarchy and the absence of other fields are fixed here.
    EXPECT_EQ((Bytes { 21, 0, 0, 0, 23, 0, 0, 0 }), Write(object));
}

// Compares the type name and the low flag bits of each kind of field. The single-byte fields flag
// and small carry 0x900 where the others have 0x800; byteEnum is also a UInt8 node but stays at
// 0x800.
TEST_F(ScriptFieldsTest, TypeTreeNodesOfFields)
{
    MonoObject* object = NewConstructed("Everything");
    TypeTree tree;
    BuildTree(object, tree);
    const TypeTree& base = BaseNode(tree);
    struct Case { const char* field; const char* type; UInt32 flags; };
    const Case cases[] = {
        { "flag", "UInt8", 0x900 }, { "small", "UInt8", 0x900 }, { "number", "int", 0x800 },
        { "single", "float", 0x800 }, { "wide", "double", 0x800 }, { "text", "string", 0x800 },
        { "v3", "Vector3f", 0x800 }, { "rect", "Rectf", 0x800 }, { "matrix", "Matrix4x4f", 0x800 },
        { "bounds", "AABB", 0x800 }, { "color32", "ColorRGBA", 0x800 }, { "mask", "BitField", 0x800 },
        { "byteEnum", "UInt8", 0x800 }, { "intEnum", "int", 0x800 },
    };
    for (const Case& c : cases)
    {
        const TypeTree* node = base.FindDescendant(c.field);
        ASSERT_NE(nullptr, node) << c.field;
        EXPECT_EQ(c.type, node->m_Type) << c.field;
        // The mask keeps the low twelve bits, so a higher flag cannot disturb the comparison.
        // Alignment is checked separately below.
        EXPECT_EQ(c.flags, node->m_MetaFlag & 0xFFF) << c.field;
    }
    EXPECT_EQ(8, base.FindDescendant("wide")->m_ByteSize);
    EXPECT_NE(0u, base.FindDescendant("flag")->m_MetaFlag & kAlignBytesFlag);
}

TEST_F(ScriptFieldsTest, ReferenceFieldsArePPtrsOfTheManagedClass)
{
    MonoObject* object = NewConstructed("WithReference");
    // Two null references of eight bytes each, a file ID and a path ID of four bytes apiece.
    EXPECT_EQ(Bytes(16, 0), Write(object));
    TypeTree tree;
    BuildTree(object, tree);
    const TypeTree& base = BaseNode(tree);
    const TypeTree* view = base.FindDescendant("view");
    ASSERT_NE(nullptr, view);
    // The dollar sign precedes the managed class name, so the node names the type declared by the
    // script field.
    EXPECT_EQ("PPtr<$Camera>", view->m_Type);
    ASSERT_EQ(2u, view->GetChildCount());
    EXPECT_EQ("m_FileID", view->m_Children.front().m_Name);
    EXPECT_EQ("m_PathID", view->m_Children.back().m_Name);
}

TEST_F(ScriptFieldsTest, WriteReadWriteGivesIdenticalBytes)
{
    MonoObject* source = NewConstructed("Everything");
    Bytes first = Write(source);
    // Every field starts at zero, so the second write can only match the first if reading restored
    // each value.
    MonoObject* fresh = NewBlank("Everything");
    EXPECT_EQ(first.size(), Read(fresh, first));
    EXPECT_EQ(first, Write(fresh));
    EXPECT_EQ(-5, ScriptTest::FieldValue<int>(fresh, "number"));
    EXPECT_EQ(-7.125, ScriptTest::FieldValue<double>(fresh, "wide"));
    MonoString* text = ScriptTest::FieldValue<MonoString*>(fresh, "text");
    EXPECT_EQ("hello", ScriptingStringToStdString(text));
    // 300 does not fit in a byte, so an enum narrowed to eight bits would come back as 44.
    EXPECT_EQ(300, ScriptTest::FieldValue<int>(fresh, "intEnum"));
    EXPECT_TRUE(s_Logged.empty());
}

// Cuts and corrupts valid streams and requires that reading stays within the data and leaves an
// object that can still be written. The fixed seed makes a failing round repeatable.
TEST_F(ScriptFieldsTest, TruncatedOrRandomStreamsDoNotCrash)
{
    for (const char* script : { "Everything", "AllArrays", "References" })
    {
        Bytes valid = Write(NewConstructed(script));
        unsigned seed = 12345;
        for (int round = 0; round < 200; round++)
        {
            Bytes bytes = valid;
            // A linear congruential step; unsigned arithmetic wraps, so the sequence is the same
            // on every platform with 32-bit unsigned.
            seed = seed * 1103515245u + 12345u;
            // The length ranges from 0 up to and including the full size, so empty and uncut
            // streams both occur.
            bytes.resize((seed >> 8) % (valid.size() + 1));
            for (size_t i = 0; i < bytes.size(); i++)
            {
                seed = seed * 1103515245u + 12345u;
                // About one byte in eight is replaced. The higher bits are used because the low
                // bits of such a generator have short periods.
                if ((seed >> 16) % 8 == 0)
                    bytes[i] = (UInt8)(seed >> 24);
            }
            MonoObject* object = NewBlank(script);
            EXPECT_LE(Read(object, bytes), bytes.size());
            // Writing afterwards touches whatever the damaged read left in the fields.
            Write(object);
        }
    }
}

TEST_F(ScriptFieldsTest, NestedClassIsFilledWrittenAndNeverNestsItself)
{
    MonoObject* object = NewConstructed("WithNested");
    // The string is its length 2, the letters i and n, and two padding bytes, which brings the int
    // 32 to offset 12.
    EXPECT_EQ((Bytes { 31, 0, 0, 0, 2, 0, 0, 0, 'i', 'n', 0, 0, 32, 0, 0, 0 }), Write(object));
    EXPECT_NE(nullptr, ScriptTest::FieldValue<MonoObject*>(object, "inner"));
    TypeTree tree;
    BuildTree(object, tree);
    const TypeTree* inner = BaseNode(tree).FindDescendant("inner");
    ASSERT_NE(nullptr, inner);
    EXPECT_EQ("Inner", inner->m_Type);
    EXPECT_EQ(0x800u, inner->m_MetaFlag & 0xFFF);
    // A field of its own class is left out; following it would describe Inner inside Inner without
    // end.
    EXPECT_EQ(nullptr, BaseNode(tree).FindDescendant("inner.self"));
    EXPECT_NE(nullptr, BaseNode(tree).FindDescendant("inner.label"));
}

// Seven full levels give two ints each and the last gives one, 7 * 2 + 1 = 15 ints or 60 bytes.
// Fields declared after the nested one are lost at the level where the walk stops.
TEST_F(ScriptFieldsTest, NestingStopsAtTheEighthLevel)
{
    // Levels 1 to 7 give level and tail; level 8 stops at its nested field, before its tail.
    EXPECT_EQ(15u * 4u, Write(NewConstructed("DeepChain")).size());
}

TEST_F(ScriptFieldsTest, ArrayAndListStreamForms)
{
    // A count of 3, one byte per bool and a single padding byte after the last element.
    EXPECT_EQ((Bytes { 3, 0, 0, 0, 1, 0, 1, 0 }), Write(NewConstructed("BoolArray")));

    MonoObject* nullArray = NewConstructed("NullIntArray");
    // A null array is written like an empty one, as a count of 0. The difference is lost in the
    // stream, so reading gives an empty array, never null.
    EXPECT_EQ(Ints({ 0 }), Write(nullArray));
    MonoObject* fresh = NewBlank("NullIntArray");
    Read(fresh, Ints({ 0 }));
    ASSERT_NE(nullptr, ArrayOf(fresh, "numbers"));
    EXPECT_EQ(0u, mono_array_length(ArrayOf(fresh, "numbers")));

    MonoObject* list = NewConstructed("IntList");
    // The list gets its items from a script method, so the count written is that of a list filled
    // the normal way.
    Invoke(list, "Fill");
    Bytes bytes = Write(list);
    // Count 3 with its items 5, 6 and 7, followed by the count 0 of the null list.
    EXPECT_EQ(Ints({ 3, 5, 6, 7, 0 }), bytes);
    // The null list was replaced by a new one during the write, so writing is not free of side
    // effects on the object.
    EXPECT_NE(nullptr, ScriptTest::FieldValue<MonoObject*>(list, "missing"));
    MonoObject* readList = NewBlank("IntList");
    EXPECT_EQ(bytes.size(), Read(readList, bytes));
    MonoObject* items = ScriptTest::FieldValue<MonoObject*>(readList, "items");
    ASSERT_NE(nullptr, items);
    // Reading sizes the backing array to exactly the three items. Both _items and _size have to be
    // set, because the list takes its length from _size and not from the array.
    EXPECT_EQ(3u, mono_array_length(ArrayOf(items, "_items")));
    EXPECT_EQ(3, ScriptTest::FieldValue<int>(items, "_size"));
}

// Elements are found under the path Array.data. For serializable classes the class name stands on
// the array's own node and the elements are called Generic Mono, while other arrays shown here use
// vector on the outside.
TEST_F(ScriptFieldsTest, ArrayTypeTreeNodes)
{
    TypeTree tree;
    BuildTree(NewConstructed("AllArrays"), tree);
    const TypeTree& base = BaseNode(tree);
    struct Case { const char* path; const char* type; };
    const Case cases[] = {
        { "ints", "vector" }, { "ints.Array.data", "int" }, { "bools.Array.data", "UInt8" },
        { "texts.Array.data", "string" }, { "colors32.Array.data", "ColorRGBA" },
        { "cameras.Array.data", "PPtr<$Camera>" }, { "inners", "Inner" }, { "inners.Array.data", "Generic Mono" },
        { "inners.Array.data.label", "string" }, { "innerList.Array.data", "Generic Mono" }, { "names.Array.data", "string" },
    };
    for (const Case& c : cases)
    {
        const TypeTree* node = base.FindDescendant(c.path);
        ASSERT_NE(nullptr, node) << c.path;
        EXPECT_EQ(c.type, node->m_Type) << c.path;
    }
    // The bool array carries 0x900, like a single bool field, and the int array 0x800.
    EXPECT_EQ(0x900u, base.FindDescendant("bools")->m_MetaFlag & 0xFFF);
    EXPECT_EQ(0x800u, base.FindDescendant("ints")->m_MetaFlag & 0xFFF);
}

TEST_F(ScriptFieldsTest, ArraysWriteReadWriteGivesIdenticalBytes)
{
    MonoObject* source = NewConstructed("AllArrays");
    Bytes first = Write(source);
    // Checked after the write, when each class element has to exist because its fields were
    // written.
    EXPECT_NE(nullptr, mono_array_get(ArrayOf(source, "inners"), MonoObject*, 0));
    MonoObject* fresh = NewBlank("AllArrays");
    EXPECT_EQ(first.size(), Read(fresh, first));
    EXPECT_EQ(first, Write(fresh));
    EXPECT_EQ(99, ScriptTest::FieldValue<int>(fresh, "last"));
    EXPECT_TRUE(s_Logged.empty());
}

// Reading into an array that already has the right length fills the existing elements in place, so
// references held elsewhere to those elements stay valid.
TEST_F(ScriptFieldsTest, ClassArrayOfTheSameLengthKeepsItsElements)
{
    MonoObject* object = NewConstructed("AllArrays");
    Bytes bytes = Write(object);
    // Fetched after the write, which may have put new objects where elements were null; taken
    // earlier it could be null.
    MonoObject* element = mono_array_get(ArrayOf(object, "inners"), MonoObject*, 1);
    Read(object, bytes);
    EXPECT_EQ(element, mono_array_get(ArrayOf(object, "inners"), MonoObject*, 1));
}

// CountedArrays consists of four arrays, so four zero counts form a complete stream of 16 bytes.
// One count at a time is damaged, and the array behind it must end up null or empty instead of
// being allocated at the claimed size.
TEST_F(ScriptFieldsTest, DamagedCountsReadAsEmptyArrays)
{
    // Negative values, the two extremes, and 1000, which looks plausible but exceeds what the at
    // most 12 remaining bytes can hold.
    const SInt32 counts[] = { -1, INT_MIN, INT_MAX, 1000 };
    for (SInt32 count : counts)
    {
        // In stream order, so that index i names the array whose count is values[i].
        const char* fields[] = { "numbers", "cameras", "inners", "texts" };
        for (int damaged = 0; damaged < 4; damaged++)
        {
            std::vector<SInt32> values(4, 0);
            values[damaged] = count;
            Bytes bytes = Ints({ values[0], values[1], values[2], values[3] });
            MonoObject* object = NewBlank("CountedArrays");
            Read(object, bytes);
            MonoArray* array = ArrayOf(object, fields[damaged]);
            EXPECT_TRUE(array == NULL || mono_array_length(array) == 0) << fields[damaged] << " " << count;
        }
    }
}

TEST_F(ScriptFieldsTest, ReferenceOfAnotherClassIsStoredAsNull)
{
    Vorna::GameObject* go = NewActive("referenced");
    // The managed wrapper is created before reading, so the target field can be compared with it
    // by identity.
    MonoObject* wrapper = ObjectToScriptingObject(go);
    ASSERT_NE(nullptr, wrapper);
    SInt32 id = go->GetInstanceID();
    MonoObject* object = NewBlank("WithReference");
    // Both references get the ID of a game object. The view field expects a camera and rejects it;
    // the target field accepts it.
    Read(object, Ints({ id, 0, id, 0 }));
    EXPECT_EQ(nullptr, ScriptTest::FieldValue<MonoObject*>(object, "view"));
    EXPECT_EQ(wrapper, ScriptTest::FieldValue<MonoObject*>(object, "target"));
    // The rejected ID is gone for good: the next write gives zeros for view, not the ID that was
    // read.
    EXPECT_EQ(Ints({ 0, 0, id, 0 }), Write(object));
}

// Goes through the whole component instead of the bare field walk, so it also covers how the
// script fields are joined to the behaviour's own data, in the stream and in the type tree.
TEST_F(ScriptFieldsTest, BehaviourCarriesItsScriptFieldsAfterItsOwn)
{
    Vorna::GameObject* go = NewActive("holder");
    MonoBehaviour* source = AddFieldBehaviour(go, "AllArrays");
    // The script fields live in the managed instance; without one the two streams could match
    // while containing none of them.
    ASSERT_NE(nullptr, source->GetInstance());
    dynamic_array<UInt8> first;
    SerializeObjectToBytes(*source, first);

    MonoBehaviour* target = AddFieldBehaviour(NewActive("copy"), "AllArrays");
    // The target sits on another game object but takes over the source's data, including its own
    // fields, so the second stream must equal the first byte for byte.
    DeserializeObjectFromBytes(*target, first);
    dynamic_array<UInt8> second;
    SerializeObjectToBytes(*target, second);
    EXPECT_TRUE(first.size() == second.size() && std::equal(first.begin(), first.end(), second.begin()));
    EXPECT_EQ(99, ScriptTest::FieldValue<int>(target->GetInstance(), "last"));

    TypeTree tree;
    BuildTypeTree(*source, tree);
    const TypeTree& base = BaseNode(tree);
    EXPECT_NE(nullptr, base.FindDescendant("m_Script"));
    EXPECT_NE(nullptr, base.FindDescendant("ints"));
    EXPECT_NE(nullptr, base.FindDescendant("last"));
}

// Places the same reference in a plain field, an array and a class inside an array, then remaps
// twice: a visit that must change nothing and a pass that stores the replacement.
TEST_F(ScriptFieldsTest, RemapVisitsAndReplacesEveryReference)
{
    MonoObject* first = ObjectToScriptingObject(NewActive("first"));
    MonoObject* second = ObjectToScriptingObject(NewActive("second"));
    MonoObject* object = NewConstructed("References");
    ScriptTest::SetObjectField(object, "single", first);
    MonoArray* many = mono_array_new(mono_domain_get(), mono_object_get_class(first), 2);
    // Only the first of two slots is set; the null in the second is needed for the count of visits
    // below.
    mono_array_setref(many, 0, first);
    ScriptTest::SetObjectField(object, "many", (MonoObject*)many);
    MonoClass* holderClass = FieldClass("Holder");
    MonoArray* holders = mono_array_new(mono_domain_get(), holderClass, 1);
    MonoObject* holder = NewConstructed("Holder");
    ScriptTest::SetObjectField(holder, "inside", first);
    mono_array_setref(holders, 0, holder);
    ScriptTest::SetObjectField(object, "holders", (MonoObject*)holders);

    SwapFunctor functor;
    functor.from = GetScriptingWrapperInstanceID(first);
    functor.to = GetScriptingWrapperInstanceID(second);
    Remap(object, functor, false);
    // One visit for single, two for many with its null included, and one for inside: 1 + 2 + 1.
    // The list listed has no elements and adds none.
    ASSERT_EQ(4u, functor.seen.size());
    for (const auto& entry : functor.seen)
        EXPECT_NE(0, entry.second & 0x800);
    EXPECT_EQ(first, ScriptTest::FieldValue<MonoObject*>(object, "single"));

    Remap(object, functor, true);
    EXPECT_EQ(second, ScriptTest::FieldValue<MonoObject*>(object, "single"));
    EXPECT_EQ(second, mono_array_get(ArrayOf(object, "many"), MonoObject*, 0));
    // ID 0 is not the one being swapped, so the null slot stays null.
    EXPECT_EQ(nullptr, mono_array_get(ArrayOf(object, "many"), MonoObject*, 1));
    EXPECT_EQ(second, ScriptTest::FieldValue<MonoObject*>(holder, "inside"));
    // The remap pass also creates missing lists, just as writing does.
    EXPECT_NE(nullptr, ScriptTest::FieldValue<MonoObject*>(object, "listed"));
}

// Stands for the animation layer's curve: a key count, a level and a tag byte.
struct FakeCurve
{
    SInt32 keys = 0;
    float level = 0;
    UInt8 tag = 0;
    // Not part of the stream. The read hook clears it, which lets a test see that cached data was
    // invalidated after a read.
    bool cacheValid = true;
};

// One entry per hook call; kind is w for write, r for read and t for type tree. The name is
// copied, so an entry does not rely on the caller's pointer.
struct CurveHookCall
{
    char kind;
    void* curve;
    std::string name;
    TransferMetaFlags flags;
};

std::vector<CurveHookCall> s_CurveCalls;

// Hooks can be called with a null curve. The caller supplies the placeholder, which must outlive
// the returned reference.
FakeCurve& CurveOrDefault(void* curve, FakeCurve& placeholder)
{
    return curve != NULL ? *static_cast<FakeCurve*>(curve) : placeholder;
}

// Write, read and type tree hooks share this one list of members, so their order cannot drift
// apart. The stream form is 4 + 4 + 1 = 9 bytes with no padding after the tag.
template<class TransferFunction>
void TransferFakeCurveMembers(FakeCurve& curve, TransferFunction& transfer)
{
    transfer.Transfer(curve.keys, "m_Curve", 1);
    transfer.Transfer(curve.level, "m_PreInfinity", 1);
    transfer.Transfer(curve.tag, "m_PostInfinity", 1);
}

void WriteFakeCurve(void* curve, StreamWriteTransfer& transfer, const char* name, TransferMetaFlags flags)
{
    s_CurveCalls.push_back({ 'w', curve, name, flags });
    FakeCurve placeholder;
    TransferFakeCurveMembers(CurveOrDefault(curve, placeholder), transfer);
}

void ReadFakeCurve(void* curve, StreamReadTransfer& transfer, const char* name, TransferMetaFlags flags)
{
    s_CurveCalls.push_back({ 'r', curve, name, flags });
    FakeCurve placeholder;
    FakeCurve& target = CurveOrDefault(curve, placeholder);
    TransferFakeCurveMembers(target, transfer);
    // Mirrors what a curve with cached evaluation data has to do once its keys have been replaced.
    target.cacheValid = false;
}

void FakeCurveTypeTree(void* curve, TypeTreeTransfer& transfer, const char* name, TransferMetaFlags flags)
{
    s_CurveCalls.push_back({ 't', curve, name, flags });
    FakeCurve placeholder;
    transfer.BeginTransfer(name, "AnimationCurve", NULL, flags);
    // The version applies to the node just opened, so it has to be set between BeginTransfer and
    // EndTransfer.
    transfer.SetVersion(2);
    TransferFakeCurveMembers(CurveOrDefault(curve, placeholder), transfer);
    transfer.EndTransfer();
}

const AnimationCurveFieldHooks kFakeCurveHooks = { WriteFakeCurve, ReadFakeCurve, FakeCurveTypeTree };

MonoClass* EngineCurveClass()
{
    MonoClass* klass = Common().GetClass(CommonScriptingClasses::kAnimationCurve);
    EXPECT_NE(nullptr, klass);
    return klass;
}

// m_Ptr is the managed field that holds the native curve's address; the tests read and replace it
// directly.
MonoClassField* CurvePointerField()
{
    MonoClassField* field = mono_class_get_field_from_name(EngineCurveClass(), "m_Ptr");
    EXPECT_NE(nullptr, field);
    return field;
}

void* NativeOf(MonoObject* managedCurve)
{
    void* native = NULL;
    mono_field_get_value(managedCurve, CurvePointerField(), &native);
    return native;
}

// The engine's managed curve pointing at a curve the test owns.
MonoObject* ManagedCurveOf(FakeCurve* curve)
{
    MonoObject* managed = mono_object_new(mono_domain_get(), EngineCurveClass());
    RunDefaultConstructorLogged(managed);
    // For a field that is not an object reference Mono wants the address of the value, hence the
    // pointer to the pointer. It is set after the constructor has run, so the constructor cannot
    // overwrite it.
    mono_field_set_value(managed, CurvePointerField(), &curve);
    return managed;
}

class ScriptCurveFieldsTest : public ScriptFieldsTest
{
protected:
    void SetUp() override
    {
        ScriptFieldsTest::SetUp();
        s_CurveCalls.clear();
        // Replaces the global hook table for the length of a test, so each curve transfer is
        // recorded in s_CurveCalls.
        SetAnimationCurveFieldHooks(&kFakeCurveHooks);
    }
    void TearDown() override
    {
        SetAnimationCurveFieldHooks(NULL);
        // No managed curve may keep pointing at the test's memory once the test has ended.
        for (UInt32 handle : m_Curves)
        {
            // The curves are locals of the test body and no longer exist at this point. The handle
            // still keeps its managed object alive, so the pointer can be cleared before the
            // handle is freed.
            void* none = NULL;
            mono_field_set_value(mono_gchandle_get_target(handle), CurvePointerField(), &none);
            mono_gchandle_free(handle);
        }
        m_Curves.clear();
        ScriptFieldsTest::TearDown();
    }
    // Returns a WithCurve object whose curve field leads to the given native curve, which stays
    // owned by the caller. Pass constructed as false for a reader, so that the fields before and
    // after start at zero.
    MonoObject* WithCurve(FakeCurve* curve, bool constructed = true)
    {
        MonoObject* object = constructed ? NewConstructed("WithCurve") : NewBlank("WithCurve");
        MonoObject* managed = ManagedCurveOf(curve);
        m_Curves.push_back(mono_gchandle_new(managed, true));
        ScriptTest::SetObjectField(object, "curve", managed);
        return object;
    }

    // Pinned handles of the managed curves made by WithCurve.
    std::vector<UInt32> m_Curves;
};

const Bytes kBefore = { 1, 0, 0, 0 };
// The count 3, the float 1.5 (0x3FC00000, low byte first) and the tag 9.
const Bytes kCurveBytes = { 3, 0, 0, 0, 0, 0, 0xC0, 0x3F, 9 };
// The int 0x0A0B0C0D. Four different bytes reveal a stream that has slipped by even one position.
const Bytes kAfter = { 0x0D, 0x0C, 0x0B, 0x0A };

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(ScriptCurveFieldsTest, CurveBytesSitBetweenTheNeighbouringFields)
{
    FakeCurve curve;
    curve.keys = 3;
    curve.level = 1.5f;
    curve.tag = 9;
    MonoObject* object = WithCurve(&curve);
    // 4 + 9 + 4 = 17 bytes. The following int starts at offset 13, so the walk adds no alignment
    // of its own after a curve.
    EXPECT_EQ(Concat({ kBefore, kCurveBytes, kAfter }), Write(object));
    ASSERT_EQ(1u, s_CurveCalls.size());
    EXPECT_EQ('w', s_CurveCalls[0].kind);
    EXPECT_EQ(&curve, s_CurveCalls[0].curve);
    EXPECT_EQ("curve", s_CurveCalls[0].name);
    EXPECT_EQ(0x800, s_CurveCalls[0].flags);
}

TEST_F(ScriptCurveFieldsTest, ReadFillsTheNativeCurveAndWritesBackTheSameBytes)
{
    FakeCurve source;
    source.keys = 3;
    source.level = 1.5f;
    source.tag = 9;
    Bytes first = Write(WithCurve(&source));

    FakeCurve target;
    MonoObject* fresh = WithCurve(&target, false);
    // Remembered before the read, to show afterwards that the native curve is filled through the
    // existing managed object and no new one is put in the field.
    MonoObject* managed = ScriptTest::FieldValue<MonoObject*>(fresh, "curve");
    EXPECT_EQ(first.size(), Read(fresh, first));
    EXPECT_EQ(3, target.keys);
    EXPECT_EQ(1.5f, target.level);
    EXPECT_EQ(9, target.tag);
    EXPECT_FALSE(target.cacheValid);
    EXPECT_EQ(0x0A0B0C0D, ScriptTest::FieldValue<int>(fresh, "after"));
    EXPECT_EQ(managed, ScriptTest::FieldValue<MonoObject*>(fresh, "curve"));
    EXPECT_EQ(first, Write(fresh));
    EXPECT_TRUE(s_Logged.empty());
}

TEST_F(ScriptCurveFieldsTest, TypeTreeHasTheCurveNodeInFieldOrder)
{
    FakeCurve curve;
    TypeTree tree;
    BuildTree(WithCurve(&curve), tree);
    // The order matters as much as the names, since the tree describes a stream that is read from
    // front to back.
    EXPECT_EQ((std::vector<std::string> { "before", "curve", "after" }), ChildNames(tree));
    const TypeTree* node = BaseNode(tree).FindDescendant("curve");
    ASSERT_NE(nullptr, node);
    EXPECT_EQ("AnimationCurve", node->m_Type);
    EXPECT_EQ(2, node->m_Version);
    EXPECT_EQ(0x800u, node->m_MetaFlag & 0xFFF);
    EXPECT_NE(nullptr, BaseNode(tree).FindDescendant("curve.m_Curve"));
    ASSERT_EQ(1u, s_CurveCalls.size());
    EXPECT_EQ(&curve, s_CurveCalls[0].curve);
}

// A null curve field gets a managed object, but here that has no native curve behind it. Stream
// and type tree then both skip the field, so the layout is just the two ints, and no hook is
// called.
TEST_F(ScriptCurveFieldsTest, NullFieldGetsANewManagedCurveAndWithoutANativeOneIsLeftOut)
{
    MonoObject* object = NewConstructed("WithCurve");
    EXPECT_EQ(nullptr, ScriptTest::FieldValue<MonoObject*>(object, "curve"));
    EXPECT_EQ(Concat({ kBefore, kAfter }), Write(object));
    MonoObject* managed = ScriptTest::FieldValue<MonoObject*>(object, "curve");
    ASSERT_NE(nullptr, managed);
    EXPECT_EQ(EngineCurveClass(), mono_object_get_class(managed));
    EXPECT_EQ(nullptr, NativeOf(managed));

    TypeTree tree;
    BuildTree(object, tree);
    EXPECT_EQ((std::vector<std::string> { "before", "after" }), ChildNames(tree));
    EXPECT_EQ(8u, Read(NewBlank("WithCurve"), Concat({ kBefore, kAfter })));
    EXPECT_TRUE(s_CurveCalls.empty());
    EXPECT_TRUE(s_Logged.empty());
}

// The hook table counts only when all three functions are present. A partial one is treated like
// none, because curves that could be written but not read would put the stream out of step.
TEST_F(ScriptCurveFieldsTest, WithoutACompleteHookTableCurvesTakeNoPartAnywhere)
{
    const AnimationCurveFieldHooks partial = { WriteFakeCurve, NULL, FakeCurveTypeTree };
    const AnimationCurveFieldHooks* tables[] = { NULL, &partial };
    for (const AnimationCurveFieldHooks* table : tables)
    {
        SetAnimationCurveFieldHooks(table);
        EXPECT_EQ(nullptr, GetAnimationCurveFieldHooks());
        FakeCurve curve;
        curve.keys = 3;
        EXPECT_EQ(Concat({ kBefore, kAfter }), Write(WithCurve(&curve)));
        MonoObject* reader = WithCurve(&curve, false);
        EXPECT_EQ(8u, Read(reader, Concat({ kBefore, kAfter })));
        EXPECT_EQ(0x0A0B0C0D, ScriptTest::FieldValue<int>(reader, "after"));
        // The reader did have a native curve, and its key count must be untouched although the
        // fields around it were read.
        EXPECT_EQ(3, curve.keys);
        TypeTree tree;
        BuildTree(reader, tree);
        EXPECT_EQ((std::vector<std::string> { "before", "after" }), ChildNames(tree));

        MonoObject* empty = NewConstructed("WithCurve");
        Write(empty);
        // Without hooks the field is left entirely alone; not even the managed curve is created.
        EXPECT_EQ(nullptr, ScriptTest::FieldValue<MonoObject*>(empty, "curve"));
        EXPECT_TRUE(s_CurveCalls.empty());
    }
}

// A curve holds no object references, so neither the functor nor a hook is called. The walk still
// creates the managed object for a null field, as the second half shows.
TEST_F(ScriptCurveFieldsTest, RemapVisitsNothingInACurve)
{
    FakeCurve curve;
    SwapFunctor functor;
    Remap(WithCurve(&curve), functor, true);
    MonoObject* empty = NewConstructed("WithCurve");
    Remap(empty, functor, true);
    EXPECT_NE(nullptr, ScriptTest::FieldValue<MonoObject*>(empty, "curve"));
    EXPECT_TRUE(functor.seen.empty());
    EXPECT_TRUE(s_CurveCalls.empty());
}

TEST_F(ScriptCurveFieldsTest, TypeTreeWithoutAnInstanceDescribesADefaultCurve)
{
    // No instance is given, so the class has to be passed explicitly; the helpers above take it
    // from the object.
    ScriptTransferState state = { NULL, FieldClass("WithCurve"), false, &Common(), 0 };
    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, NULL, 0);
    transfer.BeginTransfer("Base", "MonoBehaviour", NULL, 0);
    TransferScriptFields(state, transfer);
    transfer.EndTransfer();
    EXPECT_EQ((std::vector<std::string> { "before", "curve", "after" }), ChildNames(tree));
    ASSERT_EQ(1u, s_CurveCalls.size());
    // The hook gets null and describes its placeholder. That differs from an existing instance
    // whose managed curve has no native one, where the node is left out.
    EXPECT_EQ(nullptr, s_CurveCalls[0].curve);
}

TEST_F(ScriptCurveFieldsTest, CurveAtTheEighthLevelIsStillTransferred)
{
    // Each of the eight levels gives its tail; the eighth stops at its nested class.
    MonoObject* object = NewConstructed("DeepCurves");
    // None of the curves has a native counterpart, so they add no bytes and the stream is the
    // eight tail ints alone.
    EXPECT_EQ(8u * 4u, Write(object).size());
    MonoObject* link = ScriptTest::FieldValue<MonoObject*>(object, "root");
    // root is level 1, so seven steps along next lead to level 8. The loop stops early at a null
    // link, which the assertion below then reports.
    for (int level = 1; level < 8 && link != NULL; level++)
        link = ScriptTest::FieldValue<MonoObject*>(link, "next");
    ASSERT_NE(nullptr, link);
    // The last level had its curve created but not its nested object, so the depth limit applies
    // to classes and not to curves.
    EXPECT_NE(nullptr, ScriptTest::FieldValue<MonoObject*>(link, "curve"));
    EXPECT_EQ(nullptr, ScriptTest::FieldValue<MonoObject*>(link, "next"));
}

// Works like the other damage test, but on a stream of only 17 bytes, so about one byte in four is
// replaced to hit the curve often enough.
TEST_F(ScriptCurveFieldsTest, TruncatedOrDamagedCurveStreamsDoNotCrash)
{
    FakeCurve source;
    source.keys = 3;
    Bytes valid = Write(WithCurve(&source));
    unsigned seed = 777;
    for (int round = 0; round < 200; round++)
    {
        Bytes bytes = valid;
        seed = seed * 1103515245u + 12345u;
        bytes.resize((seed >> 8) % (valid.size() + 1));
        for (UInt8& b : bytes)
        {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 4 == 0)
                b = (UInt8)(seed >> 24);
        }
        FakeCurve target;
        MonoObject* object = WithCurve(&target, false);
        EXPECT_LE(Read(object, bytes), bytes.size());
        Write(object);
    }
}

// The animation layer's own hooks over a native curve the test owns.
class EngineCurveFieldsTest : public ScriptFieldsTest
{
protected:
    void SetUp() override
    {
        ScriptFieldsTest::SetUp();
        // Installs the hooks that work on AnimationCurve, so the tests exercise the real stream
        // form and type tree.
        InstallAnimationCurveFieldHooks();
    }
    void TearDown() override
    {
        SetAnimationCurveFieldHooks(NULL);
        // The same release order as for the fake curves: clear the native pointer while the handle
        // holds the object, then free the handle.
        for (UInt32 handle : m_Curves)
        {
            void* none = NULL;
            mono_field_set_value(mono_gchandle_get_target(handle), CurvePointerField(), &none);
            mono_gchandle_free(handle);
        }
        m_Curves.clear();
        ScriptFieldsTest::TearDown();
    }
    MonoObject* WithNativeCurve(AnimationCurve* curve, bool constructed = true)
    {
        MonoObject* object = constructed ? NewConstructed("WithCurve") : NewBlank("WithCurve");
        MonoObject* managed = mono_object_new(mono_domain_get(), EngineCurveClass());
        RunDefaultConstructorLogged(managed);
        mono_field_set_value(managed, CurvePointerField(), &curve);
        m_Curves.push_back(mono_gchandle_new(managed, true));
        ScriptTest::SetObjectField(object, "curve", managed);
        return object;
    }

    // Pinned handles made by WithNativeCurve; each one must be freed in TearDown or its managed
    // curve would never be collected.
    std::vector<UInt32> m_Curves;
};

TEST_F(EngineCurveFieldsTest, ACurveFieldIsWrittenAsTheCurveAndReadBackEqual)
{
    AnimationCurve source;
    Keyframe first(0.0f, 1.5f);
    first.outSlope = 2.0f;
    source.AddKey(first);
    source.AddKey(Keyframe(0.5f, -1.0f));
    source.SetPostInfinity(2);
    const Bytes bytes = Write(WithNativeCurve(&source));
    // Count, two keys of four floats, both modes.
    const Bytes curveBytes(bytes.begin() + 4, bytes.end() - 4);
    // The count takes 4 bytes, the two keys 2 * 16 = 32 and the two modes 8, which makes 44, or 52
    // with the ints on either side.
    ASSERT_EQ(4u + 32u + 8u, curveBytes.size());
    // The curve part is cut from the same stream, so this line checks the two neighbouring ints;
    // the curve's content is checked after reading it back.
    EXPECT_EQ(Concat({ kBefore, curveBytes, kAfter }), bytes);

    TypeTree tree;
    BuildTree(WithNativeCurve(&source), tree);
    const TypeTree* node = BaseNode(tree).FindDescendant("curve");
    ASSERT_NE(nullptr, node);
    EXPECT_EQ("AnimationCurve", node->m_Type);
    EXPECT_EQ(2, node->m_Version);
    EXPECT_EQ(0x800u, node->m_MetaFlag & 0xFFF);
    // The node must not hold a direct pointer into the curve's memory.
    EXPECT_EQ(nullptr, node->m_DirectPtr);
    EXPECT_NE(nullptr, BaseNode(tree).FindDescendant("curve.m_Curve.Array.data.outSlope"));
    EXPECT_NE(nullptr, BaseNode(tree).FindDescendant("curve.m_PostInfinity"));

    AnimationCurve target;
    // Evaluating the empty curve first lets it cache a result. If reading did not drop that cache,
    // the comparison at 0.25 below could see the old value.
    target.Evaluate(0.25f);
    MonoObject* reader = WithNativeCurve(&target, false);
    EXPECT_EQ(bytes.size(), Read(reader, bytes));
    ASSERT_EQ(2, target.GetKeyCount());
    EXPECT_EQ(2.0f, target.GetKey(0).outSlope);
    EXPECT_EQ(-1.0f, target.GetKey(1).value);
    EXPECT_EQ(2, target.GetPostInfinity());
    // 0.25 lies between the keys at 0 and 0.5 and tests the segment; 1.75 lies beyond the last
    // key, so the post-infinity mode decides the result.
    EXPECT_EQ(source.Evaluate(0.25f), target.Evaluate(0.25f));
    EXPECT_EQ(source.Evaluate(1.75f), target.Evaluate(1.75f));
    EXPECT_EQ(bytes, Write(reader));
    EXPECT_TRUE(s_Logged.empty());
}
} // namespace
