/*
 * Manages an on-disk cache: one folder per entry, each with an info file holding its last-use time
 * and file names, and an info file for the cache as a whole. A cache record mirrors the entries in
 * memory, filled by a background scan when the cache is opened and then kept up by adding,
 * touching and evicting. Entry paths are derived from the URL and version alone, so look-ups go
 * straight to disk and need no finished scan. The entry lock guards the in-memory entries, and a
 * separate lock guards the list of caches. The manager itself is created under a global mutex.
 */
#include "Runtime/Caching/CachingManager.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <mutex>
#include <set>

#include "Platform/System/SHA1.h"
#include "Platform/System/SystemFolders.h"
#include "Platform/System/UUID.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const char kDefaultCacheName[] = "Shared";
const char kTempFolderName[] = "Temp";
const char kInfoFileName[] = "__info";
const char kLockFileName[] = "__lock";
// In seconds: 150 days of 86400.
const int kDefaultExpirationDelay = 12960000;

// A final line break adds no empty line, so "-1\n5\n0\n" gives three lines; an empty line in the
// middle is kept, which holds later lines at their positions.
std::vector<std::string> SplitInfoLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A whole decimal number, optionally signed.
bool ParseInfoNumber(const std::string& text, long long& value)
{
    if (text.empty())
        return false;
    char* end = NULL;
    errno = 0;
    value = strtoll(text.c_str(), &end, 10);
    // The whole text must be consumed, so "12x" fails, and a number beyond the range of long long
    // fails through errno.
    return errno == 0 && end != NULL && *end == '\0';
}

UInt64 GetFolderSize(const std::string& folder)
{
    UInt64 size = 0;
    std::set<std::string> contents;
    GetFolderContentsAtPath(folder, contents);
    for (const std::string& path : contents)
    {
        struct stat status;
        // lstat does not follow symbolic links, so a link is neither descended into nor counted,
        // and a link to a parent folder cannot cause endless recursion.
        if (lstat(path.c_str(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode))
            size += GetFolderSize(path);
        else if (S_ISREG(status.st_mode))
            size += UInt64(status.st_size);
    }
    return size;
}

// Writes three lines: expiry time, format number and the oldest last-use time, 0 without entries.
// It does not create the folder, and when the folder is absent the expiry in memory stays
// unchanged too.
void WriteCacheInfo(CacheRecord& record, bool renew)
{
    if (!IsDirectoryCreated(record.m_Path))
        return;
    // The sum is formed in long long and capped, because the expiry is stored in 32 bits.
    if (renew)
        record.m_ExpirationTime.store(SInt32(std::min<long long>(INT_MAX, (long long)time(NULL) + record.m_ExpirationDelay.load())));
    unsigned long long oldest = 0;
    {
        Mutex::AutoLock lock(record.m_EntryMutex);
        if (!record.m_Entries.empty())
            oldest = (unsigned long long)record.m_Entries.begin()->first;
    }
    std::string text = Format("%llu\n%d\n%llu\n", (unsigned long long)(long long)record.m_ExpirationTime.load(), 1, oldest);
    WriteBytesToFile(text.data(), text.size(), AppendPathName(record.m_Path, kInfoFileName));
}

// The caller must hold the entry lock. The entries are keyed by time, so finding a path takes a
// walk over all of them.
void RemoveEntryOfPath(CacheRecord& record, const std::string& folder)
{
    for (CacheRecord::Entries::iterator i = record.m_Entries.begin(); i != record.m_Entries.end(); ++i)
    {
        if (i->second.path == folder)
        {
            record.m_SpaceUsed.fetch_sub(SInt64(i->second.size));
            record.m_Entries.erase(i);
            return;
        }
    }
}

void AddEntryToRecord(CacheRecord& record, const std::string& folder, UInt64 size)
{
    time_t lastUsed = 0;
    CachingManager::ReadInfoFile(folder, &lastUsed, NULL);
    // An entry without readable info keeps time 0; it is not treated as expired but sorts first,
    // and so is evicted first. With a delay of 100 at time 1000, an entry last used at 899 is
    // deleted and one at 900 stays.
    if (lastUsed > 0 && lastUsed < time(NULL) - record.m_ExpirationDelay.load())
    {
        DeleteFileOrDirectory(folder);
        return;
    }
    CacheRecord::Entry entry;
    entry.path = folder;
    entry.size = size;
    entry.version = 0;
    entry.lastUsed = lastUsed;
    const std::string name = GetLastPathNameComponent(folder);
    const size_t at = name.rfind('@');
    if (at != std::string::npos)
        entry.version = atoi(name.c_str() + at + 1);
    Mutex::AutoLock lock(record.m_EntryMutex);
    // Removing an earlier registration first keeps the total right: a folder going from 300 to 500
    // bytes changes the used space by 200, not by 500.
    RemoveEntryOfPath(record, folder);
    record.m_SpaceUsed.fetch_add(SInt64(size));
    record.m_Entries.insert(std::make_pair(lastUsed, entry));
}

// Guards the pointer below, including the whole of creation and destruction.
std::mutex s_ManagerMutex;
CachingManager* s_Manager = NULL;
} // namespace

