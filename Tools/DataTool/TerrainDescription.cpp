/*
 * Builds the stored heightmap record of a terrain from a short description. ExpandHeightmap checks
 * the resolution and size, fills a grid of samples with a constant or a sine pattern, and feeds it
 * to a temporary engine Heightmap. Raw heights, patch errors, patch bounds and scale are then read
 * back from that object. The resolution has to be set first, since the sample buffer is sized from
 * it, and the heights before the read-back.
 */
#include "Tools/DataTool/TerrainDescription.h"

#include <math.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "Runtime/Terrain/Heightmap.h"
#include "Tools/DataTool/DataFileBuilder.h"

namespace
{
const int kMaxToolHeightmapResolution = 1025;

// Only a missing key gives the fallback; a value of another type throws.
float TerrainNumber(const Json& object, const char* key, float fallback, const std::string& where)
{
    if (!object.contains(key))
        return fallback;
    if (!object[key].is_number())
        throw DataToolError(where + ": heightmap: " + key + " is a number");
    return object[key].get<float>();
}
}

void TerrainDescription::ExpandHeightmap(Json& fields, const std::string& where)
{
    Json::iterator found = fields.find("heightmap");
    if (found == fields.end())
        return;
    // Copied because the erase below ends the life of the value behind the iterator.
    const Json description = *found;
    fields.erase(found);
    if (fields.contains("m_Heightmap"))
        throw DataToolError(where + ": heightmap: give either \"heightmap\" or \"m_Heightmap\"");
    if (!description.is_object())
        throw DataToolError(where + ": heightmap: expected an object");
    const Json resolution = description.contains("resolution") ? description["resolution"] : Json(33);
    if (!resolution.is_number_integer() || resolution.get<int>() < 0 || resolution.get<int>() > kMaxToolHeightmapResolution)
        throw DataToolError(where + ": heightmap: resolution is a whole number from 0 to 1025");
    const Json size = description.contains("size") ? description["size"] : Json::array({ 32, 1, 32 });
    if (!size.is_array() || size.size() != 3 || !size[0].is_number() || !size[1].is_number() || !size[2].is_number())
        throw DataToolError(where + ": heightmap: size is [x, y, z]");

    Heightmap heightmap(nullptr);
    heightmap.SetResolution(resolution.get<int>());
    // The sample counts are read back rather than taken from the description, so the buffer
    // matches the grid that SetHeights is given.
    const int width = heightmap.GetWidth(), height = heightmap.GetHeight();
    std::vector<float> values((size_t)width * (size_t)height, 0.0f);
    const Json heights = description.contains("heights") ? description["heights"] : Json(0);
    if (heights.is_number())
    {
        values.assign(values.size(), heights.get<float>());
    }
    else if (heights.is_object() && heights.contains("sine") && heights["sine"].is_array() && heights["sine"].size() == 3)
    {
        const Json& sine = heights["sine"];
        if (!sine[0].is_number() || !sine[1].is_number() || !sine[2].is_number())
            throw DataToolError(where + ": heightmap: heights: sine is [amplitude, frequency x, frequency z]");
        const float amplitude = sine[0].get<float>(), fx = sine[1].get<float>(), fz = sine[2].get<float>();
        const float base = TerrainNumber(heights, "base", 0.5f, where);
        // Samples lie row by row, x running fastest. With the default base 0.5 and amplitude 0.25
        // the heights stay between 0.25 and 0.75, and the column x = 0 is 0.5 throughout because
        // sin(0) is 0.
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                values[(size_t)y * width + x] = base + amplitude * sinf(fx * (float)x) * cosf(fz * (float)y);
    }
    else
    {
        throw DataToolError(where + ": heightmap: heights is a number or {\"sine\": [amplitude, frequency x, frequency z], \"base\": b}");
    }
    heightmap.SetSize(Vector3f(size[0].get<float>(), size[1].get<float>(), size[2].get<float>()));
    heightmap.SetHeights(0, 0, width, height, values.data(), false);

    Json record = Json::object();
    record["m_Heights"] = heightmap.GetRawHeights();
    std::vector<float> errors, bounds;
    // The last level is included and has a single patch. With GetLevels() at 2 the sides are 4, 2
    // and 1 patches, which gives 16 + 4 + 1 = 21 errors and 42 bounds, ordered by level, row and
    // column, minimum before maximum.
    for (int level = 0; level <= heightmap.GetLevels(); level++)
    {
        const int patches = 1 << (heightmap.GetLevels() - level);
        for (int py = 0; py < patches; py++)
            for (int px = 0; px < patches; px++)
            {
                errors.push_back(heightmap.GetPrecomputedError(px, py, level));
                bounds.push_back(heightmap.GetPatchMinHeight(px, py, level));
                bounds.push_back(heightmap.GetPatchMaxHeight(px, py, level));
            }
    }
    record["m_PrecomputedError"] = errors;
    record["m_MinMaxPatchHeights"] = bounds;
    record["m_Width"] = width;
    record["m_Height"] = height;
    record["m_Levels"] = heightmap.GetLevels();
    const Vector3f& scale = heightmap.GetScale();
    record["m_Scale"] = Json{ { "x", scale.x }, { "y", scale.y }, { "z", scale.z } };
    fields["m_Heightmap"] = record;
}
