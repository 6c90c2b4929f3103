#pragma once

#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BaseTypes.h"

class Object;
class PhysicsKitHeightField;
class TerrainCollider;
class TerrainData;

// The height grid of a terrain asset: 16-bit samples (32766 is full height) and a quadtree of
// patches of 16 x 16 cells, each with its largest drawing error and its height range.
class Heightmap
{
public:
    explicit Heightmap(TerrainData* owner);
    virtual ~Heightmap();

    static const char* GetTypeString() { return "Heightmap"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    static int GetAdjustedSize(int resolution);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetLevels() const { return m_Levels; }
    const Vector3f& GetScale() const { return m_Scale; }
    Vector3f GetSize() const;
    const std::vector<SInt16>& GetRawHeights() const { return m_Heights; }
    int GetPatchCount() const { return GetPatchIndex(0, 0, m_Levels) + 1; }
    TerrainData* GetOwner() const { return m_Owner; }

    // World height of sample (x, y), clamped to the grid.
    float GetHeight(int x, int y) const;
    float GetInterpolatedHeight(float u, float v) const;
    // Normalised (0..1) samples of a rectangle that must lie inside the grid.
    void GetHeights(int xBase, int yBase, int width, int height, float* out) const;
    Vector3f CalculateNormal(int x, int y) const;
    Vector3f GetInterpolatedNormal(float u, float v) const;
    float GetSteepness(float u, float v) const;

    int GetPatchIndex(int x, int y, int level) const;
    float GetPrecomputedError(int x, int y, int level) const;
    float GetPatchMinHeight(int x, int y, int level) const;
    float GetPatchMaxHeight(int x, int y, int level) const;

    void SetResolution(int resolution);
    void SetSize(const Vector3f& size);
    // values: width * height normalised heights, value (i, j) at values[j * width + i].
    void SetHeights(int xBase, int yBase, int width, int height, const float* values, bool delayLod);
    // Computes every stale patch; gives their indices.
    void ComputeDelayedLod(std::vector<int>& outIndices);

    // Kit index of the default physics material, 0 when it does not resolve.
    int GetDefaultMaterialIndex() const;
    // Created first when there is none; null without a kit.
    PhysicsKitHeightField* GetKitHeightField();
    PhysicsKitHeightField* GetExistingKitHeightField() const { return m_KitHeightField; }
    // Creates or reloads the kit height field, then rebuilds the colliders.
    void RebuildKitHeightField();

    // Colliders built from this heightmap; each is rebuilt once per change.
    void AddCollider(TerrainCollider* collider);
    void RemoveCollider(TerrainCollider* collider);
    const std::vector<TerrainCollider*>& GetColliders() const { return m_Colliders; }
    // How a collider recreates its shape; installed by the collider class.
    typedef void (*RebuildColliderFunction)(TerrainCollider* collider);
    static void SetRebuildColliderFunction(RebuildColliderFunction function);

    // Makes a loaded record consistent; false when it had to be emptied.
    bool ValidateLoaded();

private:
    bool HasConsistentSamples() const;
    // The grid, the levels and the patch arrays agree; patch work is skipped otherwise.
    bool HasConsistentPatches() const;
    void RecomputePatches(int x, int y, int width, int height, bool delay);
    void RecomputeMinMax(int px, int py, int level);
    float ComputeMaxError(int px, int py, int level) const;
    void ReloadKitHeightField();
    void RebuildColliders();
    void ReleaseKitHeightField();
    void NotifyOwner(int flags);

    TerrainData* m_Owner;
    std::vector<SInt16> m_Heights;
    std::vector<float> m_PrecomputedError;
    std::vector<float> m_MinMaxPatchHeights;
    std::vector<TerrainCollider*> m_Colliders;
    SInt32 m_Width;
    SInt32 m_Height;
    SInt32 m_Levels;
    Vector3f m_Scale;
    PPtr<Object> m_DefaultPhysicMaterial;
    PhysicsKitHeightField* m_KitHeightField;
};
