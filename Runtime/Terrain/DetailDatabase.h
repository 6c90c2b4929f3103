#pragma once

#include <vector>

#include "Runtime/Utilities/BaseTypes.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Terrain/DetailPatch.h"
#include "Runtime/Terrain/DetailPrototype.h"

class TerrainData;
class Texture2D;
class TreeDatabase;

// The grass and small detail meshes of a terrain: prototypes, per-patch instance counts, the
// template geometry of each prototype and the atlas of their textures.
class DetailDatabase
{
public:
    DetailDatabase(TerrainData* owner, TreeDatabase* treeDatabase);
    ~DetailDatabase();

    static const char* GetTypeString() { return "DetailDatabase"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    int GetPatchCount() const { return m_PatchCount; }
    int GetPatchSamples() const { return m_PatchSamples; }
    int GetResolution() const { return m_PatchCount * m_PatchSamples; }
    const std::vector<DetailPatch>& GetPatches() const { return m_Patches; }
    const DetailPatch& GetPatch(int x, int y) const { return m_Patches[(size_t)(x + y * m_PatchCount)]; }
    const std::vector<DetailPrototype>& GetDetailPrototypes() const { return m_DetailPrototypes; }
    const std::vector<Vector3f>& GetRandomRotations() const { return m_RandomRotations; }
    const std::vector<PPtr<Texture2D> >& GetPreloadTextureAtlasData() const { return m_PreloadTextureAtlasData; }
    Texture2D* GetAtlasTexture();
    Rand& GetRandom() { return m_Random; }

    const ColorRGBAf& GetWavingGrassTint() const { return m_WavingGrassTint; }
    void SetWavingGrassTint(const ColorRGBAf& tint) { m_WavingGrassTint = tint; }
    float GetWavingGrassStrength() const { return m_WavingGrassStrength; }
    void SetWavingGrassStrength(float value) { m_WavingGrassStrength = value; }
    float GetWavingGrassAmount() const { return m_WavingGrassAmount; }
    void SetWavingGrassAmount(float value) { m_WavingGrassAmount = value; }
    float GetWavingGrassSpeed() const { return m_WavingGrassSpeed; }
    void SetWavingGrassSpeed(float value) { m_WavingGrassSpeed = value; }

    // Patches per side for a resolution, -1 for a resolution per patch below 1.
    static int ComputePatchCount(int resolution, int resolutionPerPatch);
    // False (logged, nothing changed) for a resolution per patch below 1 or a grid too large.
    bool SetDetailResolution(int resolution, int resolutionPerPatch);
    void SetLayers(int xBase, int yBase, int totalWidth, int totalHeight, int detailIndex, const SInt32* values);
    void GetLayer(int xBase, int yBase, int width, int height, int detailIndex, SInt32* output) const;
    int GetSupportedLayers(int xBase, int yBase, int width, int height, SInt32* output) const;
    void SetDetailPrototypes(const std::vector<DetailPrototype>& prototypes);
    void RemoveDetailPrototype(int index);
    void RefreshPrototypes();
    void RefreshPrototypesIfDirty();
    void SetPrototypesDirty() { m_PrototypesDirty = true; }
    bool ArePrototypesDirty() const { return m_PrototypesDirty; }
    void PreparePreloadedAtlas();
    void ResetDirtyDetails();
    bool IsPatchEmpty(int x, int y) const;
    bool IsPatchDirty(int x, int y) const;

    // Makes the record consistent after a load from outside data; false when it had to be emptied.
    bool ValidateLoaded();

private:
    void BuildPrototypeMeshes(std::vector<Texture2D*>& textures);
    void DestroyAtlas();

    bool m_PrototypesDirty;
    std::vector<DetailPatch> m_Patches;
    std::vector<DetailPrototype> m_DetailPrototypes;
    TerrainData* m_Owner;
    TreeDatabase* m_TreeDatabase;
    SInt32 m_PatchCount;
    SInt32 m_PatchSamples;
    std::vector<Vector3f> m_RandomRotations;
    // Followed by instance ID once registered, as for the base map.
    Texture2D* m_AtlasTexture;
    SInt32 m_AtlasInstanceID;
    ColorRGBAf m_WavingGrassTint;
    float m_WavingGrassStrength;
    float m_WavingGrassAmount;
    float m_WavingGrassSpeed;
    Rand m_Random;
    std::vector<PPtr<Texture2D> > m_PreloadTextureAtlasData;
    std::vector<Rectf> m_AtlasUVLayout;
};
