/*
 * Turns light, ambient and fog settings into the state and built-in vectors that the generated
 * fixed-function programs read. Lights are moved to eye space with the view matrix current at the
 * time of the call, so that matrix has to be set first. SetLight fills one light's vectors but
 * leaves the light count alone; DisableLights sets the count and blanks the emulated lights from
 * there up. Fog is only recorded in the device's parameters here, with no vector written.
 */
#include "Runtime/GfxDevice/opengles20/Private/LightingGLES20.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/Private/BuiltinVectorsGLES20.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"

namespace
{
int FindEmulationVector(const char* name)
{
    // Stays -1 unless the lookup stores an index, and SetBuiltinVectorGLES20 skips negative
    // indices, so a missing name costs a write and nothing else.
    int index = -1;
    FindBuiltinVector(name, &index);
    return index;
}
}

EmulationVectorsGLES20::EmulationVectorsGLES20()
{
    char name[64];
    for (int i = 0; i < kMaxEmulatedLightsGLES20; ++i)
    {
        snprintf(name, sizeof(name), "vorna_LightColor%d", i);
        lightColor[i] = FindEmulationVector(name);
        snprintf(name, sizeof(name), "vorna_LightPosition%d", i);
        lightPosition[i] = FindEmulationVector(name);
        snprintf(name, sizeof(name), "glstate_light%d_spotDirection", i);
        spotDirection[i] = FindEmulationVector(name);
        snprintf(name, sizeof(name), "vorna_LightAtten%d", i);
        lightAtten[i] = FindEmulationVector(name);
    }
    materialEmission = FindEmulationVector("_glesFrontMaterial.emission");
    materialAmbient = FindEmulationVector("_glesFrontMaterial.ambient");
    materialDiffuse = FindEmulationVector("_glesFrontMaterial.diffuse");
    materialSpecular = FindEmulationVector("_glesFrontMaterial.specular");
    materialShininess = FindEmulationVector("_glesFrontMaterial.shininess");
    fogColor = FindEmulationVector("_glesFogColor");
    fogParams = FindEmulationVector("_glesFogParams");
    alphaReference = FindEmulationVector("_glesAlphaTestReference");
    ffColor = FindEmulationVector("_glesFFColor");
    envColor0 = FindEmulationVector("_glesTextureEnvColor0");
    scale = FindEmulationVector("vorna_Scale");
}

// The name lookups run once, on the first call; later calls return the same table.
const EmulationVectorsGLES20& EmulationVectorsGLES20::Get()
{
    static EmulationVectorsGLES20 vectors;
    return vectors;
}

LightingGLES20::LightingGLES20(GfxDeviceGLES20& device) : m_Device(device)
{
}

void LightingGLES20::SetLight(int light, const VertexLightDesc& data)
{
    // The smaller of the device limit and the four emulated lights bounds the index, which
    // protects the per-light arrays; lights beyond it are silently ignored.
    if (light < 0 || light >= std::min(gGraphicsCaps.maxLights, kMaxEmulatedLightsGLES20))
        return;
    m_Device.m_State.lightTypes[light] = data.type;
    BuiltinParamValues& values = m_Device.m_BuiltinParamValues;
    const EmulationVectorsGLES20& v = EmulationVectorsGLES20::Get();
    const Matrix4x4f& view = m_Device.m_State.matrices.view;

    // A spot angle of zero or less marks a light without a cone, which gets a fixed direction
    // along z.
    if (data.spotAngle <= 0.0f)
        SetBuiltinVectorGLES20(values, v.spotDirection[light], 0.0f, 0.0f, 1.0f, 0.0f);
    else
    {
        // Negated so the vector points from the lit scene back towards the light, then rotated
        // without translation.
        const Vector3f d = view.MultiplyVector3(Vector3f(-data.spotDirection[0], -data.spotDirection[1], -data.spotDirection[2]));
        SetBuiltinVectorGLES20(values, v.spotDirection[light], d.x, d.y, d.z, 0.0f);
    }

    if (data.type == kLightDirectional)
    {
        // For a directional light, position holds a direction. It is negated and only rotated, and
        // w = 0 marks it as a direction, while the other types store a transformed point with w =
        // 1.
        const Vector3f d = view.MultiplyVector3(Vector3f(-data.position[0], -data.position[1], -data.position[2]));
        SetBuiltinVectorGLES20(values, v.lightPosition[light], d.x, d.y, d.z, 0.0f);
    }
    else
    {
        const Vector3f p = view.MultiplyPoint3(Vector3f(data.position[0], data.position[1], data.position[2]));
        SetBuiltinVectorGLES20(values, v.lightPosition[light], p.x, p.y, p.z, 1.0f);
    }

    SetBuiltinVectorGLES20(values, v.lightColor[light], data.color);

    if (data.spotAngle <= 0.0f)
        SetBuiltinVectorGLES20(values, v.lightAtten[light], -1.0f, 1.0f, data.quadAtten, 0.0f);
    else
    {
        // Spot angle in degrees to radians. For 90 degrees, cosHalf is cos 45 = 0.707 and the
        // cosine of the quarter angle is cos 22.5 = 0.924, so the stored scale is 1 / 0.217, about
        // 4.6.
        const float a = data.spotAngle / 360.0f * 2.0f * 3.1415927f;
        const float cosHalf = cosf(a / 2.0f);
        const float difference = cosf(a / 4.0f) - cosHalf;
        // For a very narrow cone both cosines can round to the same value; the scale then falls
        // back to 1 instead of dividing by zero.
        SetBuiltinVectorGLES20(values, v.lightAtten[light], cosHalf, difference != 0.0f ? 1.0f / difference : 1.0f,
                               data.quadAtten, 0.0f);
    }
}

void LightingGLES20::DisableLights(int startLight)
{
    GLES20StateCache& s = m_Device.m_State;
    // Clamped to 0 through maxLights. With startLight 2 and at least two lights supported, the
    // count becomes 2 and lights 2 and 3 are blanked below.
    s.lightCount = std::max(std::min(startLight, gGraphicsCaps.maxLights), 0);
    const EmulationVectorsGLES20& v = EmulationVectorsGLES20::Get();
    for (int i = s.lightCount; i < kMaxEmulatedLightsGLES20; ++i)
    {
        // Black colour removes the light's contribution, while the position is left a valid unit
        // direction rather than a zero vector. Spot direction and attenuation keep their old
        // values.
        SetBuiltinVectorGLES20(m_Device.m_BuiltinParamValues, v.lightColor[i], 0.0f, 0.0f, 0.0f, 0.0f);
        SetBuiltinVectorGLES20(m_Device.m_BuiltinParamValues, v.lightPosition[i], 0.0f, 0.0f, 1.0f, 0.0f);
    }
}

// Keeps the colour in two places, the state cache and the built-in vector at its fixed index, so
// both have to change together.
void LightingGLES20::SetAmbient(const float ambient[4])
{
    CopyColorGLES20(m_Device.m_State.ambient, ambient);
    SetBuiltinVectorGLES20(m_Device.m_BuiltinParamValues, kVecLightModelAmbient, ambient[0], ambient[1], ambient[2],
                           ambient[3]);
}

void LightingGLES20::EnableFog(const FogParams& fog)
{
    m_Device.m_FogParams = fog;
}

void LightingGLES20::DisableFog()
{
    FogParams& fog = m_Device.m_FogParams;
    // Fog that is already off is left untouched. Otherwise only mode and density are reset, and
    // the remaining fog parameters keep their last values.
    if (fog.mode != kFogDisabled)
    {
        fog.mode = kFogDisabled;
        fog.density = 0.0f;
    }
}
