/*
 * Forwards script calls on a navigation agent to the native NavMeshAgent. Each binding resolves
 * the wrapper through AgentOrRaise and, when that gives NULL, returns a neutral value or leaves
 * its output alone. Calls that take a path first turn it into a native record with
 * NavMeshPathRecordOrRaise, so a bad path is reported before a missing agent. Boolean answers are
 * converted to MonoBoolean on the way out.
 */
#include "Runtime/ExportGenerated/NavMeshAgentBindings.h"

#include <math.h>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/Private/NavMeshPathBinding.h"
#include "Runtime/NavMesh/NavMeshAgent.h"
#include "Runtime/NavMesh/NavMeshHit.h"
#include "Runtime/NavMesh/NavMeshPath.h"
#include "Runtime/NavMesh/OffMeshLinkData.h"

namespace
{
NavMeshAgent* AgentOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<NavMeshAgent>(self);
}

template<Vector3f (NavMeshAgent::*Get)() const>
void AgentVector(MonoObject* self, Vector3f* value)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
        *value = (agent->*Get)();
}

} // namespace

MonoBoolean NavMeshAgent_INTERNAL_CALL_SetDestination(MonoObject* self, const Vector3f* target)
{
    NavMeshAgent* agent = AgentOrRaise(self);
    return agent != NULL ? BoolToScriptingBool(agent->SetDestination(*target)) : 0;
}

// Always fills result, even when no agent is found, so the caller never reads an unset structure.
void NavMeshAgent_GetCurrentOffMeshLinkDataInternal(MonoObject* self, OffMeshLinkData* result)
{
    if (NavMeshAgent* agent = AgentOrRaise(self))
    {
        *result = agent->GetCurrentOffMeshLinkData();
        return;
    }
    OffMeshLinkData none;
    // Zero in linkInstanceID is also what OffMeshLinkData_GetOffMeshLinkInternal treats as no
    // link.
    none.valid = none.activated = none.linkInstanceID = none.linkType = 0;
    none.startPos = none.endPos = Vector3f(0.0f, 0.0f, 0.0f);
    *result = none;
}

// The layer is passed as unsigned, so -1 reaches the agent as 4294967295. Without an agent the
// cost reads as 0.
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

MonoBoolean NavMeshAgent_FindClosestEdge(MonoObject* self, NavMeshHit* hit)
{
    NavMeshAgent* agent = AgentOrRaise(self);
    return agent != NULL ? BoolToScriptingBool(agent->DistanceToEdge(*hit)) : 0;
}

// The agent writes into the record that the managed path already owns; no new record is made.
void NavMeshAgent_CopyPathTo(MonoObject* self, MonoObject* path)
{
    NavMeshPath* record = NavMeshPathRecordOrRaise(path);
    if (record == NULL)
        return;
    if (NavMeshAgent* agent = AgentOrRaise(self))
        agent->CopyPath(*record);
}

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
    // The native call returns a number, not a flag: 0 or less becomes false, 1 or more true.
    return agent != NULL ? BoolToScriptingBool(agent->CalculatePolygonPath(*targetPosition, *record) > 0) : 0;
}

