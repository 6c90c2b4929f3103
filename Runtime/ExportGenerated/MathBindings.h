#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

struct Vector3f;
struct Quaternionf;
class Matrix4x4f;
class AABB;
struct Ray;

// Native side of the internal calls of the managed math value types and of LightProbeGroup.
// Value types arrive by reference in the engine's own layout; value results go to the last
// (out) argument except where a call returns by value.

void Vector3_INTERNAL_CALL_Slerp(const Vector3f* a, const Vector3f* b, float t, Vector3f* result);
void Vector3_INTERNAL_CALL_RotateTowards(const Vector3f* current, const Vector3f* target, float maxRadiansDelta, float maxMagnitudeDelta, Vector3f* result);
void Vector3_INTERNAL_CALL_Internal_OrthoNormalize2(Vector3f* normal, Vector3f* tangent);
void Vector3_INTERNAL_CALL_Internal_OrthoNormalize3(Vector3f* normal, Vector3f* tangent, Vector3f* binormal);

void Quaternion_INTERNAL_CALL_AngleAxis(float angle, const Vector3f* axis, Quaternionf* result);
void Quaternion_INTERNAL_CALL_AxisAngle(const Vector3f* axis, float angle, Quaternionf* result);
void Quaternion_INTERNAL_CALL_FromToRotation(const Vector3f* from, const Vector3f* to, Quaternionf* result);
void Quaternion_INTERNAL_CALL_LookRotation(const Vector3f* forward, const Vector3f* upwards, Quaternionf* result);
void Quaternion_INTERNAL_CALL_Slerp(const Quaternionf* a, const Quaternionf* b, float t, Quaternionf* result);
void Quaternion_INTERNAL_CALL_UnclampedSlerp(const Quaternionf* a, const Quaternionf* b, float t, Quaternionf* result);
void Quaternion_INTERNAL_CALL_Lerp(const Quaternionf* a, const Quaternionf* b, float t, Quaternionf* result);
void Quaternion_INTERNAL_CALL_Inverse(const Quaternionf* rotation, Quaternionf* result);
void Quaternion_INTERNAL_CALL_Internal_FromEulerRad(const Vector3f* euler, Quaternionf* result);
void Quaternion_INTERNAL_CALL_Internal_ToEulerRad(const Quaternionf* rotation, Vector3f* result);
void Quaternion_INTERNAL_CALL_Internal_ToAxisAngleRad(const Quaternionf* rotation, Vector3f* axis, float* angle);

Matrix4x4f Matrix4x4_Perspective(float fov, float aspect, float zNear, float zFar);
Matrix4x4f Matrix4x4_Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
void Matrix4x4_INTERNAL_CALL_TRS(const Vector3f* position, const Quaternionf* rotation, const Vector3f* scale, Matrix4x4f* result);
MonoBoolean Matrix4x4_get_isIdentity(const Matrix4x4f* self);
MonoBoolean Matrix4x4_INTERNAL_CALL_Invert(const Matrix4x4f* m, Matrix4x4f* dest);
void Matrix4x4_INTERNAL_CALL_Inverse(const Matrix4x4f* m, Matrix4x4f* result);
void Matrix4x4_INTERNAL_CALL_Transpose(const Matrix4x4f* m, Matrix4x4f* result);

MonoBoolean Bounds_INTERNAL_CALL_Internal_IntersectRay(const Ray* ray, const AABB* bounds, float* distance);
float Bounds_INTERNAL_CALL_Internal_SqrDistance(const AABB* bounds, const Vector3f* point);
MonoBoolean Bounds_INTERNAL_CALL_Internal_Contains(const AABB* bounds, const Vector3f* point);

int Mathf_NextPowerOfTwo(int value);
int Mathf_ClosestPowerOfTwo(int value);
MonoBoolean Mathf_IsPowerOfTwo(int value);
float Mathf_PerlinNoise(float x, float y);
float Mathf_GammaToLinearSpace(float value);
float Mathf_LinearToGammaSpace(float value);

void LightProbeGroup_set_probePositions(MonoObject* self, MonoArray* value);
MonoArray* LightProbeGroup_get_probePositions(MonoObject* self);

// Compares the size and field offsets of every managed math type in the engine API image with
// the native type's; logs each mismatch as an error and returns false when any was found.
bool CheckMathTypeLayouts(MonoImage* engineImage);
// The same for the records that cross internal calls by value (touches, motion samples,
// location fixes, layer masks), against the platform layer's structures.
bool CheckRecordTypeLayouts(MonoImage* engineImage);
// Both checks; installed to run each time the engine API assembly loads.
bool CheckEngineTypeLayouts(MonoImage* engineImage);
