/*
 * Turns a grid description into the binary NavMesh data kept among the stored fields. ExpandGrid
 * takes the key out of the fields, checks each part as it copies it into one NavMeshGridTile,
 * derives the NavMeshParams from the cell counts and origin, and hands both to the grid writer.
 * The helpers read numbers and points and throw errors that begin with the caller's location text.
 * The origin has to be read before the tile height is final, and the links before the polygon
 * limit is set.
 */
#include "Tools/DataTool/NavMeshDescription.h"

#include <nlohmann/json.hpp>

#include "Tools/DataTool/DataFileBuilder.h"
#include "Tools/NavMeshWriter/NavMeshGridWriter.h"

namespace
{
const int kMaxGridCells = 4096;

// A missing key gives the fallback, but a key that is present with another type, null included,
// throws.
float GridNumber(const Json& grid, const char* key, float fallback, const std::string& where)
{
    if (!grid.contains(key))
        return fallback;
    if (!grid[key].is_number())
        throw DataToolError(where + ": grid: " + key + " is a number");
    return grid[key].get<float>();
}

// The whole shape is checked before the first write, so out is untouched when this throws. It
// needs room for three floats.
void GridPoint(const Json& value, float* out, const std::string& where, const std::string& what)
{
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() || !value[2].is_number())
        throw DataToolError(where + ": grid: " + what + " is [x, y, z]");
    for (int i = 0; i < 3; i++)
        out[i] = value[i].get<float>();
}
} // namespace

void NavMeshDescription::ExpandGrid(Json& fields, const std::string& where)
{
    Json::iterator found = fields.find("grid");
    if (found == fields.end())
        return;
    // A copy, because erasing the key destroys the value behind the iterator. From the erase on, a
    // throw leaves the fields without their grid.
    const Json grid = *found;
    fields.erase(found);
    if (fields.contains("m_MeshData"))
        throw DataToolError(where + ": grid: give either \"grid\" or \"m_MeshData\"");
    if (!grid.is_object())
        throw DataToolError(where + ": grid: expected an object");
    // A missing key becomes a null value, which fails the array test below and gets the same
    // message.
    const Json cells = grid.contains("cells") ? grid["cells"] : Json();
    if (!cells.is_array() || cells.size() != 2 || !cells[0].is_number_integer() || !cells[1].is_number_integer() || cells[0].get<int>() < 1 ||
        cells[1].get<int>() < 1 || (long)cells[0].get<int>() * cells[1].get<int>() > kMaxGridCells)
        throw DataToolError(where + ": grid: cells is [columns, rows], each at least 1, at most 4096 cells in all");
    const float cellSize = GridNumber(grid, "cellSize", 1.0f, where);
    // The negated form also rejects a NaN, which compares false with both limits.
    if (!(cellSize > 0.0f && cellSize < 1e6f))
        throw DataToolError(where + ": grid: cellSize is above 0");

    NavMeshGridTile tile;
    tile.cellsX = cells[0].get<int>();
    tile.cellsZ = cells[1].get<int>();
    tile.height = GridNumber(grid, "height", 0.0f, where);
    tile.portalDirs = 0;
    const size_t cellCount = (size_t)tile.cellsX * (size_t)tile.cellsZ;
    if (grid.contains("holes"))
    {
        if (!grid["holes"].is_array())
            throw DataToolError(where + ": grid: holes is a list of cell indices");
        // The flags start out false, so listing a cell twice has no further effect.
        tile.holes.assign(cellCount, false);
        for (const Json& hole : grid["holes"])
        {
            if (!hole.is_number_integer() || hole.get<long>() < 0 || hole.get<size_t>() >= cellCount)
                throw DataToolError(where + ": grid: holes: " + hole.dump() + " is not a cell index below " + std::to_string(cellCount));
            tile.holes[hole.get<size_t>()] = true;
        }
    }
    if (grid.contains("areas"))
    {
        const Json& areas = grid["areas"];
        // The exact count lets the loop append without an index: entry n belongs to cell n.
        if (!areas.is_array() || areas.size() != cellCount)
            throw DataToolError(where + ": grid: areas has one layer index (0 to 31) per cell");
        for (const Json& area : areas)
        {
            if (!area.is_number_integer() || area.get<int>() < 0 || area.get<int>() > 31)
                throw DataToolError(where + ": grid: areas: " + area.dump() + " is not a layer index from 0 to 31");
            tile.areas.push_back((unsigned char)area.get<int>());
        }
    }
    if (grid.contains("offMeshLinks"))
    {
        if (!grid["offMeshLinks"].is_array() || grid["offMeshLinks"].size() > 256)
            throw DataToolError(where + ": grid: offMeshLinks is a list of at most 256 links");
        for (const Json& description : grid["offMeshLinks"])
        {
            if (!description.is_object() || !description.contains("start") || !description.contains("end"))
                throw DataToolError(where + ": grid: offMeshLinks: each link has a start and an end");
            NavMeshGridLink link;
            GridPoint(description["start"], link.start, where, "offMeshLinks: start");
            GridPoint(description["end"], link.end, where, "offMeshLinks: end");
            link.radius = GridNumber(description, "radius", 0.5f, where);
            if (description.contains("bidirectional"))
            {
                if (!description["bidirectional"].is_boolean())
                    throw DataToolError(where + ": grid: offMeshLinks: bidirectional is true or false");
                link.bidirectional = description["bidirectional"].get<bool>();
            }
            tile.offMesh.push_back(link);
        }
    }

    NavMeshParams params;
    params.origin[0] = params.origin[1] = params.origin[2] = 0.0f;
    if (grid.contains("origin"))
        GridPoint(grid["origin"], params.origin, where, "origin");
    // The described height is relative to the origin: height 0.5 with origin [10, 2, 0] gives 2.5.
    tile.height += params.origin[1];
    params.tileWidth = cellSize * (float)tile.cellsX;
    params.tileHeight = cellSize * (float)tile.cellsZ;
    params.maxTiles = 4;
    // Room for one polygon per cell plus one per link: cells [4, 3] with two links give 14. Holes
    // are not subtracted.
    params.maxPolys = (int)(cellCount + tile.offMesh.size());
    NavMeshTileEntries entries;
    entries.push_back(std::make_pair(NavMeshGridTileRef(params, 1, 0), WriteNavMeshGridTile(params, tile)));
    fields["m_MeshData"] = WriteNavMeshTileSet(params, entries);
}
