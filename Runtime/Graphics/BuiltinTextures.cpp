/*
 * Builds small textures in memory with per-texel fill functions, uploads them and binds some of
 * them to named shader properties. InitializeBuiltinTextures drives the work: a Create function
 * makes a hidden texture, has FillImages call the fill for every base-level texel, and uploads the
 * result, after which Bind ties it to a property name. Textures that code asks for directly are
 * kept in file-level variables behind the getters, which have nothing useful to return until
 * initialization has run.
 */
#include "Runtime/Graphics/BuiltinTextures.h"

#include <math.h>
#include <string>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/Private/LightAttenuation.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/TexEnv.h"

namespace
{
const int kBuiltinHideFlags = 13;

bool s_Initialized = false;
// Held by instance ID: an engine clean-up destroys them with every other object.
PPtr<Texture2D> s_WhiteTexture;
PPtr<Texture2D> s_AttenuationTexture;
PPtr<Texture2D> s_SpotCookie;
TextureID s_BlackTextureID;
TextureID s_Default2DID;
TextureID s_Default3DID;
TextureID s_DefaultCubeID;
// Seeded with a constant, so the first initialization of every run produces the same rotations; a
// later one carries on from where the sequence stopped.
Rand s_RotationRandom(0);

void SetRGBA(uint8_t* pixel, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    pixel[0] = r;
    pixel[1] = g;
    pixel[2] = b;
    pixel[3] = a;
}

void FillWhite(uint8_t* p, int, int, int, int) { SetRGBA(p, 255, 255, 255, 255); }
void FillBlack(uint8_t* p, int, int, int, int) { SetRGBA(p, 0, 0, 0, 0); }
void FillRed(uint8_t* p, int, int, int, int) { SetRGBA(p, 255, 0, 0, 0); }
void FillGray(uint8_t* p, int, int, int, int) { SetRGBA(p, 127, 127, 127, 127); }
void FillBump(uint8_t* p, int, int, int, int) { SetRGBA(p, 127, 127, 255, 127); }
void FillDefault(uint8_t* p, int, int, int, int) { SetRGBA(p, 128, 128, 128, 128); }
void FillGreyRamp(uint8_t* p, int x, int, int, int) { SetRGBA(p, (uint8_t)x, (uint8_t)x, (uint8_t)x, (uint8_t)x); }

uint8_t UnitToByte(float value)
{
    value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    return (uint8_t)(value * 255.0f + 0.5f);
}

// Packs the 2x2 rotation matrix (cos, -sin, sin, cos) into the four channels, mapping -1..1 to
// 0..255. Angle 0 gives 255, 128, 128, 255; value * 2 - 1 undoes the packing.
void FillRandomRotation(uint8_t* p, int, int, int, int)
{
    // Keeps 23 random bits and divides by 2^23, which gives a fraction in [0, 1) that a float
    // holds exactly, then scales it to a full turn.
    const float angle = (float)(s_RotationRandom.Get() & 0x7FFFFF) * (1.0f / 8388608.0f) * 2.0f * (float)M_PI;
    const float c = cosf(angle), s = sinf(angle);
    SetRGBA(p, UnitToByte(0.5f * c + 0.5f), UnitToByte(0.5f - 0.5f * s), UnitToByte(0.5f * s + 0.5f), UnitToByte(0.5f * c + 0.5f));
}

// Slices 0 to 7 set as many texels as their number, in the order kOrder ranks them. Slices 8 to 15
// are the inverse of slices 7 to 0, so slice 8 sets 9 texels and slice 15 all 16; no slice sets
// exactly 8.
void FillDitherMask(uint8_t* p, int x, int y, int z, int)
{
    static const int kOrder[16] = { 0, 9, 3, 9, 9, 4, 9, 7, 2, 9, 1, 9, 9, 6, 9, 5 };
    const int slice = z < 8 ? z : 15 - z;
    const bool set = kOrder[y * 4 + x] < slice;
    *p = (set != (z >= 8)) ? 255 : 0;
}

// x / 1024 stops at 1023 / 1024, so the table does not sample the falloff at exactly 1. The texel
// size picks the encoding: two bytes, low byte first, or a single byte.
void FillAttenuation(uint8_t* p, int x, int, int, int bytesPerPixel)
{
    const float a = GetLightAttenuation((float)x / 1024.0f);
    if (bytesPerPixel == 2)
    {
        const uint16_t value = (uint16_t)floorf(a * 65535.0f + 0.5f);
        p[0] = (uint8_t)(value & 0xFF);
        p[1] = (uint8_t)(value >> 8);
    }
    else
        *p = (uint8_t)floorf(a * 255.0f + 0.5f);
}

// Falls from 255 at texel (32, 32) to 0 at a distance of 32 texels, linearly in the squared
// distance: at (16, 32) d2 is 0.25 and the texel is 191. Outside the circle 1 - d2 would be
// negative, so 0 is written instead.
void FillRoundFalloff(uint8_t* p, int x, int y, int, int)
{
    const float dx = (x - 32.0f) / 32.0f, dy = (y - 32.0f) / 32.0f;
    const float d2 = dx * dx + dy * dy;
    *p = d2 <= 1.0f ? (uint8_t)((1.0f - d2) * 255.0f + 0.5f) : 0;
}

// Hide flags and anisotropy are set after Reset, so its defaults cannot replace them. The caller
// still has to run InitTexture before filling pixels.
template<class T>
T* CreateHiddenTexture()
{
    T* texture = static_cast<T*>(Object::CreateObjectByClassID(T::GetClassIDStatic(), 0, kMemTexture, CreateAndRegister));
    texture->Reset();
    texture->SetHideFlags(kBuiltinHideFlags);
    texture->GetSettings().m_Aniso = 0;
    return texture;
}

// Works on raw bytes, so the fill must write exactly bpp bytes per texel. Stops at the first image
// without data and leaves the remaining ones untouched.
void FillImages(Texture2D& texture, int depth, BuiltinTextureFill* fill)
{
    const int bpp = GetBytesPerPixel(texture.GetTextureFormat());
    const int width = texture.GetDataWidth(), height = texture.GetDataHeight();
    for (int z = 0; z < depth; z++)
    {
        uint8_t* data = texture.GetRawImageData(z);
        if (data == nullptr)
            return;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                fill(data + ((size_t)y * width + x) * bpp, x, y, z, bpp);
    }
}

// The texture goes to the built-in texture property and its texel-size vector.
void Bind(Texture& texture, const char* name)
{
    int textureIndex = -1, vectorIndex = -1;
    if (!FindBuiltinTexture(name, &textureIndex))
        return;
    if (!FindBuiltinVector((std::string(name) + "_TexelSize").c_str(), &vectorIndex))
        vectorIndex = -1;
    if (TexEnv* env = GetGfxDevice().GetBuiltinParamValues().GetTexEnvParam(textureIndex))
        env->SetTextureAndTexelSize(&texture, nullptr, vectorIndex);
}
} // namespace

