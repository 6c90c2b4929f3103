/*
 * Opens serialized files, ties the objects in them to instance IDs, and reads those objects either
 * at once on the calling thread or ahead of time on a loading thread. Objects read ahead wait,
 * unregistered, in the integration queue until an integrating call registers their IDs and awakens
 * them. References inside a file are resolved against the file on top of the m_ActiveNameSpace
 * stack, so a read pushes its file first. m_Mutex guards the file tables and is held through a
 * whole read, m_IntegrationMutex guards the queue; where both are needed, m_Mutex is taken first.
 */
#include "Runtime/Persistence/PersistentManager.h"

#include <algorithm>
#include <limits.h>
#include <stdlib.h>

#include "Platform/System/SystemTime.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/BaseClasses/InstanceIDLookup.h"
#include "Runtime/Persistence/LoadedObjectAwakeQueue.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Serialize/PersistentManagerHooks.h"
#include "Runtime/Serialize/Remapper.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
PersistentManager* s_PersistentManager = NULL;
std::atomic<int> s_LoadFailures(0);

const char* const kBuiltinResourcesPath = "library/vorna default resources";
const char* const kResourceImageSuffixes[kResourceImageGroupCount] = { "resG", "res", "resS" };
const int kIntegrationEntryBlockSize = 64;
const int kIntegrationBubbleSize = 0x4000;

Object* HookLoadObjectOnDemand(int instanceID)
{
    return s_PersistentManager ? s_PersistentManager->LoadObjectOnDemand(instanceID) : NULL;
}

bool HookCanLoadObject(int instanceID)
{
    return s_PersistentManager && s_PersistentManager->CanLoadObject(instanceID);
}

Object* HookReadObjectOnLoadingThread(int instanceID)
{
    return s_PersistentManager ? s_PersistentManager->ReadObjectOnLoadingThread(instanceID) : NULL;
}

void HookDropPersistence(int instanceID, int mode)
{
    if (s_PersistentManager)
        s_PersistentManager->DropPersistence(instanceID, mode);
}

int HookFileRefToInstanceID(int fileID, int pathID)
{
    return s_PersistentManager ? s_PersistentManager->FileRefToInstanceID(fileID, pathID) : 0;
}

void HookInstanceIDToFileRef(int instanceID, int& fileID, int& pathID)
{
    fileID = pathID = 0;
    if (s_PersistentManager)
        s_PersistentManager->InstanceIDToFileRef(instanceID, fileID, pathID);
}

// Filled by position, so the order has to match the members of PersistentManagerHooks. The hooks
// test for a manager themselves and give null, false or 0, or do nothing, while there is none.
const PersistentManagerHooks kPersistentManagerHooks = {
    HookLoadObjectOnDemand,  HookCanLoadObject,       HookReadObjectOnLoadingThread,
    HookDropPersistence,     HookFileRefToInstanceID, HookInstanceIDToFileRef,
};

// Orders aliases by path, ignoring case. SetPathAlias inserts by this order and ResolvePath
// searches by it; with different orders the binary search would miss entries.
bool AliasLess(const std::pair<std::string, std::string>& alias, const std::string& path)
{
    return StrICmp(alias.first, path) < 0;
}

// The canonical form of an existing path (links and ".." resolved), or empty.
std::string CanonicalPath(const std::string& path)
{
    if (path.empty())
        return std::string();
    // With a null second argument realpath allocates the result, which has to be released with
    // free. It gives null when the path or one of its folders does not exist.
    char* resolved = realpath(PathToAbsolutePath(path).c_str(), NULL);
    if (resolved == NULL)
        return std::string();
    std::string canonical(resolved);
    free(resolved);
    return canonical;
}

bool IsInsideFolder(const std::string& canonicalPath, const std::string& folder)
{
    std::string canonicalFolder = CanonicalPath(folder);
    if (canonicalFolder.empty())
        return false;
    if (canonicalFolder == "/")
        return true;
    // The character after the prefix has to be a slash: for the folder /data/app, the path
    // /data/app2/x shares the prefix but has a 2 there and is refused. The root is handled above
    // because its own slash already ends the prefix. The folder itself does not count as inside.
    return canonicalPath.size() > canonicalFolder.size() && canonicalPath.compare(0, canonicalFolder.size(), canonicalFolder) == 0 &&
           canonicalPath[canonicalFolder.size()] == '/';
}
} // namespace

void LoadProgress::Advance(float n)
{
    done = std::min(done + n, total);
    if (progress != NULL)
    {
        // With total 200, scale 0.5 and done 50 the published value is 0.125. A job with nothing
        // to do counts as finished, which also avoids a division by zero.
        float value = total == 0 ? 1.0f : done * scale / total;
        // Atomic so that another thread can poll the value while the load runs; the relaxed store
        // puts no other memory in order.
        __atomic_store(progress, &value, __ATOMIC_RELAXED);
    }
}

PersistentManager& GetPersistentManager()
{
    return *s_PersistentManager;
}

PersistentManager* GetPersistentManagerPtr()
{
    return s_PersistentManager;
}

// Logs the message and counts it, so a caller can compare GetLoadFailureCount before and after a
// load. The count starts again at zero when a manager is constructed.
void RecordLoadFailure(const std::string& message)
{
    ErrorString(message);
    s_LoadFailures++;
}

int GetLoadFailureCount()
{
    return s_LoadFailures.load();
}

// The queue's allocator draws from the pool, so the pool has to be constructed before the queue
// and outlive it. Members are built in the order of their declaration, whatever the order of this
// list.
PersistentManager::PersistentManager(int cachedBlockCount)
    : m_Remapper(NULL), m_CachedBlockCount(cachedBlockCount), m_AllowIntegration(false),
      m_IntegrationPool(false, "Remapper pool", kIntegrationEntryBlockSize, kIntegrationBubbleSize, kMemSerialization),
      m_IntegrationQueue(MemoryPoolAllocator<IntegrationEntry>(m_IntegrationPool, kMemSerialization))
{
    m_Remapper = VORNA_NEW(Remapper, kMemSerialization)();
    s_LoadFailures = 0;
    RegisterTypeNameConversions();
    s_PersistentManager = this;
    // The hooks go in last, when the manager they lead to has its remapper and can answer.
    SetPersistentManagerHooks(&kPersistentManagerHooks);
}

