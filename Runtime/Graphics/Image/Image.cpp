/*
 * Converts, scales and copies pixel images, and reads or writes single pixels and rectangles in
 * raw texture data. Whole-image work goes from ImageRef through SurfaceOf, which describes a
 * rectangle for the blitter, to RunBlit, which logs failures; Image adds an owned buffer to that.
 * The pixel functions bypass the blitter: they check the format and coordinates, compute an
 * address and convert the bytes there themselves or hand 4 x 4 blocks to DecodeCompressedImage.
 * Functions given a bare data pointer assume tightly packed rows, while an ImageRef carries its
 * own row size. Compressed blocks are copied as bytes, without decoding.
 */
#include "Runtime/Graphics/Image/Image.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/PixelBlit/PixelBlit.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Utilities/LogAssert.h"

#define ImageError(msg) LogStringMode(msg, kError)

namespace
{
const char* const kUnsupportedReadFormat = "Unsupported texture format - needs to be ARGB32, RGBA32, BGRA32, RGB24, Alpha8 or DXT";
const char* const kUnsupportedWriteFormat = "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8";
const int kMaxStackScratchBytes = 1999;

// The arguments are the bits per pixel and the masks of red, green, blue and alpha in the pixel
// read as a little-endian integer. RGBA32 stores red in its first byte, so red has mask 0xFF;
// ARGB32 stores alpha first, so alpha has 0xFF and red 0xFF00. These orders must agree with
// ReadUncompressedPixel and WritePixel, or blitted and directly accessed pixels would differ.
pixelblit::PixelFormat BlitFormatFor(int format)
{
    using pixelblit::PixelFormat;
    switch (format)
    {
    case kTexFormatAlpha8: return PixelFormat(8, 0, 0, 0, 0xFF);
    case kTexFormatARGB4444: return PixelFormat(16, 0xF00, 0xF0, 0xF, 0xF000);
    case kTexFormatRGB24:
    case kTexFormatRGB24Alt: return PixelFormat(24, 0xFF, 0xFF00, 0xFF0000, 0);
    case kTexFormatRGBA32: return PixelFormat(32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
    case kTexFormatARGB32: return PixelFormat(32, 0xFF00, 0xFF0000, 0xFF000000, 0xFF);
    case kTexFormatRGB565: return PixelFormat(16, 0xF800, 0x07E0, 0x001F, 0);
    case kTexFormatBGRA32: return PixelFormat(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    case kTexFormatARGBFloat: return PixelFormat::Float128();
    default: return PixelFormat();
    }
}

// Describes a rectangle inside the image without copying pixels. The pitch stays that of the whole
// image, so one row down from (x, y) is the same column. Nothing is checked here: the caller must
// have clipped the rectangle.
pixelblit::Surface SurfaceOf(const ImageRef& image, int x, int y, int width, int height)
{
    pixelblit::Surface s;
    s.width = width;
    s.height = height;
    s.pitch = image.GetRowBytes();
    s.format = BlitFormatFor(image.GetFormat());
    s.image = image.GetRowPtr(y) + static_cast<intptr_t>(x) * GetBytesPerPixel(image.GetFormat());
    return s;
}

// A blit failure ends here as a log entry; the callers get no result.
void RunBlit(const pixelblit::Surface& destination, const pixelblit::Surface& source, int mode)
{
    const pixelblit::BlitResult result = pixelblit::Blit(destination, source, mode);
    if (result != pixelblit::kBlitOK)
        ImageError(pixelblit::GetBlitErrorText(result));
}

bool IsDXTFormat(int format)
{
    return format == kTexFormatDXT1 || format == kTexFormatDXT3 || format == kTexFormatDXT5;
}

// A scratch buffer on the stack up to kMaxStackScratchBytes, zero-filled.
class ZeroedScratch
{
public:
    explicit ZeroedScratch(size_t bytes)
    {
        // A 2 x 2 pixel read touches at most 2 x 2 blocks, 8 x 8 x 4 = 256 bytes, and stays on the
        // stack; 24 x 24 pixels need 2304 bytes and go to the vector.
        if (bytes <= sizeof(m_Stack))
        {
            memset(m_Stack, 0, bytes);
            m_Data = m_Stack;
        }
        else
        {
            m_Heap.assign(bytes, 0);
            m_Data = m_Heap.data();
        }
    }
    uint8_t* Data() { return m_Data; }

private:
    uint8_t m_Stack[kMaxStackScratchBytes];
    std::vector<uint8_t> m_Heap;
    // Points into m_Stack or m_Heap, so it is valid only while this object lives.
    uint8_t* m_Data;
};

// Channels the format lacks read as 255: Alpha8 gives white with the stored alpha, RGB24 gives
// opaque colours. Callers test IsReadableUncompressed first, so the default case is just a
// fallback.
ColorRGBA32 ReadUncompressedPixel(const uint8_t* p, int format)
{
    switch (format)
    {
    case kTexFormatAlpha8: return ColorRGBA32(255, 255, 255, p[0]);
    case kTexFormatRGB24: return ColorRGBA32(p[0], p[1], p[2], 255);
    case kTexFormatRGBA32: return ColorRGBA32(p[0], p[1], p[2], p[3]);
    case kTexFormatARGB32: return ColorRGBA32(p[1], p[2], p[3], p[0]);
    case kTexFormatBGRA32: return ColorRGBA32(p[2], p[1], p[0], p[3]);
    default: return ColorRGBA32(255, 255, 255, 255);
    }
}

bool IsReadableUncompressed(int format)
{
    return format == kTexFormatAlpha8 || format == kTexFormatRGB24 || format == kTexFormatRGBA32 ||
           format == kTexFormatARGB32 || format == kTexFormatBGRA32;
}

// BGRA32 and DXT are accepted by the readers but not here.
bool IsWritableFormat(int format)
{
    return format == kTexFormatAlpha8 || format == kTexFormatRGB24 || format == kTexFormatRGBA32 || format == kTexFormatARGB32;
}

// Stores just the channels the format has: Alpha8 drops the colour and RGB24 drops the alpha. An
// unlisted format writes nothing, and both callers reject those beforehand with IsWritableFormat.
void WritePixel(uint8_t* p, int format, const ColorRGBAf& color)
{
    const uint8_t r = NormalizedToByte(color.r);
    const uint8_t g = NormalizedToByte(color.g);
    const uint8_t b = NormalizedToByte(color.b);
    const uint8_t a = NormalizedToByte(color.a);
    switch (format)
    {
    case kTexFormatAlpha8: p[0] = a; break;
    case kTexFormatRGB24: p[0] = r; p[1] = g; p[2] = b; break;
    case kTexFormatRGBA32: p[0] = r; p[1] = g; p[2] = b; p[3] = a; break;
    case kTexFormatARGB32: p[0] = a; p[1] = r; p[2] = g; p[3] = b; break;
    default: break;
    }
}

// The rectangle check shared by the block reader and writer; false after logging.
bool CheckRectangleInside(int x, int y, int blockWidth, int blockHeight, int width, int height)
{
    // One buffer serves all four checks, so with several violations the last one found is logged.
    char message[128];
    bool outside = false;
    if (x < 0)
    {
        snprintf(message, sizeof(message), "Texture rectangle is out of bounds (%d < 0)", x);
        outside = true;
    }
    if (y < 0)
    {
        snprintf(message, sizeof(message), "Texture rectangle is out of bounds (%d < 0)", y);
        outside = true;
    }
    // Summed in 64 bits, because a large x plus blockWidth could overflow an int and appear to lie
    // inside.
    if (static_cast<int64_t>(x) + blockWidth > width)
    {
        snprintf(message, sizeof(message), "Texture rectangle is out of bounds (%d + %d > %d)", x, blockWidth, width);
        outside = true;
    }
    if (static_cast<int64_t>(y) + blockHeight > height)
    {
        snprintf(message, sizeof(message), "Texture rectangle is out of bounds (%d + %d > %d)", y, blockHeight, height);
        outside = true;
    }
    if (outside)
        ImageError(message);
    return !outside;
}

// Bytes of one 4 x 4 block. Callers must know that the format is DXT, as anything but DXT1 gives
// 16.
int DXTBlockBytes(int format)
{
    return format == kTexFormatDXT1 ? 8 : 16;
}

// Floor of a float coordinate, kept in a range where the pixel arithmetic cannot overflow.
int FloorToIndex(float v)
{
    // The negated range test also catches NaN, which then fails both comparisons and gives 0. The
    // cap of 1e9 leaves callers room to add 1 to the index.
    if (!(v > -1.0e9f && v < 1.0e9f))
        return v > 0.0f ? 1000000000 : (v < 0.0f ? -1000000000 : 0);
    // A plain cast would turn -0.25 into 0 instead of -1.
    return static_cast<int>(floorf(v));
}
}

// Size and format are recorded even when unusable, but the data pointer is then dropped. One
// IsValid test therefore covers a null image, a non-positive size and an unsupported format.
ImageRef::ImageRef(int width, int height, int rowBytes, int format, void* image)
    : m_Format(format), m_Width(width), m_Height(height), m_RowBytes(rowBytes),
      m_Image(IsValidImageFormat(width, height, format) ? static_cast<uint8_t*>(image) : nullptr)
{
}

bool ImageRef::IsValidImageFormat(int width, int height, int format)
{
    return width > 0 && height > 0 && ((format >= 1 && format <= 8) || format == kTexFormatBGRA32);
}

void ImageRef::BlitImage(const ImageRef& source, BlitMode mode)
{
    if (!IsValid() || !source.IsValid())
        return;
    RunBlit(SurfaceOf(*this, 0, 0, m_Width, m_Height), SurfaceOf(source, 0, 0, source.m_Width, source.m_Height), mode);
}

void ImageRef::BlitImageAt(int x, int y, const ImageRef& source)
{
    if (!IsValid() || !source.IsValid())
        return;
    // A negative offset skips source pixels, a positive one skips destination pixels. With x = -2,
    // a source 5 wide and a target 10 wide, srcX is 2, dstX is 0 and the width is min(3, 10) = 3.
    const int64_t srcX = std::max(0, -x);
    const int64_t srcY = std::max(0, -y);
    const int64_t dstX = std::max(0, x);
    const int64_t dstY = std::max(0, y);
    const int64_t width = std::min<int64_t>(source.m_Width - srcX, m_Width - dstX);
    const int64_t height = std::min<int64_t>(source.m_Height - srcY, m_Height - dstY);
    // No overlap: for x = 12 and a target 10 wide the width comes out as -2.
    if (width <= 0 || height <= 0)
        return;
    RunBlit(SurfaceOf(*this, int(dstX), int(dstY), int(width), int(height)),
            SurfaceOf(source, int(srcX), int(srcY), int(width), int(height)), kImageBlitCopy);
}

void ImageRef::FlipImageY()
{
    if (!IsValid())
        return;
    pixelblit::Surface s = SurfaceOf(*this, 0, 0, m_Width, m_Height);
    // The pixel size given to SwapRows comes from GetBytesPerPixel, replacing the one in the
    // channel mask table.
    s.format.bits = GetBytesPerPixel(m_Format) * 8;
    pixelblit::SwapRows(s);
}

Image::Image(int width, int height, int format)
{
    m_Format = format;
    m_Width = width;
    m_Height = height;
    AllocateBuffer();
}

Image::~Image()
{
    FreeBuffer();
}

// Works from m_Width, m_Height and m_Format, which must be assigned first. It overwrites m_Image
// without freeing it, so an existing buffer has to go through FreeBuffer before. An unusable size
// or format, or a failed allocation, leaves m_Image null and the image invalid.
void Image::AllocateBuffer()
{
    m_RowBytes = ComputeRowBytes(m_Width, m_Format);
    m_Image = nullptr;
    if (!IsValidImageFormat(m_Width, m_Height, m_Format))
        return;
    // Both factors are widened before multiplying, so a large image does not overflow an int. The
    // spare bytes also cover the small excess that the size comparison in SetImage lets through.
    const size_t bytes = static_cast<size_t>(m_Height) * static_cast<size_t>(m_RowBytes) + 16;
    m_Image = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemTexture, bytes, 16));
    // Zeroed, so that a decoder which refuses a format leaves defined pixels behind.
    if (m_Image != nullptr)
        memset(m_Image, 0, bytes);
}

