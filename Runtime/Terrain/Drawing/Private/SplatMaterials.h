#pragma once

#include "Runtime/BaseClasses/PPtr.h"

class Shader;
class TerrainData;
namespace Vorna { class Material; }

// The materials a terrain renderer draws its patches with: one per group of four splat layers
// (the first over the first-pass shader, the rest added on top) and one for the base map.
class SplatMaterials
{
public:
    enum { kMaxSplatPasses = 32 };

    explicit SplatMaterials(PPtr<TerrainData> terrainData);
    ~SplatMaterials();
    SplatMaterials(const SplatMaterials&) = delete;
    SplatMaterials& operator=(const SplatMaterials&) = delete;

    Vorna::Material** GetSplatMaterials(int& outPassCount);
    Vorna::Material* GetBasemapMaterial();
    void DestroyMaterials();

private:
    void LoadShaders();

    PPtr<TerrainData> m_TerrainData;
    Shader* m_BaseShader;
    Shader* m_FirstPassShader;
    Shader* m_AddPassShader;
    Vorna::Material* m_PassMaterials[kMaxSplatPasses];
    Vorna::Material* m_BasemapMaterial;
};
