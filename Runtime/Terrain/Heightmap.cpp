/*
 * Turns a grid of 16-bit height samples into world heights, normals and slopes, and keeps the data
 * derived from it in step: patch errors and height ranges, the physics height field and the
 * colliders. Samples lie column by column, at index y + x * m_Height, and the kit's rows follow
 * the same order. SetResolution, SetSize and SetHeights change samples or scale first, then the
 * derived data, and notify the owner last. SetHeights can put off the costly error work, which
 * ComputeDelayedLod then finishes. Transfer can read counts that disagree, and ValidateLoaded
 * replaces such a record with a flat grid.
 */
#include "Runtime/Terrain/Heightmap.h"

#include <algorithm>
#include <limits>
#include <math.h>
#include <string.h>
#include <type_traits>

#include "Platform/PhysicsKit/PhysicsKitHeightField.h"
#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Terrain/TerrainData.h"

namespace
{
// Shared by all heightmaps; while it is null, RebuildColliders does nothing.
Heightmap::RebuildColliderFunction s_RebuildTerrainCollider = NULL;

const int kPatchCells = 16;
// One more than the cells, because neighbouring patches share their border samples.
const int kPatchSamples = 17;
// 16 * 2^12 + 1 samples per side is far beyond any real terrain and keeps every index in range.
const int kMaxLevels = 12;
const float kFullHeight = 32766.0f;
// Marks a patch whose error is still to be computed. ComputeDelayedLod finds such patches by
// comparing with this value.
const float kStaleError = std::numeric_limits<float>::infinity();

// A zero vector has no direction and is returned as it is, which avoids a division by zero.
Vector3f HeightmapFastNormalize(const Vector3f& v)
{
    float sq = v.x * v.x + v.y * v.y + v.z * v.z;
    if (sq == 0.0f)
        return v;
    return v * (1.0f / sqrtf(sq));
}

// Finds the level count whose grid is close to the requested resolution: the quotient by 17 is
// rounded up to a power of two and its exponent is the result, at least 1. For 513 the quotient is
// 30, rounded up to 32, so 5 levels and 16 * 32 + 1 = 513 samples. For 0 the result is 1, which
// gives 33 samples.
int HeightmapLevelsFor(int resolution)
{
    int n = 0;
    int quotient = resolution / kPatchSamples;
    if (quotient > 0)
    {
        n = 1;
        while (n < quotient)
            n <<= 1;
    }
    int bit = -1;
    for (int i = n; i != 0; i >>= 1)
        ++bit;
    return bit > 1 ? bit : 1;
}
}

// The grid starts with no samples, so HasConsistentSamples is false and GetHeight reads 0 until
// SetResolution or Transfer fills it.
Heightmap::Heightmap(TerrainData* owner)
    : m_Owner(owner), m_Width(0), m_Height(0), m_Levels(0), m_Scale(1.0f, 1.0f, 1.0f), m_KitHeightField(NULL)
{
}

// The height field is owned and released here; the colliders are plain links and are not deleted.
Heightmap::~Heightmap()
{
    ReleaseKitHeightField();
    m_Colliders.clear();
}

void Heightmap::NotifyOwner(int flags)
{
    if (m_Owner != NULL)
        m_Owner->UpdateUsers(flags);
}

int Heightmap::GetDefaultMaterialIndex() const
{
    Object* object = m_DefaultPhysicMaterial.Resolve();
    if (object == NULL || !object->DerivesFromClassID(PhysicMaterial::GetClassIDStatic()))
        return 0;
    // The kit has no hole material: index 1 would mark holes, so it is never handed on.
    int index = static_cast<PhysicMaterial*>(object)->GetMaterialIndex() & 0x7F;
    return index == 1 ? 0 : index;
}

