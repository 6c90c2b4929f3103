/*
 * Turns one square patch of a heightmap into a 17 x 17 vertex mesh. BuildPatchMesh writes the
 * vertices and takes the box from GetPatchBounds, while SetPatchIndices gives the mesh its
 * triangles separately, so an edge mask can change without rebuilding vertices. Normals read
 * heights through GetNeighborAwareHeight, which steps into adjoining terrains so that shading
 * continues across a shared border.
 */
#include "Runtime/Terrain/Drawing/HeightmapPatchGeometry.h"

#include <math.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Runtime/Terrain/Drawing/Private/PatchIndexStrips.h"

namespace
{
// Sixteen cells need 17 vertices a side; the last row repeats the first of the next patch, so at
// level 0 patch 0 ends at sample 16 and patch 1 starts there.
const int kPatchVertexSide = 17;

// Moves reached only when the neighbour has a heightmap; otherwise the caller stays on its current
// terrain. Callers pass one variable as both neighbors and reached, which works because neighbors
// is a copy of the pointer.
const Heightmap* ResolvedNeighbor(const HeightmapNeighbors* neighbors, HeightmapNeighbors::Side side, const HeightmapNeighbors*& reached)
{
    if (neighbors == nullptr)
        return nullptr;
    const HeightmapNeighbors* next = neighbors->GetNeighbor(side);
    if (next == nullptr)
        return nullptr;
    const Heightmap* heightmap = next->GetHeightmap();
    if (heightmap != nullptr)
        reached = next;
    return heightmap;
}

// Weights the 3 x 3 samples around (x, y) by 1, 2, 1 on each side, so a rise of 1 per sample gives
// a difference of 8. With scale 1 that makes (-8, 5, 0), or about (-0.85, 0.53, 0) once
// normalized, which leans over further than the 45 degree slope itself.
Vector3f PatchRenderNormal(const Heightmap& heightmap, const HeightmapNeighbors* neighbors, int x, int y)
{
    auto h = [&](int i, int j) { return GetNeighborAwareHeight(heightmap, neighbors, i, j); };
    const float dx = (h(x + 1, y - 1) + 2.0f * h(x + 1, y) + h(x + 1, y + 1)) - (h(x - 1, y - 1) + 2.0f * h(x - 1, y) + h(x - 1, y + 1));
    const float dz = (h(x - 1, y + 1) + 2.0f * h(x, y + 1) + h(x + 1, y + 1)) - (h(x - 1, y - 1) + 2.0f * h(x, y - 1) + h(x + 1, y - 1));
    const Vector3f& scale = heightmap.GetScale();
    Vector3f n(-dx / scale.x, 5.0f, -dz / scale.z);
    const float sq = n.x * n.x + n.y * n.y + n.z * n.z;
    return sq == 0.0f ? n : n * (1.0f / sqrtf(sq));
}
} // namespace

AABB GetPatchBounds(const Heightmap& heightmap, int px, int py, int level)
{
    const Vector3f& scale = heightmap.GetScale();
    // A patch spans 16 cells of its own level: at level 2 that is 64 samples, so px = 1 runs from
    // 64 to 128 times scale.x.
    const float cells = float(16 << level);
    const float minX = scale.x * cells * float(px), maxX = scale.x * cells * float(px + 1);
    const float minZ = scale.z * cells * float(py), maxZ = scale.z * cells * float(py + 1);
    float minY = 0.0f, maxY = 0.0f;
    const int side = 1 << (heightmap.GetLevels() - level);
    // A position off the patch grid keeps zero heights, giving a flat box instead of a read
    // outside the stored ranges.
    if (level >= 0 && level <= heightmap.GetLevels() && px >= 0 && py >= 0 && px < side && py < side)
    {
        minY = scale.y * heightmap.GetPatchMinHeight(px, py, level);
        maxY = scale.y * heightmap.GetPatchMaxHeight(px, py, level);
    }
    return AABB(Vector3f((minX + maxX) * 0.5f, (minY + maxY) * 0.5f, (minZ + maxZ) * 0.5f),
                Vector3f((maxX - minX) * 0.5f, (maxY - minY) * 0.5f, (maxZ - minZ) * 0.5f));
}