CacheRecord::CacheRecord()
    : m_ExpirationTime(INT_MAX), m_SpaceUsed(0), m_MaximumSpace(CachingManager::kUnlimitedSpace), m_ExpirationDelay(kDefaultExpirationDelay),
      m_Ready(false)
{
    m_ScanThread.SetName("VornaCacheScan");
}

CacheRecord::~CacheRecord()
{
    // The scan thread works on this object's members, so it has to be joined before they are
    // destroyed.
    StopScan();
}

void CacheRecord::StopScan()
{
    if (m_ScanThread.HasThread())
        m_ScanThread.WaitForExit(true);
}

bool CacheRecord::ReadCacheInfo()
{
    std::string text;
    if (!ReadStringFromFile(&text, AppendPathName(m_Path, kInfoFileName)))
        return false;
    std::vector<std::string> lines = SplitInfoLines(text);
    long long expiration = 0, format = 0;
    // The third line must be present, but its content is not checked.
    if (lines.size() < 3 || !ParseInfoNumber(lines[0], expiration) || !ParseInfoNumber(lines[1], format) || format <= 0)
        return false;
    m_ExpirationTime.store(SInt32(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, expiration))));
    return true;
}

// Stops an earlier scan before the name and path it reads are replaced. The expiry starts as now
// plus the delay and is overwritten when the folder has valid info, so the result of reading it
// can be ignored.
void CacheRecord::Open(const std::string& name, const std::string& path, bool scan)
{
    StopScan();
    m_Name = name;
    m_Path = path;
    m_ExpirationTime.store(SInt32(std::min<long long>(INT_MAX, (long long)time(NULL) + m_ExpirationDelay.load())));
    ReadCacheInfo();
    if (!scan)
    {
        m_Ready.store(true);
        return;
    }
    // The record is marked not ready and its counters are reset before the thread starts, since
    // the scan adds to them entry by entry.
    m_Ready.store(false);
    {
        Mutex::AutoLock lock(m_EntryMutex);
        m_Entries.clear();
        m_SpaceUsed.store(0);
    }
    m_ScanThread.Run(&CacheRecord::ScanThread, this);
}

void* CacheRecord::ScanThread(void* self)
{
    static_cast<CacheRecord*>(self)->Scan();
    return NULL;
}

void CacheRecord::Scan()
{
    std::set<std::string> contents;
    GetFolderContentsAtPath(m_Path, contents);
    for (const std::string& path : contents)
    {
        if (m_ScanThread.IsQuitSignaled())
            break;
        if (IsDirectoryCreated(path))
            AddEntryToRecord(*this, path, GetFolderSize(path));
    }
    Mutex::AutoLock lock(m_EntryMutex);
    // The expiry is kept; this write brings the oldest last-use time up to date now that the
    // entries are known.
    WriteCacheInfo(*this, false);
    // Set after an interrupted scan as well, so readiness means that the scan has ended, not that
    // every entry was counted.
    m_Ready.store(true);
}

