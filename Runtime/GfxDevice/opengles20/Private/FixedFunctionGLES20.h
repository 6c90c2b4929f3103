#pragma once

#include <stdint.h>

struct FixedFunctionKeyGLES20;
struct GLES20ImmediateQuads;
struct GLES20StateCache;

// The key of the generated-program caches from the device's fixed-function state.
void ResetFixedFunctionKey(FixedFunctionKeyGLES20& key);
void FillFixedFunctionKey(const GLES20StateCache& state, FixedFunctionKeyGLES20& key, int fogMode);

// Deletes every cached generated shader and program (the caches are process-wide).
void ReleaseGeneratedPrograms();
// Entries in the program, vertex shader and fragment shader caches.
void GetGeneratedProgramCacheSizes(int& programs, int& vertexShaders, int& fragmentShaders);

// The indices that draw immediate-mode quads as triangles, and their GL buffer.
GLES20ImmediateQuads* CreateImmediateQuadsGLES20();
void DestroyImmediateQuadsGLES20(GLES20ImmediateQuads* quads);
// Deletes the quad index buffer while the context lives, else only forgets it.
void ReleaseImmediateQuadBufferGLES20(GLES20ImmediateQuads* quads, bool contextAlive);
