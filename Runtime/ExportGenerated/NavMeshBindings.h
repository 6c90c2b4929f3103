/*
 * Declares the script entry points for navigation queries, layer costs, off-mesh links and path
 * objects. The mesh-wide calls take no managed instance, while the link and path members take one
 * as self. Queries return a flag and receive a caller-owned hit record or a managed path object
 * for the details.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

struct Vector3f;
struct NavMeshHit;

// Native side of the internal calls of VornaEngine.NavMesh, NavMeshPath, OffMeshLink and OffMeshLinkData.

MonoObject* OffMeshLinkData_GetOffMeshLinkInternal(int instanceID);
// The layer goes back as a plain int, the same type that the two cost functions below take.
int NavMesh_GetNavMeshLayerFromName(MonoString* name);
float NavMesh_GetLayerCost(int layer);
void NavMesh_SetLayerCost(int layer, float cost);
MonoBoolean NavMesh_INTERNAL_CALL_Raycast(const Vector3f* sourcePosition, const Vector3f* targetPosition, NavMeshHit* hit, int passableMask);
MonoBoolean NavMesh_INTERNAL_CALL_SamplePosition(const Vector3f* sourcePosition, NavMeshHit* hit, float maxDistance, int allowedMask);
MonoBoolean NavMesh_INTERNAL_CALL_FindClosestEdge(const Vector3f* sourcePosition, NavMeshHit* hit, int passableMask);
MonoBoolean NavMesh_INTERNAL_CALL_CalculatePathInternal(const Vector3f* sourcePosition, const Vector3f* targetPosition, int passableMask,
                                                        MonoObject* path);
MonoBoolean OffMeshLink_get_activated(MonoObject* self);
void OffMeshLink_set_activated(MonoObject* self, MonoBoolean value);
float OffMeshLink_get_costOverride(MonoObject* self);
void OffMeshLink_set_costOverride(MonoObject* self, float value);
MonoBoolean OffMeshLink_get_occupied(MonoObject* self);
int NavMeshPath_get_status(MonoObject* self);
void NavMeshPath_DestroyNavMeshPath(MonoObject* self);
MonoArray* NavMeshPath_CalculateCornersInternal(MonoObject* self);
// The managed object already exists when this runs and is passed in as self.
void NavMeshPath_CUSTOM_ctor(MonoObject* self);
