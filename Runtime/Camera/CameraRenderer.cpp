// A camera's renderer: its set-up, the render loop, the layers drawn after it and the saved render state.

#include "Runtime/Camera/Camera.h"

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/Private/CameraPrivate.h"
#include "Runtime/Camera/Private/CameraClear.h"
#include "Runtime/Camera/Private/CameraRenderer.h"
#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/QualitySettings.h"

namespace
{

void ActivateScreen(GfxDevice&)
{
    RenderTexture::SetActive(NULL);
}

// Needs hardware support and a sample count above 1 in the current quality level; counts of 0 and
// 1 are treated as off.
bool MultisamplingActive()
{
    return gGraphicsCaps.hasMultiSample && CameraPrivate::CurrentAntiAliasing() > 1;
}

} // namespace

// Two kinds of replacement shader meet here. One passed in by the caller brings its own tag and
// suppresses the camera messages, the image filters and the GUI layer. One set on the camera is
// used when the argument is null and keeps those steps.
void CameraRenderer::Render(int renderFlags, Shader* replacementShader, const std::string& replacementTag)
{
    Camera& camera = m_Camera;
    if (!camera.IsValidToRender())
        return;
    const bool explicitShader = replacementShader != NULL;
    Shader* shader = explicitShader ? replacementShader : camera.GetReplacementShader();
    const std::string& tag = explicitShader ? replacementTag : camera.GetReplacementShaderTag();

    CameraPrivate::ScopedCullingInProgress culling;
    const Vector3f position = camera.GetPosition();
    const TimeManager* time = GetTimeManagerPtr();
    // Distance since the last render times the inverse frame time: a move of 0.5 units at 60
    // frames per second gives 30 units per second. The last position is updated after this, or the
    // difference would be zero. Without a time manager the velocity is zero.
    camera.m_Velocity = (position - camera.m_LastPosition) * (time ? time->GetInvDeltaTime() : 0.0f);
    camera.m_LastPosition = position;

    if (RenderManager* manager = GetRenderManagerPtr())
        manager->SetCurrentCamera(&camera);
    camera.UpdateDepthTextures();
    SetupRender(explicitShader ? renderFlags : renderFlags | Camera::kRenderFlagPrepareImageFilters);
    if (!DoRender(explicitShader, shader, tag))
        return;
    // A disabled camera still gets the later steps when the caller sets the flag, as
    // RenderOnDemand does.
    const bool afterSteps = (renderFlags & Camera::kRenderFlagAlwaysRunAfterSteps) || camera.GetEnabled();
    if (afterSteps)
    {
        // Unlike the filters and the GUI layer, flares and script objects are skipped for the
        // camera's own replacement shader as well.
        if (shader == NULL)
            RenderFlaresAndScripts();
        if (!explicitShader && !camera.GetRenderLoop().m_ImageFilters.RunStage(camera, camera.GetTargetTexture(), false))
            return;
    }
    // SetupRender may have pointed the camera at the filters' first texture. The real target is
    // put back before the GUI layer is drawn.
    camera.SetCurrentTargetTexture(camera.GetTargetTexture());
    if (afterSteps && !explicitShader)
        RenderGUILayer();
    culling.Release();
    camera.DeleteIntermediateRenderers();
    CleanupAfterRenderLoop(camera.GetRenderLoop());
    camera.ReleaseDepthTextures();
}

// False means that the render loop reported failure; a camera that is not valid to render counts
// as success. The pre-render and post-render messages enclose the clear and the drawing.
bool CameraRenderer::DoRender(bool suppressMessages, Shader* replacementShader, const std::string& replacementTag)
{
    Camera& camera = m_Camera;
    if (!camera.IsValidToRender())
        return true;
    if (!suppressMessages)
        CameraPrivate::SendCameraMessage(camera, kPreRender);
    GfxDevice& device = GetGfxDevice();
    RenderTexture* active = device.GetActiveRenderTexture();
    // A render texture decides for itself whether writes are converted to sRGB; the screen
    // converts just in linear colour space. The setting covers the clear and is switched off again
    // before the render loop.
    device.SetSRGBWrite(active != NULL ? active->GetSRGBReadWrite() : GetActiveColorSpace() == kLinearColorSpace);
    CameraClear::ClearWithSkybox(camera.GetClearFlags(), camera.GetRenderRectangle(), ColorInActiveSpace(camera.GetBackgroundColor()),
                                 replacementShader == NULL && camera.GetSkyboxMaterial() != NULL, 1.0f, 0);
    device.SetSRGBWrite(false);
    if (replacementShader != NULL)
        RenderWithReplacementShader(camera.GetRenderLoop(), camera.GetVisibleNodes(), replacementShader, replacementTag);
    else if (!DoRenderLoop(camera.GetRenderLoop(), GetRenderingPath(), camera.GetVisibleNodes()))
        return false;
    device.SetNormalizationBackface(kNormalizationDisabled, false);
    if (!suppressMessages)
        CameraPrivate::SendCameraMessage(camera, kPostRender);
    return true;
}