void Image::FreeBuffer()
{
    if (m_Image != nullptr)
        VORNA_FREE(kMemTexture, m_Image);
    // Cleared so that a later SetImage or the destructor does not free the same block again.
    m_Image = nullptr;
}

void Image::SetImage(int width, int height, int format, bool exact)
{
    // Has to be computed before the fields change. It reflects the present size, not the capacity
    // of the block: after shrinking from 64 rows to 16, going back to 64 reallocates.
    const int64_t oldSize = static_cast<int64_t>(m_Height) * m_RowBytes + GetBytesPerPixel(m_Format);
    const int newRowBytes = ComputeRowBytes(width, format);
    const int64_t newSize = static_cast<int64_t>(height) * newRowBytes + GetBytesPerPixel(format);
    // A kept buffer is not cleared, so it holds the old bytes under the new layout, while a
    // reallocated one is zeroed. An unusable new size or format is never kept: the old buffer is
    // released and the image becomes invalid.
    const bool keep = m_Image != nullptr && IsValidImageFormat(width, height, format) &&
                      (exact ? oldSize == newSize : oldSize >= newSize);
    if (!keep)
        FreeBuffer();
    m_Format = format;
    m_Width = width;
    m_Height = height;
    if (keep)
        m_RowBytes = newRowBytes;
    else
        AllocateBuffer();
}

