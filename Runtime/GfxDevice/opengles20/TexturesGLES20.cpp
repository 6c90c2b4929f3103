#include "Runtime/GfxDevice/opengles20/TexturesGLES20.h"

#include <string.h>

#include <algorithm>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/TextureUploadGLES.h"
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

// One level in the form GL is handed; decoded DXT3 and DXT5 levels have their channels swapped.
const uint8_t* PrepareLevel(const uint8_t* src, int width, int height, int srcFormat, int uploadFormat, bool decompress,
                            UploadScratchGLES& scratch)
{
    const uint8_t* prepared = PrepareLevelGLES(src, width, height, srcFormat, uploadFormat, decompress, scratch);
    if (decompress && prepared != nullptr && (srcFormat == kTexFormatDXT3 || srcFormat == kTexFormatDXT5))
    {
        ConsolePrintf("swapping DXT channels\n");
        // A decoded level lives in the upload's scratch buffer.
        uint8_t* out = const_cast<uint8_t*>(prepared);
        for (int i = 0; i < width * height; ++i)
        {
            uint8_t* p = out + size_t(i) * 4;
            std::swap(p[0], p[3]);
            std::swap(p[1], p[2]);
        }
    }
    return prepared;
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

const UploadLogLinesGLES kUploadLines = {kTexturesSource, 226, 114, 138};

// One 2D upload's levels in the upload format.
struct LevelUpload
{
    int format;
    int uploadFormat;
    bool uploadCompressed;
    bool decompress;

    static const uint8_t* Prepare(void* context, const uint8_t* src, int width, int height, UploadScratchGLES& scratch)
    {
        const LevelUpload& u = *static_cast<const LevelUpload*>(context);
        return PrepareLevel(src, width, height, u.format, u.uploadFormat, u.decompress, scratch);
    }

    static SendLevelResultGLES Send(void* context, const uint8_t* data, int glLevel, int width, int height, size_t)
    {
        const LevelUpload& u = *static_cast<const LevelUpload*>(context);
        if (!SendLevel(GL_TEXTURE_2D, glLevel, width, height, u.uploadFormat, u.uploadCompressed, data, 329, 342))
            return kUploadEndedGLES;
        return kLevelSentGLES;
    }
};
}

int GetTextureUploadFormatGLES20(int format, bool& outUploadCompressed, bool& outDecompress)
{
    const TextureFormatGLES20 form = GetTextureFormatGLES20(format);
    return ChooseUploadFormatGLES(format, form.internalFormat, form.fallback, outUploadCompressed, outDecompress);
}

void UploadTexture2DGLES20(TextureID texture, TextureDimension dimension, const uint8_t* srcData, int srcSize,
                           int width, int height, int format, int mipCount, uint32_t, int skipMipLevels)
{
    if (!CheckUpload2DGLES(dimension, width, height, mipCount, kUploadLines))
        return;
    LevelUpload upload;
    upload.format = format;
    upload.uploadCompressed = false;
    upload.decompress = false;
    upload.uploadFormat = GetTextureUploadFormatGLES20(format, upload.uploadCompressed, upload.decompress);
    BindForUploadGLES(texture);
    UploadMipLevels2DGLES(srcData, srcSize, width, height, format, mipCount, skipMipLevels, kUploadLines,
                          MipLevelSenderGLES{LevelUpload::Prepare, LevelUpload::Send, &upload});
}

void UploadTextureSubData2DGLES20(TextureID texture, const uint8_t* srcData, int mipLevel, int x, int y,
                                  int width, int height, int format)
{
    bool uploadCompressed = false, decompress = false;
    const int uploadFormat = GetTextureUploadFormatGLES20(format, uploadCompressed, decompress);
    BindForUploadGLES(texture);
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