PersistentManager::~PersistentManager()
{
    {
        Mutex::AutoLock lock(m_Mutex);
        for (size_t i = 0; i < m_Streams.size(); i++)
        {
            VORNA_DELETE(m_Streams[i].stream, kMemSerialization);
            m_Streams[i].stream = NULL;
        }
        VORNA_DELETE(m_Remapper, kMemSerialization);
        m_Remapper = NULL;
        // If another manager has been constructed since, the pointer and the hooks are that one's
        // and stay.
        if (s_PersistentManager == this)
        {
            s_PersistentManager = NULL;
            SetPersistentManagerHooks(NULL);
        }
    }
    // Objects read on the loading thread but never integrated are reachable from nowhere else.
    for (IntegrationQueue::iterator i = m_IntegrationQueue.begin(); i != m_IntegrationQueue.end(); ++i)
        DeleteObjectLocked(i->object);
    m_IntegrationQueue.clear();
}

// Adds one slot to each table that is indexed by file. It has to run once for every new index, or
// indices and tables drift apart. The tables' storage may move, so references into them must not
// be kept across the insertion of a path.
void PersistentManager::GrowFileTables()
{
    StreamRecord record = { NULL, 0, false, false };
    m_Streams.push_back(record);
    m_GlobalToLocalNameID.push_back(FileIndexMap());
    m_LocalToGlobalNameID.push_back(FileIndexMap());
}

// The entry point that locks; methods that hold m_Mutex already call InsertPathNameInternal
// directly.
int PersistentManager::InsertPathName(const std::string& path, bool create)
{
    Mutex::AutoLock lock(m_Mutex);
    return InsertPathNameInternal(path, create);
}

ExternalFileRef PersistentManager::GetSerializedFileRecord(int fileIndex)
{
    ExternalFileRef record;
    record.pathName = PathIDToPathNameInternal(fileIndex);
    return record;
}

void PersistentManager::SetPathAlias(const std::string& path, const std::string& replacement)
{
    Mutex::AutoLock lock(m_Mutex);
    // The search gives both the match, if there is one, and the place where an insertion keeps the
    // aliases sorted.
    PathAliases::iterator found = std::lower_bound(m_PathAliases.begin(), m_PathAliases.end(), path, AliasLess);
    bool exists = found != m_PathAliases.end() && StrICmp(found->first, path) == 0;
    if (replacement.empty())
    {
        if (exists)
            m_PathAliases.erase(found);
        return;
    }
    if (!exists)
        m_PathAliases.insert(found, std::make_pair(path, replacement));
}

std::string PersistentManager::ResolvePath(const std::string& path)
{
    Mutex::AutoLock lock(m_Mutex);
    PathAliases::const_iterator found = std::lower_bound(m_PathAliases.begin(), m_PathAliases.end(), path, AliasLess);
    // The replacement is returned as it was given: it is not made absolute and not looked up as an
    // alias in turn.
    if (found != m_PathAliases.end() && StrICmp(found->first, path) == 0)
        return found->second;
    return PathToAbsolutePath(path);
}

void PersistentManager::ReserveLowInstanceIDs()
{
    Mutex::AutoLock lock(m_Mutex);
    m_Remapper->ReserveLowInstanceIDs(10000);
    Object::ReserveLowInstanceIDs();
}

// The file whose references are being resolved, or -1 outside any read. A stack is needed because
// reading one object can set off the read of another in a different file, after which the first
// file has to be current again.
SInt32 PersistentManager::ActiveFileIndex() const
{
    return m_ActiveNameSpace.empty() ? -1 : m_ActiveNameSpace.back();
}

// Both sides are compared in canonical form, so a link inside the data folder that leads elsewhere
// counts as elsewhere. A path that does not exist has no canonical form and is refused.
bool PersistentManager::IsAllowedForConfinedRecord(const std::string& resolvedPath)
{
    std::string canonical = CanonicalPath(resolvedPath);
    if (canonical.empty())
        return false;
    return IsInsideFolder(canonical, GetDataFolder()) || IsInsideFolder(canonical, GetTemporaryCacheFolder());
}

// Returns the open file of an index and opens it on first use. On failure it returns NULL and
// keeps the reason in m_OpenFailures, except for an index that is out of range or has no path,
// which leaves no reason. The caller holds m_Mutex.
SerializedFile* PersistentManager::LoadFileWithResourceImages(int fileIndex)
{
    if (fileIndex < 0 || (size_t)fileIndex >= m_Streams.size())
        return NULL;
    if (m_Streams[fileIndex].stream != NULL)
        return m_Streams[fileIndex].stream;

    std::string path = PathIDToPathNameInternal(fileIndex);
    if (path.empty())
        return NULL;
    std::string resolved = ResolvePath(path);
    if (!IsFileCreated(resolved))
    {
        m_OpenFailures[fileIndex] = DescribeUnreadableFile(resolved);
        return NULL;
    }
    // The check is made on the resolved path, after any alias, because that is the path that gets
    // opened.
    const bool confined = m_Streams[fileIndex].confined;
    if (confined && !IsAllowedForConfinedRecord(resolved))
    {
        ErrorString("The file '" + path + "' referenced by downloaded data is outside the player's data and cache folders and is not opened.");
        m_OpenFailures[fileIndex] = "outside the player's data and cache folders";
        return NULL;
    }

    UInt32 options = StrICmp(path, kBuiltinResourcesPath) == 0 ? SerializedFile::kBuiltinResourcesOption : 0;
    ResourceImage* images[kResourceImageGroupCount] = { NULL, NULL, NULL };
    for (int i = 0; i < kResourceImageGroupCount; i++)
    {
        // For a file at /data/level0 the candidates are /data/level0.resG, /data/level0.res and
        // /data/level0.resS. Each is optional and its slot stays NULL without it. The images of a
        // confined file have to pass the folder check on their own, as each may be a link to
        // another place.
        std::string imagePath = resolved + "." + kResourceImageSuffixes[i];
        if (!IsFileCreated(imagePath) || (confined && !IsAllowedForConfinedRecord(imagePath)))
            continue;
        images[i] = VORNA_NEW(ResourceImage, kMemResource)(imagePath, i == kResourceImageGroupStreamed);
    }

    SerializedFile* file = VORNA_NEW(SerializedFile, kMemSerialization)();
    m_Streams[fileIndex].stream = file;
    if (!file->OpenFile(resolved, images, kSerializedFileCacheBlockSize, m_CachedBlockCount, options, 0))
    {
        m_OpenFailures[fileIndex] = file->GetOpenFailure().empty() ? std::string("not a data file") : file->GetOpenFailure();
        VORNA_DELETE(file, kMemSerialization);
        // A non-null stream counts as an open file throughout this class, so the record must not
        // keep the deleted one.
        m_Streams[fileIndex].stream = NULL;
        return NULL;
    }
    // Success wipes the reason left by an earlier failed try, so that GetOpenFailure no longer
    // reports it.
    m_OpenFailures.erase(fileIndex);
    RegisterFileExternals(fileIndex);
    return file;
}

