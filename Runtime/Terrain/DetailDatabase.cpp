/*
 * Stores a terrain's details as a square grid of patches, each with a list of layer numbers and
 * one block of byte counts per layer. SetLayers and GetLayer turn a cell rectangle into a patch
 * range and a local range per patch, then copy between the caller's row-major array and those
 * blocks. Separately, RefreshPrototypes builds template geometry per prototype, packs the textures
 * into one atlas and moves the UVs into it. PreparePreloadedAtlas can run earlier to pack an
 * unregistered atlas, which RefreshPrototypes then registers and adopts. ValidateLoaded checks the
 * sizes that the patch indexing relies on.
 */
#include "Runtime/Terrain/DetailDatabase.h"

#include <algorithm>
#include <new>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Filters/Mesh/VertexData.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Geometry/TextureAtlas/TextureAtlas.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TreeDatabase.h"
#include "Runtime/Utilities/LogAssert.h"

using Vorna::GameObject;
using Vorna::Material;

namespace
{
// Patches per side. The largest grid index, 10000 * 10000 - 1, still fits the int arithmetic of px
// + py * m_PatchCount.
const int kDetailMaxPatchCount = 10000;
const int kDetailMinPatchSamples = 8;
// With 1000 samples a side and counts up to 255, one layer block sums to at most 255,000,000, so
// the int sum in SetLayers cannot overflow.
const int kDetailMaxPatchSamples = 1000;
const int kDetailAtlasHideFlags = 13;
const int kDetailAtlasMaxSize = 2048;
const int kDetailWrapClamp = 1;
// Patch grids above this many bytes are refused rather than allocated.
const size_t kDetailMaxPatchBytes = (size_t)1 << 30;

// The patch range and local range that one rectangle covers (the rectangle rule).
struct DetailRectangle
{
    // Both ends are inclusive, and the last patch may hold no cell of the rectangle.
    int firstPatchX, lastPatchX, firstPatchY, lastPatchY;
};

// Sums are taken in 64 bits: script rectangles may reach past the int range.
int DetailClampedPatch(long long cell, int samples, int patchCount)
{
    // Needs samples and patchCount above 0; with no patches the result would be -1, so callers
    // return early on an empty grid. With 8 samples and 4 patches, cell 20 gives patch 2, cell -5
    // gives 0 and cell 100 gives 3.
    return (int)std::min(std::max(cell / samples, 0LL), (long long)patchCount - 1);
}

// The end is taken from the cell after the rectangle, so base 0 and width 8 with 8 samples give
// patches 0 to 1, although patch 1 gets no cell. SetLayers and GetLayer drop such a patch by its
// empty local range.
DetailRectangle DetailPatchRange(int xBase, int yBase, int width, int height, int samples, int patchCount)
{
    DetailRectangle r;
    r.firstPatchX = DetailClampedPatch(xBase, samples, patchCount);
    r.lastPatchX = DetailClampedPatch((long long)xBase + width, samples, patchCount);
    r.firstPatchY = DetailClampedPatch(yBase, samples, patchCount);
    r.lastPatchY = DetailClampedPatch((long long)yBase + height, samples, patchCount);
    return r;
}

// Gives a half-open range in cells relative to the patch. Base 10, size 10 and 8 samples give 2 to
// 8 in patch 1 and 0 to 4 in patch 2; patch 0 gives 8 to 8, which is empty.
void DetailLocalRange(int base, int size, int patch, int samples, int& from, int& to)
{
    const long long start = (long long)base - (long long)patch * samples;
    // Up to samples, not samples - 1: a rectangle starting past the patch must cover none of it.
    from = (int)std::min(std::max(start, 0LL), (long long)samples);
    to = (int)std::min(std::max(start + size, 0LL), (long long)samples);
}

// A slot is the position in layerIndices, not the prototype index; the same position selects the
// count block in numberOfObjects.
int FindLayerSlot(const DetailPatch& patch, int detailIndex)
{
    for (size_t s = 0; s < patch.layerIndices.size(); s++)
        if (patch.layerIndices[s] == detailIndex)
            return (int)s;
    return -1;
}

// A new layer goes at the end with a zeroed block, so existing slots keep their place: slot 2
// starts at count 128 with 8 samples. The resize may move numberOfObjects, so pointers into it
// must be taken after this call.
int AddLayerIndex(DetailPatch& patch, int detailIndex, int samples)
{
    int slot = FindLayerSlot(patch, detailIndex);
    if (slot >= 0)
        return slot;
    patch.layerIndices.push_back((UInt8)detailIndex);
    patch.numberOfObjects.resize(patch.numberOfObjects.size() + (size_t)samples * (size_t)samples, 0);
    return (int)patch.layerIndices.size() - 1;
}

// Block and index go together, keeping the two vectors in the proportion ValidateLoaded demands.
// Higher slots move down by one, so slots and count pointers obtained earlier are stale
// afterwards.
void RemoveLayerIndex(DetailPatch& patch, int slot, int samples)
{
    const size_t cells = (size_t)samples * (size_t)samples;
    patch.numberOfObjects.erase(patch.numberOfObjects.begin() + (ptrdiff_t)((size_t)slot * cells),
                                patch.numberOfObjects.begin() + (ptrdiff_t)((size_t)(slot + 1) * cells));
    patch.layerIndices.erase(patch.layerIndices.begin() + slot);
}

// The emptied entry stays in the list, so the prototype indices stored in the patches keep their
// meaning.
void FailPrototype(DetailPrototype& prototype)
{
    prototype.vertices.clear();
    prototype.uvs.clear();
    prototype.colors.clear();
    prototype.triangles.clear();
}

// The mesh template of a mesh prototype; false when any check fails.
bool BuildDetailMeshTemplate(DetailPrototype& prototype, GameObject& gameObject, Texture2D*& texture)
{
    Renderer* renderer = gameObject.QueryComponent<Renderer>();
    if (renderer == NULL || renderer->GetMaterialCount() != 1)
        return false;
    Material* material = renderer->GetMaterial(0);
    if (material == NULL)
        return false;
    MeshFilter* filter = gameObject.QueryComponent<MeshFilter>();
    Mesh* mesh = filter != NULL ? (Mesh*)filter->GetSharedMesh() : NULL;
    if (mesh == NULL)
        return false;
    mesh->GetVertices(prototype.vertices);
    if (prototype.vertices.empty())
        return false;
    const size_t count = prototype.vertices.size();
    mesh->GetColors32(prototype.colors);
    // Colours and normals are optional: an array of the wrong size is replaced by opaque white or
    // straight up, one per vertex. UVs have no such fallback, and their absence fails the
    // template.
    if (prototype.colors.size() != count)
        prototype.colors.assign(count, ColorRGBA32(255, 255, 255, 255));
    mesh->GetNormals(prototype.normals);
    if (prototype.normals.size() != count)
        prototype.normals.assign(count, Vector3f(0.0f, 1.0f, 0.0f));
    if ((mesh->GetAvailableChannels() & kVertexChannelMaskTexCoord0) == 0)
        return false;
    mesh->GetUVs(0, prototype.uvs);
    if (prototype.uvs.size() != count)
        return false;
    std::vector<UInt32> indices;
    mesh->GetTriangles(indices);
    prototype.triangles.clear();
    for (UInt32 index : indices)
    {
        // Triangles are stored as UInt16, so an index above 65535 fails the template even if the
        // mesh has that many vertices. Indices copied before a failure are cleared by
        // FailPrototype in the caller.
        if (index >= count || index > 0xFFFF)
            return false;
        prototype.triangles.push_back((UInt16)index);
    }
    if (prototype.triangles.empty())
        return false;
    FastPropertyName mainTex;
    mainTex.Init("_MainTex");
    Object* mainTexture = material->GetTexture(mainTex);
    // A missing main texture, or one that is not a Texture2D, is no failure: the geometry is kept
    // and texture becomes NULL.
    texture = mainTexture != NULL && mainTexture->DerivesFromClassID(Texture2D::GetClassIDStatic()) ? static_cast<Texture2D*>(mainTexture) : NULL;
    return true;
}

// An upright quad one unit wide and high, with its base at y = 0 and centred on x = 0. The two
// bottom vertices are darker with alpha 0, the two top ones white with alpha 255.
void BuildDetailQuadTemplate(DetailPrototype& prototype)
{
    prototype.vertices = { Vector3f(-0.5f, 0.0f, 0.0f), Vector3f(-0.5f, 1.0f, 0.0f), Vector3f(0.5f, 1.0f, 0.0f), Vector3f(0.5f, 0.0f, 0.0f) };
    prototype.uvs = { Vector2f(0.0f, 0.0f), Vector2f(0.0f, 1.0f), Vector2f(1.0f, 1.0f), Vector2f(1.0f, 0.0f) };
    prototype.colors = { ColorRGBA32(160, 160, 160, 0), ColorRGBA32(255, 255, 255, 255), ColorRGBA32(255, 255, 255, 255),
                         ColorRGBA32(160, 160, 160, 0) };
    prototype.triangles = { 0, 1, 2, 2, 3, 0 };
}

// Rescales in place, so it must run once per rebuilt template; a second pass would shrink the UVs
// again. With r.x 0.5 and r.width 0.25, a u of 1 becomes 0.75.
void MapUVsIntoAtlas(DetailPrototype& prototype, const Rectf& r)
{
    for (Vector2f& uv : prototype.uvs)
    {
        uv.x = r.x + uv.x * r.width;
        uv.y = r.y + uv.y * r.height;
    }
}
}