// Blits into a temporary Image and then swaps all five fields, so that the temporary's destructor
// frees the old buffer. The source must stay intact until the blit is done, which rules out
// converting in place. If this image is invalid, BlitImage does nothing and the new buffer stays
// zeroed.
void Image::ReformatImage(int width, int height, int format, BlitMode mode)
{
    Image converted(width, height, format);
    converted.BlitImage(*this, mode);
    std::swap(m_Format, converted.m_Format);
    std::swap(m_Width, converted.m_Width);
    std::swap(m_Height, converted.m_Height);
    std::swap(m_RowBytes, converted.m_RowBytes);
    std::swap(m_Image, converted.m_Image);
}

void Image::ReformatImage(int width, int height, int format)
{
    // Spares an unchanged image a new allocation and a blit.
    if (width == m_Width && height == m_Height && format == m_Format)
        return;
    ReformatImage(width, height, format, kImageBlitBilinearScale);
}

void CreateMipMaps(uint8_t* data, int width, int height, int depth, int bytesPerPixel, int format)
{
    if (data == nullptr || width <= 0 || height <= 0 || depth <= 0 || bytesPerPixel <= 0)
        return;
    // The buffer must already have room for the whole chain. For 8 x 4 x 1 at 4 bytes per pixel,
    // level 0 takes 128 bytes, level 1 (4 x 2) starts at byte 128 and level 2 (2 x 1) at byte 160.
    const int levels = CalculateMipMapCount(width, height, depth);
    uint8_t* level = data;
    for (int i = 0; i + 1 < levels; ++i)
    {
        // Odd sides round down, 5 to 2, and a side that has reached 1 stays there while the others
        // go on halving.
        const int nextWidth = std::max(width / 2, 1);
        const int nextHeight = std::max(height / 2, 1);
        const int nextDepth = std::max(depth / 2, 1);
        const size_t sliceBytes = static_cast<size_t>(width) * height * bytesPerPixel;
        const size_t nextSliceBytes = static_cast<size_t>(nextWidth) * nextHeight * bytesPerPixel;
        uint8_t* next = level + sliceBytes * depth;
        // A volume level takes every other slice of the one above.
        for (int z = 0; z < nextDepth; ++z)
        {
            ImageRef source(width, height, width * bytesPerPixel, format, level + sliceBytes * std::min(2 * z, depth - 1));
            ImageRef destination(nextWidth, nextHeight, nextWidth * bytesPerPixel, format, next + nextSliceBytes * z);
            // Each level is made from the one just above it, so the order of the loop matters.
            // With a format that ImageRef refuses, both views are invalid and nothing is written,
            // though the level pointer still advances.
            destination.BlitImage(source, kImageBlitBilinearScale);
        }
        level = next;
        width = nextWidth;
        height = nextHeight;
        depth = nextDepth;
    }
}

