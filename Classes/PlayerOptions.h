#pragma once

#include <string>

// What the vorna-player command line asks for.
struct PlayerOptions
{
    // The folder holding Data/; empty: the executable's folder.
    std::string bundlePath;
    bool headless = false;
    // Quit through the player's quit request after this many frames; 0 runs until quit.
    int frames = 0;
    // The main screen in points, portrait.
    int width = 320;
    int height = 480;
    // 1 or 2 forces that GL ES API; 0 tries 2, then 1.
    int glesAPI = 0;
    std::string capturePath;
    std::string logPath;
    // A PNG picture the device's only camera delivers as its frames; empty: the device has no camera.
    std::string cameraPicturePath;
    // The mix goes to this WAV file, advanced by each frame's time; empty: the audio device.
    std::string audioWavPath;
    // Test assemblies may call VornaTestHooks (a stepped real clock, touches, keyboard text).
    bool testHooks = false;
    // At quit the memory report (Classes/MemoryReport.h) goes to the output.
    bool memoryReport = false;
    bool help = false;
};

extern const char* const kPlayerUsage;

// False with the reason when an option is unknown, lacks its value or the value is malformed.
bool ParsePlayerOptions(int argc, const char* const* argv, PlayerOptions* options, std::string* error);

// The folder of the running executable, or empty.
std::string GetExecutableFolder();
