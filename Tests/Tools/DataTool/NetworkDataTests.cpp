/*
 * Checks that a network manager and a network view survive a build, a dump and a second build
 * without changing a byte. The source holds one game object whose components and prefab entry
 * refer to each other by name or by path, and the test reads chosen values from the dump before it
 * compares the two builds.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
// A prefab with a network view and the manager that maps an asset GUID to it.
Json NetworkSource()
{
    // "Ship" refers to an object by its name, while "#2" and "#3" refer to one by its path; in
    // m_Component, "first" is the class ID of the component that "second" points to.
    return Json::parse(R"({"objects": [
        {"class": "GameObject", "name": "Ship", "path": 1, "fields": {
            "m_Component": [{"first": 4, "second": "#2"}, {"first": 148, "second": "#3"}], "m_Name": "Ship", "m_IsActive": 1}},
        {"class": "Transform", "path": 2, "fields": {"m_GameObject": "Ship"}},
        {"class": "NetworkView", "path": 3, "fields": {"m_GameObject": "Ship", "m_Enabled": 1, "m_StateSynchronization": 2,
            "m_Observed": "#2", "m_ViewID": {"m_ID": 12, "m_Type": 1}}},
        {"class": "NetworkManager", "path": 4, "fields": {"m_DebugLevel": 1, "m_Sendrate": 20,
            "m_AssetToPrefab": [{"first": {"data[0]": 305419896, "data[1]": 0, "data[2]": 7, "data[3]": 4294967295}, "second": "Ship"}]}}]})");
}

class NetworkDataTests : public DataToolFolderTest
{
};
} // namespace

TEST_F(NetworkDataTests, TheManagersPrefabMapAndAViewBuildDumpAndRebuildTheSameBytes)
{
    // The recorder exists before the first build, so the final count of zero covers both builds
    // and the dump.
    LogRecorder log;
    const std::vector<UInt8> first = BuildSources({ NetworkSource() });
    const Json dumped = DataFileDumper::Dump(Write("network.assets", first));
    const Json* manager = nullptr;
    const Json* view = nullptr;
    // Objects are looked up by class, so the test does not depend on their order in the dump. The
    // pointers lead into dumped, which has to outlive them.
    for (const Json& object : dumped["objects"])
    {
        if (object["class"] == "NetworkManager")
            manager = &object;
        if (object["class"] == "NetworkView")
            view = &object;
    }
    ASSERT_NE(nullptr, manager);
    ASSERT_NE(nullptr, view);
    const Json& map = (*manager)["fields"]["m_AssetToPrefab"];
    ASSERT_EQ(1u, map.size());
    EXPECT_EQ(305419896, map[0]["first"]["data[0]"]);
    // The largest 32-bit unsigned value would come out as -1 if the dump treated the field as
    // signed.
    EXPECT_EQ(4294967295u, map[0]["first"]["data[3]"]);
    EXPECT_EQ(20, (*manager)["fields"]["m_Sendrate"]);
    EXPECT_EQ(2, (*view)["fields"]["m_StateSynchronization"]);
    EXPECT_EQ(12, (*view)["fields"]["m_ViewID"]["m_ID"]);
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));
    EXPECT_EQ(0u, log.Size());
}
