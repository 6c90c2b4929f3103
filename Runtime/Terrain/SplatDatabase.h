#pragma once

#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Terrain/SplatPrototype.h"
#include "Runtime/Utilities/BaseTypes.h"

class TerrainData;
class Texture2D;

// A terrain's texture layers, the alphamaps holding their weights (four layers per texture) and
// the base map blended from them for distant patches.
class SplatDatabase
{
public:
    explicit SplatDatabase(TerrainData* owner);
    ~SplatDatabase();

    static const char* GetTypeString() { return "SplatDatabase"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    int GetSplatCount() const { return (int)m_Splats.size(); }
    const std::vector<SplatPrototype>& GetSplatPrototypes() const { return m_Splats; }
    void SetSplatPrototypes(const std::vector<SplatPrototype>& splats);

    int GetAlphamapTextureCount() const { return (int)m_AlphaTextures.size(); }
    // Null for an empty slot or an index past the alphamaps.
    Texture2D* GetAlphamapTexture(int index) const;
    const std::vector<PPtr<Texture2D> >& GetAlphaTextures() const { return m_AlphaTextures; }
    Texture2D* GetBasemap();

    int GetAlphamapResolution() const { return m_AlphamapResolution; }
    int GetBaseMapResolution() const { return m_BaseMapResolution; }
    void SetAlphamapResolution(int resolution);
    void SetBaseMapResolution(int resolution);

    // weights: width * height * layers, layer l of pixel (i, j) at (j * width + i) * layers + l.
    void SetAlphamaps(int x, int y, int width, int height, const float* weights);
    void GetAlphamaps(int x, int y, int width, int height, float* out) const;

    void SetBasemapDirty(bool dirty) { m_BaseMapDirty = dirty; }
    bool IsBasemapDirty() const { return m_BaseMapDirty; }
    bool RecalculateBasemapIfDirty();
    void RegenerateBasemap(bool upload);
    void UploadBasemap();
    void CreateMissingAlphamaps(int awakeMode);

private:
    Texture2D* CreateAlphamapTexture(const ColorRGBAf& color);
    void FillTexture(Texture2D* texture, const ColorRGBAf& color);

    std::vector<SplatPrototype> m_Splats;
    std::vector<PPtr<Texture2D> > m_AlphaTextures;
    // Not yet registered while made on the loading thread; afterwards followed by instance ID,
    // since unloading may destroy it first.
    Texture2D* m_BaseMap;
    SInt32 m_BaseMapInstanceID;
    TerrainData* m_Owner;
    SInt32 m_AlphamapResolution;
    SInt32 m_BaseMapResolution;
    bool m_BaseMapDirty;
};
