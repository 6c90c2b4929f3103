/*
 * Manages the texture layers of a terrain, with their weights packed four to an alphamap texture,
 * and bakes them all into one base map. Changing the layers or a resolution bakes at once;
 * SetAlphamaps and CreateMissingAlphamaps set a dirty flag that RecalculateBasemapIfDirty acts on
 * later. RegenerateBasemap fills the pixels and can leave out the upload, in which case
 * UploadBasemap has to follow. The base map is not serialized, since it can be rebuilt from the
 * layers and weights.
 */
#include "Runtime/Terrain/SplatDatabase.h"

#include <algorithm>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const int kSplatMinResolution = 16;
const int kSplatMaxResolution = 2048;
const int kBasemapHideFlags = 13;
const int kSplatWrapClamp = 1;

// Rounds up to whole textures of four channels: 4 layers need 1, 5 need 2, and 0 need none.
int SplatAlphamapCount(int layers)
{
    return (layers + 3) / 4;
}

// Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
UInt8 SplatColorByte(float value)
{
    return (UInt8)(std::min(std::max(value, 0.0f), 1.0f) * 255.0f + 0.5f);
}

// Per-layer fixed-point sampler over one mip of the layer's texture (16 fraction bits).
struct SplatSampler
{
    std::vector<ColorRGBA32> texels;
    int width = 1;
    // The upper 16 bits of a position are the texel and the lower 16 the fraction. For a side that
    // is a power of two, and-ing with side * 65536 - 1 wraps the position, which repeats the tile.
    UInt32 xMask = 0;
    UInt32 yMask = 0;
    UInt32 xStep = 0;
    UInt32 yStep = 0;
    UInt32 xStart = 0;
    UInt32 yPosition = 0;
    UInt32 xPosition = 0;
    const ColorRGBA32* row = NULL;
};

// Fixed-point values of stored tile sizes and offsets; ones that do not fit (a zero tile size)
// step by 0 instead of overflowing.
UInt32 SplatFixed(double value)
{
    // Written as a negated comparison so that NaN is caught as well as infinity.
    if (!(fabs(value) < 9.0e18))
        return 0;
    // Going through a signed 64-bit integer lets negative offsets wrap: -65536, one texel to the
    // left, becomes 0xFFFF0000, and the mask of a 256 texel side turns that into texel 255.
    return (UInt32)(long long)value;
}

int SplatPixelsPerTile(double value)
{
    if (!(value < 2147483647.0))
        return 2147483647;
    // The lower limit of 1 keeps the division by px * pz in RegenerateBasemap from dividing by
    // zero.
    return std::max(1, (int)value);
}

// The base map is also computed on the loading thread: textures are looked up under the lock.
Texture2D* SplatTextureThreadSafe(SInt32 instanceID)
{
    Object* object = instanceID != 0 ? Object::InstanceIDToObjectThreadSafe(instanceID) : NULL;
    return object != NULL && object->DerivesFromClassID(Texture2D::GetClassIDStatic()) ? static_cast<Texture2D*>(object) : NULL;
}

// Scales a colour by a weight from 0 to 255 and packs it with red in the low byte; the top byte is
// left 0. Shifting by 8 divides by 256, so full white at full weight gives 254. Packed results can
// be added without one channel carrying into the next while the weights of a pixel total 256 or
// less.
UInt32 SplatWeighted(const ColorRGBA32& texel, UInt32 weight)
{
    return ((UInt32)texel.r * weight >> 8) | (((UInt32)texel.g * weight >> 8) << 8) | (((UInt32)texel.b * weight >> 8) << 16);
}
}

template<class TransferFunction>
void SplatDatabase::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Splats, "m_Splats");
    transfer.Transfer(m_AlphaTextures, "m_AlphaTextures");
    transfer.Transfer(m_AlphamapResolution, "m_AlphamapResolution");
    transfer.Transfer(m_BaseMapResolution, "m_BaseMapResolution");
}

template void SplatDatabase::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void SplatDatabase::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void SplatDatabase::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
template void SplatDatabase::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);

// Starts dirty, so the first RecalculateBasemapIfDirty bakes.
SplatDatabase::SplatDatabase(TerrainData* owner)
    : m_BaseMap(NULL), m_BaseMapInstanceID(0), m_Owner(owner), m_AlphamapResolution(512), m_BaseMapResolution(512), m_BaseMapDirty(true)
{
}

// Destroys the base map alone; the alphamaps are referenced by the serialized data and are left as
// they are.
SplatDatabase::~SplatDatabase()
{
    if (Texture2D* baseMap = GetBasemap())
        DestroySingleObject(baseMap);
    m_BaseMap = NULL;
}

