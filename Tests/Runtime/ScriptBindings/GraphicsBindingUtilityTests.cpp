/*
 * Tests the helpers that carry arrays, object references, property names and lightmap records
 * between native code and scripts. The natives at the top are registered as internal calls of the
 * managed GraphicsFrame class. A test calls a GraphicsDriver method through the runtime, the
 * driver reaches those natives, and the result returns as text or as a number. Registration
 * happens once, before the first test of the suite, since the driver's calls need the natives
 * bound.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/GraphicsBindingUtility.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"

using namespace ExportGeneratedTestSupport;

// Named, not anonymous: the merged build compiles this file together with the other tests.
namespace GraphicsBindingUtilityTests
{
// Must keep the layout of the managed Float3 probe, three floats in 12 bytes, because elements are
// copied as raw memory.
struct Float3
{
    float x, y, z;
};

MonoArray* StridedFloat3s(int count, int stride, MonoBoolean nullSource)
{
    // The 0x7f filler turns a wrong stride into huge floats instead of plausible zeros. The extra
    // element keeps the buffer non-empty for a count of 0, so that case passes a real pointer and
    // stays distinct from the null source. With count 3 and stride 28 the buffer has 96 bytes and
    // the values start at 0, 28 and 56.
    std::vector<char> bytes((size_t)count * (size_t)stride + sizeof(Float3), (char)0x7f);
    for (int i = 0; i < count; i++)
    {
        Float3 value = { (float)i, (float)i * 2, (float)i * 3 };
        memcpy(&bytes[(size_t)i * (size_t)stride], &value, sizeof(value));
    }
    const Float3* source = nullSource ? NULL : reinterpret_cast<const Float3*>(bytes.data());
    return CreateScriptingValueArrayStrided(source, (size_t)count, (size_t)stride, ProbeClass("Float3"));
}

// Builds references from bare IDs without checking them, so IDs that are zero, stale or of another
// class reach the conversion under test.
MonoArray* GameObjectsOfIDs(MonoArray* instanceIDs)
{
    std::vector<PPtr<Vorna::GameObject> > references;
    const int* ids = GetScriptingArrayStart<int>(instanceIDs);
    for (int i = 0; i < GetScriptingArrayLength(instanceIDs); i++)
    {
        PPtr<Vorna::GameObject> reference;
        reference.SetInstanceID(ids[i]);
        references.push_back(reference);
    }
    return CreateScriptingObjectArrayFromPPtrs(references, Vorna::GameObject::GetClassIDStatic());
}

int PropertyID(MonoString* name)
{
    return ScriptingStringToPropertyID(name);
}

MonoArray* LightmapsOfIDs(MonoArray* instanceIDs)
{
    std::vector<LightmapData> records;
    const int* ids = GetScriptingArrayStart<int>(instanceIDs);
    // Takes the IDs in pairs, and the bound i + 1 leaves out an unpaired last one. The IDs f, n,
    // 0, f make two records, (f, n) and (0, f).
    for (int i = 0; i + 1 < GetScriptingArrayLength(instanceIDs); i += 2)
    {
        LightmapData record;
        record.m_Lightmap.SetInstanceID(ids[i]);
        record.m_IndirectLightmap.SetInstanceID(ids[i + 1]);
        records.push_back(record);
    }
    return CreateScriptingArrayWithConverter<LightmapData>(records.data(), records.size(), EngineClass("LightmapData"), LightmapDataToScripting);
}

MonoArray* IDsOfLightmaps(MonoArray* lightmaps)
{
    std::vector<LightmapData> records;
    // Returns null when the conversion reports failure, so partly filled records are not turned
    // into an array.
    if (!ScriptingArrayToVectorWithConverter<LightmapData>(lightmaps, records, LightmapDataFromScripting))
        return NULL;
    std::vector<int> ids;
    for (const LightmapData& record : records)
    {
        ids.push_back(record.m_Lightmap.GetInstanceID());
        ids.push_back(record.m_IndirectLightmap.GetInstanceID());
    }
    return CreateScriptingValueArray(ids.data(), ids.size(), mono_get_int32_class());
}

MonoArray* IDArray(const std::vector<int>& ids)
{
    return CreateScriptingValueArray(ids.data(), ids.size(), mono_get_int32_class());
}

// Gives an ID that did belong to an object but no longer resolves, which is a different case from
// 0. The ID must be read before the object is destroyed.
int DestroyedObjectID()
{
    Vorna::GameObject* gone = static_cast<Vorna::GameObject*>(Object::CreateObjectByClassID(ClassID(GameObject), 0, kMemBaseObject, CreateAndRegister));
    int id = gone->GetInstanceID();
    DestroySingleObject(gone);
    return id;
}

class GraphicsBindingUtilityTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Manager();
        ScriptTest::RegisterInternalCalls("ExportGeneratedTests.GraphicsFrame", {
            { "StridedFloat3s", (const void*)&StridedFloat3s },
            { "GameObjectsOfIDs", (const void*)&GameObjectsOfIDs },
            { "PropertyID", (const void*)&PropertyID },
            { "LightmapsOfIDs", (const void*)&LightmapsOfIDs },
            { "IDsOfLightmaps", (const void*)&IDsOfLightmaps },
        });
    }

    // Runs a GraphicsDriver method that returns a string, picked by name and argument count. After
    // an exception the result is null, so the text becomes "<null>" in addition to the recorded
    // failure.
    static std::string Call(const char* method, std::initializer_list<void*> arguments)
    {
        MonoClass* driver = ProbeClass("GraphicsDriver");
        MonoMethod* found = mono_class_get_method_from_name(driver, method, (int)arguments.size());
        EXPECT_NE(nullptr, found) << method;
        if (found == NULL)
            return "";
        std::vector<void*> values(arguments);
        MonoObject* exception = NULL;
        MonoObject* result = mono_runtime_invoke(found, NULL, values.data(), &exception);
        EXPECT_EQ(nullptr, exception) << method;
        return ToUtf8(result);
    }

    static int PropertyIDOf(MonoString* text)
    {
        void* arguments[] = { text };
        MonoObject* exception = NULL;
        MonoMethod* method = mono_class_get_method_from_name(ProbeClass("GraphicsDriver"), "PropertyID", 1);
        MonoObject* result = mono_runtime_invoke(method, NULL, arguments, &exception);
        EXPECT_EQ(nullptr, exception);
        // The ID arrives as a boxed int. -2 stands for no result at all, because -1 is the answer
        // expected for a null name.
        return result != NULL ? *static_cast<int*>(mono_object_unbox(result)) : -2;
    }
};

TEST_F(GraphicsBindingUtilityTest, StridedArraysCopyOneElementPerStrideAndANullSourceGivesNone)
{
    struct Case
    {
        int count, stride;
        MonoBoolean nullSource;
        const char* expected;
    };
    // The text is the element count followed by the elements. Stride 12 is tightly packed and 28
    // leaves a gap of 16 bytes, yet both must give the same three values. The last row asks for 5
    // elements from a null source and expects an empty array.
    const Case cases[] = {
        { 3, 12, 0, "3 0,0,0 1,2,3 2,4,6" },
        { 3, 28, 0, "3 0,0,0 1,2,3 2,4,6" },
        { 0, 28, 0, "0" },
        { 5, 28, 1, "0" },
    };
    for (const Case& c : cases)
    {
        int count = c.count, stride = c.stride;
        MonoBoolean nullSource = c.nullSource;
        EXPECT_EQ(c.expected, Call("Strided", { &count, &stride, &nullSource })) << c.count << " " << c.stride;
    }
}

TEST_F(GraphicsBindingUtilityTest, ReferenceArraysHoldNullWhereAReferenceDoesNotResolveToTheClass)
{
    ScopedObject<Vorna::GameObject> first;
    ScopedObject<Vorna::GameObject> second;
    ScopedObject<TextAsset> otherClass;
    const int gone = DestroyedObjectID();
    // In order: a live object, no object, a destroyed one, one of the wrong class and a second
    // live object. The bad entries must become null in place, so the last object keeps index 4
    // instead of moving up.
    std::vector<int> ids = { first->GetInstanceID(), 0, gone, otherClass->GetInstanceID(), second->GetInstanceID() };
    const std::string expected = std::to_string(ids[0]) + " null null null " + std::to_string(ids[4]);
    EXPECT_EQ(expected, Call("Names", { IDArray(ids) }));
    EXPECT_EQ("", Call("Names", { IDArray({}) }));
}

TEST_F(GraphicsBindingUtilityTest, PropertyNamesGiveTheIDsOfTheirTextOnEitherPath)
{
    EXPECT_EQ(-1, PropertyIDOf(NULL));
    struct Case
    {
        std::string text;
    };
    // The lengths 255, 256 and 300 lie on both sides of a possible buffer limit. The last name has
    // 6 UTF-16 units but 7 UTF-8 bytes, so mixing up the two counts would show.
    const Case cases[] = {
        { "" }, { "_Color" }, { std::string(255, 'a') }, { std::string(256, 'b') }, { std::string(300, 'c') }, { "_Gl\xC3\xA4nz" },
    };
    for (const Case& c : cases)
    {
        FastPropertyName expected;
        expected.Init(c.text.c_str());
        MonoString* text = mono_string_new(mono_domain_get(), c.text.c_str());
        EXPECT_EQ(expected.index, PropertyIDOf(text)) << c.text.size();
        // A second managed string with equal text must give the same ID, which shows that the ID
        // follows the text and not the string object.
        EXPECT_EQ(expected.index, PropertyIDOf(mono_string_new(mono_domain_get(), c.text.c_str()))) << c.text.size();
    }
    // A 255-unit name and its 300-unit extension are different names.
    EXPECT_NE(PropertyIDOf(mono_string_new(mono_domain_get(), std::string(255, 'd').c_str())),
              PropertyIDOf(mono_string_new(mono_domain_get(), std::string(300, 'd').c_str())));
}

TEST_F(GraphicsBindingUtilityTest, LightmapRecordsCrossAsTheirFirstTwoTextures)
{
    ScopedObject<Texture2D> far;
    ScopedObject<Texture2D> near;
    ScopedObject<Vorna::GameObject> notATexture;
    const int f = far->GetInstanceID(), n = near->GetInstanceID();
    const std::string fs = std::to_string(f), ns = std::to_string(n);

    EXPECT_EQ(fs + "/" + ns + " 0/" + fs, Call("Lightmaps", { IDArray({ f, n, 0, f }) }));
    // An object that is not a texture and a destroyed one both arrive in the script as no texture,
    // printed as 0.
    EXPECT_EQ("0/0", Call("Lightmaps", { IDArray({ notATexture->GetInstanceID(), DestroyedObjectID() }) }));

    MonoBoolean no = 0, yes = 1;
    // Two records, (n, 0) and (f, f): one has an empty second texture, the other uses one texture
    // twice. All four IDs must return in the same order.
    MonoArray* pairs = IDArray({ n, 0, f, f });
    EXPECT_EQ(ns + " 0 " + fs + " " + fs, Call("RoundTrip", { pairs, &no, &no }));
    EXPECT_EQ("", Call("RoundTrip", { IDArray({}), &no, &no }));
    // Either flag alone must end in a NullReferenceException, although the same pairs pass with
    // both flags clear.
    EXPECT_EQ("System.NullReferenceException|(null)", Call("RoundTrip", { pairs, &yes, &no }));
    EXPECT_EQ("System.NullReferenceException|(null)", Call("RoundTrip", { pairs, &no, &yes }));
}
} // namespace GraphicsBindingUtilityTests
