#pragma once

#include <string>

#include "Runtime/Math/Rect.h"

class Camera;
class Matrix4x4f;
class RenderTexture;
class TexEnv;
namespace Lumaform { class IntShader; }

// What the shaders ask of the cameras, render textures, scene settings and shader assets above
// them. Each owner fills its members; a null member answers "none" (no camera, no render
// textures, fog off, no shader of that name).
struct ShaderRuntimeHooks
{
    // The render manager's current camera; null while no camera renders.
    Camera* (*getCurrentCamera)();
    // Camera::GetScreenViewportRect, in pixels.
    Rectf (*getScreenViewportRect)(Camera* camera);
    // Camera::GetRenderRectangle.
    Rectf (*getRenderRectangle)(Camera* camera);
    void (*getProjectionMatrix)(Camera* camera, Matrix4x4f& outMatrix);
    void (*getWorldToCameraMatrix)(Camera* camera, Matrix4x4f& outMatrix);
    // The camera's "m_HDR" setting and its high-dynamic-range-in-effect flag both set.
    bool (*rendersHDR)(Camera* camera);

    // RenderTexture::IsEnabled.
    bool (*areRenderTexturesEnabled)();
    // The size of RenderTexture::GetActive; false when the back buffer is the target.
    bool (*getActiveRenderTextureSize)(int& outWidth, int& outHeight);
    // RenderBufferManager::GetTempBuffer and ReleaseTempBuffer of the temporary pool.
    RenderTexture* (*getTempBuffer)(int width, int height, int depthFormat, int colorFormat);
    void (*releaseTempBuffer)(RenderTexture* texture);
    // RenderTexture::GrabPixels of the current target.
    void (*grabPixels)(RenderTexture* texture, int x, int y, int width, int height);
    void (*setTexelSizeYSign)(RenderTexture* texture, bool positive);
    void (*setFilterMode)(RenderTexture* texture, int mode);
    // RenderTexture::SetGlobalProperty: the texture under that property name in the global sheet,
    // its environment's matrix reset; returns the environment.
    TexEnv* (*setGlobalProperty)(RenderTexture* texture, int propertyName);

    // The scene fog mode the render settings publish: their mode while fog is on, else 0.
    int (*getSceneFogMode)();

    // FindShaderByName: the compiled form of the shader of that name (parsed on demand) with its
    // instance ID, or null and 0.
    Lumaform::IntShader* (*findShaderByName)(const std::string& name, int& outInstanceID);
};

ShaderRuntimeHooks& GetShaderRuntimeHooks();
// Every member back to null.
void ResetShaderRuntimeHooks();

int GetSceneFogMode();
