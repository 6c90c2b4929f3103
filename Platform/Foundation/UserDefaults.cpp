#include "Platform/Foundation/UserDefaults.h"

#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/System/SystemFolders.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char kMagicLine[] = "VornaUserDefaults 1";

struct KindName
{
    UserDefaultsValue::Kind kind;
    const char* name;
};

const KindName kKindNames[] = {
    { UserDefaultsValue::kBool, "bool" },
    { UserDefaultsValue::kInteger, "int" },
    { UserDefaultsValue::kFloat, "float" },
    { UserDefaultsValue::kDouble, "double" },
    { UserDefaultsValue::kString, "string" },
};

std::string ErrnoText(const char* what, const std::string& path)
{
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Tabs, line ends, backslashes and other control bytes are escaped so a record stays on one line.
void AppendEscaped(std::string& out, const std::string& text)
{
    static const char kHex[] = "0123456789abcdef";
    for (unsigned char c : text)
    {
        switch (c)
        {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20 || c == 0x7f)
                {
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                }
                else
                    out += char(c);
        }
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool Unescape(const char* begin, const char* end, std::string* out)
{
    out->clear();
    for (const char* p = begin; p < end; ++p)
    {
        if (*p != '\\')
        {
            *out += *p;
            continue;
        }
        if (++p == end)
            return false;
        switch (*p)
        {
            case '\\': *out += '\\'; break;
            case 't': *out += '\t'; break;
            case 'n': *out += '\n'; break;
            case 'r': *out += '\r'; break;
            case 'x':
            {
                if (end - p < 3)
                    return false;
                int high = HexDigit(p[1]), low = HexDigit(p[2]);
                if (high < 0 || low < 0)
                    return false;
                *out += char(high * 16 + low);
                p += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

template <typename T>
bool ParseWhole(const char* begin, const char* end, T* value)
{
    if (begin == end)
        return false;
    std::from_chars_result r = std::from_chars(begin, end, *value);
    return r.ec == std::errc() && r.ptr == end;
}

template <typename T>
bool ParseNumber(const char* begin, const char* end, UserDefaultsValue (*make)(T), UserDefaultsValue* value)
{
    T number;
    if (!ParseWhole(begin, end, &number))
        return false;
    *value = make(number);
    return true;
}

template <typename T>
void AppendNumber(std::string& out, T value)
{
    char buffer[64];
    std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, r.ptr);
}

bool ParseRecord(const char* begin, const char* end, std::string* key, UserDefaultsValue* value)
{
    const char* tab1 = static_cast<const char*>(std::memchr(begin, '\t', size_t(end - begin)));
    if (!tab1)
        return false;
    const char* tab2 = static_cast<const char*>(std::memchr(tab1 + 1, '\t', size_t(end - tab1 - 1)));
    if (!tab2)
        return false;
    const KindName* kind = nullptr;
    for (const KindName& k : kKindNames)
        if (size_t(tab1 - begin) == std::strlen(k.name) && std::memcmp(begin, k.name, size_t(tab1 - begin)) == 0)
            kind = &k;
    if (!kind || !Unescape(tab1 + 1, tab2, key))
        return false;
    const char* text = tab2 + 1;

    switch (kind->kind)
    {
        case UserDefaultsValue::kBool:
        {
            int flag;
            if (!ParseWhole(text, end, &flag) || (flag != 0 && flag != 1))
                return false;
            *value = UserDefaultsValue::Bool(flag != 0);
            return true;
        }
        case UserDefaultsValue::kInteger: return ParseNumber(text, end, UserDefaultsValue::Integer, value);
        case UserDefaultsValue::kFloat: return ParseNumber(text, end, UserDefaultsValue::Float, value);
        case UserDefaultsValue::kDouble: return ParseNumber(text, end, UserDefaultsValue::Double, value);
        case UserDefaultsValue::kString:
        {
            std::string text8;
            if (!Unescape(text, end, &text8))
                return false;
            *value = UserDefaultsValue::String(text8);
            return true;
        }
    }
    return false;
}

bool ReadWholeFile(const std::string& path, std::string* contents, bool* missing)
{
    *missing = false;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        *missing = errno == ENOENT || errno == ENOTDIR;
        return false;
    }
    contents->clear();
    char buffer[16384];
    for (;;)
    {
        ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            int saved = errno;
            close(fd);
            errno = saved;
            return false;
        }
        if (n == 0)
            break;
        contents->append(buffer, size_t(n));
    }
    close(fd);
    return true;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

std::string ParentDirectory(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool MakeDirectories(const std::string& directory)
{
    struct stat st;
    if (stat(directory.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    std::string parent = ParentDirectory(directory);
    if (parent != directory && !MakeDirectories(parent))
        return false;
    return mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST;
}

void SyncDirectory(const std::string& directory)
{
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        fsync(fd);
        close(fd);
    }
}

std::mutex& GlobalMutex()
{
    static std::mutex mutex;
    return mutex;
}

UserDefaults::BeforeReplaceHook gBeforeReplaceHook = nullptr;
std::string* gStandardPath = nullptr;
UserDefaults* gStandard = nullptr;
std::vector<UserDefaults*>* gRetiredStandards = nullptr;

// The persistent-data folder's "UserDefaults"; none without that folder.
std::string DefaultStandardPath()
{
    std::string folder = GetDocumentsFolder();
    return folder.empty() ? std::string() : folder + "/UserDefaults";
}
}

UserDefaultsValue UserDefaultsValue::Bool(bool value)
{
    UserDefaultsValue v;
    v.m_Kind = kBool;
    v.m_Integer = value ? 1 : 0;
    v.m_Double = v.m_Integer;
    return v;
}

UserDefaultsValue UserDefaultsValue::Integer(int value)
{
    UserDefaultsValue v;
    v.m_Kind = kInteger;
    v.m_Integer = value;
    v.m_Double = value;
    return v;
}

UserDefaultsValue UserDefaultsValue::Float(float value)
{
    UserDefaultsValue v;
    v.m_Kind = kFloat;
    v.m_Double = value;
    return v;
}

UserDefaultsValue UserDefaultsValue::Double(double value)
{
    UserDefaultsValue v;
    v.m_Kind = kDouble;
    v.m_Double = value;
    return v;
}

UserDefaultsValue UserDefaultsValue::String(const std::string& value)
{
    UserDefaultsValue v;
    v.m_Kind = kString;
    v.m_String = value;
    return v;
}

const char* UserDefaultsValue::ObjCType() const
{
    switch (m_Kind)
    {
        case kBool: return "c";
        case kInteger: return "i";
        case kFloat: return "f";
        case kDouble: return "d";
        default: return "";
    }
}

int UserDefaultsValue::IntValue() const
{
    switch (m_Kind)
    {
        case kBool:
        case kInteger:
            return int(m_Integer);
        case kFloat:
        case kDouble:
            if (std::isnan(m_Double))
                return 0;
            if (m_Double >= double(std::numeric_limits<int>::max()))
                return std::numeric_limits<int>::max();
            if (m_Double <= double(std::numeric_limits<int>::min()))
                return std::numeric_limits<int>::min();
            return int(m_Double);
        default:
            return 0;
    }
}

float UserDefaultsValue::FloatValue() const
{
    return float(DoubleValue());
}

double UserDefaultsValue::DoubleValue() const
{
    if (m_Kind == kString)
        return 0.0;
    if (m_Kind == kBool || m_Kind == kInteger)
        return double(m_Integer);
    return m_Double;
}

bool UserDefaultsValue::operator==(const UserDefaultsValue& other) const
{
    if (m_Kind != other.m_Kind)
        return false;
    switch (m_Kind)
    {
        case kBool:
        case kInteger:
            return m_Integer == other.m_Integer;
        case kString:
            return m_String == other.m_String;
        default:
            // Bitwise, so a stored NaN equals itself.
            return std::memcmp(&m_Double, &other.m_Double, sizeof(double)) == 0;
    }
}

UserDefaults::UserDefaults(const std::string& path)
    : m_Path(path)
{
    Load();
}

void UserDefaults::Load()
{
    if (m_Path.empty())
        return;
    std::string contents;
    bool missing;
    if (!ReadWholeFile(m_Path, &contents, &missing))
    {
        if (!missing)
        {
            m_LastError = ErrnoText("Could not read", m_Path);
            m_LoadErrorPending = true;
            m_FileDamaged = true;
        }
        return;
    }

    size_t magicLength = sizeof(kMagicLine) - 1;
    if (contents.compare(0, magicLength, kMagicLine) != 0 ||
        contents.size() == magicLength || contents[magicLength] != '\n')
    {
        m_LastError = "Not a defaults file: " + m_Path;
        m_LoadErrorPending = true;
        m_FileDamaged = true;
        return;
    }

    size_t badRecords = 0;
    const char* p = contents.data() + magicLength + 1;
    const char* end = contents.data() + contents.size();
    while (p < end)
    {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        // A last record without its line end was cut short.
        if (!lineEnd)
        {
            ++badRecords;
            break;
        }
        std::string key;
        UserDefaultsValue value;
        if (ParseRecord(p, lineEnd, &key, &value))
            m_Values.insert_or_assign(key, value);
        else
            ++badRecords;
        p = lineEnd + 1;
    }
    if (badRecords != 0)
    {
        m_LastError = "Skipped " + std::to_string(badRecords) + " damaged record(s) in " + m_Path;
        m_LoadErrorPending = true;
        m_FileDamaged = true;
    }
}

UserDefaults& UserDefaults::Standard()
{
    std::lock_guard<std::mutex> lock(GlobalMutex());
    if (!gStandard)
        gStandard = new UserDefaults(gStandardPath ? *gStandardPath : DefaultStandardPath());
    return *gStandard;
}

void UserDefaults::SetStandardPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(GlobalMutex());
    if (!gStandardPath)
        gStandardPath = new std::string;
    *gStandardPath = path;
    if (gStandard && gStandard->GetPath() != path)
    {
        // The old object is kept: references handed out earlier stay valid.
        gStandard->Synchronize();
        if (!gRetiredStandards)
            gRetiredStandards = new std::vector<UserDefaults*>;
        gRetiredStandards->push_back(gStandard);
        gStandard = new UserDefaults(path);
    }
}

std::string UserDefaults::GetStandardPath()
{
    std::lock_guard<std::mutex> lock(GlobalMutex());
    return gStandardPath ? *gStandardPath : DefaultStandardPath();
}

void UserDefaults::SetValue(const std::string& key, const UserDefaultsValue& value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto it = m_Values.find(key);
    if (it != m_Values.end() && it->second == value)
        return;
    m_Values.insert_or_assign(key, value);
    m_Dirty = true;
}

void UserDefaults::SetBool(const std::string& key, bool value)
{
    SetValue(key, UserDefaultsValue::Bool(value));
}

void UserDefaults::SetInteger(const std::string& key, int value)
{
    SetValue(key, UserDefaultsValue::Integer(value));
}

void UserDefaults::SetFloat(const std::string& key, float value)
{
    SetValue(key, UserDefaultsValue::Float(value));
}

void UserDefaults::SetDouble(const std::string& key, double value)
{
    SetValue(key, UserDefaultsValue::Double(value));
}

void UserDefaults::SetString(const std::string& key, const std::string& value)
{
    SetValue(key, UserDefaultsValue::String(value));
}

bool UserDefaults::ValueForKey(const std::string& key, UserDefaultsValue* out) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return false;
    if (out)
        *out = it->second;
    return true;
}

void UserDefaults::RemoveObjectForKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Values.erase(key) != 0)
        m_Dirty = true;
}

std::vector<std::string> UserDefaults::DictionaryRepresentationKeys() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<std::string> keys;
    keys.reserve(m_Values.size());
    for (const auto& entry : m_Values)
        keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> UserDefaults::StringArrayForKey(const std::string& key) const
{
    if (key == "AppleLanguages")
        return GetPreferredLanguages();
    return std::vector<std::string>();
}

std::string UserDefaults::Serialize() const
{
    std::string out(kMagicLine);
    out += '\n';
    for (const auto& entry : m_Values)
    {
        const UserDefaultsValue& value = entry.second;
        for (const KindName& k : kKindNames)
            if (k.kind == value.GetKind())
                out += k.name;
        out += '\t';
        AppendEscaped(out, entry.first);
        out += '\t';
        switch (value.GetKind())
        {
            case UserDefaultsValue::kBool:
            case UserDefaultsValue::kInteger: AppendNumber(out, value.IntValue()); break;
            case UserDefaultsValue::kFloat: AppendNumber(out, value.FloatValue()); break;
            case UserDefaultsValue::kDouble: AppendNumber(out, value.DoubleValue()); break;
            case UserDefaultsValue::kString: AppendEscaped(out, value.StringValue()); break;
        }
        out += '\n';
    }
    return out;
}

bool UserDefaults::WriteFile(const std::string& contents)
{
    if (m_Path.empty())
    {
        m_LastError = "No persistent-data folder to keep the defaults in";
        return false;
    }
    std::string directory = ParentDirectory(m_Path);
    if (!MakeDirectories(directory))
    {
        m_LastError = ErrnoText("Could not create folder", directory);
        return false;
    }

    std::string temporary = m_Path + ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        m_LastError = ErrnoText("Could not create", temporary);
        return false;
    }
    // The temporary file may be left over from an earlier run with another mode.
    bool ok = fchmod(fd, 0600) == 0 && WriteAll(fd, contents.data(), contents.size()) && fsync(fd) == 0;
    if (!ok)
        m_LastError = ErrnoText("Could not write", temporary);
    if (close(fd) != 0 && ok)
    {
        m_LastError = ErrnoText("Could not write", temporary);
        ok = false;
    }
    if (!ok)
    {
        unlink(temporary.c_str());
        return false;
    }

    // Records that could not be read are kept beside the new file rather than overwritten.
    if (m_FileDamaged)
    {
        std::string aside = m_Path + ".damaged";
        std::string link = aside + ".tmp";
        unlink(link.c_str());
        if (::link(m_Path.c_str(), link.c_str()) == 0)
        {
            if (rename(link.c_str(), aside.c_str()) == 0)
                m_FileDamaged = false;
            else
                unlink(link.c_str());
        }
        else if (errno == ENOENT)
            m_FileDamaged = false;
    }

    if (gBeforeReplaceHook)
        gBeforeReplaceHook(temporary.c_str());

    if (rename(temporary.c_str(), m_Path.c_str()) != 0)
    {
        m_LastError = ErrnoText("Could not replace", m_Path);
        unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(directory);
    return true;
}

bool UserDefaults::Synchronize()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Dirty)
        return true;
    if (!WriteFile(Serialize()))
        return false;
    m_Dirty = false;
    return true;
}

std::string UserDefaults::GetLastError() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_LastError;
}

bool UserDefaults::TakeLoadError(std::string* message)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_LoadErrorPending)
        return false;
    m_LoadErrorPending = false;
    if (message)
        *message = m_LastError;
    return true;
}

void UserDefaults::SetBeforeReplaceHook(BeforeReplaceHook hook)
{
    gBeforeReplaceHook = hook;
}
