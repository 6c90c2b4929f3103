/*
 * Keeps a texture's pixels in engine memory and turns them into device textures. Storage comes
 * from InitTexture or from the reading branch of Transfer; UploadTexture then scans it for
 * opacity, clear texels and single colours before it picks a one-texel, direct or
 * scaled-and-padded upload. A texture that is not readable gives up its pixels after the upload,
 * so a later device reload goes back to disk. ThreadAwake queues textures under a mutex and
 * IntegrateLoadedTextures uploads them. The two uploaded flags record what the device holds and
 * have to change together with it.
 */
#include "Runtime/Graphics/Texture2D.h"

#include <algorithm>
#include <limits.h>
#include <string.h>
#include <type_traits>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Private/TextureImageChecks.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/BitUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const int kMaxTextureSide = 10000;
const int kImageDataAlignment = 32;
// Above this many queued bytes the queue stays locked while the batch uploads.
const int64_t kUploadBatchUnlockedBytes = 524288;

// Guards s_QueuedTextures, which ThreadAwake fills, IntegrateLoadedTextures empties and the
// destructor prunes.
Mutex s_QueueMutex;
// Plain pointers that own nothing: a texture takes itself out when it is destroyed.
std::vector<Texture2D*> s_QueuedTextures;

// Rounds up by copying the highest set bit of value - 1 into all lower bits and adding one: 100
// gives 99, then 127, then 128. Subtracting first keeps exact powers as they are, so 64 stays 64.
// Zero and negative values give 1, which lets InitTexture divide by the result even for an empty
// texture.
int NextPowerOfTwo(int value)
{
    uint32_t v = value > 0 ? (uint32_t)value - 1 : 0;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return (int)(v + 1);
}

using TextureImageChecks::MipSize;

// What one image of the size, format and mip flag takes; -1 for sizes or formats storage refuses.
int64_t RequiredImageSize(int width, int height, int format, bool mipMap)
{
    // The unsigned cast catches negative widths too: -1 becomes 4294967295, far above the limit.
    // Zero sides pass here, so callers that need pixels test for them separately.
    if ((unsigned)width > (unsigned)kMaxTextureSide || height < 0 || height > kMaxTextureSide || !IsValidTextureFormat(format))
        return -1;
    return mipMap ? ComputeMipChainSize(width, height, format) : ComputeImageSize(width, height, format);
}

// Copies rows of a level into the lower-left corner of a larger one and repeats the last column
// and row, for formats the image views do not take.
void PadLevelBytes(const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* dest, int destWidth, int destHeight, int bpp)
{
    // Row sizes are tightly packed, and size_t keeps the offsets built from them out of int
    // arithmetic.
    const size_t sourceRow = (size_t)sourceWidth * bpp;
    const size_t destRow = (size_t)destWidth * bpp;
    for (int y = 0; y < sourceHeight; y++)
    {
        // Columns are filled before rows, so the row repeated below already has its padding. For a
        // 3x2 source in a 4x4 destination, column 3 repeats column 2 in rows 0 and 1, then rows 2
        // and 3 are copies of the full row 1. The source needs at least one column and one row.
        uint8_t* row = dest + y * destRow;
        memcpy(row, source + y * sourceRow, sourceRow);
        for (int x = sourceWidth; x < destWidth; x++)
            memcpy(row + (size_t)x * bpp, row + (size_t)(sourceWidth - 1) * bpp, bpp);
    }
    for (int y = sourceHeight; y < destHeight; y++)
        memcpy(dest + y * destRow, dest + (sourceHeight - 1) * destRow, destRow);
}
} // namespace

// Starts without storage and with an image count of 0. The identifier for the unscaled texture is
// reserved here although a device texture appears under it only in UploadNonPowerOfTwo;
// m_UnscaledTextureUploaded tells the two states apart.
Texture2D::Texture2D(MemLabelId label, ObjectCreationMode mode)
    : Texture(label, mode),
      m_ImageData(nullptr),
      m_Width(0),
      m_Height(0),
      m_TextureFormat(kTexFormatARGB32),
      m_CompleteImageSize(0),
      m_UnscaledTexID(GetGfxDevice().CreateTextureID()),
      m_ImageCount(0),
      m_TextureDimension(0),
      m_GLWidth(0),
      m_GLHeight(0),
      m_MipMap(false),
      m_IsPowerOfTwo(true),
      m_TextureUploaded(false),
      m_UnscaledTextureUploaded(false),
      m_DeviceHoldsOneTexel(false),
      m_ImageDataIsOneTexel(false),
      m_IsReadable(true),
      m_ReadAllowed(true),
      m_IsUnreloadable(false),
      m_Opaque(false),
      m_OneColor(false)
{
}