// Builds the two-way table between the file's own numbering and the global file indices. Number 0
// is the file itself and external i gets i + 1: if the second external has global index 7, local 2
// maps to 7 and 7 maps back to 2. A downloaded or confined file passes confinement on to files
// that it is the first to name.
void PersistentManager::RegisterFileExternals(int fileIndex)
{
    SerializedFile* file = m_Streams[fileIndex].stream;
    // The maximum is kept because the record outlives its file: DestroyStream leaves this value
    // alone, so closing and reopening never lowers it.
    m_Streams[fileIndex].highestPathID = std::max(m_Streams[fileIndex].highestPathID, file->LastPathID());
    const bool confine = m_Streams[fileIndex].downloaded || m_Streams[fileIndex].confined;
    for (size_t i = 0; i < file->GetExternalCount(); i++)
    {
        // Taken before the insertion, so that an index at or above this count shows that the path
        // was new.
        size_t knownFiles = m_Streams.size();
        int global = InsertPathNameInternal(file->ExternalAt(i).pathName, true);
        // A skipped external still uses up its number, so those after it keep the numbers by which
        // the file's references name them.
        if (global < 0)
            continue;
        // Only a file first named here is confined: paths the player itself uses stay its own.
        if (confine && (size_t)global >= knownFiles)
            m_Streams[global].confined = true;
        m_GlobalToLocalNameID[fileIndex][global] = (SInt32)(i + 1);
        m_LocalToGlobalNameID[fileIndex][(SInt32)(i + 1)] = global;
    }
    m_GlobalToLocalNameID[fileIndex][fileIndex] = 0;
    m_LocalToGlobalNameID[fileIndex][0] = fileIndex;
}

// Closes the file but leaves its index, its flags and its instance IDs, so objects can be found
// again once it is reopened. The two number tables are cleared because RegisterFileExternals
// refills them at the next opening, perhaps from different data.
void PersistentManager::DestroyStream(int fileIndex)
{
    VORNA_DELETE(m_Streams[fileIndex].stream, kMemSerialization);
    m_Streams[fileIndex].stream = NULL;
    m_GlobalToLocalNameID[fileIndex].clear();
    m_LocalToGlobalNameID[fileIndex].clear();
}

bool PersistentManager::OpenStreamRecord(int fileIndex, const std::string& path, UInt32 options, size_t baseOffset)
{
    SerializedFile* file = VORNA_NEW(SerializedFile, kMemSerialization)();
    if (!file->OpenFile(path, NULL, kSerializedFileCacheBlockSize, m_CachedBlockCount, options, baseOffset))
    {
        VORNA_DELETE(file, kMemSerialization);
        return false;
    }
    // The mark makes both unload methods spare the file.
    file->SetIsStream(true);
    m_Streams[fileIndex].stream = file;
    return true;
}

void PersistentManager::RecordLoadedStream(int fileIndex, const std::string& name)
{
    RegisterFileExternals(fileIndex);
    // The names have a mutex of their own, so that IsStreamLoaded can answer without waiting for
    // m_Mutex, which a loading thread may hold for a whole file. It is taken after m_Mutex, here
    // as in CloseStream.
    Mutex::AutoLock streamsLock(m_LoadedStreamsMutex);
    m_LoadedStreams.insert(name);
}

bool PersistentManager::LoadStream(const std::string& name, const std::string& path, bool downloaded)
{
    Mutex::AutoLock lock(m_Mutex);
    int index = InsertPathNameInternal(name, true);
    if (m_Streams[index].stream != NULL)
        ErrorString("Tryng to load a stream which is already loaded.");
    if (!IsFileCreated(path))
        return false;
    DestroyStream(index);
    if (!OpenStreamRecord(index, path, SerializedFile::kSerializedFileOption, 0))
        return false;
    // Set before RecordLoadedStream, whose call of RegisterFileExternals reads the flag to decide
    // whether newly named files are confined.
    m_Streams[index].downloaded = downloaded;
    RecordLoadedStream(index, name);
    return true;
}

bool PersistentManager::LoadStreamAtOffset(const std::string& name, const std::string& path, UInt32 options, size_t baseOffset)
{
    Mutex::AutoLock lock(m_Mutex);
    int index = InsertPathNameInternal(name, true);
    // Unlike LoadStream, this refuses a name that is already open, and it does so without logging.
    if (m_Streams[index].stream != NULL || !IsFileCreated(path))
        return false;
    DestroyStream(index);
    if (!OpenStreamRecord(index, path, options, baseOffset))
        return false;
    m_Streams[index].downloaded = true;
    RecordLoadedStream(index, name);
    return true;
}

bool PersistentManager::LoadStreamFromMemory(const std::string& name, UInt8** blocks, size_t baseOffset, size_t totalLength)
{
    Mutex::AutoLock lock(m_Mutex);
    int index = InsertPathNameInternal(name, true);
    // Closes whatever the name had open, without the message LoadStream logs. If the new data then
    // fails to open, the name is left with no file.
    DestroyStream(index);
    const bool builtin = StrICmp(name, kBuiltinResourcesPath) == 0;
    UInt32 options = SerializedFile::kSerializedFileOption | (builtin ? (UInt32)SerializedFile::kBuiltinResourcesOption : 0u);
    SerializedFile* file = VORNA_NEW(SerializedFile, kMemSerialization)();
    if (!file->OpenMemoryBlocks(ResolvePath(name), blocks, totalLength, baseOffset, options))
    {
        VORNA_DELETE(file, kMemSerialization);
        return false;
    }
    m_Streams[index].stream = file;
    m_Streams[index].downloaded = !builtin;
    RecordLoadedStream(index, name);
    return true;
}

bool PersistentManager::IsStreamLoaded(const std::string& name)
{
    Mutex::AutoLock lock(m_LoadedStreamsMutex);
    return m_LoadedStreams.count(name) != 0;
}

bool PersistentManager::IsFileOpen(const std::string& path)
{
    Mutex::AutoLock lock(m_Mutex);
    int index = InsertPathNameInternal(path, false);
    return index >= 0 && m_Streams[index].stream != NULL;
}

void PersistentManager::CloseStream(const std::string& path)
{
    Mutex::AutoLock lock(m_Mutex);
    int index = InsertPathNameInternal(path, false);
    if (index >= 0)
        DestroyStream(index);
    Mutex::AutoLock streamsLock(m_LoadedStreamsMutex);
    m_LoadedStreams.erase(path);
}