// One body serves the four transfer types instantiated below, so they all visit the same fields in
// the same order. Tree instances and prototypes live in the TreeDatabase but pass through here,
// which requires m_TreeDatabase to be set.
template<class TransferFunction>
void DetailDatabase::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Patches, "m_Patches");
    transfer.Transfer(m_DetailPrototypes, "m_DetailPrototypes");
    transfer.Transfer(m_PatchCount, "m_PatchCount");
    transfer.Transfer(m_PatchSamples, "m_PatchSamples");
    transfer.Transfer(m_RandomRotations, "m_RandomRotations");
    transfer.Transfer(m_WavingGrassTint, "WavingGrassTint");
    transfer.Transfer(m_WavingGrassStrength, "m_WavingGrassStrength");
    transfer.Transfer(m_WavingGrassAmount, "m_WavingGrassAmount");
    transfer.Transfer(m_WavingGrassSpeed, "m_WavingGrassSpeed");
    transfer.Transfer(m_TreeDatabase->GetInstances(), "m_TreeInstances");
    transfer.Transfer(m_TreeDatabase->GetTreePrototypes(), "m_TreePrototypes");
    transfer.Transfer(m_PreloadTextureAtlasData, "m_PreloadTextureAtlasData");
}

// The template body is visible only in this source file, so a further transfer type needs its own
// line here to link.
template void DetailDatabase::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void DetailDatabase::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void DetailDatabase::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
template void DetailDatabase::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);

