/*
 * Keeps a link's activation and cost in the component and mirrors them to its polygon in the mesh.
 * Loading pushes the full state once, and later setters push single changes through the level's
 * settings. The occupied bit is not stored here but read from the mesh the crowd runs on.
 */
#include "Runtime/NavMesh/OffMeshLink.h"

#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/NavMesh/NavMeshSettings.h"
#include "Runtime/NavMesh/NavigationRuntime.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void OffMeshLink::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Start, "m_Start");
    transfer.Transfer(m_End, "m_End");
    transfer.TransferWithTypeString(m_DtPolyRef, "m_DtPolyRef", "unsigned int", kHideInEditorMask);
    transfer.Transfer(m_CostOverride, "m_CostOverride");
    transfer.Align();
    transfer.Transfer(m_BiDirectional, "m_BiDirectional");
    transfer.Transfer(m_Activated, "m_Activated");
}

IMPLEMENT_OBJECT_SERIALIZE(OffMeshLink)
IMPLEMENT_CLASS(OffMeshLink)

OffMeshLink::OffMeshLink(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_DtPolyRef(kNavNullLink), m_CostOverride(-1.0f), m_BiDirectional(true), m_Activated(true)
{
}

void OffMeshLink::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // A link with no polygon in the mesh has nothing to push.
    if (m_DtPolyRef == kNavNullLink)
        return;
    NavMeshSettings* settings = GetNavMeshSettingsPtr();
    if (settings == NULL)
        return;
    settings->SetOffMeshConnectionOwnerId(m_DtPolyRef, (unsigned int)GetInstanceID());
    // Occupancy is not saved with the link, so it starts out free.
    settings->SetOffMeshConnectionOccupied(m_DtPolyRef, false);
    settings->SetOffMeshConnectionActivated(m_DtPolyRef, m_Activated);
    settings->SetOffMeshConnectionCostOverride(m_DtPolyRef, m_CostOverride);
}

void OffMeshLink::SetActivated(bool activated)
{
    if (activated == m_Activated)
        return;
    if (m_DtPolyRef != kNavNullLink)
    {
        if (NavMeshSettings* settings = GetNavMeshSettingsPtr())
            settings->SetOffMeshConnectionActivated(m_DtPolyRef, activated);
    }
    // Stored even when there is no polygon or no settings object, so the next AwakeAfterLoad can
    // still push it. An unchanged value returns early and leaves the mesh untouched.
    m_Activated = activated;
}

void OffMeshLink::SetCostOverride(float costOverride)
{
    if (costOverride == m_CostOverride)
        return;
    if (m_DtPolyRef != kNavNullLink)
    {
        if (NavMeshSettings* settings = GetNavMeshSettingsPtr())
            settings->SetOffMeshConnectionCostOverride(m_DtPolyRef, costOverride);
    }
    m_CostOverride = costOverride;
}

bool OffMeshLink::GetOccupied() const
{
    NavigationRuntime* runtime = GetNavigationRuntime();
    TiledNavMesh* mesh = runtime != NULL ? runtime->GetCrowdMesh() : NULL;
    unsigned short flags = 0;
    // A reference that the mesh does not accept counts as unoccupied.
    if (mesh == NULL || NavStatusFailed(mesh->GetOffMeshConnectionStateFlags(m_DtPolyRef, &flags)))
        return false;
    return (flags & kOffMeshOccupied) != 0;
}
