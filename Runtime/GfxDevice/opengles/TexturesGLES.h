#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"

class ImageRef;

// The GL form of a texture format on ES 1.1: -1 where GL has no form of it, all 0 for a format
// not used with GL; fallback is the format an unsupported one is converted to.
struct TextureFormatGLES
{
    int internalFormat;
    int format;
    int type;
    int fallback;
};
TextureFormatGLES GetTextureFormatGLES(int textureFormat);

// The format GL is handed: the format itself when GL takes it, else its fallback (compressed
// formats are then decompressed, and the console says so).
int GetTextureUploadFormatGLES(int format, bool& outUploadCompressed, bool& outDecompress);

// Levels are read only within srcSize bytes: the first level that does not fit ends the upload.
// No upload flag applies on ES 1.1.
void UploadTexture2DGLES(TextureID texture, TextureDimension dimension, const uint8_t* srcData, int srcSize,
                         int width, int height, int format, int mipCount, uint32_t uploadFlags, int skipMipLevels);
void UploadTextureSubData2DGLES(TextureID texture, const uint8_t* srcData, int mipLevel, int x, int y,
                                int width, int height, int format);
// Rows bottom-up as GL gives them; false for a format it cannot hold or a rectangle outside the image.
bool ReadbackImageGLES(ImageRef& image, int x, int y, int width, int height, int destX, int destY);