// Leaves the queue before any memory goes, so no queue entry outlives its texture. The erase
// removes each matching entry, which covers a texture queued more than once. The identifier is
// released last because DeleteGfxTextures still uses it.
Texture2D::~Texture2D()
{
    {
        Mutex::AutoLock lock(s_QueueMutex);
        s_QueuedTextures.erase(std::remove(s_QueuedTextures.begin(), s_QueuedTextures.end(), this), s_QueuedTextures.end());
    }
    FreeImageData();
    DeleteGfxTextures();
    GetGfxDevice().FreeTextureID(m_UnscaledTexID);
}

void Texture2D::Reset()
{
    Super::Reset();
    m_TextureSettings.Reset();
}

// May be called repeatedly, since the pointer is cleared. The one-texel mark goes with the data it
// describes, while m_CompleteImageSize is left for the caller to set.
void Texture2D::FreeImageData()
{
    if (m_ImageData != nullptr)
        VORNA_FREE(GetMemoryLabel(), m_ImageData);
    m_ImageData = nullptr;
    m_ImageDataIsOneTexel = false;
}

// Also sets the device size to the image's own size. CountUploadMipmaps reads that size, so this
// has to run before the upload that depends on it.
void Texture2D::DropUnscaledTexture()
{
    if (m_UnscaledTextureUploaded)
        GetGfxDevice().DeleteTexture(m_UnscaledTexID);
    m_UnscaledTextureUploaded = false;
    m_GLWidth = m_Width;
    m_GLHeight = m_Height;
}

// Deletes only what the flags say exists, then clears them, which makes the next UploadFlags call
// ask for a new texture. The identifiers themselves stay reserved.
void Texture2D::DeleteGfxTextures()
{
    if (m_TextureUploaded)
        GetGfxDevice().DeleteTexture(m_TexID);
    if (m_UnscaledTextureUploaded)
        GetGfxDevice().DeleteTexture(m_UnscaledTexID);
    m_TextureUploaded = false;
    m_UnscaledTextureUploaded = false;
    m_DeviceHoldsOneTexel = false;
}

uint8_t* Texture2D::AllocateImageData(int format, int64_t totalSize)
{
    // Uncompressed storage gets one texel more than asked for: 64x64 texels of 4 bytes take 16384
    // bytes and 16388 are allocated. The sum is made in 64 bits so that the limit below is tested
    // on the true value.
    int64_t allocation = totalSize + (IsCompressedTextureFormat(format) ? 0 : GetBytesPerPixel(format));
    if (totalSize < 0 || totalSize > INT_MAX || allocation > INT_MAX)
        return nullptr;
    // Only an empty compressed image gets here with 0, as the extra texel makes other requests
    // positive. Null can therefore mean "nothing to store" as well as failure, and InitTexture
    // tells them apart by the size.
    if (allocation == 0)
        return nullptr;
    return static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(GetMemoryLabel(), (size_t)allocation, kImageDataAlignment));
}