CachingManager::CachingManager() : m_Current(NULL), m_Enabled(false), m_HasIndex(false)
{
}

CachingManager::~CachingManager()
{
    delete m_Current;
}

// Can be run again: deleting the old record joins its scan before the new one opens. The cache is
// enabled last, once the record exists and old temporary folders have been handled.
void CachingManager::Initialize()
{
    {
        Mutex::AutoLock lock(m_IndexMutex);
        m_HasIndex = false;
        m_Index.clear();
    }
    delete m_Current;
    m_Current = NULL;
    OpenCache(kDefaultCacheName, kUnlimitedSpace);
    CleanTempFolder();
    m_Enabled.store(true);
}

void CachingManager::OpenCache(const std::string& name, SInt64 maximumSpace)
{
    CacheRecord* record = new CacheRecord();
    const std::string root = GetCacheRoot();
    const std::string path = root.empty() ? std::string() : AppendPathName(root, name);
    record->m_Name = name;
    record->m_Path = path;
    // An existing cache has its expiry renewed on each opening. This must precede Open, which
    // reads the file back, and it needs the name and path set above.
    if (!path.empty() && IsDirectoryCreated(path))
        WriteCacheInfo(*record, true);
    record->m_MaximumSpace.store(maximumSpace);
    m_Current = record;
    // Without a cache root the path is empty; no scan is started and the record is ready with no
    // entries.
    record->Open(name, path, !path.empty());
}

void CachingManager::CleanTempFolder()
{
    const std::string root = GetCacheRoot();
    if (root.empty())
        return;
    std::set<std::string> folders;
    GetFolderContentsAtPath(AppendPathName(root, kTempFolderName), folders);
    for (const std::string& folder : folders)
    {
        // A folder whose writer still lives holds its lock.
        if (IsFileCreated(AppendPathName(folder, kLockFileName)) && IsFileOrDirectoryInUse(folder))
            continue;
        DeleteFileOrDirectory(folder);
    }
}

std::string CachingManager::GetCacheRoot()
{
    const std::string caches = GetCachesFolder();
    return caches.empty() ? std::string() : AppendPathName(caches, "VornaCache");
}

std::string CachingManager::MakeEntryName(const std::string& name, bool appendAbsoluteURL)
{
    const PlayerSettings* settings = appendAbsoluteURL ? GetPlayerSettingsPtr() : NULL;
    return settings != NULL ? name + settings->absoluteURL : name;
}

std::string CachingManager::GetEntryFolderName(const std::string& url, int version)
{
    // The platform request drops the user information before its stream names the entry, so the
    // loads from the cache must look for the name without it too.
    const std::string plain = URLWithoutUserInformation(url);
    // The query is dropped, so URLs that differ only after "?" share an entry: "a.bundle?x=1" with
    // version 3 is hashed as "a.bundle@3". Any change to this text makes existing entries
    // unreachable, as their folder names no longer match.
    std::string text = plain.substr(0, plain.find('?'));
    if (version != 0)
        text += Format("@%d", version);
    return Sha1HexDigest(text.data(), text.size());
}

std::string CachingManager::GetEntryPath(const std::string& url, int version)
{
    const std::string& folder = m_Current->GetPath();
    return folder.empty() ? std::string() : AppendPathName(folder, GetEntryFolderName(url, version));
}

std::string CachingManager::GetTempFolder()
{
    const std::string root = GetCacheRoot();
    unsigned char uuid[16];
    if (root.empty() || !CreateRandomUUIDBytes(uuid))
        return std::string();
    std::string name;
    for (unsigned char byte : uuid)
        name += Format("%02x", byte);
    const std::string folder = AppendPathName(AppendPathName(root, kTempFolderName), name);
    // A folder that already exists is refused, so that the caller starts with an empty one of its
    // own.
    if (IsDirectoryCreated(folder) || !CreateDirectoryRecursive(folder))
        return std::string();
    return folder;
}

