#pragma once

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

// The ES 2.0 device's lights, ambient and fog as the generated fixed-function programs read them:
// each light in eye space, with its colour and attenuation, in the built-in vectors.
class LightingGLES20
{
public:
    explicit LightingGLES20(GfxDeviceGLES20& device);

    void SetLight(int light, const VertexLightDesc& data);
    void DisableLights(int startLight);
    void SetAmbient(const float ambient[4]);
    void EnableFog(const FogParams& fog);
    void DisableFog();

private:
    GfxDeviceGLES20& m_Device;
};
