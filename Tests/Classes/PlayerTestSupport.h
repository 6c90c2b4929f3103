#pragma once

// Runs the built vorna-player as its own process, with its preferences in a temporary folder.

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

namespace playertest
{
struct PlayerRun
{
    int status = -1;
    std::string out;
    std::string err;
};

// The executable sits in the build folder next to the sample Data folder.
inline std::string PlayerExecutable()
{
    return TestBuildFolder() + "/vorna-player";
}

inline std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The command line that runs the player with its preferences in the folder; arguments are
// given to the shell as they are (quote paths with Quoted).
inline std::string PlayerCommand(const TempFolder& folder, const std::string& arguments)
{
    const std::string home = folder / "home";
    CreateDirectory(home);
    return "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(home) + " XDG_CACHE_HOME=" + Quoted(home) + " " +
           Quoted(PlayerExecutable()) + " " + arguments;
}

// shellPrefix runs first in the same shell (a cd, a ulimit).
inline PlayerRun RunPlayer(const TempFolder& folder, const std::string& arguments, const std::string& shellPrefix = "")
{
    const std::string out = folder / "player-out.txt", err = folder / "player-err.txt";
    const std::string command = shellPrefix + " " + PlayerCommand(folder, arguments) + " >" + Quoted(out) + " 2>" +
                                Quoted(err) + " </dev/null";
    PlayerRun run;
    const int raw = std::system(command.c_str());
    run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    ReadStringFromFile(&run.out, out);
    ReadStringFromFile(&run.err, err);
    return run;
}

// Whether the lines appear in the text in this order, each as a whole line beginning.
inline ::testing::AssertionResult HasLinesInOrder(const std::string& text, const std::vector<std::string>& lines)
{
    size_t at = 0;
    for (const std::string& line : lines)
    {
        size_t found = text.find(line, at);
        while (found != std::string::npos && found != 0 && text[found - 1] != '\n')
            found = text.find(line, found + 1);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << line << "\" missing or out of order in:\n" << text;
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}
}