namespace
{
// desc.samples points into bytes, so the struct must outlive every use of desc and bytes must not
// be resized after it is filled in.
struct HeightmapKitSamples
{
    std::vector<UInt8> bytes;
    PhysicsKitHeightFieldDesc desc;
};

// Packs one 4-byte kit sample: the signed height, then the 7-bit material twice, the first time
// with the high bit set. SetHeights uses it too, so a partial write has the same layout as a full
// build.
void HeightmapFillKitSample(UInt8* sample, SInt16 height, int material)
{
    memcpy(sample, &height, 2);
    sample[2] = (UInt8)((material & 0x7F) | 0x80);
    sample[3] = (UInt8)(material & 0x7F);
}

void BuildHeightmapKitSamples(const std::vector<SInt16>& heights, int width, int height, int material, HeightmapKitSamples& out)
{
    out.bytes.resize(heights.size() * 4);
    for (size_t i = 0; i < heights.size(); ++i)
        HeightmapFillKitSample(&out.bytes[i * 4], heights[i], material);
    out.desc = PhysicsKitHeightFieldDesc();
    // A kit row is one x column of the grid, because samples with the same x are adjacent in
    // m_Heights. That makes width the row count.
    out.desc.rowCount = (UInt32)width;
    out.desc.columnCount = (UInt32)height;
    out.desc.format = 1;
    out.desc.sampleStride = 4;
    out.desc.samples = out.bytes.empty() ? NULL : out.bytes.data();
    out.desc.convexEdgeThreshold = 4.0f;
}
}

// Creates the field on first use and caches it. A null result is not remembered, so the next call
// tries again.
PhysicsKitHeightField* Heightmap::GetKitHeightField()
{
    if (m_KitHeightField == NULL)
    {
        PhysicsKitSDK* sdk = GetPhysicsSDK();
        if (sdk == NULL || !HasConsistentSamples())
            return NULL;
        HeightmapKitSamples samples;
        BuildHeightmapKitSamples(m_Heights, m_Width, m_Height, GetDefaultMaterialIndex(), samples);
        m_KitHeightField = PhysicsKitHeightField::Create(*sdk, samples.desc);
    }
    return m_KitHeightField;
}

// Refreshes a field that exists and never creates one. If the samples are inconsistent or the kit
// refuses the reload, the old field is dropped rather than left with outdated heights, and
// GetKitHeightField can build a new one later.
void Heightmap::ReloadKitHeightField()
{
    if (m_KitHeightField == NULL)
        return;
    if (!HasConsistentSamples())
    {
        ReleaseKitHeightField();
        return;
    }
    HeightmapKitSamples samples;
    BuildHeightmapKitSamples(m_Heights, m_Width, m_Height, GetDefaultMaterialIndex(), samples);
    if (!m_KitHeightField->Reload(samples.desc))
        ReleaseKitHeightField();
}

void Heightmap::RebuildKitHeightField()
{
    if (m_KitHeightField == NULL)
        GetKitHeightField();
    else
        ReloadKitHeightField();
    // Comes last so that the colliders are rebuilt against the new samples.
    RebuildColliders();
}

void Heightmap::ReleaseKitHeightField()
{
    PhysicsKitHeightField::Release(m_KitHeightField);
    // Must be cleared, since a null pointer is what makes GetKitHeightField create a new field.
    m_KitHeightField = NULL;
}

// Removing first keeps a collider in the list at most once, however often it is added.
void Heightmap::AddCollider(TerrainCollider* collider)
{
    RemoveCollider(collider);
    m_Colliders.insert(m_Colliders.begin(), collider);
}

void Heightmap::RemoveCollider(TerrainCollider* collider)
{
    m_Colliders.erase(std::remove(m_Colliders.begin(), m_Colliders.end(), collider), m_Colliders.end());
}

void Heightmap::SetRebuildColliderFunction(RebuildColliderFunction function)
{
    s_RebuildTerrainCollider = function;
}

void Heightmap::RebuildColliders()
{
    if (s_RebuildTerrainCollider == NULL)
        return;
    // A rebuilt collider links itself again at the front: walk a copy so each is rebuilt once.
    std::vector<TerrainCollider*> colliders = m_Colliders;
    // The live list is searched before each call because an earlier rebuild may have unlinked a
    // collider that is still in the copy; it is then skipped.
    for (TerrainCollider* collider : colliders)
        if (std::find(m_Colliders.begin(), m_Colliders.end(), collider) != m_Colliders.end())
            s_RebuildTerrainCollider(collider);
}

