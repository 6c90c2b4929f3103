// The camera's rendering: its set-up, the render loop, the layers drawn after it and the saved render state.

#include "Runtime/Camera/Camera.h"

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/CameraPrivate.h"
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

// One sample counts as no multisampling, so the setting has to exceed 1.
bool MultisamplingActive()
{
    return gGraphicsCaps.hasMultiSample && CameraPrivate::CurrentAntiAliasing() > 1;
}

} // namespace

// Draws one camera from the node list that Cull filled earlier. An explicit replacement shader
// turns off script messages, image filters and the GUI layer; the camera's own replacement shader
// turns off just the flare and render object step.
void Camera::Render(int renderFlags, Shader* replacementShader, const std::string& replacementTag)
{
    if (!IsValidToRender())
        return;
    const bool explicitShader = replacementShader != NULL;
    Shader* shader = explicitShader ? replacementShader : GetReplacementShader();
    const std::string& tag = explicitShader ? replacementTag : m_ReplacementTag;

    // Held through the drawing. The early returns below lower the counter through the destructor.
    CameraPrivate::ScopedCullingInProgress culling;
    const Vector3f position = GetPosition();
    const TimeManager* time = GetTimeManagerPtr();
    // Moving 0.5 units with an inverse delta time of 60 gives 30 units per second. Without a time
    // manager, the velocity is zero.
    m_Velocity = (position - m_LastPosition) * (time ? time->GetInvDeltaTime() : 0.0f);
    m_LastPosition = position;

    if (RenderManager* manager = GetRenderManagerPtr())
        manager->SetCurrentCamera(this);
    // Comes before SetupRender because the depth passes bind their own targets and leave none
    // bound.
    UpdateDepthTextures();
    SetupRender(explicitShader ? renderFlags : renderFlags | kRenderFlagPrepareImageFilters);
    if (!DoRender(explicitShader, shader, tag))
        return;
    // A disabled camera skips these steps unless the caller forces them, as RenderOnDemand does.
    const bool afterSteps = (renderFlags & kRenderFlagAlwaysRunAfterSteps) || GetEnabled();
    if (afterSteps)
    {
        if (shader == NULL)
            RenderFlaresAndScripts();
        if (!explicitShader && !m_RenderLoop->m_ImageFilters.RunStage(*this, GetTargetTexture(), false))
            return;
    }
    // The filters have run by now, so the GUI layer draws with the camera's real target as the
    // current one, not an intermediate texture.
    m_CurrentTargetTexture = GetTargetTexture();
    if (afterSteps && !explicitShader)
        RenderGUILayer();
    // Ends the culling count before the intermediate renderers are deleted; the destructor then
    // has nothing left to lower.
    culling.Release();
    DeleteIntermediateRenderers();
    CleanupAfterRenderLoop(*m_RenderLoop);
    // Comes after the loop and the filters, as their shaders may still sample these textures.
    ReleaseDepthTextures();
}

// A false result means the render loop gave up, and Render then stops. A camera that is not valid
// to render returns true without drawing.
bool Camera::DoRender(bool suppressMessages, Shader* replacementShader, const std::string& replacementTag)
{
    if (!IsValidToRender())
        return true;
    if (!suppressMessages)
        CameraPrivate::SendCameraMessage(*this, kPreRender);
    GfxDevice& device = GetGfxDevice();
    RenderTexture* active = device.GetActiveRenderTexture();
    // Conversion on write follows the bound texture, or the project's colour space when drawing to
    // the screen. It applies to the clear and is switched off again right after.
    device.SetSRGBWrite(active != NULL ? active->GetSRGBReadWrite() : GetActiveColorSpace() == kLinearColorSpace);
    ClearWithSkybox(m_ClearFlags, GetRenderRectangle(), ColorInActiveSpace(m_BackGroundColor),
                    replacementShader == NULL && GetSkyboxMaterial() != NULL, 1.0f, 0);
    device.SetSRGBWrite(false);
    if (replacementShader != NULL)
        RenderWithReplacementShader(*m_RenderLoop, m_VisibleNodes, replacementShader, replacementTag);
    else if (!DoRenderLoop(*m_RenderLoop, GetRenderingPath(), m_VisibleNodes))
        return false;
    device.SetNormalizationBackface(kNormalizationDisabled, false);
    if (!suppressMessages)
        CameraPrivate::SendCameraMessage(*this, kPostRender);
    return true;
}

