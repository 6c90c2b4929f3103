/*
 * Packs several textures into one atlas and reports where each landed as a normalised rectangle.
 * PackTextures checks the input, drops nulls and duplicates, and passes the unique textures to
 * PackAtlas. That sorts them by area, places them in a tree of split rectangles, and enlarges the
 * atlas or shrinks the textures until they fit. The pixels are then copied, either scaled as
 * ARGB32 or as whole DXT blocks. The packed entries point into the tree, so the tree must live
 * until the copying is done.
 */
#include "Runtime/Geometry/TextureAtlas/TextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <stdint.h>
#include <string.h>
#include <string>
#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const int kMaxShrinkRounds = 100;

enum AtlasMode
{
    kAtlasARGB32 = 0,
    kAtlasDXT1 = 1,
    kAtlasDXT5 = 2,
};

// Smallest power of two not below the value, such as 512 for 300, and 1 for zero or less. It stops
// at 2^30 so that the result fits an int.
int AtlasNextPowerOfTwo(int64_t value)
{
    int64_t result = 1;
    while (result < value && result < (int64_t(1) << 30))
        result <<= 1;
    return int(result);
}

// Width and height are the size in the atlas, which may be smaller than the texture itself. The
// index keeps the caller's position, because the list gets sorted. The node belongs to the packing
// tree and is not freed through this struct.
struct PackedTexture
{
    Texture2D* texture;
    int index;
    int width, height;
    AtlasNode* node;
};

int AtlasFormatOf(int mode)
{
    return mode == kAtlasDXT1 ? kTexFormatDXT1 : mode == kAtlasDXT5 ? kTexFormatDXT5 : kTexFormatARGB32;
}

// Copies each texture level by level, as far as both it and the atlas have mip levels. The
// bilinear blit does the scaling for textures that were halved or shrunk to fit.
void CopyARGB32(Texture2D& atlas, const std::vector<PackedTexture>& packed)
{
    Image scratch;
    const int atlasMips = atlas.CountDataMipmaps();
    for (const PackedTexture& p : packed)
    {
        Texture2D& texture = *p.texture;
        const int levels = std::min(atlasMips, texture.CountDataMipmaps());
        for (int level = 0; level < levels; level++)
        {
            ImageRef atlasLevel;
            if (!atlas.GetImageReference(&atlasLevel, 0, level))
                break;
            // Position and size shrink with the level: x 20 is 2 at level 3. The size stays at
            // least 1 and is then clipped to the edge of the atlas level.
            const int x = int(p.node->x) >> level, y = int(p.node->y) >> level;
            const int width = std::min(std::max(p.width >> level, 1), atlasLevel.GetWidth() - x);
            const int height = std::min(std::max(p.height >> level, 1), atlasLevel.GetHeight() - y);
            if (width <= 0 || height <= 0)
                break;
            // A view into the atlas's own memory: with the atlas's row stride and 4 bytes per
            // pixel, the blit writes straight into place.
            ImageRef destination(width, height, atlasLevel.GetRowBytes(), kTexFormatARGB32, atlasLevel.GetRowPtr(y) + x * 4);
            ImageRef source;
            if (!texture.GetImageReference(&source, 0, level))
            {
                // Without a direct view of the level, the pixels are extracted into the scratch
                // image. If that fails too, the area keeps the zeroes PackAtlas wrote.
                scratch.SetImage(width, height, kTexFormatRGBA32, false);
                if (!texture.ExtractImage(&scratch, 0))
                    continue;
                source = scratch;
            }
            destination.BlitImage(source, kImageBlitBilinearScale);
        }
    }
}