void PersistentManager::UnloadUnneededFiles()
{
    Mutex::AutoLock lock(m_Mutex);
    int unloaded = 0;
    int loaded = 0;
    for (size_t i = 0; i < m_Streams.size(); i++)
    {
        SerializedFile* file = m_Streams[i].stream;
        if (file == NULL)
            continue;
        // Only plain files are closed, because LoadFileWithResourceImages can open them again by
        // their path at the next need. A stream or a memory source was handed over once, by a call
        // that is not repeated here, and closing it would cut off its objects.
        if (file->IsStream() || file->IsMemorySource())
        {
            loaded++;
            continue;
        }
        DestroyStream((int)i);
        unloaded++;
    }
    ConsolePrintf("Unloading %d Unused Serialized files (Serialized files now loaded: %d / Dirty serialized files: %d)\n",
                  unloaded, loaded, 0);
}

void PersistentManager::UnloadUnusedSerializedFiles()
{
    Mutex::AutoLock lock(m_Mutex);
    int unloaded = 0;
    int loaded = 0;
    std::vector<SInt32> ids;
    for (size_t i = 0; i < m_Streams.size(); i++)
    {
        SerializedFile* file = m_Streams[i].stream;
        if (file == NULL)
            continue;
        // Gentler than UnloadUnneededFiles: a plain file also stays open while at least one object
        // from it is alive. The search through its instance IDs stops at the first live one.
        bool holdsObjects = false;
        if (!file->IsStream() && !file->IsMemorySource())
        {
            ids.clear();
            m_Remapper->GetInstanceIDsOfFile((SInt32)i, ids);
            for (size_t j = 0; j < ids.size() && !holdsObjects; j++)
                holdsObjects = Object::InstanceIDToObjectLocked(ids[j]) != NULL;
        }
        if (file->IsStream() || file->IsMemorySource() || holdsObjects)
        {
            loaded++;
            continue;
        }
        DestroyStream((int)i);
        unloaded++;
    }
    ConsolePrintf("Unloading %d Unused Serialized files (Serialized files now loaded: %d / Dirty serialized files: %d)\n",
                  unloaded, loaded, 0);
}

SerializedFile* PersistentManager::FileOfPath(const std::string& path)
{
    // Other methods, such as ClassIDForPathAndPathID, call this while they hold m_Mutex, so that
    // mutex has to be recursive.
    Mutex::AutoLock lock(m_Mutex);
    return LoadFileWithResourceImages(InsertPathNameInternal(path, true));
}

std::string PersistentManager::GetOpenFailure(const std::string& path)
{
    Mutex::AutoLock lock(m_Mutex);
    // An unknown path gives -1, for which no reason is ever stored, since
    // LoadFileWithResourceImages turns negative indices away before it records anything.
    std::map<SInt32, std::string>::const_iterator found = m_OpenFailures.find(InsertPathNameInternal(path, false));
    return found != m_OpenFailures.end() ? found->second : std::string();
}

SerializedFile* PersistentManager::FileOfIndex(int fileIndex)
{
    Mutex::AutoLock lock(m_Mutex);
    if (fileIndex == -1)
        return NULL;
    return LoadFileWithResourceImages(fileIndex);
}

// Turns a reference found in the file being read into an instance ID. With file 3 active and its
// local number 2 standing for global file 7, the reference (2, 5) becomes the ID of object 5 in
// file 7, while (0, 5) means object 5 of file 3 itself. A path ID of 0 is the null reference, and
// an unknown file number gives null too.
SInt32 PersistentManager::FileRefToInstanceID(SInt32 fileID, SInt32 pathID)
{
    if (pathID == 0)
        return 0;
    Mutex::AutoLock lock(m_Mutex);
    int active = ActiveFileIndex();
    if (active < 0)
        return 0;
    SInt32 fileIndex = active;
    if (fileID != 0)
    {
        const FileIndexMap& localToGlobal = m_LocalToGlobalNameID[active];
        FileIndexMap::const_iterator found = localToGlobal.find(fileID);
        if (found == localToGlobal.end())
            return 0;
        fileIndex = found->second;
    }
    return m_Remapper->GetOrAssignInstanceID(fileIndex, pathID);
}

// The reverse of FileRefToInstanceID, again relative to the active file. Both results stay 0 when
// the ID belongs to no file or when no read is active.
void PersistentManager::InstanceIDToFileRef(SInt32 instanceID, SInt32& fileID, SInt32& pathID)
{
    fileID = 0;
    pathID = 0;
    if (instanceID == 0)
        return;
    Mutex::AutoLock lock(m_Mutex);
    FileObjectID location;
    if (!m_Remapper->FindFileObject(instanceID, location))
        return;
    int active = ActiveFileIndex();
    if (active < 0)
        return;
    FileIndexMap& globalToLocal = m_GlobalToLocalNameID[active];
    FileIndexMap::const_iterator found = globalToLocal.find(location.serializedFileIndex);
    if (found != globalToLocal.end())
    {
        fileID = found->second;
        pathID = location.pathID;
        return;
    }
    SerializedFile* file = m_Streams[active].stream;
    if (file == NULL)
        return;
    // The target's file is not among the active file's externals yet, so it is appended. Its
    // number is the count after appending: with two externals before, it becomes 3, which fits the
    // i + 1 numbering of RegisterFileExternals. Both tables have to learn the number, or the next
    // reference would append the file again.
    file->AppendExternal(GetSerializedFileRecord(location.serializedFileIndex));
    SInt32 number = (SInt32)file->GetExternalCount();
    globalToLocal[location.serializedFileIndex] = number;
    m_LocalToGlobalNameID[active][number] = location.serializedFileIndex;
    fileID = number;
    pathID = location.pathID;
}

SInt32 PersistentManager::InstanceIDForPathAndPathID(const std::string& path, SInt32 pathID)
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Remapper->GetOrAssignInstanceID(InsertPathNameInternal(path, true), pathID);
}

std::string PersistentManager::PathNameOfInstanceID(SInt32 instanceID)
{
    Mutex::AutoLock lock(m_Mutex);
    FileObjectID location;
    if (!m_Remapper->FindFileObject(instanceID, location))
        return std::string();
    return PathIDToPathNameInternal(location.serializedFileIndex);
}

SInt32 PersistentManager::PathIDOfInstanceID(SInt32 instanceID)
{
    Mutex::AutoLock lock(m_Mutex);
    FileObjectID location;
    return m_Remapper->FindFileObject(instanceID, location) ? location.pathID : 0;
}

int PersistentManager::ClassIDForPathAndPathID(const std::string& path, SInt32 pathID)
{
    Mutex::AutoLock lock(m_Mutex);
    SerializedFile* file = FileOfPath(path);
    // The answer -1 covers both a file that can not be opened and an object that the file does not
    // offer.
    if (file == NULL || !file->IsObjectAvailable(pathID))
        return -1;
    return file->ClassIDOfObject(pathID);
}

