#include "Runtime/GfxDevice/opengles20/TexturesGLES20.h"

#include <string.h>

#include <algorithm>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/TextureFormatsGLES20.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const char* const kTexturesSource = "Runtime/GfxDevice/opengles20/TexturesGLES20";

void LogTextureError(const std::string& message, int line)
{
    LogMessageString(message, 0, kTexturesSource, line, kError);
}

// One level in the form GL is handed: the source itself, converted, or decoded; null when the
// level has no decoder.
const uint8_t* PrepareLevel(const uint8_t* src, int width, int height, int srcFormat, int uploadFormat, bool decompress,
                            UploadScratchGLES& scratch)
{
    if (decompress)
    {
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
        if (srcFormat == kTexFormatDXT3 || srcFormat == kTexFormatDXT5)
        {
            ConsolePrintf("swapping DXT channels\n");
            for (int i = 0; i < width * height; ++i)
            {
                uint8_t* p = out + size_t(i) * 4;
                std::swap(p[0], p[3]);
                std::swap(p[1], p[2]);
            }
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

// False ends the upload ("Format not supported").
bool SendLevel(GLenum target, int level, int width, int height, int uploadFormat, bool uploadCompressed, const uint8_t* data,
               int compressedLine, int plainLine)
{
    if (uploadCompressed)
    {
        int internalFormat = 0, size = 0;
        GetCompressedImageSizeGLES20(uploadFormat, width, height, internalFormat, size);
        if (internalFormat < 1)
        {
            if (compressedLine > 0)
                LogTextureError(Format("Format not supported: %u!", unsigned(uploadFormat)), compressedLine);
            return compressedLine <= 0;
        }
        gGL.glCompressedTexImage2D(target, level, GLenum(internalFormat), width, height, 0, size, data);
        return true;
    }
    const TextureFormatGLES20 form = GetTextureFormatGLES20(uploadFormat);
    if (form.internalFormat < 1)
    {
        if (plainLine > 0)
            LogTextureError(Format("Format not supported: %u!", unsigned(uploadFormat)), plainLine);
        return plainLine <= 0;
    }
    gGL.glTexImage2D(target, level, form.internalFormat, width, height, 0, GLenum(form.format), GLenum(form.type), data);
    return true;
}
}

int GetTextureUploadFormatGLES20(int format, bool& outUploadCompressed, bool& outDecompress)
{
    const TextureFormatGLES20 form = GetTextureFormatGLES20(format);
    return ChooseUploadFormatGLES(format, form.internalFormat, form.fallback, outUploadCompressed, outDecompress);
}

void UploadTexture2DGLES20(TextureID texture, TextureDimension dimension, const uint8_t* srcData, int srcSize,
                           int width, int height, int format, int mipCount, uint32_t, int skipMipLevels)
{
    if (dimension != kTexDim2D)
    {
        LogTextureError(Format("Incorrect texture dimension! (dimension = %d)", int(dimension)), 226);
        return;
    }
    if (mipCount < 1 || width < 1 || height < 1)
    {
        LogTextureError(Format("Texture upload of %dx%d with %d mip levels has nothing to send", width, height, mipCount), __LINE__);
        return;
    }
    bool uploadCompressed = false, decompress = false;
    const int uploadFormat = GetTextureUploadFormatGLES20(format, uploadCompressed, decompress);
    GetGfxDeviceGLES20().SetTexture(0, texture, kTexDim2D);
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const int lastLevel = mipCount - 1;
    const int baseLevel = std::max(std::min(lastLevel, skipMipLevels), 0);
    if (gGraphicsCaps.hasMipMaxLevel)
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, lastLevel);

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
            LogTextureError(Format("Texture data ends inside mip level %d (%d bytes given)", level, srcSize), __LINE__);
            if (gGraphicsCaps.hasMipMaxLevel && lastSent >= 0)
                gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, lastSent);
            return;
        }
        const uint8_t* levelData = data;
        data += levelSize;
        remaining -= levelSize;
        if (level < baseLevel || w > gGraphicsCaps.maxTextureSize || h > gGraphicsCaps.maxTextureSize)
            continue;
        const uint8_t* sent = PrepareLevel(levelData, w, h, format, uploadFormat, decompress, scratch);
        if (sent == nullptr)
            continue;
        if (!SendLevel(GL_TEXTURE_2D, level - baseLevel, w, h, uploadFormat, uploadCompressed, sent, 329, 342))
            return;
        lastSent = level - baseLevel;
    }
}

void UploadTextureSubData2DGLES20(TextureID texture, const uint8_t* srcData, int mipLevel, int x, int y,
                                  int width, int height, int format)
{
    bool uploadCompressed = false, decompress = false;
    const int uploadFormat = GetTextureUploadFormatGLES20(format, uploadCompressed, decompress);
    GetGfxDeviceGLES20().SetTexture(0, texture, kTexDim2D);
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (srcData == nullptr || width <= 0 || height <= 0)
        return;
    if (uploadCompressed)
    {
        int internalFormat = 0, size = 0;
        GetCompressedImageSizeGLES20(uploadFormat, width, height, internalFormat, size);
        if (internalFormat > 0)
            gGL.glCompressedTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, GLenum(internalFormat), size, srcData);
        return;
    }
    UploadScratchGLES scratch;
    const uint8_t* sent = PrepareLevel(srcData, width, height, format, uploadFormat, decompress, scratch);
    const TextureFormatGLES20 form = GetTextureFormatGLES20(uploadFormat);
    if (sent == nullptr || form.internalFormat < 1)
        return;
    gGL.glTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, GLenum(form.format), GLenum(form.type), sent);
}

void UploadTextureCubeGLES20(TextureID texture, const uint8_t* srcData, int faceDataSize, int size, int format, int mipCount)
{
    bool uploadCompressed = false, decompress = false;
    const int uploadFormat = GetTextureUploadFormatGLES20(format, uploadCompressed, decompress);
    GetGfxDeviceGLES20().SetTexture(0, texture, kTexDimCUBE);
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (srcData == nullptr || size < 1)
        return;
    UploadScratchGLES scratch;
    for (int face = 0; face < 6; ++face)
    {
        const uint8_t* data = srcData + size_t(face) * size_t(std::max(faceDataSize, 0));
        for (int level = 0; level < mipCount; ++level)
        {
            const int s = std::max(size >> std::min(level, 31), 1);
            const uint8_t* levelData = data;
            data += ComputeImageSize(s, s, format);
            const uint8_t* sent = PrepareLevel(levelData, s, s, format, uploadFormat, decompress, scratch);
            if (sent == nullptr)
                continue;
            SendLevel(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, level, s, s, uploadFormat, uploadCompressed, sent, 0, 0);
        }
    }
}

bool ReadbackImageGLES20(ImageRef& image, int x, int y, int width, int height, int destX, int destY)
{
    if (image.GetFormat() == kTexFormatARGB4444)
        return false;
    const TextureFormatGLES20 form = GetTextureFormatGLES20(image.GetFormat());
    return ReadbackIntoImageGLES(image, x, y, width, height, destX, destY, form.format, form.type, kTexturesSource);
}
