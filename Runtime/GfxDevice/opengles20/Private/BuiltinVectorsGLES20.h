#pragma once

#include <string.h>

#include "Runtime/GfxDevice/BuiltinParamValues.h"

// Built-in vector indices the device writes at fixed places.
enum
{
    kVecLightModelAmbient = 16,
    kVecFFColor = 79,
    kVecTextureEnvColor0 = 80,
    kVecMaterialEmission = 88,
    kVecMaterialAmbient = 89,
    kVecMaterialDiffuse = 90,
    kVecMaterialSpecular = 91,
    kVecMaterialShininess = 92,
    kVecAlphaTestReference = 93,
    kVecFogColor = 94,
    kVecFogParams = 95,
};

// The lights the generated fixed-function programs emulate.
const int kMaxEmulatedLightsGLES20 = 4;

// The built-in vectors of the fixed-function emulation, found by name once (-1 where the table has none).
struct EmulationVectorsGLES20
{
    EmulationVectorsGLES20();
    static const EmulationVectorsGLES20& Get();

    int lightColor[kMaxEmulatedLightsGLES20];
    int lightPosition[kMaxEmulatedLightsGLES20];
    int spotDirection[kMaxEmulatedLightsGLES20];
    int lightAtten[kMaxEmulatedLightsGLES20];
    int materialEmission, materialAmbient, materialDiffuse, materialSpecular, materialShininess;
    int fogColor, fogParams, alphaReference, ffColor, envColor0, scale;
};

// Writes a built-in vector; an index below 0 (a name the table lacks) writes nothing.
inline void SetBuiltinVectorGLES20(BuiltinParamValues& values, int index, float x, float y, float z, float w)
{
    if (index >= 0)
        values.SetVectorParam(index, Vector4f(x, y, z, w));
}

inline void SetBuiltinVectorGLES20(BuiltinParamValues& values, int index, const float v[4])
{
    SetBuiltinVectorGLES20(values, index, v[0], v[1], v[2], v[3]);
}

inline void CopyColorGLES20(float out[4], const float in[4])
{
    memcpy(out, in, sizeof(float) * 4);
}
