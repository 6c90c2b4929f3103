/*
 * Implements the natives behind the script camera: properties, matrices, coordinate conversion,
 * replacement shaders, rendering and camera lookup. Instance calls first resolve the script
 * wrapper to a Camera and then forward to it; if that yields NULL, value getters return zero or
 * NULL, and functions with an output pointer leave the output untouched. Arguments such as shaders
 * and textures are resolved by a second helper whose NULL result is handled or forwarded case by
 * case. Small values are returned directly, whereas vectors, matrices, rectangles and rays travel
 * through pointers supplied by the caller. The static lookups ask the render manager or screen
 * manager instead of a camera.
 */
#include "Runtime/ExportGenerated/CameraBindings.h"

#include <string>
#include <vector>

#include "PlatformDependent/iPhonePlayer/ScreenManager.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Passed as the source name with every error logged in this file, so messages from different
// functions share one origin.
const char* const kCameraBindingsSource = "Runtime/ExportGenerated/iPhonePlayer-armv7/VornaEngineCamera";
// Length of the per-layer distance array in both directions. The error text in the setter spells
// out 32 by hand, so a change here has to be repeated there.
const int kCameraLayerCount = 32;

Camera* CameraOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Camera>(self);
}

// The getter is fixed at compile time and must be const and return exactly Value. For the float,
// int and UInt32 instantiations used below, Value() is 0, which is what a script gets when the
// camera doesn't resolve.
template<class Value, Value (Camera::*Get)() const>
Value CameraValue(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    return camera != NULL ? (camera->*Get)() : Value();
}

template<class Value, void (Camera::*Set)(Value)>
void SetCameraValue(MonoObject* self, Value value)
{
    if (Camera* camera = CameraOrRaise(self))
        (camera->*Set)(value);
}

// Booleans have their own pair of helpers because Mono's boolean is a separate type from C++ bool.
// The conversion happens once here, and a missing camera reads as false.
template<bool (Camera::*Get)() const>
MonoBoolean CameraFlag(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    return camera != NULL ? BoolToScriptingBool((camera->*Get)()) : 0;
}

template<void (Camera::*Set)(bool)>
void SetCameraFlag(MonoObject* self, MonoBoolean value)
{
    if (Camera* camera = CameraOrRaise(self))
        (camera->*Set)(ScriptingBoolToBool(value));
}

// Covers conversions that map one point to another. Convert returns its result by value, so
// position and result may point to the same vector. When the camera is missing neither pointer is
// dereferenced, and the caller's result keeps its earlier contents.
template<Vector3f (Camera::*Convert)(const Vector3f&) const>
void ConvertPoint(MonoObject* self, const Vector3f* position, Vector3f* result)
{
    if (Camera* camera = CameraOrRaise(self))
        *result = (camera->*Convert)(*position);
}

// Common end of the three render entry points, which differ in flags and in whether they supply a
// shader. Plain renders pass NULL for both shader and tag, so the two conversion helpers must
// accept NULL.
void RenderCamera(MonoObject* self, int flags, MonoObject* shader, MonoString* replacementTag)
{
    Camera* camera = CameraOrRaise(self);
    if (camera == NULL)
        return;
    camera->RenderOnDemand(flags, ScriptingWrapperToObject<Shader>(shader), ScriptingStringToStdString(replacementTag));
}
} // namespace

float Camera_get_fieldOfView(MonoObject* self) { return CameraValue<float, &Camera::GetFov>(self); }
void Camera_set_fieldOfView(MonoObject* self, float value) { SetCameraValue<float, &Camera::SetFov>(self, value); }
float Camera_get_nearClipPlane(MonoObject* self) { return CameraValue<float, &Camera::GetNear>(self); }
void Camera_set_nearClipPlane(MonoObject* self, float value) { SetCameraValue<float, &Camera::SetNear>(self, value); }
float Camera_get_farClipPlane(MonoObject* self) { return CameraValue<float, &Camera::GetFar>(self); }
void Camera_set_farClipPlane(MonoObject* self, float value) { SetCameraValue<float, &Camera::SetFar>(self, value); }
float Camera_get_orthographicSize(MonoObject* self) { return CameraValue<float, &Camera::GetOrthographicSize>(self); }
void Camera_set_orthographicSize(MonoObject* self, float value) { SetCameraValue<float, &Camera::SetOrthographicSize>(self, value); }
MonoBoolean Camera_get_orthographic(MonoObject* self) { return CameraFlag<&Camera::GetOrthographic>(self); }
void Camera_set_orthographic(MonoObject* self, MonoBoolean value) { SetCameraFlag<&Camera::SetOrthographic>(self, value); }
float Camera_get_aspect(MonoObject* self) { return CameraValue<float, &Camera::GetAspect>(self); }
void Camera_set_aspect(MonoObject* self, float value) { SetCameraValue<float, &Camera::SetAspect>(self, value); }
float Camera_get_depth(MonoObject* self) { return CameraValue<float, &Camera::GetDepth>(self); }
void Camera_set_depth(MonoObject* self, float value) { SetCameraValue<float, &Camera::SetDepth>(self, value); }