// Copies compressed blocks without scaling. That works because PackAtlas keeps a DXT mode only
// while no texture has been reduced in size.
void CopyBlocks(Texture2D& atlas, int atlasFormat, const std::vector<PackedTexture>& packed)
{
    const int atlasMips = atlas.CountDataMipmaps();
    for (const PackedTexture& p : packed)
    {
        Texture2D& texture = *p.texture;
        if (texture.GetRawImageData() == nullptr)
        {
            LogMessageString(std::string("Could not read texture data for texture '") + texture.GetName() +
                                 "'. Make sure that Read/Write access is enabled in the texture importer advanced settings\n",
                             0, __FILE__, __LINE__, kError, texture.GetInstanceID());
            // The texture's area stays zeroed and its rectangle is still returned; packing goes on
            // with the others.
            continue;
        }
        const int levels = std::min(atlasMips, texture.CountDataMipmaps());
        int x = int(p.node->x), y = int(p.node->y);
        int sourceWidth = texture.GetDataWidth(), sourceHeight = texture.GetDataHeight();
        int atlasWidth = atlas.GetDataWidth(), atlasHeight = atlas.GetDataHeight();
        for (int level = 0; level < levels; level++)
        {
            // Blocks cover 4x4 pixels, so a position off that grid ends the copy: x 8 becomes 4,
            // then 2, and stops at level 2. The sizes are clamped to 4 below, so they can only
            // fail at level 0.
            if (x % 4 != 0 || y % 4 != 0 || sourceWidth < 4 || sourceHeight < 4)
                break;
            const uint8_t* source = texture.GetRawImageData() + ComputeMipChainSize(texture.GetDataWidth(), texture.GetDataHeight(), texture.GetTextureFormat(), level);
            uint8_t* levelData = atlas.GetRawImageData() + ComputeMipChainSize(atlas.GetDataWidth(), atlas.GetDataHeight(), atlasFormat, level);
            const int blockBytes = atlasFormat == kTexFormatDXT1 ? 8 : 16;
            // Offset in whole blocks. In a DXT1 level 64 wide, x 8 and y 4 give (1 * 16 + 2) * 8 =
            // 144 bytes.
            uint8_t* destination = levelData + (size_t(y / 4) * size_t(atlasWidth / 4) + size_t(x / 4)) * blockBytes;
            // The formats differ only for a DXT1 texture going into a DXT5 atlas, since a DXT1
            // atlas is chosen only when all sources are DXT1.
            if (texture.GetTextureFormat() == atlasFormat)
                CopyCompressedBlocks(atlasFormat, source, sourceWidth, sourceHeight, destination, atlasWidth, atlasHeight - y, false);
            else
                ExpandDXT1Blocks(source, sourceWidth, sourceHeight, destination, atlasWidth);
            sourceWidth = std::max(sourceWidth / 2, 4);
            sourceHeight = std::max(sourceHeight / 2, 4);
            atlasWidth = std::max(atlasWidth / 2, 4);
            atlasHeight = std::max(atlasHeight / 2, 4);
            x /= 2;
            y /= 2;
        }
    }
}
} // namespace

AtlasNode::AtlasNode(float inX, float inY, float inWidth, float inHeight)
    : x(inX), y(inY), width(inWidth), height(inHeight), taken(false), left(nullptr), right(nullptr)
{
}

AtlasNode::~AtlasNode()
{
    // Deep trees are freed without recursion.
    std::vector<AtlasNode*> pending;
    if (left)
        pending.push_back(left);
    if (right)
        pending.push_back(right);
    while (!pending.empty())
    {
        AtlasNode* node = pending.back();
        pending.pop_back();
        if (node->left)
            pending.push_back(node->left);
        if (node->right)
            pending.push_back(node->right);
        // The children are already on the list, so they are detached first; otherwise the node's
        // own destructor would free them a second time.
        node->left = node->right = nullptr;
        delete node;
    }
}