// Reads or writes the record in a fixed field order. The compile-time branch keeps the resource
// image calls out of the instantiations that do not read a stream.
template<class TransferFunction>
void Heightmap::Transfer(TransferFunction& transfer)
{
    bool fromImage = false;
    if constexpr (std::is_same<TransferFunction, StreamReadTransfer>::value)
    {
        // Large files keep the samples in the resource image: "ri_size" counts samples, not bytes.
        ResourceImage* image = transfer.GetResourceImage(kResourceImageGroupDefault);
        if (image != NULL)
        {
            fromImage = true;
            UInt32 count = 0;
            UInt32 offset = 0;
            transfer.Transfer(count, "ri_size");
            transfer.Transfer(offset, "ri_offset");
            m_Heights.clear();
            transfer.SetActiveResourceImage(image);
            // An impossible byte count fails the image's range check and is reported there.
            UInt64 bytes = std::min<UInt64>((UInt64)count * sizeof(SInt16), 0xFFFFFFFFu);
            const void* data = transfer.GetResourceImageData(offset, (UInt32)bytes);
            transfer.SetActiveResourceImage(NULL);
            // Without data the heights stay empty while the width and height are still read below,
            // so the record counts as inconsistent and GetHeight reads it as flat.
            if (data != NULL)
            {
                m_Heights.resize(count);
                if (count > 0)
                    memcpy(&m_Heights[0], data, (size_t)count * sizeof(SInt16));
            }
        }
    }
    if (!fromImage)
        transfer.Transfer(m_Heights, "m_Heights");
    // The samples are 2 bytes each, so an odd count such as 33 * 33 = 1089 can end between
    // alignment boundaries.
    transfer.Align();
    transfer.Transfer(m_PrecomputedError, "m_PrecomputedError");
    transfer.Transfer(m_MinMaxPatchHeights, "m_MinMaxPatchHeights");
    // The member is a PPtr<Object>, so the narrower type name has to be passed explicitly.
    // GetDefaultMaterialIndex checks the real class before it casts.
    transfer.TransferWithTypeString(m_DefaultPhysicMaterial, "m_DefaultPhysicMaterial", "PPtr<PhysicMaterial>");
    transfer.Transfer(m_Width, "m_Width");
    transfer.Transfer(m_Height, "m_Height");
    transfer.Transfer(m_Levels, "m_Levels");
    transfer.Transfer(m_Scale, "m_Scale");
}

// The template body is visible in this source file alone, so each transfer type used elsewhere
// needs an instantiation here.
template void Heightmap::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void Heightmap::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void Heightmap::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
template void Heightmap::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);

int Heightmap::GetAdjustedSize(int resolution)
{
    return (kPatchCells << HeightmapLevelsFor(resolution)) + 1;
}

// x and z scale are per cell, and there is one cell fewer than samples; y scale is already the
// full height.
Vector3f Heightmap::GetSize() const
{
    return Vector3f((float)(m_Width - 1) * m_Scale.x, m_Scale.y, (float)(m_Height - 1) * m_Scale.z);
}

// Multiplies as size_t, since the product of two large sides would overflow an int.
bool Heightmap::HasConsistentSamples() const
{
    return m_Width > 0 && m_Height > 0 && m_Heights.size() == (size_t)m_Width * (size_t)m_Height;
}

float Heightmap::GetHeight(int x, int y) const
{
    // A record whose counts disagree holds no usable samples: read it as flat.
    if (!HasConsistentSamples())
        return 0.0f;
    // Clamping repeats the edge samples, which lets the interpolation and normal code ask for
    // neighbours outside the grid.
    x = std::min(std::max(x, 0), m_Width - 1);
    y = std::min(std::max(y, 0), m_Height - 1);
    // With a y scale of 600, sample 16383 gives 16383 * 600 / 32766 = 300.
    return (float)m_Heights[(size_t)y + (size_t)x * (size_t)m_Height] * m_Scale.y / kFullHeight;
}

// u and v run from 0 to 1 across the grid. Each cell is two triangles split along the diagonal
// from (0,0) to (1,1), and the height is taken from the plane of the one that holds the point.
// With h00 = 0, h10 = 8, h11 = 12, tx = 0.75 and ty = 0.25 the result is 0 + 0.75 * 8 + 0.25 * 4 =
// 7. On the diagonal both formulas agree.
float Heightmap::GetInterpolatedHeight(float u, float v) const
{
    float fx = u * (float)(m_Width - 1);
    float fy = v * (float)(m_Height - 1);
    int x = (int)fx;
    int y = (int)fy;
    float tx = fx - (float)x;
    float ty = fy - (float)y;
    float h00 = GetHeight(x, y);
    float h10 = GetHeight(x + 1, y);
    float h01 = GetHeight(x, y + 1);
    float h11 = GetHeight(x + 1, y + 1);
    if (tx > ty)
        return h00 + tx * (h10 - h00) + ty * (h11 - h10);
    return h00 + tx * (h11 - h01) + ty * (h01 - h00);
}

