/*
 * Lets scripts drive a native navigation agent. Each call turns the managed wrapper into a
 * NavMeshAgent through AgentOrRaise and forwards to one member function, converting flags, masks
 * and vectors on the way. The small templates in the unnamed namespace cover the uniform getters
 * and setters, while calls with extra arguments, results or a path object are written out. With no
 * agent, a setter does nothing and a getter returns zero or leaves its output alone. The calls
 * that take a path resolve the path before the agent.
 */
#include "Runtime/ExportGenerated/NavMeshAgentBindings.h"

#include <math.h>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ExportGenerated/NavMeshPathBinding.h"
#include "Runtime/NavMesh/NavMeshAgent.h"
#include "Runtime/NavMesh/NavMeshHit.h"
#include "Runtime/NavMesh/NavMeshPath.h"
#include "Runtime/NavMesh/OffMeshLinkData.h"

namespace
{
// This is the one place where a wrapper becomes an agent. The result can be NULL, so each caller
// tests it before use, and nothing after a failed lookup may touch the agent.
NavMeshAgent* AgentOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<NavMeshAgent>(self);
}

// Get is a template argument, so each binding gets its own instance that names the member at
// compile time. The member's type must match exactly: it has to be const and return Value itself,
// since a member pointer is not converted from one return type to another.
template<class Value, Value (NavMeshAgent::*Get)() const>
Value AgentValue(MonoObject* self)
{
    NavMeshAgent* agent = AgentOrRaise(self);
    // Value() is a value-initialised result, which gives 0.0f for float and 0 for int or UInt32.
    return agent != NULL ? (agent->*Get)() : Value();
}

// The setter member must return void and take Value by value. With no agent the new value is
// dropped.
template<class Value, void (NavMeshAgent::*Set)(Value)>
void SetAgentValue(MonoObject* self, Value value)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        (agent->*Set)(value);
}

// Flags have their own template because the member returns a C++ bool while the runtime expects a
// MonoBoolean, so the result is converted before it goes back.
template<bool (NavMeshAgent::*Get)() const>
MonoBoolean AgentFlag(MonoObject* self)
{
    NavMeshAgent* agent = AgentOrRaise(self);
    return agent != NULL ? BoolToScriptingBool((agent->*Get)()) : 0;
}

// This mirrors AgentFlag: the incoming MonoBoolean becomes a real bool before the member sees it.
template<void (NavMeshAgent::*Set)(bool)>
void SetAgentFlag(MonoObject* self, MonoBoolean value)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        (agent->*Set)(ScriptingBoolToBool(value));
}

// The vector goes out through the caller's pointer. With no agent *value is not written, so it
// keeps whatever the caller had put there; this differs from AgentValue, which returns zero.
template<Vector3f (NavMeshAgent::*Get)() const>
void AgentVector(MonoObject* self, Vector3f* value)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        *value = (agent->*Get)();
}

// The vector is dereferenced only once an agent has been found. The pointer itself is not tested,
// so it must point to a valid Vector3f.
template<void (NavMeshAgent::*Set)(const Vector3f&)>
void SetAgentVector(MonoObject* self, const Vector3f* value)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        (agent->*Set)(*value);
}
} // namespace

