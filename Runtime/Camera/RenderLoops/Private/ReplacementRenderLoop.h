#pragma once

#include <string>

#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Math/Matrix4x4.h"

class Shader;

// Draws every material slot of the visible nodes with the replacement shader's subshader whose
// tag value matches the slot's own shader's (subshader 0 for an empty tag), nearest first within
// each subshader; no queues, lights, lightmaps or batching.
void RenderSceneShaderReplacement(const VisibleNodes& nodes, Shader* shader, const std::string& tag, const Matrix4x4f& worldToCamera);
