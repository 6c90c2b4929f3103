/*
 * Checks how a mesh description becomes a stored mesh, from the JSON arrays to the loaded object.
 * QuadMesh supplies one valid mesh, and the tests either take it through build, dump and load or
 * spoil one thing in it and look for the matching message. Faults are tried at two levels: in the
 * description, which the builder refuses, and in the stored fields of a dump, which the mesh
 * refuses. The tests that run the tool as a command are skipped when its environment variable is
 * not set.
 */
#include <string.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
// Two sub-meshes (a list and a strip) over a skinned quad with every channel.
Json QuadMesh(int compression)
{
    // The corners are uneven on purpose, with z from -3 to 0.25, so that bounds and compression
    // have something to get wrong. The highest bone index is 2, which matches the three bind
    // poses.
    Json source = Json::parse(R"({"objects": [{"class": "Mesh", "name": "Quad", "fields": {
        "m_Name": "Quad", "m_MeshUsageFlags": 4,
        "vertices": [[0, 0, 0], [1.5, 0, 0], [1.5, 1, 0.25], [0, 1, -3]],
        "normals": [[0, 0, 1], [0, 0.6, 0.8], [0, 0, -1], [1, 0, 0]],
        "tangents": [[1, 0, 0, 1], [1, 0, 0, -1], [0, 1, 0, 1], [0, 0, 1, 1]],
        "uv": [[0, 0], [1, 0], [1, 1], [0, 1]],
        "uv2": [[0.5, 0.5], [0.75, 0.5], [0.75, 0.75], [0.5, 0.75]],
        "colors32": [[255, 0, 0, 255], [0, 255, 0, 255], [0, 0, 255, 128], [1, 2, 3, 4]],
        "boneWeights": [{"weight": [1, 0, 0, 0], "boneIndex": [0, 0, 0, 0]},
                        {"weight": [0.5, 0.5, 0, 0], "boneIndex": [0, 1, 0, 0]},
                        {"weight": [0.25, 0.25, 0.25, 0.25], "boneIndex": [0, 1, 2, 1]},
                        {"weight": [1, 0, 0, 0], "boneIndex": [1, 0, 0, 0]}],
        "bindposes": [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1], [1, 0, 0, -2, 0, 1, 0, 0, 0, 0, 1, 0.5, 0, 0, 0, 1],
                      [0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]],
        "subMeshes": [{"triangles": [0, 1, 2, 0, 2, 3]}, {"strip": [0, 1, 3, 2]}]}}]})");
    source["objects"][0]["fields"]["compression"] = compression;
    return source;
}

class MeshDescriptionTests : public DataToolFolderTest
{
protected:
    // Writes the description into the test's folder and returns its full path. The text is kept in
    // a variable because the write takes a pointer into it.
    std::string Source(const std::string& name, const Json& description)
    {
        std::string text = description.dump(1);
        std::string path = m_Folder / name;
        EXPECT_TRUE(WriteBytesToFile(text.data(), text.size(), path));
        return path;
    }
};
} // namespace