// Shared by full renders, depth passes and state restoring. Matrices and shader properties are
// uploaded on each call, while filter preparation and target binding depend on the flags.
void Camera::SetupRender(int renderFlags)
{
    GfxDevice& device = GetGfxDevice();
    RenderManager* manager = GetRenderManagerPtr();
    const RectInt viewport = RoundRectToPixels(GetScreenViewportRect());
    if (manager)
    {
        int* current = manager->GetCurrentViewPortWriteable();
        current[0] = viewport.x;
        current[1] = viewport.y;
        current[2] = viewport.width;
        current[3] = viewport.height;
    }
    ImageFilters& filters = m_RenderLoop->m_ImageFilters;
    const bool usesIntermediate = UsesIntermediateImageFilterTexture();
    if (renderFlags & kRenderFlagPrepareImageFilters)
        filters.Prepare(usesIntermediate, m_HDR && m_UsingHDR);
    RenderTexture* target = GetTargetTexture();
    // Drawing goes straight to the screen when there is no target texture, no filter needs an
    // intermediate and the frame buffer is wanted. Otherwise the first filter texture wins over
    // the camera's own target.
    if (!usesIntermediate && target == NULL && RendersStraightToFrameBuffer())
        m_CurrentTargetTexture = NULL;
    else
        m_CurrentTargetTexture = filters.GetFirstTexture() != NULL ? filters.GetFirstTexture() : target;
    if (renderFlags & kRenderFlagSetRenderTarget)
    {
        int rect[4] = { viewport.x, viewport.y, viewport.width, viewport.height };
        if (m_CurrentTargetTexture != NULL)
        {
            RenderTexture::SetActive(m_CurrentTargetTexture, m_CurrentTargetTexture->IsCubemap() ? m_CubemapFace : -1);
            // Inside a texture, the render rectangle replaces the screen viewport chosen above.
            const RectInt r = RoundRectToPixels(GetRenderRectangle());
            rect[0] = r.x;
            rect[1] = r.y;
            rect[2] = r.width;
            rect[3] = r.height;
        }
        else
            ActivateScreen(device);
        // Adjusts the rectangle in place, so it has to run before the viewport is set.
        FlipScreenRectIfNeeded(device, rect);
        device.SetViewport(rect[0], rect[1], rect[2], rect[3]);
    }
    device.SetProjectionMatrix(GetProjectionMatrix());
    device.SetViewMatrix(GetWorldToCameraMatrix());
    SetCameraShaderProperties();
    const int hdrFormat = device.GetDefaultHDRRTFormat();
    // The format is range checked before it indexes the capability table. HDR also requires
    // antialiasing to be 0.
    m_UsingHDR = hdrFormat >= 0 && hdrFormat < kRTFormatCount && gGraphicsCaps.supportsRenderTextureFormat[hdrFormat] &&
                 CameraPrivate::CurrentAntiAliasing() == 0;
}

// A path of -1 defers to the player settings, or to 1 when there are none. Paths 1 and 2 both
// become 1 on capable hardware and 0 elsewhere, so 2 is not returned; other values pass through.
int Camera::GetRenderingPath() const
{
    int path = m_RenderingPath;
    if (path == -1)
    {
        const PlayerSettings* settings = GetPlayerSettingsPtr();
        path = settings ? settings->m_RenderingPath : 1;
    }
    if (path == 1 || path == 2)
        return gGraphicsCaps.shaderCaps >= 20 && gGraphicsCaps.hasShaderShadows ? 1 : 0;
    return path;
}

bool Camera::UsesIntermediateImageFilterTexture() const
{
    return !MultisamplingActive() && m_RenderLoop->m_ImageFilters.HasOpaqueFilters();
}

// A camera that clears neither to a skybox nor to a colour builds on what the frame buffer already
// holds, so it must draw there.
bool Camera::RendersStraightToFrameBuffer() const
{
    return MultisamplingActive() || (m_ClearFlags != kSkybox && m_ClearFlags != kSolidColor);
}

void Camera::RenderFlaresAndScripts()
{
    if (GetCameraLayerHooks().renderFlareLayer != NULL)
        GetCameraLayerHooks().renderFlareLayer(*this);
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->InvokeOnRenderObject();
}

CameraLayerHooks& GetCameraLayerHooks()
{
    // Static storage starts with null hooks, hence the null tests before each call. Callers get a
    // reference and can install hooks through it.
    static CameraLayerHooks s_Hooks = {};
    return s_Hooks;
}

void Camera::RenderGUILayer()
{
    if (GetCameraLayerHooks().renderGUILayer != NULL)
        GetCameraLayerHooks().renderGUILayer(*this);
}

// Renders outside the regular frame: syncs transforms, culls by force and draws, even for a
// disabled camera. Unless the flags opt out, the previous render state is saved and restored
// around it.
void Camera::RenderOnDemand(int renderFlags, Shader* replacementShader, const std::string& replacementTag)
{
    renderFlags |= kRenderFlagAlwaysRunAfterSteps;
    Renderer::ProcessChangedTransforms();
    // Must precede SetCurrentCamera, or this camera would be recorded as the one to return to.
    if (!(renderFlags & kRenderFlagDontRestoreRenderState))
        SaveRenderState();
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->SetCurrentCamera(this);
    if (m_ImplicitAspect)
        ResetAspect();
    Cull(true, GetUseOcclusionCulling());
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
    if (!(renderFlags & kRenderFlagDontRestoreRenderState))
        RestoreRenderState();
}

void Camera::SetupCurrent(Camera* camera)
{
    RenderManager* manager = GetRenderManagerPtr();
    if (camera)
    {
        if (manager)
            manager->SetCurrentCamera(camera);
        // Binds the target but does not prepare image filters, since that flag is not passed.
        camera->SetupRender(kRenderFlagAlwaysRunAfterSteps | kRenderFlagSetRenderTarget);
    }
    else
    {
        if (manager)
            manager->SetCurrentCamera(NULL);
        ActivateScreen(GetGfxDevice());
    }
}

// Keeps one snapshot per camera, so a second save overwrites the first. Camera and texture are
// stored as instance IDs, with 0 for none, because either may be destroyed before the restore.
void Camera::SaveRenderState()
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

void Camera::RestoreRenderState()
{
    GfxDevice& device = GetGfxDevice();
    Camera* saved = PPtr<Camera>(m_SavedState.currentCamera).Resolve();
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->SetCurrentCamera(saved);
    // Brings back the saved camera's shader properties, but also uploads its matrices. The exact
    // target, viewport and matrices are therefore loaded afterwards.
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

// With a camera, the renderer joins the list that this camera passes to its culler; with NULL, it
// goes to the scene's list.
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

// Reports 0 without quality settings, which reads as no antialiasing in both the multisampling and
// the HDR test.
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
