/*
 * Sends 2D images to GL by a device's rules, turning the source format into one GL accepts on the
 * way. UploadTexture2DWithGLES checks the arguments, chooses the upload format, binds the texture
 * and passes a LevelUploadGLES to UploadMipLevels2DGLES, which steps through the source bytes and
 * calls back to prepare and send the levels. Rectangles share the format choice and the
 * preparation but skip the walk. The GL calls here address the bound texture and take no name, so
 * binding has to come first.
 */
#include "Runtime/GfxDevice/GLESCore/TextureUploadGLES.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#include <algorithm>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GLESCore/TextureFormatsGLES.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

void BindForUploadGLES(TextureID texture)
{
    GetGfxDevice().SetTexture(0, texture, kTexDim2D);
    // Rows are packed without padding. With GL's default alignment of 4, a row of three GL_RGB
    // byte pixels, 9 bytes, would be read as 12 and the image would shear.
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

bool CheckUpload2DGLES(TextureDimension dimension, int width, int height, int mipCount)
{
    if (dimension != kTexDim2D)
    {
        ErrorString(Format("Incorrect texture dimension! (dimension = %d)", int(dimension)));
        return false;
    }
    if (mipCount < 1 || width < 1 || height < 1)
    {
        ErrorString(Format("Texture upload of %dx%d with %d mip levels has nothing to send", width, height, mipCount));
        return false;
    }
    return true;
}

// The result is either src itself or memory held by scratch, so both have to stay alive until GL
// has read the level.
const uint8_t* PrepareLevelGLES(const uint8_t* src, int width, int height, int srcFormat, int uploadFormat, bool decompress,
                                UploadScratchGLES& scratch)
{
    if (decompress)
    {
        // The decoder gets room for at least one whole 4x4 block, so a 2x1 level is decoded into a
        // 4x4 image.
        const int decodedWidth = std::max(width, 4);
        const int decodedHeight = std::max(height, 4);
        uint8_t* out = scratch.Get(size_t(ComputeImageSize(decodedWidth, decodedHeight, uploadFormat)));
        if (!DecodeCompressedImage(srcFormat, width, height, src, decodedWidth, decodedHeight, out))
            return nullptr;
        // GL reads width-wide rows: levels narrower than a block are packed down.
        if (decodedWidth != width)
        {
            const int bpp = GetBytesPerPixel(uploadFormat);
            // Row 0 is already in place. Going upwards is safe because a row moves towards the
            // start, over data already moved; memmove is needed since a row can overlap its own
            // target, as with width 3, where row 1 moves from pixel 4 to pixel 3.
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
                           int skipMipLevels, const MipLevelSenderGLES& sender)
{
    const int lastLevel = mipCount - 1;
    // Clamps the skip count to existing levels: with 5 levels, a skip of 9 starts at level 4 and a
    // negative skip at level 0.
    const int baseLevel = std::max(std::min(lastLevel, skipMipLevels), 0);
    if (gGraphicsCaps.hasMipMaxLevel)
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, lastLevel);

    UploadScratchGLES scratch;
    const uint8_t* data = srcData;
    // Null data or a size of zero or less counts as no bytes, so the walk stops with the error
    // below instead of reading.
    size_t remaining = srcData != nullptr && srcSize > 0 ? size_t(srcSize) : 0;
    int lastSent = -1;
    for (int level = 0; level <= lastLevel; ++level)
    {
        // Sides halve down to 1: a width of 5 gives 5, 2, 1, 1. The shift is held at 31 because
        // shifting a 32-bit int by 32 or more is undefined.
        const int w = std::max(width >> std::min(level, 31), 1);
        const int h = std::max(height >> std::min(level, 31), 1);
        const size_t levelSize = size_t(ComputeImageSize(w, h, format));
        if (levelSize > remaining)
        {
            ErrorString(Format("Texture data ends inside mip level %d (%d bytes given)", level, srcSize));
            // GL treats a mipmapped texture as incomplete while a level up to the max level is
            // missing, so the limit is pulled back to what arrived.
            if (gGraphicsCaps.hasMipMaxLevel && lastSent >= 0)
                gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, lastSent);
            return;
        }
        // The cursor moves on before the skip checks, because a level that isn't sent still takes
        // up its bytes in the source.
        const uint8_t* levelData = data;
        data += levelSize;
        remaining -= levelSize;
        if (level < baseLevel || w > gGraphicsCaps.maxTextureSize || h > gGraphicsCaps.maxTextureSize)
            continue;
        const uint8_t* sent = sender.prepare(sender.context, levelData, w, h, scratch);
        if (sent == nullptr)
            continue;
        // GL levels count from baseLevel: with a skip of 2, source level 2 becomes GL level 0.
        const SendLevelResultGLES result = sender.send(sender.context, sent, level - baseLevel, w, h, levelSize);
        if (result == kUploadEndedGLES)
            return;
        if (result == kLevelSentGLES)
            lastSent = level - baseLevel;
    }
}

namespace
{
// One 2D upload's levels in the upload format.
struct LevelUploadGLES
{
    // Borrowed, like the object itself, which sits on the stack of UploadTexture2DWithGLES while
    // the walk uses it as context.
    const TextureUploadRulesGLES* rules;
    int format;
    int uploadFormat;
    bool uploadCompressed;
    bool decompress;
    int highestGLLevel;

    static const uint8_t* Prepare(void* context, const uint8_t* src, int width, int height, UploadScratchGLES& scratch)
    {
        const LevelUploadGLES& u = *static_cast<const LevelUploadGLES*>(context);
        return u.rules->prepare(src, width, height, u.format, u.uploadFormat, u.decompress, scratch);
    }

    static SendLevelResultGLES Send(void* context, const uint8_t* data, int glLevel, int width, int height, size_t size)
    {
        const LevelUploadGLES& u = *static_cast<const LevelUploadGLES*>(context);
        // Skipping lets the walk carry on and leaves its record of the last level sent unchanged,
        // whereas ending would stop it.
        if (glLevel > u.highestGLLevel)
            return kLevelSkippedGLES;
        if (!SendTextureLevelGLES(*u.rules, GL_TEXTURE_2D, glLevel, width, height, u.uploadFormat, u.uploadCompressed, data, size,
                                  true))
            return kUploadEndedGLES;
        return kLevelSentGLES;
    }
};

// The compressed level as GL reads it, outSize bytes. GL reads whole blocks: a level whose source
// holds fewer bytes (ETC sides that are not multiples of 4) is copied into scratch, zero-padded.
const uint8_t* CompressedLevelData(const TextureUploadRulesGLES& rules, int format, int width, int height, const uint8_t* data,
                                   size_t sourceSize, UploadScratchGLES& scratch, GLsizei& outSize)
{
    int blockSize = 0;
    // Formats without a block size are passed on as they are, with a size of 0 or the source size
    // depending on the rules.
    if (!GetCompressedLevelSizeGLES(format, width, height, blockSize))
    {
        outSize = rules.compressedSizeFromFormat ? 0 : GLsizei(sourceSize);
        return data;
    }
    // By format, the size is exactly what GL computes, even if the source holds more; otherwise
    // the larger of the two wins.
    const size_t size = rules.compressedSizeFromFormat ? size_t(blockSize) : std::max(size_t(blockSize), sourceSize);
    outSize = GLsizei(size);
    if (size <= sourceSize)
        return data;
    // A 6x6 level of format 34 needs 4 blocks, 32 bytes; if the source holds 18, they are copied
    // and 14 zero bytes follow. The result then lives in scratch, which must outlast the GL call.
    uint8_t* padded = scratch.Get(size);
    memcpy(padded, data, sourceSize);
    memset(padded + sourceSize, 0, size - sourceSize);
    return padded;
}
}

int GetTextureUploadFormatWithGLES(const TextureUploadRulesGLES& rules, int format, bool& outUploadCompressed, bool& outDecompress)
{
    // SendTextureLevelGLES looks up the chosen format again, so it has to be given the same rules
    // as this call.
    const TextureFormatGLES form = GetTextureFormatGLES(format, rules.bgraInternal);
    return ChooseUploadFormatGLES(format, form.internalFormat, form.fallback, outUploadCompressed, outDecompress);
}

bool SendTextureLevelGLES(const TextureUploadRulesGLES& rules, unsigned target, int level, int width, int height, int uploadFormat,
                          bool uploadCompressed, const uint8_t* data, size_t sourceSize, bool logUnsupported)
{
    const TextureFormatGLES form = GetTextureFormatGLES(uploadFormat, rules.bgraInternal);
    // Catches both -1, no GL form, and 0, a format not used with GL. Without logging, the level is
    // dropped quietly and true is returned, so a caller's loop goes on.
    if (form.internalFormat < 1)
    {
        if (!logUnsupported)
            return true;
        ErrorString(Format("Format not supported: %d!", uploadFormat));
        return false;
    }
    if (uploadCompressed)
    {
        UploadScratchGLES scratch;
        GLsizei size = 0;
        const uint8_t* sent = CompressedLevelData(rules, uploadFormat, width, height, data, sourceSize, scratch, size);
        gGL.glCompressedTexImage2D(target, level, GLenum(form.internalFormat), width, height, 0, size, sent);
    }
    else
        gGL.glTexImage2D(target, level, form.internalFormat, width, height, 0, GLenum(form.format), GLenum(form.type), data);
    return true;
}

void UploadTexture2DWithGLES(const TextureUploadRulesGLES& rules, TextureID texture, TextureDimension dimension,
                             const uint8_t* srcData, int srcSize, int width, int height, int format, int mipCount,
                             int skipMipLevels)
{
    if (!CheckUpload2DGLES(dimension, width, height, mipCount))
        return;
    LevelUploadGLES upload;
    upload.rules = &rules;
    upload.format = format;
    upload.uploadCompressed = false;
    upload.decompress = false;
    upload.uploadFormat = GetTextureUploadFormatWithGLES(rules, format, upload.uploadCompressed, upload.decompress);
    BindForUploadGLES(texture);
    // The inner max keeps the logarithm defined when the caps report 0. INT_MAX lifts the limit
    // for devices that don't cap levels.
    upload.highestGLLevel =
        rules.capsGLLevels ? int(logf(float(std::max(gGraphicsCaps.maxTextureSize, 1))) / logf(2.0f)) : INT_MAX;
    UploadMipLevels2DGLES(srcData, srcSize, width, height, format, mipCount, skipMipLevels,
                          MipLevelSenderGLES{LevelUploadGLES::Prepare, LevelUploadGLES::Send, &upload});
}

void UploadTextureSubData2DWithGLES(const TextureUploadRulesGLES& rules, TextureID texture, const uint8_t* srcData, int mipLevel,
                                    int x, int y, int width, int height, int format)
{
    bool uploadCompressed = false, decompress = false;
    const int uploadFormat = GetTextureUploadFormatWithGLES(rules, format, uploadCompressed, decompress);
    // The bind and the unpack alignment take effect even when the rectangle turns out to be empty.
    BindForUploadGLES(texture);
    if (srcData == nullptr || width <= 0 || height <= 0)
        return;
    if ((uploadCompressed || decompress) && !rules.sendsCompressedRectangles)
        return;
    const TextureFormatGLES form = GetTextureFormatGLES(uploadFormat, rules.bgraInternal);
    UploadScratchGLES scratch;
    if (uploadCompressed)
    {
        GLsizei size = 0;
        // No byte count comes with the rectangle, so srcData must hold all of it in the source
        // format. Compressed data goes out as it is, bypassing the device's prepare step.
        const uint8_t* sent = CompressedLevelData(rules, uploadFormat, width, height, srcData,
                                                  size_t(ComputeImageSize(width, height, format)), scratch, size);
        if (form.internalFormat > 0)
            gGL.glCompressedTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, GLenum(form.internalFormat), size, sent);
        return;
    }
    const uint8_t* sent = rules.prepare(srcData, width, height, format, uploadFormat, decompress, scratch);
    if (sent == nullptr || form.internalFormat < 1)
        return;
    gGL.glTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, GLenum(form.format), GLenum(form.type), sent);
}

bool ReadbackImageWithGLES(const TextureUploadRulesGLES& rules, ImageRef& image, int x, int y, int width, int height, int destX,
                           int destY)
{
    // bgraInternal affects the internal format alone, which isn't used here, so format 37 reads
    // back as GL_BGRA_EXT under either setting.
    const TextureFormatGLES form = GetTextureFormatGLES(image.GetFormat(), rules.bgraInternal);
    return ReadbackIntoImageGLES(image, x, y, width, height, destX, destY, form.format, form.type);
}
