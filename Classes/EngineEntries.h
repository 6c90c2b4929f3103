#pragma once

#include <string>

class GfxDevice;
struct PlayerLoopHooks;

// How this process's player starts and ends, beyond what the bundle's data says.
struct PlayerStartupSettings
{
    // 1 or 2 forces that GL ES API; 0 tries 2, then 1.
    int glesAPI = 0;
    // The player's quit request is raised after this many frames; 0 never.
    int quitAfterFrames = 0;
    // At quit the last frame is written there as PNG; empty for none.
    std::string capturePath;
    // The sound goes to this WAV file instead of the audio device; empty for the device.
    std::string audioWavPath;
    // The test scripts' calls are bound (Classes/TestHooks.h).
    bool testHooks = false;
    // The memory report is printed at quit.
    bool memoryReport = false;
};

// Fills the shell's engine entries with the engine's start-up, frame, pause and quit, and
// installs what the engine calls back from this level: the graphics device creation, the
// player loop's screen and device steps, the colour-space query. Before PlayerInitApplication.
void InstallPlayerEntryPoints(const PlayerStartupSettings& settings);

// The graphics device creation hook: the window, the GL view and a context, the screen size,
// then the device of the context's API; null on failure.
GfxDevice* CreatePlatformGfxDevice();

// The player's frames run so far.
int GetPlayerFrameCount();

// The player loop's screen steps over the screen manager: size, cursor-inside flag and pending
// resolution.
void FillScreenManagerLoopHooks(PlayerLoopHooks& hooks);

// The player setting defaultScreenOrientation as the screen manager's requested orientation:
// 0 -> 1, 1 -> 2, 2 -> 4, 3 -> 3, 4 -> 5 (automatic rotation), anything else 0.
int RequestedOrientationForDefault(int defaultScreenOrientation);
// A quality level's anti-aliasing as surface samples: clamped to 0..4.
int ClampMSAASamples(int antiAliasing);