// These getters differ only in the member named; a missing agent reads as zero, which a script
// cannot tell from a real zero by the value alone.
float NavMeshAgent_get_radius(MonoObject* self) { return AgentValue<float, &NavMeshAgent::GetRadius>(self); }
float NavMeshAgent_get_height(MonoObject* self) { return AgentValue<float, &NavMeshAgent::GetHeight>(self); }
float NavMeshAgent_get_baseOffset(MonoObject* self) { return AgentValue<float, &NavMeshAgent::GetBaseOffset>(self); }
float NavMeshAgent_get_speed(MonoObject* self) { return AgentValue<float, &NavMeshAgent::GetSpeed>(self); }
float NavMeshAgent_get_angularSpeed(MonoObject* self) { return AgentValue<float, &NavMeshAgent::GetAngularSpeed>(self); }
float NavMeshAgent_get_acceleration(MonoObject* self) { return AgentValue<float, &NavMeshAgent::GetAcceleration>(self); }
float NavMeshAgent_get_stoppingDistance(MonoObject* self) { return AgentValue<float, &NavMeshAgent::GetStoppingDistance>(self); }
int NavMeshAgent_get_obstacleAvoidanceType(MonoObject* self) { return AgentValue<int, &NavMeshAgent::GetObstacleAvoidanceType>(self); }
// The member returns UInt32, so the template is instantiated with that type and the result is cast
// afterwards. Only the type changes, not the bits: a mask of 0xFFFFFFFF reaches the script as -1.
int NavMeshAgent_get_walkableMask(MonoObject* self) { return (int)AgentValue<UInt32, &NavMeshAgent::GetWalkableMask>(self); }
MonoBoolean NavMeshAgent_get_autoTraverseOffMeshLink(MonoObject* self) { return AgentFlag<&NavMeshAgent::GetAutoTraverseOffMeshLink>(self); }
MonoBoolean NavMeshAgent_get_autoRepath(MonoObject* self) { return AgentFlag<&NavMeshAgent::GetAutoRepath>(self); }
MonoBoolean NavMeshAgent_get_updatePosition(MonoObject* self) { return AgentFlag<&NavMeshAgent::GetUpdatePosition>(self); }
MonoBoolean NavMeshAgent_get_updateRotation(MonoObject* self) { return AgentFlag<&NavMeshAgent::GetUpdateRotation>(self); }
void NavMeshAgent_set_radius(MonoObject* self, float value) { SetAgentValue<float, &NavMeshAgent::SetRadius>(self, value); }
void NavMeshAgent_set_height(MonoObject* self, float value) { SetAgentValue<float, &NavMeshAgent::SetHeight>(self, value); }
void NavMeshAgent_set_acceleration(MonoObject* self, float value) { SetAgentValue<float, &NavMeshAgent::SetAcceleration>(self, value); }
void NavMeshAgent_set_angularSpeed(MonoObject* self, float value) { SetAgentValue<float, &NavMeshAgent::SetAngularSpeed>(self, value); }
void NavMeshAgent_set_obstacleAvoidanceType(MonoObject* self, int value) { SetAgentValue<int, &NavMeshAgent::SetObstacleAvoidanceType>(self, value); }
void NavMeshAgent_set_autoTraverseOffMeshLink(MonoObject* self, MonoBoolean value) { SetAgentFlag<&NavMeshAgent::SetAutoTraverseOffMeshLink>(self, value); }
void NavMeshAgent_set_speed(MonoObject* self, float value) { SetAgentValue<float, &NavMeshAgent::SetSpeed>(self, value); }
void NavMeshAgent_set_stoppingDistance(MonoObject* self, float value) { SetAgentValue<float, &NavMeshAgent::SetStoppingDistance>(self, value); }
void NavMeshAgent_set_autoRepath(MonoObject* self, MonoBoolean value) { SetAgentFlag<&NavMeshAgent::SetAutoRepath>(self, value); }
void NavMeshAgent_set_baseOffset(MonoObject* self, float value) { SetAgentValue<float, &NavMeshAgent::SetBaseOffset>(self, value); }
// The cast reverses the one in the getter, so -1 from a script becomes 0xFFFFFFFF, with all 32
// bits set.
void NavMeshAgent_set_walkableMask(MonoObject* self, int value) { SetAgentValue<UInt32, &NavMeshAgent::SetWalkableMask>(self, (UInt32)value); }
void NavMeshAgent_set_updatePosition(MonoObject* self, MonoBoolean value) { SetAgentFlag<&NavMeshAgent::SetUpdatePosition>(self, value); }
void NavMeshAgent_set_updateRotation(MonoObject* self, MonoBoolean value) { SetAgentFlag<&NavMeshAgent::SetUpdateRotation>(self, value); }

// This is written out because SetDestination returns a result, while SetAgentVector accepts only
// members that return void. The property setter discards that result; scripts that need it use the
// call below.
void NavMeshAgent_INTERNAL_set_destination(MonoObject* self, const Vector3f* value)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        agent->SetDestination(*value);
}

