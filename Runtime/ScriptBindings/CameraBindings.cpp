/*
 * Lets scripts read and change cameras, render them on demand, and list those the render manager
 * knows. Calls on a camera unwrap it with a raising lookup and do nothing, or return zero or null,
 * when it is gone. Optional arguments such as shaders and target textures use the plain lookup, so
 * null is a legal value for them. The three render calls share RenderCamera and differ only in
 * flags and replacement shader. Camera lists come from the render manager and are empty when there
 * is none.
 */
#include "Runtime/ExportGenerated/CameraBindings.h"

#include <string>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// One cull distance per layer. The error text in Camera_set_layerCullDistances spells out 32, so
// the two must change together.
const int kCameraLayerCount = 32;

Camera* CameraOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Camera>(self);
}

// A null shader reaches the camera as NULL, which is how the calls without a replacement shader
// use this helper.
void RenderCamera(MonoObject* self, int flags, MonoObject* shader, MonoString* replacementTag)
{
    Camera* camera = CameraOrRaise(self);
    if (camera == NULL)
        return;
    camera->RenderOnDemand(flags, ScriptingWrapperToObject<Shader>(shader), ScriptingStringToStdString(replacementTag));
}
} // namespace

MonoBoolean Camera_get_hdr(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    // Both conditions must hold: a camera with the setting on still reports 0 when HDR is not in
    // use.
    return camera != NULL ? BoolToScriptingBool(camera->GetHDR() && camera->IsUsingHDR()) : 0;
}

float Camera_get_pixelWidth(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    return camera != NULL ? camera->GetScreenViewportRect().width : 0.0f;
}

float Camera_get_pixelHeight(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    return camera != NULL ? camera->GetScreenViewportRect().height : 0.0f;
}

// Only x and y count; z is replaced by 0, so (120, 80, 5) is treated as (120, 80, 0). If the
// camera is gone, result keeps what the caller put there.
void Camera_INTERNAL_CALL_ScreenPointToRay(MonoObject* self, const Vector3f* position, Ray* result)
{
    if (Camera* camera = CameraOrRaise(self))
        *result = camera->ScreenPointToRay(Vector3f(position->x, position->y, 0.0f));
}

void Camera_INTERNAL_CALL_ViewportPointToRay(MonoObject* self, const Vector3f* position, Ray* result)
{
    if (Camera* camera = CameraOrRaise(self))
        *result = camera->ViewportPointToRay(Vector3f(position->x, position->y, 0.0f));
}

MonoArray* Camera_get_layerCullDistances(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    if (camera == NULL)
        return NULL;
    // The script gets a new array each time, so editing it has no effect until it is assigned back
    // through the setter.
    return CreateScriptingValueArray(camera->GetLayerCullDistances(), kCameraLayerCount, mono_get_single_class());
}

void Camera_set_layerCullDistances(MonoObject* self, MonoArray* value)
{
    // The array is checked before the camera, so a bad array is reported even when the camera is
    // gone too. The length must match exactly; 31 or 33 floats are refused and the old distances
    // stay.
    if (value == NULL)
    {
        RaiseNullReferenceException("(null)");
        return;
    }
    if (GetScriptingArrayLength(value) != kCameraLayerCount)
    {
        RaiseVornaException(" Array needs to contain exactly 32 floats for layerCullDistances.");
        return;
    }
    const float* distances = GetScriptingArrayStart<float>(value);
    Camera* camera = CameraOrRaise(self);
    if (camera != NULL && distances != NULL)
        camera->SetLayerCullDistances(distances);
}

void Camera_INTERNAL_CALL_ResetReplacementShader(MonoObject* self)
{
    // A NULL shader with an empty tag is the pair that clears the replacement.
    if (Camera* camera = CameraOrRaise(self))
        camera->SetReplacementShader(NULL, std::string());
}

void Camera_SetReplacementShader(MonoObject* self, MonoObject* shader, MonoString* replacementTag)
{
    if (Camera* camera = CameraOrRaise(self))
        camera->SetReplacementShader(ScriptingWrapperToObject<Shader>(shader), ScriptingStringToStdString(replacementTag));
}

void Camera_Render(MonoObject* self)
{
    RenderCamera(self, Camera::kRenderFlagSetRenderTarget, NULL, NULL);
}

