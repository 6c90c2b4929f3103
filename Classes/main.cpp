// vorna-player: the application shell's process.

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "Classes/AppController.h"
#include "Classes/PlayerOptions.h"
#include "Classes/EngineEntries.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Runtime/Utilities/FileUtilities.h"

namespace
{
// The script modules of a device build in their registration order; here the runtime compiles
// each assembly when it is loaded, so none is registered ahead of time.
const char* const kScriptModules[] = {"GamePlugins", "Game",        "GameEffects", "Mono.Security", "P31RestKit",
                                      "System.Core", "System",      "VornaEngine", "mscorlib"};

// Standard output and standard error, the script runtime's included, go to the file.
bool RedirectOutput(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    fflush(stdout);
    fflush(stderr);
    const bool redirected = dup2(fd, STDOUT_FILENO) >= 0 && dup2(fd, STDERR_FILENO) >= 0;
    close(fd);
    return redirected;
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
    if (!options.logPath.empty() && !RedirectOutput(options.logPath))
    {
        fprintf(stderr, "vorna-player: cannot write the log file %s\n", options.logPath.c_str());
        return 1;
    }
    // Lines from the engine, the shell and the scripts keep their order in a pipe or file.
    setvbuf(stdout, nullptr, _IOLBF, 0);

    // The engine makes the data folder the current directory: the bundle must not be relative.
    const std::string bundle = PathToAbsolutePath(options.bundlePath.empty() ? GetExecutableFolder() : options.bundlePath);
    UIKitSettings& ui = GetUIKitSettings();
    ui.bundlePath = bundle;
    ui.mainScreenBounds = CGRectMake(0, 0, options.width, options.height);
    ui.showWindow = !options.headless;

    PlayerStartupSettings startup;
    startup.glesAPI = options.glesAPI;
    startup.quitAfterFrames = options.frames;
    startup.capturePath = options.capturePath.empty() ? std::string() : PathToAbsolutePath(options.capturePath);
    InstallPlayerEntryPoints(startup);

    printf("-> registered mono modules %p\n", static_cast<const void*>(kScriptModules));
    AppController controller;
    return UIApplicationMain(argc, argv, controller);
}
