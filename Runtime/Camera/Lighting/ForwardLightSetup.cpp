/*
 * Feeds forward lighting to the shaders through the device's built-in parameters, the global
 * shader keywords and the global property sheet. SetupForwardBaseLights writes the ambient
 * harmonics, the vertex lights and the main light; SetupForwardAddLight writes one further light,
 * and both end in SetupPixelLight. All of this state is shared and lasts until overwritten, so
 * each set-up must come before the draws that rely on it.
 */
#include "Runtime/Camera/Lighting/ForwardLightSetup.h"

#include <string.h>

#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"

namespace
{
// An unknown name leaves -1, which SetVector skips, so a missing parameter is not an error.
int VectorIndex(const char* name)
{
    int index = -1;
    FindBuiltinVector(name, &index);
    return index;
}

int MatrixIndex(const char* name)
{
    int index = -1;
    FindBuiltinMatrix(name, &index);
    return index;
}

// Built-in parameter and keyword indices the light set-up writes, looked up once.
struct ForwardLightParams
{
    ForwardLightParams()
    {
        const char* const sh[7] = { "vorna_SHAr", "vorna_SHAg", "vorna_SHAb", "vorna_SHBr", "vorna_SHBg", "vorna_SHBb", "vorna_SHC" };
        for (int i = 0; i < 7; i++)
            shIndex[i] = VectorIndex(sh[i]);
        const char* const position[3] = { "vorna_4LightPosX0", "vorna_4LightPosY0", "vorna_4LightPosZ0" };
        for (int i = 0; i < 3; i++)
            lightPosition[i] = VectorIndex(position[i]);
        lightAtten = VectorIndex("vorna_4LightAtten0");
        const char* const colors[4] = { "vorna_LightColor0", "vorna_LightColor1", "vorna_LightColor2", "vorna_LightColor3" };
        for (int i = 0; i < 4; i++)
            lightColor[i] = VectorIndex(colors[i]);
        worldSpaceLightPos = VectorIndex("_WorldSpaceLightPos0");
        mainLightColor = VectorIndex("_LightColor0");
        lightMatrix = MatrixIndex("_LightMatrix0");
        vertexLightOn = GetShaderKeywordIndex("VERTEXLIGHT_ON");
        // The order must match the numbers GetLightKeyword returns, because SetLightTypeKeyword
        // compares them with positions in this array.
        const char* const types[kLightKeywordCount] = { "SPOT", "DIRECTIONAL", "DIRECTIONAL_COOKIE", "POINT", "POINT_COOKIE" };
        for (int i = 0; i < kLightKeywordCount; i++)
            typeKeywords[i] = GetShaderKeywordIndex(types[i]);
        lightTexture.Init("_LightTexture0");
    }

    int shIndex[7];
    int lightPosition[3];
    int lightAtten;
    int lightColor[4];
    int worldSpaceLightPos;
    int mainLightColor;
    int lightMatrix;
    int vertexLightOn;
    int typeKeywords[kLightKeywordCount];
    FastPropertyName lightTexture;
};

const ForwardLightParams& Params()
{
    static const ForwardLightParams s_Params;
    return s_Params;
}

// Converts only in linear colour space, and leaves alpha as it is.
ColorRGBAf ForwardColorInActiveSpace(const ColorRGBAf& color)
{
    if (GetActiveColorSpace() != kLinearColorSpace)
        return color;
    return ColorRGBAf(GammaToLinearSpace(color.r), GammaToLinearSpace(color.g), GammaToLinearSpace(color.b), color.a);
}

void SetVector(BuiltinParamValues& values, int index, const Vector4f& value)
{
    if (index >= 0)
        values.SetVectorParam(index, value);
}

// Position, matrix, keyword and texture of a per-pixel light; the colour is the caller's.
void SetupPixelLight(GfxDevice& device, const Light& light, const Vector4f& position, const ColorRGBAf& color)
{
    const ForwardLightParams& p = Params();
    BuiltinParamValues& values = device.GetBuiltinParamValues();
    SetVector(values, p.worldSpaceLightPos, position);
    // A light that supplies no matrix leaves the earlier value in place.
    Matrix4x4f matrix;
    if (p.lightMatrix >= 0 && light.GetLightMatrix(matrix))
        values.SetMatrixParam(p.lightMatrix, matrix);
    SetLightTypeKeyword(light.GetLightKeyword());
    SetVector(values, p.mainLightColor, Vector4f(color.r, color.g, color.b, color.a));
    Texture* texture = light.GetLightTexture();
    Lumaform::PropertySheet* globals = GetGlobalPropertySheet();
    if (texture != NULL && globals != NULL)
        globals->SetTexture(p.lightTexture, texture);
}

// The factor -1 turns the light's direction round to point at the light. The w of 0 marks a
// direction, as against the 1 that SetupForwardAddLight gives positions.
Vector4f DirectionTowardLight(const Light& light)
{
    const Vector3f d = light.GetWorldDirection(-1.0f);
    return Vector4f(d.x, d.y, d.z, 0.0f);
}
} // namespace