// Two names a and b at time 1000 give "-1\n1000\n2\na\nb\n". Names must not contain line breaks,
// because the reader takes one line for each.
size_t CachingManager::WriteEntryInfo(const std::string& folder, const std::vector<std::string>& names, time_t time)
{
    std::string text = Format("%d\n%lld\n%d\n", -1, (long long)time, int(names.size()));
    for (const std::string& name : names)
        text += name + "\n";
    return WriteBytesToFile(text.data(), text.size(), AppendPathName(folder, kInfoFileName)) ? text.size() : 0;
}

size_t CachingManager::WriteEntryInfoNow(const std::string& folder, const std::vector<std::string>& names)
{
    return WriteEntryInfo(folder, names, time(NULL));
}

bool CachingManager::ReadInfoFile(const std::string& folder, time_t* time, std::vector<std::string>* names)
{
    std::string text;
    if (folder.empty() || !ReadStringFromFile(&text, AppendPathName(folder, kInfoFileName)))
        return false;
    std::vector<std::string> lines = SplitInfoLines(text);
    long long marker = 0, lastUsed = 0, count = 0;
    // The negative first line marks entry info; a cache's own info starts with its expiry time and
    // is rejected here.
    if (lines.size() < 2 || !ParseInfoNumber(lines[0], marker) || marker >= 0)
        return false;
    // An unreadable time becomes 0 instead of a failure. It is stored before the names are
    // checked, so it may be set even when the result is false.
    if (time != NULL)
        *time = ParseInfoNumber(lines[1], lastUsed) ? time_t(lastUsed) : 0;
    if (names == NULL)
        return true;
    // The size check comes first, so that the unsigned subtraction cannot wrap. A count of 2 in a
    // file of four lines fails, as only one name is there.
    if (lines.size() < 3 || !ParseInfoNumber(lines[2], count) || count < 0 || (unsigned long long)count > lines.size() - 3)
        return false;
    names->assign(lines.begin() + 3, lines.begin() + 3 + size_t(count));
    return true;
}

void CachingManager::AddEntry(const std::string& folder, UInt64 size)
{
    AddEntryToRecord(*m_Current, folder, size);
    // A cache folder made by its first entry gets its info at once.
    WriteCacheInfo(*m_Current, false);
}

void CachingManager::TouchEntry(const std::string& folder, time_t time)
{
    CacheRecord& record = *m_Current;
    Mutex::AutoLock lock(record.m_EntryMutex);
    for (CacheRecord::Entries::iterator i = record.m_Entries.begin(); i != record.m_Entries.end(); ++i)
    {
        if (i->second.path != folder)
            continue;
        // A multimap key cannot be changed in place, so the entry is copied, erased and inserted
        // again under its new time. The copy must come before the erase.
        CacheRecord::Entry entry = i->second;
        entry.lastUsed = time;
        record.m_Entries.erase(i);
        record.m_Entries.insert(std::make_pair(time, entry));
        return;
    }
}

// Walks from the oldest entry and stops as soon as the bytes fit. Entries that are in use or
// cannot be deleted are passed over and stay counted, so the result is tested again at the end.
bool CachingManager::FreeSpace(UInt64 bytes)
{
    CacheRecord& record = *m_Current;
    Mutex::AutoLock lock(record.m_EntryMutex);
    auto fits = [&record, bytes]() {
        const SInt64 free = record.m_MaximumSpace.load() - record.m_SpaceUsed.load();
        // Used space can exceed the maximum after it is lowered: 100 - 120 is -20, which would
        // turn into a huge unsigned number without the sign test.
        return free >= 0 && UInt64(free) >= bytes;
    };
    CacheRecord::Entries::iterator i = record.m_Entries.begin();
    while (!fits() && i != record.m_Entries.end())
    {
        const std::string& path = i->second.path;
        // A folder that has already vanished needs no deletion; its entry is dropped and its size
        // given back.
        if (!IsDirectoryCreated(path) || (!IsFileOrDirectoryInUse(path) && DeleteFileOrDirectory(path)))
        {
            record.m_SpaceUsed.fetch_sub(SInt64(i->second.size));
            i = record.m_Entries.erase(i);
        }
        else
            ++i;
    }
    return fits();
}