// Publishes the viewport, picks the texture to draw into and loads the matrices and shader values.
// Without kRenderFlagSetRenderTarget the device keeps its target and viewport, so a caller can
// refresh the camera's values alone.
void CameraRenderer::SetupRender(int renderFlags)
{
    Camera& camera = m_Camera;
    GfxDevice& device = GetGfxDevice();
    RenderManager* manager = GetRenderManagerPtr();
    const RectInt viewport = RoundRectToPixels(camera.GetScreenViewportRect());
    if (manager)
    {
        int* current = manager->GetCurrentViewPortWriteable();
        current[0] = viewport.x;
        current[1] = viewport.y;
        current[2] = viewport.width;
        current[3] = viewport.height;
    }
    ImageFilters& filters = camera.GetRenderLoop().m_ImageFilters;
    const bool usesIntermediate = UsesIntermediateImageFilterTexture();
    if (renderFlags & Camera::kRenderFlagPrepareImageFilters)
        filters.Prepare(usesIntermediate, camera.GetHDR() && camera.IsUsingHDR());
    RenderTexture* target = camera.GetTargetTexture();
    // Null means the screen. The camera draws there directly if it has no target texture, no
    // intermediate is needed and RendersStraightToFrameBuffer agrees; otherwise the filters' first
    // texture takes precedence over the camera's own target.
    if (!usesIntermediate && target == NULL && RendersStraightToFrameBuffer())
        camera.SetCurrentTargetTexture(NULL);
    else
        camera.SetCurrentTargetTexture(filters.GetFirstTexture() != NULL ? filters.GetFirstTexture() : target);
    if (renderFlags & Camera::kRenderFlagSetRenderTarget)
    {
        // The screen takes the screen viewport; a texture replaces it with the render rectangle.
        int rect[4] = { viewport.x, viewport.y, viewport.width, viewport.height };
        if (RenderTexture* current = camera.GetCurrentTargetTexture())
        {
            RenderTexture::SetActive(current, current->IsCubemap() ? camera.GetCubemapFace() : -1);
            const RectInt r = RoundRectToPixels(camera.GetRenderRectangle());
            rect[0] = r.x;
            rect[1] = r.y;
            rect[2] = r.width;
            rect[3] = r.height;
        }
        else
            ActivateScreen(device);
        FlipScreenRectIfNeeded(device, rect);
        device.SetViewport(rect[0], rect[1], rect[2], rect[3]);
    }
    device.SetProjectionMatrix(camera.GetProjectionMatrix());
    device.SetViewMatrix(camera.GetWorldToCameraMatrix());
    SetCameraShaderProperties();
    const int hdrFormat = device.GetDefaultHDRRTFormat();
    // The index is checked against the table's bounds before it is used. Anti-aliasing must be
    // exactly 0: with 4 samples the result is false even where the format is supported. The
    // camera's own HDR setting plays no part here.
    camera.m_UsingHDR = hdrFormat >= 0 && hdrFormat < kRTFormatCount && gGraphicsCaps.supportsRenderTextureFormat[hdrFormat] &&
                 CameraPrivate::CurrentAntiAliasing() == 0;
}

// A setting of -1 defers to the player settings, or to 1 if there are none. Paths 1 and 2 both
// come out as 1 where shaderCaps is at least 20 and shader shadows exist, else as 0: a setting of
// 2 gives 1 with shaderCaps 30 and shadows, but 0 with shaderCaps 15.
int CameraRenderer::GetRenderingPath() const
{
    int path = m_Camera.GetRenderingPathSetting();
    if (path == -1)
    {
        const PlayerSettings* settings = GetPlayerSettingsPtr();
        path = settings ? settings->m_RenderingPath : 1;
    }
    if (path == 1 || path == 2)
        return gGraphicsCaps.shaderCaps >= 20 && gGraphicsCaps.hasShaderShadows ? 1 : 0;
    return path;
}

// Multisampling rules out the intermediate texture, so opaque filters count only without it.
bool CameraRenderer::UsesIntermediateImageFilterTexture() const
{
    return !MultisamplingActive() && m_Camera.GetRenderLoop().m_ImageFilters.HasOpaqueFilters();
}

// Clear flags other than skybox and solid colour build on colour that is already there, so such a
// camera has to draw on the screen itself.
bool CameraRenderer::RendersStraightToFrameBuffer() const
{
    const UInt32 clearFlags = m_Camera.GetClearFlags();
    return MultisamplingActive() || (clearFlags != Camera::kSkybox && clearFlags != Camera::kSolidColor);
}

void CameraRenderer::RenderFlaresAndScripts()
{
    if (GetCameraLayerHooks().renderFlareLayer != NULL)
        GetCameraLayerHooks().renderFlareLayer(m_Camera);
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->InvokeOnRenderObject();
}