void PadImageBorder(ImageRef& image, int sourceWidth, int sourceHeight)
{
    if (!image.IsValid() || sourceWidth <= 0 || sourceHeight <= 0 || sourceWidth > image.GetWidth() ||
        sourceHeight > image.GetHeight())
        return;
    const int bpp = GetBytesPerPixel(image.GetFormat());
    // Columns come first, so the last source row is already full width when it is copied to the
    // rows after it; in the other order the corner would miss its padding. With a 3 x 2 area in a
    // 5 x 4 image, columns 3 and 4 repeat column 2, then rows 2 and 3 repeat row 1.
    for (int y = 0; y < sourceHeight; ++y)
    {
        uint8_t* row = image.GetRowPtr(y);
        const uint8_t* last = row + static_cast<size_t>(sourceWidth - 1) * bpp;
        for (int x = sourceWidth; x < image.GetWidth(); ++x)
            memcpy(row + static_cast<size_t>(x) * bpp, last, bpp);
    }
    // Counts pixels alone, so padding bytes at the row ends are not copied.
    const size_t rowBytes = static_cast<size_t>(image.GetWidth()) * bpp;
    for (int y = sourceHeight; y < image.GetHeight(); ++y)
        memcpy(image.GetRowPtr(y), image.GetRowPtr(sourceHeight - 1), rowBytes);
}

