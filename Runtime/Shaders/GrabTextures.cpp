#include "Runtime/Shaders/GrabTextures.h"

#include <utility>
#include <vector>

#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/TexEnv.h"

namespace
{
RenderTexture* s_UnnamedGrabTexture = nullptr;
std::vector<std::pair<int, RenderTexture*>> s_NamedGrabTextures;
int s_DefaultGrabTextureName = -1;

// A viewport side plus 0.5, truncated; 0 when that is empty, negative or too large for a texture.
int ViewportSide(float side)
{
    float rounded = side + 0.5f;
    if (!(rounded >= 1.0f) || rounded >= 2147483648.0f)
        return 0;
    return (int)rounded;
}

RenderTexture* TakeTempBuffer(const ShaderRuntimeHooks& hooks, int width, int height, int colorFormat)
{
    return hooks.getTempBuffer != nullptr ? hooks.getTempBuffer(width, height, kDepthFormat24, colorFormat) : nullptr;
}

void Grab(const ShaderRuntimeHooks& hooks, Camera* camera, RenderTexture* texture)
{
    if (hooks.getRenderRectangle != nullptr && hooks.grabPixels != nullptr)
    {
        RectInt rect = RoundRectToPixels(hooks.getRenderRectangle(camera));
        hooks.grabPixels(texture, rect.x, rect.y, rect.width, rect.height);
    }
    if (hooks.setTexelSizeYSign != nullptr)
        hooks.setTexelSizeYSign(texture, false);
}

void Publish(const ShaderRuntimeHooks& hooks, Camera* camera, RenderTexture* texture, int name)
{
    if (hooks.setFilterMode != nullptr)
        hooks.setFilterMode(texture, 1);
    TexEnv* env = hooks.setGlobalProperty != nullptr ? hooks.setGlobalProperty(texture, name) : nullptr;
    if (env == nullptr)
        return;
    GfxDevice& device = GetGfxDevice();
    float s = device.GetInvertProjectionMatrix() || device.UsesOpenGLTextureCoords() ? 0.5f : -0.5f;
    const Matrix4x4f bias(0.5f, 0.0f, 0.0f, 0.5f,
                          0.0f, s, 0.0f, 0.5f,
                          0.0f, 0.0f, 0.5f, 0.5f,
                          0.0f, 0.0f, 0.0f, 1.0f);
    Matrix4x4f projection;
    projection.SetIdentity();
    if (hooks.getProjectionMatrix != nullptr)
        hooks.getProjectionMatrix(camera, projection);
    env->SetMatrix(bias * projection);
    env->SetTexGen(3);
}
}

void ApplyGrabPass(int grabTextureName)
{
    const ShaderRuntimeHooks& hooks = GetShaderRuntimeHooks();
    Camera* camera = hooks.getCurrentCamera != nullptr ? hooks.getCurrentCamera() : nullptr;
    if (camera == nullptr)
        return;

    int width = 0, height = 0;
    if (hooks.getActiveRenderTextureSize == nullptr || !hooks.getActiveRenderTextureSize(width, height))
    {
        Rectf viewport = hooks.getScreenViewportRect != nullptr ? hooks.getScreenViewportRect(camera) : Rectf();
        width = ViewportSide(viewport.width);
        height = ViewportSide(viewport.height);
    }
    if (width <= 0 || height <= 0)
        return;
    int colorFormat = hooks.rendersHDR != nullptr && hooks.rendersHDR(camera) ? kRTFormatDefaultHDR : kRTFormatDefault;

    RenderTexture* texture = nullptr;
    if (grabTextureName == -1)
    {
        if (s_UnnamedGrabTexture != nullptr && hooks.releaseTempBuffer != nullptr)
            hooks.releaseTempBuffer(s_UnnamedGrabTexture);
        s_UnnamedGrabTexture = texture = TakeTempBuffer(hooks, width, height, colorFormat);
        if (texture == nullptr)
            return;
        Grab(hooks, camera, texture);
    }
    else
    {
        for (size_t i = 0; i < s_NamedGrabTextures.size() && texture == nullptr; ++i)
        {
            if (s_NamedGrabTextures[i].first == grabTextureName)
                texture = s_NamedGrabTextures[i].second;
        }
        if (texture == nullptr)
        {
            // A texture the pool could not give is not listed, so the next use asks again.
            texture = TakeTempBuffer(hooks, width, height, colorFormat);
            if (texture == nullptr)
                return;
            s_NamedGrabTextures.push_back(std::make_pair(grabTextureName, texture));
            Grab(hooks, camera, texture);
        }
    }
    Publish(hooks, camera, texture, grabTextureName == -1 ? s_DefaultGrabTextureName : grabTextureName);
}

void ReleaseGrabTextures()
{
    const ShaderRuntimeHooks& hooks = GetShaderRuntimeHooks();
    if (hooks.releaseTempBuffer != nullptr)
    {
        if (s_UnnamedGrabTexture != nullptr)
            hooks.releaseTempBuffer(s_UnnamedGrabTexture);
        for (size_t i = 0; i < s_NamedGrabTextures.size(); ++i)
            hooks.releaseTempBuffer(s_NamedGrabTextures[i].second);
    }
    s_UnnamedGrabTexture = nullptr;
    s_NamedGrabTextures.clear();
}

void ForgetGrabTextures()
{
    s_UnnamedGrabTexture = nullptr;
    s_NamedGrabTextures.clear();
}

void InitDefaultGrabTextureName()
{
    FastPropertyName name;
    name.Init("_GrabTexture");
    s_DefaultGrabTextureName = name.index;
}

int GetDefaultGrabTextureName()
{
    return s_DefaultGrabTextureName;
}