bool PersistentManager::ListLoadableObjects(const std::string& path, std::vector<std::pair<SInt32, int> >& objects)
{
    Mutex::AutoLock lock(m_Mutex);
    objects.clear();
    SerializedFile* file = FileOfPath(path);
    if (file == NULL)
        return false;
    std::vector<SInt32> pathIDs;
    std::vector<int> classIDs;
    file->CollectLoadablePathIDs(pathIDs, &classIDs);
    objects.reserve(pathIDs.size());
    for (size_t i = 0; i < pathIDs.size(); i++)
        objects.push_back(std::make_pair(pathIDs[i], classIDs[i]));
    return true;
}

bool PersistentManager::CanLoadObject(SInt32 instanceID)
{
    Mutex::AutoLock lock(m_Mutex);
    {
        // An object that was read ahead needs no look at its file. The set also covers one that
        // has left the queue since.
        Mutex::AutoLock integration(m_IntegrationMutex);
        if (IsQueued(instanceID) || m_OnDemandThreadLoadedObjects.count(instanceID) != 0)
            return true;
    }
    FileObjectID location;
    SerializedFile* file = FileOfInstanceID(instanceID, location);
    if (file == NULL || !file->IsObjectAvailable(location.pathID))
        return false;
    return Object::IsCreatableClass(file->ClassIDOfObject(location.pathID));
}

// Adds to the set without clearing it, so that a caller can gather the objects of several files.
// An unknown path adds nothing and is not given an index.
void PersistentManager::CollectLiveInstanceIDsOfFile(const std::string& path, std::set<SInt32>& instanceIDs)
{
    Mutex::AutoLock lock(m_Mutex);
    int index = InsertPathNameInternal(path, false);
    if (index < 0)
        return;
    std::vector<SInt32> ids;
    m_Remapper->GetInstanceIDsOfFile(index, ids);
    for (size_t i = 0; i < ids.size(); i++)
    {
        if (Object::InstanceIDToObjectLocked(ids[i]) != NULL)
            instanceIDs.insert(ids[i]);
    }
}

void PersistentManager::ForgetInstanceIDsOfFile(const std::string& path)
{
    Mutex::AutoLock lock(m_Mutex);
    int index = InsertPathNameInternal(path, false);
    if (index >= 0)
        m_Remapper->RemoveFile(index);
}

SerializedFile* PersistentManager::FileOfInstanceID(SInt32 instanceID, FileObjectID& location)
{
    if (!m_Remapper->FindFileObject(instanceID, location))
        return NULL;
    return FileOfIndex(location.serializedFileIndex);
}

void PersistentManager::MarkDestroyedInFile(SInt32 instanceID)
{
    FileObjectID location;
    SerializedFile* file = FileOfInstanceID(instanceID, location);
    if (file != NULL)
        file->MarkObjectDestroyed(location.pathID);
}

void PersistentManager::DropPersistence(SInt32 instanceID, int mode)
{
    Object* object = InstanceIDToObject(instanceID);
    // An object that is not in memory goes on, because its mapping can exist without it. A loaded
    // object that is not persistent has nothing to drop.
    if (object != NULL && !object->IsPersistent())
        return;
    Mutex::AutoLock lock(m_Mutex);
    // This has to come before the removal below, because MarkDestroyedInFile finds the file and
    // path ID through the very mapping that Remove deletes.
    if (mode == 1 || mode == 2)
        MarkDestroyedInFile(instanceID);
    m_Remapper->Remove(instanceID);
    if (object != NULL)
        object->SetIsPersistent(false);
}

Object* PersistentManager::LoadObjectOnDemand(SInt32 instanceID)
{
    Mutex::AutoLock lock(m_Mutex);
    // Locked by hand, because IntegrateEntryAndUnlock gives the mutex back itself before it runs
    // the object's awake code.
    m_IntegrationMutex.Lock();
    IntegrationQueue::iterator queued = FindQueued(instanceID);
    if (queued != m_IntegrationQueue.end())
    {
        Object* integrated = IntegrateEntryAndUnlock(queued);
        if (integrated != NULL)
            return integrated;
    }
    else
        m_IntegrationMutex.Unlock();

    // Reached when the object was not queued, and also when its queued entry yielded no object; it
    // is then read from its file on this thread.
    FileObjectID location;
    SerializedFile* file = FileOfInstanceID(instanceID, location);
    if (file == NULL)
        return NULL;
    return ReadAndAwake(*file, location, instanceID, NULL);
}

// ReloadFromDisk passes an existing object to be read again, LoadObjectOnDemand passes NULL to
// have one created and registered. The file is on the stack only during the read, so the awake
// code does not resolve references against it.
Object* PersistentManager::ReadAndAwake(SerializedFile& file, const FileObjectID& location, SInt32 instanceID, Object* object)
{
    m_ActiveNameSpace.push_back(location.serializedFileIndex);
    file.ReadObject(location.pathID, instanceID, CreateAndRegister, true, &object);
    m_ActiveNameSpace.pop_back();
    if (object != NULL)
    {
        CheckConsistencyOfLoadedObjects(std::vector<Object*>(1, object), PathIDToPathNameInternal(location.serializedFileIndex));
        object->AwakeAfterLoad(kDidLoadFromDisk);
    }
    return object;
}

bool PersistentManager::ReloadFromDisk(Object* object)
{
    if (object == NULL)
        return false;
    Mutex::AutoLock lock(m_Mutex);
    SInt32 instanceID = object->GetInstanceID();
    FileObjectID location;
    if (!m_Remapper->FindFileObject(instanceID, location))
    {
        ErrorString("Trying to reload asset from disk that is not stored on disk");
        return false;
    }
    SerializedFile* file = FileOfIndex(location.serializedFileIndex);
    if (file == NULL)
    {
        ErrorString("Trying to reload asset but can't find object on disk");
        return false;
    }
    ReadAndAwake(*file, location, instanceID, object);
    return true;
}

// A linear search from the front; the caller holds m_IntegrationMutex, also for as long as it uses
// the iterator it gets back.
PersistentManager::IntegrationQueue::iterator PersistentManager::FindQueued(SInt32 instanceID)
{
    for (IntegrationQueue::iterator i = m_IntegrationQueue.begin(); i != m_IntegrationQueue.end(); ++i)
    {
        if (i->instanceID == instanceID)
            return i;
    }
    return m_IntegrationQueue.end();
}

bool PersistentManager::IsQueued(SInt32 instanceID)
{
    return FindQueued(instanceID) != m_IntegrationQueue.end();
}