// Starts as an empty grid that satisfies ValidateLoaded, with the prototypes dirty so that the
// first RefreshPrototypesIfDirty builds them.
DetailDatabase::DetailDatabase(TerrainData* owner, TreeDatabase* treeDatabase)
    : m_PrototypesDirty(true), m_Owner(owner), m_TreeDatabase(treeDatabase), m_PatchCount(0), m_PatchSamples(8), m_AtlasTexture(NULL), m_AtlasInstanceID(0),
      m_WavingGrassTint(0.7f, 0.6f, 0.5f, 0.0f), m_WavingGrassStrength(0.5f), m_WavingGrassAmount(0.5f), m_WavingGrassSpeed(0.5f), m_Random(0)
{
}

DetailDatabase::~DetailDatabase()
{
    DestroyAtlas();
}

// A registered atlas can be destroyed elsewhere, so its ID is looked up before the pointer is
// handed out. ID 0 means no atlas, or one from PreparePreloadedAtlas that is not registered yet;
// the pointer is then returned as it is.
Texture2D* DetailDatabase::GetAtlasTexture()
{
    if (m_AtlasInstanceID != 0 && InstanceIDToObject(m_AtlasInstanceID) == NULL)
    {
        m_AtlasTexture = NULL;
        m_AtlasInstanceID = 0;
    }
    return m_AtlasTexture;
}