TEST_F(MeshDescriptionTests, BuildDumpBuildGivesIdenticalBytesAndTheMeshLoadsEqual)
{
    // Level 0 stores plain vertex data and level 1 packs it, so the expectations below allow for
    // rounding only at level 1.
    for (int compression : { 0, 1 })
    {
        std::vector<UInt8> first = BuildSources({ QuadMesh(compression) });
        std::string path = Write("mesh" + std::to_string(compression), first);
        Json dumped = DataFileDumper::Dump(path);
        const Json& fields = dumped["objects"][0]["fields"];
        EXPECT_EQ(compression, fields["m_MeshCompression"]);
        EXPECT_EQ(2u, fields["m_SubMeshes"].size());
        EXPECT_EQ(1, fields["m_SubMeshes"][1]["isTriStrip"]);
        EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) })) << compression;

        PathNamePersistentManager manager;
        // The description gives no path, and the mesh is found as object 1.
        SInt32 id = manager.InstanceIDForPathAndPathID(path, 1);
        Mesh* mesh = PPtr<Mesh>(id).Resolve();
        ASSERT_NE(nullptr, mesh);
        EXPECT_EQ(std::string("Quad"), mesh->GetName());
        EXPECT_EQ(4u, mesh->GetVertexCount());
        // Six channels are set: positions, normals, tangents, two uv sets and colours. Bone
        // weights and bind poses are kept apart from them.
        EXPECT_EQ(0x3Fu, mesh->GetAvailableChannels());
        EXPECT_EQ(4, mesh->GetMeshUsageFlags());
        ASSERT_EQ(2, mesh->GetSubMeshCount());
        // The first sub-mesh has 6 indices of 2 bytes each, so the second starts at byte 12. Its
        // strip of 4 indices makes 2 triangles.
        EXPECT_EQ(12u, mesh->GetSubMesh(1).firstByte);
        EXPECT_EQ(2u, mesh->GetSubMesh(1).triangleCount);
        ASSERT_EQ(3u, mesh->GetBindposes().size());
        // The 16 numbers of a bind pose are given row by row: the -2 is the fourth number, so row
        // 0, column 3.
        EXPECT_EQ(-2.0f, mesh->GetBindposes()[1].Get(0, 3));
        EXPECT_EQ(-1.0f, mesh->GetBindposes()[2].Get(1, 0));
        std::vector<UInt32> triangles;
        mesh->GetTriangles(triangles);
        // The strip 0, 1, 3, 2 unrolls to (0, 1, 3) and (3, 1, 2). The second triangle has its
        // first two indices swapped, because triangles in a strip alternate their winding.
        EXPECT_EQ((std::vector<UInt32>{ 0, 1, 2, 0, 2, 3, 0, 1, 3, 3, 1, 2 }), triangles);
        std::vector<Vector3f> vertices;
        mesh->GetVertices(vertices);
        // Packed positions share one range over all axes, from -3 to 1.5, which is 4.5 wide and is
        // divided into 20-bit steps of about 0.0000043.
        const float step = 4.5f / ((1 << 20) - 1);
        EXPECT_NEAR(-3.0f, vertices[3].z, compression ? step : 0.0f);
        EXPECT_NEAR(1.5f, vertices[2].x, compression ? step : 0.0f);
        std::vector<ColorRGBA32> colors;
        mesh->GetColors32(colors);
        EXPECT_EQ(128, colors[2].a);
        ASSERT_EQ(4u, mesh->GetSkin().size());
        // Packed weights have 5 bits. 0.25 times 31 is 7.75, cut to 7, and the last weight takes
        // what is left of 31: 31 - 3 * 7 = 10.
        EXPECT_FLOAT_EQ(compression ? 10 / 31.0f : 0.25f, mesh->GetSkin()[2].weight[3]);
        // Given as centre and half size: z from -3 to 0.25 has its centre at -1.375 and reaches
        // 1.625 either way. The same box is expected at both levels.
        EXPECT_EQ(AABB(Vector3f(0.75f, 0.5f, -1.375f), Vector3f(0.75f, 0.5f, 1.625f)), mesh->GetBounds());
        DestroySingleObject(mesh);
    }
}

TEST_F(MeshDescriptionTests, DescriptionsThatDoNotFitAreRefusedWithTheField)
{
    struct Case
    {
        const char* key;
        const char* value;
        const char* error;
    };
    // Each case replaces or adds a single field of the valid mesh. "colors" fails only because the
    // mesh has "colors32" already, and index 4 is the first one past the four vertices.
    const Case cases[] = {
        { "normals", "[[0, 0, 1]]", "normals: 1 rows for 4 vertices" },
        { "uv", "[[0, 0, 1], [0, 0, 1], [0, 0, 1], [0, 0, 1]]", "uv[0]: expected 2 numbers" },
        { "subMeshes", R"([{"triangles": [0, 1, 2, 3]}])", "subMeshes[0]: triangles: 4 indices, not a multiple of 3" },
        { "subMeshes", R"([{"strip": [0, 1, 4]}])", "subMeshes[0]: strip[2]: 4 is not a vertex index below 4" },
        { "subMeshes", R"([{"list": [0, 1, 2]}])", "expected {\"triangles\": [...]} or {\"strip\": [...]}" },
        { "boneWeights", R"([{"weight": [1, 0, 0, 0], "boneIndex": [0, 0, 0, 0]}])", "boneWeights: expected one" },
        { "colors32", "[[256, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]]", "colors32: the components are integers from 0 to 255" },
        { "colors", "[[1, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]]", "give \"colors\" or \"colors32\", not both" },
        { "compression", "4", "compression: a level from 0 (none) to 3" },
        { "m_Unknown", "1", "m_Unknown" },
    };
    for (const Case& c : cases)
    {
        // Starts from a fresh mesh in each round, so that an earlier fault cannot cause the
        // message.
        Json source = QuadMesh(0);
        source["objects"][0]["fields"][c.key] = Json::parse(c.value);
        std::string error = BuildSourcesError(source);
        EXPECT_NE(std::string::npos, error.find(c.error)) << c.key << ": " << error;
    }
}

