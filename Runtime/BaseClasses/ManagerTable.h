#pragma once

#include <stddef.h>

class Object;
class GameManager;

// One pointer per manager slot, followed by the class ID expected in each slot.
struct ManagerTable
{
    enum
    {
        kPlayerSettings = 0,
        kInputManager = 1,
        kTagManager = 2,
        kAudioManager = 3,
        kScriptMapper = 4,
        kMonoManager = 5,
        kRenderManager = 6,
        kTimeManager = 7,
        kAnimationManager = 8,
        kDelayedCallManager = 9,
        kPhysicsManager = 10,
        kBuildSettings = 11,
        kNotificationManager = 12,
        kQualitySettings = 13,
        kResourceManager = 14,
        kNetworkManager = 15,
        kMasterServerInterface = 16,
        kNavMeshLayers = 17,
        kGlobalManagerCount = 18,
        kScene = 18,
        kRenderSettings = 19,
        kHaloManager = 20,
        kLightmapSettings = 21,
        kNavMeshSettings = 22,
        kManagerCount = 23,
    };

    GameManager* managers[kManagerCount];
    int managerClassIDs[kManagerCount];
};

ManagerTable& GetManagerTable();
// Null when the slot is empty or out of range.
GameManager* GetManager(int slot);
Object* GetManagerObject(int slot);
GameManager* GetGameManager(int slot);
void SetManager(int slot, GameManager* manager);
// Each slot's class ID from its class name; -1 for a name that is not registered.
void InitializeManagerTable();
// The class name whose ID a slot expects.
const char* GetManagerSlotClassName(int slot);
bool IsGamePlaying();
