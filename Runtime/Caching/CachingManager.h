#pragma once

#include <time.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/BaseTypes.h"

// The state of one cache folder: its entries ordered by last use, oldest first, and the space
// they take. The scan thread, the loading thread and the decompression threads touch the entries
// only under the entry lock.
class CacheRecord
{
public:
    struct Entry
    {
        std::string path;
        UInt64 size;
        int version;
        time_t lastUsed;
    };
    typedef std::multimap<time_t, Entry> Entries;

    CacheRecord();
    ~CacheRecord();
    CacheRecord(const CacheRecord&) = delete;
    CacheRecord& operator=(const CacheRecord&) = delete;

    // With scan the entries are counted on a thread of their own; else the record is ready at once.
    void Open(const std::string& name, const std::string& path, bool scan);
    // Asks a running scan to quit and joins it.
    void StopScan();
    // Reads the folder's "__info"; false when it is missing or malformed.
    bool ReadCacheInfo();

    const std::string& GetName() const { return m_Name; }
    const std::string& GetPath() const { return m_Path; }
    bool IsReady() const { return m_Ready.load(); }

    std::string m_Name;
    std::string m_Path;
    std::atomic<SInt32> m_ExpirationTime;
    std::atomic<SInt64> m_SpaceUsed;
    std::atomic<SInt64> m_MaximumSpace;
    std::atomic<int> m_ExpirationDelay;
    Thread m_ScanThread;
    Mutex m_EntryMutex;
    Entries m_Entries;
    std::atomic<bool> m_Ready;

private:
    static void* ScanThread(void* self);
    void Scan();
};

// The download cache of asset bundles: <caches folder>/VornaCache with the cache "Shared" and the
// entries being written under "Temp".
class CachingManager
{
public:
    enum { kMaxExpirationDelay = 12960000 };
    static const SInt64 kUnlimitedSpace = 9223372036854775807LL;

    struct IndexEntry
    {
        std::string name;
        int bytesUsed;
        int expires;
    };

    CachingManager();
    ~CachingManager();
    CachingManager(const CachingManager&) = delete;
    CachingManager& operator=(const CachingManager&) = delete;

    void Initialize();

    // Empty when the system has no caches folder.
    static std::string GetCacheRoot();
    // The name with the player settings' absolute URL appended when asked for (the page of a
    // web-hosted player; empty on this platform).
    static std::string MakeEntryName(const std::string& name, bool appendAbsoluteURL);
    // 40 lower-case hex digits of the URL before any "?" (without its user information), with
    // "@version" unless the version is 0.
    static std::string GetEntryFolderName(const std::string& url, int version);
    // <root>/Shared/<entry folder name>; empty without a cache root.
    std::string GetEntryPath(const std::string& url, int version);
    // A new empty folder <root>/Temp/<32 hex digits>; empty when it cannot be made.
    std::string GetTempFolder();

    // Entry info: -1, the last-use time, the file count and the names, one per line. The length
    // written, 0 on failure.
    static size_t WriteEntryInfo(const std::string& folder, const std::vector<std::string>& names, time_t time);
    size_t WriteEntryInfoNow(const std::string& folder, const std::vector<std::string>& names);
    // Names are checked only when asked for.
    static bool ReadInfoFile(const std::string& folder, time_t* time, std::vector<std::string>* names);

    // Registers a committed entry folder with its size; an expired one is deleted instead.
    void AddEntry(const std::string& folder, UInt64 size);
    // Moves the entry to that last-use time.
    void TouchEntry(const std::string& folder, time_t time);
    // Evicts the least recently used entries that are not in use until the bytes fit.
    bool FreeSpace(UInt64 bytes);

    void WriteInfoFile(CacheRecord& record, bool renew);
    void SetExpirationDelay(int seconds);
    int GetExpirationDelay();
    bool CleanCache();
    // Refused while a file of the cache folder is in use.
    bool DeleteCache(const std::string& name);
    std::vector<IndexEntry> GetIndex();

    bool IsVersionCached(const std::string& url, int version);
    bool MarkAsUsed(const std::string& url, int version);
    void SetNoBackupFlag(const std::string& url, int version, bool set);

    bool GetEnabled() const { return m_Enabled.load(); }
    void SetEnabled(bool enabled) { m_Enabled.store(enabled); }
    bool IsReady();
    SInt64 GetSpaceUsed();
    SInt64 GetMaximumSpace();
    void SetMaximumSpace(SInt64 bytes);
    CacheRecord& GetCurrentCache() { return *m_Current; }

    // Marks a loaded entry as in use (a shared lock on its "__info"), so that eviction and cleaning
    // leave it; -1 when it cannot be held.
    static int HoldEntryInUse(const std::string& folder);
    static void ReleaseEntryInUse(int handle);

private:
    void OpenCache(const std::string& name, SInt64 maximumSpace);
    void CleanTempFolder();
    void BuildIndex();

    CacheRecord* m_Current;
    std::atomic<bool> m_Enabled;
    Mutex m_IndexMutex;
    bool m_HasIndex;
    std::vector<IndexEntry> m_Index;
};

// Created and initialised on first use, from any thread.
CachingManager& GetCachingManager();
// Forgets the manager so that the next use starts over (the caches folder may have changed).
void DestroyCachingManager();

// The URL without the user information of its authority, for printing.
std::string URLWithoutUserInformation(const std::string& url);