void Camera_RenderWithShader(MonoObject* self, MonoObject* shader, MonoString* replacementTag)
{
    // The shader goes along with this one render request and is not set on the camera, unlike in
    // Camera_SetReplacementShader.
    RenderCamera(self, Camera::kRenderFlagSetRenderTarget, shader, replacementTag);
}

void Camera_RenderDontRestore(MonoObject* self)
{
    RenderCamera(self, Camera::kRenderFlagSetRenderTarget | Camera::kRenderFlagDontRestoreRenderState, NULL, NULL);
}

void Camera_SetupCurrent(MonoObject* camera)
{
    // The plain lookup lets a null camera through, and SetupCurrent then receives NULL.
    Camera::SetupCurrent(ScriptingWrapperToObject<Camera>(camera));
}

void Camera_CopyFrom(MonoObject* self, MonoObject* other)
{
    // The source is checked first and a missing one is logged, not raised. If both cameras are
    // missing, only the source is reported.
    Camera* source = ScriptingWrapperToObject<Camera>(other);
    if (source == NULL)
    {
        LogStringMode("Camera to copy from must not be null", kError);
        return;
    }
    if (Camera* camera = CameraOrRaise(self))
        camera->CopyFrom(*source);
}

MonoObject* Camera_get_current()
{
    RenderManager* manager = GetRenderManagerPtr();
    return manager != NULL ? ObjectToScriptingObject(manager->GetCurrentCamera()) : NULL;
}

MonoArray* Camera_get_allCameras()
{
    std::vector<SInt32> cameras;
    if (RenderManager* manager = GetRenderManagerPtr())
    {
        const RenderManager::CameraList& onscreen = manager->GetOnscreenCameras();
        const RenderManager::CameraList& offscreen = manager->GetOffscreenCameras();
        // Onscreen cameras come first, then offscreen ones: two and one make an array of three.
        // The lists are gathered as instance IDs, and reserving the sum avoids regrowth.
        cameras.reserve(onscreen.size() + offscreen.size());
        cameras.insert(cameras.end(), onscreen.begin(), onscreen.end());
        cameras.insert(cameras.end(), offscreen.begin(), offscreen.end());
    }
    return CreateScriptingObjectArrayFromInstanceIDs(cameras.data(), cameras.size(), Camera::GetClassIDStatic());
}

float Camera_GetScreenWidth()
{
    return (float)GetScreenManager().GetWidth();
}

float Camera_GetScreenHeight()
{
    return (float)GetScreenManager().GetHeight();
}

MonoBoolean Camera_IsFiltered(MonoObject* self, MonoObject* gameObject)
{
    return 1;
}

void Camera_set_targetTexture(MonoObject* self, MonoObject* texture)
{
    Camera* camera = CameraOrRaise(self);
    if (camera == NULL)
        return;
    RenderTexture* target = ScriptingWrapperToObject<RenderTexture>(texture);
    // The camera stores the target by instance ID, not by pointer. A null or destroyed texture
    // gives 0, which clears the target.
    camera->SetTargetTextureInstanceID(target != NULL ? target->GetInstanceID() : 0);
}

MonoBoolean Camera_Internal_RenderToCubemapTexture(MonoObject* self, MonoObject* cubemap, int faceMask)
{
    // The cubemap is tested before the camera, so a null one is logged and returns 0 without the
    // camera being looked up.
    Cubemap* cube = ScriptingWrapperToObject<Cubemap>(cubemap);
    if (cube == NULL)
    {
        LogStringMode("Cubemap must not be null", kError);
        return 0;
    }
    Camera* camera = CameraOrRaise(self);
    return camera != NULL ? BoolToScriptingBool(camera->RenderToCubemap(cube, faceMask)) : 0;
}

// Same checks as the Cubemap version; the RenderTexture pointer selects a different
// RenderToCubemap overload.
MonoBoolean Camera_Internal_RenderToCubemapRT(MonoObject* self, MonoObject* cubemap, int faceMask)
{
    RenderTexture* cube = ScriptingWrapperToObject<RenderTexture>(cubemap);
    if (cube == NULL)
    {
        LogStringMode("Cubemap must not be null", kError);
        return 0;
    }
    Camera* camera = CameraOrRaise(self);
    return camera != NULL ? BoolToScriptingBool(camera->RenderToCubemap(cube, faceMask)) : 0;
}