// Queues an entry first and then reads the object into it, without registering its instance ID.
// The mutex covers only the insertion, so the queue has to keep this iterator valid while other
// entries come and go. Returns NULL if the read made no object or if the object was already read
// on demand; the caller holds m_Mutex.
Object* PersistentManager::ReadOnLoadingThread(int fileIndex, SerializedFile& file, SInt32 pathID, SInt32 instanceID, bool persistent,
                                              bool skipReadOnDemand)
{
    IntegrationQueue::iterator entry;
    {
        Mutex::AutoLock integration(m_IntegrationMutex);
        // An object read on demand may have been integrated since and so be gone from the queue;
        // this set is then what prevents a second copy.
        if (skipReadOnDemand && m_OnDemandThreadLoadedObjects.count(instanceID) != 0)
            return NULL;
        entry = m_IntegrationQueue.emplace(m_IntegrationQueue.end(), instanceID, fileIndex);
        // The name is copied now, under the integration mutex, because integrating calls look it
        // up without holding m_Mutex, which guards the path tables.
        if (m_QueuedFileNames.count(fileIndex) == 0)
            m_QueuedFileNames[fileIndex] = PathIDToPathNameInternal(fileIndex);
    }
    m_ActiveNameSpace.push_back(fileIndex);
    // The entry's object is set as soon as it exists, so a reference back to it during the read
    // finds it in the queue. The main thread reads it only once the entry is finished.
    file.ReadObject(pathID, instanceID, CreateWithoutRegistering, persistent, &entry->object);
    m_ActiveNameSpace.pop_back();
    // Copied before the entry is marked as finished, since from then on an integrating thread may
    // erase the entry.
    Object* object = entry->object;
    FinishLoadingThreadRead(*entry);
    return object;
}

void PersistentManager::FinishLoadingThreadRead(IntegrationEntry& entry)
{
    if (entry.object != NULL)
        entry.object->ThreadAwake();
    // The release store makes the object's contents visible to the thread that sees the flag set.
    // The entry must not be touched after it. An entry without an object is finished too, or it
    // would block those behind it.
    entry.readFinished.store(true, std::memory_order_release);
    // Until integration is allowed a finished entry is of no use to a waiter;
    // AllowIntegrationUntilDrained sends its own notification when that changes.
    if (m_AllowIntegration)
        m_LoadingEvents.Notify();
}

// Sets the IDs of objects that are queued or already registered to 0, which callers take as
// nothing to read; positions stay, so parallel lists still match. The queue is checked before the
// map because integration moves objects from the first to the second. In the other order, an
// object that moved in between would be missed in both.
void PersistentManager::DropAlreadyPresentIDs(SInt32* instanceIDs, size_t count)
{
    {
        Mutex::AutoLock integration(m_IntegrationMutex);
        for (size_t i = 0; i < count; i++)
        {
            if (instanceIDs[i] != 0 && IsQueued(instanceIDs[i]))
                instanceIDs[i] = 0;
        }
    }
    LockInstanceIDMap();
    ClearLoadedInstanceIDs(instanceIDs, (int)count);
    UnlockInstanceIDMap();
}

Object* PersistentManager::ReadObjectOnLoadingThread(SInt32 instanceID)
{
    Mutex::AutoLock lock(m_Mutex);
    {
        Mutex::AutoLock integration(m_IntegrationMutex);
        IntegrationQueue::iterator queued = FindQueued(instanceID);
        if (queued != m_IntegrationQueue.end())
            return queued->object;
    }
    FileObjectID location;
    SerializedFile* file = FileOfInstanceID(instanceID, location);
    if (file == NULL)
        return NULL;
    {
        Mutex::AutoLock integration(m_IntegrationMutex);
        // Recorded before the read, so that a bulk load in progress skips this ID when its own
        // list gets there. For the same reason the read below is told not to skip: it would find
        // its own mark.
        m_OnDemandThreadLoadedObjects.insert(instanceID);
    }
    // An ID in the reserved range belongs to a scene that is being loaded whole, and its objects
    // are not persistent, whether reached through a reference or through the scene's list.
    bool persistent = !m_Remapper->IsInReservedRange(instanceID);
    return ReadOnLoadingThread(location.serializedFileIndex, *file, location.pathID, instanceID, persistent, false);
}

void PersistentManager::LoadObjectsOnLoadingThread(const SInt32* instanceIDs, int count, LoadProgress* progress)
{
    Mutex::AutoLock lock(m_Mutex);
    // A copy, because entries are zeroed below while the caller's list is const. A negative count
    // gives an empty list.
    std::vector<SInt32> ids(instanceIDs, instanceIDs + std::max(count, 0));
    if (!ids.empty())
        DropAlreadyPresentIDs(&ids[0], ids.size());
    // A list that names an object twice reads it once: a second copy under the same instance ID
    // would never be registered, and so never freed.
    std::set<SInt32> listed;
    for (size_t i = 0; i < ids.size(); i++)
    {
        SInt32 id = ids[i];
        FileObjectID location;
        bool first = id != 0 && listed.insert(id).second;
        SerializedFile* file = first ? FileOfInstanceID(id, location) : NULL;
        if (file != NULL)
            ReadOnLoadingThread(location.serializedFileIndex, *file, location.pathID, id, true, true);
        // Skipped entries count as well, so that the progress comes to the full length of the
        // list.
        if (progress != NULL)
            progress->Advance(1);
    }
    ForgetOnDemandReads();
}

// The marks hold for one bulk load. Left in place, they would make a later load skip an object
// that has been destroyed in the meantime.
void PersistentManager::ForgetOnDemandReads()
{
    Mutex::AutoLock integration(m_IntegrationMutex);
    m_OnDemandThreadLoadedObjects.clear();
}

