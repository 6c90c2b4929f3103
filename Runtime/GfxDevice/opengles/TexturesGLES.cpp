#include "Runtime/GfxDevice/opengles/TexturesGLES.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"
#include "Runtime/GfxDevice/opengles/TextureUploadGLES.h"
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

// The level as GL is handed it; null for a compressed format that has no decoder here.
const uint8_t* PrepareDecodableLevel(const uint8_t* src, int width, int height, int srcFormat, int uploadFormat, bool decompress,
                                     UploadScratchGLES& scratch)
{
    if (decompress && !HasDecoderGLES(srcFormat))
        return nullptr;
    return PrepareLevelGLES(src, width, height, srcFormat, uploadFormat, decompress, scratch);
}

const UploadLogLinesGLES kUploadLinesGLES = {kTexturesSourceGLES, 111, 116, 142};

// One 2D upload's levels in the upload format's GL form.
struct LevelUploadGLES
{
    int format;
    int uploadFormat;
    bool uploadCompressed;
    bool decompress;
    int highestGLLevel;
    TextureFormatGLES form;

    static const uint8_t* Prepare(void* context, const uint8_t* src, int width, int height, UploadScratchGLES& scratch)
    {
        const LevelUploadGLES& u = *static_cast<const LevelUploadGLES*>(context);
        return PrepareDecodableLevel(src, width, height, u.format, u.uploadFormat, u.decompress, scratch);
    }

    static SendLevelResultGLES Send(void* context, const uint8_t* data, int glLevel, int width, int height, size_t size)
    {
        const LevelUploadGLES& u = *static_cast<const LevelUploadGLES*>(context);
        if (glLevel > u.highestGLLevel)
            return kLevelSkippedGLES;
        if (u.form.internalFormat < 1)
        {
            LogTextureErrorGLES(Format("Format not supported: %d!", u.uploadFormat), 160);
            return kUploadEndedGLES;
        }
        if (u.uploadCompressed)
            gGL.glCompressedTexImage2D(GL_TEXTURE_2D, glLevel, GLenum(u.form.internalFormat), width, height, 0, GLsizei(size), data);
        else
            gGL.glTexImage2D(GL_TEXTURE_2D, glLevel, u.form.internalFormat, width, height, 0, GLenum(u.form.format),
                             GLenum(u.form.type), data);
        return kLevelSentGLES;
    }
};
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
                         int width, int height, int format, int mipCount, uint32_t, int skipMipLevels)
{
    if (!CheckUpload2DGLES(dimension, width, height, mipCount, kUploadLinesGLES))
        return;
    LevelUploadGLES upload;
    upload.format = format;
    upload.uploadCompressed = false;
    upload.decompress = false;
    upload.uploadFormat = GetTextureUploadFormatGLES(format, upload.uploadCompressed, upload.decompress);
    BindForUploadGLES(texture);
    upload.highestGLLevel = int(logf(float(std::max(gGraphicsCaps.maxTextureSize, 1))) / logf(2.0f));
    upload.form = GetTextureFormatGLES(upload.uploadFormat);
    UploadMipLevels2DGLES(srcData, srcSize, width, height, format, mipCount, skipMipLevels, kUploadLinesGLES,
                          MipLevelSenderGLES{LevelUploadGLES::Prepare, LevelUploadGLES::Send, &upload});
}

void UploadTextureSubData2DGLES(TextureID texture, const uint8_t* srcData, int mipLevel, int x, int y,
                                int width, int height, int format)
{
    bool uploadCompressed = false, decompress = false;
    const int uploadFormat = GetTextureUploadFormatGLES(format, uploadCompressed, decompress);
    BindForUploadGLES(texture);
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
    const uint8_t* sent = PrepareDecodableLevel(srcData, width, height, format, uploadFormat, false, scratch);
    gGL.glTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, GLenum(form.format), GLenum(form.type), sent);
}

bool ReadbackImageGLES(ImageRef& image, int x, int y, int width, int height, int destX, int destY)
{
    const TextureFormatGLES form = GetTextureFormatGLES(image.GetFormat());
    return ReadbackIntoImageGLES(image, x, y, width, height, destX, destY, form.format, form.type, kTexturesSourceGLES);
}