void DetailDatabase::DestroyAtlas()
{
    // Asking GetAtlasTexture first avoids destroying an atlas that is already gone.
    if (Texture2D* atlas = GetAtlasTexture())
        DestroySingleObject(atlas);
    m_AtlasTexture = NULL;
    m_AtlasInstanceID = 0;
}

int DetailDatabase::ComputePatchCount(int resolution, int resolutionPerPatch)
{
    if (resolutionPerPatch <= 0)
        return -1;
    // The division drops a remainder: resolution 100 with 16 per patch gives 6 patches. A negative
    // resolution gives 0, which is a valid empty grid, unlike the -1 above.
    return std::min(std::max(resolution / resolutionPerPatch, 0), kDetailMaxPatchCount);
}

// The new grid starts empty: existing counts are not resampled, so a caller who wants them must
// read them with GetLayer first. 512 with 16 per patch gives 32 patches a side, 1024 in all.
bool DetailDatabase::SetDetailResolution(int resolution, int resolutionPerPatch)
{
    const int patchCount = ComputePatchCount(resolution, resolutionPerPatch);
    if (patchCount < 0)
    {
        ErrorStringObject("Detail resolution per patch must be above 0", m_Owner);
        return false;
    }
    const size_t patches = (size_t)patchCount * (size_t)patchCount;
    std::vector<DetailPatch> fresh;
    // Dividing the limit avoids overflow in a product of patches and record size. Only the patch
    // records are counted; count blocks are allocated later by AddLayerIndex.
    bool allocated = patches <= kDetailMaxPatchBytes / sizeof(DetailPatch);
    if (allocated)
    {
        try
        {
            fresh.resize(patches);
        }
        catch (const std::bad_alloc&)
        {
            allocated = false;
        }
    }
    if (!allocated)
    {
        ErrorStringObject("Detail resolution is too large; the old one is kept", m_Owner);
        return false;
    }
    // Members change only from here on, so the failures above leave the old grid usable. Count,
    // samples and patches must change together, since the count indexes the patches and the
    // samples size their blocks.
    m_PatchCount = patchCount;
    m_PatchSamples = std::min(std::max(resolutionPerPatch, kDetailMinPatchSamples), kDetailMaxPatchSamples);
    m_Patches.swap(fresh);
    return true;
}