// Stored fields as a download might bring them: refused by the mesh, so the tool writes nothing.
TEST_F(MeshDescriptionTests, StoredFieldsTheMeshRefusesStopTheTool)
{
    if (getenv("VORNA_DATA_TOOL") == nullptr)
        GTEST_SKIP() << "VORNA_DATA_TOOL is not set";
    struct Case
    {
        int compression;
        void (*damage)(Json& fields);
        const char* message;
    };
    // One vertex takes 12 + 12 + 16 + 8 + 8 + 4 = 60 bytes, so four need 240 and removing one
    // leaves 239. The index 9 is past the last vertex, 3, and the count 40 is past the 10 indices
    // of both sub-meshes together.
    const Case cases[] = {
        { 0, [](Json& f) { Json& data = f["m_VertexData"]["m_DataSize"]; data.erase(data.size() - 1); },
          "Vertex data is refused: 4 vertices of channels 0x3F need 240 bytes, but \"m_DataSize\" is 239." },
        { 0, [](Json& f) { f["m_IndexBuffer"][2] = 9; }, "Mesh data is refused: an index refers past the vertices" },
        { 0, [](Json& f) { f["m_SubMeshes"][0]["indexCount"] = 40; }, "Mesh data is refused: a sub-mesh lies outside the index buffer" },
        { 1, [](Json& f) { Json& data = f["m_CompressedMesh"]["m_Vertices"]["m_Data"]; data.erase(data.size() - 1); },
          "Mesh data is refused: the compressed mesh does not hold what its counts say" },
        { 1, [](Json& f) { f["m_CompressedMesh"]["m_Triangles"]["m_BitSize"] = 33; },
          "Mesh data is refused: the compressed mesh does not hold what its counts say" },
    };
    for (const Case& c : cases)
    {
        std::string built = m_Folder / "built";
        ASSERT_EQ(0, RunTool(m_Folder, "build '" + Source("mesh.json", QuadMesh(c.compression)) + "' -o '" + built + "'").status)
            << ToolErrorText(m_Folder);
        ToolResult dump = RunTool(m_Folder, "dump '" + built + "'");
        ASSERT_EQ(0, dump.status) << ToolErrorText(m_Folder);
        Json dumped = Json::parse(dump.output);
        // The damage is done to the dump and not to the description, whose own checks would stop
        // it before the mesh saw the data.
        c.damage(dumped["objects"][0]["fields"]);
        std::string damaged = Source("damaged.json", dumped);
        std::string out = m_Folder / "out";
        EXPECT_EQ(1, RunTool(m_Folder, "build '" + damaged + "' -o '" + out + "'").status) << c.message;
        EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find(c.message)) << ToolErrorText(m_Folder);
        EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("nothing was written"));
        // The same output path serves all cases, so a file left by one of them would also fail
        // those after it.
        EXPECT_FALSE(IsFileCreated(out));
    }
}

TEST_F(MeshDescriptionTests, TheToolRoundTripsAMeshGivenByRelativePaths)
{
    if (getenv("VORNA_DATA_TOOL") == nullptr)
        GTEST_SKIP() << "VORNA_DATA_TOOL is not set";
    Source("quad.json", QuadMesh(2));
    // The test never creates the Data folder, so the build has to. The path with ".." must end at
    // the same file that the next command reads as Data/quad.assets.
    ASSERT_EQ(0, RunTool(m_Folder, "build ./quad.json -o Data/../Data/quad.assets", m_Folder.Path()).status) << ToolErrorText(m_Folder);
    ToolResult dump = RunTool(m_Folder, "dump Data/quad.assets", m_Folder.Path());
    ASSERT_EQ(0, dump.status) << ToolErrorText(m_Folder);
    // The dump is parsed and written again with other spacing, so the rebuild depends on its
    // content and not on its layout.
    Source("dumped.json", Json::parse(dump.output));
    ASSERT_EQ(0, RunTool(m_Folder, "build dumped.json -o again.assets", m_Folder.Path()).status) << ToolErrorText(m_Folder);
    std::string first, second;
    ASSERT_TRUE(ReadStringFromFile(&first, m_Folder / "Data/quad.assets"));
    ASSERT_TRUE(ReadStringFromFile(&second, m_Folder / "again.assets"));
    EXPECT_EQ(first, second);
}
