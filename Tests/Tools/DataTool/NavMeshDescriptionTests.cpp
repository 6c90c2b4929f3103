/*
 * Turns short JSON grids into nav mesh files with the data tool, then checks the result both as
 * dumped JSON and as a mesh that the runtime loads and queries. GridNavMesh wraps a grid in a
 * source with one object. The first test builds, dumps, rebuilds and loads such a source; the
 * second feeds in grids that must fail and looks for the expected words in the error text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
Json GridNavMesh(const char* grid)
{
    Json source = Json::parse(R"({"objects": [{"class": "NavMesh", "name": "Grid", "fields": {"m_Name": "Grid"}}]})");
    source["objects"][0]["fields"]["grid"] = Json::parse(grid);
    return source;
}

class NavMeshDescriptionTests : public DataToolFolderTest
{
};
} // namespace

TEST_F(NavMeshDescriptionTests, AGridBecomesTileBytesThePlayerLoads)
{
    std::vector<UInt8> built = BuildSources({ GridNavMesh(
        R"({"cells": [6, 2], "cellSize": 0.5, "height": 1, "origin": [10, 0, -2], "holes": [3],
            "offMeshLinks": [{"start": [10.25, 1, -1.75], "end": [12.75, 1, -1.25], "bidirectional": false}]})") });
    const std::string path = Write("navmesh", built);
    Json dumped = DataFileDumper::Dump(path);
    EXPECT_FALSE(dumped["objects"][0]["fields"]["m_MeshData"].empty());
    // The dump goes through text and back, so equal bytes show that the printed JSON alone is
    // enough to rebuild the file.
    EXPECT_EQ(built, BuildSources({ Json::parse(dumped.dump()) }));

    PathNamePersistentManager manager;
    // The source gives its object no path, so the lookup relies on the single object getting path
    // ID 1.
    NavMesh* mesh = PPtr<NavMesh>(manager.InstanceIDForPathAndPathID(path, 1)).Resolve();
    ASSERT_NE(nullptr, mesh);
    ASSERT_NE(nullptr, mesh->GetMesh());
    // Eleven cells and the link.
    EXPECT_EQ(12, mesh->GetMesh()->GetTotalPolyCount());
    // Cells are 0.5 wide from x 10 and z -2, so x 11.75 is column 3. Here z -1.25 is row 1, which
    // makes cell 9; the next point's z -1.75 is row 0, which makes cell 3, the hole.
    const float inside[3] = { 11.75f, 1.0f, -1.25f };
    const float hole[3] = { 11.75f, 1.0f, -1.75f };
    // 0.2 is less than half a cell, so a box around a cell's centre cannot touch the neighbouring
    // cells and find one of those instead of the hole.
    const float extents[3] = { 0.2f, 0.5f, 0.2f };
    QueryFilter filter;
    PolyRef ref = 0;
    float nearest[3];
    mesh->GetQuery()->FindNearestPoly(inside, extents, &filter, &ref, nearest);
    EXPECT_NE(0u, ref);
    // ref still holds the polygon from the first query, so the 0 expected below also proves that a
    // miss overwrites it.
    mesh->GetQuery()->FindNearestPoly(hole, extents, &filter, &ref, nearest);
    EXPECT_EQ(0u, ref);
    DestroySingleObject(mesh);
}

TEST_F(NavMeshDescriptionTests, GridsThatDoNotFitAreRefused)
{
    struct Case
    {
        const char* grid;
        const char* error;
    };
    // A 2 by 2 grid has cells 0 to 3, so hole 4 is one past the end and three areas are one too
    // few. 100 by 100 makes 10000 cells, over the limit of 4096.
    const Case cases[] = {
        { R"({"cells": [0, 2]})", "grid: cells is [columns, rows]" },
        { R"({"cells": [100, 100]})", "at most 4096 cells" },
        { R"({"cells": [2, 2], "cellSize": 0})", "grid: cellSize is above 0" },
        { R"({"cells": [2, 2], "holes": [4]})", "holes: 4 is not a cell index below 4" },
        { R"({"cells": [2, 2], "areas": [0, 1, 2]})", "areas has one layer index" },
        { R"({"cells": [2, 2], "areas": [0, 1, 2, 32]})", "32 is not a layer index" },
        { R"({"cells": [2, 2], "offMeshLinks": [{"start": [0, 0]}]})", "each link has a start and an end" },
        { R"({"cells": [2, 2], "origin": [0, 0]})", "origin is [x, y, z]" },
        { R"([1, 2])", "grid: expected an object" },
    };
    for (const Case& c : cases)
    {
        std::string error = BuildSourcesError(GridNavMesh(c.grid));
        EXPECT_NE(std::string::npos, error.find(c.error)) << c.grid << ": " << error;
    }
    Json both = GridNavMesh(R"({"cells": [2, 2]})");
    both["objects"][0]["fields"]["m_MeshData"] = Json::array({ 1, 2, 3 });
    EXPECT_NE(std::string::npos, BuildSourcesError(both).find("give either \"grid\" or \"m_MeshData\""));
}
