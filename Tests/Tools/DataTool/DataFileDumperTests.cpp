/*
 * Builds serialized data files in memory, writes them to a temporary folder and checks what
 * DataFileDumper::Dump makes of them: a JSON description or a DataToolError. Sound input comes
 * from DataFileBuilder, while faulty input is put together as SerializedFileContents or made by
 * changing built bytes. The fixture's Write puts the bytes at one fixed path, and DumpError turns
 * a thrown error into a string, so a test can compare a whole message, which starts with that
 * path.
 */
#include <random>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileBuilder.h"
#include "Tools/DataTool/DataFileDumper.h"
#include "Tools/DataTool/SerializedFileWriter.h"

namespace
{
class DataFileDumperTests : public ::testing::Test
{
protected:
    void SetUp() override { InitializeDataToolTestClasses(); }

    // Each call overwrites the same file, so a path returned earlier then names the newer bytes.
    std::string Write(const std::vector<UInt8>& bytes)
    {
        std::string path = m_Folder / "data";
        EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
        return path;
    }
    // Catches DataToolError alone; another kind of exception leaves the function and fails the
    // test. A dump that succeeds gives "no error", which matches none of the expected messages.
    std::string DumpError(const std::vector<UInt8>& bytes)
    {
        try
        {
            DataFileDumper::Dump(Write(bytes));
        }
        catch (const DataToolError& error)
        {
            return error.what();
        }
        return "no error";
    }

