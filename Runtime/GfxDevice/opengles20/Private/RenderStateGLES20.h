#pragma once

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

// The ES 2.0 device's render state: the blend, depth and stencil states it translates to GL, the
// matrices, the material, colour and lighting switches, and the reset of its state cache.
class RenderStateGLES20
{
public:
    explicit RenderStateGLES20(GfxDeviceGLES20& device);

    static DeviceDepthState* NewDepthState(const DepthStateDesc& d);
    static DeviceStencilState* NewStencilState(const StencilStateDesc& d);

    void ResetStateCache();
    void ResetMatrixSet();
    // Forgets everything sent to GL and puts the built-in vectors the device writes back to their defaults.
    void InvalidateState();

    void SetBlendState(const DeviceBlendState* state, float alphaRef);
    void SetNormalizationBackface(NormalizationMode mode, bool backface);
    void SetWorldMatrix(const Matrix4x4f& matrix);
    void SetViewMatrix(const Matrix4x4f& matrix);
    void SetProjectionMatrix(const Matrix4x4f& matrix);
    void SetLighting(bool on, bool separateSpecular, ColorMaterialMode colorMaterial);
    void SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4], const float emissive[4],
                     float shininess);
    void SetColor(const float color[4]);
    void DisableScissor();

private:
    GfxDeviceGLES20& m_Device;
};