// Transposes on the way out: the output runs along x first, the stored samples along y first.
// Values are fractions of full height, without the y scale. Unlike GetHeight, nothing is clamped
// here.
void Heightmap::GetHeights(int xBase, int yBase, int width, int height, float* out) const
{
    const float normalize = 1.0f / kFullHeight;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            out[j * width + i] =
                (float)m_Heights[(size_t)(yBase + j) + (size_t)(xBase + i) * (size_t)m_Height] * normalize;
}

// Takes weighted height differences (1, 2, 1) across the eight neighbours and sets them against a
// fixed y of 5, so flat ground gives (0, 1, 0). The differences are divided by the cell size, so
// wider cells flatten the result.
Vector3f Heightmap::CalculateNormal(int x, int y) const
{
    float dx = (GetHeight(x + 1, y - 1) + 2.0f * GetHeight(x + 1, y) + GetHeight(x + 1, y + 1)) -
               (GetHeight(x - 1, y - 1) + 2.0f * GetHeight(x - 1, y) + GetHeight(x - 1, y + 1));
    float dz = (GetHeight(x - 1, y + 1) + 2.0f * GetHeight(x, y + 1) + GetHeight(x + 1, y + 1)) -
               (GetHeight(x - 1, y - 1) + 2.0f * GetHeight(x, y - 1) + GetHeight(x + 1, y - 1));
    return HeightmapFastNormalize(Vector3f(-dx / m_Scale.x, 5.0f, -dz / m_Scale.z));
}

Vector3f Heightmap::GetInterpolatedNormal(float u, float v) const
{
    float fx = u * (float)(m_Width - 1);
    float fy = v * (float)(m_Height - 1);
    int x = (int)fx;
    int y = (int)fy;
    float tx = fx - (float)x;
    float ty = fy - (float)y;
    Vector3f na = CalculateNormal(x, y);
    Vector3f nb = CalculateNormal(x + 1, y);
    Vector3f nc = CalculateNormal(x, y + 1);
    Vector3f nd = CalculateNormal(x + 1, y + 1);
    Vector3f n = (nd * tx + nc * (1.0f - tx)) * ty + (nb * tx + na * (1.0f - tx)) * (1.0f - ty);
    // A blend of unit vectors is shorter than 1 when they differ, and GetSteepness needs unit
    // length for its arc cosine.
    return HeightmapFastNormalize(n);
}

float Heightmap::GetSteepness(float u, float v) const
{
    float ny = GetInterpolatedNormal(u, v).y;
    // Converts radians to degrees: a y of 0.5 gives 60, flat ground gives 0.
    return acosf(ny) * 0.5f / (float)M_PI * 360.0f;
}

// Patches are stored level by level, finest first, so the sizes of all finer levels are added up.
// With m_Levels = 2 the levels hold 16, 4 and 1 patches: patch (1, 0) of level 1 is at 1 + 16 = 17
// and the single top patch at 20.
int Heightmap::GetPatchIndex(int x, int y, int level) const
{
    int index = x + y * (1 << (m_Levels - level));
    for (int i = 0; i < level; ++i)
    {
        int side = 1 << (m_Levels - i);
        index += side * side;
    }
    return index;
}

// Reads infinity for a patch that a delayed SetHeights marked and ComputeDelayedLod has not
// reached yet.
float Heightmap::GetPrecomputedError(int x, int y, int level) const
{
    return m_PrecomputedError[(size_t)GetPatchIndex(x, y, level)];
}

// Each patch has a pair, minimum then maximum, stored as fractions of the y scale.
float Heightmap::GetPatchMinHeight(int x, int y, int level) const
{
    return m_MinMaxPatchHeights[(size_t)GetPatchIndex(x, y, level) * 2];
}

float Heightmap::GetPatchMaxHeight(int x, int y, int level) const
{
    return m_MinMaxPatchHeights[(size_t)GetPatchIndex(x, y, level) * 2 + 1];
}

