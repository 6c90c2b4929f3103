#include "Runtime/GfxDevice/opengles/TexturesGLES.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const char* const kTexturesSourceGLES = "Runtime/GfxDevice/opengles/TexturesGLES";
const int kNoFormGLES = -1;

void LogTextureErrorGLES(const std::string& message, int line)
{
    LogMessageString(message, 0, kTexturesSourceGLES, line, kError);
}

TextureFormatGLES FormGLES(int internalFormat, int format, int type, int fallback = kTexFormatRGBA32)
{
    return TextureFormatGLES{internalFormat, format, type, fallback};
}

bool HasDecoderGLES(int format)
{
    return format >= kTexFormatPVRTC_RGB2 && format <= kTexFormatPVRTC_RGBA4;
}

// The level as GL is handed it: the source, converted, or decoded; null when there is no decoder.
const uint8_t* PrepareLevelGLES(const uint8_t* src, int width, int height, int srcFormat, int uploadFormat, bool decompress,
                                UploadScratchGLES& scratch)
{
    if (decompress)
    {
        if (!HasDecoderGLES(srcFormat))
            return nullptr;
        const int decodedWidth = std::max(width, 4);
        const int decodedHeight = std::max(height, 4);
        uint8_t* out = scratch.Get(size_t(ComputeImageSize(decodedWidth, decodedHeight, uploadFormat)));
        if (!DecodeCompressedImage(srcFormat, width, height, src, decodedWidth, decodedHeight, out))
            return nullptr;
        // GL reads width-wide rows: levels narrower than a block are packed down.
        if (decodedWidth != width)
        {
            const int bpp = GetBytesPerPixel(uploadFormat);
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
}

TextureFormatGLES GetTextureFormatGLES(int textureFormat)
{
    switch (textureFormat)
    {
    case 1: return FormGLES(GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE);
    case 2: return FormGLES(GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4);
    case 3: return FormGLES(GL_RGB, GL_RGB, GL_UNSIGNED_BYTE);
    case 4: return FormGLES(GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE);
    case 5: return FormGLES(kNoFormGLES, kNoFormGLES, kNoFormGLES);
    case 7: return FormGLES(GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
    case 8: return FormGLES(kNoFormGLES, kNoFormGLES, kNoFormGLES, kTexFormatRGB24);
    case 9: return FormGLES(kNoFormGLES, kNoFormGLES, kNoFormGLES, kTexFormatAlpha8);
    case 10: return FormGLES(GL_COMPRESSED_RGB_S3TC_DXT1_EXT, kNoFormGLES, kNoFormGLES);
    case 11: return FormGLES(GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, kNoFormGLES, kNoFormGLES);
    case 12: return FormGLES(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, kNoFormGLES, kNoFormGLES);
    case 30: return FormGLES(GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, kNoFormGLES, kNoFormGLES);
    case 31: return FormGLES(GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, kNoFormGLES, kNoFormGLES);
    case 32: return FormGLES(GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, kNoFormGLES, kNoFormGLES);
    case 33: return FormGLES(GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, kNoFormGLES, kNoFormGLES);
    case 34: return FormGLES(GL_ETC1_RGB8_OES, kNoFormGLES, kNoFormGLES);
    case 35:
    case 36: return FormGLES(kNoFormGLES, kNoFormGLES, kNoFormGLES);
    // With the BGRA extension both sides are BGRA; without it the texture is converted to RGBA32.
    case 37: return FormGLES(GL_BGRA_EXT, GL_BGRA_EXT, GL_UNSIGNED_BYTE);
    default: return FormGLES(0, 0, 0);
    }
}

int GetTextureUploadFormatGLES(int format, bool& outUploadCompressed, bool& outDecompress)
{
    const TextureFormatGLES form = GetTextureFormatGLES(format);
    return ChooseUploadFormatGLES(format, form.internalFormat, form.fallback, outUploadCompressed, outDecompress);
}

void UploadTexture2DGLES(TextureID texture, TextureDimension dimension, const uint8_t* srcData, int srcSize,
                         int width, int height, int format, int mipCount, int skipMipLevels)
{
    if (dimension != kTexDim2D)
    {
        LogTextureErrorGLES(Format("Incorrect texture dimension! (dimension = %d)", int(dimension)), __LINE__);
        return;
    }
    if (mipCount < 1 || width < 1 || height < 1)
    {
        LogTextureErrorGLES(Format("Texture upload of %dx%d with %d mip levels has nothing to send", width, height, mipCount), __LINE__);
        return;
    }
    bool uploadCompressed = false, decompress = false;
    const int uploadFormat = GetTextureUploadFormatGLES(format, uploadCompressed, decompress);
    GetGfxDeviceGLES().SetTexture(0, texture, kTexDim2D);
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const int lastLevel = mipCount - 1;
    const int baseLevel = std::max(std::min(lastLevel, skipMipLevels), 0);
    if (gGraphicsCaps.hasMipMaxLevel)
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, lastLevel);
    const int highestGLLevel = int(logf(float(std::max(gGraphicsCaps.maxTextureSize, 1))) / logf(2.0f));
    const TextureFormatGLES form = GetTextureFormatGLES(uploadFormat);

    UploadScratchGLES scratch;
    const uint8_t* data = srcData;
    size_t remaining = srcData != nullptr && srcSize > 0 ? size_t(srcSize) : 0;
    int lastSent = -1;
    for (int level = 0; level <= lastLevel; ++level)
    {
        const int w = std::max(width >> std::min(level, 31), 1);
        const int h = std::max(height >> std::min(level, 31), 1);
        const size_t levelSize = size_t(ComputeImageSize(w, h, format));
        if (levelSize > remaining)
        {
            LogTextureErrorGLES(Format("Texture data ends inside mip level %d (%d bytes given)", level, srcSize), __LINE__);
            if (gGraphicsCaps.hasMipMaxLevel && lastSent >= 0)
                gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, lastSent);
            return;
        }
        const uint8_t* levelData = data;
        data += levelSize;
        remaining -= levelSize;
        if (level < baseLevel || w > gGraphicsCaps.maxTextureSize || h > gGraphicsCaps.maxTextureSize)
            continue;
        const uint8_t* sent = PrepareLevelGLES(levelData, w, h, format, uploadFormat, decompress, scratch);
        if (sent == nullptr)
            continue;
        const int glLevel = level - baseLevel;
        if (glLevel > highestGLLevel)
            continue;
        if (form.internalFormat < 1)
        {
            LogTextureErrorGLES(Format("Format not supported: %d!", uploadFormat), __LINE__);
            return;
        }
        if (uploadCompressed)
            gGL.glCompressedTexImage2D(GL_TEXTURE_2D, glLevel, GLenum(form.internalFormat), w, h, 0, GLsizei(levelSize), sent);
        else
            gGL.glTexImage2D(GL_TEXTURE_2D, glLevel, form.internalFormat, w, h, 0, GLenum(form.format), GLenum(form.type), sent);
        lastSent = glLevel;
    }
}

void UploadTextureSubData2DGLES(TextureID texture, const uint8_t* srcData, int mipLevel, int x, int y,
                                int width, int height, int format)
{
    bool uploadCompressed = false, decompress = false;
    const int uploadFormat = GetTextureUploadFormatGLES(format, uploadCompressed, decompress);
    GetGfxDeviceGLES().SetTexture(0, texture, kTexDim2D);
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (srcData == nullptr || width <= 0 || height <= 0)
        return;
    // Compressed rectangles have no GL format here.
    if (uploadCompressed || decompress)
        return;
    const TextureFormatGLES form = GetTextureFormatGLES(uploadFormat);
    if (form.internalFormat < 1)
        return;
    if (uploadFormat == format)
    {
        gGL.glTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, GLenum(form.format), GLenum(form.type), srcData);
        return;
    }
    UploadScratchGLES scratch;
    const uint8_t* sent = PrepareLevelGLES(srcData, width, height, format, uploadFormat, false, scratch);
    gGL.glTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, GLenum(form.format), GLenum(form.type), sent);
}

bool ReadbackImageGLES(ImageRef& image, int x, int y, int width, int height, int destX, int destY)
{
    const TextureFormatGLES form = GetTextureFormatGLES(image.GetFormat());
    return ReadbackIntoImageGLES(image, x, y, width, height, destX, destY, form.format, form.type, kTexturesSourceGLES);
}
