/*
 * Builds terrain assets from JSON descriptions that use a short heightmap form and checks the
 * result against the engine's own terrain code. HeightmapTerrain makes the source. The first test
 * takes it through build, dump, rebuild and a load by the persistent manager; the second feeds in
 * descriptions that must be refused and looks for the expected text in the error.
 */
#include <gtest/gtest.h>

#include <math.h>

#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
// The heightmap text is parsed separately and put in as a JSON value, so it must be valid JSON
// even where a test wants the builder to refuse it.
Json HeightmapTerrain(const char* heightmap)
{
    Json source = Json::parse(R"({"objects": [{"class": "TerrainData", "name": "Ground", "fields": {"m_Name": "Ground"}}]})");
    source["objects"][0]["fields"]["heightmap"] = Json::parse(heightmap);
    return source;
}

class TerrainDescriptionTests : public DataToolFolderTest
{
};
} // namespace

TEST_F(TerrainDescriptionTests, AHeightDescriptionBecomesTheRecordTheEngineComputes)
{
    std::vector<UInt8> built =
        BuildSources({ HeightmapTerrain(R"({"resolution": 100, "size": [256, 40, 128], "heights": {"sine": [0.25, 0.3, 0.1], "base": 0.5}})") });
    const std::string path = Write("terrain", built);
    Json dumped = DataFileDumper::Dump(path);
    // The requested 100 comes out as 129, which is 2^7 + 1; 2^6 + 1 = 65 would be too small.
    EXPECT_EQ(129, dumped["objects"][0]["fields"]["m_Heightmap"]["m_Width"].get<int>());
    EXPECT_EQ(built, BuildSources({ Json::parse(dumped.dump()) }));

    PathNamePersistentManager manager;
    TerrainData* terrain = PPtr<TerrainData>(manager.InstanceIDForPathAndPathID(path, 1)).Resolve();
    ASSERT_NE(nullptr, terrain);
    Heightmap& heightmap = terrain->GetHeightmap();
    EXPECT_EQ(129, heightmap.GetHeight());
    EXPECT_EQ(3, heightmap.GetLevels());
    EXPECT_EQ(Vector3f(256, 40, 128), heightmap.GetSize());
    // At sample (7, 11) the formula gives 40 * (0.5 + 0.25 * sin(2.1) * cos(1.1)), about 23.92;
    // the tolerance is about 0.0012.
    EXPECT_NEAR(40.0f * (0.5f + 0.25f * sinf(0.3f * 7) * cosf(0.1f * 11)), heightmap.GetHeight(7, 11), 40.0f / 32766.0f);
    // The stored patch data is what the engine would compute from the samples.
    const float coarse = heightmap.GetPrecomputedError(0, 0, 3);
    // Both values must be read before SetHeights writes the samples back, or there would be no
    // stored value left to compare with.
    const float low = heightmap.GetPatchMinHeight(1, 2, 1);
    std::vector<float> samples(129 * 129);
    heightmap.GetHeights(0, 0, 129, 129, samples.data());
    heightmap.SetHeights(0, 0, 129, 129, samples.data(), false);
    EXPECT_FLOAT_EQ(coarse, heightmap.GetPrecomputedError(0, 0, 3));
    EXPECT_FLOAT_EQ(low, heightmap.GetPatchMinHeight(1, 2, 1));
    DestroySingleObject(terrain);
}

TEST_F(TerrainDescriptionTests, DescriptionsThatDoNotFitAreRefused)
{
    struct Case
    {
        const char* heightmap;
        const char* error;
    };
    const Case cases[] = {
        { R"({"resolution": 2000})", "heightmap: resolution is a whole number from 0 to 1025" },
        { R"({"resolution": 1.5})", "heightmap: resolution is a whole number" },
        { R"({"size": [1, 2]})", "heightmap: size is [x, y, z]" },
        { R"({"heights": "flat"})", "heightmap: heights is a number or" },
        { R"({"heights": {"sine": [1, "a", 2]}})", "heights: sine is [amplitude, frequency x, frequency z]" },
        { R"({"heights": {"sine": [1, 1, 1], "base": "x"}})", "heightmap: base is a number" },
        { R"([33])", "heightmap: expected an object" },
    };
    for (const Case& c : cases)
    {
        std::string error = BuildSourcesError(HeightmapTerrain(c.heightmap));
        EXPECT_NE(std::string::npos, error.find(c.error)) << c.heightmap << ": " << error;
    }
    // The resolution is acceptable by itself, so what is refused is the clash of the two keys,
    // even with m_Heightmap empty.
    Json both = HeightmapTerrain(R"({"resolution": 33})");
    both["objects"][0]["fields"]["m_Heightmap"] = Json::object();
    EXPECT_NE(std::string::npos, BuildSourcesError(both).find("give either \"heightmap\" or \"m_Heightmap\""));
}