// Searches the free leaves and cuts the first one that is large enough down to size. With a 64x64
// leaf, a 30x20 request and padding 1, the first cut leaves a 64x21 left child, the second a 31x21
// one, which is taken. The returned node stays owned by the tree.
AtlasNode* AtlasNode::Insert(float w, float h, float p, bool align)
{
    // Depth first, left before right, without recursion.
    std::vector<AtlasNode*> pending(1, this);
    while (!pending.empty())
    {
        AtlasNode* node = pending.back();
        pending.pop_back();
        if (node->left != nullptr)
        {
            // Pushed first so that the left child is popped first. Children are created in pairs,
            // so testing left is enough.
            pending.push_back(node->right);
            pending.push_back(node->left);
            continue;
        }
        if (node->taken || node->width - p < w || node->height - p < h)
            continue;
        const float freeWidth = node->width - w, freeHeight = node->height - h;
        // A leaf is taken whole when the slack is at most twice the padding on both axes, or under
        // one block when aligning. Without padding or alignment only an exact fit counts.
        if ((freeWidth <= 2.0f * p && freeHeight <= 2.0f * p) || (align && freeWidth < 4.0f && freeHeight < 4.0f))
        {
            node->taken = true;
            return node;
        }
        // Cuts across the axis with more slack, which leaves the larger remainder in one piece.
        if (freeWidth > freeHeight)
        {
            int s = int(w + p);
            // Rounds up so that the right sibling starts on a block boundary: 31 becomes 32. The
            // left child keeps the unrounded size.
            if (align)
                s = (s + 3) / 4 * 4;
            node->left = new AtlasNode(node->x, node->y, w + p, node->height);
            node->right = new AtlasNode(node->x + float(s), node->y, node->width - float(s), node->height);
        }
        else
        {
            int s = int(h + p);
            if (align)
                s = (s + 3) / 4 * 4;
            node->left = new AtlasNode(node->x, node->y, node->width, h + p);
            node->right = new AtlasNode(node->x, node->y + float(s), node->width, node->height - float(s));
        }
        // Only the new left child is tried; its right sibling is not.
        pending.push_back(node->left);
    }
    return nullptr;
}

bool PackAtlas(Texture2D* atlas, int maximumSize, int count, Texture2D* const* textures, Rectf* outRects, int padding, int)
{
    maximumSize = std::max(maximumSize, 8);
    std::vector<PackedTexture> packed;
    bool allDXT1 = true, allDXT = true, anyDXT5 = false, anyHalved = false, anyMips = false, anyPlain = false;
    for (int i = 0; i < count; i++)
    {
        Texture2D* texture = textures[i];
        PackedTexture p = { texture, i, texture->GetDataWidth(), texture->GetDataHeight(), nullptr };
        // Each side is halved on its own until it fits, so the proportions may change. 4096 with a
        // limit of 1024 is halved twice.
        while (p.width > maximumSize && p.width > 4)
        {
            p.width /= 2;
            anyHalved = true;
        }
        while (p.height > maximumSize && p.height > 4)
        {
            p.height /= 2;
            anyHalved = true;
        }
        const int format = texture->GetTextureFormat();
        allDXT1 = allDXT1 && format == kTexFormatDXT1;
        allDXT = allDXT && (format == kTexFormatDXT1 || format == kTexFormatDXT5);
        anyDXT5 = anyDXT5 || format == kTexFormatDXT5;
        if (texture->HasMipMap())
            anyMips = true;
        else
            anyPlain = true;
        packed.push_back(p);
    }
    int mode = kAtlasARGB32;
    // Blocks can be copied only at full size, and sources with and without mipmaps do not mix;
    // otherwise the atlas is ARGB32. DXT1 and DXT5 together give DXT5.
    if (!anyHalved && !(anyMips && anyPlain) && count > 0)
        mode = allDXT1 ? kAtlasDXT1 : (allDXT && anyDXT5) ? kAtlasDXT5 : kAtlasARGB32;
    // Large textures go first, while big leaves are still free. Equal areas keep the caller's
    // order, so the layout is repeatable.
    std::stable_sort(packed.begin(), packed.end(), [](const PackedTexture& a, const PackedTexture& b) {
        return int64_t(a.width) * a.height > int64_t(b.width) * b.height;
    });

    int64_t area = 0;
    for (const PackedTexture& p : packed)
        area += int64_t(p.width) * p.height;
    // First guess from the total area. Three 256x256 textures have 196608 pixels: the root is 443,
    // so the width is 512, and 196608 / 512 = 384 makes the height 512 too.
    int width = std::min(maximumSize, AtlasNextPowerOfTwo(int64_t(std::sqrt(double(area)))));
    int height = std::min(maximumSize, AtlasNextPowerOfTwo(area / std::max(width, 1)));

    AtlasNode* root = nullptr;
    int shrinkRounds = 0;
    // Each round starts again with a new tree, since a failed one is partly filled. While there is
    // room the atlas doubles one side, from 512x512 to 512x1024 and then 1024x1024.
    for (;;)
    {
        delete root;
        root = new AtlasNode(0, 0, float(width), float(height));
        const bool align = mode != kAtlasARGB32;
        bool all = true;
        for (PackedTexture& p : packed)
        {
            p.node = root->Insert(float(p.width), float(p.height), float(padding), align);
            if (p.node == nullptr)
            {
                all = false;
                break;
            }
        }
        if (all)
            break;
        if (width >= maximumSize && height >= maximumSize)
        {
            if (++shrinkRounds > kMaxShrinkRounds)
            {
                delete root;
                return false;
            }
            // With both sides at the limit, the textures shrink to three quarters instead: 64, 48,
            // 36. Those with a side of 4 or less stay as they are.
            for (PackedTexture& p : packed)
                if (p.width > 4 && p.height > 4)
                {
                    p.width = p.width * 3 / 4;
                    p.height = p.height * 3 / 4;
                }
            // The reduced sizes no longer match the source blocks, so the copy has to scale.
            mode = kAtlasARGB32;
        }
        else if (width >= maximumSize)
            height *= 2;
        else if (height >= maximumSize)
            width *= 2;
        else if (width < height)
            width *= 2;
        else
            height *= 2;
    }

    for (const PackedTexture& p : packed)
    {
        const float x = p.node->x, y = p.node->y;
        const float x0 = x / width, y0 = y / height;
        // Stored under the caller's index, not the sorted one. A 256 wide texture at x 256 in a
        // 512 wide atlas gets x 0.5 and width 0.5.
        outRects[p.index] = Rectf(x0, y0, (x + p.width) / width - x0, (y + p.height) / height - y0);
    }
    const int format = AtlasFormatOf(mode);
    if (!atlas->InitTexture(width, height, format, anyMips ? Texture2D::kMipMapFlag : 0, 1))
    {
        delete root;
        return false;
    }
    // Gaps, padding and textures that could not be read stay zero.
    memset(atlas->GetRawImageData(), 0, size_t(atlas->GetCompleteImageSize()));
    if (mode == kAtlasARGB32)
        CopyARGB32(*atlas, packed);
    else
        CopyBlocks(*atlas, format, packed);
    delete root;
    return true;
}