// Reads the listed path IDs of a file, or all loadable ones for a count of -1, and fills
// instanceIDs in parallel, with 0 for objects already present. Returns 1 if the file can not be
// opened or a scene's IDs do not fit, else 0. A scene that lacks some objects still returns 0, but
// the failure is recorded.
int PersistentManager::LoadWholeFileOnLoadingThread(const std::string& path, const SInt32* pathIDs, std::vector<SInt32>& instanceIDs,
                                                    int count, bool wholeScene, LoadProgress* progress)
{
    Mutex::AutoLock lock(m_Mutex);
    int fileIndex = InsertPathNameInternal(path, true);
    SerializedFile* file = LoadFileWithResourceImages(fileIndex);
    if (file == NULL)
    {
        // A file of shared assets may be absent; a scene may not, and nothing named may be damaged.
        const std::string reason = m_OpenFailures.count(fileIndex) != 0 ? m_OpenFailures[fileIndex] : std::string("missing");
        if (wholeScene || reason != "missing")
            RecordLoadFailure(Format("The file '%s' could not be loaded: %s", ResolvePath(path).c_str(), reason.c_str()));
        return 1;
    }

    std::vector<SInt32> ids;
    if (count == -1)
    {
        file->CollectLoadablePathIDs(ids);
        // The number of objects is known only now, so the total grows here; for an explicit list
        // it is left to the caller.
        if (progress != NULL)
            progress->total += (float)ids.size();
    }
    else if (pathIDs != NULL && count > 0)
        ids.assign(pathIDs, pathIDs + count);

    instanceIDs.assign(ids.size(), 0);
    if (wholeScene)
    {
        SInt32 largest = 0;
        SInt32 smallest = 0;
        for (size_t j = 0; j < ids.size(); j++)
        {
            largest = std::max(largest, ids[j]);
            smallest = std::min(smallest, ids[j]);
        }
        SInt32 first = 0;
        // Negative path IDs would take instance IDs below the range, and a range past the largest
        // ID would wrap into run-time IDs: both collide with other objects.
        if (smallest < 0 || !m_Remapper->ReserveRange(fileIndex, largest, first))
        {
            RecordLoadFailure(Format("The file '%s' can not be loaded as a scene: its path IDs (%d to %d) do not fit in the instance IDs that are left.",
                               path.c_str(), (int)smallest, (int)largest));
            return 1;
        }
        // A scene's IDs are computed instead of assigned one by one: with first at 20000, path IDs
        // 1 and 5 become 20002 and 20010. The step of two leaves the numbers in between unused.
        for (size_t j = 0; j < ids.size(); j++)
            instanceIDs[j] = first + 2 * ids[j];
    }
    else
    {
        for (size_t j = 0; j < ids.size(); j++)
            instanceIDs[j] = m_Remapper->GetOrAssignInstanceID(fileIndex, ids[j]);
        if (!instanceIDs.empty())
            DropAlreadyPresentIDs(&instanceIDs[0], instanceIDs.size());
    }

    // The objects and their fields' blocks, a few for each, come in a burst.
    GetMemoryManager().ReserveBookkeeping(kMemBaseObject, 4 * ids.size());
    m_ActiveNameSpace.push_back(fileIndex);
    int unread = 0;
    // The integration mutex is held over runs of reads, so that each read's own hold of it (the
    // mutex is recursive) only counts, where taking it afresh costs two atomic operations.
    // The progress moves on at each such run too.
    const size_t kReadsPerIntegrationHold = 64;
    m_IntegrationMutex.Lock();
    for (size_t j = 0; j < ids.size(); j++)
    {
        // The short release between runs also gives IntegrateQueuedObjects a chance, since that
        // method only tries the lock and goes away without it.
        if (j > 0 && j % kReadsPerIntegrationHold == 0)
        {
            m_IntegrationMutex.Unlock();
            if (progress != NULL)
                progress->Advance((float)kReadsPerIntegrationHold);
            m_IntegrationMutex.Lock();
        }
        SInt32 id = instanceIDs[j];
        // An ID of 0 means that the object is already present. The objects of a scene are read as
        // not persistent, those of other files as persistent.
        if (id != 0 && ReadOnLoadingThread(fileIndex, *file, ids[j], id, !wholeScene, true) == NULL)
        {
            // Null also for an object already read on demand meanwhile.
            Mutex::AutoLock integration(m_IntegrationMutex);
            unread += m_OnDemandThreadLoadedObjects.count(id) == 0;
        }
    }
    m_IntegrationMutex.Unlock();
    // The loop reports full runs only when the next one starts, so the last run is added here. For
    // 130 objects the loop adds 64 twice and this adds 129 % 64 + 1 = 2; for exactly 64 it adds
    // all 64.
    if (progress != NULL && !ids.empty())
        progress->Advance((float)((ids.size() - 1) % kReadsPerIntegrationHold + 1));
    m_ActiveNameSpace.pop_back();
    if (wholeScene)
    {
        // Entries whose class has no factory are never listed to be read.
        std::string classes;
        const SerializedFile::ObjectTable& table = file->GetObjectTable();
        for (size_t j = 0; j < table.size(); j++)
        {
            if (table[j].second.isDestroyed != 0 || Object::IsCreatableClass(table[j].second.classID))
                continue;
            unread++;
            // The length is tested before appending, so the list ends a little past 200 characters
            // at most, while unread goes on counting.
            if (classes.size() < 200)
                classes += (classes.empty() ? "" : ", ") + IntToString(table[j].second.classID);
        }
        if (unread > 0)
            RecordLoadFailure(Format("The scene '%s' was loaded without %d of its objects%s%s.", ResolvePath(path).c_str(), unread,
                                     classes.empty() ? "" : ": no object can be made of the class IDs ", classes.c_str()));
    }

    ForgetOnDemandReads();
    // From here on, reads on demand count as persistent again. The early return for IDs that do
    // not fit needs no such step, as no range was reserved.
    if (wholeScene)
        m_Remapper->ClearReservedRange();
    return 0;
}

// Lets other threads integrate and blocks the caller until the queue is empty. It must not be
// called by the thread that is meant to do the integrating, which would then wait for itself.
void PersistentManager::AllowIntegrationUntilDrained()
{
    m_AllowIntegration = true;
    m_LoadingEvents.Notify();
    for (;;)
    {
        // The event count is read before the queue is tested. If the last object is taken between
        // the test and the wait, the count has already moved on from seen and Wait does not sleep
        // through it.
        uint64_t seen = m_DrainEvents.Current();
        if (!HasQueuedObjects())
            break;
        m_DrainEvents.Wait(seen);
    }
    m_AllowIntegration = false;
}

bool PersistentManager::HasQueuedObjects()
{
    Mutex::AutoLock integration(m_IntegrationMutex);
    return !m_IntegrationQueue.empty();
}

bool PersistentManager::HasIntegrableObjects()
{
    if (!m_AllowIntegration)
        return false;
    Mutex::AutoLock integration(m_IntegrationMutex);
    // Only the front entry matters, because IntegrateQueuedObjects takes entries in queue order
    // and stops at an unfinished one.
    return !m_IntegrationQueue.empty() && m_IntegrationQueue.front().readFinished;
}

// Takes one finished entry off the queue, registers its object and awakens it. The caller holds
// m_IntegrationMutex, which is released on every path, and before the awake code runs, so that
// code can load further objects without blocking the loading thread.
Object* PersistentManager::IntegrateEntryAndUnlock(IntegrationQueue::iterator entry)
{
    if (!entry->readFinished)
    {
        m_IntegrationMutex.Unlock();
        ErrorString("Internal thread activation error. Activating object that has not been fully thread loaded.");
        return NULL;
    }
    Object* object = entry->object;
    const SInt32 fileIndex = entry->fileIndex;
    m_IntegrationQueue.erase(entry);
    // Sent before the object below is awakened: drained means here that the queue is empty, not
    // that the last awake has returned.
    if (m_IntegrationQueue.empty())
        m_DrainEvents.Notify();
    if (object == NULL)
    {
        m_IntegrationMutex.Unlock();
        return NULL;
    }
    // Still under the mutex, so a thread that takes the mutex to look for this object finds it
    // either in the queue or in the ID map, with no gap in between.
    Object::RegisterInstanceID(object);
    std::string fileName = QueuedFileName(fileIndex);
    m_IntegrationMutex.Unlock();
    CheckConsistencyOfLoadedObjects(std::vector<Object*>(1, object), fileName);
    object->AwakeAfterLoad(kDidLoadFromDisk | kDidLoadThreaded);
    return object;
}

