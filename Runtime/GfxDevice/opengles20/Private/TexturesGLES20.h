#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GLESCore/TextureUploadGLES.h"

// The ES 2.0 device's uploads: BGRA kept as RGBA, decoded DXT3 and DXT5 channels swapped, compressed
// rectangles sent, compressed levels sized by their blocks.
extern const TextureUploadRulesGLES kTextureUploadRulesGLES20;

// The format GL is handed for a texture format: the format itself when GL takes it, else its
// fallback (compressed formats are then decompressed, and the console says so).
int GetTextureUploadFormatGLES20(int format, bool& outUploadCompressed, bool& outDecompress);
void UploadTextureCubeGLES20(TextureID texture, const uint8_t* srcData, int faceDataSize, int size, int format, int mipCount);
