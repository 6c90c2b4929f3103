/*
 * Keeps typed values by key in memory and stores them as text, one escaped record per line below a
 * header line. Constructing a store loads its file; setters change the map and mark it dirty, and
 * Synchronize writes the whole map to a temporary file that is renamed over the old one. A file
 * that could not be read in full is first kept under another name. After construction the map,
 * flags and messages are used under the object's mutex, while the standard store and its path are
 * guarded by GlobalMutex.
 */
#include "Platform/Foundation/UserDefaults.h"

#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/System/FileKind.h"
#include "Platform/System/SystemFolders.h"

#include <cerrno>
#include <climits>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <cstdlib>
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

// Serialize writes these names and ParseRecord matches them, so renaming one turns records already
// on disk into damaged ones.
const KindName kKindNames[] = {
    { UserDefaultsValue::kBool, "bool" },
    { UserDefaultsValue::kInteger, "int" },
    { UserDefaultsValue::kFloat, "float" },
    { UserDefaultsValue::kDouble, "double" },
    { UserDefaultsValue::kString, "string" },
};

// Reads errno, so it has to run before a later call such as close or unlink can change it.
std::string ErrnoText(const char* what, const std::string& path)
{
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Tabs, line ends, backslashes and other control bytes are escaped so a record stays on one line.
void AppendEscaped(std::string& out, const std::string& text)
{
    static const char kHex[] = "0123456789abcdef";
    // As unsigned char, UTF-8 bytes from 0x80 up are not taken for control bytes and pass through
    // unchanged.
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
                    // The byte 0x1b becomes \x1b: the high half is 1, the low half 11, which is
                    // 'b'.
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                }
                else
                    out += char(c);
        }
    }
}

// Reverses AppendEscaped. Fails on an unknown escape or a backslash with nothing after it, and may
// then leave part of the text in *out.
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
                // p stands on the 'x', so the 'x' and its two digits need three characters.
                if (end - p < 3)
                    return false;
                int high = HexDigitValue(p[1]), low = HexDigitValue(p[2]);
                if (high < 0 || low < 0)
                    return false;
                *out += char(high * 16 + low);
                // Moves to the second digit; the loop's own step then goes past it.
                p += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

// The number must fill the whole range: "12" parses, while "12a", an empty range and a value too
// large for T are refused.
template <typename T>
bool ParseWhole(const char* begin, const char* end, T* value)
{
    if (begin == end)
        return false;
    std::from_chars_result r = std::from_chars(begin, end, *value);
    return r.ec == std::errc() && r.ptr == end;
}

// T is deduced from the factory passed in, so UserDefaultsValue::Integer makes this parse an int
// and Float a float. *value is left alone on failure.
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
    // to_chars without a precision writes the shortest text that from_chars reads back to the same
    // value, whatever the locale; 64 bytes hold that for the types used here.
    char buffer[64];
    std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, r.ptr);
}