// Ends with a single image whatever the count was before. The keep flag is not passed, so success
// frees the old pixels and device textures, while a refused request leaves them alone.
bool Texture2D::Resize(int width, int height, int format, bool mipMap)
{
    if (!m_IsReadable)
    {
        LogMessageString("Texture is not readable.", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    if (IsCompressedTextureFormat(format))
    {
        LogMessageString("Can't resize to a compressed texture format", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    return InitTexture(width, height, format, mipMap ? kMipMapFlag : 0, 1);
}

// Does every check and the allocation before it touches a member, so a false return leaves the
// texture as it was. Nothing reaches the device here; UploadTexture has to follow.
bool Texture2D::InitTexture(int width, int height, int format, int flags, int imageCount)
{
    if ((unsigned)width > (unsigned)kMaxTextureSide || height < 0 || height > kMaxTextureSide)
    {
        LogMessageString("Texture has out of range widht / height", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    if (!IsValidTextureFormat(format))
    {
        LogMessageString("TextureFormat is invalid!", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    const bool mipMap = (flags & kMipMapFlag) != 0;
    const int64_t imageSize = RequiredImageSize(width, height, format, mipMap);
    // Multiplied in 64 bits: a 10000x10000 image of 4 bytes per texel takes 400000000 bytes, so
    // six of them need 2400000000, which is past INT_MAX and refused instead of wrapping.
    const int64_t total = imageSize * (int64_t)imageCount;
    if (imageCount < 0 || total > INT_MAX || total + GetBytesPerPixel(format) > INT_MAX)
        return false;
    uint8_t* data = AllocateImageData(format, total);
    // Null is a failure only where bytes were wanted; a compressed texture with a zero side goes
    // on without storage.
    if (data == nullptr && total + (IsCompressedTextureFormat(format) ? 0 : GetBytesPerPixel(format)) > 0)
        return false;
    // Scripts never see old heap bytes in new storage.
    if (data != nullptr)
        memset(data, 0, (size_t)total);

    // With the keep flag the caller has taken the old data and device textures over.
    if ((flags & kKeepOldStorageFlag) == 0)
    {
        FreeImageData();
        DeleteGfxTextures();
    }
    m_TextureDimension = kTexDim2D;
    m_Width = width;
    m_Height = height;
    m_TextureFormat = format;
    m_CompleteImageSize = (int)imageSize;
    m_ImageData = data;
    m_ImageDataIsOneTexel = false;
    m_MipMap = mipMap;
    m_ImageCount = imageCount;
    m_IsPowerOfTwo = IsPowerOfTwo((uint32_t)width) && IsPowerOfTwo((uint32_t)height);
    // The device size for now. UploadTexture may replace it with the image's own size through
    // DropUnscaledTexture.
    m_GLWidth = NextPowerOfTwo(width);
    m_GLHeight = NextPowerOfTwo(height);
    SetTexelSize(1.0f / m_GLWidth, 1.0f / m_GLHeight);
    return true;
}

// Counts from the image's own size, whereas CountUploadMipmaps counts from the device size. The
// two can differ for sizes that are not powers of two, so offsets into m_ImageData must use this
// one.
int Texture2D::CountDataMipmaps() const
{
    return m_MipMap ? CalculateMipMapCount(m_Width, m_Height, 1) : 1;
}

int Texture2D::CountUploadMipmaps() const
{
    return m_MipMap ? CalculateMipMapCount(m_GLWidth, m_GLHeight, 1) : 1;
}

uint32_t Texture2D::UploadFlags(bool recreate, bool exists) const
{
    // Bit 0: the device texture is created anew.
    return (recreate || !exists) ? 1u : 0u;
}

// Readable textures are left alone because their pixels may be asked for again. A 64x64 image has
// exactly 4096 texels and stays whole; 128x64 has 8192 and may shrink. m_CompleteImageSize keeps
// the size of the whole image, which the writing branch of Transfer needs to expand the texel
// again.
void Texture2D::KeepOneTexelOfOneColor()
{
    // Small textures keep their texels: the map of their clear parts is made from them at upload.
    ColorRGBA32 color;
    if (m_IsReadable || m_ImageCount != 1 || m_TextureDimension != kTexDim2D || (int64_t)m_Width * m_Height <= kClearMapTexels ||
        !TextureImageChecks::LevelsOfOneColor(m_ImageData, m_TextureFormat, m_Width, m_Height, CountDataMipmaps(), color))
        return;
    const int bpp = GetBytesPerPixel(m_TextureFormat);
    // The new texel is allocated and copied before the old data is freed, so a failed allocation
    // just leaves the whole image in place.
    uint8_t* texel = AllocateImageData(m_TextureFormat, bpp);
    if (texel == nullptr)
        return;
    memcpy(texel, m_ImageData, (size_t)bpp);
    FreeImageData();
    m_ImageData = texel;
    m_ImageDataIsOneTexel = true;
}

// Takes four lookups however large the rectangle is. An empty map, an empty rectangle or one
// reaching outside the image gives false, so false does not prove that a visible texel exists.
bool Texture2D::IsClearIn(int x0, int y0, int x1, int y1) const
{
    if (m_ClearMap.empty() || x0 < 0 || y0 < 0 || x1 > m_Width || y1 > m_Height || x0 >= x1 || y0 >= y1)
        return false;
    // The map has one more column than the image because it counts at corners, not at texels.
    const int stride = m_Width + 1;
    // The corner count at (x1, y1) minus the strips below and to the left, plus the part that both
    // strips took away. With counts 9, 4, 6 and 1 the rectangle holds 9 - 4 - 6 + 1 = 0 visible
    // texels. The uint16_t entries suffice because mapped images have at most 4096 texels.
    return m_ClearMap[y1 * stride + x1] - m_ClearMap[y0 * stride + x1] - m_ClearMap[y1 * stride + x0] + m_ClearMap[y0 * stride + x0] == 0;
}

// The scans come first because the results returned by IsOpaque, GetOneColor, IsClearIn and
// GetPlainBox must outlive the pixels, which may be freed at the end.
void Texture2D::UploadTexture(bool recreate)
{
    if (m_ImageData == nullptr)
    {
        LogMessageString("No Texture memory available to upload", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    // Storage can exist for a texture with a zero side, because of the extra texel, so the pointer
    // test above does not cover this case.
    if (m_Width == 0 || m_Height == 0)
        return;
    if (m_TextureDimension == kTexDim1D)
        m_TextureDimension = kTexDim2D;
    // Only one texel is in memory, so the scans must not walk the full width and height.
    if (m_ImageDataIsOneTexel)
    {
        m_Opaque = TextureImageChecks::FirstLevelOpaque(m_ImageData, m_TextureFormat, 1, 1);
        m_ClearMap.clear();
        m_OneColor = TextureImageChecks::TexelColor(m_ImageData, m_TextureFormat, m_Color);
        m_HasPlainBox = false;
    }
    else
    {
        m_Opaque = TextureImageChecks::FirstLevelOpaque(m_ImageData, m_TextureFormat, m_Width, m_Height);
        m_ClearMap = TextureImageChecks::MakeClearMap(m_ImageData, m_TextureFormat, m_Width, m_Height);
        m_OneColor = m_ImageCount == 1 && TextureImageChecks::LevelsOfOneColor(m_ImageData, m_TextureFormat, m_Width, m_Height, CountDataMipmaps(), m_Color);
        // A 64x64 box has 4096 texels and just qualifies, while 100x40 has 4000 and does not. The
        // box and colour may hold leftovers when this is false, so callers have to look at
        // GetPlainBox's result first.
        m_HasPlainBox = m_Opaque && !m_OneColor && m_ImageCount == 1 &&
                        TextureImageChecks::LargestOneColorBox(m_ImageData, m_TextureFormat, m_Width, m_Height, m_PlainBox, m_PlainColor) &&
                        (m_PlainBox[2] - m_PlainBox[0]) * (m_PlainBox[3] - m_PlainBox[1]) >= kPlainBoxSmallest;
    }

    if (m_OneColor && !m_IsReadable)
    {
        // One colour samples alike at any size, filter and wrap: the device holds one texel of a
        // texture whose pixels are dropped after the upload.
        DropUnscaledTexture();
        // The texel size still follows the image, not the single texel on the device, so code that
        // works in image texels sees the usual values.
        SetTexelSize(1.0f / m_Width, 1.0f / m_Height);
        // Going from a full-size device texture to one texel changes its dimensions, so it is
        // created anew unless the device already holds one texel.
        GetGfxDevice().UploadTexture2D(m_TexID, (TextureDimension)m_TextureDimension, m_ImageData, GetBytesPerPixel(m_TextureFormat), 1, 1,
                                       m_TextureFormat, 1, UploadFlags(recreate || !m_DeviceHoldsOneTexel, m_TextureUploaded), 0);
        m_TextureSettings.Apply(m_TexID, GetDimension(), HasMipMap());
        m_TextureUploaded = true;
        m_DeviceHoldsOneTexel = true;
        if (!m_IsReadable)
        {
            FreeImageData();
            m_CompleteImageSize = 0;
        }
        return;
    }
    // The reverse change: a one-texel device texture cannot take a full image as an update, so its
    // replacement is created anew.
    recreate = recreate || m_DeviceHoldsOneTexel;
    m_DeviceHoldsOneTexel = false;

    // A device that samples any size takes the image as it is: one device texture of the image's
    // size instead of two of the next powers of two (on Mesa four times the texels and more for
    // most of the game's pictures). The padded copy repeats the last column and row past the
    // image, which the image itself wrapping round does alike only where its opposite edges are equal.
    const bool wholeImage = !m_IsPowerOfTwo && !m_MipMap && gGraphicsCaps.npotLevel >= 2 && !IsCompressedTextureFormat(m_TextureFormat) &&
                            m_TextureDimension == kTexDim2D && m_ImageCount == 1 &&
                            TextureImageChecks::OppositeEdgesEqual(m_ImageData, GetBytesPerPixel(m_TextureFormat), m_Width, m_Height);
    if (m_IsPowerOfTwo || wholeImage)
    {
        if (wholeImage)
            DropUnscaledTexture();
        SetTexelSize(1.0f / m_Width, 1.0f / m_Height);
        GetGfxDevice().UploadTexture2D(m_TexID, (TextureDimension)m_TextureDimension, m_ImageData, m_CompleteImageSize, m_Width, m_Height,
                                       m_TextureFormat, CountUploadMipmaps(), UploadFlags(recreate, m_TextureUploaded),
                                       GetMasterTextureLimit());
        m_TextureSettings.Apply(m_TexID, GetDimension(), HasMipMap());
        m_TextureUploaded = true;
    }
    else
        UploadNonPowerOfTwo(recreate);

    // The scan results stay valid without the pixels. From here on ReloadToGfxDevice needs the
    // disk, and another UploadTexture without new data only logs an error.
    if (!m_IsReadable)
    {
        FreeImageData();
        m_CompleteImageSize = 0;
    }
}

// Fills two device textures of the same size: m_TexID gets the image stretched to the device size,
// m_UnscaledTexID gets it at its own scale with padded edges. A 100x60 image with a 128x64 device
// size is stretched in the first and, in the second, occupies 100 columns and 60 rows. Only image
// 0 is used.
void Texture2D::UploadNonPowerOfTwo(bool recreate)
{
    const int levels = CountUploadMipmaps();
    const int dataLevels = CountDataMipmaps();
    const bool compressed = IsCompressedTextureFormat(m_TextureFormat);
    // Scaling needs single texels, so compressed images are stretched as RGBA32. The padded copy
    // keeps the compressed format, as its blocks are copied without decoding.
    const int scaledFormat = compressed ? (int)kTexFormatRGBA32 : m_TextureFormat;
    const int scaledSize = ComputeMipChainSize(m_GLWidth, m_GLHeight, scaledFormat, levels);
    const int paddedSize = ComputeMipChainSize(m_GLWidth, m_GLHeight, m_TextureFormat, levels);
    // Zeroed: levels that cannot be decoded or copied stay black.
    std::vector<uint8_t> scaled((size_t)scaledSize, 0);
    std::vector<uint8_t> padded((size_t)paddedSize, 0);

    const int bpp = GetBytesPerPixel(m_TextureFormat);
    int scaledOffset = 0, paddedOffset = 0;
    for (int level = 0; level < levels; level++)
    {
        const int width = MipSize(m_GLWidth, level), height = MipSize(m_GLHeight, level);
        ImageRef scaledLevel(width, height, ComputeRowBytes(width, scaledFormat), scaledFormat, scaled.data() + scaledOffset);
        if (scaledLevel.IsValid())
            ExtractImageInternal(&scaledLevel, true, 0);

        // The device chain can be longer than the stored one. If the data has 7 levels, numbered 0
        // to 6, device level 7 reads level 6 again.
        const int sourceLevel = std::min(level, dataLevels - 1);
        const int sourceWidth = MipSize(m_Width, sourceLevel), sourceHeight = MipSize(m_Height, sourceLevel);
        const uint8_t* source = m_ImageData + ComputeMipChainSize(m_Width, m_Height, m_TextureFormat, sourceLevel);
        uint8_t* dest = padded.data() + paddedOffset;
        if (compressed)
            CopyCompressedBlocks(m_TextureFormat, source, sourceWidth, sourceHeight, dest, width, height, true);
        else
        {
            ImageRef paddedLevel(width, height, ComputeRowBytes(width, m_TextureFormat), m_TextureFormat, dest);
            if (paddedLevel.IsValid())
            {
                ImageRef sourceRef(sourceWidth, sourceHeight, ComputeRowBytes(sourceWidth, m_TextureFormat), m_TextureFormat,
                                   const_cast<uint8_t*>(source));
                paddedLevel.BlitImage(sourceRef, kImageBlitCopy);
                PadImageBorder(paddedLevel, sourceWidth, sourceHeight);
            }
            else if (bpp > 0)
                PadLevelBytes(source, sourceWidth, sourceHeight, dest, width, height, bpp);
        }
        // Both offsets advance for each level even when nothing was written to it, otherwise later
        // levels would land in the wrong place. They are separate because the two formats may
        // differ in size.
        scaledOffset += ComputeImageSize(width, height, scaledFormat);
        paddedOffset += ComputeImageSize(width, height, m_TextureFormat);
    }

    GfxDevice& device = GetGfxDevice();
    device.UploadTexture2D(m_TexID, (TextureDimension)m_TextureDimension, scaled.data(), scaledSize, m_GLWidth, m_GLHeight, scaledFormat,
                           levels, UploadFlags(recreate, m_TextureUploaded), GetMasterTextureLimit());
    m_TextureSettings.Apply(m_TexID, GetDimension(), HasMipMap());
    m_TextureUploaded = true;

    // The flags are worked out before the texture is marked as uploaded; the other way round a
    // first upload would look like an update of an existing texture.
    const uint32_t unscaledFlags = UploadFlags(recreate, m_UnscaledTextureUploaded);
    m_UnscaledTextureUploaded = true;
    device.UploadTexture2D(m_UnscaledTexID, (TextureDimension)m_TextureDimension, padded.data(), paddedSize, m_GLWidth, m_GLHeight,
                           m_TextureFormat, levels, unscaledFlags, GetMasterTextureLimit());
    m_TextureSettings.Apply(m_UnscaledTexID, GetDimension(), HasMipMap());
}

void Texture2D::UpdateImageData()
{
    UploadTexture(false);
}

// Each image has its own chain, so the smaller levels are rebuilt image by image from the first
// level. Compressed textures are uploaded with the levels they already have.
void Texture2D::UpdateImageDataWithMips()
{
    if (m_ImageData != nullptr && m_MipMap && !IsCompressedTextureFormat(m_TextureFormat))
    {
        for (int image = 0; image < m_ImageCount; image++)
            CreateMipMaps(GetRawImageData(image), m_Width, m_Height, 1, GetBytesPerPixel(m_TextureFormat), m_TextureFormat);
    }
    UpdateImageData();
}

// Hands out a view into m_ImageData, not a copy: writing through it changes the texture, and it
// dangles once the storage is freed or replaced. One-texel data is refused because it has no full
// rows to point at.
bool Texture2D::GetImageReference(ImageRef* image, int imageIndex, int mipLevel) const
{
    if (m_ImageData == nullptr || m_ImageDataIsOneTexel || m_Width <= 0 || m_Height <= 0 || IsCompressedTextureFormat(m_TextureFormat) || imageIndex < 0 || imageIndex >= m_ImageCount ||
        mipLevel < 0 || mipLevel >= CountDataMipmaps())
        return false;
    const int width = MipSize(m_Width, mipLevel), height = MipSize(m_Height, mipLevel);
    // The size of the first mipLevel levels is the offset of the wanted one. In a 64x64 chain of
    // 4-byte texels level 2 starts at 16384 + 4096 = 20480.
    uint8_t* data = const_cast<uint8_t*>(GetRawImageData(imageIndex)) + ComputeMipChainSize(m_Width, m_Height, m_TextureFormat, mipLevel);
    *image = ImageRef(width, height, ComputeRowBytes(width, m_TextureFormat), m_TextureFormat, data);
    return true;
}

// Compares powers of two, so 256x256 for a 60x60 target gives 8 - 6 = 2, the 64x64 level. The
// smaller difference of the two axes wins: 256x64 for 64x64 gives 2 and 0, hence level 0. Larger
// targets would give a negative number and get 0. Rounding both sides up also pairs level n of a
// 100x60 image with level n of its 128x64 device texture.
int Texture2D::GetMipLevelForSize(int width, int height, int targetWidth, int targetHeight)
{
    const int level = std::min(HighestBit((uint32_t)NextPowerOfTwo(width)) - HighestBit((uint32_t)NextPowerOfTwo(targetWidth)),
                               HighestBit((uint32_t)NextPowerOfTwo(height)) - HighestBit((uint32_t)NextPowerOfTwo(targetHeight)));
    return level < 1 ? 0 : level;
}

bool Texture2D::ExtractImageInternal(ImageRef* image, bool bilinear, int imageIndex) const
{
    if (m_ImageData == nullptr || m_ImageDataIsOneTexel)
    {
        LogMessageString("Texture is not accessible.", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    if (image == nullptr || imageIndex < 0 || imageIndex >= m_ImageCount || m_Width <= 0 || m_Height <= 0)
        return false;
    // The size alone may ask for a level that is not stored; without mips this always ends at
    // level 0.
    const int level = std::min(GetMipLevelForSize(m_Width, m_Height, image->GetWidth(), image->GetHeight()), CountDataMipmaps() - 1);
    const int width = MipSize(m_Width, level), height = MipSize(m_Height, level);
    uint8_t* source = const_cast<uint8_t*>(GetRawImageData(imageIndex)) + ComputeMipChainSize(m_Width, m_Height, m_TextureFormat, level);

    // Declared outside the branch because sourceRef points into it until the blit is done.
    Image decoded;
    ImageRef sourceRef;
    if (IsCompressedTextureFormat(m_TextureFormat))
    {
        // Blocks cover 4x4 texels, so the decode target is rounded up: a width of 50 needs 52
        // columns. The view below keeps width 50 with a row of 52 * 4 = 208 bytes, which leaves
        // the extra columns out of the blit.
        const int decodedWidth = (width + 3) & ~3, decodedHeight = (height + 3) & ~3;
        decoded.SetImage(decodedWidth, decodedHeight, kTexFormatRGBA32, true);
        if (!DecodeCompressedImage(m_TextureFormat, width, height, source, decodedWidth, decodedHeight, decoded.GetImageData()))
            return false;
        sourceRef = ImageRef(width, height, decodedWidth * 4, kTexFormatRGBA32, decoded.GetImageData());
    }
    else
        sourceRef = ImageRef(width, height, ComputeRowBytes(width, m_TextureFormat), m_TextureFormat, source);

    if (bilinear)
        image->BlitImage(sourceRef, kImageBlitBilinearScale);
    else
    {
        image->BlitImage(sourceRef, kImageBlitCopy);
        PadImageBorder(*image, width, height);
    }
    return true;
}

bool Texture2D::ExtractImage(ImageRef* image, int imageIndex) const
{
    return ExtractImageInternal(image, true, imageIndex);
}

// The unscaled texture takes the same settings, but only while one exists under its identifier.
void Texture2D::ApplySettings()
{
    ApplySettingsToTexture(m_TexID);
    if (m_UnscaledTextureUploaded)
        ApplySettingsToTexture(m_UnscaledTexID);
    NotifyMipBiasChanged(m_TextureSettings.m_MipBias);
}

// Reports what the last read refused and clears it, so AwakeAfterLoad does not report it again. If
// this check did not run, AwakeAfterLoad logs the message itself.
void Texture2D::CheckConsistency()
{
    Super::CheckConsistency();
    if (!m_ImageDataRefusal.empty())
        ReportInconsistency(*this, m_ImageDataRefusal, __FILE__, __LINE__, GetInstanceID());
    m_ImageDataRefusal.clear();
}

void Texture2D::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    if (!m_ImageDataRefusal.empty())
        LogMessageString(m_ImageDataRefusal, 0, __FILE__, __LINE__, kError, GetInstanceID());
    m_ImageDataRefusal.clear();
    // A texture just made from code, or one whose data was refused, has nothing to upload.
    // Returning here avoids the missing-memory error of UploadTexture.
    if ((awakeMode == kDefaultAwakeFromLoad || awakeMode == kInstantiateOrCreateFromCodeAwakeFromLoad) && m_ImageData == nullptr)
        return;
    // IntegrateLoadedTextures has already uploaded this one, and its pixels may be gone by now.
    if ((awakeMode & kDidLoadThreaded) != 0 && m_TextureUploaded)
        return;
    UploadTexture(false);
}

// The inner scope releases the lock before the pause, so the sleep does not hold up others who
// need the queue.
void Texture2D::ThreadAwake()
{
    {
        Mutex::AutoLock lock(s_QueueMutex);
        s_QueuedTextures.push_back(this);
    }
    Thread::Sleep(0.001);
}

void Texture2D::IntegrateLoadedTextures()
{
    s_QueueMutex.Lock();
    std::vector<Texture2D*> queued;
    // The swap empties the shared queue in one step, so textures queued after the lock is released
    // wait for the next call.
    queued.swap(s_QueuedTextures);
    int64_t bytes = 0;
    // Summed before the uploads, because an upload sets m_CompleteImageSize to 0 for textures that
    // are not readable. Each texture counts with the size of one image.
    for (Texture2D* texture : queued)
        bytes += texture->m_CompleteImageSize;
    // A batch of exactly 524288 bytes still releases the lock. With more, a ThreadAwake call waits
    // until the whole batch is uploaded.
    const bool holdLock = bytes > kUploadBatchUnlockedBytes;
    if (!holdLock)
        s_QueueMutex.Unlock();
    for (Texture2D* texture : queued)
    {
        if (texture->m_ImageData != nullptr)
            texture->UploadTexture(false);
    }
    if (holdLock)
        s_QueueMutex.Unlock();
}

// Pixels in memory are uploaded again directly; only a texture that is not readable and has
// dropped them is read from disk.
void Texture2D::ReloadToGfxDevice()
{
    if (m_IsUnreloadable)
        return;
    if (m_ImageData != nullptr || m_IsReadable)
    {
        DeleteGfxTextures();
        UploadTexture(true);
        return;
    }
    // Reading from disk runs Transfer, which overwrites m_TextureSettings with the stored ones.
    // The current settings are saved, put back and applied to the device textures.
    GLTextureSettings settings = m_TextureSettings;
    if (PersistentManager* manager = GetPersistentManagerPtr())
        manager->ReloadFromDisk(this);
    m_TextureSettings = settings;
    ApplySettings();
}

// The fields come before the image data because the reading branch checks the data's size against
// them. KeepOneTexelOfOneColor also relies on m_IsReadable being read by then.
template<class TransferFunction>
void Texture2D::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Width, "m_Width");
    transfer.Transfer(m_Height, "m_Height");
    transfer.Transfer(m_CompleteImageSize, "m_CompleteImageSize");
    transfer.Transfer(m_TextureFormat, "m_TextureFormat");
    transfer.Transfer(m_MipMap, "m_MipMap");
    transfer.Transfer(m_IsReadable, "m_IsReadable");
    transfer.Transfer(m_ReadAllowed, "m_ReadAllowed");
    transfer.Align();
    transfer.Transfer(m_ImageCount, "m_ImageCount");
    transfer.Transfer(m_TextureDimension, "m_TextureDimension");
    transfer.Transfer(m_TextureSettings, "m_TextureSettings");
    transfer.Transfer(m_LightmapFormat, "m_LightmapFormat");
    transfer.Transfer(m_ColorSpace, "m_ColorSpace");

    if constexpr (std::is_same<TransferFunction, StreamReadTransfer>::value)
    {
        SInt32 size = 0;
        transfer.TransferTypelessSize(size, "image data", kHideInEditorMask);
        FreeImageData();
        DeleteGfxTextures();
        // Files may come from downloads: the sizes they state are checked before anything is read.
        const int64_t required = RequiredImageSize(m_Width, m_Height, m_TextureFormat, m_MipMap);
        // The stated size of one image must equal the computed one, and their product must equal
        // the byte count in the stream. A 64x64 image of 4 bytes per texel without mips needs
        // 16384; with two images the stream has to state 32768.
        const int64_t total = (int64_t)m_CompleteImageSize * m_ImageCount;
        const bool valid = required >= 0 && m_Width > 0 && m_Height > 0 && m_CompleteImageSize == required && m_ImageCount >= 0 &&
                           total <= INT_MAX && total == size && !transfer.GetCachedReader().IsOutOfBounds();
        m_ImageDataRefusal.clear();
        // A count of 0 with no bytes is valid but leaves the data null, so no refusal is recorded
        // for it.
        if (valid && m_ImageCount > 0)
            m_ImageData = AllocateImageData(m_TextureFormat, total);
        if (m_ImageData != nullptr)
        {
            transfer.TransferTypelessBytes(size, m_ImageData);
            KeepOneTexelOfOneColor();
        }
        else
        {
            if (!valid)
                m_ImageDataRefusal = Format("Texture '%s' is refused: its image data (%d bytes, m_CompleteImageSize %d, m_ImageCount %d) does "
                                            "not fit %dx%d, format %d%s",
                                            GetName(), (int)size, m_CompleteImageSize, m_ImageCount, m_Width, m_Height, m_TextureFormat,
                                            m_MipMap ? " with mips" : "");
            transfer.TransferTypelessBytes(size, nullptr);
            m_CompleteImageSize = 0;
        }
        m_GLWidth = NextPowerOfTwo(m_Width);
        m_GLHeight = NextPowerOfTwo(m_Height);
        // A refused width or height still gets here. One of 2000000000 rounds up to 2147483648,
        // which does not fit an int and turns negative, so such sizes fall back to a texel size of
        // 1.
        SetTexelSize(m_GLWidth > 0 ? 1.0f / m_GLWidth : 1.0f, m_GLHeight > 0 ? 1.0f / m_GLHeight : 1.0f);
        m_IsPowerOfTwo = IsPowerOfTwo((uint32_t)m_Width) && IsPowerOfTwo((uint32_t)m_Height);
    }
    else
    {
        // For one-texel data this is still the size of the whole image, so the written file has
        // the same layout as one from full pixels.
        SInt32 size = m_ImageData != nullptr ? m_CompleteImageSize * m_ImageCount : 0;
        transfer.TransferTypelessSize(size, "image data", kHideInEditorMask);
        if (m_ImageDataIsOneTexel)
        {
            // The whole image, every texel the one kept.
            const int bpp = GetBytesPerPixel(m_TextureFormat);
            std::vector<uint8_t> whole((size_t)size);
            for (size_t at = 0; at + bpp <= whole.size(); at += bpp)
                memcpy(whole.data() + at, m_ImageData, (size_t)bpp);
            transfer.TransferTypelessBytes(size, whole.data(), kHideInEditorMask);
        }
        else
            transfer.TransferTypelessBytes(size, m_ImageData, kHideInEditorMask);
    }
}

// The object has no pixels yet, so its awakening ends before an upload. InitTexture gives it
// storage afterwards.
Texture2D* CreateTexture2DObject()
{
    Texture2D* texture =
        static_cast<Texture2D*>(Object::CreateObjectByClassID(Texture2D::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    texture->Reset();
    texture->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return texture;
}

IMPLEMENT_CLASS(Texture2D)
IMPLEMENT_OBJECT_SERIALIZE(Texture2D)
