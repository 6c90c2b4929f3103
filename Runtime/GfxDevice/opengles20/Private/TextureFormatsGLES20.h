#pragma once

#include "Runtime/GfxDevice/GLESCore/TextureFormatsGLES.h"

// ES 2.0's forms: a BGRA texture is kept as RGBA.
typedef TextureFormatGLES TextureFormatGLES20;

inline TextureFormatGLES20 GetTextureFormatGLES20(int textureFormat)
{
    return GetTextureFormatGLES(textureFormat, false);
}

// The GL internal format and byte size of one image level of a compressed format; for other
// formats the size is left unchanged and the internal format is that of GetTextureFormatGLES20.
inline void GetCompressedImageSizeGLES20(int textureFormat, int width, int height, int& outInternalFormat, int& outSize)
{
    outInternalFormat = GetTextureFormatGLES20(textureFormat).internalFormat;
    GetCompressedLevelSizeGLES(textureFormat, width, height, outSize);
}
