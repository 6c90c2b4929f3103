/*
 * Connects a level's NavMesh to the navigation runtime and the player loop. Class set-up installs
 * the loop's navigation step and creates the runtime; waking the settings object then hands that
 * runtime the run-time mesh and its heightmaps, or nulls when there is none. The off-mesh setters
 * reach the same mesh through the settings, and the free functions at the end let other code find
 * the settings and the NavMesh.
 */
#include "Runtime/NavMesh/NavMeshSettings.h"

#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavigationRuntime.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void NavMeshSettings::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_NavMesh, "m_NavMesh");
}

IMPLEMENT_OBJECT_SERIALIZE(NavMeshSettings)
IMPLEMENT_CLASS_HAS_POSTINIT(NavMeshSettings)

NavMeshSettings::NavMeshSettings(MemLabelId label, ObjectCreationMode mode) : Super(label, mode)
{
}

void NavMeshSettings::InitializeClass()
{
    GetPlayerLoopHooks().navMeshUpdate = &UpdateNavigationRuntime;
}

void NavMeshSettings::PostInitializeClass()
{
    CreateNavigationRuntime();
}

void NavMeshSettings::CleanupClass()
{
    DestroyNavigationRuntime();
    // The hook is cleared only while it still holds this step, so a different function installed
    // there since stays in place.
    if (GetPlayerLoopHooks().navMeshUpdate == &UpdateNavigationRuntime)
        GetPlayerLoopHooks().navMeshUpdate = NULL;
}

void NavMeshSettings::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // The default mode is a plain awake of an object already handed over; loads come with others.
    if (awakeMode == 0 && IsGamePlaying())
        return;
    NavigationRuntime* runtime = GetNavigationRuntime();
    if (runtime == NULL)
        return;
    // A NavMesh whose run-time mesh is null also passes a null mesh, which empties the crowd just
    // as the else branch does.
    NavMesh* mesh = GetNavMesh();
    if (mesh != NULL)
        runtime->SetNavMeshData(mesh->GetMesh(), &mesh->GetHeightmaps());
    else
        runtime->SetNavMeshData(NULL, NULL);
}

NavMesh* NavMeshSettings::GetNavMesh() const
{
    return m_NavMesh.Resolve();
}

// Stores the reference only; the runtime keeps its present mesh until AwakeAfterLoad hands over
// the new one.
void NavMeshSettings::SetNavMesh(NavMesh* mesh)
{
    m_NavMesh = mesh;
}

namespace
{
TiledNavMesh* SettingsTiledMesh(const NavMeshSettings& settings)
{
    NavMesh* mesh = settings.GetNavMesh();
    return mesh != NULL ? mesh->GetMesh() : NULL;
}
} // namespace

NavStatus NavMeshSettings::SetOffMeshConnectionOwnerId(PolyRef ref, unsigned int ownerId)
{
    TiledNavMesh* mesh = SettingsTiledMesh(*this);
    return mesh != NULL ? mesh->SetOffMeshConnectionOwnerId(ref, ownerId) : 0;
}

NavStatus NavMeshSettings::SetOffMeshConnectionOccupied(PolyRef ref, bool occupied)
{
    TiledNavMesh* mesh = SettingsTiledMesh(*this);
    return mesh != NULL ? mesh->SetOffMeshConnectionOccupied(ref, occupied) : 0;
}

NavStatus NavMeshSettings::SetOffMeshConnectionActivated(PolyRef ref, bool activated)
{
    TiledNavMesh* mesh = SettingsTiledMesh(*this);
    return mesh != NULL ? mesh->SetOffMeshConnectionActivated(ref, activated) : 0;
}

NavStatus NavMeshSettings::SetOffMeshConnectionCostOverride(PolyRef ref, float costOverride)
{
    TiledNavMesh* mesh = SettingsTiledMesh(*this);
    return mesh != NULL ? mesh->SetOffMeshConnectionCostOverride(ref, costOverride) : 0;
}

NavMeshSettings* GetNavMeshSettingsPtr()
{
    GameManager* manager = GetManager(ManagerTable::kNavMeshSettings);
    // The class ID must match exactly before the downcast, so another kind of manager in the slot
    // gives NULL, not a wrongly typed pointer.
    return manager != NULL && manager->GetClassID() == NavMeshSettings::GetClassIDStatic() ? static_cast<NavMeshSettings*>(manager) : NULL;
}

NavMesh* GetLevelNavMesh()
{
    NavMeshSettings* settings = GetNavMeshSettingsPtr();
    return settings != NULL ? settings->GetNavMesh() : NULL;
}