int Camera_get_cullingMask(MonoObject* self)
{
    // The mask is unsigned in the camera but a signed int in scripts. The casts keep all 32 bits:
    // a script value of -1 is stored as 0xFFFFFFFF and reads back as -1, so the topmost layer bit
    // survives the round trip.
    return (int)CameraValue<UInt32, &Camera::GetCullingMask>(self);
}

void Camera_set_cullingMask(MonoObject* self, int value)
{
    SetCameraValue<UInt32, &Camera::SetCullingMask>(self, (UInt32)value);
}

int Camera_get_clearFlags(MonoObject* self)
{
    return (int)CameraValue<UInt32, &Camera::GetClearFlags>(self);
}

void Camera_set_clearFlags(MonoObject* self, int value)
{
    // Same cast as for the culling mask. No check is made that the number is a known clear mode.
    SetCameraValue<UInt32, &Camera::SetClearFlags>(self, (UInt32)value);
}

void Camera_INTERNAL_get_backgroundColor(MonoObject* self, ColorRGBAf* value)
{
    // The colour is written only when a camera was found, so a caller that needs a defined value
    // on failure has to initialise it first.
    if (Camera* camera = CameraOrRaise(self))
        *value = camera->GetBackgroundColor();
}

void Camera_INTERNAL_set_backgroundColor(MonoObject* self, const ColorRGBAf* value)
{
    if (Camera* camera = CameraOrRaise(self))
        camera->SetBackgroundColor(*value);
}

void Camera_INTERNAL_get_rect(MonoObject* self, Rectf* value)
{
    // This is the normalised rectangle; pixelRect further down reads and writes the same viewport
    // in screen units.
    if (Camera* camera = CameraOrRaise(self))
        *value = camera->GetNormalizedViewportRect();
}

void Camera_INTERNAL_set_rect(MonoObject* self, const Rectf* value)
{
    if (Camera* camera = CameraOrRaise(self))
        camera->SetNormalizedViewportRect(*value);
}

// Reads the setting, meaning the path that was asked for. The path returned by actualRenderingPath
// comes from a different camera method and can differ from it.
int Camera_get_renderingPath(MonoObject* self) { return CameraValue<int, &Camera::GetRenderingPathSetting>(self); }
void Camera_set_renderingPath(MonoObject* self, int value) { SetCameraValue<int, &Camera::SetRenderingPathSetting>(self, value); }
int Camera_get_transparencySortMode(MonoObject* self) { return CameraValue<int, &Camera::GetTransparencySortMode>(self); }
void Camera_set_transparencySortMode(MonoObject* self, int value) { SetCameraValue<int, &Camera::SetTransparencySortMode>(self, value); }
int Camera_get_depthTextureMode(MonoObject* self) { return CameraValue<int, &Camera::GetDepthTextureMode>(self); }
void Camera_set_depthTextureMode(MonoObject* self, int value) { SetCameraValue<int, &Camera::SetDepthTextureMode>(self, value); }
MonoBoolean Camera_get_useOcclusionCulling(MonoObject* self) { return CameraFlag<&Camera::GetUseOcclusionCulling>(self); }
void Camera_set_useOcclusionCulling(MonoObject* self, MonoBoolean value) { SetCameraFlag<&Camera::SetUseOcclusionCulling>(self, value); }
MonoBoolean Camera_get_layerCullSpherical(MonoObject* self) { return CameraFlag<&Camera::GetLayerCullSpherical>(self); }
void Camera_set_layerCullSpherical(MonoObject* self, MonoBoolean value) { SetCameraFlag<&Camera::SetLayerCullSpherical>(self, value); }
void Camera_set_hdr(MonoObject* self, MonoBoolean value) { SetCameraFlag<&Camera::SetHDR>(self, value); }