// Expects values in rows of totalWidth entries, one per cell of the rectangle. Cells outside the
// grid are ignored.
void DetailDatabase::SetLayers(int xBase, int yBase, int totalWidth, int totalHeight, int detailIndex, const SInt32* values)
{
    if ((unsigned)detailIndex >= (unsigned)m_DetailPrototypes.size())
    {
        ErrorString("Detail index out of bounds in DetailDatabase.SetLayers");
        return;
    }
    if (m_PatchCount <= 0)
    {
        ErrorString("Terrain has zero detail resolution");
        return;
    }
    const int s = m_PatchSamples;
    const DetailRectangle r = DetailPatchRange(xBase, yBase, totalWidth, totalHeight, s, m_PatchCount);
    for (int py = r.firstPatchY; py <= r.lastPatchY; py++)
    {
        for (int px = r.firstPatchX; px <= r.lastPatchX; px++)
        {
            int fromX, toX, fromY, toY;
            DetailLocalRange(xBase, totalWidth, px, s, fromX, toX);
            DetailLocalRange(yBase, totalHeight, py, s, fromY, toY);
            if (fromX >= toX || fromY >= toY)
                continue;
            DetailPatch& patch = m_Patches[(size_t)(px + py * m_PatchCount)];
            // The slot is created even if the incoming values are all zero; the sum below then
            // removes it again.
            const int slot = AddLayerIndex(patch, detailIndex, s);
            UInt8* counts = &patch.numberOfObjects[(size_t)slot * (size_t)s * (size_t)s];
            for (int ly = fromY; ly < toY; ly++)
            {
                for (int lx = fromX; lx < toX; lx++)
                {
                    // Converts the patch cell back to a position in the caller's array. With xBase
                    // 10 and 8 samples, px 1 and lx 2 give column 8 + 2 - 10 = 0.
                    const size_t element =
                        (size_t)((long long)py * s + ly - yBase) * (size_t)totalWidth + (size_t)((long long)px * s + lx - xBase);
                    const UInt8 v = (UInt8)std::min(std::max(values[element], 0), 255);
                    UInt8& stored = counts[ly * s + lx];
                    if (stored != v)
                    {
                        stored = v;
                        patch.dirty = true;
                    }
                }
            }
            // Sums the whole block, not just the edited cells, because cells outside the rectangle
            // may still hold instances. Dropping a layer with none left is what lets IsPatchEmpty
            // test only for an empty count array.
            int sum = 0;
            for (int c = 0; c < s * s; c++)
                sum += counts[c];
            if (sum == 0)
                RemoveLayerIndex(patch, slot, s);
        }
    }
    // Users can ask IsPatchDirty during this call to find the changed patches. The reset must
    // follow it, or the flags would be gone before anyone could read them.
    if (m_Owner != NULL)
        m_Owner->UpdateUsers(kTerrainDetailLayersChanged);
    ResetDirtyDetails();
}

// Writes only cells whose patch has a slot for the layer. Other elements of output keep what the
// caller put there, so a caller who expects 0 for them must clear the array first.
void DetailDatabase::GetLayer(int xBase, int yBase, int width, int height, int detailIndex, SInt32* output) const
{
    if (m_PatchCount <= 0)
    {
        ErrorString("Terrain has zero detail resolution");
        return;
    }
    const int s = m_PatchSamples;
    const DetailRectangle r = DetailPatchRange(xBase, yBase, width, height, s, m_PatchCount);
    for (int py = r.firstPatchY; py <= r.lastPatchY; py++)
    {
        for (int px = r.firstPatchX; px <= r.lastPatchX; px++)
        {
            int fromX, toX, fromY, toY;
            DetailLocalRange(xBase, width, px, s, fromX, toX);
            DetailLocalRange(yBase, height, py, s, fromY, toY);
            if (fromX >= toX || fromY >= toY)
                continue;
            const DetailPatch& patch = m_Patches[(size_t)(px + py * m_PatchCount)];
            for (size_t slot = 0; slot < patch.layerIndices.size(); slot++)
            {
                if (patch.layerIndices[slot] != detailIndex)
                    continue;
                const UInt8* counts = &patch.numberOfObjects[slot * (size_t)s * (size_t)s];
                for (int ly = fromY; ly < toY; ly++)
                    for (int lx = fromX; lx < toX; lx++)
                        output[(size_t)((long long)py * s + ly - yBase) * (size_t)width + (size_t)((long long)px * s + lx - xBase)] =
                            counts[ly * s + lx];
            }
        }
    }
}

// Works per patch, not per cell: a layer counts if a patch in the range has a slot for it, even
// when its instances lie outside the rectangle. Indices come out ascending. A NULL output only
// counts, so a caller can size the array with a first call; 256 entries always suffice.
int DetailDatabase::GetSupportedLayers(int xBase, int yBase, int width, int height, SInt32* output) const
{
    if (m_PatchCount <= 0)
    {
        ErrorString("Terrain has zero detail resolution");
        return 0;
    }
    // Slots may name any byte, also prototypes that no longer exist.
    bool used[256] = {};
    const int s = m_PatchSamples;
    const DetailRectangle r = DetailPatchRange(xBase, yBase, width, height, s, m_PatchCount);
    for (int py = r.firstPatchY; py <= r.lastPatchY; py++)
        for (int px = r.firstPatchX; px <= r.lastPatchX; px++)
            for (UInt8 index : m_Patches[(size_t)(px + py * m_PatchCount)].layerIndices)
                if (index < m_DetailPrototypes.size())
                    used[index] = true;
    int count = 0;
    for (int i = 0; i < 256; i++)
    {
        if (!used[i])
            continue;
        if (output != NULL)
            output[count] = i;
        count++;
    }
    return count;
}

