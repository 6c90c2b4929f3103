#pragma once

#include <stdint.h>

// Per-frame timing of the loop's steps, in ticks of the monotonic tick counter; each field sums
// every occurrence of its step in the frame.
struct FrameStats
{
    uint64_t fixedBehaviourTime;
    uint64_t physicsTime;
    uint64_t behaviourTime;
    uint64_t delayedCallTime;
    uint64_t skinningTime;
    uint64_t animationTime;
    uint64_t renderTime;
    int32_t fixedStepCount;
};

// Runs exactly one frame of the game; always true. Main thread only; a nested call logs an error
// and does nothing.
bool PlayerLoop();
// Presents the frame rendered by the previous loop, resets the device's draw statistics and clears
// the frame statistics.
void PlayerPresentPendingFrame();
// Renders the cameras and the GUI outside the normal order; presents only when asked to.
void PlayerRenderExtraFrame(bool present);
// Tells the screen manager whether the input manager's mouse position lies inside the screen.
void UpdateMouseInsideScreen();
// The delayed-call pass of the end of the frame.
void RunEndOfFrameCalls();
FrameStats* GetFrameStats();
// True during the loop's update part and its end-of-frame housekeeping, false while it renders
// and between frames.
bool OutsideDrawingFrame();
// Back to the state before the first frame (for a player started again in the same process).
void ResetPlayerLoopState();

#include <string>
#include <vector>

#include "Runtime/Utilities/BaseTypes.h"

class Object;

// Start-up, level state, pause and quit. The shell calls, in order: the script runtime start,
// PlayerInitEngineNoGraphics, the graphics device creation, PlayerInitEngineGraphics and
// LoadFirstLevel; then one PlayerLoop per frame, SetPlayerPause on losing and regaining the
// foreground and PlayerCleanup at quit. Main thread only.
bool PlayerInitEngineNoGraphics(const std::string& dataFolder, const std::string& applicationFolder);
bool PlayerInitEngineGraphics();
void LoadFirstLevel();
bool GetLevelPaths(const std::string& levelName, int levelIndex, std::string& levelPath,
                   std::string& sharedAssetsPath, int& loadedIndex);
bool CanStreamedLevelBeLoadedByName(const std::string& levelName);
// The level switch of a replacing load: the kept objects survive (marked DontSave meanwhile), the
// old scene goes, the loaded level is integrated and told "OnLevelWasLoaded".
void LoadLevelIntegration(int levelIndex, const std::string& levelPath, const std::vector<SInt32>& levelManagers);
// The level switch for objects already queued by the loading thread.
void PostLevelLoad(int levelIndex);
void DontDestroyOnLoad(Object* object);
void DontDestroyOnLoadIfPlaying(Object* object);
// 0 running, 1 paused without notification, 2 paused with notification (also while quitting).
void SetPlayerPause(int state);
int GetPlayerPause();
bool NotifyPlayerQuit(bool force);
bool PlayerCleanup(bool cleanupEverything, bool force);
void PlayerSleepBriefly();
float SmoothStep(float from, float to, float t);
int GetLoadedLevelIndex();
