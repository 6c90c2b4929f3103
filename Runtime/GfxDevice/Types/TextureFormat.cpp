/*
 * Computes how many bytes texture data takes from its size and numeric format id. The image and
 * mip chain functions share one 64-bit routine, which picks a block rule or a bytes-per-pixel
 * rule, and their results are capped at INT_MAX before narrowing to int. Everything works from
 * arguments and constant tables, so no order of calls matters.
 */
#include "Runtime/GfxDevice/Types/TextureFormat.h"

#include <limits.h>

#include <algorithm>

#include "Runtime/Utilities/BitUtility.h"

namespace
{
// Indexed by format ids 0 to 9; the bounds check in GetBytesPerPixel follows the table's length.
const int kBytesPerPixel[] = {0, 1, 2, 3, 4, 4, 16, 2, 3, 2};

struct BlockAlignment
{
    int64_t width;
    int64_t height;
    int64_t bitsPerPixel;
};

// Formats 13-20.
const BlockAlignment kBlockAlignments[] = {
    {8, 8, 4}, {8, 4, 8}, {8, 4, 8}, {4, 4, 16}, {4, 4, 16}, {4, 4, 16}, {4, 4, 32}, {8, 8, 4},
};

int64_t RoundUp(int64_t v, int64_t multiple)
{
    // Integer division drops the remainder, so 10 with multiple 8 gives 17 / 8 * 8 = 16.
    return (v + multiple - 1) / multiple * multiple;
}

int64_t ImageSize64(int64_t w, int64_t h, int format)
{
    // Partial 4x4 blocks count whole: a 5x5 DXT1 image has 2 * 2 blocks, 32 bytes.
    const int64_t blocks = ((w + 3) / 4) * ((h + 3) / 4);
    switch (format)
    {
    case kTexFormatDXT1:
    case kTexFormatATC_RGB4:
        return blocks * 8;
    case kTexFormatDXT3:
    case kTexFormatDXT5:
    case kTexFormatATC_RGBA8:
        return blocks * 16;
    case kTexFormatPVRTC_RGB4:
    case kTexFormatPVRTC_RGBA4:
        // Sides below 8 count as 8, so a 2x2 level still takes 8 * 8 * 4 / 8 = 32 bytes.
        return (std::max<int64_t>(w, 8) * std::max<int64_t>(h, 8) * 4 + 7) / 8;
    case kTexFormatPVRTC_RGB2:
    case kTexFormatPVRTC_RGBA2:
        return (std::max<int64_t>(w, 16) * std::max<int64_t>(h, 8) * 2 + 7) / 8;
    case kTexFormatETC_RGB4:
        return (std::max<int64_t>(w, 4) * std::max<int64_t>(h, 4) * 4 + 7) / 8;
    case 38:
    case 39:
    case 40:
        return 0;
    default:
        break;
    }
    if (format >= 13 && format <= 20)
    {
        const BlockAlignment& a = kBlockAlignments[format - 13];
        return RoundUp(w, a.width) * RoundUp(h, a.height) * a.bitsPerPixel / 8;
    }
    return w * GetBytesPerPixel(format) * h;
}

int ClampToInt(int64_t v)
{
    return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}
}

bool IsCompressedTextureFormat(int format)
{
    return (format >= 10 && format <= 20) || (format >= 30 && format <= 36) || (format >= 38 && format <= 40);
}

bool IsValidTextureFormat(int format)
{
    return (format >= 1 && format <= 20) || (format >= 30 && format <= 40);
}

int GetBytesPerPixel(int format)
{
    // Id 37 lies past the table's end, so it needs its answer before the range check.
    if (format == kTexFormatBGRA32)
        return 4;
    if (format < 0 || format >= static_cast<int>(sizeof(kBytesPerPixel) / sizeof(kBytesPerPixel[0])))
        return 0;
    return kBytesPerPixel[format];
}

int ComputeRowBytes(int width, int format)
{
    return ClampToInt(static_cast<int64_t>(width) * GetBytesPerPixel(format));
}

int ComputeImageSize(int width, int height, int format)
{
    return ClampToInt(ImageSize64(std::max(width, 0), std::max(height, 0), format));
}

int ComputeMipChainSize(int width, int height, int format, int levels)
{
    if (levels <= 0 || width <= 0 || height <= 0)
        return 0;
    int64_t total = 0;
    for (int i = 0; i < levels; ++i)
    {
        // Shifting a 32-bit int by 32 or more is undefined, hence the cap; levels past the
        // smallest count as 1x1.
        const int shift = std::min(i, 31);
        total += ImageSize64(std::max(width >> shift, 1), std::max(height >> shift, 1), format);
        // Stopping here keeps the final cast in range.
        if (total > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(total);
}

int ComputeMipChainSize(int width, int height, int format)
{
    return ComputeMipChainSize(width, height, format, CalculateMipMapCount(width, height, 1));
}

int CalculateMipMapCount(int width, int height, int depth)
{
    const int largest = std::max(std::max(width, height), depth);
    // A negative side would become a huge unsigned number, so it is raised to 0 first.
    return HighestBit(static_cast<uint32_t>(std::max(largest, 0))) + 1;
}

int GetDecodeBlockSize(int format)
{
    switch (format)
    {
    case kTexFormatDXT1:
    case kTexFormatDXT3:
    case kTexFormatDXT5:
    case 20:
    case kTexFormatETC_RGB4:
    case kTexFormatATC_RGB4:
    case kTexFormatATC_RGBA8:
        return 4;
    case kTexFormatPVRTC_RGB2:
    case kTexFormatPVRTC_RGBA2:
        return 16;
    case kTexFormatPVRTC_RGB4:
    case kTexFormatPVRTC_RGBA4:
        return 8;
    default:
        return 1;
    }
}