// Replaces the grid with a flat one, losing all heights. m_Scale is kept, so the world size
// changes with the sample count until SetSize is called: an x scale of 2 spans 64 units at 33
// samples and 128 at 65.
void Heightmap::SetResolution(int resolution)
{
    m_Levels = HeightmapLevelsFor(resolution);
    m_Width = m_Height = (kPatchCells << m_Levels) + 1;
    m_Heights.assign((size_t)m_Width * (size_t)m_Height, 0);
    // Depends on m_Levels, which must be set by now. A flat grid has no error and no height range,
    // so zeros are the right values without a recompute.
    size_t patches = (size_t)GetPatchCount();
    m_PrecomputedError.assign(patches, 0.0f);
    m_MinMaxPatchHeights.assign(patches * 2, 0.0f);
    ReloadKitHeightField();
    RebuildColliders();
    NotifyOwner(kTerrainHeightmap);
}

void Heightmap::SetSize(const Vector3f& size)
{
    m_Scale.y = size.y;
    m_Scale.x = size.x / (float)(m_Width - 1);
    m_Scale.z = size.z / (float)(m_Height - 1);
    // Errors are held in world units, so a new y scale makes them outdated; the scale has to be
    // set before this call.
    RecomputePatches(0, 0, m_Width, m_Height, false);
    ReloadKitHeightField();
    RebuildColliders();
    NotifyOwner(kTerrainHeightmap);
}

void Heightmap::SetHeights(int xBase, int yBase, int width, int height, const float* values, bool delayLod)
{
    // A rectangle that does not fit is refused whole, not clipped. Subtracting the size from the
    // grid avoids the overflow that xBase + width could cause.
    if (!HasConsistentSamples() || xBase < 0 || yBase < 0 || width < 0 || height < 0 || xBase > m_Width - width ||
        yBase > m_Height - height)
        return;
    const int material = GetDefaultMaterialIndex();
    std::vector<UInt8> block((size_t)width * (size_t)height * 4);
    for (int j = 0; j < height; ++j)
    {
        for (int i = 0; i < width; ++i)
        {
            // Rounds to the nearest sample, then clamps: 0.25 gives 8191.5 and becomes 8192, and
            // 1.5 becomes 32766.
            float scaled = floorf(values[j * width + i] * kFullHeight + 0.5f);
            int sample = (int)std::min(std::max(scaled, 0.0f), kFullHeight);
            m_Heights[(size_t)(yBase + j) + (size_t)(xBase + i) * (size_t)m_Height] = (SInt16)sample;
            // The block is ordered by x first like the stored grid, hence the row stride of height
            // * 4 bytes below.
            HeightmapFillKitSample(&block[((size_t)i * (size_t)height + (size_t)j) * 4], (SInt16)sample, material);
        }
    }
    // With no field there is nothing to patch: one created later is built from m_Heights, which
    // already holds the new values.
    if (m_KitHeightField != NULL && width > 0 && height > 0)
    {
        m_KitHeightField->WriteBlock((UInt32)xBase, (UInt32)yBase, (UInt32)width, (UInt32)height, block.data(), (UInt32)height * 4);
        RebuildColliders();
    }
    RecomputePatches(xBase, yBase, width, height, delayLod);
    NotifyOwner(delayLod ? kTerrainDelayedHeightmapUpdate : kTerrainHeightmap);
}

bool Heightmap::ValidateLoaded()
{
    // The level range is tested first; a record with 0 levels passes HasConsistentPatches but is
    // refused here.
    bool valid = m_Levels >= 1 && m_Levels <= kMaxLevels && HasConsistentPatches();
    if (!valid)
    {
        m_Heights.clear();
        m_PrecomputedError.clear();
        m_MinMaxPatchHeights.clear();
        SetResolution(0);
    }
    return valid;
}

bool Heightmap::HasConsistentPatches() const
{
    // The range test must precede the shift, which is undefined for a negative or too large count.
    if (m_Levels < 0 || m_Levels > kMaxLevels || m_Width != (kPatchCells << m_Levels) + 1 || m_Height != m_Width ||
        !HasConsistentSamples())
        return false;
    size_t patches = (size_t)GetPatchCount();
    return m_PrecomputedError.size() == patches && m_MinMaxPatchHeights.size() == patches * 2;
}

