/*
 * Maps texture format numbers to what the GL upload calls take, and works out how many bytes a
 * compressed level occupies. Both functions are plain switches without state, so a new format
 * usually needs a case in each if it is compressed.
 */
#include "Runtime/GfxDevice/GLESCore/TextureFormatsGLES.h"

#include <algorithm>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

namespace
{
const int kNone = -1;

// The fallback defaults to RGBA32; the forms for 8 and 9 name a different one.
TextureFormatGLES Form(int internalFormat, int format, int type, int fallback = kTexFormatRGBA32)
{
    return TextureFormatGLES{internalFormat, format, type, fallback};
}
}

TextureFormatGLES GetTextureFormatGLES(int textureFormat, bool bgraInternal)
{
    switch (textureFormat)
    {
    case 1: return Form(GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE);
    case 2: return Form(GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4);
    case 3: return Form(GL_RGB, GL_RGB, GL_UNSIGNED_BYTE);
    case 4: return Form(GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE);
    case 5: return Form(kNone, kNone, kNone);
    case 7: return Form(GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
    case 8: return Form(kNone, kNone, kNone, kTexFormatRGB24);
    case 9: return Form(kNone, kNone, kNone, kTexFormatAlpha8);
    // Compressed uploads pass GL an internal format but no pixel format or type, hence kNone for
    // those two.
    case 10: return Form(GL_COMPRESSED_RGB_S3TC_DXT1_EXT, kNone, kNone);
    case 11: return Form(GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, kNone, kNone);
    case 12: return Form(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, kNone, kNone);
    case 30: return Form(GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, kNone, kNone);
    case 31: return Form(GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, kNone, kNone);
    case 32: return Form(GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, kNone, kNone);
    case 33: return Form(GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, kNone, kNone);
    case 34: return Form(GL_ETC1_RGB8_OES, kNone, kNone);
    case 35:
    case 36: return Form(kNone, kNone, kNone);
    // Without the BGRA extension the texture is converted to RGBA32.
    case 37: return Form(bgraInternal ? GL_BGRA_EXT : GL_RGBA, GL_BGRA_EXT, GL_UNSIGNED_BYTE);
    default: return Form(0, 0, 0);
    }
}

bool GetCompressedLevelSizeGLES(int textureFormat, int width, int height, int& outSize)
{
    // Sides round up to whole 4x4 blocks: a 5x5 level has 2 * 2 = 4 blocks, 32 bytes at 8 bytes a
    // block or 64 at 16.
    const int blocks = ((width + 3) / 4) * ((height + 3) / 4);
    switch (textureFormat)
    {
    case 10:
    case 34:
    case 35:
        outSize = blocks * 8;
        return true;
    case 11:
    case 12:
    case 36:
        outSize = blocks * 16;
        return true;
    case 30:
    case 31:
        // PVRTC has a minimum data size: at 2 bits a pixel, a 4x4 level counts as 16x8, which is
        // 256 bits or 32 bytes. The 4-bit case below reaches the same 32 bytes from 8x8.
        outSize = (std::max(width, 16) * std::max(height, 8) * 2 + 7) / 8;
        return true;
    case 32:
    case 33:
        outSize = (std::max(width, 8) * std::max(height, 8) * 4 + 7) / 8;
        return true;
    default:
        return false;
    }
}
