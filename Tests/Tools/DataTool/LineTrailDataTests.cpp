/*
 * Checks that line, trail and cloth renderers keep their data through a build, a dump and a second
 * build, and that an older field name still works. LineSource makes the description for both
 * tests, with the name of the world space field as its parameter. The first test compares dumped
 * values and then the rebuilt bytes, the second compares the bytes that the two names give.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
Json LineSource(const char* worldSpaceName)
{
    // Both colours lie above 2147483647, the largest signed 32-bit value, so they survive only if
    // they are handled as unsigned.
    Json line = Json::parse(R"({"m_Enabled": 1, "m_Positions": [{"x": -2, "y": 0, "z": 0}, {"x": 2, "y": 0.5, "z": 0}],
        "m_Parameters": {"startWidth": 0.5, "endWidth": 2, "m_StartColor": {"rgba": 4278190335}, "m_EndColor": {"rgba": 4294967295}}})");
    line[worldSpaceName] = false;
    Json trail = Json::parse(R"({"m_Enabled": 1, "m_Time": 0.75, "m_StartWidth": 1.5, "m_EndWidth": 0.25,
        "m_Colors": {"m_Color[0]": {"rgba": 1}, "m_Color[1]": {"rgba": 2}, "m_Color[2]": {"rgba": 3}, "m_Color[3]": {"rgba": 4},
                     "m_Color[4]": {"rgba": 5}},
        "m_MinVertexDistance": 0.05, "m_Autodestruct": true})");
    Json source;
    // The order matters: the round trip test finds the line, the trail and the cloth at positions
    // 0, 1 and 2 of the dump.
    source["objects"] = Json::array({ Json{ { "name", "Line" }, { "class", "LineRenderer" }, { "path", 1 }, { "fields", line } },
                                      Json{ { "name", "Trail" }, { "class", "TrailRenderer" }, { "path", 2 }, { "fields", trail } },
                                      Json{ { "name", "Cloth" }, { "class", "ClothRenderer" }, { "path", 3 },
                                            { "fields", Json{ { "m_Enabled", 1 }, { "m_PauseWhenNotVisible", false } } } } });
    return source;
}

class LineTrailDataTests : public DataToolFolderTest
{
};
} // namespace

TEST_F(LineTrailDataTests, BuildDumpBuildKeepsTheLineTheTrailAndTheCloth)
{
    LogRecorder log;
    const std::vector<UInt8> first = BuildSources({ LineSource("m_UseWorldSpace") });
    const Json dumped = DataFileDumper::Dump(Write("lines.assets", first));
    const Json& line = dumped["objects"][0]["fields"];
    const Json& trail = dumped["objects"][1]["fields"];
    // Values compared one by one, such as 0.5 and 0.75, are exact as floats. The trail's 0.05 is
    // not, so it is left to the comparison of bytes below.
    EXPECT_EQ(0.5, line["m_Positions"][1]["y"]);
    EXPECT_EQ(2, line["m_Parameters"]["endWidth"]);
    EXPECT_FALSE(line["m_UseWorldSpace"].get<bool>());
    EXPECT_EQ(5, trail["m_Colors"]["m_Color[4]"]["rgba"]);
    EXPECT_EQ(0.75, trail["m_Time"]);
    EXPECT_TRUE(trail["m_Autodestruct"].get<bool>());
    EXPECT_FALSE(dumped["objects"][2]["fields"]["m_PauseWhenNotVisible"].get<bool>());
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));
    EXPECT_EQ(0u, log.Size());
}

TEST_F(LineTrailDataTests, TheOlderWorldSpaceNameFillsUseWorldSpace)
{
    // Equal bytes mean that the older name matters only on input: the built file does not show
    // which one was used.
    EXPECT_EQ(BuildSources({ LineSource("m_UseWorldSpace") }), BuildSources({ LineSource("m_WorldSpace") }));
}
