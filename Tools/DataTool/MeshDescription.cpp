/*
 * Takes the readable mesh channels out of a JSON description and fills a Mesh from them. The
 * object that collects the taken keys is the input the building step expects. Vertices are read
 * first, because their count is what the other per-vertex rows, the triangle indices and the bone
 * weights are checked against. Channels go to the mesh one after another as they pass their
 * checks, so an error can leave a mesh with only the earlier channels set.
 */
#include "Tools/DataTool/MeshDescription.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"

namespace
{
// A key that Build handles has to be listed here too; otherwise it stays behind in the
// description's fields and Build does not see it.
const char* const kChannelKeys[] = { "vertices", "normals", "tangents", "uv", "uv2", "colors", "colors32",
                                     "boneWeights", "bindposes", "subMeshes", "compression" };

// The row must have exactly the given width; integers and fractions are both accepted as numbers.
std::vector<float> NumberRow(const Json& row, size_t width, const std::string& where)
{
    if (!row.is_array() || row.size() != width)
        throw DataToolError(where + ": expected " + std::to_string(width) + " numbers, not " + row.dump());
    std::vector<float> values;
    for (const Json& value : row)
    {
        if (!value.is_number())
            throw DataToolError(where + ": expected a number, not " + value.dump());
        values.push_back(value.get<float>());
    }
    return values;
}

// Rows of width numbers, one per vertex.
std::vector<float> Rows(const Json& channels, const char* key, size_t width, size_t vertexCount, const std::string& where)
{
    // The result is one flat list: two rows of width 3 give six floats. A missing key and an empty
    // array both give an empty list, so callers that must tell them apart ask the channels
    // themselves.
    std::vector<float> values;
    if (!channels.contains(key))
        return values;
    const Json& rows = channels[key];
    const std::string at = where + ": " + key;
    if (!rows.is_array())
        throw DataToolError(at + ": expected an array of rows of " + std::to_string(width) + " numbers");
    // SIZE_MAX switches the count check off, for vertices, which define the count, and for
    // bindposes, which are not per vertex. An empty array passes whatever the count is.
    if (vertexCount != SIZE_MAX && !rows.empty() && rows.size() != vertexCount)
        throw DataToolError(at + ": " + std::to_string(rows.size()) + " rows for " + std::to_string(vertexCount) + " vertices");
    for (size_t i = 0; i < rows.size(); ++i)
    {
        std::vector<float> row = NumberRow(rows[i], width, at + "[" + std::to_string(i) + "]");
        values.insert(values.end(), row.begin(), row.end());
    }
    return values;
}

std::vector<SInt32> Indices(const Json& list, size_t vertexCount, const std::string& where)
{
    if (!list.is_array())
        throw DataToolError(where + ": expected an array of vertex indices");
    std::vector<SInt32> indices;
    for (size_t i = 0; i < list.size(); ++i)
    {
        const Json& value = list[i];
        // Compared as 64-bit values before narrowing to SInt32, so a huge number cannot wrap into
        // range. With 4 vertices, 0 to 3 pass; with no vertices every index is refused.
        if (!value.is_number_integer() || value.get<SInt64>() < 0 || value.get<SInt64>() >= SInt64(vertexCount))
            throw DataToolError(where + "[" + std::to_string(i) + "]: " + value.dump() + " is not a vertex index below " +
                                std::to_string(vertexCount));
        indices.push_back(value.get<SInt32>());
    }
    return indices;
}
} // namespace

Json MeshDescription::TakeChannelKeys(Json& fields)
{
    Json channels = Json::object();
    for (const char* key : kChannelKeys)
    {
        Json::iterator found = fields.find(key);
        if (found == fields.end())
            continue;
        // Copied before the erase, which invalidates the iterator. Absent keys are not added, so
        // Build can tell a channel that was not given from one given as empty.
        channels[key] = *found;
        fields.erase(found);
    }
    return channels;
}

