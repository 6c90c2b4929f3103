/*
 * Makes and fills the materials that draw a terrain's splat layers and its base map. Shaders are
 * looked up on first use, and materials are created when their slot is null and then reused, while
 * GetSplatMaterials sets the textures again on each call to follow the splat database. Returned
 * pointers stay owned by this object, and DestroyMaterials empties the slots so that a later
 * request builds new ones.
 */
#include "Runtime/Terrain/Drawing/Private/SplatMaterials.h"

#include <algorithm>

#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Terrain/TerrainData.h"

using Vorna::Material;

namespace SplatMaterialsDetail
{
const int kSplatMaterialHideFlags = 13;

struct SplatPropertyNames
{
    FastPropertyName mainTex, control, splat[4];
};

const SplatPropertyNames& GetSplatPropertyNames()
{
    static SplatPropertyNames names;
    // An index of -1 means not yet initialised; mainTex stands for the whole set, which is filled
    // once and shared by all terrains.
    if (names.mainTex.index == -1)
    {
        names.mainTex.Init("_MainTex");
        names.control.Init("_Control");
        names.splat[0].Init("_Splat0");
        names.splat[1].Init("_Splat1");
        names.splat[2].Init("_Splat2");
        names.splat[3].Init("_Splat3");
    }
    return names;
}

Shader* FindTerrainShader(const char* name)
{
    ScriptMapper* mapper = GetScriptMapper();
    return mapper != nullptr ? mapper->FindShader(name) : nullptr;
}

// A missing shader still gives a material; it draws with the default shader.
Material* NewSplatMaterial(Shader* shader)
{
    if (shader != nullptr)
        return Material::CreateMaterial(*shader, kSplatMaterialHideFlags);
    Material* material = static_cast<Material*>(Object::CreateObjectByClassID(Material::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    material->Reset();
    material->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    material->SetHideFlags(kSplatMaterialHideFlags);
    return material;
}

// Takes the pointer by reference to clear the caller's slot, so a second call does nothing and the
// getters see that a new material is needed.
void DestroySplatMaterial(Material*& material)
{
    if (material != nullptr)
        DestroySingleObject(material);
    material = nullptr;
}
} // namespace SplatMaterialsDetail

using namespace SplatMaterialsDetail;

SplatMaterials::SplatMaterials(PPtr<TerrainData> terrainData)
    : m_TerrainData(terrainData), m_BaseShader(nullptr), m_FirstPassShader(nullptr), m_AddPassShader(nullptr), m_BasemapMaterial(nullptr)
{
    std::fill(m_PassMaterials, m_PassMaterials + kMaxSplatPasses, nullptr);
}

SplatMaterials::~SplatMaterials()
{
    DestroyMaterials();
}

void SplatMaterials::LoadShaders()
{
    // The base shader stands for all three: while it is not found, each call looks all of them up
    // again.
    if (m_BaseShader != nullptr)
        return;
    m_BaseShader = FindTerrainShader("Diffuse");
    m_FirstPassShader = FindTerrainShader("Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass");
    m_AddPassShader = FindTerrainShader("Hidden/TerrainEngine/Splatmap/Lightmap-AddPass");
}

void SplatMaterials::DestroyMaterials()
{
    for (Material*& material : m_PassMaterials)
        DestroySplatMaterial(material);
    DestroySplatMaterial(m_BasemapMaterial);
}

Material* SplatMaterials::GetBasemapMaterial()
{
    LoadShaders();
    const SplatPropertyNames& names = GetSplatPropertyNames();
    // Reused only while it still has a base map. Otherwise it is destroyed and made again, so a
    // pointer from an earlier call may no longer be valid.
    if (m_BasemapMaterial != nullptr && m_BasemapMaterial->GetTexture(names.mainTex) != nullptr)
        return m_BasemapMaterial;
    DestroySplatMaterial(m_BasemapMaterial);
    m_BasemapMaterial = NewSplatMaterial(m_BaseShader);
    TerrainData* terrain = m_TerrainData;
    if (terrain != nullptr)
        m_BasemapMaterial->SetTexture(names.mainTex, terrain->GetSplatDatabase().GetBasemap());
    return m_BasemapMaterial;
}

Material** SplatMaterials::GetSplatMaterials(int& outPassCount)
{
    LoadShaders();
    const SplatPropertyNames& names = GetSplatPropertyNames();
    TerrainData* terrain = m_TerrainData;
    SplatDatabase* splats = terrain != nullptr ? &terrain->GetSplatDatabase() : nullptr;
    const int layers = splats != nullptr ? splats->GetSplatCount() : 0;
    // At least one round, so a terrain without layers still gets its first-pass material, and at
    // most 32 * 4 = 128 layers.
    const int count = std::min(std::max(layers, 1), kMaxSplatPasses * 4);
    const Vector3f size = terrain != nullptr ? terrain->GetHeightmap().GetSize() : Vector3f(0.0f, 0.0f, 0.0f);
    Texture2D* baseMap = nullptr;
    // Lets the base map be fetched at most once per call, and only if some pass has a _MainTex
    // property.
    bool baseMapLooked = false;

    int lastPass = -1;
    for (int i = 0; i < count; ++i)
    {
        const int pass = i / 4;
        if (pass != lastPass)
        {
            Material*& material = m_PassMaterials[pass];
            if (material == nullptr)
            {
                material = NewSplatMaterial(pass == 0 ? m_FirstPassShader : m_AddPassShader);
                // Later passes get later queues, so they draw over the first one. Done only on
                // creation, so that reusing a material does not add the pass number again.
                material->SetCustomRenderQueue(material->GetRenderQueue() + pass);
            }
            if (material->HasProperty(names.mainTex))
            {
                if (!baseMapLooked && splats != nullptr)
                    baseMap = splats->GetBasemap();
                baseMapLooked = true;
                material->SetTexture(names.mainTex, baseMap);
            }
            // A shader without four splat slots, such as the default one, ends the loop; its pass
            // still counts but no further passes are prepared.
            if (material->GetTag("SplatCount", false, "") != "4")
            {
                lastPass = pass;
                break;
            }
            // With no layers, pass 0 is not below layers, so splats is not read while it may be
            // null.
            material->SetTexture(names.control, pass < layers ? splats->GetAlphamapTexture(pass) : nullptr);
        }
        Material* material = m_PassMaterials[pass];
        // Layer 6 falls in pass 1 and takes slot 6 - 4 = 2.
        const FastPropertyName& splat = names.splat[i - 4 * pass];
        if (i >= layers)
            material->SetTexture(splat, nullptr);
        else
        {
            const SplatPrototype& layer = splats->GetSplatPrototypes()[(size_t)i];
            material->SetTexture(splat, layer.texture);
            // Number of repeats across the terrain: a size of 500 with tiles of 10 gives 50.
            const Vector2f scale(size.x / layer.tileSize.x, size.z / layer.tileSize.y);
            material->SetTextureScale(splat, scale);
            // Works out as the offset in tiles: 50 * 5 / 500 = 0.5 for an offset of 5 on a tile of
            // 10.
            material->SetTextureOffset(splat, Vector2f(scale.x * layer.tileOffset.x / size.x, scale.y * layer.tileOffset.y / size.z));
        }
        lastPass = pass;
    }
    // Five layers give 2 passes. Slots past this count may be null or left from an earlier call
    // with more layers, so callers have to stop at it.
    outPassCount = lastPass + 1;
    return m_PassMaterials;
}
