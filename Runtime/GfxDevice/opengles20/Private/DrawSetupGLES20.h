#pragma once

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

class GpuProgramParams;

// What the ES 2.0 device sends before each draw: the built-in vectors of its fixed-function state,
// the program (generated from that state, or the pass's own GLSL program) with its parameters, the
// device matrices the program reads, and the draw's property block.
class DrawSetupGLES20
{
public:
    explicit DrawSetupGLES20(GfxDeviceGLES20& device);

    void BeforeDrawCall();

private:
    void SetFixedFunctionVectors();
    // The generated program of the fixed-function state, applied; its matrix bindings.
    const DeviceMatrixBinding* ApplyGeneratedProgram();
    void UploadDeviceMatrices(const DeviceMatrixBinding* matrices);
    void UploadPropertyBlock(GpuProgramParams& params);

    GfxDeviceGLES20& m_Device;
};