// Use this instead of m_BaseMap when the texture may have been destroyed elsewhere: if its
// instance ID no longer resolves, the stale pointer is dropped. Before the first upload the ID is
// 0 and the pointer is returned unchecked.
Texture2D* SplatDatabase::GetBasemap()
{
    if (m_BaseMapInstanceID != 0 && InstanceIDToObject(m_BaseMapInstanceID) == NULL)
    {
        m_BaseMap = NULL;
        m_BaseMapInstanceID = 0;
    }
    return m_BaseMap;
}

Texture2D* SplatDatabase::GetAlphamapTexture(int index) const
{
    if (index < 0 || index >= (int)m_AlphaTextures.size())
        return NULL;
    return m_AlphaTextures[(size_t)index];
}

void SplatDatabase::FillTexture(Texture2D* texture, const ColorRGBAf& color)
{
    ColorRGBA32 fill;
    fill.r = SplatColorByte(color.r);
    fill.g = SplatColorByte(color.g);
    fill.b = SplatColorByte(color.b);
    fill.a = SplatColorByte(color.a);
    const int width = texture->GetDataWidth(), height = texture->GetDataHeight();
    std::vector<ColorRGBA32> pixels((size_t)width * (size_t)height, fill);
    if (texture->GetRawImageData() == NULL || !texture->SetPixels32(0, pixels.data(), (int)pixels.size()))
    {
        ErrorStringObject("Unable to retrieve image reference", m_Owner);
        return;
    }
    texture->Apply(true, false);
}

// Red carries the weight of the first of the four layers, so a fill of (1, 0, 0, 0) gives that
// layer full cover.
Texture2D* SplatDatabase::CreateAlphamapTexture(const ColorRGBAf& color)
{
    Texture2D* texture = CreateTexture2DObject();
    texture->Resize(m_AlphamapResolution, m_AlphamapResolution, kTexFormatARGB32, true);
    texture->SetWrapMode(kSplatWrapClamp);
    FillTexture(texture, color);
    char name[32];
    snprintf(name, sizeof(name), "SplatAlpha %u", (unsigned)m_AlphaTextures.size());
    texture->SetName(name);
    return texture;
}

// Adds or destroys alphamaps to match the new layer count and keeps the weights of the others.
// Going from 5 to 6 layers changes no texture, as the second one already has the channel; going
// from 5 to 4 destroys it.
void SplatDatabase::SetSplatPrototypes(const std::vector<SplatPrototype>& splats)
{
    const size_t textures = (size_t)SplatAlphamapCount((int)splats.size());
    while (m_AlphaTextures.size() < textures)
    {
        const ColorRGBAf color = m_AlphaTextures.empty() ? ColorRGBAf(1, 0, 0, 0) : ColorRGBAf(0, 0, 0, 0);
        // Created before the push_back, so the list size used in its name is the index it will
        // have.
        Texture2D* texture = CreateAlphamapTexture(color);
        m_AlphaTextures.push_back(PPtr<Texture2D>(texture));
    }
    while (m_AlphaTextures.size() > textures)
    {
        if (Texture2D* surplus = m_AlphaTextures.back())
            DestroySingleObject(surplus);
        m_AlphaTextures.pop_back();
    }
    m_Splats = splats;
    // Must follow the assignment above, because the bake reads m_Splats.
    RegenerateBasemap(true);
}

// Fills gaps after loading: the list is extended if it is too short and each entry that does not
// resolve gets a new texture, while surplus entries stay. With the threaded flag set it returns
// before touching anything, the dirty flag included.
void SplatDatabase::CreateMissingAlphamaps(int awakeMode)
{
    if (awakeMode & kDidLoadThreaded)
        return;
    const int textures = SplatAlphamapCount((int)m_Splats.size());
    if ((int)m_AlphaTextures.size() < textures)
        m_AlphaTextures.resize((size_t)textures);
    for (int t = 0; t < textures; t++)
    {
        if (m_AlphaTextures[(size_t)t].Resolve() != NULL)
            continue;
        Texture2D* texture = CreateAlphamapTexture(t == 0 ? ColorRGBAf(1, 0, 0, 0) : ColorRGBAf(0, 0, 0, 0));
        m_AlphaTextures[(size_t)t] = PPtr<Texture2D>(texture);
    }
    m_BaseMapDirty = true;
}