void DetailDatabase::ResetDirtyDetails()
{
    for (DetailPatch& patch : m_Patches)
        patch.dirty = false;
}

// The coordinates must lie inside the grid, because GetPatch indexes directly.
bool DetailDatabase::IsPatchEmpty(int x, int y) const
{
    return GetPatch(x, y).numberOfObjects.empty();
}

bool DetailDatabase::IsPatchDirty(int x, int y) const
{
    return GetPatch(x, y).dirty;
}

void DetailDatabase::RemoveDetailPrototype(int)
{
    ErrorString("only implemented in editor");
}

// Templates and atlas are rebuilt before users are notified, so they find the new geometry when
// they react. Patch counts stay untouched, so slots may name indices past the end of a shorter
// list.
void DetailDatabase::SetDetailPrototypes(const std::vector<DetailPrototype>& prototypes)
{
    m_DetailPrototypes = prototypes;
    RefreshPrototypes();
    if (m_Owner != NULL)
        m_Owner->UpdateUsers(kTerrainPrototypesChanged);
}

void DetailDatabase::BuildPrototypeMeshes(std::vector<Texture2D*>& textures)
{
    // Kept parallel to the prototypes, with NULL where there is no texture, because atlas
    // rectangle i is later applied to prototype i.
    textures.assign(m_DetailPrototypes.size(), NULL);
    for (size_t i = 0; i < m_DetailPrototypes.size(); i++)
    {
        DetailPrototype& prototype = m_DetailPrototypes[i];
        GameObject* gameObject = prototype.prototype;
        Texture2D* quadTexture = prototype.prototypeTexture;
        if (prototype.usePrototypeMesh != 0 && gameObject != NULL)
        {
            Texture2D* texture = NULL;
            if (BuildDetailMeshTemplate(prototype, *gameObject, texture))
                textures[i] = texture;
            else
                FailPrototype(prototype);
        }
        else if (prototype.usePrototypeMesh == 0 && quadTexture != NULL)
        {
            BuildDetailQuadTemplate(prototype);
            textures[i] = quadTexture;
        }
        else
        {
            FailPrototype(prototype);
        }
    }
}

// Rebuilds the templates first, which restores their unmapped UVs, then either adopts the
// preloaded atlas or packs the textures into a registered one.
void DetailDatabase::RefreshPrototypes()
{
    std::vector<Texture2D*> textures;
    BuildPrototypeMeshes(textures);
    // Called for its side effect: it clears m_AtlasTexture if the object was destroyed, so the
    // lines below do not touch a dead pointer.
    GetAtlasTexture();
    // Instance ID 0 identifies the atlas from PreparePreloadedAtlas. It is usable only if its
    // layout has one rectangle per prototype; three preloaded textures for four prototypes would
    // leave the last without one.
    if (m_AtlasTexture != NULL && m_AtlasTexture->GetInstanceID() == 0 && m_AtlasUVLayout.size() == m_DetailPrototypes.size())
    {
        // The ID must be allocated before it is copied, since GetAtlasTexture follows the atlas by
        // that copy from now on.
        Object::AllocateNewInstanceID(m_AtlasTexture);
        m_AtlasInstanceID = m_AtlasTexture->GetInstanceID();
        m_AtlasTexture->SetHideFlags(kDetailAtlasHideFlags);
        m_AtlasTexture->SetWrapMode(kDetailWrapClamp);
        for (size_t i = 0; i < m_DetailPrototypes.size(); i++)
            MapUVsIntoAtlas(m_DetailPrototypes[i], m_AtlasUVLayout[i]);
        m_AtlasTexture->AwakeAfterLoad(kDefaultAwakeFromLoad);
        m_PrototypesDirty = false;
        return;
    }
    // An unregistered atlas that gets here has a layout that does not match the prototypes, so it
    // is dropped and a fresh one is made.
    if (m_AtlasTexture != NULL && m_AtlasTexture->GetInstanceID() == 0)
        DestroyAtlas();
    // A registered atlas is reused and repacked, so its object and instance ID survive repeated
    // refreshes.
    if (m_AtlasTexture == NULL)
    {
        m_AtlasTexture = CreateTexture2DObject();
        m_AtlasInstanceID = m_AtlasTexture->GetInstanceID();
        m_AtlasTexture->SetHideFlags(kDetailAtlasHideFlags);
        m_AtlasTexture->InitTexture(2, 2, kTexFormatARGB32, Texture2D::kMipMapFlag, 1);
        m_AtlasTexture->SetWrapMode(kDetailWrapClamp);
    }
    std::vector<Rectf> rects(m_DetailPrototypes.size());
    if (!textures.empty())
        PackTextures(m_AtlasTexture, kDetailAtlasMaxSize, (int)textures.size(), textures.data(), rects.data(), 0, true, false);
    for (size_t i = 0; i < m_DetailPrototypes.size(); i++)
        MapUVsIntoAtlas(m_DetailPrototypes[i], rects[i]);
    m_PrototypesDirty = false;
}

