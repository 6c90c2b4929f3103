#include "Runtime/Terrain/Drawing/DetailPatchMesh.h"

#include <math.h>

#include <algorithm>
#include <vector>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/PerlinNoise.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Terrain/Drawing/DetailMeshSource.h"
#include "Runtime/Terrain/DetailPatch.h"
#include "Runtime/Terrain/DetailPrototype.h"
#include "Runtime/Terrain/Heightmap.h"

namespace
{
// Indexed [sample column mod 8][sample row mod 8]: the 8 x 8 Bayer threshold plus one.
const int kDetailDither[8][8] = {
    { 1, 49, 13, 61, 4, 52, 16, 64 },  { 33, 17, 45, 29, 36, 20, 48, 32 }, { 9, 57, 5, 53, 12, 60, 8, 56 },
    { 41, 25, 37, 21, 44, 28, 40, 24 }, { 3, 51, 15, 63, 2, 50, 14, 62 },  { 35, 19, 47, 31, 34, 18, 46, 30 },
    { 11, 59, 7, 55, 10, 58, 6, 54 },  { 43, 27, 39, 23, 42, 26, 38, 22 },
};

inline float DetailDitherOffset(int sx, int sy)
{
    return (float(kDetailDither[sx & 7][sy & 7]) - 0.5f) / 64.0f;
}

inline int DetailInstancesOf(int count, float density, int sx, int sy)
{
    return int(float(count) * density + DetailDitherOffset(sx, sy));
}

// The template and prototype of the slot when it draws in the mode and has geometry.
bool DetailSlotTemplate(const DetailMeshSource& source, const DetailPatch& patch, size_t slot, int renderMode, int samples,
                        DetailTemplateGeometry& geometry, const DetailPrototype*& prototype)
{
    const int index = patch.layerIndices[slot];
    if (index >= source.GetPrototypeCount())
        return false;
    // A patch whose counts do not cover this slot has nothing to place for it.
    if (patch.numberOfObjects.size() < (slot + 1) * size_t(samples) * size_t(samples))
        return false;
    prototype = &source.GetPrototype(index);
    if (prototype->renderMode != renderMode)
        return false;
    geometry = source.GetTemplate(index);
    return geometry.vertexCount > 0 && geometry.vertices != nullptr && geometry.uvs != nullptr && geometry.colors != nullptr &&
           (geometry.indexCount == 0 || geometry.triangles != nullptr);
}

inline UInt8 DetailTint(UInt8 templateChannel, UInt8 instanceChannel)
{
    return UInt8((int(templateChannel) * int(instanceChannel)) / 255);
}
} // namespace

void CountPatchGeometry(const DetailMeshSource& source, const DetailPatch& patch, int renderMode, float density, int& vertexCount, int& indexCount)
{
    vertexCount = 0;
    indexCount = 0;
    const int samples = source.GetPatchSamples();
    if (samples <= 0)
        return;
    for (size_t slot = 0; slot < patch.layerIndices.size(); ++slot)
    {
        DetailTemplateGeometry geometry;
        const DetailPrototype* prototype = nullptr;
        if (!DetailSlotTemplate(source, patch, slot, renderMode, samples, geometry, prototype))
            continue;
        const UInt8* counts = patch.numberOfObjects.data() + slot * size_t(samples) * size_t(samples);
        int sum = 0;
        for (int sy = 0; sy < samples; ++sy)
            for (int sx = 0; sx < samples; ++sx)
                if (const int n = counts[sy * samples + sx])
                    sum += DetailInstancesOf(n, density, sx, sy);
        sum = std::min(sum, (kDetailPatchMaxVertices - vertexCount) / geometry.vertexCount);
        vertexCount += sum * geometry.vertexCount;
        indexCount += sum * geometry.indexCount;
    }
}

Mesh* BuildDetailPatchMesh(DetailMeshSource& source, int x, int y, const Vector3f& terrainSize, int renderMode, float density)
{
    const int patchCount = source.GetPatchCount();
    if (x < 0 || y < 0 || x >= patchCount || y >= patchCount)
        return nullptr;
    int vertexCount = 0, indexCount = 0;
    CountPatchGeometry(source, source.GetPatch(x + y * patchCount), renderMode, density, vertexCount, indexCount);
    if (vertexCount == 0 || indexCount == 0)
        return nullptr;
    Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    mesh->Reset();
    mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    mesh->SetHideFlags(13);
    FillDetailPatchMesh(source, *mesh, x, y, terrainSize, renderMode, density, vertexCount, indexCount);
    return mesh;
}