float GetNeighborAwareHeight(const Heightmap& heightmap, const HeightmapNeighbors* neighbors, int x, int y)
{
    const Heightmap* current = &heightmap;
    const HeightmapNeighbors* at = neighbors;
    if (x < 0)
    {
        if (const Heightmap* left = ResolvedNeighbor(at, HeightmapNeighbors::kLeft, at))
        {
            // Adjoining terrains share their border samples, so column -1 here is the last but one
            // there: with a width of 33, -1 + 32 = 31.
            x += left->GetWidth() - 1;
            current = left;
        }
    }
    else if (x >= current->GetWidth())
    {
        if (const Heightmap* right = ResolvedNeighbor(at, HeightmapNeighbors::kRight, at))
        {
            // Needs the width of the terrain being left, so it runs before current changes. With a
            // width of 33, column 33 becomes column 1 on the right.
            x += 1 - current->GetWidth();
            current = right;
        }
    }
    // Starts from the terrain the x step reached, so a sample past a corner is found by going
    // sideways first and then up or down.
    if (y < 0)
    {
        if (const Heightmap* bottom = ResolvedNeighbor(at, HeightmapNeighbors::kBottom, at))
        {
            y += bottom->GetHeight() - 1;
            current = bottom;
        }
    }
    else if (y >= current->GetHeight())
    {
        if (const Heightmap* top = ResolvedNeighbor(at, HeightmapNeighbors::kTop, at))
        {
            y += 1 - current->GetHeight();
            current = top;
        }
    }
    return current->GetHeight(x, y);
}

void BuildPatchMesh(const Heightmap& heightmap, Mesh& mesh, int px, int py, int level, const HeightmapNeighbors* neighbors)
{
    const uint32_t channels = kVertexChannelMaskPosition | kVertexChannelMaskNormal | kVertexChannelMaskTexCoord0;
    mesh.ResizeVertices(kPatchVertexSide * kPatchVertexSide, mesh.GetAvailableChannels() | channels);
    const VertexData& data = mesh.GetVertexData();
    StrideIterator<Vector3f> positions = data.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    StrideIterator<Vector3f> normals = data.GetChannelIterator<Vector3f>(kShaderChannelNormal);
    StrideIterator<Vector2f> uvs = data.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0);

    const Vector3f& scale = heightmap.GetScale();
    const int step = 1 << level;
    const float uScale = heightmap.GetWidth() > 1 ? 1.0f / float(heightmap.GetWidth() - 1) : 0.0f;
    const float vScale = heightmap.GetHeight() > 1 ? 1.0f / float(heightmap.GetHeight() - 1) : 0.0f;
    for (int i = 0; i < kPatchVertexSide; ++i)
    {
        for (int j = 0; j < kPatchVertexSide; ++j)
        {
            // At level 1, px = 1 and i = 3 give sample 2 * (16 + 3) = 38.
            const int x = step * (16 * px + i);
            const int y = step * (16 * py + j);
            // This order has to match PatchVertex in the strip code, which indexes the same
            // vertices.
            const int vertex = kPatchVertexSide * i + j;
            positions[vertex] = Vector3f(float(x) * scale.x, heightmap.GetHeight(x, y), float(y) * scale.z);
            uvs[vertex] = Vector2f(float(x) * uScale, float(y) * vScale);
            normals[vertex] = PatchRenderNormal(heightmap, neighbors, x, y);
        }
    }
    mesh.SetBounds(GetPatchBounds(heightmap, px, py, level));
    mesh.SetChannelsDirty(channels, false);
}

void SetPatchIndices(Mesh& mesh, int edgeMask)
{
    // The strip belongs to the cache behind GetPatchStrip and must not be deleted here.
    unsigned int count = 0;
    const UInt16* strip = GetPatchStrip(edgeMask, count);
    mesh.SetSubMeshCount(1);
    mesh.SetSubMeshIndices(strip, count, 0, kMeshIndices16Bit | kMeshIndicesStrip | kMeshIndicesWholeMeshRange);
}