// Leaves at most one type keyword on; a number outside the array switches all of them off.
void SetLightTypeKeyword(int keyword)
{
    const ForwardLightParams& p = Params();
    for (int i = 0; i < kLightKeywordCount; i++)
    {
        if (i == keyword)
            g_ShaderKeywords.Enable(p.typeKeywords[i]);
        else
            g_ShaderKeywords.Disable(p.typeKeywords[i]);
    }
}

void SetSHConstants(GfxDevice& device, const float* sh)
{
    // Null stands for no ambient light: zeros are written, so the values of an earlier object do
    // not linger.
    static const float kZero[kSHCoefficientFloats] = {};
    const float* c = sh != NULL ? sh : kZero;
    const ForwardLightParams& p = Params();
    BuiltinParamValues& values = device.GetBuiltinParamValues();
    // Each coefficient holds three floats, one per colour channel: coefficient 4 for green is c[4
    // * 3 + 1], or c[13]. Coefficient 6 goes into both vectors of a channel, so its two factors
    // belong together.
    for (int i = 0; i < 3; i++)
    {
        SetVector(values, p.shIndex[i],
                  Vector4f(-0.32573497f * c[3 * 3 + i], -0.32573497f * c[1 * 3 + i], 0.32573497f * c[2 * 3 + i],
                           0.28209478f * c[0 * 3 + i] - 0.07884789f * c[6 * 3 + i]));
        SetVector(values, p.shIndex[3 + i],
                  Vector4f(0.2731371f * c[4 * 3 + i], -0.2731371f * c[5 * 3 + i], 0.23654369f * c[6 * 3 + i], -0.2731371f * c[7 * 3 + i]));
    }
    SetVector(values, p.shIndex[6], Vector4f(0.13656855f * c[8 * 3 + 0], 0.13656855f * c[8 * 3 + 1], 0.13656855f * c[8 * 3 + 2], 1.0f));
}

void SetupForwardBaseLights(GfxDevice& device, const ForwardLightData& data)
{
    const ForwardLightParams& p = Params();
    BuiltinParamValues& values = device.GetBuiltinParamValues();
    SetSHConstants(device, data.sh);

    if (data.vertexLightCount > 0)
    {
        Vector4f posX(0, 0, 0, 0), posY(0, 0, 0, 0), posZ(0, 0, 0, 0), atten(1, 1, 1, 1);
        // The vertex lights follow the per-pixel lights in the same array.
        Light* const* lights = data.GetLights() + data.pixelLightCount;
        const int count = data.vertexLightCount < kMaxForwardVertexLights ? data.vertexLightCount : kMaxForwardVertexLights;
        // All slots are written, the unused ones in black, so lights of an earlier object do not
        // shine on.
        for (int j = 0; j < kMaxForwardVertexLights; j++)
        {
            ColorRGBAf color(0.0f, 0.0f, 0.0f, 0.0f);
            if (j < count)
            {
                const Light& light = *lights[j];
                const Vector3f& position = light.GetWorldPosition();
                posX[j] = position.x;
                posY[j] = position.y;
                posZ[j] = position.z;
                const float range = light.GetRange();
                // A range of 5 gives 1 and a range of 10 gives 0.25: the longer the range, the
                // slower the falloff.
                atten[j] = 25.0f / (range * range);
                color = ForwardColorInActiveSpace(light.GetColor()) * (light.GetIntensity() * 2.0f);
                // The first vertex light gets the share that pixelFade leaves over: 0.75 gives it
                // 0.25. The last one is scaled by vertexFade, but a single light that already took
                // the first branch is not scaled again.
                if (j == 0 && data.pixelFade != 1.0f)
                    color *= 1.0f - data.pixelFade;
                else if (j == count - 1)
                    color *= data.vertexFade;
            }
            SetVector(values, p.lightColor[j], Vector4f(color.r, color.g, color.b, color.a));
        }
        SetVector(values, p.lightPosition[0], posX);
        SetVector(values, p.lightPosition[1], posY);
        SetVector(values, p.lightPosition[2], posZ);
        SetVector(values, p.lightAtten, atten);
        g_ShaderKeywords.Enable(p.vertexLightOn);
    }
    else
    {
        // The keyword is global and would otherwise stay on from an earlier object.
        g_ShaderKeywords.Disable(p.vertexLightOn);
    }

    // Only the colour is cleared here; type keyword, matrix and texture keep their earlier values.
    if (data.mainLight == NULL)
    {
        SetVector(values, p.mainLightColor, Vector4f(0.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    // The main light is passed as a direction whatever its type.
    SetupPixelLight(device, *data.mainLight, DirectionTowardLight(*data.mainLight), data.mainLight->GetFinalColor());
}

// The weight scales the light's colour, so 0.5 adds half its light.
void SetupForwardAddLight(GfxDevice& device, const Light& light, float weight)
{
    Vector4f position;
    if (light.GetType() == kLightDirectional)
        position = DirectionTowardLight(light);
    else
    {
        const Vector3f& p = light.GetWorldPosition();
        position = Vector4f(p.x, p.y, p.z, 1.0f);
    }
    SetupPixelLight(device, light, position, light.GetFinalColor() * weight);
}
