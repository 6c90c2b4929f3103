#pragma once

#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Allocator/MemoryPool.h"
#include "Runtime/Serialize/MemoryPoolAllocator.h"
#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Threads/EventCount.h"
#include "Runtime/Utilities/BaseTypes.h"

class LoadedObjectAwakeQueue;
class Object;
class Remapper;
class SerializedFile;
struct FileObjectID;
struct ExternalFileRef;

// Progress of a loading-thread read, written to a float the caller watches.
struct LoadProgress
{
    LoadProgress() : progress(NULL), scale(1), total(0), done(0) {}
    LoadProgress(float* output, float outputScale, float totalSteps) : progress(output), scale(outputScale), total(totalSteps), done(0) {}

    // done = min(done + n, total); the output becomes done x scale / total (1 when total is 0).
    // The output is stored atomically: another thread may read it with __atomic_load.
    void Advance(float n);

    float* progress;
    float scale;
    float total;
    float done;
};

// Owns every opened serialized file and gives each object stored in a file a stable instance ID;
// reads objects on demand on the main thread and on the loading thread, and integrates what the
// loading thread read.
class PersistentManager
{
public:
    explicit PersistentManager(int cachedBlockCount);
    virtual ~PersistentManager();
    PersistentManager(const PersistentManager&) = delete;
    PersistentManager& operator=(const PersistentManager&) = delete;

    // The file index of a path; -1 when it has none and create is false.
    virtual int InsertPathName(const std::string& path, bool create);
    virtual int InsertPathNameInternal(const std::string& path, bool create) = 0;
    virtual std::string PathIDToPathNameInternal(int fileIndex) = 0;
    // How another file refers to this one.
    virtual ExternalFileRef GetSerializedFileRecord(int fileIndex);

    // An existing alias stays; an empty replacement removes the path's alias.
    void SetPathAlias(const std::string& path, const std::string& replacement);
    // The alias of the path (ignoring case), else the path made absolute.
    std::string ResolvePath(const std::string& path);
    void ReserveLowInstanceIDs();

    // A downloaded stream's references are confined like those of downloaded data.
    bool LoadStream(const std::string& name, const std::string& path, bool downloaded = false);
    bool LoadStreamAtOffset(const std::string& name, const std::string& path, UInt32 options, size_t baseOffset);
    // The blocks are the caller's and must outlive the stream.
    bool LoadStreamFromMemory(const std::string& name, UInt8** blocks, size_t baseOffset, size_t totalLength);
    bool IsStreamLoaded(const std::string& name);
    bool IsFileOpen(const std::string& path);
    void CloseStream(const std::string& path);
    void UnloadUnneededFiles();
    // Closes the files that hold no loaded object, except named streams and memory sources.
    void UnloadUnusedSerializedFiles();
    // Opened on demand; null when the file cannot be opened.
    SerializedFile* FileOfPath(const std::string& path);
    // Why the file of the path could not be opened the last time it was tried, else empty.
    std::string GetOpenFailure(const std::string& path);
    SerializedFile* FileOfIndex(int fileIndex);

    // Relative to the file being read.
    SInt32 FileRefToInstanceID(SInt32 fileID, SInt32 pathID);
    // Relative to the file being read; a file not yet referenced is appended to its external table.
    void InstanceIDToFileRef(SInt32 instanceID, SInt32& fileID, SInt32& pathID);
    SInt32 InstanceIDForPathAndPathID(const std::string& path, SInt32 pathID);
    std::string PathNameOfInstanceID(SInt32 instanceID);
    // The path ID the instance ID stands for, 0 when it stands for none.
    SInt32 PathIDOfInstanceID(SInt32 instanceID);
    int ClassIDForPathAndPathID(const std::string& path, SInt32 pathID);
    // The loadable objects of the file in file order as (path ID, class ID), the file opened on
    // demand; false when it cannot be opened.
    bool ListLoadableObjects(const std::string& path, std::vector<std::pair<SInt32, int> >& objects);
    bool CanLoadObject(SInt32 instanceID);
    void CollectLiveInstanceIDsOfFile(const std::string& path, std::set<SInt32>& instanceIDs);
    void ForgetInstanceIDsOfFile(const std::string& path);
    // Mode 0 unloads; 1 and 2 also mark the object destroyed in its file.
    void DropPersistence(SInt32 instanceID, int mode);

    // Main thread.
    Object* LoadObjectOnDemand(SInt32 instanceID);
    bool ReloadFromDisk(Object* object);

    // Loading thread: objects are read unregistered and queued for integration.
    Object* ReadObjectOnLoadingThread(SInt32 instanceID);
    void LoadObjectsOnLoadingThread(const SInt32* instanceIDs, int count, LoadProgress* progress);
    // pathIDs with count, or every loadable object for count -1; instanceIDs receives the IDs.
    // 0 on success, 1 when the file cannot be opened or loaded.
    int LoadWholeFileOnLoadingThread(const std::string& path, const SInt32* pathIDs, std::vector<SInt32>& instanceIDs,
                                     int count, bool wholeScene, LoadProgress* progress);