void MeshDescription::Build(Mesh& mesh, const Json& channels, const std::string& where)
{
    std::vector<float> vertices = Rows(channels, "vertices", 3, SIZE_MAX, where);
    const size_t count = vertices.size() / 3;
    // The limit is written out in the message, apart from the constant.
    if (count > Mesh::kMaxVertexCount)
        throw DataToolError(where + ": vertices: " + std::to_string(count) + " vertices, more than a mesh holds (65535)");
    // Tests for the key, not for content, so an explicit empty list still reaches the mesh, with a
    // count of 0. The cast relies on Vector3f being three packed floats; the channels below depend
    // on their vector types in the same way.
    if (channels.contains("vertices"))
        mesh.SetVertices(reinterpret_cast<const Vector3f*>(vertices.data()), uint32_t(count));
    std::vector<float> normals = Rows(channels, "normals", 3, count, where);
    if (channels.contains("normals"))
        mesh.SetNormals(reinterpret_cast<const Vector3f*>(normals.data()), uint32_t(normals.size() / 3));
    std::vector<float> tangents = Rows(channels, "tangents", 4, count, where);
    if (channels.contains("tangents"))
        mesh.SetTangents(reinterpret_cast<const Vector4f*>(tangents.data()), uint32_t(tangents.size() / 4));
    std::vector<float> uv = Rows(channels, "uv", 2, count, where);
    if (channels.contains("uv"))
        mesh.SetUVs(0, reinterpret_cast<const Vector2f*>(uv.data()), uint32_t(uv.size() / 2));
    std::vector<float> uv2 = Rows(channels, "uv2", 2, count, where);
    if (channels.contains("uv2"))
        mesh.SetUVs(1, reinterpret_cast<const Vector2f*>(uv2.data()), uint32_t(uv2.size() / 2));
    if (channels.contains("colors") && channels.contains("colors32"))
        throw DataToolError(where + ": give \"colors\" or \"colors32\", not both");
    std::vector<float> colors = Rows(channels, "colors", 4, count, where);
    // Unlike the channels above, an empty colour list is treated like a missing one and sets
    // nothing; colors32 does the same.
    if (!colors.empty())
        mesh.SetColors(reinterpret_cast<const ColorRGBAf*>(colors.data()), uint32_t(colors.size() / 4));
    std::vector<float> colors32 = Rows(channels, "colors32", 4, count, where);
    if (!colors32.empty())
    {
        std::vector<ColorRGBA32> bytes;
        for (size_t i = 0; i < colors32.size(); ++i)
        {
            // The range is tested first, so the conversion to int is defined. 12.5 becomes 12,
            // differs from the original and is refused; 255 passes.
            if (colors32[i] < 0.0f || colors32[i] > 255.0f || colors32[i] != float(int(colors32[i])))
                throw DataToolError(where + ": colors32: the components are integers from 0 to 255");
        }
        // Rows let only complete rows of four through, so i + 3 stays inside the list.
        for (size_t i = 0; i < colors32.size(); i += 4)
            bytes.push_back(ColorRGBA32(UInt8(colors32[i]), UInt8(colors32[i + 1]), UInt8(colors32[i + 2]), UInt8(colors32[i + 3])));
        mesh.SetColors32(bytes.data(), uint32_t(bytes.size()));
    }

    if (channels.contains("subMeshes"))
    {
        const Json& subMeshes = channels["subMeshes"];
        if (!subMeshes.is_array())
            throw DataToolError(where + ": subMeshes: expected an array of {\"triangles\": [...]} or {\"strip\": [...]}");
        // All submeshes are parsed and checked before the mesh's submesh count is touched. The
        // flag beside each index list is true for a strip.
        std::vector<std::pair<std::vector<SInt32>, bool> > lists;
        for (size_t s = 0; s < subMeshes.size(); ++s)
        {
            const Json& sub = subMeshes[s];
            const std::string at = where + ": subMeshes[" + std::to_string(s) + "]";
            // Exactly one key is allowed, so when it is not "strip" it must be "triangles", and
            // the choice below cannot meet a missing key.
            if (!sub.is_object() || sub.size() != 1 || !(sub.contains("triangles") || sub.contains("strip")))
                throw DataToolError(at + ": expected {\"triangles\": [...]} or {\"strip\": [...]}");
            const bool strip = sub.contains("strip");
            std::vector<SInt32> indices = Indices(strip ? sub["strip"] : sub["triangles"], count, at + (strip ? ": strip" : ": triangles"));
            // Separate triangles take three indices each: 6 make two triangles, 7 are refused. A
            // strip may have any length.
            if (!strip && indices.size() % 3 != 0)
                throw DataToolError(at + ": triangles: " + std::to_string(indices.size()) + " indices, not a multiple of 3");
            lists.push_back(std::make_pair(indices, strip));
        }
        // The count is set first because the loop then addresses each submesh by its index.
        mesh.SetSubMeshCount(int(lists.size()));
        for (size_t s = 0; s < lists.size(); ++s)
            mesh.SetSubMeshTriangles(lists[s].first.data(), uint32_t(lists[s].first.size()), int(s), lists[s].second);
    }

    if (channels.contains("boneWeights"))
    {
        const Json& weights = channels["boneWeights"];
        const std::string at = where + ": boneWeights";
        // Either no records at all or one for each vertex, since a record's position in the list
        // is what ties it to its vertex.
        if (!weights.is_array() || (!weights.empty() && weights.size() != count))
            throw DataToolError(at + ": expected one {\"weight\": [4 numbers], \"boneIndex\": [4 integers]} per vertex");
        std::vector<BoneInfluence> skin;
        for (size_t i = 0; i < weights.size(); ++i)
        {
            const Json& record = weights[i];
            const std::string item = at + "[" + std::to_string(i) + "]";
            if (!record.is_object() || record.size() != 2 || !record.contains("weight") || !record.contains("boneIndex"))
                throw DataToolError(item + ": expected {\"weight\": [4 numbers], \"boneIndex\": [4 integers]}");
            std::vector<float> w = NumberRow(record["weight"], 4, item + ": weight");
            const Json& bones = record["boneIndex"];
            // Tested as 64-bit values up to INT32_MAX, so the narrowing to SInt32 below keeps each
            // value.
            if (!bones.is_array() || bones.size() != 4 ||
                !std::all_of(bones.begin(), bones.end(), [](const Json& b) { return b.is_number_integer() && b.get<SInt64>() >= 0 && b.get<SInt64>() <= INT32_MAX; }))
                throw DataToolError(item + ": boneIndex: expected 4 integers from 0");
            BoneInfluence influence;
            for (int j = 0; j < 4; ++j)
            {
                influence.weight[j] = w[j];
                influence.boneIndex[j] = bones[j].get<SInt32>();
            }
            skin.push_back(influence);
        }
        mesh.SetBoneWeights(skin.data(), uint32_t(skin.size()));
    }

    std::vector<float> poses = Rows(channels, "bindposes", 16, SIZE_MAX, where);
    if (channels.contains("bindposes"))
    {
        std::vector<Matrix4x4f> matrices(poses.size() / 16);
        for (size_t m = 0; m < matrices.size(); ++m)
        {
            for (int row = 0; row < 4; ++row)
            {
                // The description lists each matrix row by row, so number 7 is row 1, column 3,
                // and in the second matrix that is number 23 of the flat list. Writing through Get
                // keeps this independent of how Matrix4x4f stores its elements, which a cast would
                // not.
                for (int column = 0; column < 4; ++column)
                    matrices[m].Get(row, column) = poses[m * 16 + row * 4 + column];
            }
        }
        mesh.SetBindposes(matrices.data(), uint32_t(matrices.size()));
    }

    // Without the key the mesh keeps the compression level it already has.
    if (channels.contains("compression"))
    {
        const Json& level = channels["compression"];
        if (!level.is_number_integer() || level.get<SInt64>() < 0 || level.get<SInt64>() > 3)
            throw DataToolError(where + ": compression: a level from 0 (none) to 3");
        mesh.SetMeshCompression(level.get<int>());
    }
}
