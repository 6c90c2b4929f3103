/*
 * Declares the functions that Mono calls for the members of a script's navigation agent. The
 * managed wrapper always comes first. Scalars are returned directly, vectors travel through
 * pointers, and queries report success as a MonoBoolean while their details go into a hit record.
 * The definitions turn the wrapper into a native agent before using it, so a call on a wrapper
 * without one has no effect on any agent.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Forward declarations keep the navigation and math headers out of this one. They suffice for
// pointers and for declaring a function that returns OffMeshLinkData by value, but code that calls
// or defines that function needs the complete struct.
struct Vector3f;
struct NavMeshHit;
struct OffMeshLinkData;

// Native side of the internal calls of VornaEngine.NavMeshAgent.

float NavMeshAgent_get_radius(MonoObject* self);
float NavMeshAgent_get_height(MonoObject* self);
float NavMeshAgent_get_baseOffset(MonoObject* self);
float NavMeshAgent_get_speed(MonoObject* self);
float NavMeshAgent_get_angularSpeed(MonoObject* self);
float NavMeshAgent_get_acceleration(MonoObject* self);
float NavMeshAgent_get_stoppingDistance(MonoObject* self);
int NavMeshAgent_get_obstacleAvoidanceType(MonoObject* self);
// The mask is signed here to suit a script int, although the agent stores and returns it as
// UInt32.
int NavMeshAgent_get_walkableMask(MonoObject* self);
MonoBoolean NavMeshAgent_get_autoTraverseOffMeshLink(MonoObject* self);
MonoBoolean NavMeshAgent_get_autoRepath(MonoObject* self);
MonoBoolean NavMeshAgent_get_updatePosition(MonoObject* self);
MonoBoolean NavMeshAgent_get_updateRotation(MonoObject* self);
void NavMeshAgent_set_radius(MonoObject* self, float value);
void NavMeshAgent_set_height(MonoObject* self, float value);
void NavMeshAgent_set_acceleration(MonoObject* self, float value);
void NavMeshAgent_set_angularSpeed(MonoObject* self, float value);
void NavMeshAgent_set_obstacleAvoidanceType(MonoObject* self, int value);
void NavMeshAgent_set_autoTraverseOffMeshLink(MonoObject* self, MonoBoolean value);
void NavMeshAgent_set_speed(MonoObject* self, float value);
void NavMeshAgent_set_stoppingDistance(MonoObject* self, float value);
void NavMeshAgent_set_autoRepath(MonoObject* self, MonoBoolean value);
void NavMeshAgent_set_baseOffset(MonoObject* self, float value);
void NavMeshAgent_set_walkableMask(MonoObject* self, int value);
void NavMeshAgent_set_updatePosition(MonoObject* self, MonoBoolean value);
void NavMeshAgent_set_updateRotation(MonoObject* self, MonoBoolean value);
// Unlike the next function, this one returns nothing, so a rejected destination goes unnoticed by
// the script.
void NavMeshAgent_INTERNAL_set_destination(MonoObject* self, const Vector3f* value);
MonoBoolean NavMeshAgent_INTERNAL_CALL_SetDestination(MonoObject* self, const Vector3f* target);
// The caller provides the Vector3f and must give it a starting value if it matters, because it
// stays unwritten when no agent is found.
void NavMeshAgent_INTERNAL_get_destination(MonoObject* self, Vector3f* value);
void NavMeshAgent_INTERNAL_get_velocity(MonoObject* self, Vector3f* value);
void NavMeshAgent_INTERNAL_set_velocity(MonoObject* self, const Vector3f* value);
void NavMeshAgent_INTERNAL_get_desiredVelocity(MonoObject* self, Vector3f* value);
void NavMeshAgent_INTERNAL_get_steeringTarget(MonoObject* self, Vector3f* value);
void NavMeshAgent_INTERNAL_get_nextPosition(MonoObject* self, Vector3f* value);
void NavMeshAgent_INTERNAL_set_nextPosition(MonoObject* self, const Vector3f* value);
void NavMeshAgent_INTERNAL_get_pathEndPosition(MonoObject* self, Vector3f* value);
void NavMeshAgent_INTERNAL_CALL_Move(MonoObject* self, const Vector3f* offset);
float NavMeshAgent_get_remainingDistance(MonoObject* self);
MonoBoolean NavMeshAgent_get_hasPath(MonoObject* self);
MonoBoolean NavMeshAgent_get_pathPending(MonoObject* self);
MonoBoolean NavMeshAgent_get_isPathStale(MonoObject* self);
int NavMeshAgent_get_pathStatus(MonoObject* self);
MonoBoolean NavMeshAgent_get_isOnOffMeshLink(MonoObject* self);
void NavMeshAgent_CompleteOffMeshLink(MonoObject* self);
void NavMeshAgent_ActivateCurrentOffMeshLink(MonoObject* self, MonoBoolean activated);
// This is the one function here that returns a struct by value; without an agent its fields are
// zero.
OffMeshLinkData NavMeshAgent_GetCurrentOffMeshLinkDataInternal(MonoObject* self);
float NavMeshAgent_GetLayerCost(MonoObject* self, int layer);
void NavMeshAgent_SetLayerCost(MonoObject* self, int layer, float cost);
// Treat *hit as meaningful only when the return value is nonzero.
MonoBoolean NavMeshAgent_SamplePathPosition(MonoObject* self, int passableMask, float maxDistance, NavMeshHit* hit);
MonoBoolean NavMeshAgent_INTERNAL_CALL_Raycast(MonoObject* self, const Vector3f* targetPosition, NavMeshHit* hit);
MonoBoolean NavMeshAgent_FindClosestEdge(MonoObject* self, NavMeshHit* hit);
// Here path is a managed path object, not a NavMeshPath pointer; the definition looks up the
// native record behind it and gives up if there is none.
void NavMeshAgent_CopyPathTo(MonoObject* self, MonoObject* path);
MonoBoolean NavMeshAgent_SetPath(MonoObject* self, MonoObject* path);
MonoBoolean NavMeshAgent_INTERNAL_CALL_CalculatePathInternal(MonoObject* self, const Vector3f* targetPosition, MonoObject* path);
void NavMeshAgent_ResetPath(MonoObject* self);
void NavMeshAgent_Stop(MonoObject* self, MonoBoolean stopUpdates);
void NavMeshAgent_Resume(MonoObject* self);
