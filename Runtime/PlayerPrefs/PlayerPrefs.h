#pragma once

#include <string>

// Player preferences on the user-defaults store. A value answers only the getter of its own
// type: an integer is not read as a float, nor the reverse.
class PlayerPrefs
{
public:
    static bool SetInt(const std::string& key, int value);
    static bool SetFloat(const std::string& key, float value);
    static bool SetString(const std::string& key, const std::string& value);

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = std::string());

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

// Writes the store out now (script save, pause, resume and quit).
void SyncPlayerPrefs();