int WrapOrClampIndex(int index, int size, int wrapMode)
{
    // Avoids a division by zero below; callers still have to make sure that pixel 0 exists.
    if (size <= 0)
        return 0;
    if (index >= 0 && index < size)
        return index;
    if (wrapMode == 0)
    {
        // The remainder keeps the sign of the index: -1 % 4 is -1, and adding 4 gives 3. Index 5
        // gives 1. Clamping would turn the same two into 0 and 3.
        const int m = index % size;
        return m < 0 ? m + size : m;
    }
    return index < 0 ? 0 : size - 1;
}

// Gives opaque white when there is nothing to read: silently for null data or an empty size, after
// logging for an unsupported format. The format is tested before the data, so a bad one is
// reported even without pixels.
ColorRGBA32 GetImagePixel(const uint8_t* data, int width, int height, int format, int wrapMode, int x, int y)
{
    const ColorRGBA32 white(255, 255, 255, 255);
    if (IsDXTFormat(format))
    {
        if (data == nullptr || width <= 0 || height <= 0)
            return white;
        x = WrapOrClampIndex(x, width, wrapMode);
        y = WrapOrClampIndex(y, height, wrapMode);
        const int blocksPerRow = std::max(width, 4) / 4;
        const uint8_t* block = data + (static_cast<size_t>(y / 4) * blocksPerRow + x / 4) * DXTBlockBytes(format);
        ColorRGBA32 decoded[16];
        DecodeCompressedImage(format, 4, 4, block, 4, 4, decoded[0].GetPtr());
        // Position inside the 4 x 4 block: pixel (6, 5) is entry (5 % 4) * 4 + 6 % 4 = 6.
        return decoded[(y % 4) * 4 + x % 4];
    }
    if (!IsReadableUncompressed(format))
    {
        ImageError(kUnsupportedReadFormat);
        return white;
    }
    if (data == nullptr || width <= 0 || height <= 0)
        return white;
    x = WrapOrClampIndex(x, width, wrapMode);
    y = WrapOrClampIndex(y, height, wrapMode);
    const int bpp = GetBytesPerPixel(format);
    return ReadUncompressedPixel(data + (static_cast<size_t>(y) * width + x) * bpp, format);
}

