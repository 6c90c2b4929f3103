#pragma once

#include <stdint.h>

struct FixedFunctionKeyGLES20;
struct GLES20ImmediateBatch;
struct GLES20StateCache;

// The key of the generated-program caches from the device's fixed-function state.
void ResetFixedFunctionKey(FixedFunctionKeyGLES20& key);
void FillFixedFunctionKey(const GLES20StateCache& state, FixedFunctionKeyGLES20& key, int fogMode);

// Deletes every cached generated shader and program (the caches are process-wide).
void ReleaseGeneratedPrograms();
// Entries in the program, vertex shader and fragment shader caches.
void GetGeneratedProgramCacheSizes(int& programs, int& vertexShaders, int& fragmentShaders);

// One immediate-mode vertex as it is uploaded (124 bytes).
struct ImmediateVertexGLES20
{
    float position[3];
    float normal[3];
    uint8_t color[4];
    float texCoords[8][3];
};

GLES20ImmediateBatch* CreateImmediateBatchGLES20();
void DestroyImmediateBatchGLES20(GLES20ImmediateBatch* batch);
// Deletes the quad index buffer while the context lives, else only forgets it.
void ReleaseImmediateQuadBufferGLES20(GLES20ImmediateBatch* batch, bool contextAlive);