// Makes the same request as the property setter but reports the outcome. A 0 means either that the
// agent returned false or that there was no agent.
MonoBoolean NavMeshAgent_INTERNAL_CALL_SetDestination(MonoObject* self, const Vector3f* target)
{
    NavMeshAgent* agent = AgentOrRaise(self);
    return agent != NULL ? BoolToScriptingBool(agent->SetDestination(*target)) : 0;
}

void NavMeshAgent_INTERNAL_get_destination(MonoObject* self, Vector3f* value) { AgentVector<&NavMeshAgent::GetDestination>(self, value); }
void NavMeshAgent_INTERNAL_get_velocity(MonoObject* self, Vector3f* value) { AgentVector<&NavMeshAgent::GetVelocity>(self, value); }
void NavMeshAgent_INTERNAL_set_velocity(MonoObject* self, const Vector3f* value) { SetAgentVector<&NavMeshAgent::SetVelocity>(self, value); }
void NavMeshAgent_INTERNAL_get_desiredVelocity(MonoObject* self, Vector3f* value) { AgentVector<&NavMeshAgent::GetDesiredVelocity>(self, value); }
void NavMeshAgent_INTERNAL_get_steeringTarget(MonoObject* self, Vector3f* value) { AgentVector<&NavMeshAgent::GetSteeringTarget>(self, value); }
void NavMeshAgent_INTERNAL_get_nextPosition(MonoObject* self, Vector3f* value) { AgentVector<&NavMeshAgent::GetNextPosition>(self, value); }
void NavMeshAgent_INTERNAL_set_nextPosition(MonoObject* self, const Vector3f* value) { SetAgentVector<&NavMeshAgent::SetNextPosition>(self, value); }
void NavMeshAgent_INTERNAL_get_pathEndPosition(MonoObject* self, Vector3f* value) { AgentVector<&NavMeshAgent::GetPathEndPosition>(self, value); }
// Move is not a property, but it fits SetAgentVector because it takes one const Vector3f& and
// returns nothing.
void NavMeshAgent_INTERNAL_CALL_Move(MonoObject* self, const Vector3f* offset) { SetAgentVector<&NavMeshAgent::Move>(self, offset); }

// 0.0f is also the answer when there is no agent, so a zero here does not by itself prove that a
// path has been completed.
float NavMeshAgent_get_remainingDistance(MonoObject* self)
{
    NavMeshAgent* agent = AgentOrRaise(self);
    return agent != NULL ? agent->GetRemainingDistance() : 0.0f;
}

MonoBoolean NavMeshAgent_get_hasPath(MonoObject* self) { return AgentFlag<&NavMeshAgent::HasPath>(self); }
MonoBoolean NavMeshAgent_get_pathPending(MonoObject* self) { return AgentFlag<&NavMeshAgent::PathPending>(self); }
MonoBoolean NavMeshAgent_get_isPathStale(MonoObject* self) { return AgentFlag<&NavMeshAgent::IsPathStale>(self); }
// The status crosses as a plain int, so its numbers must keep the same meaning on the managed
// side.
int NavMeshAgent_get_pathStatus(MonoObject* self) { return AgentValue<int, &NavMeshAgent::GetPathStatus>(self); }
MonoBoolean NavMeshAgent_get_isOnOffMeshLink(MonoObject* self) { return AgentFlag<&NavMeshAgent::IsOnOffMeshLink>(self); }

void NavMeshAgent_CompleteOffMeshLink(MonoObject* self)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        agent->CompleteOffMeshLink();
}

void NavMeshAgent_ActivateCurrentOffMeshLink(MonoObject* self, MonoBoolean activated)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        agent->ActivateCurrentOffMeshLink(ScriptingBoolToBool(activated));
}

// The record is returned by value, so something must be returned even when no agent was found.
OffMeshLinkData NavMeshAgent_GetCurrentOffMeshLinkDataInternal(MonoObject* self)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        return agent->GetCurrentOffMeshLinkData();
    // The local is filled field by field, so the fallback carries zeros instead of indeterminate
    // values. A reader can recognise it by valid being 0.
    OffMeshLinkData none;
    none.valid = none.activated = none.linkInstanceID = none.linkType = 0;
    none.startPos = none.endPos = Vector3f(0.0f, 0.0f, 0.0f);
    return none;
}