void DetailDatabase::RefreshPrototypesIfDirty()
{
    if (m_PrototypesDirty)
        RefreshPrototypes();
}

// Does nothing if an atlas exists or no preload list was loaded. A single reference that does not
// resolve to a Texture2D abandons the whole preload, and RefreshPrototypes then packs an atlas
// itself.
void DetailDatabase::PreparePreloadedAtlas()
{
    if (m_PreloadTextureAtlasData.empty() || m_AtlasTexture != NULL)
        return;
    std::vector<Texture2D*> textures;
    for (const PPtr<Texture2D>& reference : m_PreloadTextureAtlasData)
    {
        Object* object = Object::InstanceIDToObjectThreadSafe(reference.GetInstanceID());
        if (object == NULL || !object->DerivesFromClassID(Texture2D::GetClassIDStatic()))
            return;
        textures.push_back(static_cast<Texture2D*>(object));
    }
    // Created without registration, so m_AtlasInstanceID stays 0 until RefreshPrototypes allocates
    // an ID. The rectangles are kept in m_AtlasUVLayout because the UVs are mapped only then.
    Texture2D* atlas = new (kMemBaseObject, "Runtime/Terrain/DetailDatabase", __LINE__) Texture2D(kMemBaseObject, CreateWithoutRegistering);
    atlas->Reset();
    atlas->ThreadAwake();
    m_AtlasUVLayout.assign(textures.size(), Rectf());
    PackTextures(atlas, kDetailAtlasMaxSize, (int)textures.size(), textures.data(), m_AtlasUVLayout.data(), 0, false, false);
    m_AtlasTexture = atlas;
}

// Checks that the ranges hold, that the grid is square and that each patch has samples * samples
// counts per layer. With 8 samples, a patch with 3 layers needs exactly 192 counts. The loop stops
// at the first mismatch.
bool DetailDatabase::ValidateLoaded()
{
    bool valid = m_PatchCount >= 0 && m_PatchCount <= kDetailMaxPatchCount && m_PatchSamples >= kDetailMinPatchSamples &&
                 m_PatchSamples <= kDetailMaxPatchSamples && m_Patches.size() == (size_t)m_PatchCount * (size_t)m_PatchCount;
    const size_t cells = (size_t)m_PatchSamples * (size_t)m_PatchSamples;
    for (size_t p = 0; valid && p < m_Patches.size(); p++)
    {
        const DetailPatch& patch = m_Patches[p];
        valid = patch.numberOfObjects.size() == patch.layerIndices.size() * cells;
    }
    if (!valid)
    {
        // Falls back to an empty grid, on which the layer methods log an error and return.
        // Prototypes and waving settings are kept.
        m_Patches.clear();
        m_PatchCount = 0;
        m_PatchSamples = kDetailMinPatchSamples;
    }
    return valid;
}
