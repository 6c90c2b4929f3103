// The depth and depth-normals textures a camera renders before its scene for the shaders that read them.

#include "Runtime/Camera/Camera.h"

#include "Runtime/Camera/Private/CameraPrivate.h"
#include "Runtime/Camera/Private/CameraDepthTextures.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Shaders/Assets/Shader.h"

namespace
{

// Yields NULL when the mapper is missing, the shader is not found, or the hardware cannot run it.
// RenderDepthTexture takes NULL as a request to do nothing.
Shader* FindSupportedShader(const char* name)
{
    ScriptMapper* mapper = GetScriptMapper();
    Shader* shader = mapper ? mapper->FindShader(name) : NULL;
    return shader != NULL && shader->IsSupported() ? shader : NULL;
}

} // namespace

// Renders the textures requested by the mode bits, using the nodes left by the last Cull. Both
// bits may be set, which costs two passes over the scene.
void CameraDepthTextures::Update()
{
    static const int kSoftParticles = GetShaderKeywordIndex("SOFTPARTICLES_ON");
    // The keyword is global, so it is cleared first; otherwise an early return would leave the
    // setting of a previous camera in force.
    g_ShaderKeywords.Disable(kSoftParticles);
    const int mode = m_Camera.GetDepthTextureMode();
    // Depth format support is required for both textures, even though depth-normals uses a colour
    // format.
    if (mode == 0 || !RenderTexture::IsEnabled() || gGraphicsCaps.shaderCaps < 20 || !gGraphicsCaps.supportsRenderTextureFormat[kRTFormatDepth])
        return;
    const QualitySetting* quality = CameraPrivate::CurrentQuality();
    if (quality != NULL && quality->softParticles && (mode & Camera::kDepthTextureModeDepth))
        g_ShaderKeywords.Enable(kSoftParticles);
    if (!m_Camera.IsValidToRender())
        return;
    bool rendered = false;
    if (mode & Camera::kDepthTextureModeDepth)
    {
        RenderDepthTexture(m_Depth, kRTFormatDepth, FindSupportedShader("Hidden/Camera-DepthTexture"), ColorRGBAf(1, 1, 1, 1),
                           "_CameraDepthTexture");
        rendered = true;
    }
    if (mode & Camera::kDepthTextureModeDepthNormals)
    {
        RenderDepthTexture(m_DepthNormals, kRTFormatARGB32, FindSupportedShader("Hidden/Camera-DepthNormalTexture"),
                           ColorRGBAf(0.5f, 0.5f, 1, 1), "_CameraDepthNormalsTexture");
        rendered = true;
    }
    // Leaves no depth texture bound, so the code that follows has to bind its own target.
    if (rendered)
        RenderTexture::SetActive(NULL);
}

// Draws the visible nodes with a replacement shader into a pooled buffer and publishes it as a
// global shader property. The slot keeps the buffer until Release or the next pass.
void CameraDepthTextures::RenderDepthTexture(RenderTexture*& slot, int colorFormat, Shader* shader, const ColorRGBAf& clearColor, const char* property)
{
    if (shader == NULL)
        return;
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    if (pool == NULL)
        return;
    // A slot may still be filled when Update runs again without Release. Returning the old buffer
    // first keeps the pool from losing track of it.
    if (slot != NULL)
        pool->ReleaseTempBuffer(slot);
    slot = pool->GetTempBuffer(-1, -1, kDepthFormat24, colorFormat, false, false, RenderBufferManager::kColorSpaceNeverSRGB);
    if (slot == NULL)
        return;
    RenderTexture::SetActive(slot);
    GfxDevice& device = GetGfxDevice();
    device.Clear(kGfxClearAll, clearColor.GetPtr(), 1.0f, 0);
    // With no flags, SetupRender uploads matrices and camera properties but does not bind a
    // target, so the slot stays active.
    m_Camera.SetupRender(0);
    {
        CameraPrivate::ScopedCullingInProgress culling;
        RenderWithReplacementShader(m_Camera.GetRenderLoop(), m_Camera.GetVisibleNodes(), shader, "RenderType");
    }
    device.SetNormalizationBackface(kNormalizationDisabled, false);
    FastPropertyName name;
    name.Init(property);
    RenderTexture::SetGlobalShaderProperty(name.index, slot);
}

void CameraDepthTextures::Release()
{
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    // The loop walks the addresses of the members, so each slot can be cleared even when the pool
    // is already gone; a second call then finds nothing to return.
    for (RenderTexture** slot : { &m_Depth, &m_DepthNormals })
    {
        if (*slot != NULL && pool != NULL)
            pool->ReleaseTempBuffer(*slot);
        *slot = NULL;
    }
}