// The cast keeps the bits, so a layer of -1 would be passed on as 4294967295. A missing agent
// gives a cost of 0.0f.
float NavMeshAgent_GetLayerCost(MonoObject* self, int layer)
{
    NavMeshAgent* agent = AgentOrRaise(self);
    return agent != NULL ? agent->GetLayerCost((unsigned int)layer) : 0.0f;
}

void NavMeshAgent_SetLayerCost(MonoObject* self, int layer, float cost)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        agent->SetLayerCost((unsigned int)layer, cost);
}

// The mask is reinterpreted as unsigned and hit is passed by reference for the agent to use. With
// no agent the call returns 0 and leaves *hit untouched, so read the record only after a nonzero
// result.
MonoBoolean NavMeshAgent_SamplePathPosition(MonoObject* self, int passableMask, float maxDistance, NavMeshHit* hit)
{
    NavMeshAgent* agent = AgentOrRaise(self);
    return agent != NULL ? BoolToScriptingBool(agent->SamplePathPosition((unsigned int)passableMask, maxDistance, *hit)) : 0;
}

MonoBoolean NavMeshAgent_INTERNAL_CALL_Raycast(MonoObject* self, const Vector3f* targetPosition, NavMeshHit* hit)
{
    NavMeshAgent* agent = AgentOrRaise(self);
    return agent != NULL ? BoolToScriptingBool(agent->Raycast(*targetPosition, *hit)) : 0;
}

// The script-side name differs from the native one: the work is done by DistanceToEdge, with the
// same result and hit rules as the calls above.
MonoBoolean NavMeshAgent_FindClosestEdge(MonoObject* self, NavMeshHit* hit)
{
    NavMeshAgent* agent = AgentOrRaise(self);
    return agent != NULL ? BoolToScriptingBool(agent->DistanceToEdge(*hit)) : 0;
}

// The path record is resolved first, and a NULL record ends the call at once. The agent lookup is
// therefore not reached after a failed path lookup, and only one of the two can raise.
void NavMeshAgent_CopyPathTo(MonoObject* self, MonoObject* path)
{
    NavMeshPath* record = NavMeshPathRecordOrRaise(path);
    if (record == NULL)
        return;
    if (NavMeshAgent* agent = AgentOrRaise(self))
        agent->CopyPath(*record);
}

// Direction is the reverse of CopyPathTo: the record is the source and the agent receives it. A 0
// covers a missing record, a missing agent and a refusal by the agent.
MonoBoolean NavMeshAgent_SetPath(MonoObject* self, MonoObject* path)
{
    NavMeshPath* record = NavMeshPathRecordOrRaise(path);
    if (record == NULL)
        return 0;
    NavMeshAgent* agent = AgentOrRaise(self);
    return agent != NULL ? BoolToScriptingBool(agent->SetPath(*record)) : 0;
}

MonoBoolean NavMeshAgent_INTERNAL_CALL_CalculatePathInternal(MonoObject* self, const Vector3f* targetPosition, MonoObject* path)
{
    NavMeshPath* record = NavMeshPathRecordOrRaise(path);
    if (record == NULL)
        return 0;
    NavMeshAgent* agent = AgentOrRaise(self);
    // CalculatePolygonPath returns a number, not a flag, and only a value above zero counts as
    // success: 3 gives true and 0 gives false.
    return agent != NULL ? BoolToScriptingBool(agent->CalculatePolygonPath(*targetPosition, *record) > 0) : 0;
}

void NavMeshAgent_ResetPath(MonoObject* self)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        agent->ResetPath();
}

// The stopUpdates flag is converted and handed straight to the agent; no state is kept in this
// binding.
void NavMeshAgent_Stop(MonoObject* self, MonoBoolean stopUpdates)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        agent->Stop(ScriptingBoolToBool(stopUpdates));
}

void NavMeshAgent_Resume(MonoObject* self)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        agent->Resume();
}
