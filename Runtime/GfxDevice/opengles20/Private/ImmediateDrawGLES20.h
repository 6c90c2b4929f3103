#pragma once

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

// The indices that draw immediate-mode quads as triangles, and their GL buffer.
GLES20ImmediateQuads* CreateImmediateQuadsGLES20();
void DestroyImmediateQuadsGLES20(GLES20ImmediateQuads* quads);
// Deletes the quad index buffer while the context lives, else only forgets it.
void ReleaseImmediateQuadBufferGLES20(GLES20ImmediateQuads* quads, bool contextAlive);

// The ES 2.0 device's immediate mode at its end: the batch's vertices streamed through the dynamic
// buffer and drawn in one call, quads through the shared quad indices.
class ImmediateDrawGLES20
{
public:
    explicit ImmediateDrawGLES20(GfxDeviceGLES20& device);

    void ImmediateEnd();

private:
    GfxDeviceGLES20& m_Device;
};
