#pragma once

#include <stdint.h>
#include <string>
#include <vector>

// The player's settings file "PlayerSettings", beside the preferences store in the persistent-data
// folder: one "key = value" a line, "#" starts a comment. A missing file gives the defaults.
struct PlayerSettingsFile
{
    // The server key (64 hex digits) every secure connection this player makes must meet; empty:
    // any server key is taken (the link is encrypted, not authenticated).
    std::string pinnedServerKey;
    // Pictures with more pixels are refused before decoding (0: the built-in default).
    uint64_t imagePixelLimit = 0;
    // What could not be read, one line each with the file and line number.
    std::vector<std::string> problems;

    static std::string DefaultPath();
    static PlayerSettingsFile Read(const std::string& path);
};
