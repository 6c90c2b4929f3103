#pragma once

#include <stdint.h>

// Pixel-format ids of texture data, images and uploads; stored as 32-bit integers in files.
enum TextureFormat
{
    kTexFormatAlpha8 = 1,
    kTexFormatARGB4444 = 2,
    kTexFormatRGB24 = 3,
    kTexFormatRGBA32 = 4,
    kTexFormatARGB32 = 5,
    kTexFormatARGBFloat = 6,
    kTexFormatRGB565 = 7,
    kTexFormatRGB24Alt = 8,
    kTexFormatAlpha16 = 9,
    kTexFormatDXT1 = 10,
    kTexFormatDXT3 = 11,
    kTexFormatDXT5 = 12,
    kTexFormatPVRTC_RGB2 = 30,
    kTexFormatPVRTC_RGBA2 = 31,
    kTexFormatPVRTC_RGB4 = 32,
    kTexFormatPVRTC_RGBA4 = 33,
    kTexFormatETC_RGB4 = 34,
    kTexFormatATC_RGB4 = 35,
    kTexFormatATC_RGBA8 = 36,
    kTexFormatBGRA32 = 37,
    kTexFormatTotalCount = 41,
};

// True for the block-compressed formats 10-20, 30-36 and 38-40.
bool IsCompressedTextureFormat(int format);
// Ids 1-20 and 30-40.
bool IsValidTextureFormat(int format);

// 0 for block formats and unknown ids; BGRA32 counts 4.
int GetBytesPerPixel(int format);
int ComputeRowBytes(int width, int format);
// Bytes of one image (one mip level of one face); sizes beyond the int range give INT_MAX.
int ComputeImageSize(int width, int height, int format);
// Bytes of mip levels 0 to levels - 1; the short form takes the whole chain.
int ComputeMipChainSize(int width, int height, int format, int levels);
int ComputeMipChainSize(int width, int height, int format);
// HighestBit of the largest side, plus one: 256x64 has 9 levels, 1x1 one, 0x0 none.
int CalculateMipMapCount(int width, int height, int depth);
// Software decoders work on regions whose sides are multiples of this.
int GetDecodeBlockSize(int format);

// Decodes a whole PVRTC image (formats 30-33) into RGBA32 pixels, rows in the source's order:
// the first min(width, destWidth) x min(height, destHeight) pixels of a destination whose rows
// are destWidth pixels. The source holds ComputeImageSize (width, height, format) bytes. Every
// other format, and a PVRTC block grid that is not a power of two on each side, returns false
// and writes nothing.
bool DecodeCompressedImage(int format, int width, int height, const uint8_t* source,
                           int destWidth, int destHeight, uint8_t* dest);
