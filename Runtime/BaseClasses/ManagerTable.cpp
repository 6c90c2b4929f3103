/*
 * Holds one process-wide table that pairs a manager pointer with an expected class ID for each
 * slot. SetManager fills the pointers and InitializeManagerTable the IDs, independently of each
 * other. The table takes no ownership and does not compare a manager's class with its slot's ID.
 */
#include "Runtime/BaseClasses/ManagerTable.h"

#include "Runtime/BaseClasses/GameManager.h"

namespace
{
// Indexed by slot, so the order must match the enum in ManagerTable: entry 5, "MonoManager",
// belongs to kMonoManager = 5.
const char* const kManagerClassNames[ManagerTable::kManagerCount] = {
    "PlayerSettings", "InputManager", "TagManager", "AudioManager", "ScriptMapper", "MonoManager",
    "RenderManager", "TimeManager", "AnimationManager", "DelayedCallManager", "PhysicsManager",
    "BuildSettings", "NotificationManager", "QualitySettings", "ResourceManager", "NetworkManager",
    "MasterServerInterface", "NavMeshLayers", "Scene", "RenderSettings", "HaloManager",
    "LightmapSettings", "NavMeshSettings",
};

ManagerTable s_ManagerTable;
bool s_IsGamePlaying = true;

bool IsValidSlot(int slot)
{
    return slot >= 0 && slot < ManagerTable::kManagerCount;
}
} // namespace

ManagerTable& GetManagerTable()
{
    return s_ManagerTable;
}

GameManager* GetManager(int slot)
{
    return IsValidSlot(slot) ? s_ManagerTable.managers[slot] : NULL;
}

Object* GetManagerObject(int slot)
{
    // This implicit upcast needs the full GameManager definition, hence the include.
    return GetManager(slot);
}

GameManager* GetGameManager(int slot)
{
    return GetManager(slot);
}

void SetManager(int slot, GameManager* manager)
{
    if (IsValidSlot(slot))
        s_ManagerTable.managers[slot] = manager;
}

void InitializeManagerTable()
{
    for (int slot = 0; slot < ManagerTable::kManagerCount; slot++)
    {
        s_ManagerTable.managerClassIDs[slot] = -1;
        s_ManagerTable.managerClassIDs[slot] = Object::StringToClassID(kManagerClassNames[slot]);
    }
}

const char* GetManagerSlotClassName(int slot)
{
    return IsValidSlot(slot) ? kManagerClassNames[slot] : "";
}

bool IsGamePlaying()
{
    return s_IsGamePlaying;
}
