#pragma once

#include "Runtime/GfxDevice/GLESCore/TextureUploadGLES.h"

// The ES 1.1 device's uploads: BGRA kept as BGRA, GL levels capped by the max texture size, only
// PVRTC decoded, compressed rectangles left out. No upload flag applies on ES 1.1.
extern const TextureUploadRulesGLES kTextureUploadRulesGLES;
