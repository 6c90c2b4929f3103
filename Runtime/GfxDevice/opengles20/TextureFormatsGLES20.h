#pragma once

// The GL form of a texture format on ES 2.0: -1 where GL has no form of it, all 0 for a format
// not used with GL; fallback is the format an unsupported one is converted to.
struct TextureFormatGLES20
{
    int internalFormat;
    int format;
    int type;
    int fallback;
};

// Out-of-range formats give the all-zero form with fallback 4.
TextureFormatGLES20 GetTextureFormatGLES20(int textureFormat);

// The GL internal format and byte size of one image level of a compressed format; for other
// formats the size is left unchanged and the internal format is that of GetTextureFormatGLES20.
void GetCompressedImageSizeGLES20(int textureFormat, int width, int height, int& outInternalFormat, int& outSize);
