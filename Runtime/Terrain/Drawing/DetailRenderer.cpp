#include "Runtime/Terrain/Drawing/DetailRenderer.h"

#include <math.h>

#include <algorithm>
#include <memory>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Geometry/Plane.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Terrain/Drawing/DetailMeshSource.h"
#include "Runtime/Terrain/Drawing/DetailPatchMesh.h"
#include "Runtime/Terrain/TerrainData.h"

using Vorna::Material;

namespace DetailRendererDetail
{
const int kDetailMaterialHideFlags = 13;
const char* const kDetailShaders[DetailRenderer::kRenderModeCount] = {
    "Hidden/TerrainEngine/Details/BillboardWavingDoublePass",
    "Hidden/TerrainEngine/Details/Vertexlit",
    "Hidden/TerrainEngine/Details/WavingDoublePass",
};

struct DetailPropertyNames
{
    FastPropertyName cutoff, mainTex, maxDistanceSqr, cameraPosition, waveAndDistance, wavingTint, cameraRight, cameraUp;
};

const DetailPropertyNames& GetDetailPropertyNames()
{
    static DetailPropertyNames names;
    if (names.cutoff.index == -1)
    {
        names.cutoff.Init("_Cutoff");
        names.mainTex.Init("_MainTex");
        names.maxDistanceSqr.Init("_maxDistanceSqr");
        names.cameraPosition.Init("_CameraPosition");
        names.waveAndDistance.Init("_WaveAndDistance");
        names.wavingTint.Init("_WavingTint");
        names.cameraRight.Init("_CameraRight");
        names.cameraUp.Init("_CameraUp");
    }
    return names;
}

// Made by the first request, whose size is that of one map node; it lives until exit.
std::unique_ptr<MemoryPool> s_DetailCachePool;
size_t s_DetailCacheNodeSize = 0;

Vector3f NormalizeOrZero(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length < 1e-5f ? Vector3f(0.0f, 0.0f, 0.0f) : v / length;
}

// The terrain's detail database and heightmap as patch meshes read them.
class TerrainDetailSource : public DetailMeshSource
{
public:
    explicit TerrainDetailSource(TerrainData& terrain) : m_Terrain(terrain), m_Details(terrain.GetDetailDatabase()) {}

    int GetPatchCount() const override { return m_Details.GetPatchCount(); }
    int GetPatchSamples() const override { return m_Details.GetPatchSamples(); }
    const DetailPatch& GetPatch(int index) const override { return m_Details.GetPatches()[(size_t)index]; }
    int GetPrototypeCount() const override { return (int)m_Details.GetDetailPrototypes().size(); }
    const DetailPrototype& GetPrototype(int index) const override { return m_Details.GetDetailPrototypes()[(size_t)index]; }
    DetailTemplateGeometry GetTemplate(int index) const override
    {
        const DetailPrototype& prototype = GetPrototype(index);
        DetailTemplateGeometry geometry;
        geometry.vertices = prototype.vertices.data();
        geometry.normals = prototype.normals.empty() ? nullptr : prototype.normals.data();
        geometry.uvs = prototype.uvs.data();
        geometry.colors = prototype.colors.data();
        geometry.vertexCount = (int)prototype.vertices.size();
        geometry.normalCount = (int)prototype.normals.size();
        geometry.triangles = prototype.triangles.data();
        geometry.indexCount = (int)prototype.triangles.size();
        // Colours and uvs are read per vertex: a template short of either is not used.
        if (prototype.uvs.size() < prototype.vertices.size() || prototype.colors.size() < prototype.vertices.size())
            geometry = DetailTemplateGeometry();
        return geometry;
    }
    Rand& GetRandom() override { return m_Details.GetRandom(); }
    const Heightmap& GetHeightmap() const override { return m_Terrain.GetHeightmap(); }

private:
    TerrainData& m_Terrain;
    DetailDatabase& m_Details;
};
} // namespace DetailRendererDetail

using namespace DetailRendererDetail;

void* AllocateDetailCacheNode(size_t size)
{
    if (s_DetailCachePool == nullptr)
    {
        s_DetailCacheNodeSize = size;
        s_DetailCachePool.reset(new MemoryPool(false, "mempoolalloc", (int)size, 32768, kMemBaseObject));
    }
    if (size == s_DetailCacheNodeSize)
        return s_DetailCachePool->Allocate();
    return ::operator new(size);
}

void FreeDetailCacheNode(void* node, size_t size)
{
    if (s_DetailCachePool != nullptr && size == s_DetailCacheNodeSize)
        s_DetailCachePool->Deallocate(node);
    else
        ::operator delete(node);
}

