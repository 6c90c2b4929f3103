#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/MonoTypes.h"

struct JointSpring;
struct Ray;
struct WheelFrictionCurve;

// Native side of the internal calls of the collider family: VornaEngine.Collider, BoxCollider,
// SphereCollider, CapsuleCollider, MeshCollider, RaycastCollider, WheelCollider and PhysicMaterial.

MonoBoolean Collider_get_enabled(MonoObject* self);
void Collider_set_enabled(MonoObject* self, MonoBoolean value);
MonoBoolean Collider_get_isTrigger(MonoObject* self);
void Collider_set_isTrigger(MonoObject* self, MonoBoolean value);
MonoObject* Collider_get_attachedRigidbody(MonoObject* self);
void Collider_INTERNAL_get_bounds(MonoObject* self, AABB* value);
Vector3f Collider_INTERNAL_CALL_ClosestPointOnBounds(MonoObject* self, const Vector3f* position);
MonoBoolean Collider_INTERNAL_CALL_Internal_Raycast(MonoObject* self, const Ray* ray, void* hitInfo, float distance);
MonoObject* Collider_get_sharedMaterial(MonoObject* self);
void Collider_set_sharedMaterial(MonoObject* self, MonoObject* material);
void Collider_set_material(MonoObject* self, MonoObject* material);
MonoObject* Collider_get_material(MonoObject* self);

void BoxCollider_INTERNAL_get_center(MonoObject* self, Vector3f* value);
void BoxCollider_INTERNAL_set_center(MonoObject* self, const Vector3f* value);
void BoxCollider_INTERNAL_get_size(MonoObject* self, Vector3f* value);
void BoxCollider_INTERNAL_set_size(MonoObject* self, const Vector3f* value);
void SphereCollider_INTERNAL_get_center(MonoObject* self, Vector3f* value);
void SphereCollider_INTERNAL_set_center(MonoObject* self, const Vector3f* value);
float SphereCollider_get_radius(MonoObject* self);
void SphereCollider_set_radius(MonoObject* self, float value);
void CapsuleCollider_INTERNAL_get_center(MonoObject* self, Vector3f* value);
void CapsuleCollider_INTERNAL_set_center(MonoObject* self, const Vector3f* value);
float CapsuleCollider_get_radius(MonoObject* self);
void CapsuleCollider_set_radius(MonoObject* self, float value);
float CapsuleCollider_get_height(MonoObject* self);
void CapsuleCollider_set_height(MonoObject* self, float value);
int CapsuleCollider_get_direction(MonoObject* self);
void CapsuleCollider_set_direction(MonoObject* self, int value);

void PhysicMaterial_Internal_CreateDynamicsMaterial(MonoObject* self, MonoString* name);
float PhysicMaterial_get_dynamicFriction(MonoObject* self);
void PhysicMaterial_set_dynamicFriction(MonoObject* self, float value);
float PhysicMaterial_get_staticFriction(MonoObject* self);
void PhysicMaterial_set_staticFriction(MonoObject* self, float value);
float PhysicMaterial_get_bounciness(MonoObject* self);
void PhysicMaterial_set_bounciness(MonoObject* self, float value);
float PhysicMaterial_get_dynamicFriction2(MonoObject* self);
void PhysicMaterial_set_dynamicFriction2(MonoObject* self, float value);
float PhysicMaterial_get_staticFriction2(MonoObject* self);
void PhysicMaterial_set_staticFriction2(MonoObject* self, float value);
void PhysicMaterial_INTERNAL_get_frictionDirection2(MonoObject* self, Vector3f* value);
void PhysicMaterial_INTERNAL_set_frictionDirection2(MonoObject* self, const Vector3f* value);
int PhysicMaterial_get_frictionCombine(MonoObject* self);
void PhysicMaterial_set_frictionCombine(MonoObject* self, int value);
int PhysicMaterial_get_bounceCombine(MonoObject* self);
void PhysicMaterial_set_bounceCombine(MonoObject* self, int value);

void RaycastCollider_INTERNAL_get_center(MonoObject* self, Vector3f* value);
void RaycastCollider_INTERNAL_set_center(MonoObject* self, const Vector3f* value);
float RaycastCollider_get_length(MonoObject* self);
void RaycastCollider_set_length(MonoObject* self, float value);

MonoObject* MeshCollider_get_sharedMesh(MonoObject* self);
void MeshCollider_set_sharedMesh(MonoObject* self, MonoObject* mesh);
MonoBoolean MeshCollider_get_convex(MonoObject* self);
void MeshCollider_set_convex(MonoObject* self, MonoBoolean value);
MonoBoolean MeshCollider_get_smoothSphereCollisions(MonoObject* self);
void MeshCollider_set_smoothSphereCollisions(MonoObject* self, MonoBoolean value);

void WheelCollider_INTERNAL_get_center(MonoObject* self, Vector3f* value);
void WheelCollider_INTERNAL_set_center(MonoObject* self, const Vector3f* value);
float WheelCollider_get_radius(MonoObject* self);
void WheelCollider_set_radius(MonoObject* self, float value);
float WheelCollider_get_suspensionDistance(MonoObject* self);
void WheelCollider_set_suspensionDistance(MonoObject* self, float value);
void WheelCollider_INTERNAL_get_suspensionSpring(MonoObject* self, JointSpring* value);
void WheelCollider_INTERNAL_set_suspensionSpring(MonoObject* self, const JointSpring* value);
float WheelCollider_get_mass(MonoObject* self);
void WheelCollider_set_mass(MonoObject* self, float value);
void WheelCollider_INTERNAL_get_forwardFriction(MonoObject* self, WheelFrictionCurve* value);
void WheelCollider_INTERNAL_set_forwardFriction(MonoObject* self, const WheelFrictionCurve* value);
void WheelCollider_INTERNAL_get_sidewaysFriction(MonoObject* self, WheelFrictionCurve* value);
void WheelCollider_INTERNAL_set_sidewaysFriction(MonoObject* self, const WheelFrictionCurve* value);
float WheelCollider_get_motorTorque(MonoObject* self);
void WheelCollider_set_motorTorque(MonoObject* self, float value);
float WheelCollider_get_brakeTorque(MonoObject* self);
void WheelCollider_set_brakeTorque(MonoObject* self, float value);
float WheelCollider_get_steerAngle(MonoObject* self);
void WheelCollider_set_steerAngle(MonoObject* self, float value);
MonoBoolean WheelCollider_get_isGrounded(MonoObject* self);
float WheelCollider_get_rpm(MonoObject* self);
MonoBoolean WheelCollider_GetGroundHit(MonoObject* self, void* hit);