void FillDetailPatchMesh(DetailMeshSource& source, Mesh& mesh, int x, int y, const Vector3f& terrainSize, int renderMode, float density,
                         int vertexCount, int indexCount)
{
    const int patchCount = source.GetPatchCount();
    const int samples = source.GetPatchSamples();
    if (x < 0 || y < 0 || x >= patchCount || y >= patchCount || samples <= 0)
        return;
    vertexCount = std::max(0, std::min(vertexCount, kDetailPatchMaxVertices));
    indexCount = std::max(0, indexCount);
    const bool billboards = renderMode == kDetailBillboardGrass;

    const size_t vertexSlots = static_cast<size_t>(vertexCount);
    std::vector<Vector3f> positions(vertexSlots), normals(vertexSlots);
    std::vector<ColorRGBA32> colors(vertexSlots);
    std::vector<Vector2f> uvs(vertexSlots), terrainUVs(vertexSlots);
    std::vector<Vector4f> tangents(billboards ? vertexSlots : 0);
    std::vector<UInt16> indices(static_cast<size_t>(indexCount));

    const DetailPatch& patch = source.GetPatch(x + y * patchCount);
    const Heightmap& heightmap = source.GetHeightmap();
    Rand& random = source.GetRandom();
    const float cellsPerSide = float(patchCount) * float(samples);
    int v = 0, i = 0;
    float largestHalfWidth = 0.0f, largestHeight = 0.0f;

    for (size_t slot = 0; slot < patch.layerIndices.size(); ++slot)
    {
        DetailTemplateGeometry geometry;
        const DetailPrototype* prototype = nullptr;
        if (!DetailSlotTemplate(source, patch, slot, renderMode, samples, geometry, prototype))
            continue;
        const int tv = geometry.vertexCount;
        const int ti = geometry.indexCount;
        const UInt8* counts = patch.numberOfObjects.data() + slot * size_t(samples) * size_t(samples);
        for (int sy = 0; sy < samples; ++sy)
        {
            for (int sx = 0; sx < samples; ++sx)
            {
                const int n = counts[sy * samples + sx];
                if (n == 0)
                    continue;
                const float ub = float(x) / float(patchCount) + float(sx) / cellsPerSide;
                const float vb = float(y) / float(patchCount) + float(sy) / cellsPerSide;
                const UInt32 cell = UInt32(slot) * UInt32(samples) * UInt32(samples) + UInt32(sy) * UInt32(samples) + UInt32(sx);
                random.SetSeed(cell + 1013u * (UInt32(x) * UInt32(patchCount) + UInt32(y)));
                int c = DetailInstancesOf(std::min(n, (kDetailPatchMaxVertices - v) / tv), density, sx, sy);
                // Never past the arrays sized by the count: an earlier slot placing fewer than it
                // counted leaves a later one more room than counted.
                c = std::min(c, (vertexCount - v) / tv);
                if (ti > 0)
                    c = std::min(c, (indexCount - i) / ti);
                for (int instance = 0; instance < c; ++instance)
                {
                    const float u = ub + random.GetFloat() / cellsPerSide;
                    const float w = vb + random.GetFloat() / cellsPerSide;
                    const Vector3f p(u * terrainSize.x, heightmap.GetInterpolatedHeight(u, w), w * terrainSize.z);
                    const float noise = PerlinNoiseNormalized(p.x * prototype->noiseSpread, p.z * prototype->noiseSpread);
                    const ColorRGBAf& dry = prototype->dryColor;
                    const ColorRGBAf& healthy = prototype->healthyColor;
                    const ColorRGBA32 tint(ColorRGBAf(dry.r * (1.0f - noise) + healthy.r * noise, dry.g * (1.0f - noise) + healthy.g * noise,
                                                      dry.b * (1.0f - noise) + healthy.b * noise, dry.a * (1.0f - noise) + healthy.a * noise));
                    for (int k = 0; k < tv; ++k)
                    {
                        const ColorRGBA32& t = geometry.colors[k];
                        colors[size_t(v + k)] = ColorRGBA32(DetailTint(t.r, tint.r), DetailTint(t.g, tint.g), DetailTint(t.b, tint.b), DetailTint(t.a, tint.a));
                        uvs[size_t(v + k)] = geometry.uvs[k];
                        terrainUVs[size_t(v + k)] = Vector2f(u, w);
                    }
                    if (billboards)
                    {
                        const float halfWidth = prototype->minWidth * 0.5f + noise * (prototype->maxWidth - prototype->minWidth) * 0.5f;
                        const float height = prototype->minHeight + noise * (prototype->maxHeight - prototype->minHeight);
                        largestHalfWidth = std::max(largestHalfWidth, halfWidth);
                        largestHeight = std::max(largestHeight, height);
                        const Vector3f normal = heightmap.GetInterpolatedNormal(u, w);
                        const Vector4f corners[4] = { Vector4f(-halfWidth, 0.0f, 0.0f, 0.0f), Vector4f(-halfWidth, height, 0.0f, 0.0f),
                                                      Vector4f(halfWidth, height, 0.0f, 0.0f), Vector4f(halfWidth, 0.0f, 0.0f, 0.0f) };
                        for (int k = 0; k < tv; ++k)
                        {
                            positions[size_t(v + k)] = p;
                            normals[size_t(v + k)] = normal;
                            // A template of more than four vertices has no corner of its own past the fourth.
                            tangents[size_t(v + k)] = k < 4 ? corners[k] : Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
                        }
                    }
                    else
                    {
                        const float angle = random.GetFloat() * 6.28318501f;
                        const Quaternionf rotation(0.0f, sinf(angle * 0.5f), 0.0f, cosf(angle * 0.5f));
                        const float width = noise * prototype->maxWidth + (1.0f - noise) * prototype->minWidth;
                        const float height = noise * prototype->maxHeight + (1.0f - noise) * prototype->minHeight;
                        Matrix4x4f placement;
                        placement.SetTRS(p, rotation, Vector3f(width, height, width));
                        // Waving grass takes the ground's normal; a vertex-lit template without normals faces straight up.
                        const Vector3f groundNormal = renderMode == kDetailWavingGrass ? heightmap.GetInterpolatedNormal(u, w) : Vector3f(0.0f, 1.0f, 0.0f);
                        const bool ownNormals = renderMode == kDetailVertexLit && geometry.normals != nullptr;
                        for (int k = 0; k < tv; ++k)
                        {
                            positions[size_t(v + k)] = placement.MultiplyPoint3(geometry.vertices[k]);
                            normals[size_t(v + k)] = ownNormals && k < geometry.normalCount ? RotateVectorByQuat(rotation, geometry.normals[k]) : groundNormal;
                        }
                    }
                    for (int k = 0; k < ti; ++k)
                        indices[size_t(i + k)] = UInt16(geometry.triangles[k] + v);
                    v += tv;
                    i += ti;
                }
            }
        }
    }

    mesh.Clear(true);
    uint32_t channels = kVertexChannelMaskPosition | kVertexChannelMaskNormal | kVertexChannelMaskColor | kVertexChannelMaskTexCoord0 |
                        kVertexChannelMaskTexCoord1;
    if (billboards)
        channels |= kVertexChannelMaskTangent;
    mesh.ResizeVertices(uint32_t(v), channels);
    mesh.SetVertices(positions.data(), uint32_t(v));
    mesh.SetNormals(normals.data(), uint32_t(v));
    mesh.SetColors32(colors.data(), uint32_t(v));
    mesh.SetUVs(0, uvs.data(), uint32_t(v));
    mesh.SetUVs(1, terrainUVs.data(), uint32_t(v));
    if (billboards)
        mesh.SetTangents(tangents.data(), uint32_t(v));
    mesh.SetSubMeshIndices(indices.data(), uint32_t(i), 0, kMeshIndices16Bit);
    mesh.SetChannelsDirty(channels, true);
    mesh.RecalculateBounds();
    if (billboards)
        ExpandBillboardBounds(mesh, largestHalfWidth, largestHeight);
}

void ExpandBillboardBounds(Mesh& mesh, float halfWidth, float height)
{
    const float grow = std::max(halfWidth, height);
    const AABB& bounds = mesh.GetBounds();
    mesh.SetBounds(AABB(bounds.GetCenter() + Vector3f(0.0f, height * 0.5f, 0.0f), bounds.GetExtent() + Vector3f(grow, height * 0.5f, grow)));
}
