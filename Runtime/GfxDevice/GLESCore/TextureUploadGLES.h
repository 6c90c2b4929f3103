#pragma once

// The 2D upload both GL ES devices walk: the argument checks, the upload format, each level's form,
// the GL calls and the mip-level walk within the data given.

#include <stddef.h>
#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"

class ImageRef;
class UploadScratchGLES;

// False, with an error logged, for a texture that is not 2D or has no level or pixel to send.
// The 2D texture bound to unit 0 of the current device, rows read byte-aligned.
void BindForUploadGLES(TextureID texture);

bool CheckUpload2DGLES(TextureDimension dimension, int width, int height, int mipCount);

// The level as GL is handed it: the source, converted, or decoded (levels narrower than a block
// packed down to width-wide rows); null when decoding fails.
const uint8_t* PrepareLevelGLES(const uint8_t* src, int width, int height, int srcFormat, int uploadFormat, bool decompress,
                                UploadScratchGLES& scratch);

enum SendLevelResultGLES
{
    kLevelSentGLES,
    kLevelSkippedGLES,
    kUploadEndedGLES,
};

// One device's part of a level: its form of the level (null skips it) and the GL call that sends
// it as GL level glLevel.
struct MipLevelSenderGLES
{
    const uint8_t* (*prepare)(void* context, const uint8_t* src, int width, int height, UploadScratchGLES& scratch);
    SendLevelResultGLES (*send)(void* context, const uint8_t* data, int glLevel, int width, int height, size_t size);
    void* context;
};

// Sends the levels from skipMipLevels (at most the last) on, reading only within srcSize bytes:
// the first level that does not fit ends the upload with an error, and the max level is then
// the last one sent. Levels larger than the caps allow are skipped.
void UploadMipLevels2DGLES(const uint8_t* srcData, int srcSize, int width, int height, int format, int mipCount,
                           int skipMipLevels, const MipLevelSenderGLES& sender);

// What one device's texture uploads do their own way.
struct TextureUploadRulesGLES
{
    // GL keeps a BGRA texture as BGRA (else as RGBA).
    bool bgraInternal;
    // 2D levels from GL level log2(max texture size) + 1 on are skipped.
    bool capsGLLevels;
    // Compressed and decoded rectangles are sent (else left out).
    bool sendsCompressedRectangles;
    // GL's byte size of a compressed level rather than the larger of that and its size in the source data.
    bool compressedSizeFromFormat;
    // The level as the device hands it to GL (null skips it): PrepareLevelGLES and the device's own steps.
    const uint8_t* (*prepare)(const uint8_t* src, int width, int height, int srcFormat, int uploadFormat, bool decompress,
                              UploadScratchGLES& scratch);
};

// The format GL is handed: the format itself when GL takes it, else its fallback (compressed
// formats are then decompressed, and the console says so).
int GetTextureUploadFormatWithGLES(const TextureUploadRulesGLES& rules, int format, bool& outUploadCompressed, bool& outDecompress);

// Sends one prepared level to target; false ends the upload (a format GL has no form of, logged
// where logUnsupported). sourceSize is the level's size in the source data; a compressed level
// holding less than GL's whole blocks goes zero-padded.
bool SendTextureLevelGLES(const TextureUploadRulesGLES& rules, unsigned target, int level, int width, int height, int uploadFormat,
                          bool uploadCompressed, const uint8_t* data, size_t sourceSize, bool logUnsupported);

// Levels are read only within srcSize bytes: the first level that does not fit ends the upload.
void UploadTexture2DWithGLES(const TextureUploadRulesGLES& rules, TextureID texture, TextureDimension dimension,
                             const uint8_t* srcData, int srcSize, int width, int height, int format, int mipCount,
                             int skipMipLevels);
void UploadTextureSubData2DWithGLES(const TextureUploadRulesGLES& rules, TextureID texture, const uint8_t* srcData, int mipLevel,
                                    int x, int y, int width, int height, int format);
// Rows bottom-up as GL gives them; false for a format it cannot hold or a rectangle outside the image.
bool ReadbackImageWithGLES(const TextureUploadRulesGLES& rules, ImageRef& image, int x, int y, int width, int height, int destX,
                           int destY);
