#include "Runtime/Graphics/Private/TextureImageChecks.h"

#include <string.h>

#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"

namespace TextureImageChecks
{
bool FirstLevelOpaque(const uint8_t* data, int format, int width, int height)
{
    int alphaAt;
    switch (format)
    {
    case kTexFormatRGB24:
    case kTexFormatRGB24Alt:
    case kTexFormatRGB565:
        return true;
    case kTexFormatARGB32: alphaAt = 0; break;
    case kTexFormatRGBA32: alphaAt = 3; break;
    default: return false;
    }
    const size_t texels = (size_t)width * (size_t)height;
    for (size_t i = 0; i < texels; i++)
        if (data[4 * i + alphaAt] != 255)
            return false;
    return true;
}

// The colour of a texel as the device samples it; false for formats read otherwise.
bool TexelColor(const uint8_t* texel, int format, ColorRGBA32& color)
{
    switch (format)
    {
    case kTexFormatRGBA32: color = ColorRGBA32(texel[0], texel[1], texel[2], texel[3]); return true;
    case kTexFormatARGB32: color = ColorRGBA32(texel[1], texel[2], texel[3], texel[0]); return true;
    case kTexFormatBGRA32: color = ColorRGBA32(texel[2], texel[1], texel[0], texel[3]); return true;
    case kTexFormatRGB24: color = ColorRGBA32(texel[0], texel[1], texel[2], 255); return true;
    default: return false;
    }
}

// The first level's counts of texels with alpha above 0 below and left of each corner; empty for
// large textures and formats without alpha.
std::vector<uint16_t> MakeClearMap(const uint8_t* data, int format, int width, int height)
{
    int alphaAt;
    switch (format)
    {
    case kTexFormatARGB32: alphaAt = 0; break;
    case kTexFormatRGBA32:
    case kTexFormatBGRA32: alphaAt = 3; break;
    default: return std::vector<uint16_t>();
    }
    if (data == nullptr || width <= 0 || height <= 0 || width * height > Texture2D::kClearMapTexels)
        return std::vector<uint16_t>();
    const int stride = width + 1;
    std::vector<uint16_t> map((size_t)stride * (height + 1), 0);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            map[(y + 1) * stride + x + 1] = uint16_t((data[4 * (y * width + x) + alphaAt] != 0) + map[y * stride + x + 1] + map[(y + 1) * stride + x] -
                                                     map[y * stride + x]);
    return map;
}

// Whether every texel of the levels holds the same colour.
bool LevelsOfOneColor(const uint8_t* data, int format, int width, int height, int levels, ColorRGBA32& color)
{
    const int bpp = GetBytesPerPixel(format);
    if (data == nullptr || bpp <= 0 || !TexelColor(data, format, color))
        return false;
    size_t bytes = 0;
    for (int level = 0; level < levels; level++)
        bytes += (size_t)ComputeImageSize(MipSize(width, level), MipSize(height, level), format);
    for (size_t at = bpp; at < bytes; at += bpp)
        if (memcmp(data + at, data, bpp) != 0)
            return false;
    return true;
}
bool LargestOneColorBox(const uint8_t* data, int format, int width, int height, int box[4], ColorRGBA32& color)
{
    const int bpp = GetBytesPerPixel(format);
    ColorRGBA32 probe;
    if (data == nullptr || bpp <= 0 || bpp > 4 || width <= 0 || height <= 0 || (size_t)width * (size_t)height > (size_t)kPlainBoxTexels ||
        !TexelColor(data, format, probe))
        return false;
    auto texel = [&](int x, int y) {
        uint32_t v = 0;
        memcpy(&v, data + ((size_t)y * width + x) * bpp, bpp);
        return v;
    };
    // Row by row, each column's count of texels like the row's one in it and in the rows below;
    // the largest rectangle stands on one row over a run of texels of one colour.
    std::vector<int> heights((size_t)width, 0);
    std::vector<int> stack;
    stack.reserve((size_t)width + 1);
    long best = 0;
    for (int y = 0; y < height; y++)
    {
        for (int x = 0; x < width; x++)
            heights[x] = y > 0 && texel(x, y) == texel(x, y - 1) ? heights[x] + 1 : 1;
        for (int start = 0; start < width;)
        {
            int end = start + 1;
            while (end < width && texel(end, y) == texel(start, y))
                end++;
            stack.clear();
            for (int x = start; x <= end; x++)
            {
                const int h = x < end ? heights[x] : 0;
                while (!stack.empty() && heights[stack.back()] >= h)
                {
                    const int top = heights[stack.back()];
                    stack.pop_back();
                    const int left = stack.empty() ? start : stack.back() + 1;
                    if (long(top) * (x - left) > best)
                    {
                        best = long(top) * (x - left);
                        box[0] = left;
                        box[1] = y - top + 1;
                        box[2] = x;
                        box[3] = y + 1;
                    }
                }
                stack.push_back(x);
            }
            start = end;
        }
    }
    return best > 0 && TexelColor(data + ((size_t)box[1] * width + box[0]) * bpp, format, color);
}

// Whether the first and the last column of the image hold the same texels, and so do its first
// and its last row.
bool OppositeEdgesEqual(const uint8_t* data, int bpp, int width, int height)
{
    if (data == nullptr || bpp <= 0)
        return false;
    const size_t row = (size_t)width * bpp;
    if (memcmp(data, data + (size_t)(height - 1) * row, row) != 0)
        return false;
    for (int y = 0; y < height; y++)
        if (memcmp(data + y * row, data + y * row + (size_t)(width - 1) * bpp, bpp) != 0)
            return false;
    return true;
}
} // namespace TextureImageChecks
