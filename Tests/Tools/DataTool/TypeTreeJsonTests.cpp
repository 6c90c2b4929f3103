/*
 * Turns a serialized test object into JSON and back with the help of its type tree, and checks
 * values, bytes and error texts. The fixture creates the object and its tree for each test; a test
 * sets fields, takes the engine's bytes through Bytes, reads them as JSON and writes them again.
 * Other tests start from JSON or from damaged bytes and expect a particular result or a
 * DataToolError.
 */
#include <cmath>
#include <string.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"

namespace
{
class TypeTreeJsonTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeDataToolTestClasses();
        m_Object = static_cast<Everything*>(Object::CreateObjectByClassID(Everything::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        BuildTypeTree(*m_Object, m_Tree);
    }
    // The fixture holds a raw pointer to a registered object, so it has to be destroyed here by
    // hand.
    void TearDown() override { DestroySingleObject(m_Object); }

    // Takes a snapshot of the object as it is now, so fields must be set before the call.
    std::vector<UInt8> Bytes()
    {
        dynamic_array<UInt8> bytes(kMemSerialization);
        SerializeObjectToBytes(*m_Object, bytes);
        return std::vector<UInt8>(bytes.begin(), bytes.end());
    }
    // Data left unread means that the tree and the bytes disagree about the layout, hence the
    // check on consumed.
    Json Read(const std::vector<UInt8>& bytes)
    {
        size_t consumed = 0;
        Json fields = TypeTreeJson::Read(m_Tree, bytes.data(), bytes.size(), consumed, m_References);
        EXPECT_EQ(bytes.size(), consumed);
        return fields;
    }

    Everything* m_Object = nullptr;
    TypeTree m_Tree;
    PairReferences m_References;
};

TEST_F(TypeTreeJsonTests, EveryFieldFormReadsAndWritesBackTheSameBytes)
{
    m_Object->Fill(-20, 30);
    std::vector<UInt8> bytes = Bytes();
    Json fields = Read(bytes);
    EXPECT_EQ(true, fields["m_Bool"]);
    EXPECT_EQ(0xAB, fields["m_Byte"]);
    EXPECT_EQ(-1234, fields["m_Short"]);
    // 3000000000 is above the signed 32-bit maximum, so it would come out negative if read as
    // signed.
    EXPECT_EQ(3000000000u, fields["m_UInt"]);
    EXPECT_EQ(1.5, fields["m_Float"]);
    EXPECT_EQ(-2.25, fields["m_Double"]);
    EXPECT_EQ("hello", fields["m_String"]);
    EXPECT_EQ(Json::array({ 1, 2, 3, 4, 5 }), fields["m_Bytes"]);
    EXPECT_EQ(Json::parse(R"([{"x":1.0,"y":2.0,"z":3.0},{"x":-4.0,"y":5.5,"z":6.0}])"), fields["m_Points"]);
    // The lengths 0, 1, 4 and 5 lie on and next to a four-byte boundary, where padding mistakes
    // would show.
    EXPECT_EQ(Json::parse(R"(["", "a", "abcd", "abcde"])"), fields["m_Strings"]);
    EXPECT_EQ(Json::parse(R"([{"first":-1,"second":"minus one"},{"first":3,"second":"three"}])"), fields["m_Map"]);
    // Memory-form references: the instance ID stands as file ID.
    EXPECT_EQ(Json::array({ -20, 0 }), fields["m_Ref"]);
    EXPECT_EQ(Json::array({ 9, 8, 7, 6, 5, 4, 3 }), fields["m_Typeless"]);
    EXPECT_EQ(Json::parse(R"({"rgba": 673059850})"), fields["m_Color32"]);
    EXPECT_EQ(Json::parse(R"({"m_Bits": 2147483649})"), fields["m_Mask"]);
    // Row by row: e02 is row 0, column 2 of the column-major matrix (element 8).
    EXPECT_EQ(64.0, fields["m_Matrix"]["e02"]);

    // No default bytes are passed, as the JSON just read already holds the fields.
    std::vector<UInt8> written = TypeTreeJson::Write(m_Tree, fields, nullptr, 0, m_References);
    EXPECT_EQ(bytes, written);
}

TEST_F(TypeTreeJsonTests, MissingFieldsTakeTheDefaultsAndArrayElementsZero)
{
    m_Object->Fill(-20, 30);
    // These bytes supply what the JSON leaves out: m_Vector3 names only y, so its x and z come
    // from here.
    std::vector<UInt8> defaults = Bytes();
    Json fields = Json::parse(R"({"m_Int": 5, "m_Vector3": {"y": -1}, "m_Inners": [{"a": 3}]})");
    std::vector<UInt8> written = TypeTreeJson::Write(m_Tree, fields, defaults.data(), defaults.size(), m_References);
    ScopedObject<Everything> read;
    dynamic_array<UInt8> stream(kMemSerialization);
    stream.assign(written.data(), written.data() + written.size());
    DeserializeObjectFromBytes(*read, stream);
    Everything expected(kMemBaseObject, CreateAndRegister);
    expected.Fill(-20, 30);
    expected.m_Int = 5;
    expected.m_Vector3.y = -1;
    // The given array replaces the default one instead of being merged with it. Its one element
    // starts from an empty Inner, so it inherits nothing from the filled object.
    expected.m_Inners.resize(1);
    expected.m_Inners[0] = Inner();
    expected.m_Inners[0].a = 3;
    EXPECT_TRUE(read->SameFields(expected));
}

TEST_F(TypeTreeJsonTests, FloatsPrintShortAndNonNumbersAsText)
{
    // Widened to double, 0.1f would print as 0.10000000149011612; the short form must still read
    // back to the same float.
    m_Object->m_Float = 0.1f;
    m_Object->m_Vector2 = Vector2f(NAN, INFINITY);
    // JSON has no numbers for NaN and infinity, so they appear as text. The tiny value and the
    // negative zero are covered by the byte comparison at the end, which tells -0 from 0.
    m_Object->m_Vector3 = Vector3f(-INFINITY, 1e-30f, -0.0f);
    std::vector<UInt8> bytes = Bytes();
    Json fields = Read(bytes);
    EXPECT_EQ("0.1", fields["m_Float"].dump());
    EXPECT_EQ("nan", fields["m_Vector2"]["x"]);
    EXPECT_EQ("inf", fields["m_Vector2"]["y"]);
    EXPECT_EQ("-inf", fields["m_Vector3"]["x"]);
    EXPECT_EQ(bytes, TypeTreeJson::Write(m_Tree, Json::parse(fields.dump()), nullptr, 0, m_References));
}

TEST_F(TypeTreeJsonTests, TextThatIsNotUTF8IsKeptAsBytes)
{
    // The bytes ff and c0 never occur in valid UTF-8, so the whole string becomes an array of
    // numbers.
    m_Object->m_String = std::string("a\xff\xc0z", 4);
    // The first string is a valid three-byte character and stays text. The second has the shape of
    // one but encodes a surrogate, which UTF-8 forbids.
    m_Object->m_Strings = { "\xe2\x82\xac", "\xed\xa0\x80" };
    std::vector<UInt8> bytes = Bytes();
    Json fields = Read(bytes);
    EXPECT_EQ(Json::array({ 97, 255, 192, 122 }), fields["m_String"]);
    EXPECT_EQ("\xe2\x82\xac", fields["m_Strings"][0]);
    EXPECT_TRUE(fields["m_Strings"][1].is_array());
    EXPECT_EQ(bytes, TypeTreeJson::Write(m_Tree, Json::parse(fields.dump()), nullptr, 0, m_References));
}

TEST_F(TypeTreeJsonTests, FieldsThatDoNotFitAreErrors)
{
    // Each pair is a description and its full error text, which starts with the path to the field,
    // such as m_Inners[0].b. Several values lie just outside their type: 256 for a byte,
    // 2147483648 for an int.
    const char* cases[][2] = {
        { R"({"m_Int": "x"})", "m_Int: expected an integer" },
        { R"({"m_Int": 1.5})", "m_Int: expected an integer" },
        { R"({"m_Byte": 256})", "m_Byte: 256 does not fit in UInt8" },
        { R"({"m_Short": -40000})", "m_Short: -40000 does not fit in SInt16" },
        { R"({"m_UInt": -1})", "m_UInt: -1 does not fit in unsigned int" },
        { R"({"m_Int": 2147483648})", "m_Int: 2147483648 does not fit in int" },
        { R"({"m_Float": "fast"})", "m_Float: expected a number" },
        { R"({"m_Points": 3})", "m_Points: expected an array" },
        { R"({"m_String": 5})", "m_String: expected a string" },
        { R"({"m_String": [300]})", "m_String: expected a string or an array of bytes" },
        { R"({"m_Nope": 1})", "m_Nope: no such field in Everything" },
        { R"({"m_Vector3": {"w": 1}})", "m_Vector3.w: no such field in Vector3f" },
        { R"({"m_Inners": [{"a": 1, "b": 2}]})", "m_Inners[0].b: no such field in Inner" },
        { R"({"m_Vector3": 7})", "m_Vector3: expected an object of fields" },
    };
    for (const auto& c : cases)
    {
        try
        {
            TypeTreeJson::Write(m_Tree, Json::parse(c[0]), nullptr, 0, m_References);
            // Reached only when Write accepts the bad value; an exception of another type would
            // not be caught below and also fails the test.
            ADD_FAILURE() << c[0];
        }
        catch (const DataToolError& error)
        {
            EXPECT_EQ(c[1], std::string(error.what())) << c[0];
        }
    }
}

TEST_F(TypeTreeJsonTests, DataThatEndsEarlyOrHoldsHugeArraysIsAnError)
{
    m_Object->Fill(0, 0);
    std::vector<UInt8> bytes = Bytes();
    for (size_t length : { (size_t)0, (size_t)3, bytes.size() / 2, bytes.size() - 1 })
    {
        // The cut data is copied into a vector of its own, so the bytes that follow in the full
        // data are not there to be read.
        std::vector<UInt8> cut(bytes.begin(), bytes.begin() + length);
        size_t consumed = 0;
        EXPECT_THROW(TypeTreeJson::Read(m_Tree, cut.data(), cut.size(), consumed, m_References), DataToolError) << length;
    }
    // The string size of m_String says far more than the data holds.
    std::vector<UInt8> huge = bytes;
    size_t stringAt = 0;
    // Searches for the four-byte little-endian length 5 followed by the text. The bound i + 9
    // keeps the comparison inside the data.
    for (size_t i = 0; i + 9 <= huge.size(); i++)
    {
        if (memcmp(&huge[i], "\x05\0\0\0hello", 9) == 0)
        {
            stringAt = i;
            break;
        }
    }
    // 0 stands for not found, which works because m_String is not the first thing in the data.
    ASSERT_NE(0u, stringAt);
    // This is the highest byte of the length, which turns 5 into 0x7F000005 = 2130706437, still
    // positive as a signed number.
    huge[stringAt + 3] = 0x7F;
    size_t consumed = 0;
    try
    {
        TypeTreeJson::Read(m_Tree, huge.data(), huge.size(), consumed, m_References);
        ADD_FAILURE();
    }
    catch (const DataToolError& error)
    {
        EXPECT_NE(std::string::npos, std::string(error.what()).find("m_String: array size 2130706437 does not fit"));
    }
}
} // namespace
