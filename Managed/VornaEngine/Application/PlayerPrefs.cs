using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The player's preferences in the OS user-defaults store.</summary>
    public sealed partial class PlayerPrefs
    {
        const string kStoreRefused = "Could not store preference value";

        /// <summary>Stores a number under a key; throws PlayerPrefsException when the store refuses it.</summary>
        /// <param name="key">the key</param>
        /// <param name="value">the number</param>
        public static void SetInt(string key, int value)
        {
            if (!TrySetInt(key, value))
                throw new PlayerPrefsException(kStoreRefused);
        }

        /// <summary>The number under a key, or 0 when there is none.</summary>
        /// <param name="key">the key</param>
        public static int GetInt(string key)
        {
            return GetInt(key, 0);
        }

        /// <summary>Stores a float under a key; throws PlayerPrefsException when the store refuses it.</summary>
        /// <param name="key">the key</param>
        /// <param name="value">the number</param>
        public static void SetFloat(string key, float value)
        {
            if (!TrySetFloat(key, value))
                throw new PlayerPrefsException(kStoreRefused);
        }

        /// <summary>The float under a key, or 0 when there is none.</summary>
        /// <param name="key">the key</param>
        public static float GetFloat(string key)
        {
            return GetFloat(key, 0.0f);
        }

        /// <summary>Stores a string under a key; throws PlayerPrefsException when the store refuses it.</summary>
        /// <param name="key">the key</param>
        /// <param name="value">the text</param>
        public static void SetString(string key, string value)
        {
            if (!TrySetSetString(key, value))
                throw new PlayerPrefsException(kStoreRefused);
        }

        /// <summary>The string under a key, or the empty string when there is none.</summary>
        /// <param name="key">the key</param>
        public static string GetString(string key)
        {
            return GetString(key, string.Empty);
        }
    }
}