void Camera_INTERNAL_get_velocity(MonoObject* self, Vector3f* value)
{
    if (Camera* camera = CameraOrRaise(self))
        *value = camera->GetVelocity();
}

MonoBoolean Camera_get_hdr(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    // True only if HDR is both requested and in use. After a script sets hdr to true, this still
    // returns 0 while IsUsingHDR is false, so the property doesn't simply echo the last write.
    return camera != NULL ? BoolToScriptingBool(camera->GetHDR() && camera->IsUsingHDR()) : 0;
}

int Camera_get_actualRenderingPath(MonoObject* self) { return CameraValue<int, &Camera::GetRenderingPath>(self); }

float Camera_get_pixelWidth(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    // Taken from the screen viewport rectangle, so it is the width of this camera's area and not
    // that of the whole screen, which Camera_GetScreenWidth returns.
    return camera != NULL ? camera->GetScreenViewportRect().width : 0.0f;
}

float Camera_get_pixelHeight(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    return camera != NULL ? camera->GetScreenViewportRect().height : 0.0f;
}

void Camera_INTERNAL_get_pixelRect(MonoObject* self, Rectf* value)
{
    if (Camera* camera = CameraOrRaise(self))
        *value = camera->GetScreenViewportRect();
}

void Camera_INTERNAL_set_pixelRect(MonoObject* self, const Rectf* value)
{
    if (Camera* camera = CameraOrRaise(self))
        camera->SetPixelRect(*value);
}

void Camera_INTERNAL_get_projectionMatrix(MonoObject* self, Matrix4x4f* value)
{
    if (Camera* camera = CameraOrRaise(self))
        *value = camera->GetProjectionMatrix();
}

void Camera_INTERNAL_set_projectionMatrix(MonoObject* self, const Matrix4x4f* value)
{
    if (Camera* camera = CameraOrRaise(self))
        camera->SetProjectionMatrix(*value);
}

void Camera_INTERNAL_CALL_ResetProjectionMatrix(MonoObject* self)
{
    if (Camera* camera = CameraOrRaise(self))
        camera->ResetProjectionMatrix();
}

void Camera_INTERNAL_get_worldToCameraMatrix(MonoObject* self, Matrix4x4f* value)
{
    if (Camera* camera = CameraOrRaise(self))
        *value = camera->GetWorldToCameraMatrix();
}

void Camera_INTERNAL_set_worldToCameraMatrix(MonoObject* self, const Matrix4x4f* value)
{
    if (Camera* camera = CameraOrRaise(self))
        camera->SetWorldToCameraMatrix(*value);
}

void Camera_INTERNAL_CALL_ResetWorldToCameraMatrix(MonoObject* self)
{
    if (Camera* camera = CameraOrRaise(self))
        camera->ResetWorldToCameraMatrix();
}

void Camera_INTERNAL_get_cameraToWorldMatrix(MonoObject* self, Matrix4x4f* value)
{
    // Read-only in this file: a script replaces the view transform through worldToCameraMatrix, in
    // the opposite direction.
    if (Camera* camera = CameraOrRaise(self))
        *value = camera->GetCameraToWorldMatrix();
}

void Camera_INTERNAL_CALL_ResetAspect(MonoObject* self)
{
    if (Camera* camera = CameraOrRaise(self))
        camera->ResetAspect();
}

void Camera_INTERNAL_CALL_WorldToScreenPoint(MonoObject* self, const Vector3f* position, Vector3f* result)
{
    if (Camera* camera = CameraOrRaise(self))
        *result = camera->WorldToScreenPoint(*position);
}

void Camera_INTERNAL_CALL_WorldToViewportPoint(MonoObject* self, const Vector3f* position, Vector3f* result)
{
    ConvertPoint<&Camera::WorldToViewportPoint>(self, position, result);
}

void Camera_INTERNAL_CALL_ViewportToWorldPoint(MonoObject* self, const Vector3f* position, Vector3f* result)
{
    ConvertPoint<&Camera::ViewportToWorldPoint>(self, position, result);
}

