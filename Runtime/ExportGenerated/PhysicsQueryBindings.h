/*
 * Declares the script entry points for physics queries and global physics settings, plus helpers
 * that turn native hits into managed ones. Single-hit queries return a flag and take a pointer for
 * the hit, and the "All" queries return a managed array. The settings take no instance, so a
 * change applies to the whole simulation.
 */
#pragma once

#include <stddef.h>

#include <mono/utils/mono-publib.h>

#include "Runtime/Math/Vector2.h"
#include "Runtime/Mono/MonoTypes.h"

// Both types appear only behind pointers or references here. Vector2f is returned by value, and
// callers need its full definition for that, hence the Vector2.h include.
struct Vector3f;
struct RaycastHit;

// Native side of the internal calls of the physics-query family: VornaEngine.Physics and
// VornaEngine.RaycastHit.

MonoBoolean Physics_INTERNAL_CALL_Internal_Raycast(const Vector3f* origin, const Vector3f* direction, void* hitInfo, float distance, int layerMask);
MonoBoolean Physics_INTERNAL_CALL_Internal_RaycastTest(const Vector3f* origin, const Vector3f* direction, float distance, int layerMask);
MonoArray* Physics_INTERNAL_CALL_RaycastAll(const Vector3f* origin, const Vector3f* direction, float distance, int layerMask);
// hitInfo is void* because it addresses a managed hit, whose field layout is known only from the
// managed class; it must not be cast to the native RaycastHit.
MonoBoolean Physics_INTERNAL_CALL_Internal_CapsuleCast(const Vector3f* point1, const Vector3f* point2, float radius, const Vector3f* direction, void* hitInfo,
                                                       float distance, int layerMask);
MonoArray* Physics_INTERNAL_CALL_CapsuleCastAll(const Vector3f* point1, const Vector3f* point2, float radius, const Vector3f* direction, float distance, int layerMask);
MonoArray* Physics_INTERNAL_CALL_OverlapSphere(const Vector3f* position, float radius, int layerMask);
MonoBoolean Physics_INTERNAL_CALL_CheckSphere(const Vector3f* position, float radius, int layerMask);
MonoBoolean Physics_INTERNAL_CALL_CheckCapsule(const Vector3f* start, const Vector3f* end, float radius, int layerMask);
void Physics_IgnoreCollision(MonoObject* collider1, MonoObject* collider2, MonoBoolean ignore);
void Physics_IgnoreLayerCollision(int layer1, int layer2, MonoBoolean ignore);
MonoBoolean Physics_GetIgnoreLayerCollision(int layer1, int layer2);
void Physics_INTERNAL_get_gravity(Vector3f* value);
void Physics_INTERNAL_set_gravity(const Vector3f* value);
int Physics_get_solverIterationCount();
void Physics_set_solverIterationCount(int value);
float Physics_get_maxAngularVelocity();
void Physics_set_maxAngularVelocity(float value);
float Physics_get_sleepVelocity();
void Physics_set_sleepVelocity(float value);
float Physics_get_sleepAngularVelocity();
void Physics_set_sleepAngularVelocity(float value);
float Physics_get_bounceThreshold();
void Physics_set_bounceThreshold(float value);
float Physics_get_minPenetrationForPenalty();
void Physics_set_minPenetrationForPenalty(float value);
float Physics_get_penetrationPenaltyForce();
void Physics_set_penetrationPenaltyForce(float value);
Vector2f RaycastHit_INTERNAL_CALL_CalculateRaycastTexCoord(MonoObject* collider, const Vector2f* barycentric, const Vector3f* point, int faceID, int textureSet);

// Hit records into managed RaycastHit values and arrays, the collider stored through the write
// barrier; the layout is read from the managed class.
void RaycastHitToScripting(const RaycastHit& hit, void* managedHit);
// Takes the same kind of managed pointer as RaycastHitToScripting but no native hit.
void ClearScriptingRaycastHitCollider(void* managedHit);
// A bare pointer carries no length, so count must give the number of records readable from hits.
// The records are const and are not modified.
MonoArray* RaycastHitsToScriptArray(const RaycastHit* hits, size_t count);
