#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

// One stored value of the defaults store: a number (with the type code of its kind) or a string.
class UserDefaultsValue
{
public:
    enum Kind { kBool, kInteger, kFloat, kDouble, kString };

    // The integer 0.
    UserDefaultsValue() = default;

    static UserDefaultsValue Bool(bool value);
    static UserDefaultsValue Integer(int value);
    static UserDefaultsValue Float(float value);
    static UserDefaultsValue Double(double value);
    static UserDefaultsValue String(const std::string& value);

    Kind GetKind() const { return m_Kind; }
    bool IsNumber() const { return m_Kind != kString; }
    bool IsString() const { return m_Kind == kString; }
    // "c", "i", "f" or "d" for numbers, "" for strings.
    const char* ObjCType() const;
    // Numbers converted as C does, saturating out-of-range floating values; 0 for strings.
    int IntValue() const;
    float FloatValue() const;
    double DoubleValue() const;
    // Empty for numbers.
    const std::string& StringValue() const { return m_String; }

    bool operator==(const UserDefaultsValue& other) const;
    bool operator!=(const UserDefaultsValue& other) const { return !(*this == other); }

private:
    Kind m_Kind = kInteger;
    long long m_Integer = 0;
    double m_Double = 0.0;
    std::string m_String;
};

// A flat, typed key-value store kept in one file. Changes stay in memory until Synchronize,
// which replaces the file atomically (temporary file, fsync, rename) with mode 0600. A store that
// is a link is written through to the regular file it leads to; only a regular file (at most
// 16 MiB) is read, and nothing but a regular file or a link to one is replaced.
class UserDefaults
{
public:
    // Loads the file when it exists; a missing file is an empty store. An empty path keeps the
    // store in memory only (Synchronize fails).
    explicit UserDefaults(const std::string& path);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The process-wide store at the standard path: "UserDefaults" in the persistent-data folder.
    static UserDefaults& Standard();
    // Where the standard store lives; a store already open is synchronized and then reopened there.
    static void SetStandardPath(const std::string& path);
    static std::string GetStandardPath();

    const std::string& GetPath() const { return m_Path; }

    void SetBool(const std::string& key, bool value);
    void SetInteger(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, const std::string& value);
    void SetValue(const std::string& key, const UserDefaultsValue& value);

    // False when nothing is stored under the key.
    bool ValueForKey(const std::string& key, UserDefaultsValue* out) const;
    void RemoveObjectForKey(const std::string& key);
    // Every key of the store, in byte order.
    std::vector<std::string> DictionaryRepresentationKeys() const;

    // The global domain's "AppleLanguages": the preferred-language list, from the preferred
    // languages setting or else the environment; other keys give an empty list.
    std::vector<std::string> StringArrayForKey(const std::string& key) const;

    // Writes the store out when it changed since the last write; false (and GetLastError) on failure.
    bool Synchronize();

    // The last failure of a load or synchronize, or "".
    std::string GetLastError() const;
    // True once when the file read at construction was damaged or unreadable (message in *message).
    bool TakeLoadError(std::string* message);
    // True once after a save kept the damaged file aside (where it went in *message).
    bool TakeSaveNotice(std::string* message);

    // Called after the temporary file is complete and before it replaces the store's file.
    typedef void (*BeforeReplaceHook)(const char* temporaryPath);
    static void SetBeforeReplaceHook(BeforeReplaceHook hook);

private:
    void Load();
    bool WriteFile(const std::string& contents);
    std::string Serialize() const;

    std::string m_Path;
    mutable std::mutex m_Mutex;
    std::map<std::string, UserDefaultsValue> m_Values;
    bool m_Dirty = false;
    bool m_FileDamaged = false;
    bool m_LoadErrorPending = false;
    bool m_SaveNoticePending = false;
    std::string m_LastError;
    std::string m_SaveNotice;
};
