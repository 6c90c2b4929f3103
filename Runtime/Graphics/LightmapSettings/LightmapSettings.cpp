/*
 * Keeps a list of lightmaps and, beside it, a flat array of texture IDs resolved from that list.
 * Loading, replacing and appending each end in RebuildTextureIDs, so the array follows the list;
 * changing the list without that call would leave stale IDs. GetLightmapTextures reads the array
 * by lightmap index and resolves no texture itself.
 */
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

// m_ThirdLightmap is not transferred, so serialized data does not carry it.
template<class TransferFunction>
void LightmapData::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Lightmap, "m_Lightmap");
    transfer.Transfer(m_IndirectLightmap, "m_IndirectLightmap");
}

template<class TransferFunction>
void LightmapSettings::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_LightProbes, "m_LightProbes");
    transfer.Transfer(m_Lightmaps, "m_Lightmaps");
    transfer.TransferWithTypeString(m_LightmapsMode, "m_LightmapsMode", "SInt32");
    transfer.TransferWithTypeString(m_BakedColorSpace, "m_BakedColorSpace", "SInt32");
    transfer.Transfer(m_UseDualLightmapsInForward, "m_UseDualLightmapsInForward");
    transfer.Align();
}

IMPLEMENT_OBJECT_SERIALIZE(LightmapSettings)
IMPLEMENT_CLASS(LightmapSettings)

LightmapSettings::LightmapSettings(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_TextureIDs(NULL), m_TextureIDLightmapCount(0), m_LightmapsMode(kDualLightmapsMode), m_BakedColorSpace(0),
      m_UseDualLightmapsInForward(false)
{
}

LightmapSettings::~LightmapSettings()
{
    delete[] m_TextureIDs;
}

void LightmapSettings::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Transfer fills only the list, so the IDs are built once loading is done.
    RebuildTextureIDs();
}

void LightmapSettings::SetLightmaps(const std::vector<LightmapData>& lightmaps)
{
    m_Lightmaps = lightmaps;
    RebuildTextureIDs();
}

void LightmapSettings::AppendLightmaps(const std::vector<LightmapData>& lightmaps)
{
    const int current = (int)m_Lightmaps.size();
    const int count = (int)lightmaps.size();
    int copied = count;
    if (current + count > kMaxLightmapCount)
    {
        copied = current >= kMaxLightmapCount ? 0 : kMaxLightmapCount - current;
        ErrorString(Format("Can't append %i lightmaps, since that would exceed the %i lightmaps limit. Appending only %i lightmaps. "
                           "Objects that use lightmaps past that limit won't get proper lightmaps.",
                           count, (int)kMaxLightmapCount, copied));
    }
    // Grows by the full count even when fewer are copied: with room for 2 of 5, the last 3 entries
    // keep their defaults.
    m_Lightmaps.resize((size_t)(current + count), LightmapData());
    for (int i = 0; i < copied; i++)
        m_Lightmaps[(size_t)(current + i)] = lightmaps[(size_t)i];
    RebuildTextureIDs();
}

Object* LightmapSettings::GetLightProbesObject() const
{
    if (m_LightProbes.GetInstanceID() == 0)
        return NULL;
    return ResolvePPtr(m_LightProbes.GetInstanceID(), LightProbesReference::GetClassIDStatic());
}

void LightmapSettings::RebuildTextureIDs()
{
    delete[] m_TextureIDs;
    // Cleared before allocating, so that if new throws the destructor does not free the old array
    // twice.
    m_TextureIDs = NULL;
    const int count = (int)m_Lightmaps.size();
    m_TextureIDs = count > 0 ? new TextureID[(size_t)count * 3] : NULL;
    m_TextureIDLightmapCount = count;
    for (int i = 0; i < count; i++)
    {
        const PPtr<Texture2D>* refs[3] = { &m_Lightmaps[i].m_Lightmap, &m_Lightmaps[i].m_IndirectLightmap, &m_Lightmaps[i].m_ThirdLightmap };
        for (int k = 0; k < 3; k++)
        {
            Texture2D* texture = refs[k]->Resolve();
            // Lightmap i owns slots i * 3 to i * 3 + 2, so lightmap 2's indirect texture is at 7.
            // A missing texture still takes its slot, with a default ID, to keep the others in
            // place.
            m_TextureIDs[i * 3 + k] = texture != NULL ? texture->GetTextureID() : TextureID();
        }
    }
}

LightmapSettings* GetLightmapSettingsPtr()
{
    GameManager* manager = GetManager(ManagerTable::kLightmapSettings);
    // The class ID is checked because static_cast would accept any manager found there.
    return manager != NULL && manager->GetClassID() == LightmapSettings::GetClassIDStatic() ? static_cast<LightmapSettings*>(manager) : NULL;
}

LightmapTextures GetLightmapTextures(const LightmapSettings* settings, int lightmapIndex)
{
    LightmapTextures textures = {};
    // The unsigned comparison also catches negative indices: -1 becomes 4294967295 and yields the
    // empty result.
    if (settings == NULL || (unsigned)lightmapIndex >= (unsigned)settings->GetTextureIDLightmapCount())
        return textures;
    const TextureID* ids = settings->GetTextureIDs() + (size_t)lightmapIndex * 3;
    textures.first = ids[0];
    textures.second = ids[1];
    textures.third = ids[2];
    return textures;
}