// Splits a line into kind, key and value, as in "int", tab, "level", tab, "3". Tabs inside keys
// and strings are escaped, so the first two raw tabs are the separators. On failure *key may
// already be changed, but *value is not.
bool ParseRecord(const char* begin, const char* end, std::string* key, UserDefaultsValue* value)
{
    const char* tab1 = static_cast<const char*>(std::memchr(begin, '\t', size_t(end - begin)));
    if (!tab1)
        return false;
    const char* tab2 = static_cast<const char*>(std::memchr(tab1 + 1, '\t', size_t(end - tab1 - 1)));
    if (!tab2)
        return false;
    const KindName* kind = nullptr;
    // Lengths are compared first, so neither "in" nor "integer" passes for "int".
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

// Nothing a game stores comes near this; a larger file (or a device that reads without end) is
// refused rather than read into memory.
const off_t kMaxFileSize = off_t(16) << 20;
const char kMaxFileSizeText[] = "16 MiB";

// Opens without waiting (a FIFO's open blocks until a writer comes) and reads only a regular file.
bool ReadWholeFile(const std::string& path, std::string* contents, bool* missing, std::string* error)
{
    *missing = false;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A path that does not exist is reported as missing, which Load takes as a store not yet saved
    // rather than as damage.
    if (fd < 0)
    {
        *missing = errno == ENOENT || errno == ENOTDIR;
        *error = ErrnoText("Could not read", path);
        return false;
    }
    // The descriptor is checked rather than the path, so the answer is about the very file that
    // was opened. O_NONBLOCK was for the open alone and is switched off again before reading.
    struct stat st;
    int flags = -1;
    if (fstat(fd, &st) != 0 || (flags = fcntl(fd, F_GETFL)) == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        *error = ErrnoText("Could not read", path);
    else if (!S_ISREG(st.st_mode))
        *error = "Could not read " + path + ": " + NonRegularFileKind(st.st_mode) + ", not a regular file";
    else if (st.st_size > kMaxFileSize)
        *error = "Could not read " + path + ": larger than the " + kMaxFileSizeText + " a defaults file may have";
    // The checks above report failure by filling *error, so callers must pass it in empty.
    if (!error->empty())
    {
        close(fd);
        return false;
    }
    contents->clear();
    char buffer[16384];
    for (;;)
    {
        ssize_t n = read(fd, buffer, sizeof(buffer));
        // A signal arriving during the read is no failure; the read is repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            *error = ErrnoText("Could not read", path);
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        contents->append(buffer, size_t(n));
        // The file may grow while it is read.
        if (off_t(contents->size()) > kMaxFileSize)
        {
            *error = "Could not read " + path + ": larger than the " + kMaxFileSizeText + " a defaults file may have";
            close(fd);
            contents->clear();
            return false;
        }
    }
    close(fd);
    return true;
}

// write may accept fewer bytes than asked, so the loop goes on with the rest. On a failed write
// errno is left for the caller's message.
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

// "a/b" gives "a", "b" gives "." and "/b" gives "/". The results "." and "/" are their own
// parents, which ends the recursion in MakeDirectories.
std::string ParentDirectory(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Creates missing parents first, then the folder itself. An existing path succeeds if it is a
// directory.
bool MakeDirectories(const std::string& directory)
{
    struct stat st;
    if (stat(directory.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    std::string parent = ParentDirectory(directory);
    if (parent != directory && !MakeDirectories(parent))
        return false;
    // EEXIST covers another process creating the folder after the stat above. The mode gives
    // access to the owner alone.
    return mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST;
}

// A rename is recorded in the directory, so the directory is flushed too for the new name to
// survive a power loss. Failure is ignored because the file has already been replaced by then.
void SyncDirectory(const std::string& directory)
{
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        fsync(fd);
        close(fd);
    }
}

// The file a save replaces: the store itself, or the regular file its link leads to. Anything else
// in the store's place is left alone.
bool ResolveStoreFile(const std::string& path, std::string* file, std::string* error)
{
    struct stat st;
    // lstat looks at a link itself instead of following it. When nothing is there, the path is
    // where the first save creates the file.
    if (lstat(path.c_str(), &st) != 0)
    {
        if (errno != ENOENT && errno != ENOTDIR)
        {
            *error = ErrnoText("Could not save", path);
            return false;
        }
        *file = path;
        return true;
    }
    if (S_ISREG(st.st_mode))
    {
        *file = path;
        return true;
    }
    if (!S_ISLNK(st.st_mode))
    {
        *error = "Not saving over " + path + ": " + NonRegularFileKind(st.st_mode) + ", not a regular file";
        return false;
    }
    // The save goes to the file behind the link, so the rename replaces that file and the link
    // stays. realpath fails for a link whose target does not exist, so such a link stops the save.
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr)
    {
        *error = ErrnoText("Not saving through the link", path);
        return false;
    }
    if (stat(resolved, &st) != 0 || !S_ISREG(st.st_mode))
    {
        *error = "Not saving through the link " + path + ": it leads to " + resolved + ", which is not a regular file";
        return false;
    }
    *file = resolved;
    return true;
}

// A new temporary file beside the file, never reached through a link: "<file>.tmp" (a file or link
// left there by a crash is removed), or a name of its own when something else holds that one.
int CreateTemporary(const std::string& file, std::string* temporary, std::string* error)
{
    *temporary = file + ".tmp";
    // The first round may meet a leftover and remove it, the second then creates the file. O_EXCL
    // makes open fail on an existing name instead of reusing it.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        int fd = open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
        struct stat st;
        if (errno != EEXIST || lstat(temporary->c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            break;
        unlink(temporary->c_str());
    }
    // mkostemps replaces the X characters in place; 4 is the length of the ".tmp" suffix it must
    // leave alone.
    std::string unique = file + ".XXXXXX.tmp";
    int fd = mkostemps(&unique[0], 4, O_CLOEXEC);
    if (fd < 0)
    {
        *error = ErrnoText("Could not create", *temporary);
        return -1;
    }
    *temporary = unique;
    return fd;
}

// 1 when the file was copied to the new name, 0 when the name is taken, -1 on failure.
int CopyToNewFile(const std::string& source, const std::string& destination, std::string* error)
{
    int in = open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (in < 0)
    {
        *error = ErrnoText("Could not read", source);
        return -1;
    }
    // O_EXCL turns a taken name into EEXIST, returned as 0 so that KeepAside moves on to the next
    // name.
    int out = open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0)
    {
        // Decided before close, which may change errno.
        int result = errno == EEXIST ? 0 : -1;
        if (result < 0)
            *error = ErrnoText("Could not create", destination);
        close(in);
        return result;
    }
    bool ok = true;
    char buffer[16384];
    for (;;)
    {
        ssize_t n = read(in, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            *error = ErrnoText("Could not read", source);
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (!WriteAll(out, buffer, size_t(n)))
        {
            *error = ErrnoText("Could not write", destination);
            ok = false;
            break;
        }
    }
    // The copy must be on disk before success is reported, because the caller goes on to replace
    // the original.
    if (ok && fsync(out) != 0)
    {
        *error = ErrnoText("Could not write", destination);
        ok = false;
    }
    close(in);
    // close can report a late write error; it counts unless an earlier error is already recorded.
    if (close(out) != 0 && ok)
    {
        *error = ErrnoText("Could not write", destination);
        ok = false;
    }
    // A partial copy is removed, so its name does not look like a kept file.
    if (!ok)
        unlink(destination.c_str());
    return ok ? 1 : -1;
}

const int kMaxKeptFiles = 100;

// Keeps the file under the first free name of "<file>.damaged", "<file>.damaged.2", ...: as a hard
// link, or as a copy where the file system refuses links. *kept stays empty when the file is gone.
bool KeepAside(const std::string& file, std::string* kept, std::string* error)
{
    kept->clear();
    // Stays true until link fails for a reason other than a taken name or a missing file; the same
    // name is then tried as a copy, and so are the later ones.
    bool links = true;
    for (int number = 1; number <= kMaxKeptFiles; ++number)
    {
        std::string name = file + ".damaged" + (number == 1 ? std::string() : "." + std::to_string(number));
        if (links)
        {
            if (link(file.c_str(), name.c_str()) == 0)
            {
                *kept = name;
                return true;
            }
            if (errno == EEXIST)
                continue;
            // The source has vanished, so there is nothing to keep: success with *kept empty.
            if (errno == ENOENT)
                return true;
            links = false;
        }
        int copied = CopyToNewFile(file, name, error);
        if (copied < 0)
            return false;
        if (copied > 0)
        {
            *kept = name;
            return true;
        }
    }
    *error = "every name up to " + file + ".damaged." + std::to_string(kMaxKeptFiles) + " is taken";
    return false;
}

// A local static is created on first use, so the mutex is ready even when called from the
// constructor of a static object elsewhere.
std::mutex& GlobalMutex()
{
    static std::mutex mutex;
    return mutex;
}

UserDefaults::BeforeReplaceHook gBeforeReplaceHook = nullptr;
// Held through plain pointers so that the objects are not destroyed at exit, while references from
// Standard() may still be in use.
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
    // Widening a float to double is exact, so FloatValue returns the same number.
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

// Fractions are cut off and large values clamped: -2.9 gives -2, 3e9 gives the largest int, NaN
// and strings give 0. The range checks come before the cast because converting an out-of-range
// double to int is undefined.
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
    // Kinds must match, so Bool(true) and Integer(1) differ and SetValue treats a change of kind
    // as a change.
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

// Loads without taking m_Mutex, since no other thread can hold the object yet.
UserDefaults::UserDefaults(const std::string& path)
    : m_Path(path)
{
    Load();
}

void UserDefaults::Load()
{
    // An empty path gives a store that lives in memory; its saves are refused in WriteFile.
    if (m_Path.empty())
        return;
    std::string contents;
    std::string error;
    bool missing;
    if (!ReadWholeFile(m_Path, &contents, &missing, &error))
    {
        // A missing file leaves an empty store with no error. Other failures set m_FileDamaged,
        // which makes WriteFile keep the old file aside before replacing it.
        if (!missing)
        {
            m_LastError = error;
            m_LoadErrorPending = true;
            m_FileDamaged = true;
        }
        return;
    }

    // The header must match byte for byte and end in a line feed, so an empty file or one cut off
    // right after the header is refused as a whole.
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
    // A bad record is counted and skipped without giving up the good ones. When a key appears
    // twice, the later record wins.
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
    // The skipped records are not in m_Values, so the next save would drop them; the flag has the
    // file kept aside first.
    if (badRecords != 0)
    {
        m_LastError = "Skipped " + std::to_string(badRecords) + " damaged record(s) in " + m_Path;
        m_LoadErrorPending = true;
        m_FileDamaged = true;
    }
}

UserDefaults& UserDefaults::Standard()
{
    // The lock makes concurrent first calls agree on one object. The path is read at that moment,
    // so a path set earlier takes effect without a default store being opened.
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
    // Before the first call to Standard() the path is just remembered, and setting the path
    // already in use keeps the current object.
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
    // Setting an equal value leaves the store clean, so the next Synchronize does not rewrite the
    // file for it.
    auto it = m_Values.find(key);
    if (it != m_Values.end() && it->second == value)
        return;
    m_Values.insert_or_assign(key, value);
    m_Dirty = true;
}

// This setter and the four after it choose a kind and go through SetValue, which replaces the old
// value together with its kind.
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

// Pass null for out to test for presence alone. *out is untouched when the key is absent.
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
    // Removing a key that is not there does not mark the store dirty.
    if (m_Values.erase(key) != 0)
        m_Dirty = true;
}

std::vector<std::string> UserDefaults::DictionaryRepresentationKeys() const
{
    // The keys are copied under the lock, so the caller can go through them while other threads
    // change the store.
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<std::string> keys;
    keys.reserve(m_Values.size());
    for (const auto& entry : m_Values)
        keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> UserDefaults::StringArrayForKey(const std::string& key) const
{
    // This key is answered from the language settings, not from m_Values, so a value stored under
    // the same name has no effect here and m_Mutex is not needed.
    if (key == "AppleLanguages")
        return GetPreferredLanguages();
    return std::vector<std::string>();
}

// Takes no lock itself: Synchronize already holds m_Mutex, and locking it again on the same thread
// would not work. A true value under "sound" becomes "bool", tab, "sound", tab, "1".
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
            // Written as a float, 0.1f comes out as "0.1" rather than the longer digits of its
            // widened double.
            case UserDefaultsValue::kFloat: AppendNumber(out, value.FloatValue()); break;
            case UserDefaultsValue::kDouble: AppendNumber(out, value.DoubleValue()); break;
            case UserDefaultsValue::kString: AppendEscaped(out, value.StringValue()); break;
        }
        out += '\n';
    }
    return out;
}

// Called with m_Mutex held. On failure it returns false with m_LastError set and leaves the
// store's file as it was.
bool UserDefaults::WriteFile(const std::string& contents)
{
    if (m_Path.empty())
    {
        m_LastError = "No persistent-data folder to keep the defaults in";
        return false;
    }
    std::string file;
    if (!ResolveStoreFile(m_Path, &file, &m_LastError))
        return false;
    // Taken from the resolved file, not from m_Path, so the temporary lies beside the file it
    // replaces and the rename stays within one folder.
    std::string directory = ParentDirectory(file);
    if (!MakeDirectories(directory))
    {
        m_LastError = ErrnoText("Could not create folder", directory);
        return false;
    }

    // The new contents are written and flushed in full before the old file is touched, so a crash
    // leaves the old or the new file in place, not a half-written one.
    std::string temporary;
    int fd = CreateTemporary(file, &temporary, &m_LastError);
    if (fd < 0)
        return false;
    // The mode asked for at creation may have been narrowed by the umask.
    bool ok = fchmod(fd, 0600) == 0 && WriteAll(fd, contents.data(), contents.size()) && fsync(fd) == 0;
    // The chain stops at the first failing step, so errno still belongs to that step.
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

    // Records that could not be read are kept beside the new file; when they cannot be, the
    // damaged file is not replaced.
    if (m_FileDamaged)
    {
        std::string kept;
        std::string error;
        if (!KeepAside(file, &kept, &error))
        {
            m_LastError = "Not saving over the damaged file " + file + ", which could not be kept aside: " + error;
            unlink(temporary.c_str());
            return false;
        }
        // Cleared before the rename: if that fails, the damaged file has already been kept, and a
        // retry does not keep it a second time.
        m_FileDamaged = false;
        if (!kept.empty())
        {
            m_SaveNotice = "The damaged file " + file + " was kept as " + kept;
            m_SaveNoticePending = true;
        }
    }

    // The hook runs while m_Mutex is held, so it must not call this store's locking methods.
    if (gBeforeReplaceHook)
        gBeforeReplaceHook(temporary.c_str());

    // rename swaps the file in one step, so a reader opening the path finds either the old
    // contents or the new.
    if (rename(temporary.c_str(), file.c_str()) != 0)
    {
        m_LastError = ErrnoText("Could not replace", file);
        unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(directory);
    return true;
}

// Holds the lock for the whole write, so setters wait until the disk work is done. The dirty flag
// is cleared after success alone, so a failed save is tried again on the next call.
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

// The text stays after a later success, so take the result of Synchronize, not this, as the sign
// of failure.
std::string UserDefaults::GetLastError() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_LastError;
}

// Hands out the notice about a kept file once; later calls return false until another save keeps
// one. A null message discards the text.
bool UserDefaults::TakeSaveNotice(std::string* message)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_SaveNoticePending)
        return false;
    m_SaveNoticePending = false;
    if (message)
        *message = m_SaveNotice;
    return true;
}

// Reports a load problem once. The text comes from m_LastError, which a failed save overwrites, so
// call this before the first Synchronize.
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

// One hook serves all stores and null turns it off. It is set without a lock, so set it while no
// other thread is saving.
void UserDefaults::SetBeforeReplaceHook(BeforeReplaceHook hook)
{
    gBeforeReplaceHook = hook;
}