Texture2D* CreateBuiltinTexture2D(int width, int height, int format, BuiltinTextureFill* fill, bool mipMap)
{
    Texture2D* texture = CreateHiddenTexture<Texture2D>();
    texture->InitTexture(width, height, format, mipMap ? Texture2D::kMipMapFlag : 0, 1);
    FillImages(*texture, 1, fill);
    if (mipMap)
        texture->UpdateImageDataWithMips();
    else
        texture->UpdateImageData();
    return texture;
}

Texture3D* CreateBuiltinTexture3D(int width, int height, int depth, int format, BuiltinTextureFill* fill)
{
    Texture3D* texture = CreateHiddenTexture<Texture3D>();
    texture->InitTexture(width, height, format, 0, depth);
    FillImages(*texture, depth, fill);
    // A device without volume textures would only report that it cannot take the upload.
    if (gGraphicsCaps.has3DTextures)
        texture->UpdateImageData();
    return texture;
}

Cubemap* CreateBuiltinCubemap(int size, int format, BuiltinTextureFill* fill)
{
    Cubemap* texture = CreateHiddenTexture<Cubemap>();
    texture->InitTexture(size, size, format, 0, 6);
    FillImages(*texture, 6, fill);
    texture->UpdateImageData();
    return texture;
}

void InitializeBuiltinTextures()
{
    // The white texture stands for the whole set: if it no longer resolves, everything is created
    // and bound again.
    if (s_Initialized && s_WhiteTexture.Resolve() != nullptr)
        return;
    s_Initialized = true;

    Texture2D* white = CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, FillWhite, false);
    s_WhiteTexture = white;
    Bind(*white, "white");

    Texture2D* black = CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, FillBlack, false);
    s_BlackTextureID = black->GetTextureID();
    for (const char* name : { "black", "lightmap", "vorna_Lightmap", "vorna_LightmapInd", "vorna_LightmapThird" })
        Bind(*black, name);

    Bind(*CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, FillRed, true), "red");

    Texture2D* gray = CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, FillGray, false);
    Bind(*gray, "gray");
    Bind(*gray, "grey");

    Bind(*CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, FillBump, false), "bump");

    Texture2D* ramp = CreateBuiltinTexture2D(256, 2, kTexFormatRGBA32, FillGreyRamp, false);
    ramp->SetWrapMode(kTexWrapClamp);
    Bind(*ramp, "grayscaleRamp");
    Bind(*ramp, "greyscaleRamp");

    Bind(*CreateBuiltinTexture2D(16, 16, kTexFormatRGBA32, FillRandomRotation, false), "vorna_RandomRotation16");

    Texture3D* dither = CreateBuiltinTexture3D(4, 4, 16, kTexFormatAlpha8, FillDitherMask);
    dither->SetFilterMode(kTexFilterNearest);
    Bind(*dither, "_DitherMaskLOD");

    // Eight bits hold 256 levels for 1024 texels, so the 16-bit format is used where the device
    // supports it; FillAttenuation follows the choice through bytesPerPixel.
    const int attenuationFormat = gGraphicsCaps.supportsTextureFormat[kTexFormatAlpha16] ? kTexFormatAlpha16 : kTexFormatAlpha8;
    Texture2D* attenuation = CreateBuiltinTexture2D(1024, 1, attenuationFormat, FillAttenuation, false);
    attenuation->SetWrapMode(kTexWrapClamp);
    s_AttenuationTexture = attenuation;

    Texture2D* spotCookie = CreateBuiltinTexture2D(64, 64, kTexFormatAlpha8, FillRoundFalloff, false);
    spotCookie->SetWrapMode(kTexWrapClamp);
    s_SpotCookie = spotCookie;

    s_Default2DID = CreateBuiltinTexture2D(16, 16, kTexFormatRGBA32, FillDefault, false)->GetTextureID();
    // Without the capability the ID keeps its default-constructed value, which
    // GetBuiltinDefaultTextureID then returns for that dimension.
    if (gGraphicsCaps.has3DTextures)
        s_Default3DID = CreateBuiltinTexture3D(1, 1, 1, kTexFormatRGBA32, FillDefault)->GetTextureID();
    if (gGraphicsCaps.hasCubeMaps)
        s_DefaultCubeID = CreateBuiltinCubemap(1, kTexFormatRGBA32, FillDefault)->GetTextureID();
}

Texture2D* GetWhiteTexture()
{
    return s_WhiteTexture.Resolve();
}

TextureID GetBlackTextureID()
{
    return s_BlackTextureID;
}

Texture2D* GetAttenuationTexture()
{
    return s_AttenuationTexture.Resolve();
}

Texture2D* GetDefaultSpotCookie()
{
    return s_SpotCookie.Resolve();
}

TextureID GetBuiltinDefaultTextureID(int dimension)
{
    switch (dimension)
    {
        case kTexDim2D:
        case kTexDimAny:
            return s_Default2DID;
        case kTexDim3D:
            return s_Default3DID;
        case kTexDimCUBE:
            return s_DefaultCubeID;
        default:
            return TextureID();
    }
}
