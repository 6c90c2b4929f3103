#pragma once

#include <string>

// The OS folders of the application, as settings. Defaults:
// - bundle: the folder holding the executable;
// - caches: $XDG_CACHE_HOME/vorna, else $HOME/.cache/vorna, else none;
// - documents: $XDG_DATA_HOME/vorna, else $HOME/.local/share/vorna, else none.
// "None" is an empty string. Each default is worked out once, on first use.
std::string GetBundlePath();
std::string GetCachesFolder();
std::string GetDocumentsFolder();

void SetBundlePath(const std::string& path);
void SetCachesFolder(const std::string& path);
void SetDocumentsFolder(const std::string& path);