void Camera_INTERNAL_CALL_ScreenToWorldPoint(MonoObject* self, const Vector3f* position, Vector3f* result)
{
    if (Camera* camera = CameraOrRaise(self))
        *result = camera->ScreenToWorldPoint(*position);
}

void Camera_INTERNAL_CALL_ScreenToViewportPoint(MonoObject* self, const Vector3f* position, Vector3f* result)
{
    ConvertPoint<&Camera::ScreenToViewportPoint>(self, position, result);
}

void Camera_INTERNAL_CALL_ViewportToScreenPoint(MonoObject* self, const Vector3f* position, Vector3f* result)
{
    ConvertPoint<&Camera::ViewportToScreenPoint>(self, position, result);
}

void Camera_INTERNAL_CALL_ScreenPointToRay(MonoObject* self, const Vector3f* position, Ray* result)
{
    // Only x and y are used. A position of (100, 200, 5) is passed on as (100, 200, 0), so a depth
    // left over in the script's vector can't influence the ray.
    if (Camera* camera = CameraOrRaise(self))
        *result = camera->ScreenPointToRay(Vector3f(position->x, position->y, 0.0f));
}

void Camera_INTERNAL_CALL_ViewportPointToRay(MonoObject* self, const Vector3f* position, Ray* result)
{
    if (Camera* camera = CameraOrRaise(self))
        *result = camera->ViewportPointToRay(Vector3f(position->x, position->y, 0.0f));
}

void Camera_DoClear(MonoObject* self)
{
    if (Camera* camera = CameraOrRaise(self))
        camera->DoClear();
}

MonoArray* Camera_get_layerCullDistances(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    if (camera == NULL)
        return NULL;
    // Reads 32 floats from the returned pointer, so GetLayerCullDistances has to supply at least
    // that many. The element class is Mono's single-precision float, matching the native type.
    return CreateScriptingValueArray(camera->GetLayerCullDistances(), kCameraLayerCount, mono_get_single_class());
}

void Camera_set_layerCullDistances(MonoObject* self, MonoArray* value)
{
    // The array is checked before the camera, so a null array is reported even when the camera is
    // missing too. The return keeps the null from reaching the length query below.
    if (value == NULL)
    {
        RaiseNullReferenceException("(null)");
        return;
    }
    // The length must match exactly: 31 and 33 elements are both rejected, as is an empty array.
    // SetLayerCullDistances receives a bare pointer without a length, so this is the only place
    // where a short array can be stopped before it is read past its end.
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
    // Goes through the same camera method as setting a shader, with a null shader pointer to
    // remove the replacement.
    if (Camera* camera = CameraOrRaise(self))
        camera->SetReplacementShader(NULL, std::string());
}

void Camera_SetReplacementShader(MonoObject* self, MonoObject* shader, MonoString* replacementTag)
{
    // The shader is resolved with the non-raising helper, so an unresolved one reaches the camera
    // as NULL, just as in the reset above.
    if (Camera* camera = CameraOrRaise(self))
        camera->SetReplacementShader(ScriptingWrapperToObject<Shader>(shader), ScriptingStringToStdString(replacementTag));
}

void Camera_Render(MonoObject* self)
{
    RenderCamera(self, Camera::kRenderFlagSetRenderTarget, NULL, NULL);
}

void Camera_RenderWithShader(MonoObject* self, MonoObject* shader, MonoString* replacementTag)
{
    RenderCamera(self, Camera::kRenderFlagSetRenderTarget, shader, replacementTag);
}

void Camera_RenderDontRestore(MonoObject* self)
{
    // Adds the flag that leaves render state as the camera set it. The render target flag stays
    // on, as in the other two render calls.
    RenderCamera(self, Camera::kRenderFlagSetRenderTarget | Camera::kRenderFlagDontRestoreRenderState, NULL, NULL);
}

void Camera_SetupCurrent(MonoObject* camera)
{
    // A static call with no owning instance, so NULL is passed through as a valid argument and
    // raises nothing here.
    Camera::SetupCurrent(ScriptingWrapperToObject<Camera>(camera));
}