// The table is created on first use with null entries, so both layer calls test their pointer
// first.
CameraLayerHooks& GetCameraLayerHooks()
{
    static CameraLayerHooks s_Hooks = {};
    return s_Hooks;
}

void CameraRenderer::RenderGUILayer()
{
    if (GetCameraLayerHooks().renderGUILayer != NULL)
        GetCameraLayerHooks().renderGUILayer(m_Camera);
}

// Renders one camera outside the regular loop, from culling to the restored state. Changed
// transforms are processed first, so that culling and the matrices work from current positions.
void CameraRenderer::RenderOnDemand(int renderFlags, Shader* replacementShader, const std::string& replacementTag)
{
    renderFlags |= Camera::kRenderFlagAlwaysRunAfterSteps;
    Renderer::ProcessChangedTransforms();
    // Has to run before SetCurrentCamera, since the camera that was current is part of the saved
    // state.
    if (!(renderFlags & Camera::kRenderFlagDontRestoreRenderState))
        SaveRenderState();
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->SetCurrentCamera(&m_Camera);
    if (m_Camera.IsImplicitAspect())
        m_Camera.ResetAspect();
    m_Camera.Cull(true, m_Camera.GetUseOcclusionCulling());
    GfxDevice& device = GetGfxDevice();
    if (device.NeedsStandaloneFrame())
    {
        device.BeginFrameForStandaloneRender();
        Render(renderFlags, replacementShader, replacementTag);
        device.EndFrame();
    }
    else
    {
        Render(renderFlags, replacementShader, replacementTag);
    }
    if (!(renderFlags & Camera::kRenderFlagDontRestoreRenderState))
        RestoreRenderState();
}

void CameraRenderer::SetupCurrent(Camera* camera)
{
    RenderManager* manager = GetRenderManagerPtr();
    if (camera)
    {
        if (manager)
            manager->SetCurrentCamera(camera);
        camera->SetupRender(Camera::kRenderFlagAlwaysRunAfterSteps | Camera::kRenderFlagSetRenderTarget);
    }
    else
    {
        if (manager)
            manager->SetCurrentCamera(NULL);
        ActivateScreen(GetGfxDevice());
    }
}

// Objects are stored as instance IDs, with 0 for none, so that one destroyed during the render
// resolves to null on restore instead of leaving a dangling pointer. A second save overwrites the
// first.
void CameraRenderer::SaveRenderState()
{
    GfxDevice& device = GetGfxDevice();
    device.GetViewport(m_SavedState.viewport);
    RenderTexture* active = device.GetActiveRenderTexture();
    m_SavedState.activeTexture = active ? active->GetInstanceID() : 0;
    RenderManager* manager = GetRenderManagerPtr();
    Camera* current = manager ? manager->GetCurrentCamera() : NULL;
    m_SavedState.currentCamera = current ? current->GetInstanceID() : 0;
    DeviceMatrices matrices;
    SaveDeviceMatrices(matrices);
    m_SavedState.matrices[0] = matrices.world;
    m_SavedState.matrices[1] = matrices.view;
    m_SavedState.matrices[2] = matrices.projection;
}

// The saved camera is set up first and the saved target, viewport and matrices are laid over it.
// In the reverse order the camera's own matrices would replace the saved ones.
void CameraRenderer::RestoreRenderState()
{
    GfxDevice& device = GetGfxDevice();
    Camera* saved = PPtr<Camera>(m_SavedState.currentCamera).Resolve();
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->SetCurrentCamera(saved);
    if (saved)
        saved->SetupRender(0);
    RenderTexture::SetActive(m_SavedState.activeTexture != 0 ? PPtr<RenderTexture>(m_SavedState.activeTexture).Resolve() : NULL);
    device.SetViewport(m_SavedState.viewport[0], m_SavedState.viewport[1], m_SavedState.viewport[2], m_SavedState.viewport[3]);
    DeviceMatrices matrices;
    matrices.world = m_SavedState.matrices[0];
    matrices.view = m_SavedState.matrices[1];
    matrices.projection = m_SavedState.matrices[2];
    LoadDeviceMatrices(matrices);
}

// A renderer given to a camera goes into that camera's list, which Render clears through
// DeleteIntermediateRenderers; with a null camera it goes to the scene.
void AddIntermediateRenderer(IntermediateRenderer* renderer, Camera* camera)
{
    if (camera != NULL)
        camera->GetIntermediateRenderers().push_back(renderer);
    else
        Vorna::GetScene().AddIntermediateRenderer(renderer);
}

namespace CameraPrivate
{

const QualitySetting* CurrentQuality()
{
    const QualitySettings* quality = GetQualitySettingsPtr();
    return quality ? &quality->GetCurrent() : NULL;
}

int CurrentAntiAliasing()
{
    const QualitySetting* quality = CurrentQuality();
    return quality ? quality->antiAliasing : 0;
}

void SendCameraMessage(Camera& camera, const MessageIdentifier& message)
{
    MessageData data;
    camera.SendMessageToGameObject(message, data);
}

} // namespace CameraPrivate
