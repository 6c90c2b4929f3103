/*
 * Declares the native functions behind the managed Camera class, giving the code that defines them
 * and the code that hands them to Mono one shared set of signatures. Calls on an instance take the
 * managed wrapper as their first argument, and calls without arguments serve the class as a whole.
 * Numbers, flags and object references come back as return values, while colours, rectangles,
 * vectors, matrices and rays are written into storage that the caller owns. Nothing here holds
 * state.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Forward declarations are enough because the signatures use these types only through pointers. A
// source file that reads or writes one of them has to include its full header.
struct ColorRGBAf;
struct Rectf;
struct Ray;
struct Vector3f;
class Matrix4x4f;

// Native side of the internal calls of VornaEngine.Camera. Value types arrive by reference; value
// results go to the last (out) argument.

float Camera_get_fieldOfView(MonoObject* self);
// Mono reaches an internal call through an untyped pointer, so the compiler cannot compare this
// signature with the managed declaration. A changed parameter or return type has to be changed on
// both sides together.
void Camera_set_fieldOfView(MonoObject* self, float value);
float Camera_get_nearClipPlane(MonoObject* self);
void Camera_set_nearClipPlane(MonoObject* self, float value);
float Camera_get_farClipPlane(MonoObject* self);
void Camera_set_farClipPlane(MonoObject* self, float value);
float Camera_get_orthographicSize(MonoObject* self);
void Camera_set_orthographicSize(MonoObject* self, float value);
// MonoBoolean is Mono's one-byte boolean, so definitions convert between it and C++ bool.
MonoBoolean Camera_get_orthographic(MonoObject* self);
void Camera_set_orthographic(MonoObject* self, MonoBoolean value);
float Camera_get_aspect(MonoObject* self);
void Camera_set_aspect(MonoObject* self, float value);
float Camera_get_depth(MonoObject* self);
void Camera_set_depth(MonoObject* self, float value);
// Masks and mode settings cross as plain int, so the type itself keeps no value out of range.
int Camera_get_cullingMask(MonoObject* self);
void Camera_set_cullingMask(MonoObject* self, int value);
int Camera_get_clearFlags(MonoObject* self);
void Camera_set_clearFlags(MonoObject* self, int value);
void Camera_INTERNAL_get_backgroundColor(MonoObject* self, ColorRGBAf* value);
// The const pointer marks an input that the native side only reads; the matching getter takes a
// non-const pointer to fill.
void Camera_INTERNAL_set_backgroundColor(MonoObject* self, const ColorRGBAf* value);
void Camera_INTERNAL_get_rect(MonoObject* self, Rectf* value);
void Camera_INTERNAL_set_rect(MonoObject* self, const Rectf* value);
int Camera_get_renderingPath(MonoObject* self);
void Camera_set_renderingPath(MonoObject* self, int value);
int Camera_get_transparencySortMode(MonoObject* self);
void Camera_set_transparencySortMode(MonoObject* self, int value);
int Camera_get_depthTextureMode(MonoObject* self);
void Camera_set_depthTextureMode(MonoObject* self, int value);
MonoBoolean Camera_get_useOcclusionCulling(MonoObject* self);
void Camera_set_useOcclusionCulling(MonoObject* self, MonoBoolean value);
MonoBoolean Camera_get_layerCullSpherical(MonoObject* self);
void Camera_set_layerCullSpherical(MonoObject* self, MonoBoolean value);
void Camera_set_hdr(MonoObject* self, MonoBoolean value);
void Camera_INTERNAL_get_velocity(MonoObject* self, Vector3f* value);
MonoBoolean Camera_get_hdr(MonoObject* self);
int Camera_get_actualRenderingPath(MonoObject* self);
float Camera_get_pixelWidth(MonoObject* self);
float Camera_get_pixelHeight(MonoObject* self);
void Camera_INTERNAL_get_pixelRect(MonoObject* self, Rectf* value);
void Camera_INTERNAL_set_pixelRect(MonoObject* self, const Rectf* value);
void Camera_INTERNAL_get_projectionMatrix(MonoObject* self, Matrix4x4f* value);
void Camera_INTERNAL_set_projectionMatrix(MonoObject* self, const Matrix4x4f* value);
void Camera_INTERNAL_CALL_ResetProjectionMatrix(MonoObject* self);
void Camera_INTERNAL_get_worldToCameraMatrix(MonoObject* self, Matrix4x4f* value);
void Camera_INTERNAL_set_worldToCameraMatrix(MonoObject* self, const Matrix4x4f* value);
void Camera_INTERNAL_CALL_ResetWorldToCameraMatrix(MonoObject* self);
// This matrix has a getter only, while worldToCameraMatrix above can also be set and reset.
void Camera_INTERNAL_get_cameraToWorldMatrix(MonoObject* self, Matrix4x4f* value);
void Camera_INTERNAL_CALL_ResetAspect(MonoObject* self);
// The six point conversions from here on have identical parameter types, so the compiler would
// accept one in place of another. Only the name ties each to its pair of spaces.
void Camera_INTERNAL_CALL_WorldToScreenPoint(MonoObject* self, const Vector3f* position, Vector3f* result);
void Camera_INTERNAL_CALL_WorldToViewportPoint(MonoObject* self, const Vector3f* position, Vector3f* result);
void Camera_INTERNAL_CALL_ViewportToWorldPoint(MonoObject* self, const Vector3f* position, Vector3f* result);
void Camera_INTERNAL_CALL_ScreenToWorldPoint(MonoObject* self, const Vector3f* position, Vector3f* result);
void Camera_INTERNAL_CALL_ScreenToViewportPoint(MonoObject* self, const Vector3f* position, Vector3f* result);
void Camera_INTERNAL_CALL_ViewportToScreenPoint(MonoObject* self, const Vector3f* position, Vector3f* result);
void Camera_INTERNAL_CALL_ScreenPointToRay(MonoObject* self, const Vector3f* position, Ray* result);
void Camera_INTERNAL_CALL_ViewportPointToRay(MonoObject* self, const Vector3f* position, Ray* result);
void Camera_DoClear(MonoObject* self);
// MonoArray says nothing about its element type, which the managed declaration alone fixes.
MonoArray* Camera_get_layerCullDistances(MonoObject* self);
void Camera_set_layerCullDistances(MonoObject* self, MonoArray* value);
void Camera_INTERNAL_CALL_ResetReplacementShader(MonoObject* self);
void Camera_SetReplacementShader(MonoObject* self, MonoObject* shader, MonoString* replacementTag);
void Camera_Render(MonoObject* self);
void Camera_RenderWithShader(MonoObject* self, MonoObject* shader, MonoString* replacementTag);
void Camera_RenderDontRestore(MonoObject* self);
void Camera_SetupCurrent(MonoObject* camera);
void Camera_CopyFrom(MonoObject* self, MonoObject* other);
MonoObject* Camera_get_main();
MonoObject* Camera_get_current();
MonoArray* Camera_get_allCameras();
float Camera_GetScreenWidth();
float Camera_GetScreenHeight();
MonoBoolean Camera_IsFiltered(MonoObject* self, MonoObject* gameObject);
MonoObject* Camera_get_targetTexture(MonoObject* self);
void Camera_set_targetTexture(MonoObject* self, MonoObject* texture);
// The two cubemap calls share one signature and differ only in name, so the managed caller has to
// choose by the kind of object it passes.
MonoBoolean Camera_Internal_RenderToCubemapTexture(MonoObject* self, MonoObject* cubemap, int faceMask);
MonoBoolean Camera_Internal_RenderToCubemapRT(MonoObject* self, MonoObject* cubemap, int faceMask);