Object* PersistentManager::IntegrateQueuedObject(SInt32 instanceID)
{
    m_IntegrationMutex.Lock();
    IntegrationQueue::iterator entry = FindQueued(instanceID);
    if (entry == m_IntegrationQueue.end())
    {
        m_IntegrationMutex.Unlock();
        return NULL;
    }
    return IntegrateEntryAndUnlock(entry);
}

// Integrates from the front until the time is up, the queue is empty or the lock is busy; it never
// waits for the loading thread. The time is checked after each object, so one is integrated even
// if it alone takes longer than timeLimit.
void PersistentManager::IntegrateQueuedObjects(double timeLimit)
{
    if (!m_AllowIntegration || !m_IntegrationMutex.TryLock())
        return;
    double start = GetTimeSinceStartup();
    bool locked = true;
    while (!m_IntegrationQueue.empty())
    {
        IntegrationQueue::iterator front = m_IntegrationQueue.begin();
        if (!front->readFinished)
        {
            ErrorString("Stalling Integration because ThreadAwake for object is not completed");
            break;
        }
        IntegrateEntryAndUnlock(front);
        // IntegrateEntryAndUnlock has released the mutex whether it succeeded or not. The flag
        // keeps the end of the method from unlocking it a second time.
        locked = false;
        if (!m_AllowIntegration || GetTimeSinceStartup() - start > timeLimit || !m_IntegrationMutex.TryLock())
            break;
        locked = true;
    }
    if (locked)
        m_IntegrationMutex.Unlock();
}

// Empties the queue in one go, registers the objects together and hands them to the awake queue.
// It returns with m_Mutex and m_IntegrationMutex still locked; AwakeTakenObjects has to follow on
// the same thread to release them.
void PersistentManager::TakeQueuedObjects(LoadedObjectAwakeQueue& queue)
{
    // The loading methods hold m_Mutex through their reads, so once it is taken here no other
    // thread is halfway through an entry. That is why readFinished is not tested below.
    m_Mutex.Lock();
    m_IntegrationMutex.Lock();
    LockInstanceIDMap();
    queue.Reserve(m_IntegrationQueue.size());
    // The objects of each file, files in the order they first appear.
    std::vector<std::pair<SInt32, std::vector<Object*> > > byFile;
    std::vector<Object*> taken;
    std::vector<SInt32> takenIDs;
    taken.reserve(m_IntegrationQueue.size());
    takenIDs.reserve(m_IntegrationQueue.size());
    size_t lastGroup = 0;
    while (!m_IntegrationQueue.empty())
    {
        Object* object = m_IntegrationQueue.front().object;
        const SInt32 instanceID = m_IntegrationQueue.front().instanceID;
        const SInt32 fileIndex = m_IntegrationQueue.front().fileIndex;
        // The entry goes even without an object; a read that made none has nothing to register.
        m_IntegrationQueue.pop_front();
        if (object == NULL)
            continue;
        taken.push_back(object);
        takenIDs.push_back(instanceID);
        // Runs of one file are the rule: the last file's group is tried first.
        size_t group = lastGroup;
        // For entries from files 3, 3, 5, 3 the result is two groups, file 3 with three objects
        // and file 5 with one. The search from the start runs only when the file changes.
        if (group >= byFile.size() || byFile[group].first != fileIndex)
        {
            group = 0;
            while (group < byFile.size() && byFile[group].first != fileIndex)
                group++;
            if (group == byFile.size())
                byFile.push_back(std::make_pair(fileIndex, std::vector<Object*>()));
        }
        lastGroup = group;
        byFile[group].second.push_back(object);
    }
    Object::ReserveInstanceIDs(taken.size());
    const UInt32 generation = CurrentInstanceIDMapGeneration();
    // The variant without a lock is right here because the instance ID map has been locked since
    // the top of the method.
    Object::RegisterInstanceIDsNoLock(taken.data(), taken.size(), takenIDs.data());
    // An object refused its ID (or any other change meanwhile) leaves the queue to go by IDs.
    if (!InstanceIDMapUnchangedSince(generation))
        queue.ForgetObjects();
    queue.GetRegisteredObjects().Publish(taken.data(), taken.size(), generation, takenIDs.data());
    for (size_t i = 0; i < taken.size(); i++)
    {
        if (i + kObjectPrefetchDistance < taken.size())
            __builtin_prefetch(taken[i + kObjectPrefetchDistance]);
        queue.Add(*taken[i]);
    }
    UnlockInstanceIDMap();
    // A waiter woken by this still has to get the integration mutex to test the queue, so it goes
    // on only after AwakeTakenObjects has awakened everything.
    m_DrainEvents.Notify();
    // Checked once the map is unlocked and before any object is awakened, with one call for each
    // file so that its name goes with its objects.
    for (size_t i = 0; i < byFile.size(); i++)
        CheckConsistencyOfLoadedObjects(byFile[i].second, QueuedFileName(byFile[i].first));
}

// The caller holds m_IntegrationMutex, under which ReadOnLoadingThread fills this map. A file with
// no entry gives an empty name.
std::string PersistentManager::QueuedFileName(SInt32 fileIndex)
{
    std::map<SInt32, std::string>::const_iterator found = m_QueuedFileNames.find(fileIndex);
    return found != m_QueuedFileNames.end() ? found->second : std::string();
}

// The second half of TakeQueuedObjects. The awake code runs with both mutexes held; as they are
// recursive, it can still load objects on this thread, while other threads wait. They are released
// in the reverse order of locking.
void PersistentManager::AwakeTakenObjects(LoadedObjectAwakeQueue& queue)
{
    queue.AwakeInOrder(kDidLoadFromDisk | kDidLoadThreaded);
    m_IntegrationMutex.Unlock();
    m_Mutex.Unlock();
}

// The queue lives until both steps are done, so its table of registered objects stays published
// through all the awakes.
void PersistentManager::IntegrateAllQueuedObjects()
{
    LoadedObjectAwakeQueue queue;
    TakeQueuedObjects(queue);
    AwakeTakenObjects(queue);
}