bool PackTextures(Texture2D* atlas, int maximumSize, int count, Texture2D* const* textures, Rectf* outRects, int padding, bool upload,
                  bool makeNoLongerReadable)
{
    if (atlas == nullptr || count < 0 || (count > 0 && (textures == nullptr || outRects == nullptr)))
        return false;
    for (int i = 0; i < count; i++)
        if (textures[i] == atlas)
        {
            ErrorString("Texture atlas can not be packed from itself: texture " + std::to_string(i) + " is the atlas");
            return false;
        }
    maximumSize = std::min(maximumSize, gGraphicsCaps.maxTextureSize > 0 ? gGraphicsCaps.maxTextureSize : maximumSize);
    std::vector<Texture2D*> unique;
    std::vector<int> uniqueIndex(size_t(count), -1);
    for (int i = 0; i < count; i++)
    {
        if (textures[i] == nullptr)
            continue;
        const auto found = std::find(unique.begin(), unique.end(), textures[i]);
        // Taken before push_back, which may invalidate the iterator. For a new texture the end
        // position is the slot it is about to fill: A, null, A, B give 0, -1, 0, 1.
        uniqueIndex[size_t(i)] = int(found - unique.begin());
        if (found == unique.end())
            unique.push_back(textures[i]);
    }
    std::vector<Rectf> uniqueRects(unique.size());
    // With nothing but nulls the packing is skipped, so the atlas keeps its contents and the call
    // still succeeds.
    if (!unique.empty() && !PackAtlas(atlas, maximumSize, int(unique.size()), unique.data(), uniqueRects.data(), padding, 0))
        return false;
    for (int i = 0; i < count; i++)
        outRects[i] = uniqueIndex[size_t(i)] >= 0 ? uniqueRects[size_t(uniqueIndex[size_t(i)])] : Rectf(0, 0, 0, 0);
    if (upload)
    {
        // A compressed atlas keeps the levels copied block by block.
        if (!IsCompressedTextureFormat(atlas->GetTextureFormat()))
            atlas->RebuildMipMaps();
        if (makeNoLongerReadable)
        {
            atlas->SetIsReadable(false);
            atlas->SetIsUnreloadable(false);
        }
        atlas->AwakeAfterLoad(0);
    }
    return true;
}