void Camera_CopyFrom(MonoObject* self, MonoObject* other)
{
    // The source is checked first, and failure is logged as an error, not raised, so the script
    // continues with its camera unchanged. If both cameras are missing, only this message appears.
    // Past the check, source can be dereferenced for CopyFrom.
    Camera* source = ScriptingWrapperToObject<Camera>(other);
    if (source == NULL)
    {
        LogMessage("Camera to copy from must not be null", 0, kCameraBindingsSource, 701, kError);
        return;
    }
    if (Camera* camera = CameraOrRaise(self))
        camera->CopyFrom(*source);
}

MonoObject* Camera_get_main()
{
    return ObjectToScriptingObject(FindMainCamera());
}

MonoObject* Camera_get_current()
{
    RenderManager* manager = GetRenderManagerPtr();
    // NULL when there is no render manager. Otherwise the manager's answer is wrapped without a
    // check, so a NULL current camera goes straight to the wrapper function.
    return manager != NULL ? ObjectToScriptingObject(manager->GetCurrentCamera()) : NULL;
}

MonoArray* Camera_get_allCameras()
{
    // Collects instance IDs and leaves it to the array function to turn them into script objects.
    // Onscreen cameras come first and offscreen ones after them, each group in the manager's
    // order; two onscreen and one offscreen give three entries. Without a render manager the list
    // stays empty, and an array of length 0 is requested instead of returning NULL.
    std::vector<SInt32> cameras;
    if (RenderManager* manager = GetRenderManagerPtr())
    {
        const RenderManager::CameraList& onscreen = manager->GetOnscreenCameras();
        const RenderManager::CameraList& offscreen = manager->GetOffscreenCameras();
        // Reserving the combined size up front means the two inserts don't reallocate.
        cameras.reserve(onscreen.size() + offscreen.size());
        cameras.insert(cameras.end(), onscreen.begin(), onscreen.end());
        cameras.insert(cameras.end(), offscreen.begin(), offscreen.end());
    }
    return CreateScriptingObjectArrayFromInstanceIDs(cameras.data(), cameras.size(), Camera::GetClassIDStatic());
}

float Camera_GetScreenWidth()
{
    // Whole-screen size, independent of any camera or viewport. The value is converted to float to
    // match the script signature.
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

MonoObject* Camera_get_targetTexture(MonoObject* self)
{
    Camera* camera = CameraOrRaise(self);
    return camera != NULL ? ObjectToScriptingObject(camera->GetTargetTexture()) : NULL;
}

void Camera_set_targetTexture(MonoObject* self, MonoObject* texture)
{
    Camera* camera = CameraOrRaise(self);
    if (camera == NULL)
        return;
    // Texture lookup doesn't raise, because assigning null is a legitimate way to drop the target.
    // The camera is given an instance ID, not a pointer, and an unresolved texture becomes ID 0.
    RenderTexture* target = ScriptingWrapperToObject<RenderTexture>(texture);
    camera->SetTargetTextureInstanceID(target != NULL ? target->GetInstanceID() : 0);
}

MonoBoolean Camera_Internal_RenderToCubemapTexture(MonoObject* self, MonoObject* cubemap, int faceMask)
{
    // The cubemap is checked before the camera, and a missing one is logged instead of raised. A
    // return of 0 therefore has three causes: no cubemap, no camera, or a render that reported
    // failure.
    Cubemap* cube = ScriptingWrapperToObject<Cubemap>(cubemap);
    if (cube == NULL)
    {
        LogMessage("Cubemap must not be null", 0, kCameraBindingsSource, 644, kError);
        return 0;
    }
    Camera* camera = CameraOrRaise(self);
    return camera != NULL ? BoolToScriptingBool(camera->RenderToCubemap(cube, faceMask)) : 0;
}

MonoBoolean Camera_Internal_RenderToCubemapRT(MonoObject* self, MonoObject* cubemap, int faceMask)
{
    // Same sequence as above, but the wrapper is resolved as a RenderTexture. The log text is
    // identical in both functions, so the message alone doesn't tell which kind of target was
    // missing. The face mask is forwarded unchecked.
    RenderTexture* cube = ScriptingWrapperToObject<RenderTexture>(cubemap);
    if (cube == NULL)
    {
        LogMessage("Cubemap must not be null", 0, kCameraBindingsSource, 629, kError);
        return 0;
    }
    Camera* camera = CameraOrRaise(self);
    return camera != NULL ? BoolToScriptingBool(camera->RenderToCubemap(cube, faceMask)) : 0;
}
