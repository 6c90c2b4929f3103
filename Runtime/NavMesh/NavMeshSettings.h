#pragma once

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/NavMesh/Recast/NavMeshTypes.h"

class NavMesh;

// The level's navigation manager: names the level's NavMesh and hands it to the runtime.
class NavMeshSettings : public LevelGameManager
{
    REGISTER_DERIVED_CLASS(NavMeshSettings, LevelGameManager)
    DECLARE_OBJECT_SERIALIZE(NavMeshSettings)

public:
    NavMeshSettings(MemLabelId label, ObjectCreationMode mode);

    void Reset() override {}
    void AwakeAfterLoad(int awakeMode) override;

    // Null when unset or missing.
    NavMesh* GetNavMesh() const;
    void SetNavMesh(NavMesh* mesh);

    // Each gives 0 and does nothing without a NavMesh or its run-time mesh.
    NavStatus SetOffMeshConnectionOwnerId(PolyRef ref, unsigned int ownerId);
    NavStatus SetOffMeshConnectionOccupied(PolyRef ref, bool occupied);
    NavStatus SetOffMeshConnectionActivated(PolyRef ref, bool activated);
    NavStatus SetOffMeshConnectionCostOverride(PolyRef ref, float costOverride);

    // Installs the navigation step of the player loop; the runtime lives from the post-initialisation
    // to the clean-up.
    static void InitializeClass();
    static void PostInitializeClass();
    static void CleanupClass();

private:
    PPtr<NavMesh> m_NavMesh;
};

int RegisterClass_NavMeshSettings();

// Slot 22; null when the level has none.
NavMeshSettings* GetNavMeshSettingsPtr();
// The level's NavMesh through its settings; null when either is missing.
NavMesh* GetLevelNavMesh();
