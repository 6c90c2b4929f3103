/*
 * Checks which bytes a TextAsset keeps, what scripts read from them and how the asset is
 * serialized, plus the conversion of clock ticks. SetScript keeps text that is valid UTF-8 and
 * otherwise strips it to ASCII, while SetScriptChecked and AssignScriptText are used to store
 * bytes as they are. Text and Stored carry bytes in and out with their explicit length, so
 * embedded NULs and invalid bytes reach the comparisons unchanged.
 */
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "Platform/System/SystemTime.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Utilities/Word.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Mono/MonoTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
typedef TextAsset::ScriptString ScriptString;

// Passes the size along with the data; building from a C string would cut the text at its first
// NUL.
ScriptString Text(const std::string& bytes)
{
    return ScriptString(bytes.data(), bytes.size());
}

std::string Stored(const TextAsset& asset)
{
    return std::string(asset.GetScript().data(), asset.GetScript().size());
}

// What scripts read: the text up to its first NUL as a string, and every byte.
std::string ScriptText(const TextAsset& asset)
{
    return MonoStringToStdString(MonoStringFromCString(asset.GetScript().c_str()));
}
} // namespace

TEST(TextAsset, SetScriptKeepsTextTheRuntimeCanReadAndStripsTheRest)
{
    struct Case
    {
        std::string given;
        std::string stored;
    };
    // One invalid sequence changes the handling of the whole text: then each byte above 126 is
    // dropped. In "\x7F\x80~" the 0x80 is invalid, so 0x7F (127) goes too and only "~" (126)
    // stays. An embedded NUL is valid and is kept.
    const Case cases[] = {
        { "plain ASCII text\n", "plain ASCII text\n" },
        { "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC" },
        { "\x41\xFF\x42", "\x41\x42" },
        { std::string("a\0b", 3), std::string("a\0b", 3) },
        { "\x7F\x80~", "~" },
        { "\xC3(", "(" },
        { "", "" },
    };
    for (const Case& c : cases)
    {
        ScopedObject<TextAsset> asset;
        EXPECT_TRUE(asset->SetScript(Text(c.given)));
        EXPECT_EQ(c.stored, Stored(*asset));
    }
}

TEST(TextAsset, TheBytes41FF42KeepTheirTextAndRawForms)
{
    ScopedObject<TextAsset> text;
    ScopedObject<TextAsset> raw;
    EXPECT_TRUE(text->SetScript(Text("\x41\xFF\x42")));
    // With true as the second argument the bytes are stored unstripped, although they are not
    // valid UTF-8.
    EXPECT_TRUE(raw->SetScriptChecked(Text("\x41\xFF\x42"), true));
    EXPECT_EQ("AB", Stored(*text));
    EXPECT_EQ("\x41\xFF\x42", Stored(*raw));
    // Scripts read the raw one as an empty string and as its three bytes.
    EXPECT_EQ("AB", ScriptText(*text));
    EXPECT_EQ("", ScriptText(*raw));
    EXPECT_EQ(3u, raw->GetScript().size());

    ScopedObject<TextAsset> withNul;
    withNul->AssignScriptText(Text(std::string("a\0b", 3)));
    EXPECT_EQ("a", ScriptText(*withNul));
    EXPECT_EQ(3u, withNul->GetScript().size());
}

TEST(TextAsset, WithoutTheRuntimeOnTheThreadStrictUTF8Decides)
{
    std::vector<std::string> stored;
    // This thread is never attached to Mono, so the decision has to be made without the runtime.
    // The inputs include an overlong NUL (C0 80), a surrogate (ED A0 80), a value above U+10FFFF
    // (F4 90 80 80) and a sequence cut short (E2 82).
    std::thread([&] {
        for (const char* given : { "\x41\xFF\x42", "ok \xC3\xA9", "\xC0\x80x", "\xED\xA0\x80y", "\xF4\x90\x80\x80z", "\xE2\x82" })
        {
            TextAsset* asset = static_cast<TextAsset*>(Object::CreateObjectByClassID(ClassID(TextAsset), 0, kMemBaseObject, CreateAndRegister));
            asset->SetScript(Text(given));
            stored.push_back(Stored(*asset));
            DestroySingleObject(asset);
        }
    }).join();
    EXPECT_EQ((std::vector<std::string>{ "AB", "ok \xC3\xA9", "x", "y", "z", "" }), stored);
}