// The rectangle must lie fully inside the image, as coordinates are not wrapped here. The
// destination needs room for blockWidth * blockHeight colours and is left untouched when the
// result is false. Null pointers give false without a log entry.
bool GetImagePixelBlock(const uint8_t* data, int width, int height, int format, int x, int y, int blockWidth,
                        int blockHeight, ColorRGBAf* destination)
{
    if (blockWidth <= 0 || blockHeight <= 0)
    {
        ImageError("Width and height must be positive");
        return false;
    }
    if (!CheckRectangleInside(x, y, blockWidth, blockHeight, width, height))
        return false;
    if (data == nullptr || destination == nullptr)
        return false;
    if (IsReadableUncompressed(format))
    {
        const int bpp = GetBytesPerPixel(format);
        for (int row = 0; row < blockHeight; ++row)
        {
            const uint8_t* p = data + (static_cast<size_t>(y + row) * width + x) * bpp;
            ColorRGBAf* out = destination + static_cast<size_t>(row) * blockWidth;
            for (int col = 0; col < blockWidth; ++col, p += bpp)
                out[col] = ColorRGBAf(ReadUncompressedPixel(p, format));
        }
        return true;
    }
    if (IsDXTFormat(format))
    {
        // First and last block touched in each direction, both inclusive. Reading 2 columns from x
        // = 3 spans blocks 0 to (3 + 2 - 1) / 4 = 1, so the scratch is 8 pixels wide.
        const int bx0 = x / 4, by0 = y / 4;
        const int bx1 = (x + blockWidth - 1) / 4, by1 = (y + blockHeight - 1) / 4;
        const int scratchWidth = (bx1 - bx0 + 1) * 4;
        const int scratchHeight = (by1 - by0 + 1) * 4;
        ZeroedScratch scratch(static_cast<size_t>(scratchWidth) * scratchHeight * 4);
        // Rounded up, because a partly used block at the right edge is stored whole: width 10 has
        // 3 blocks per row.
        const int blocksPerRow = (width + 3) / 4;
        const int blockBytes = DXTBlockBytes(format);
        for (int by = by0; by <= by1; ++by)
        {
            for (int bx = bx0; bx <= bx1; ++bx)
            {
                const uint8_t* block = data + (static_cast<size_t>(by) * blocksPerRow + bx) * blockBytes;
                // Where this block starts in the scratch: rows of blocks lie 4 * scratchWidth
                // pixels apart and neighbours 4 pixels, at 4 bytes each.
                uint8_t* out = scratch.Data() + (static_cast<size_t>(by - by0) * 4 * scratchWidth + (bx - bx0) * 4) * 4;
                DecodeCompressedImage(format, 4, 4, block, scratchWidth, 4, out);
            }
        }
        for (int row = 0; row < blockHeight; ++row)
        {
            // The scratch begins on a block boundary, so the rectangle starts x - bx0 * 4 columns
            // into it, 3 for x = 3, and likewise for the rows.
            const uint8_t* p = scratch.Data() + (static_cast<size_t>(y - by0 * 4 + row) * scratchWidth + (x - bx0 * 4)) * 4;
            ColorRGBAf* out = destination + static_cast<size_t>(row) * blockWidth;
            for (int col = 0; col < blockWidth; ++col, p += 4)
                out[col] = ColorRGBAf(ColorRGBA32(p[0], p[1], p[2], p[3]));
        }
        return true;
    }
    ImageError(kUnsupportedReadFormat);
    return false;
}