void CachingManager::WriteInfoFile(CacheRecord& record, bool renew)
{
    WriteCacheInfo(record, renew);
}

void CachingManager::SetExpirationDelay(int seconds)
{
    if (seconds > kMaxExpirationDelay)
    {
        ErrorString(Format("Cache expiration may not be higher then %d", int(kMaxExpirationDelay)));
        seconds = kMaxExpirationDelay;
    }
    m_Current->m_ExpirationDelay.store(seconds);
    // The new delay takes effect at once: the expiry is recomputed from now and written, provided
    // the cache folder exists.
    WriteInfoFile(*m_Current, true);
}

int CachingManager::GetExpirationDelay()
{
    return m_Current->m_ExpirationDelay.load();
}

bool CachingManager::CleanCache()
{
    CacheRecord& record = *m_Current;
    // Must come before the entry lock is taken: the scan needs that lock to finish, so joining it
    // while holding the lock would deadlock.
    record.StopScan();
    Mutex::AutoLock lock(record.m_EntryMutex);
    // The index lock is taken inside this call, so the order is entry lock, then index lock; code
    // taking both must keep that order.
    if (!DeleteCache(record.GetName()))
        return false;
    record.m_Entries.clear();
    record.m_SpaceUsed.store(0);
    record.m_Ready.store(true);
    return true;
}

// The name must denote a direct child of the cache root: "..", or a name with a separator, would
// lead elsewhere, and the temporary folder holds entries still being written. A cache that does
// not exist counts as deleted.
bool CachingManager::DeleteCache(const std::string& name)
{
    const std::string root = GetCacheRoot();
    if (root.empty() || name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos || name == kTempFolderName)
        return false;
    const std::string path = AppendPathName(root, name);
    if (IsFileOrDirectoryInUse(path))
        return false;
    {
        Mutex::AutoLock lock(m_IndexMutex);
        m_HasIndex = false;
        m_Index.clear();
    }
    return !IsDirectoryCreated(path) || DeleteFileOrDirectory(path);
}

// The caller must hold the index lock. Listing also tidies up: a cache folder with missing,
// malformed or expired info is deleted unless in use, and is left out of the list either way.
void CachingManager::BuildIndex()
{
    m_Index.clear();
    const std::string root = GetCacheRoot();
    std::set<std::string> folders;
    if (!root.empty())
        GetFolderContentsAtPath(root, folders);
    const time_t now = time(NULL);
    for (const std::string& folder : folders)
    {
        const std::string name = GetLastPathNameComponent(folder);
        if (name == kTempFolderName || !IsDirectoryCreated(folder))
            continue;
        // Serves here just to parse the info file; it is never opened, so no scan starts.
        CacheRecord record;
        record.m_Name = name;
        record.m_Path = folder;
        if (!record.ReadCacheInfo() || record.m_ExpirationTime.load() < now)
        {
            if (!IsFileOrDirectoryInUse(folder))
                DeleteFileOrDirectory(folder);
            continue;
        }
        IndexEntry entry;
        entry.name = name;
        entry.bytesUsed = 0;
        entry.expires = record.m_ExpirationTime.load();
        m_Index.push_back(entry);
    }
    m_HasIndex = true;
}

// The list is built on first request and reused until Initialize or DeleteCache drops it. The
// caller receives a copy, made while the lock is held.
std::vector<CachingManager::IndexEntry> CachingManager::GetIndex()
{
    Mutex::AutoLock lock(m_IndexMutex);
    if (!m_HasIndex)
        BuildIndex();
    return m_Index;
}

