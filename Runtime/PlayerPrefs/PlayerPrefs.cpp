#include "Runtime/PlayerPrefs/PlayerPrefs.h"

#include <cstring>

#include "Platform/Foundation/UserDefaults.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
UserDefaults& GetStore()
{
    UserDefaults& store = UserDefaults::Standard();
    std::string message;
    if (store.TakeLoadError(&message))
        WarningString("Player preferences: " + message);
    return store;
}

bool IsIntegerType(const char* type)
{
    return type[0] != '\0' && std::strchr("cCiIsSlLqQ", type[0]) != nullptr;
}

bool IsFloatType(const char* type)
{
    return std::strcmp(type, "f") == 0 || std::strcmp(type, "d") == 0;
}
}

bool PlayerPrefs::SetInt(const std::string& key, int value)
{
    GetStore().SetInteger(key, value);
    return true;
}

bool PlayerPrefs::SetFloat(const std::string& key, float value)
{
    GetStore().SetFloat(key, value);
    return true;
}

bool PlayerPrefs::SetString(const std::string& key, const std::string& value)
{
    GetStore().SetString(key, value);
    return true;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue)
{
    UserDefaultsValue value;
    if (GetStore().ValueForKey(key, &value) && value.IsNumber() && IsIntegerType(value.ObjCType()))
        return value.IntValue();
    return defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue)
{
    UserDefaultsValue value;
    if (GetStore().ValueForKey(key, &value) && value.IsNumber() && IsFloatType(value.ObjCType()))
        return value.FloatValue();
    return defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    UserDefaultsValue value;
    if (GetStore().ValueForKey(key, &value) && value.IsString())
        return value.StringValue();
    return defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key)
{
    return GetStore().ValueForKey(key, nullptr);
}

void PlayerPrefs::DeleteKey(const std::string& key)
{
    GetStore().RemoveObjectForKey(key);
}

void PlayerPrefs::DeleteAll()
{
    UserDefaults& store = GetStore();
    for (const std::string& key : store.DictionaryRepresentationKeys())
        store.RemoveObjectForKey(key);
}

void SyncPlayerPrefs()
{
    UserDefaults& store = GetStore();
    if (!store.Synchronize())
        ErrorString("Player preferences could not be saved: " + store.GetLastError());
    std::string notice;
    if (store.TakeSaveNotice(&notice))
        WarningString("Player preferences: " + notice);
}