// Blends the four pixels around (u * width, v * height), weighted by the fractions. There is no
// half-pixel offset: at width 4, u = 0.5 hits pixel 2 exactly and u = 0.625 mixes pixels 2 and 3
// equally.
ColorRGBAf GetImagePixelBilinear(const uint8_t* data, int width, int height, int format, int wrapMode, float u, float v)
{
    // Tested here as well as in GetImagePixel, so that an unsupported format is logged once
    // instead of four times.
    if (!IsReadableUncompressed(format) && !IsDXTFormat(format))
    {
        ImageError(kUnsupportedReadFormat);
        return ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
    }
    const float x = u * width;
    const float y = v * height;
    const int xi = FloorToIndex(x);
    const int yi = FloorToIndex(y);
    // Needed because FloorToIndex caps huge coordinates: for x = 2e9 the index is 1e9, and the raw
    // difference of 1e9 would push the blend far outside the four colours.
    const float fx = std::min(std::max(x - static_cast<float>(xi), 0.0f), 1.0f);
    const float fy = std::min(std::max(y - static_cast<float>(yi), 0.0f), 1.0f);

    ColorRGBAf c[4];
    // Away from the edges no wrapping is needed, so one rectangle read covers the four pixels. It
    // fills c row by row, the same order as the assignments in the other branch.
    if (IsDXTFormat(format) && xi >= 0 && yi >= 0 && xi + 1 < width && yi + 1 < height)
    {
        GetImagePixelBlock(data, width, height, format, xi, yi, 2, 2, c);
    }
    else
    {
        // Both neighbours are wrapped separately: past the last column x1 becomes 0 when
        // repeating, but equals x0 when clamping, which leaves the edge colour unblended.
        const int x0 = WrapOrClampIndex(xi, width, wrapMode);
        const int x1 = WrapOrClampIndex(xi + 1, width, wrapMode);
        const int y0 = WrapOrClampIndex(yi, height, wrapMode);
        const int y1 = WrapOrClampIndex(yi + 1, height, wrapMode);
        c[0] = ColorRGBAf(GetImagePixel(data, width, height, format, wrapMode, x0, y0));
        c[1] = ColorRGBAf(GetImagePixel(data, width, height, format, wrapMode, x1, y0));
        c[2] = ColorRGBAf(GetImagePixel(data, width, height, format, wrapMode, x0, y1));
        c[3] = ColorRGBAf(GetImagePixel(data, width, height, format, wrapMode, x1, y1));
    }
    return Lerp(Lerp(c[0], c[1], fx), Lerp(c[2], c[3], fx), fy);
}

void SetImagePixel(ImageRef& image, int x, int y, int wrapMode, const ColorRGBAf& color)
{
    // Tested before validity, so an unwritable format is logged even for an empty image, while an
    // invalid image with a writable format is ignored silently.
    if (!IsWritableFormat(image.GetFormat()))
    {
        ImageError(kUnsupportedWriteFormat);
        return;
    }
    if (!image.IsValid())
        return;
    // GetRowPtr checks nothing, so the coordinates must be brought inside the image before the
    // address is formed.
    x = WrapOrClampIndex(x, image.GetWidth(), wrapMode);
    y = WrapOrClampIndex(y, image.GetHeight(), wrapMode);
    WritePixel(image.GetRowPtr(y) + static_cast<size_t>(x) * GetBytesPerPixel(image.GetFormat()), image.GetFormat(), color);
}

// The checks all run before the first write, so a false result means unchanged data. Compressed
// formats are refused first and get the format message even if the sizes are wrong too; other
// unwritable formats are reported after the size checks.
bool SetImagePixelBlock(uint8_t* data, int width, int height, int format, int x, int y, int blockWidth, int blockHeight,
                        const ColorRGBAf* colors, int colorCount)
{
    if (IsCompressedTextureFormat(format))
    {
        ImageError(kUnsupportedWriteFormat);
        return false;
    }
    if (blockWidth <= 0 || blockHeight <= 0)
    {
        ImageError("Width and height must be positive");
        return false;
    }
    // In 32 bits 65536 x 65536 would wrap to 0 and let any colour count pass.
    const int64_t needed = static_cast<int64_t>(blockWidth) * blockHeight;
    if (needed > INT32_MAX || colorCount < needed)
    {
        ImageError("Array size must be at least width*height");
        return false;
    }
    if (x < 0 || y < 0 || static_cast<int64_t>(x) + blockWidth > width || static_cast<int64_t>(y) + blockHeight > height)
    {
        ImageError("Texture rectangle is out of bounds");
        return false;
    }
    if (!IsWritableFormat(format))
    {
        ImageError(kUnsupportedWriteFormat);
        return false;
    }
    if (data == nullptr || colors == nullptr)
        return false;
    const int bpp = GetBytesPerPixel(format);
    for (int row = 0; row < blockHeight; ++row)
    {
        uint8_t* p = data + (static_cast<size_t>(y + row) * width + x) * bpp;
        const ColorRGBAf* in = colors + static_cast<size_t>(row) * blockWidth;
        for (int col = 0; col < blockWidth; ++col, p += bpp)
            WritePixel(p, format, in[col]);
    }
    return true;
}

