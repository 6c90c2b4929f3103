#pragma once

#include <stdint.h>

struct FixedFunctionKeyGLES20;
struct GLES2GeneratedProgram;
struct GLES20StateCache;

// The key of the generated-program caches from the device's fixed-function state.
void ResetFixedFunctionKey(FixedFunctionKeyGLES20& key);
void FillFixedFunctionKey(const GLES20StateCache& state, FixedFunctionKeyGLES20& key, int fogMode);

// Deletes every cached generated shader and program (the caches are process-wide).
void ReleaseGeneratedPrograms();
// Entries in the program, vertex shader and fragment shader caches.
void GetGeneratedProgramCacheSizes(int& programs, int& vertexShaders, int& fragmentShaders);
// The generated program of a key, generated, compiled and linked (its shaders each shared by the keys
// that generate the same source) the first time the key is asked for.
GLES2GeneratedProgram& FindGeneratedProgramGLES20(const FixedFunctionKeyGLES20& key);