// weights holds all layers of a pixel side by side, so layer l of pixel p is at p * layers + l.
// Each alphamap takes its own four of them. The base map is marked dirty but not baked, so several
// edits can share one bake.
void SplatDatabase::SetAlphamaps(int x, int y, int width, int height, const float* weights)
{
    const int layers = GetSplatCount();
    const int textures = SplatAlphamapCount(layers);
    std::vector<ColorRGBAf> block((size_t)width * (size_t)height);
    for (int t = 0; t < textures; t++)
    {
        Texture2D* texture = GetAlphamapTexture(t);
        if (texture == NULL)
        {
            ErrorStringObject(Format("splatdatabase alphamap %d is null", t), m_Owner);
            continue;
        }
        // The last texture may be partly used: with 5 layers, texture 1 has 5 - 4 = 1 channel, and
        // the other three are written as 0.
        const int channels = std::min(4, layers - 4 * t);
        for (size_t p = 0; p < block.size(); p++)
        {
            float values[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
            for (int c = 0; c < channels; c++)
                values[c] = weights[p * (size_t)layers + (size_t)(4 * t + c)];
            block[p] = ColorRGBAf(values[0], values[1], values[2], values[3]);
        }
        texture->SetPixels(x, y, width, height, block.data(), (int)block.size(), 0);
        texture->Apply(true, false);
    }
    m_BaseMapDirty = true;
}

void SplatDatabase::GetAlphamaps(int x, int y, int width, int height, float* out) const
{
    const int layers = GetSplatCount();
    const int textures = SplatAlphamapCount(layers);
    std::vector<ColorRGBAf> block((size_t)width * (size_t)height);
    for (int t = 0; t < textures; t++)
    {
        Texture2D* texture = GetAlphamapTexture(t);
        // The block is reused for each texture; clearing it makes a missing alphamap read as 0
        // instead of repeating the previous one's weights.
        std::fill(block.begin(), block.end(), ColorRGBAf(0, 0, 0, 0));
        if (texture == NULL)
            ErrorStringObject(Format("splatdatabase alphamap %d is null", t), m_Owner);
        else
            texture->GetPixels(x, y, width, height, 0, block.data());
        const int channels = std::min(4, layers - 4 * t);
        for (size_t p = 0; p < block.size(); p++)
        {
            const float values[4] = { block[p].r, block[p].g, block[p].b, block[p].a };
            for (int c = 0; c < channels; c++)
                out[p * (size_t)layers + (size_t)(4 * t + c)] = values[c];
        }
    }
}

// Discards painted weights: every alphamap is refilled, leaving the first layer at full cover. A
// caller that wants to keep them has to read them with GetAlphamaps first.
void SplatDatabase::SetAlphamapResolution(int resolution)
{
    m_AlphamapResolution = std::min(std::max(resolution, kSplatMinResolution), kSplatMaxResolution);
    for (size_t t = 0; t < m_AlphaTextures.size(); t++)
    {
        Texture2D* texture = m_AlphaTextures[t];
        if (texture == NULL)
            continue;
        texture->Resize(m_AlphamapResolution, m_AlphamapResolution, kTexFormatARGB32, true);
        FillTexture(texture, t == 0 ? ColorRGBAf(1, 0, 0, 0) : ColorRGBAf(0, 0, 0, 0));
    }
    RegenerateBasemap(true);
}

void SplatDatabase::SetBaseMapResolution(int resolution)
{
    m_BaseMapResolution = std::min(std::max(resolution, kSplatMinResolution), kSplatMaxResolution);
    RegenerateBasemap(true);
}

// True means that a bake was attempted. The flag stays set if RegenerateBasemap gave up early, so
// the next call tries again.
bool SplatDatabase::RecalculateBasemapIfDirty()
{
    if (!m_BaseMapDirty)
        return false;
    RegenerateBasemap(true);
    return true;
}

void SplatDatabase::UploadBasemap()
{
    if (GetBasemap() == NULL)
        return;
    // An ID of 0 means the first upload. The ID is stored so that GetBasemap can later tell
    // whether the texture still exists.
    if (m_BaseMap->GetInstanceID() == 0)
    {
        Object::AllocateNewInstanceID(m_BaseMap);
        m_BaseMapInstanceID = m_BaseMap->GetInstanceID();
        m_BaseMap->SetHideFlags(kBasemapHideFlags);
        m_BaseMap->SetWrapMode(kSplatWrapClamp);
    }
    m_BaseMap->AwakeAfterLoad(kDefaultAwakeFromLoad);
}

// Bakes in stages: prepare the target texture, set up a fixed-point sampler per layer, gather all
// weights into one array, then sum the weighted layer colours for each pixel. With upload false
// the result stays in memory until UploadBasemap is called.
void SplatDatabase::RegenerateBasemap(bool upload)
{
    const int R = m_BaseMapResolution;
    const int A = m_AlphamapResolution;
    const int layers = GetSplatCount();
    // The resolutions can come straight from a loaded record, which bypasses the clamping in the
    // setters. The upper limit also keeps the 32-bit fixed-point products for the alphamap below
    // from overflowing.
    if (R < 1 || R > kSplatMaxResolution || A < 1 || A > kSplatMaxResolution)
        return;
    if (GetBasemap() == NULL)
    {
        // Made on the loading thread too: it gets its instance ID when it is uploaded.
        m_BaseMap = new (kMemBaseObject, "Runtime/Terrain/SplatDatabase", __LINE__) Texture2D(kMemBaseObject, CreateWithoutRegistering);
        m_BaseMap->Reset();
        m_BaseMap->InitTexture(R, R, kTexFormatRGBA32, Texture2D::kMipMapFlag | Texture2D::kKeepOldStorageFlag, 1);
    }
    else if (m_BaseMap->GetDataWidth() != R || m_BaseMap->GetDataHeight() != R || m_BaseMap->GetTextureFormat() != kTexFormatRGBA32 ||
             !m_BaseMap->HasMipMap())
    {
        m_BaseMap->Resize(R, R, kTexFormatRGBA32, true);
    }
    UInt8* pixels = m_BaseMap->GetRawImageData();
    if (pixels == NULL)
        return;

    // Tile sizes and offsets are in world units, so the terrain size is needed to turn them into
    // repeats across the map.
    const Vector3f size = m_Owner != NULL ? m_Owner->GetHeightmap().GetSize() : Vector3f(1.0f, 1.0f, 1.0f);
    std::vector<SplatSampler> samplers((size_t)layers);
    int colorSpace = 0;
    for (int i = 0; i < layers; i++)
    {
        SplatSampler& sampler = samplers[(size_t)i];
        const SplatPrototype& splat = m_Splats[(size_t)i];
        Texture2D* texture = SplatTextureThreadSafe(splat.texture.GetInstanceID());
        if (texture == NULL)
        {
            ErrorStringObject(Format("Terrain splat %d is null.", i), m_Owner);
            // A missing layer bakes as white. Its steps and masks stay 0, so every lookup lands on
            // this one texel.
            sampler.texels.assign(1, ColorRGBA32(255, 255, 255, 255));
            sampler.row = sampler.texels.data();
            continue;
        }
        if (texture->GetStoredColorSpace() != 0)
            colorSpace = 1;
        const float tilesX = size.x / splat.tileSize.x;
        const float tilesZ = size.z / splat.tileSize.y;
        const int px = SplatPixelsPerTile((double)R / tilesX);
        const int pz = SplatPixelsPerTile((double)R / tilesZ);
        // Texels per base map pixel, by area. Each mip quarters the area, so half the base-2
        // logarithm is the mip to use. A 512 x 512 texture repeated 10 times over 512 pixels has
        // 51 pixels per tile: 262144 / 2601 = 100, and 0.5 * log2(100) = 3.3 selects mip 3, 64
        // texels wide. A quotient of 0 means the texture is magnified and mip 0 is used.
        const long long q = ((long long)texture->GetDataWidth() * texture->GetDataHeight()) / ((long long)px * (long long)pz);
        int mip = q > 0 ? (int)(0.5 * log2((double)q)) : 0;
        mip = std::min(std::max(mip, 0), std::max(texture->CountDataMipmaps() - 1, 0));
        const int w = std::max(texture->GetMipWidth(mip), 1);
        const int h = std::max(texture->GetMipHeight(mip), 1);
        sampler.texels.assign((size_t)w * (size_t)h, ColorRGBA32(0, 0, 0, 0));
        if (!texture->GetPixels32(mip, sampler.texels.data()))
        {
            ErrorStringObject("Failed to get pixels of splat texture", m_Owner);
            // Black adds nothing to the sum, so a layer that cannot be read darkens the result
            // instead of leaving partly read pixels in it.
            std::fill(sampler.texels.begin(), sampler.texels.end(), ColorRGBA32(0, 0, 0, 0));
        }
        sampler.width = w;
        sampler.xMask = (UInt32)w * 65536u - 1u;
        sampler.yMask = (UInt32)h * 65536u - 1u;
        // Texels to advance per output pixel: 64 texels * 10 tiles / 512 pixels = 1.25, stored as
        // 81920.
        sampler.xStep = SplatFixed(w * tilesX / R * 65536.0f);
        sampler.yStep = SplatFixed(h * tilesZ / R * 65536.0f);
        sampler.xStart = SplatFixed(w * tilesX * (splat.tileOffset.x / size.x) * 65536.0f);
        // Half a step is added so that the sample is taken at the centre of the pixel. This
        // position is carried from row to row, while x restarts from xStart on each row.
        sampler.yPosition = (SplatFixed(h * tilesZ * (splat.tileOffset.y / size.z) * 65536.0f) + sampler.yStep / 2) & sampler.yMask;
    }
    m_BaseMap->SetStoredColorSpaceNoApply(colorSpace);

    if (layers == 0)
    {
        // No layers gives opaque white. The case is kept apart because the weight array below
        // would be empty and could not be indexed.
        memset(pixels, 0xFF, (size_t)R * (size_t)R * 4);
    }
    else
    {
        // One byte per layer, with all layers of an alphamap pixel adjacent for the inner loop.
        // The zero fill means that an alphamap skipped below contributes nothing.
        std::vector<UInt8> weights((size_t)A * (size_t)A * (size_t)layers, 0);
        std::vector<ColorRGBA32> alphaPixels;
        for (int t = 0; t < SplatAlphamapCount(layers); t++)
        {
            Texture2D* alpha = t < (int)m_AlphaTextures.size() ? SplatTextureThreadSafe(m_AlphaTextures[(size_t)t].GetInstanceID()) : NULL;
            const int channels = std::min(4, layers - 4 * t);
            // The pixel buffer is sized for A x A, so a texture of another size cannot be read
            // into it and is skipped.
            if (alpha == NULL || alpha->GetDataWidth() != A || alpha->GetDataHeight() != A)
            {
                if (alpha == NULL)
                    ErrorStringObject(Format("splatdatabase alphamap %d is null", t), m_Owner);
                continue;
            }
            alphaPixels.assign((size_t)A * (size_t)A, ColorRGBA32(0, 0, 0, 0));
            if (!alpha->GetPixels32(0, alphaPixels.data()))
                continue;
            for (size_t p = 0; p < alphaPixels.size(); p++)
            {
                const UInt8 bytes[4] = { alphaPixels[p].r, alphaPixels[p].g, alphaPixels[p].b, alphaPixels[p].a };
                for (int c = 0; c < channels; c++)
                    weights[p * (size_t)layers + (size_t)(4 * t + c)] = bytes[c];
            }
        }
        // Maps base map pixels to alphamap pixels by nearest lookup, without blending. With A =
        // 512 and R = 1024 the step is 32768, so row 3 reads alphamap row 98304 >> 16 = 1.
        // Rounding the step down keeps the index below A.
        const UInt32 alphaStep = (UInt32)(((long long)A * 65536) / R);
        UInt32* out = reinterpret_cast<UInt32*>(pixels);
        for (int r = 0; r < R; r++)
        {
            const int a = (int)(((UInt32)r * alphaStep) >> 16);
            for (SplatSampler& sampler : samplers)
            {
                sampler.xPosition = (sampler.xStart + sampler.xStep / 2) & sampler.xMask;
                if (sampler.texels.size() > 1)
                    sampler.row = sampler.texels.data() + (size_t)sampler.width * (sampler.yPosition >> 16);
            }
            for (int c = 0; c < R; c++)
            {
                const int b = (int)(((UInt32)c * alphaStep) >> 16);
                const UInt8* weight = &weights[((size_t)a * (size_t)A + (size_t)b) * (size_t)layers];
                UInt32 sum = 0;
                // Layers with zero weight cannot be skipped here, since each sampler has to
                // advance by one step per pixel to stay aligned.
                for (int i = 0; i < layers; i++)
                {
                    SplatSampler& sampler = samplers[(size_t)i];
                    sum += SplatWeighted(sampler.row[sampler.xPosition >> 16], weight[i]);
                    sampler.xPosition = (sampler.xPosition + sampler.xStep) & sampler.xMask;
                }
                memcpy(&out[(size_t)r * (size_t)R + (size_t)c], &sum, 4);
            }
            for (SplatSampler& sampler : samplers)
                sampler.yPosition = (sampler.yPosition + sampler.yStep) & sampler.yMask;
        }
    }
    // The lower mips are derived from the level just written, so this has to come after the loops
    // and before the upload.
    m_BaseMap->RebuildMipMaps();
    if (upload)
        UploadBasemap();
    // Cleared at the very end, so each early return above leaves the map marked for another
    // attempt.
    m_BaseMapDirty = false;
}