// A DXT3 or DXT5 block is 8 bytes of alpha followed by 8 bytes of colour, and 0xFF throughout the
// alpha half means opaque in both.
void ExpandDXT1Blocks(const uint8_t* source, int width, int height, uint8_t* destination, int destinationWidth)
{
    if (source == nullptr || destination == nullptr || width <= 0 || height <= 0)
        return;
    const int blocksX = (width + 3) / 4;
    const int blocksY = (height + 3) / 4;
    const int destBlocksX = (destinationWidth + 3) / 4;
    // Each side keeps its own row length: from a source 16 wide into a destination 8 wide, 2 of
    // the 4 blocks per row are copied and the rest skipped. In a wider destination the extra
    // blocks are left as they were.
    const int copied = std::min(blocksX, destBlocksX);
    for (int by = 0; by < blocksY; ++by)
    {
        for (int bx = 0; bx < copied; ++bx)
        {
            uint8_t* out = destination + (static_cast<size_t>(by) * destBlocksX + bx) * 16;
            memset(out, 0xFF, 8);
            memcpy(out + 8, source + (static_cast<size_t>(by) * blocksX + bx) * 8, 8);
        }
    }
}

// Works in whole blocks, so a row here is a row of blocks. A smaller destination crops the source
// at the ends of its rows and after the last row that fits. An unlisted format returns without
// touching the destination. Source and destination must not overlap, as memcpy is used.
void CopyCompressedBlocks(int format, const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* destination,
                          int destinationWidth, int destinationHeight, bool zeroFill)
{
    int blockWidth = 4, blockHeight = 4, blockBytes;
    if (format == kTexFormatDXT1 || format == kTexFormatETC_RGB4 || format == kTexFormatATC_RGB4)
        blockBytes = 8;
    else if (format == kTexFormatDXT3 || format == kTexFormatDXT5 || format == kTexFormatATC_RGBA8)
        blockBytes = 16;
    else if (format >= 13 && format <= 20)
    {
        // One aligned unit of the format's size table.
        blockWidth = (format == 13 || format == 14 || format == 15 || format == 20) ? 8 : 4;
        blockHeight = (format == 13 || format == 20) ? 8 : 4;
        // Asking for the size of a single unit keeps the byte count in step with ComputeImageSize.
        blockBytes = ComputeImageSize(blockWidth, blockHeight, format);
    }
    else
        return;
    if (source == nullptr || destination == nullptr || sourceWidth <= 0 || sourceHeight <= 0 || destinationWidth <= 0 ||
        destinationHeight <= 0)
        return;
    const int srcBlocksX = (sourceWidth + blockWidth - 1) / blockWidth;
    const int srcBlocksY = (sourceHeight + blockHeight - 1) / blockHeight;
    const int dstBlocksX = (destinationWidth + blockWidth - 1) / blockWidth;
    const int dstBlocksY = (destinationHeight + blockHeight - 1) / blockHeight;
    const size_t srcRowBytes = static_cast<size_t>(srcBlocksX) * blockBytes;
    const size_t dstRowBytes = static_cast<size_t>(dstBlocksX) * blockBytes;
    // For DXT1 from 8 x 8 to 16 x 16, the source has 2 rows of 16 bytes and the destination 4 rows
    // of 32. Rows 0 and 1 receive 16 bytes each; zeroFill clears their other halves and rows 2 and
    // 3, which otherwise keep their old content.
    const size_t copyBytes = std::min(srcRowBytes, dstRowBytes);
    for (int by = 0; by < dstBlocksY; ++by)
    {
        uint8_t* out = destination + by * dstRowBytes;
        if (by < srcBlocksY)
        {
            memcpy(out, source + by * srcRowBytes, copyBytes);
            if (zeroFill)
                memset(out + copyBytes, 0, dstRowBytes - copyBytes);
        }
        else if (zeroFill)
            memset(out, 0, dstRowBytes);
    }
}