// Readable entry info is what counts as cached; the files it names are not checked.
bool CachingManager::IsVersionCached(const std::string& url, int version)
{
    return ReadInfoFile(GetEntryPath(url, version), NULL, NULL);
}

// The names are read because the info file is rewritten as a whole. The new time goes to disk for
// later scans and to the record for the eviction order.
bool CachingManager::MarkAsUsed(const std::string& url, int version)
{
    const std::string folder = GetEntryPath(url, version);
    std::vector<std::string> names;
    if (!ReadInfoFile(folder, NULL, &names))
        return false;
    const time_t now = time(NULL);
    WriteEntryInfo(folder, names, now);
    TouchEntry(folder, now);
    return true;
}

void CachingManager::SetNoBackupFlag(const std::string& url, int version, bool set)
{
    const std::string folder = GetEntryPath(url, version);
    std::vector<std::string> names;
    if (!ReadInfoFile(folder, NULL, &names))
        return;
    for (const std::string& name : names)
    {
        // Names come from a file on disk; one with a separator, or "..", could point outside the
        // entry folder, so it is skipped.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "..")
            continue;
        const std::string path = AppendPathName(folder, name);
        if (set)
            SetNoBackupAttribute(path.c_str());
        else
            ResetNoBackupAttribute(path.c_str());
    }
}

bool CachingManager::IsReady()
{
    return m_Current->IsReady();
}

SInt64 CachingManager::GetSpaceUsed()
{
    // While a scan is running this is a partial sum, as each entry is added when it is reached.
    return m_Current->m_SpaceUsed.load();
}

SInt64 CachingManager::GetMaximumSpace()
{
    return m_Current->m_MaximumSpace.load();
}

void CachingManager::SetMaximumSpace(SInt64 bytes)
{
    m_Current->m_MaximumSpace.store(bytes);
}

int CachingManager::HoldEntryInUse(const std::string& folder)
{
    const std::string path = AppendPathName(folder, kInfoFileName);
    // A flock lock belongs to the open file, so the handle must stay open for as long as the entry
    // is in use. O_CLOEXEC keeps a program started meanwhile from inheriting it and prolonging the
    // lock.
    int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return -1;
    // A shared lock lets several loads hold one entry at a time; the non-blocking flag makes the
    // call fail instead of waiting for an exclusive holder.
    if (flock(handle, LOCK_SH | LOCK_NB) != 0)
    {
        close(handle);
        return -1;
    }
    return handle;
}

void CachingManager::ReleaseEntryInUse(int handle)
{
    // Accepts the -1 of a failed hold, so callers can release without checking.
    if (handle < 0)
        return;
    flock(handle, LOCK_UN);
    close(handle);
}

// The mutex covers Initialize too, so no thread sees a half-built manager. It is not recursive:
// nothing that Initialize calls may come back here. The returned reference ends with
// DestroyCachingManager.
CachingManager& GetCachingManager()
{
    std::lock_guard<std::mutex> lock(s_ManagerMutex);
    if (s_Manager == NULL)
    {
        s_Manager = new CachingManager();
        s_Manager->Initialize();
    }
    return *s_Manager;
}

void DestroyCachingManager()
{
    std::lock_guard<std::mutex> lock(s_ManagerMutex);
    delete s_Manager;
    s_Manager = NULL;
}

std::string URLWithoutUserInformation(const std::string& url)
{
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos)
        return url;
    const size_t authorityStart = schemeEnd + 3;
    size_t authorityEnd = url.find_first_of("/?#", authorityStart);
    if (authorityEnd == std::string::npos)
        authorityEnd = url.size();
    // The search runs backwards from the end of the authority, so an "@" in the path or query is
    // ignored and the last one in the authority decides: "u:p@h" leaves "h".
    const size_t at = url.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    if (at == std::string::npos || at < authorityStart)
        return url;
    return url.substr(0, authorityStart) + url.substr(at + 1);
}
