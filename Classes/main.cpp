// vorna-player: the application shell's process.

#include <csignal>
#include <cstdio>
#include <strings.h>

#include "Classes/AppController.h"
#include "Classes/CameraPicture.h"
#include "Classes/EngineEntries.h"
#include "Classes/OutputFile.h"
#include "Classes/PlayerLog.h"
#include "Classes/PlayerOptions.h"
#include "Classes/QuitSignals.h"
#include "Platform/UIKit/NativeWindow.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "PlatformDependent/iPhonePlayer/OpenURL.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"

namespace
{
// The script modules of a device build in their registration order; here the runtime compiles
// each assembly when it is loaded, so none is registered ahead of time.
const char* const kScriptModules[] = {"GamePlugins", "Game",        "GameEffects", "Mono.Security", "P31RestKit",
                                      "System.Core", "System",      "VornaEngine", "mscorlib"};

bool HasPNGExtension(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".png") == 0;
}

// Before any frame runs: every output file can be written where asked, and no two are one file.
bool CheckOutputFiles(const PlayerOptions& options)
{
    struct Output
    {
        const std::string& path;
        const char* option;
        const char* what;
    };
    const Output outputs[] = {{options.capturePath, "--capture", "the capture"},
                              {options.logPath, "--log", "the log file"},
                              {options.audioWavPath, "--audio-wav", "the sound file"}};
    std::string reason;
    for (const Output& output : outputs)
        if (!output.path.empty() && !CheckOutputFilePath(output.path, &reason))
        {
            fprintf(stderr, "vorna-player: cannot write %s %s: %s\n", output.what, output.path.c_str(), reason.c_str());
            return false;
        }
    for (size_t i = 0; i < sizeof(outputs) / sizeof(outputs[0]); ++i)
        for (size_t j = i + 1; j < sizeof(outputs) / sizeof(outputs[0]); ++j)
            if (!outputs[i].path.empty() && outputs[i].path == outputs[j].path)
            {
                fprintf(stderr, "vorna-player: %s and %s name the same file %s\n", outputs[i].option,
                        outputs[j].option, outputs[i].path.c_str());
                return false;
            }
    return true;
}
}

int main(int argc, char** argv)
{
    PlayerOptions options;
    std::string error;
    if (!ParsePlayerOptions(argc, argv, &options, &error))
    {
        fprintf(stderr, "vorna-player: %s\n%s", error.c_str(), kPlayerUsage);
        return 2;
    }
    if (options.help)
    {
        fputs(kPlayerUsage, stdout);
        return 0;
    }
    if (!options.capturePath.empty() && !HasPNGExtension(options.capturePath))
    {
        fprintf(stderr, "vorna-player: --capture writes PNG files only: give a name ending in .png, not %s\n",
                options.capturePath.c_str());
        return 2;
    }
    // Paths are taken relative to the folder the player was started in, once: start-up later
    // makes the data folder the current one.
    options.bundlePath = AbsolutePathFromWorkingFolder(options.bundlePath.empty() ? GetExecutableFolder()
                                                                                 : options.bundlePath);
    options.capturePath = AbsolutePathFromWorkingFolder(options.capturePath);
    options.logPath = AbsolutePathFromWorkingFolder(options.logPath);
    options.audioWavPath = AbsolutePathFromWorkingFolder(options.audioWavPath);
    if (!CheckOutputFiles(options))
        return 2;
    if (!options.cameraPicturePath.empty() && !InstallCameraPicture(AbsolutePathFromWorkingFolder(options.cameraPicturePath), &error))
    {
        fprintf(stderr, "vorna-player: cannot use the camera picture %s: %s\n", options.cameraPicturePath.c_str(), error.c_str());
        return 2;
    }
    // A file size limit makes writes fail with an error the player reports instead of ending it.
    signal(SIGXFSZ, SIG_IGN);
    if (!options.logPath.empty() && !StartPlayerLog(options.logPath, &error))
    {
        fprintf(stderr, "vorna-player: cannot write the log file %s: %s\n", options.logPath.c_str(), error.c_str());
        return 2;
    }
    // Lines from the engine, the shell and the scripts keep their order in a pipe or file.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    InstallQuitSignalHandlers();
    SetWindowCloseHandler(NoteQuitRequest);

    UIKitSettings& ui = GetUIKitSettings();
    ui.bundlePath = options.bundlePath;
    ui.mainScreenBounds = CGRectMake(0, 0, options.width, options.height);
    ui.showWindow = !options.headless;
    // In a window the game's web pages open in the desktop's browser.
    if (!options.headless)
        SetURLOpener("xdg-open");

    PlayerStartupSettings startup;
    startup.glesAPI = options.glesAPI;
    startup.quitAfterFrames = options.frames;
    startup.capturePath = options.capturePath;
    startup.audioWavPath = options.audioWavPath;
    startup.testHooks = options.testHooks;
    startup.memoryReport = options.memoryReport;
    InstallPlayerEntryPoints(startup);

    SetGyroscopeAtStart(false);
    printf("-> registered mono modules %p\n", static_cast<const void*>(kScriptModules));
    AppController controller;
    return UIApplicationMain(argc, argv, controller);
}