void Heightmap::RecomputePatches(int x, int y, int width, int height, bool delay)
{
    if (!HasConsistentPatches())
        return;
    for (int level = 0; level <= m_Levels; ++level)
    {
        int patches = 1 << (m_Levels - level);
        int step = 1 << level;
        for (int py = 0; py < patches; ++py)
        {
            for (int px = 0; px < patches; ++px)
            {
                int xs = kPatchCells * step * px;
                int ys = kPatchCells * step * py;
                // Skips patches the rectangle does not touch. Border samples are shared, so a
                // change at x = 16 affects patches 0 and 1 of level 0. The test is one step wider
                // than the patch, which at worst recomputes a neighbour.
                if (x > xs + kPatchSamples * step || x + width < xs || y > ys + kPatchSamples * step || y + height < ys)
                    continue;
                m_PrecomputedError[(size_t)GetPatchIndex(px, py, level)] =
                    delay ? kStaleError : ComputeMaxError(px, py, level);
                // Done even when the error is delayed, so height ranges are current after every
                // edit. It reads 289 samples at any level, while the error scan grows with the
                // level.
                RecomputeMinMax(px, py, level);
            }
        }
    }
}

// Looks at the samples this level uses, step apart, and not at the finer ones between them.
void Heightmap::RecomputeMinMax(int px, int py, int level)
{
    int step = 1 << level;
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < kPatchSamples; ++i)
    {
        for (int j = 0; j < kPatchSamples; ++j)
        {
            float h = GetHeight(step * (kPatchCells * px + i), step * (kPatchCells * py + j));
            lowest = std::min(lowest, h);
            highest = std::max(highest, h);
        }
    }
    size_t index = (size_t)GetPatchIndex(px, py, level) * 2;
    // GetHeight has applied the y scale, so it is divided out again.
    m_MinMaxPatchHeights[index] = lowest / m_Scale.y;
    m_MinMaxPatchHeights[index + 1] = highest / m_Scale.y;
}

// Finds the largest vertical distance between the full grid and this level's coarser surface,
// interpolated bilinearly from 17 x 17 samples. With step 2, coarse heights 0 and 4 and a real
// height of 3 between them, the surface is at 2 and the error is 1. Level 0 uses every sample, so
// its error is 0.
float Heightmap::ComputeMaxError(int px, int py, int level) const
{
    if (level == 0)
        return 0.0f;
    int step = 1 << level;
    float grid[kPatchSamples][kPatchSamples];
    for (int i = 0; i < kPatchSamples; ++i)
        for (int j = 0; j < kPatchSamples; ++j)
            grid[i][j] = GetHeight(step * (kPatchCells * px + i), step * (kPatchCells * py + j));

    int baseX = kPatchCells * step * px;
    int baseY = kPatchCells * step * py;
    float largest = 0.0f;
    for (int a = 0; a <= kPatchCells * step; ++a)
    {
        float gx = (float)a / (float)step;
        int ix = std::min((int)gx, kPatchCells);
        // On the last sample ix is already 16, so without the clamp ix1 would index past the grid;
        // tx is 0 there, so the repeated value has no effect.
        int ix1 = std::min(ix + 1, kPatchCells);
        float tx = gx - (float)ix;
        for (int b = 0; b <= kPatchCells * step; ++b)
        {
            float gy = (float)b / (float)step;
            int iy = std::min((int)gy, kPatchCells);
            int iy1 = std::min(iy + 1, kPatchCells);
            float ty = gy - (float)iy;
            float low = grid[ix][iy] + tx * (grid[ix1][iy] - grid[ix][iy]);
            float high = grid[ix][iy1] + tx * (grid[ix1][iy1] - grid[ix][iy1]);
            float surface = low + ty * (high - low);
            largest = std::max(largest, fabsf(GetHeight(baseX + a, baseY + b) - surface));
        }
    }
    return largest;
}

void Heightmap::ComputeDelayedLod(std::vector<int>& outIndices)
{
    outIndices.clear();
    if (!HasConsistentPatches())
        return;
    for (int level = 0; level <= m_Levels; ++level)
    {
        int patches = 1 << (m_Levels - level);
        for (int py = 0; py < patches; ++py)
        {
            for (int px = 0; px < patches; ++px)
            {
                int index = GetPatchIndex(px, py, level);
                if (m_PrecomputedError[(size_t)index] != kStaleError)
                    continue;
                m_PrecomputedError[(size_t)index] = ComputeMaxError(px, py, level);
                RecomputeMinMax(px, py, level);
                // Indices come out in ascending order, because the loops follow the storage order.
                outIndices.push_back(index);
            }
        }
    }
}
