#pragma once

#include <vector>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

class Texture2D;

// The baked light probes a level refers to; only its identity is used here.
struct LightProbesReference
{
    static int GetClassIDStatic() { return ClassID(LightProbes); }
    static const char* GetClassStringStatic() { return "LightProbes"; }
};

struct LightmapData
{
    PPtr<Texture2D> m_Lightmap;
    PPtr<Texture2D> m_IndirectLightmap;
    // Neither serialized nor set from scripts.
    PPtr<Texture2D> m_ThirdLightmap;

    static const char* GetTypeString() { return "LightmapData"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

enum { kMaxLightmapCount = 254 };

enum LightmapsMode
{
    kSingleLightmapsMode = 0,
    kDualLightmapsMode = 1,
    kDirectionalLightmapsMode = 2,
};

// The level's baked lightmaps and how they apply; renderers name a lightmap by its index here.
class LightmapSettings : public LevelGameManager
{
    REGISTER_DERIVED_CLASS(LightmapSettings, LevelGameManager)
    DECLARE_OBJECT_SERIALIZE(LightmapSettings)

public:
    LightmapSettings(MemLabelId label, ObjectCreationMode mode);
    ~LightmapSettings() override;

    void AwakeAfterLoad(int awakeMode) override;

    const std::vector<LightmapData>& GetLightmaps() const { return m_Lightmaps; }
    // Copies all three references of every record, then rebuilds the texture IDs.
    void SetLightmaps(const std::vector<LightmapData>& lightmaps);
    // Appends up to the limit of lightmaps in all; the array still grows by every record, those
    // past the limit staying empty.
    void AppendLightmaps(const std::vector<LightmapData>& lightmaps);
    void RebuildTextureIDs();

    int GetLightmapsMode() const { return m_LightmapsMode; }
    void SetLightmapsMode(int mode) { m_LightmapsMode = mode; }
    int GetBakedColorSpace() const { return m_BakedColorSpace; }
    bool GetUseDualLightmapsInForward() const { return m_UseDualLightmapsInForward; }
    SInt32 GetLightProbesInstanceID() const { return m_LightProbes.GetInstanceID(); }
    void SetLightProbesInstanceID(SInt32 probes) { m_LightProbes.SetInstanceID(probes); }
    // The probe set, loaded on demand; null when none is set or it cannot be found.
    Object* GetLightProbesObject() const;

    // Three IDs per lightmap: first, second, third texture; 0 where none.
    const TextureID* GetTextureIDs() const { return m_TextureIDs; }
    int GetTextureIDLightmapCount() const { return m_TextureIDLightmapCount; }

private:
    TextureID* m_TextureIDs;
    int m_TextureIDLightmapCount;
    PPtr<LightProbesReference> m_LightProbes;
    std::vector<LightmapData> m_Lightmaps;
    int m_LightmapsMode;
    int m_BakedColorSpace;
    bool m_UseDualLightmapsInForward;
};

int RegisterClass_LightmapSettings();

// Slot 21; null when the level has none.
LightmapSettings* GetLightmapSettingsPtr();

struct LightmapTextures
{
    TextureID first, second, third;
};
// The triple of a lightmap index below the count, taken as unsigned; three zeros otherwise.
LightmapTextures GetLightmapTextures(const LightmapSettings* settings, int lightmapIndex);
