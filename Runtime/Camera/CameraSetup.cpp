/*
 * Connects the player loop, shaders, lights, screenshots, pixel reads and script behaviours to the
 * cameras by filling their hook tables with small adapter functions. InstallCameraHooks does the
 * filling; from then on those systems reach the cameras through the tables without knowing the
 * camera classes. The adapters keep no state: they look up the render manager, the render settings
 * or a camera when called, and fall back to null, zero, identity or no action if it is absent.
 */
#include "Runtime/Camera/CameraSetup.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/Projector.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/CaptureScreenshot/CaptureScreenshot.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"

namespace
{
void RenderOffscreenCameras()
{
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->RenderOffscreenCameras();
}

void RenderOnscreenCameras()
{
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->RenderCameras();
}

Camera* CurrentCamera()
{
    RenderManager* manager = GetRenderManagerPtr();
    return manager ? manager->GetCurrentCamera() : NULL;
}

Rectf ScreenViewportRect(Camera* camera)
{
    return camera ? camera->GetScreenViewportRect() : Rectf();
}

Rectf RenderRectangle(Camera* camera)
{
    return camera ? camera->GetRenderRectangle() : Rectf();
}

// Without a camera the output is still written, as identity, so the caller does not read an unset
// matrix.
void ProjectionMatrix(Camera* camera, Matrix4x4f& outMatrix)
{
    outMatrix = camera ? camera->GetProjectionMatrix() : Matrix4x4f::identity;
}

void WorldToCameraMatrix(Camera* camera, Matrix4x4f& outMatrix)
{
    outMatrix = camera ? camera->GetWorldToCameraMatrix() : Matrix4x4f::identity;
}

// The camera must both ask for HDR and be using it; the setting alone does not mean that the
// format is supported.
bool RendersHDR(Camera* camera)
{
    return camera && camera->GetHDR() && camera->IsUsingHDR();
}

// Looked up on each call and not stored, so a change of the settings object takes effect at once.
LightManager* SettingsLightManager()
{
    RenderSettings* settings = GetRenderSettingsPtr();
    return settings ? &settings->GetLightManager() : NULL;
}

Texture* SettingsSpotCookie()
{
    RenderSettings* settings = GetRenderSettingsPtr();
    return settings ? settings->GetSpotCookie() : NULL;
}

float SettingsHaloStrength()
{
    RenderSettings* settings = GetRenderSettingsPtr();
    return settings ? settings->GetHaloStrength() : 0.0f;
}

float SettingsFlareStrength()
{
    RenderSettings* settings = GetRenderSettingsPtr();
    return settings ? settings->GetFlareStrength() : 0.0f;
}

// Without settings the ambient light is black, so it adds no light.
ColorRGBAf SettingsAmbientLight()
{
    RenderSettings* settings = GetRenderSettingsPtr();
    return settings ? settings->GetAmbientLight() : ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
}

// The screenshot hooks name cameras by instance ID. One that has been destroyed resolves to null,
// and the functions below then do nothing or return false.
Camera* CameraByID(int instanceID)
{
    return PPtr<Camera>(instanceID).Resolve();
}

Rectf ShotWindowRect()
{
    RenderManager* manager = GetRenderManagerPtr();
    return manager ? manager->GetWindowRect() : Rectf();
}

// The list is cleared first, so that without a manager the caller gets an empty one and not its
// old contents.
void ShotSceneCameras(std::vector<int>* cameras)
{
    cameras->clear();
    if (RenderManager* manager = GetRenderManagerPtr())
        cameras->assign(manager->GetOnscreenCameras().begin(), manager->GetOnscreenCameras().end());
}

// On false the rectangle is left as the caller passed it.
bool ShotViewportRect(int instanceID, Rectf* rect)
{
    Camera* camera = CameraByID(instanceID);
    if (camera)
        *rect = camera->GetNormalizedViewportRect();
    return camera != NULL;
}

void ShotSetViewportRect(int instanceID, const Rectf& rect)
{
    if (Camera* camera = CameraByID(instanceID))
        camera->SetNormalizedViewportRect(rect);
}

// Resets the projection before reading it, so the result comes from the camera's own fields and
// not from a matrix set earlier. The call therefore changes the camera. On false the three outputs
// are untouched.
bool ShotProjection(int instanceID, Rectf* pixelViewport, Matrix4x4f* projection, bool* orthographic)
{
    Camera* camera = CameraByID(instanceID);
    if (camera == NULL)
        return false;
    camera->ResetProjectionMatrix();
    *pixelViewport = camera->GetScreenViewportRect();
    *projection = camera->GetProjectionMatrix();
    *orthographic = camera->GetOrthographic();
    return true;
}

void ShotSetProjection(int instanceID, const Matrix4x4f& projection)
{
    if (Camera* camera = CameraByID(instanceID))
        camera->SetProjectionMatrix(projection);
}

void ShotResetProjection(int instanceID)
{
    if (Camera* camera = CameraByID(instanceID))
        camera->ResetProjectionMatrix();
}

void ReadPixelsWindowOrigin(float* x, float* y)
{
    const Rectf window = ShotWindowRect();
    *x = window.x;
    *y = window.y;
}

// The cast holds because AddScriptImageFilter pairs this function with a MonoBehaviour.
void RenderScriptImageFilter(Vorna::Component* component, RenderTexture* source, RenderTexture* destination)
{
    static_cast<MonoBehaviour*>(component)->RenderImageFilter(source, destination);
}

void AddScriptImageFilter(Vorna::Component& camera, MonoBehaviour& behaviour, bool opaque, bool transformsToLDR)
{
    // The initialiser follows the field order of ImageFilter, where the LDR flag precedes the
    // opaque flag, the reverse of the parameters here.
    ImageFilter filter = { &behaviour, &RenderScriptImageFilter, transformsToLDR, opaque };
    static_cast<Camera&>(camera).GetRenderLoop().m_ImageFilters.Add(filter);
}

// The behaviour and the function together identify the filter, so both have to match what
// AddScriptImageFilter registered.
void RemoveScriptImageFilter(Vorna::Component& camera, MonoBehaviour& behaviour)
{
    static_cast<Camera&>(camera).GetRenderLoop().m_ImageFilters.Remove(&behaviour, &RenderScriptImageFilter);
}

void AddToRenderObjectList(MonoBehaviourListNode& node)
{
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->GetOnRenderObjectList().push_back(node);
}
} // namespace

