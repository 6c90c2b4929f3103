#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

class Texture2D;
class Texture3D;
class Cubemap;

// Writes the texel at (x, y) of image z; pixel points at its bytesPerPixel bytes.
typedef void BuiltinTextureFill(uint8_t* pixel, int x, int y, int z, int bytesPerPixel);

// Creates the engine's built-in textures and binds them to the device's built-in properties;
// later calls do nothing while they exist (an engine clean-up destroys them).
void InitializeBuiltinTextures();

Texture2D* GetWhiteTexture();
TextureID GetBlackTextureID();
Texture2D* GetAttenuationTexture();
Texture2D* GetDefaultSpotCookie();
// The stand-in texture of a dimension (2, 3, 4 or 5); none where it does not exist.
TextureID GetBuiltinDefaultTextureID(int dimension);

// Hidden textures, filled row by row from the bottom and uploaded.
Texture2D* CreateBuiltinTexture2D(int width, int height, int format, BuiltinTextureFill* fill, bool mipMap);
Texture3D* CreateBuiltinTexture3D(int width, int height, int depth, int format, BuiltinTextureFill* fill);
Cubemap* CreateBuiltinCubemap(int size, int format, BuiltinTextureFill* fill);
