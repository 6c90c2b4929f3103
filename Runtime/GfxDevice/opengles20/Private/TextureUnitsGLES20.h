#pragma once

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

// The ES 2.0 device's texture units: the textures bound to them, their parameters, bias, texture
// generation and matrices, and the fixed-function combiner stages a pass sets on them.
class TextureUnitsGLES20
{
public:
    explicit TextureUnitsGLES20(GfxDeviceGLES20& device);

    TextureCombinersHandle CreateTextureCombiners(int count, const TextureStage* stages);
    void DeleteTextureCombiners(TextureCombinersHandle& textureCombiners);
    void SetTextureCombiners(TextureCombinersHandle textureCombiners, const Lumaform::PropertySheet* props);
    void SetTexture(int unit, TextureID texture, TextureDimension dim);
    void SetTextureParams(TextureID texture, TextureDimension dim, int filter, int wrap, int anisoLevel, bool hasMipMap);
    void SetTextureBias(int unit, float bias);
    void SetTextureTransform(int unit, int texGen, bool identity, const float matrix[16]);

    // Whether texture generation reads positions or normals (never while a program of the pass's own is active).
    static bool IsPositionRequiredForTexGenUnit(const GLES20StateCache& s, int unit);
    static bool IsNormalRequiredForTexGenUnit(const GLES20StateCache& s, int unit);
    static bool IsPositionRequiredForTexGen(const GLES20StateCache& s);
    static bool IsNormalRequiredForTexGen(const GLES20StateCache& s);

private:
    GfxDeviceGLES20& m_Device;
};