// A rectangle passed in while there is no render manager is dropped, so the manager has to exist
// first.
void SetRenderWindowRect(float x, float y, float width, float height)
{
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->SetWindowRect(Rectf(x, y, width, height));
}

// Most tables are edited through references, so an entry takes effect as it is assigned and
// entries not named here keep their values.
void InstallCameraHooks()
{
    PlayerLoopHooks& loop = GetPlayerLoopHooks();
    // The frame's first camera step is the off-screen list, its second the on-screen one.
    loop.renderCameras = &RenderOffscreenCameras;
    loop.renderSceneCameras = &RenderOnscreenCameras;

    ShaderRuntimeHooks& shaders = GetShaderRuntimeHooks();
    shaders.getCurrentCamera = &CurrentCamera;
    shaders.getScreenViewportRect = &ScreenViewportRect;
    shaders.getRenderRectangle = &RenderRectangle;
    shaders.getProjectionMatrix = &ProjectionMatrix;
    shaders.getWorldToCameraMatrix = &WorldToCameraMatrix;
    shaders.rendersHDR = &RendersHDR;
    shaders.getSceneFogMode = &GetPublishedSceneFogMode;

    LightRenderSettingsHooks& lights = GetLightRenderSettingsHooks();
    lights.getLightManager = &SettingsLightManager;
    lights.getSpotCookie = &SettingsSpotCookie;
    lights.getHaloStrength = &SettingsHaloStrength;
    lights.getFlareStrength = &SettingsFlareStrength;
    lights.getAmbientLight = &SettingsAmbientLight;

    ScreenshotCameraHooks& shots = GetScreenshotCameraHooks();
    shots.getWindowRect = &ShotWindowRect;
    shots.getSceneCameras = &ShotSceneCameras;
    shots.getNormalizedViewportRect = &ShotViewportRect;
    shots.setNormalizedViewportRect = &ShotSetViewportRect;
    shots.getProjection = &ShotProjection;
    shots.setProjectionMatrix = &ShotSetProjection;
    shots.resetProjectionMatrix = &ShotResetProjection;

    ReadPixelsHooks& readPixels = GetReadPixelsHooks();
    readPixels.outsideDrawingFrame = &OutsideDrawingFrame;
    readPixels.getWindowOrigin = &ReadPixelsWindowOrigin;

    // Unlike the tables above, this one is a copy: it carries over the entries set elsewhere, and
    // the changes take effect only with SetMonoBehaviourHooks.
    MonoBehaviourHooks behaviours = GetMonoBehaviourHooks();
    behaviours.addToRenderObjectList = &AddToRenderObjectList;
    behaviours.addImageFilter = &AddScriptImageFilter;
    behaviours.removeImageFilter = &RemoveScriptImageFilter;
    SetMonoBehaviourHooks(behaviours);
}
