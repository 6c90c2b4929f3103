/*
 * Declares the per-terrain state for drawing detail patches. One render mode index, 0 to 2, picks
 * both a material and a patch cache, and GetPatch looks up a patch by its grid position and mode.
 * The caches are std::maps whose nodes come from a stateless custom allocator, and lastUsed and
 * m_FrameCounter carry the age of entries.
 */
#pragma once

#include <map>

#include "Runtime/Allocator/MemoryPool.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector3.h"

class Camera;
class Mesh;
class TerrainData;
namespace Vorna { class Material; }

// Hands out map nodes from the process-wide "mempoolalloc" pool; larger requests go to the heap.
void* AllocateDetailCacheNode(size_t size);
void FreeDetailCacheNode(void* node, size_t size);

template<class T>
struct DetailCacheAllocator
{
    typedef T value_type;
    DetailCacheAllocator() = default;
    // std::map rebinds the allocator to its own node type through this constructor, so the sizes
    // requested are those of whole tree nodes, not of the pair.
    template<class U> DetailCacheAllocator(const DetailCacheAllocator<U>&) {}
    T* allocate(size_t count) { return static_cast<T*>(AllocateDetailCacheNode(count * sizeof(T))); }
    void deallocate(T* block, size_t count) { FreeDetailCacheNode(block, count * sizeof(T)); }
    template<class U> bool operator==(const DetailCacheAllocator<U>&) const { return true; }
    template<class U> bool operator!=(const DetailCacheAllocator<U>&) const { return false; }
};

// Draws one terrain's grass and detail meshes around a camera, from patch meshes cached per
// render mode and dropped once a render no longer reaches them.
class DetailRenderer
{
public:
    enum { kRenderModeCount = 3 };

    // There is no destructor, so removing an entry from a cache does not by itself free the mesh
    // it points to.
    struct DetailPatchRender
    {
        Mesh* mesh = nullptr;
        bool visible = false;
        bool empty = false;
        bool built = false;
        int lastUsed = 0;
        int x = 0, y = 0;
    };
    typedef std::map<int, DetailPatchRender, std::less<int>, DetailCacheAllocator<std::pair<const int, DetailPatchRender> > > PatchCache;

    DetailRenderer(PPtr<TerrainData> terrainData, const Vector3f& position, int lightmapIndex);
    ~DetailRenderer();
    // A copy would hold the same raw material pointers, which Cleanup destroys.
    DetailRenderer(const DetailRenderer&) = delete;
    DetailRenderer& operator=(const DetailRenderer&) = delete;

    // Destroys the three detail materials.
    void Cleanup();
    void Render(Camera* camera, float viewDistance, int layer, float detailDensity);
    void ReloadDirtyDetails();
    void ReloadAllDetails();

    int GetLightmapIndex() const { return m_LightmapIndex; }
    // Stored in 8 bits: 0 to 255 come back unchanged from GetLightmapIndex, while -1 reads back as
    // 255.
    void SetLightmapIndex(int index) { m_LightmapIndex = (UInt8)index; }

    // The reference survives later insertions, as std::map nodes do not move, but ends when its
    // entry is erased.
    DetailPatchRender& GetPatch(int x, int y, int renderMode, float density);
    const PatchCache& GetCache(int renderMode) const { return m_Caches[renderMode]; }
    float GetWaveTime() const { return m_WaveTime; }
    Vorna::Material* GetMaterial(int renderMode) const { return m_Materials[renderMode]; }

private:
    void Erase(PatchCache& cache, PatchCache::iterator entry, PatchCache::iterator& next);

    Vorna::Material* m_Materials[kRenderModeCount];
    PPtr<TerrainData> m_TerrainData;
    Vector3f m_TerrainSize;
    UInt8 m_LightmapIndex;
    PatchCache m_Caches[kRenderModeCount];
    Vector3f m_Position;
    int m_FrameCounter;
    float m_WaveTime;
};