DetailRenderer::DetailRenderer(PPtr<TerrainData> terrainData, const Vector3f& position, int lightmapIndex)
    : m_TerrainData(terrainData), m_TerrainSize(0.0f, 0.0f, 0.0f), m_LightmapIndex((UInt8)lightmapIndex), m_Position(position), m_FrameCounter(0),
      m_WaveTime(0.0f)
{
    const DetailPropertyNames& names = GetDetailPropertyNames();
    ScriptMapper* mapper = GetScriptMapper();
    for (int mode = 0; mode < kRenderModeCount; ++mode)
    {
        Shader* shader = mapper != nullptr ? mapper->FindShader(kDetailShaders[mode]) : nullptr;
        Material* material;
        if (shader != nullptr)
            material = Material::CreateMaterial(*shader, kDetailMaterialHideFlags);
        else
        {
            material = static_cast<Material*>(Object::CreateObjectByClassID(Material::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
            material->Reset();
            material->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
            material->SetHideFlags(kDetailMaterialHideFlags);
        }
        material->SetFloat(names.cutoff, 0.375f);
        m_Materials[mode] = material;
    }
}

DetailRenderer::~DetailRenderer()
{
    Cleanup();
    ReloadAllDetails();
}

void DetailRenderer::Cleanup()
{
    for (Material*& material : m_Materials)
    {
        if (material != nullptr)
            DestroySingleObject(material);
        material = nullptr;
    }
}

void DetailRenderer::Erase(PatchCache& cache, PatchCache::iterator entry, PatchCache::iterator& next)
{
    if (entry->second.mesh != nullptr)
        DestroySingleObject(entry->second.mesh);
    next = cache.erase(entry);
}

DetailRenderer::DetailPatchRender& DetailRenderer::GetPatch(int x, int y, int renderMode, float density)
{
    TerrainData* terrain = m_TerrainData;
    const int patchCount = terrain != nullptr ? terrain->GetDetailDatabase().GetPatchCount() : 0;
    DetailPatchRender& entry = m_Caches[renderMode][x + y * patchCount];
    if (!entry.built)
    {
        if (terrain != nullptr)
        {
            TerrainDetailSource source(*terrain);
            entry.mesh = BuildDetailPatchMesh(source, x, y, m_TerrainSize, renderMode, density);
        }
        entry.x = x;
        entry.y = y;
        entry.built = true;
        entry.empty = entry.mesh == nullptr;
    }
    entry.lastUsed = m_FrameCounter;
    return entry;
}

void DetailRenderer::Render(Camera* camera, float viewDistance, int layer, float detailDensity)
{
    const float density = std::min(std::max(detailDensity, 0.0f), 1.0f);
    TerrainData* terrain = m_TerrainData;
    if (terrain == nullptr)
    {
        ReloadAllDetails();
        return;
    }
    DetailDatabase& details = terrain->GetDetailDatabase();
    if (TimeManager* time = GetTimeManagerPtr())
        m_WaveTime += time->GetDeltaTime() * details.GetWavingGrassStrength() * 0.05f;
    ++m_FrameCounter;
    m_TerrainSize = terrain->GetHeightmap().GetSize();
    const int n = details.GetPatchCount();
    if (n > 0 && camera != nullptr && m_TerrainSize.x > 0.0f && m_TerrainSize.z > 0.0f)
    {
        const DetailPropertyNames& names = GetDetailPropertyNames();
        details.RefreshPrototypesIfDirty();
        Texture2D* atlas = details.GetAtlasTexture();
        for (Material* material : m_Materials)
            if (material != nullptr && material->HasProperty(names.mainTex))
                material->SetTexture(names.mainTex, atlas);

        Vorna::GameObject* go = camera->GetGameObject();
        Transform* transform = go != nullptr ? go->QueryComponent<Transform>() : nullptr;
        const Vector3f cameraPosition = transform != nullptr ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
        const Vector3f rel = cameraPosition - m_Position;

        const int cx = (int)floorf(rel.x * n / m_TerrainSize.x + 0.5f), cz = (int)floorf(rel.z * n / m_TerrainSize.z + 0.5f);
        const int rx = (int)(ceilf(viewDistance * n / m_TerrainSize.x) + 1.0f), rz = (int)(ceilf(viewDistance * n / m_TerrainSize.z) + 1.0f);
        auto clampPatch = [n](long value) { return (int)std::min<long>(std::max<long>(value, 0), n - 1); };
        const int x0 = clampPatch((long)cx - rx), x1 = clampPatch((long)cx + rx);
        const int z0 = clampPatch((long)cz - rz), z1 = clampPatch((long)cz + rz);

        const float maxDistSqr = viewDistance * viewDistance;
        Plane planes[6];
        ExtractProjectionPlanes(camera->GetWorldToClipMatrix(), planes);
        Shader* billboardShader = m_Materials[0] != nullptr ? m_Materials[0]->GetShader() : nullptr;
        const bool billboards = billboardShader != nullptr && billboardShader->IsSupported();

        for (int z = z0; z <= z1; ++z)
        {
            for (int x = x0; x <= x1; ++x)
            {
                if (details.IsPatchEmpty(x, z))
                    continue;
                for (int mode = billboards ? 0 : 1; mode < kRenderModeCount; ++mode)
                {
                    DetailPatchRender& entry = GetPatch(x, z, mode, density);
                    entry.visible = false;
                    if (entry.empty)
                        continue;
                    const AABB& bounds = entry.mesh->GetBounds();
                    if (SqrDistanceToAABB(rel, bounds) > maxDistSqr)
                        continue;
                    entry.visible = IntersectAABBFrustum(AABB(bounds.GetCenter() + m_Position, bounds.GetExtent()), planes);
                }
            }
        }

        Vector3f up(0.0f, 1.0f, 0.0f), right(1.0f, 0.0f, 0.0f);
        if (transform != nullptr)
        {
            Vector3f projected = transform->InverseTransformDirection(Vector3f(0.0f, 1.0f, 0.0f));
            projected.z = 0.0f;
            up = NormalizeOrZero(transform->TransformDirection(projected));
            right = NormalizeOrZero(Cross(transform->TransformDirection(Vector3f(0.0f, 0.0f, -1.0f)), up));
        }
        Matrix4x4f matrix;
        matrix.SetTranslate(m_Position);
        MaterialPropertyBlock block;
        const ColorRGBAf& tint = details.GetWavingGrassTint();
        for (int mode = 0; mode < kRenderModeCount; ++mode)
        {
            block.Clear();
            block.AddFloat(names.maxDistanceSqr.index, maxDistSqr);
            const float cameraValue[4] = { rel.x, rel.y, rel.z, 1.0f / maxDistSqr };
            block.AddVector(names.cameraPosition.index, cameraValue);
            const float wave[4] = { m_WaveTime, details.GetWavingGrassSpeed() * 0.4f, mode == 1 ? 0.0f : details.GetWavingGrassAmount() * 6.0f, maxDistSqr };
            block.AddVector(names.waveAndDistance.index, wave);
            const float tintValue[4] = { tint.r, tint.g, tint.b, tint.a };
            block.AddColor(names.wavingTint.index, tintValue);
            const float rightValue[4] = { right.x, right.y, right.z, 0.0f };
            block.AddVector(names.cameraRight.index, rightValue);
            const float upValue[4] = { up.x, up.y, up.z, 0.0f };
            block.AddVector(names.cameraUp.index, upValue);
            for (auto& keyed : m_Caches[mode])
            {
                DetailPatchRender& entry = keyed.second;
                if (!entry.visible || entry.lastUsed != m_FrameCounter || entry.mesh == nullptr)
                    continue;
                IntermediateRenderer* renderer =
                    new IntermediateRenderer(matrix, entry.mesh, PPtr<Material>(m_Materials[mode]), layer, false, true, 0);
                renderer->SetPropertyBlock(block);
                renderer->SetLightmapIndex(m_LightmapIndex);
                AddIntermediateRenderer(renderer, camera);
            }
        }
    }

    for (PatchCache& cache : m_Caches)
    {
        for (PatchCache::iterator i = cache.begin(); i != cache.end();)
        {
            if (i->second.lastUsed < m_FrameCounter)
                Erase(cache, i, i);
            else
                ++i;
        }
    }
}

void DetailRenderer::ReloadDirtyDetails()
{
    TerrainData* terrain = m_TerrainData;
    if (terrain == nullptr)
    {
        ReloadAllDetails();
        return;
    }
    const DetailDatabase& details = terrain->GetDetailDatabase();
    const int n = details.GetPatchCount();
    for (PatchCache& cache : m_Caches)
    {
        for (PatchCache::iterator i = cache.begin(); i != cache.end();)
        {
            const DetailPatchRender& entry = i->second;
            if (entry.x < 0 || entry.y < 0 || entry.x >= n || entry.y >= n || details.IsPatchDirty(entry.x, entry.y))
                Erase(cache, i, i);
            else
                ++i;
        }
    }
}

void DetailRenderer::ReloadAllDetails()
{
    for (PatchCache& cache : m_Caches)
        for (PatchCache::iterator i = cache.begin(); i != cache.end();)
            Erase(cache, i, i);
}
