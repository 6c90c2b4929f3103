#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Runtime/Math/Color.h"

// What a texture's image holds, read once after it is loaded.
namespace TextureImageChecks
{
// The side of mip level `level` of a side of `size` texels.
inline int MipSize(int size, int level)
{
    return std::max(size >> std::min(level, 31), 1);
}

bool FirstLevelOpaque(const uint8_t* data, int format, int width, int height);
// The colour of a texel as the device samples it; false for formats read otherwise.
bool TexelColor(const uint8_t* texel, int format, ColorRGBA32& color);
// The first level's counts of texels with alpha above 0 below and left of each corner; empty for
// large textures and formats without alpha.
std::vector<uint16_t> MakeClearMap(const uint8_t* data, int format, int width, int height);
// Whether every texel of the levels holds the same colour.
bool LevelsOfOneColor(const uint8_t* data, int format, int width, int height, int levels, ColorRGBA32& color);
// The largest rectangle of texels of one colour in the first level (columns box[0]..box[2] - 1,
// rows box[1]..box[3] - 1 from the bottom) and its colour; false for formats read otherwise and
// images of more than kPlainBoxTexels texels.
const int kPlainBoxTexels = 1 << 18;
bool LargestOneColorBox(const uint8_t* data, int format, int width, int height, int box[4], ColorRGBA32& color);
// Whether the first and the last column of the image hold the same texels, and so do its first
// and its last row.
bool OppositeEdgesEqual(const uint8_t* data, int bpp, int width, int height);
} // namespace TextureImageChecks