    TempFolder m_Folder;
};

TEST_F(DataFileDumperTests, ObjectsAreNamedByTheirUniqueNames)
{
    // Two objects share the name Twin and the third has a name that reads like a path reference,
    // so a name could not identify them. Solo is both unique and plain.
    Json source = Json::parse(R"({"objects": [
        {"class": "GameObject", "path": 1, "fields": {"m_Name": "Twin"}},
        {"class": "GameObject", "path": 2, "fields": {"m_Name": "Twin"}},
        {"class": "GameObject", "path": 3, "fields": {"m_Name": "#3"}},
        {"class": "GameObject", "path": 4, "fields": {"m_Name": "Solo", "m_Component": [{"first": 4, "second": "#5"}]}},
        {"class": "Transform", "path": 5, "fields": {"m_GameObject": "#4"}},
        {"class": "Everything", "path": 6, "fields": {"m_Ref": "#5", "m_WeakRef": "#6",
            "m_Inners": [{"ref": "#1"}, {"ref": "#2"}, {"ref": "#3"}]}}]})");
    DataFileBuilder builder;
    builder.AddSource(source, "source");
    Json dumped = DataFileDumper::Dump(Write(builder.Build()));
    const Json& objects = dumped["objects"];
    ASSERT_EQ(6u, objects.size());
    EXPECT_FALSE(objects[0].contains("name"));
    EXPECT_FALSE(objects[2].contains("name"));
    EXPECT_EQ("Solo", objects[3]["name"]);
    EXPECT_EQ("Transform", objects[4]["class"]);
    EXPECT_EQ(5, objects[4]["path"]);
    // The source wrote "#4", but the dump prefers a usable name. The Transform has no name, so the
    // reference to it below stays "#5".
    EXPECT_EQ("Solo", objects[4]["fields"]["m_GameObject"]);
    EXPECT_EQ("#5", objects[5]["fields"]["m_Ref"]);
    EXPECT_EQ("#6", objects[5]["fields"]["m_WeakRef"]);
    Json inners = Json::array();
    for (const Json& inner : objects[5]["fields"]["m_Inners"])
        inners.push_back(inner["ref"]);
    EXPECT_EQ(Json::parse(R"(["#1", "#2", "#3"])"), inners);
    EXPECT_FALSE(dumped.contains("externals"));
}

TEST_F(DataFileDumperTests, FilesTheToolCannotDescribeAreErrors)
{
    SerializedFileContents contents;
    SerializedFileObject object;
    object.pathID = 1;
    object.classID = 999;
    contents.objects = { object };
    EXPECT_EQ(m_Folder / "data" + ": path ID 1: class ID 999 is not a class the tool knows", DumpError(WriteSerializedFile(contents)));

    // A game object record with four bytes more than its fields.
    DataFileBuilder builder;
    builder.AddSource(Json::parse(R"({"objects": [{"class": "GameObject", "fields": {"m_Name": "x"}}]})"), "source");
    std::vector<UInt8> built = builder.Build();
    SerializedFile file;
    ASSERT_TRUE(file.OpenFile(Write(built), nullptr, 7168, 2, 0, 0));
    // byteStart counts from the start of the file, which is why it can index the built vector
    // directly.
    const ObjectTableEntry& entry = file.GetObjectTable()[0].second;
    SerializedFileContents padded;
    object.classID = 1;
    object.data.assign(built.begin() + entry.byteStart, built.begin() + entry.byteStart + entry.byteSize);
    object.data.resize(object.data.size() + 4, 0);
    padded.objects = { object };
    EXPECT_EQ(m_Folder / "data" + ": path ID 1: the type tree of GameObject describes " + std::to_string(entry.byteSize) +
                  " of the object's " + std::to_string(entry.byteSize + 4) + " bytes",
              DumpError(WriteSerializedFile(padded)));

    object.data.resize(10);  // m_Component (4), m_Layer (4), then 2 bytes of the name's size
    padded.objects = { object };
    EXPECT_EQ(m_Folder / "data" + ": path ID 1: m_Name: the object's data ends early", DumpError(WriteSerializedFile(padded)));

    // The data is still cut to 10 bytes here, so getting this message shows that the destroyed
    // flag is checked before the fields are read.
    padded.objects[0].destroyed = 1;
    EXPECT_EQ(m_Folder / "data" + ": path ID 1: destroyed objects are not written by the tool", DumpError(WriteSerializedFile(padded)));

    EXPECT_EQ(m_Folder / "data" + ": not a readable serialized file", DumpError(std::vector<UInt8>(10, 0)));
}
// Damaged object data gives a description or an error, never a crash.
TEST_F(DataFileDumperTests, DamagedFilesNeverCrashTheDump)
{
    DataFileBuilder builder;
    builder.AddSource(Json::parse(R"({"objects": [
        {"class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "#2"}], "m_Name": "Player"}},
        {"class": "Transform", "fields": {"m_GameObject": "#1"}},
        {"class": "Everything", "fields": {"m_String": "text", "m_Strings": ["a", "b"], "m_Map": [{"first": 1, "second": "x"}]}}]})"),
                      "source");
    const std::vector<UInt8> good = builder.Build();
    // The offset is stored high byte first: bytes 0, 0, 1, 0 would give 256. The casts come before
    // the shifts because a UInt8 is promoted to a signed int, which a high byte shifted by 24
    // could overflow.
    UInt32 dataOffset = ((UInt32)good[12] << 24) | ((UInt32)good[13] << 16) | ((UInt32)good[14] << 8) | good[15];
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(99);
    int described = 0;
    for (int iteration = 0; iteration < 600; iteration++)
    {
        std::vector<UInt8> bytes = good;
        for (int flips = 1 + random() % 6; flips > 0; flips--)
        {
            // Damage falls at or after dataOffset, so what lies in front of it stays as built and
            // the dump gets as far as the object data.
            size_t at = dataOffset + random() % (bytes.size() - dataOffset);
            // About half the changes write a random byte; the others flip the top bit, which turns
            // a 4 into 132, for example.
            bytes[at] = random() % 2 ? (UInt8)random() : (UInt8)(bytes[at] ^ 0x80);
        }
        try
        {
            DataFileDumper::Dump(Write(bytes));
            described++;
        }
        catch (const DataToolError&)
        {
        }
    }
    // Without this the loop would also pass if each damaged file were refused.
    EXPECT_GT(described, 0);
}
} // namespace
