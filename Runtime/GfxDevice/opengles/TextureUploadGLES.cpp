/*
 * Sends 2D texture data to GL one mip level at a time. An upload is checked and its texture bound,
 * then the level loop walks the source bytes and passes each usable level through the sender's
 * prepare and send callbacks. PrepareLevelGLES does the decoding or format conversion for a level,
 * in scratch memory shared by the whole upload. Levels lie one after another in the source without
 * padding, so the walk depends on computing each level's exact size.
 */
#include "Runtime/GfxDevice/opengles/TextureUploadGLES.h"

#include <string.h>

#include <algorithm>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

void BindForUploadGLES(TextureID texture)
{
    GetGfxDevice().SetTexture(0, texture, kTexDim2D);
    // Rows are tightly packed. With GL's default alignment of 4, a 5-pixel row of 3-byte pixels
    // would be read as 16 bytes instead of 15 and the image would slant.
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// False means that the problem has been logged and nothing should be sent. The caller supplies the
// source name and line numbers for the log.
bool CheckUpload2DGLES(TextureDimension dimension, int width, int height, int mipCount, const UploadLogLinesGLES& lines)
{
    if (dimension != kTexDim2D)
    {
        LogMessageString(Format("Incorrect texture dimension! (dimension = %d)", int(dimension)), 0, lines.source,
                         lines.wrongDimension, kError);
        return false;
    }
    if (mipCount < 1 || width < 1 || height < 1)
    {
        LogMessageString(Format("Texture upload of %dx%d with %d mip levels has nothing to send", width, height, mipCount), 0,
                         lines.source, lines.nothingToSend, kError);
        return false;
    }
    return true;
}

// The result is either src itself or memory inside scratch, so the caller must not free it and has
// to use it before the scratch is filled again. Null means that decoding failed.
const uint8_t* PrepareLevelGLES(const uint8_t* src, int width, int height, int srcFormat, int uploadFormat, bool decompress,
                                UploadScratchGLES& scratch)
{
    if (decompress)
    {
        // Compressed data comes in whole blocks, so a 2x1 level is decoded as 4x4 and cut down
        // afterwards.
        const int decodedWidth = std::max(width, 4);
        const int decodedHeight = std::max(height, 4);
        uint8_t* out = scratch.Get(size_t(ComputeImageSize(decodedWidth, decodedHeight, uploadFormat)));
        if (!DecodeCompressedImage(srcFormat, width, height, src, decodedWidth, decodedHeight, out))
            return nullptr;
        // GL reads width-wide rows: levels narrower than a block are packed down.
        if (decodedWidth != width)
        {
            const int bpp = GetBytesPerPixel(uploadFormat);
            // For width 2 at 4 bytes a pixel, row 1 moves from byte 16 to byte 8. Row 0 is already
            // in place, rising order keeps unread rows intact, and memmove is needed because at
            // width 3 the two ranges overlap.
            for (int row = 1; row < height; ++row)
                memmove(out + size_t(row) * width * bpp, out + size_t(row) * decodedWidth * bpp, size_t(width) * bpp);
        }
        return out;
    }
    if (uploadFormat != srcFormat)
    {
        uint8_t* out = scratch.Get(size_t(ComputeImageSize(width, height, uploadFormat)));
        ImageRef source(width, height, ComputeRowBytes(width, srcFormat), srcFormat, const_cast<uint8_t*>(src));
        ImageRef destination(width, height, ComputeRowBytes(width, uploadFormat), uploadFormat, out);
        destination.BlitImage(source, kImageBlitCopy);
        return out;
    }
    return src;
}

void UploadMipLevels2DGLES(const uint8_t* srcData, int srcSize, int width, int height, int format, int mipCount,
                           int skipMipLevels, const UploadLogLinesGLES& lines, const MipLevelSenderGLES& sender)
{
    const int lastLevel = mipCount - 1;
    // Clamped so that at least the last level remains: with 5 levels, skipping 7 gives base level
    // 4, and a negative skip gives 0.
    const int baseLevel = std::max(std::min(lastLevel, skipMipLevels), 0);
    if (gGraphicsCaps.hasMipMaxLevel)
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, lastLevel);

    UploadScratchGLES scratch;
    const uint8_t* data = srcData;
    // Null data or a size of zero or less counts as no bytes, so the first level is reported as
    // truncated and nothing is read.
    size_t remaining = srcData != nullptr && srcSize > 0 ? size_t(srcSize) : 0;
    int lastSent = -1;
    for (int level = 0; level <= lastLevel; ++level)
    {
        // Shifting a 32-bit int by 32 or more is undefined, hence the cap at 31. Sizes stop at 1:
        // width 8 at level 5 shifts to 0 and becomes 1.
        const int w = std::max(width >> std::min(level, 31), 1);
        const int h = std::max(height >> std::min(level, 31), 1);
        const size_t levelSize = size_t(ComputeImageSize(w, h, format));
        if (levelSize > remaining)
        {
            LogMessageString(Format("Texture data ends inside mip level %d (%d bytes given)", level, srcSize), 0, lines.source,
                             lines.dataEndsInside, kError);
            // Lowers the top level to the last one GL received, so sampling does not wait for
            // levels that will not come.
            if (gGraphicsCaps.hasMipMaxLevel && lastSent >= 0)
                gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, lastSent);
            return;
        }
        const uint8_t* levelData = data;
        // Advances before the tests below, because a level that is not sent still occupies its
        // bytes in the source.
        data += levelSize;
        remaining -= levelSize;
        if (level < baseLevel || w > gGraphicsCaps.maxTextureSize || h > gGraphicsCaps.maxTextureSize)
            continue;
        const uint8_t* sent = sender.prepare(sender.context, levelData, w, h, scratch);
        // A level that can't be prepared is left out on its own; the following levels are still
        // tried.
        if (sent == nullptr)
            continue;
        // GL levels count from the first one kept: with base level 2, source level 2 is sent as
        // level 0. The size passed is that of the source data, not of a decoded or converted copy.
        const SendLevelResultGLES result = sender.send(sender.context, sent, level - baseLevel, w, h, levelSize);
        if (result == kUploadEndedGLES)
            return;
        if (result == kLevelSentGLES)
            lastSent = level - baseLevel;
    }
}