    // Loading thread: lets the main thread integrate until the queue is empty.
    void AllowIntegrationUntilDrained();
    bool HasQueuedObjects();
    // Integration is allowed and the first queued object is fully read.
    bool HasIntegrableObjects();
    // Notified whenever the main thread may have loading work: objects it may integrate (told by
    // this manager) or anything the loading thread hands over (told by the preload manager).
    EventCount& GetLoadingEvents() { return m_LoadingEvents; }
    // Main thread, within a time budget in seconds; never waits for the loading thread.
    void IntegrateQueuedObjects(double timeLimit);
    Object* IntegrateQueuedObject(SInt32 instanceID);
    // Only while no loading-thread read is in progress.
    void IntegrateAllQueuedObjects();
    // Keeps the manager's mutex and the integration mutex until AwakeTakenObjects.
    void TakeQueuedObjects(LoadedObjectAwakeQueue& queue);
    void AwakeTakenObjects(LoadedObjectAwakeQueue& queue);

    void Lock() { m_Mutex.Lock(); }
    void Unlock() { m_Mutex.Unlock(); }

    int GetCachedBlockCount() const { return m_CachedBlockCount; }

protected:
    // Appends an empty record and two empty reference tables for a new file index.
    void GrowFileTables();

private:
    struct StreamRecord
    {
        SerializedFile* stream;
        SInt32 highestPathID;
        // Opened from downloaded data: the files it refers to are confined.
        bool downloaded;
        // First named by downloaded data: opened only inside the data and cache folders.
        bool confined;
    };
    struct IntegrationEntry
    {
        IntegrationEntry(SInt32 id, SInt32 file) : instanceID(id), object(NULL), readFinished(false), fileIndex(file) {}
        SInt32 instanceID;
        Object* object;
        // Set by the loading thread without the integration mutex; read under it.
        std::atomic<bool> readFinished;
        SInt32 fileIndex;
    };
    typedef std::map<SInt32, SInt32> FileIndexMap;
    // Sorted by path, ignoring case.
    typedef std::vector<std::pair<std::string, std::string> > PathAliases;
    typedef std::list<IntegrationEntry, MemoryPoolAllocator<IntegrationEntry> > IntegrationQueue;

    SerializedFile* LoadFileWithResourceImages(int fileIndex);
    void RegisterFileExternals(int fileIndex);
    void DestroyStream(int fileIndex);
    // Opens a file as the named stream's record; false leaves the record empty.
    bool OpenStreamRecord(int fileIndex, const std::string& path, UInt32 options, size_t baseOffset);
    // Registers the opened stream's externals and its name as loaded.
    void RecordLoadedStream(int fileIndex, const std::string& name);
    bool IsAllowedForConfinedRecord(const std::string& resolvedPath);
    SInt32 ActiveFileIndex() const;

    // Under the integration mutex.
    IntegrationQueue::iterator FindQueued(SInt32 instanceID);
    bool IsQueued(SInt32 instanceID);
    // Reads one object with creation mode 1 into a new queue entry; with skipReadOnDemand, not an
    // object already read on demand during the current load (null then).
    Object* ReadOnLoadingThread(int fileIndex, SerializedFile& file, SInt32 pathID, SInt32 instanceID, bool persistent,
                                bool skipReadOnDemand);
    void FinishLoadingThreadRead(IntegrationEntry& entry);
    void ForgetOnDemandReads();
    // Zeroes the IDs that are queued or in the instance-ID map.
    void DropAlreadyPresentIDs(SInt32* instanceIDs, size_t count);
    // Removes the entry, registers its object and releases the integration mutex before the awake.
    Object* IntegrateEntryAndUnlock(IntegrationQueue::iterator entry);
    // Main thread: reads the object (a new registered one when null) with its file as the active
    // one and awakes it.
    Object* ReadAndAwake(SerializedFile& file, const FileObjectID& location, SInt32 instanceID, Object* object);
    // Under the integration mutex: the name of a file objects were queued from.
    std::string QueuedFileName(SInt32 fileIndex);
    void MarkDestroyedInFile(SInt32 instanceID);
    // The file that holds the instance ID, opened on demand; null when there is none.
    SerializedFile* FileOfInstanceID(SInt32 instanceID, FileObjectID& location);

    std::vector<StreamRecord> m_Streams;
    std::vector<FileIndexMap> m_GlobalToLocalNameID;
    std::vector<FileIndexMap> m_LocalToGlobalNameID;
    Remapper* m_Remapper;
    PathAliases m_PathAliases;
    std::deque<int> m_ActiveNameSpace;
    int m_CachedBlockCount;
    std::set<std::string> m_LoadedStreams;
    // Lock order: m_Mutex, then m_IntegrationMutex, then the instance-ID lock (LockInstanceIDMap);
    // m_LoadedStreamsMutex and the event counts are taken last and hold nothing else. A caller
    // that holds the instance-ID lock takes the manager's Lock() before it.
    Mutex m_LoadedStreamsMutex;
    Mutex m_Mutex;
    Mutex m_IntegrationMutex;
    std::atomic<bool> m_AllowIntegration;
    // Notified whenever the integration queue becomes empty.
    EventCount m_DrainEvents;
    EventCount m_LoadingEvents;
    MemoryPool m_IntegrationPool;
    IntegrationQueue m_IntegrationQueue;
    std::set<SInt32> m_OnDemandThreadLoadedObjects;
    // By file index: why the file could not be opened.
    std::map<SInt32, std::string> m_OpenFailures;
    // Names of the files of queued objects, by file index, for the messages of the consistency checks.
    std::map<SInt32, std::string> m_QueuedFileNames;
};

// The one manager (set by its constructor, cleared by its destructor).
PersistentManager& GetPersistentManager();
PersistentManager* GetPersistentManagerPtr();

// A file the player was asked to load that could not be loaded, or only in part: logged as an
// error and counted (from any thread). The count is cleared when a manager is made and outlives it.
void RecordLoadFailure(const std::string& message);
int GetLoadFailureCount();