TEST(TextAsset, RandomBytesAreKeptWholeOrStrippedToASCII)
{
    std::mt19937 random(11);
    for (int i = 0; i < 500; i++)
    {
        std::string bytes(random() % 12, '\0');
        for (char& c : bytes)
            c = (char)(random() % 4 == 0 ? 0x80 + random() % 0x80 : 0x20 + random() % 0x60);
        ScopedObject<TextAsset> asset;
        asset->SetScript(Text(bytes));
        std::string stripped;
        for (char c : bytes)
        {
            if ((unsigned char)c <= 126)
                stripped += c;
        }
        std::string result = Stored(*asset);
        bool readable = IsValidUTF8(bytes.c_str());
        EXPECT_EQ(readable ? bytes : stripped, result);
    }
}

TEST(TextAsset, SerializedFormAndDeclaredName)
{
    ScopedObject<TextAsset> empty;
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*empty, bytes);
    // An empty asset is three empty strings (name, script, path name), each just a four-byte
    // length of 0.
    EXPECT_EQ((std::vector<int>(12, 0)), AsInts(bytes));

    ScopedObject<TextAsset> asset;
    asset->SetName("table");
    asset->AssignScriptText(Text(std::string("ab\0", 3)));
    asset->SetPathName("x");
    SerializeObjectToBytes(*asset, bytes);
    // Each string is a little-endian four-byte length, its bytes, and zeros up to the next
    // multiple of four: "table" takes 4 + 5 + 3 bytes. The script's length is 3 because its
    // trailing NUL counts as content, and one byte of padding follows.
    EXPECT_EQ((std::vector<int>{ 5, 0, 0, 0, 't', 'a', 'b', 'l', 'e', 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0, 0, 1, 0, 0, 0, 'x', 0, 0, 0 }), AsInts(bytes));
    ScopedObject<TextAsset> copy;
    DeserializeObjectFromBytes(*copy, bytes);
    EXPECT_EQ(std::string("ab\0", 3), Stored(*copy));
    EXPECT_STREQ("x", copy->GetPathName().c_str());
    EXPECT_STREQ("table", copy->GetName());
    EXPECT_EQ("", copy->GetDeclaredName());
    // Compares addresses: both assets must return a reference to the same string, not equal
    // copies.
    EXPECT_EQ(&asset->GetDeclaredName(), &copy->GetDeclaredName());

    TypeTree tree;
    BuildTypeTree(*asset, tree);
    std::string described = DescribeTree(tree);
    EXPECT_EQ(0u, described.find("TextAsset Base size=-1 index=0 array=0 version=1 flags=0x8000\n")) << described;
    EXPECT_NE(std::string::npos, described.find("  string m_Script size=-1 index=5 array=0 version=1 flags=0x8001\n")) << described;
    EXPECT_NE(std::string::npos, described.find("  string m_PathName size=-1 index=9 array=0 version=1 flags=0x8001\n")) << described;
    EXPECT_EQ(ClassID(NamedObject), Object::GetSuperClassID(ClassID(TextAsset)));
    EXPECT_STREQ("TextAsset", Object::ClassIDToString(ClassID(TextAsset)).c_str());
}

TEST(TextAsset, ReadingDamagedDataNeverCrashes)
{
    ScopedObject<TextAsset> asset;
    asset->SetName("name");
    asset->AssignScriptText(Text("some script text"));
    dynamic_array<UInt8> good(kMemSerialization);
    SerializeObjectToBytes(*asset, good);
    std::mt19937 random(5);
    for (int i = 0; i < 1000; i++)
    {
        dynamic_array<UInt8> bytes = DamagedCopy(good, random);
        ScopedObject<TextAsset> copy;
        DeserializeObjectFromBytes(*copy, bytes);
        // A damaged length field must not produce a script longer than the data it was read from.
        EXPECT_LE(copy->GetScript().size(), bytes.size());
    }
}

TEST(TextAsset, TicksToNanoseconds)
{
    mach_timebase_info_data_t timebase;
    ASSERT_EQ(0, mach_timebase_info(&timebase));
    EXPECT_EQ(0u, AbsoluteTicksToNanoseconds(0));
    EXPECT_EQ(1000000000ull * timebase.numer / timebase.denom, AbsoluteTicksToNanoseconds(1000000000ull));
    uint64_t start = mach_absolute_time();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    uint64_t elapsed = AbsoluteTicksToNanoseconds(mach_absolute_time() - start);
    // The sleep lasts at least 20 ms but may overrun on a busy machine, so the upper limit is a
    // loose five seconds that still exposes a wrong scale.
    EXPECT_GE(elapsed, 20000000u);
    EXPECT_LT(elapsed, 5000000000u);
}
