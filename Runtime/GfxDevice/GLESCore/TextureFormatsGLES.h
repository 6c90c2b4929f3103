#pragma once

// The GL form of a texture format on either GL ES: -1 where GL has no form of it, all 0 for a
// format not used with GL; fallback is the format an unsupported one is converted to.
struct TextureFormatGLES
{
    int internalFormat;
    int format;
    int type;
    int fallback;
};

// Out-of-range formats give the all-zero form with fallback 4. With the BGRA extension ES 1.1
// keeps a BGRA texture as BGRA (bgraInternal); ES 2.0 keeps it as RGBA.
TextureFormatGLES GetTextureFormatGLES(int textureFormat, bool bgraInternal);

// The byte size of one image level of a compressed format as GL reads it; false, and no size, for
// the other formats.
bool GetCompressedLevelSizeGLES(int textureFormat, int width, int height, int& outSize);
