#pragma once

// The 2D upload both GL ES devices walk: the argument checks, each level's form and the mip-level
// walk within the data given.

#include <stddef.h>
#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"

class UploadScratchGLES;

// The lines a device's upload messages name as theirs.
struct UploadLogLinesGLES
{
    const char* source;
    int wrongDimension;
    int nothingToSend;
    int dataEndsInside;
};

// False, with an error logged, for a texture that is not 2D or has no level or pixel to send.
// The 2D texture bound to unit 0 of the current device, rows read byte-aligned.
void BindForUploadGLES(TextureID texture);

bool CheckUpload2DGLES(TextureDimension dimension, int width, int height, int mipCount, const UploadLogLinesGLES& lines);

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
                           int skipMipLevels, const UploadLogLinesGLES& lines, const MipLevelSenderGLES& sender);
