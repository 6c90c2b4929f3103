using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The player's preferences in the OS user-defaults store.
    public sealed partial class PlayerPrefs
    {
        const string kStoreRefused = "Could not store preference value";

        public static void SetInt(string key, int value)
        {
            if (!TrySetInt(key, value))
                throw new PlayerPrefsException(kStoreRefused);
        }

        public static int GetInt(string key)
        {
            return GetInt(key, 0);
        }

        public static void SetFloat(string key, float value)
        {
            if (!TrySetFloat(key, value))
                throw new PlayerPrefsException(kStoreRefused);
        }

        public static float GetFloat(string key)
        {
            return GetFloat(key, 0.0f);
        }

        public static void SetString(string key, string value)
        {
            if (!TrySetSetString(key, value))
                throw new PlayerPrefsException(kStoreRefused);
        }

        public static string GetString(string key)
        {
            return GetString(key, string.Empty);
        }
    }
}
