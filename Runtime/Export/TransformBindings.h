#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

struct Vector3f;
struct Quaternionf;
class Matrix4x4f;

// The natives of VornaEngine.Transform. Values travel by reference; a missing transform raises
// System.NullReferenceException with an empty message and changes nothing.
void Transform_CUSTOM_INTERNAL_get_position(MonoObject* self, Vector3f* value);
void Transform_CUSTOM_INTERNAL_set_position(MonoObject* self, const Vector3f* value);
void Transform_CUSTOM_INTERNAL_get_localPosition(MonoObject* self, Vector3f* value);
void Transform_CUSTOM_INTERNAL_set_localPosition(MonoObject* self, const Vector3f* value);
// Degrees.
void Transform_CUSTOM_INTERNAL_get_localEulerAngles(MonoObject* self, Vector3f* value);
void Transform_CUSTOM_INTERNAL_set_localEulerAngles(MonoObject* self, const Vector3f* value);
void Transform_CUSTOM_INTERNAL_get_rotation(MonoObject* self, Quaternionf* value);
void Transform_CUSTOM_INTERNAL_set_rotation(MonoObject* self, const Quaternionf* value);
void Transform_CUSTOM_INTERNAL_get_localRotation(MonoObject* self, Quaternionf* value);
void Transform_CUSTOM_INTERNAL_set_localRotation(MonoObject* self, const Quaternionf* value);
void Transform_CUSTOM_INTERNAL_get_localScale(MonoObject* self, Vector3f* value);
void Transform_CUSTOM_INTERNAL_set_localScale(MonoObject* self, const Vector3f* value);
MonoObject* Transform_Get_Custom_PropParent(MonoObject* self);
// A missing parent makes a root; the world placement is kept.
void Transform_Set_Custom_PropParent(MonoObject* self, MonoObject* value);
void Transform_CUSTOM_INTERNAL_get_worldToLocalMatrix(MonoObject* self, Matrix4x4f* value);
void Transform_CUSTOM_INTERNAL_get_localToWorldMatrix(MonoObject* self, Matrix4x4f* value);
// A target at the own position leaves the rotation as it is.
void Transform_CUSTOM_INTERNAL_CALL_LookAt(MonoObject* self, const Vector3f* worldPosition, const Vector3f* worldUp);
void Transform_CUSTOM_INTERNAL_CALL_TransformDirection(MonoObject* self, const Vector3f* direction, Vector3f* value);
void Transform_CUSTOM_INTERNAL_CALL_InverseTransformDirection(MonoObject* self, const Vector3f* direction, Vector3f* value);
void Transform_CUSTOM_INTERNAL_CALL_TransformPoint(MonoObject* self, const Vector3f* position, Vector3f* value);
void Transform_CUSTOM_INTERNAL_CALL_InverseTransformPoint(MonoObject* self, const Vector3f* position, Vector3f* value);
MonoObject* Transform_Get_Custom_PropRoot(MonoObject* self);
int Transform_Get_Custom_PropChildCount(MonoObject* self);
void Transform_CUSTOM_DetachChildren(MonoObject* self);
MonoObject* Transform_CUSTOM_Find(MonoObject* self, MonoString* name);
void Transform_CUSTOM_INTERNAL_get_lossyScale(MonoObject* self, Vector3f* value);
MonoBoolean Transform_CUSTOM_IsChildOf(MonoObject* self, MonoObject* parent);
// Angles in radians.
void Transform_CUSTOM_INTERNAL_CALL_RotateAround(MonoObject* self, const Vector3f* axis, float angle);
void Transform_CUSTOM_INTERNAL_CALL_RotateAroundLocal(MonoObject* self, const Vector3f* axis, float angle);
// VornaException "Transform child out of bounds" outside 0 to the child count - 1.
MonoObject* Transform_CUSTOM_GetChild(MonoObject* self, int index);
int Transform_CUSTOM_GetChildCount(MonoObject* self);
