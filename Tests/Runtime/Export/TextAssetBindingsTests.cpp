#include "Runtime/Export/TextAssetBindings.h"

#include <string>

#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

using namespace ExportTest;

namespace
{
class TextAssetCallsTest : public ObjectModelTest
{
protected:
    void TearDown() override
    {
        for (SInt32 id : m_Assets)
            DestroyObjectImmediate(InstanceIDToObject(id));
        ObjectModelTest::TearDown();
    }
    TextAsset* NewAsset(const std::string& content)
    {
        TextAsset* asset = static_cast<TextAsset*>(Object::CreateObjectByClassID(ClassID(TextAsset), 0, kMemBaseObject, CreateAndRegister));
        asset->AssignScriptText(TextAsset::ScriptString(content.data(), content.size()));
        m_Assets.push_back(asset->GetInstanceID());
        return asset;
    }

    std::vector<SInt32> m_Assets;
};

TEST_F(TextAssetCallsTest, TextEndsAtTheFirstNulAndBytesKeepEverything)
{
    struct Case
    {
        std::string content;
        std::string text;
    };
    const Case cases[] = {
        { std::string("ab\0cd", 5), "ab" },
        { "\xFF", "" },
        { "", "" },
        { "gr\xC3\xBC\xC3\x9F dich", "gr\xC3\xBC\xC3\x9F dich" },
        { std::string("\0x", 2), "" },
        // A lead byte before a non-continuation byte, a lone continuation byte, an overlong form,
        // a surrogate and a cut-off sequence are not UTF-8.
        { "\xC3(", "" },
        { "a\x80", "" },
        { "\xC0\xAF", "" },
        { "\xED\xA0\x80", "" },
        { "ab\xE2\x82", "" },
    };
    for (const Case& c : cases)
    {
        MonoObject* wrapper = Wrap(NewAsset(c.content));
        ASSERT_NE(nullptr, wrapper);
        EXPECT_EQ(EngineClass("TextAsset"), mono_object_get_class(wrapper));
        EXPECT_EQ(c.text, CallText("TextOf", { wrapper })) << c.content.size();
        MonoArray* bytes = reinterpret_cast<MonoArray*>(Call("Bytes", { wrapper }));
        ASSERT_NE(nullptr, bytes);
        EXPECT_EQ(mono_get_byte_class(), mono_class_get_element_class(mono_object_get_class(reinterpret_cast<MonoObject*>(bytes))));
        ASSERT_EQ(c.content.size(), mono_array_length(bytes));
        EXPECT_EQ(c.content, std::string(mono_array_addr(bytes, char, 0), mono_array_length(bytes)));
        EXPECT_EQ("True True True", CallText("ReadTwice", { wrapper }));
    }
}

TEST_F(TextAssetCallsTest, AMissingAssetRaisesAndStopRebuildsDoesNothing)
{
    TextAsset* asset = NewAsset("gone");
    PinnedObject dead(Wrap(asset));
    DestroyObjectImmediate(asset);
    EXPECT_EQ("System.NullReferenceException|", CallText("TextOf", { dead.Get() }));
    EXPECT_EQ("System.NullReferenceException|", CallText("BytesLength", { dead.Get() }));
    EXPECT_EQ("done", CallText("StopRebuilds", {}));
}
} // namespace
