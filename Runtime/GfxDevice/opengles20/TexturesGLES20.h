#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"

class ImageRef;

// The format GL is handed for a texture format: the format itself when GL takes it, else its
// fallback (compressed formats are then decompressed, and the console says so).
int GetTextureUploadFormatGLES20(int format, bool& outUploadCompressed, bool& outDecompress);

// Levels are read only within srcSize bytes: the first level that does not fit ends the upload.
void UploadTexture2DGLES20(TextureID texture, TextureDimension dimension, const uint8_t* srcData, int srcSize,
                           int width, int height, int format, int mipCount, uint32_t uploadFlags, int skipMipLevels);
void UploadTextureSubData2DGLES20(TextureID texture, const uint8_t* srcData, int mipLevel, int x, int y,
                                  int width, int height, int format);
void UploadTextureCubeGLES20(TextureID texture, const uint8_t* srcData, int faceDataSize, int size, int format, int mipCount);
// Rows bottom-up as GL gives them; false for a format it cannot hold or a rectangle that does not fit.
bool ReadbackImageGLES20(ImageRef& image, int x, int y, int width, int height, int destX, int destY);
