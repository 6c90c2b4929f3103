/*
 * Keeps the process-wide table from instance ID to live object; creates, finds, lists and destroys
 * objects through it, and manages the handle that ties an object to its script wrapper. Inserts,
 * look-ups and removals take one of two paths: the main thread works on the hash map itself, other
 * threads work on a staging table under a recursive lock. FoldStagedChanges joins the two and has
 * to run before the main thread uses the map. A generation counter tells holders of looked-up
 * pointers when to look again. Wrapper calls go through hooks that must be installed before a
 * wrapper can be attached.
 */
#include "Runtime/BaseClasses/BaseObject.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <unordered_map>
#include <utility>

#include <sparsehash/dense_hash_map>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/BaseClasses/InstanceIDLookup.h"
#include "Runtime/BaseClasses/RegisteredObjectTable.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/BaseClasses/DestructionNotification.h"
#include "Runtime/BaseClasses/ScriptingWrapperHooks.h"
#include "Runtime/Serialize/PersistentManagerHooks.h"
#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// The allocator interface sparsehash asks for, over the "STL" label.
template<class T>
class InstanceIDMapAllocator
{
public:
    typedef T value_type;
    typedef T* pointer;
    typedef const T* const_pointer;
    typedef T& reference;
    typedef const T& const_reference;
    typedef size_t size_type;
    typedef ptrdiff_t difference_type;
    // Lets the container derive allocators for its other internal types from this one.
    template<class U> struct rebind { typedef InstanceIDMapAllocator<U> other; };

    InstanceIDMapAllocator() {}
    template<class U> InstanceIDMapAllocator(const InstanceIDMapAllocator<U>&) {}

    pointer allocate(size_type n)
    {
        return static_cast<pointer>(MallocWithLabel(n * sizeof(T), kDefaultMemoryAlignment, kMemSTL, kAllocateOptionNone, __FILE__, __LINE__));
    }
    void deallocate(pointer p, size_type) { FreeWithLabel(p, kMemSTL); }
    size_type max_size() const { return std::numeric_limits<size_type>::max() / sizeof(T); }
    void construct(pointer p, const T& value) { new (p) T(value); }
    void destroy(pointer p) { p->~T(); }
    // The allocator has no state, so memory taken through one instance may be freed through
    // another.
    bool operator==(const InstanceIDMapAllocator&) const { return true; }
    bool operator!=(const InstanceIDMapAllocator&) const { return false; }
};

// Runs of four neighbouring IDs (a file's objects, or objects made one after another) share a
// cache line of buckets, so that a level's objects looked up in order miss the cache a quarter as
// often; the runs themselves are spread as InstanceIDHash spreads IDs, so that no long clusters
// of entries or of erased slots form.
struct InstanceIDMapHash
{
    size_t operator()(SInt32 instanceID) const
    {
        const UInt32 a = (UInt32)instanceID;
        // The lowest bit is dropped, the next two pick the place in the run and the rest pick the
        // run. IDs 8, 10, 12 and 14 share 8 >> 3 = 1 and take places 0 to 3; 8 and 9 hash alike
        // and are told apart by the key comparison.
        return (InstanceIDHash()((SInt32)(a >> 3)) << 2) | ((a >> 1) & 3);
    }
};

typedef google::dense_hash_map<SInt32, Object*, InstanceIDMapHash, std::equal_to<SInt32>,
                               InstanceIDMapAllocator<std::pair<const SInt32, Object*> > > InstanceIDToObjectMap;

// 2^17 buckets: the map first grows beyond 65536 objects.
const size_t kInstanceIDMapBuckets = 131072;
// dense_hash_map marks free and erased buckets with these two keys, so neither can be the ID of an
// entry. Allocated IDs start at -12 and go down, clear of both.
const SInt32 kEmptyInstanceID = -1;
const SInt32 kDeletedInstanceID = -2;

// The map is only ever changed on the main thread (always under the lock), which therefore reads
// it without the lock. Other threads change it through this staging table under the lock (null
// marks a removal); the main thread folds the staged changes in before its next read or change.
typedef std::unordered_map<SInt32, Object*, InstanceIDHash, std::equal_to<SInt32>,
                           stl_allocator<std::pair<const SInt32, Object*> > > StagedChanges;

// Made and deleted together with s_StagedChanges, so one is null exactly when the other is.
InstanceIDToObjectMap* s_InstanceIDMap = NULL;
StagedChanges* s_StagedChanges = NULL;
// The size of s_StagedChanges, kept apart so that the main thread can see without the lock that
// nothing is waiting.
std::atomic<size_t> s_StagedChangeCount(0);
// Moves on whenever an entry may have been removed or replaced, an object was refused its ID,
// or a change was staged.
std::atomic<UInt32> s_InstanceIDMapGeneration(0);
// The last ID handed out; guarded by the instance-ID lock.
SInt32 s_LowestInstanceID = -10;
int s_InsidePhysicsCallback = 0;

Mutex& GetInstanceIDLock()
{
    // Made on first use, so that objects registered during static initialisation find a working
    // lock.
    static Mutex s_Lock;
    return s_Lock;
}

bool IsMainThread()
{
    return Thread::IsCurrentThread(Thread::mainThreadId);
}

void CreateInstanceIDMap()
{
    // Callers hold the lock, and any of them may come first, so a second call changes nothing.
    if (s_InstanceIDMap != NULL)
        return;
    // The library's sizing from an expected count lands one doubling above the starting
    // bucket count; ask for the buckets it should hold at half load.
    s_InstanceIDMap = new InstanceIDToObjectMap(kInstanceIDMapBuckets / 2 - 1);
    // The empty key has to be set before the first insertion and the deleted key before the first
    // erase, or the library asserts.
    s_InstanceIDMap->set_empty_key(kEmptyInstanceID);
    s_InstanceIDMap->set_deleted_key(kDeletedInstanceID);
    s_StagedChanges = new StagedChanges(stl_allocator<std::pair<const SInt32, Object*> >(kMemSTL));
}

Object* FindInMap(SInt32 instanceID)
{
    // Looking up a reserved key is an error in dense_hash_map, so these IDs are answered here.
    if (s_InstanceIDMap == NULL || instanceID == kEmptyInstanceID || instanceID == kDeletedInstanceID)
        return NULL;
    InstanceIDToObjectMap::const_iterator i = s_InstanceIDMap->find(instanceID);
    return i != s_InstanceIDMap->end() ? i->second : NULL;
}

// Main thread only.
void FoldStagedChanges()
{
    // This runs before every main-thread look-up; the atomic count spares it the lock when nothing
    // is staged.
    if (s_StagedChangeCount.load(std::memory_order_acquire) == 0)
        return;
    Mutex::AutoLock lock(GetInstanceIDLock());
    s_InstanceIDMapGeneration.fetch_add(1, std::memory_order_acq_rel);
    for (StagedChanges::const_iterator i = s_StagedChanges->begin(); i != s_StagedChanges->end(); ++i)
    {
        // Assignment, not insert: when another thread removed an object and then registered a new
        // one under the same ID, only the new one is staged, and it must replace the old entry
        // still in the map.
        if (i->second != NULL)
            (*s_InstanceIDMap)[i->first] = i->second;
        else
            s_InstanceIDMap->erase(i->first);
    }
    s_StagedChanges->clear();
    s_StagedChangeCount.store(0, std::memory_order_release);
}

// The lock is held.
Object* FindStagedOrInMap(SInt32 instanceID)
{
    // A staged entry overrides the map, a null one included: it means the object is already
    // removed, though the map still holds it until the next fold.
    if (s_StagedChanges != NULL && !s_StagedChanges->empty())
    {
        StagedChanges::const_iterator i = s_StagedChanges->find(instanceID);
        if (i != s_StagedChanges->end())
            return i->second;
    }
    return FindInMap(instanceID);
}

Object* FindObject(SInt32 instanceID)
{
    if (instanceID == 0)
        return NULL;
    if (IsMainThread())
    {
        FoldStagedChanges();
        // The published table is a shortcut in front of the map. Its answer counts only while the
        // generation is still the one the table carries; a miss or a stale table falls through to
        // the map, which decides.
        if (const RegisteredObjectTable* table = RegisteredObjectTable::s_Published)
        {
            Object* object = table->Find(instanceID);
            if (object != NULL && s_InstanceIDMapGeneration.load(std::memory_order_acquire) == table->GetGeneration())
                return object;
        }
        return FindInMap(instanceID);
    }
    Mutex::AutoLock lock(GetInstanceIDLock());
    return FindStagedOrInMap(instanceID);
}

// The lock is held, the map made and, on the main thread, the staged changes folded in.
void InsertObjectLocked(SInt32 instanceID, Object* object, bool mainThread)
{
    if (instanceID == 0 || instanceID == kEmptyInstanceID || instanceID == kDeletedInstanceID)
        return;
    if (mainThread)
    {
        // A refused object is not the one its ID finds: holders of pointers must look again.
        std::pair<InstanceIDToObjectMap::iterator, bool> inserted = s_InstanceIDMap->insert(std::make_pair(instanceID, object));
        // Registering the same object twice is harmless and leaves the generation alone.
        if (!inserted.second && inserted.first->second != object)
            s_InstanceIDMapGeneration.fetch_add(1, std::memory_order_acq_rel);
        return;
    }
    // Taken means a live object under this ID, staged or in the map. A staged removal gives null
    // here, so the ID can be used again before the fold.
    if (FindStagedOrInMap(instanceID) != NULL)
        return;
    (*s_StagedChanges)[instanceID] = object;
    s_InstanceIDMapGeneration.fetch_add(1, std::memory_order_acq_rel);
    s_StagedChangeCount.store(s_StagedChanges->size(), std::memory_order_release);
}

// An ID already in the map keeps its entry.
void InsertObjects(Object* const* objects, size_t count, const SInt32* instanceIDs)
{
    // Changes always happen under the lock (it is recursive, so holders of it may come here too),
    // so that other threads' locked lookups never see the map half changed.
    Mutex::AutoLock lock(GetInstanceIDLock());
    CreateInstanceIDMap();
    const bool mainThread = IsMainThread();
    if (mainThread)
        FoldStagedChanges();
    for (size_t i = 0; i < count; i++)
    {
        if (instanceIDs != NULL)
        {
            InsertObjectLocked(instanceIDs[i], objects[i], mainThread);
            continue;
        }
        // GetInstanceID reads the object's memory, so the object a few steps ahead is fetched
        // early; the test keeps the index inside the array.
        if (i + kObjectPrefetchDistance < count)
            __builtin_prefetch(objects[i + kObjectPrefetchDistance]);
        InsertObjectLocked(objects[i]->GetInstanceID(), objects[i], mainThread);
    }
}

void InsertObject(SInt32 instanceID, Object* object)
{
    // Tested before the lock is taken, so that an unusable ID neither waits nor creates the map.
    if (instanceID == 0 || instanceID == kEmptyInstanceID || instanceID == kDeletedInstanceID)
        return;
    Mutex::AutoLock lock(GetInstanceIDLock());
    CreateInstanceIDMap();
    const bool mainThread = IsMainThread();
    if (mainThread)
        FoldStagedChanges();
    InsertObjectLocked(instanceID, object, mainThread);
}

// Only the entry of this very object is removed: an unregistered object that carries the ID of
// a registered one leaves that one findable.
void EraseObject(SInt32 instanceID, Object* object)
{
    if (instanceID == 0)
        return;
    Mutex::AutoLock lock(GetInstanceIDLock());
    if (s_InstanceIDMap == NULL)
        return;
    if (IsMainThread())
    {
        FoldStagedChanges();
        InstanceIDToObjectMap::iterator i = s_InstanceIDMap->find(instanceID);
        // Erasing by ID alone would drop a different object that holds the entry.
        if (i != s_InstanceIDMap->end() && i->second == object)
        {
            s_InstanceIDMap->erase(i);
            s_InstanceIDMapGeneration.fetch_add(1, std::memory_order_acq_rel);
        }
        return;
    }
    if (FindStagedOrInMap(instanceID) != object)
        return;
    // An entry in the map must be masked by a staged null until the fold; an object known only to
    // the staging table just leaves it. With A in the map under 20, removing A stages null,
    // registering B stages B, and removing B must stage null again, or A would reappear.
    if (FindInMap(instanceID) != NULL)
        (*s_StagedChanges)[instanceID] = NULL;
    else
        s_StagedChanges->erase(instanceID);
    s_InstanceIDMapGeneration.fetch_add(1, std::memory_order_acq_rel);
    s_StagedChangeCount.store(s_StagedChanges->size(), std::memory_order_release);
}

const ScriptingWrapperHooks* s_ScriptingWrapperHooks = NULL;
// A copy of the caller's hooks, so the struct passed in need not outlive the call.
ScriptingWrapperHooks s_ScriptingWrapperHooksStorage;
} // namespace

// Deletes only the tables, not the objects in them. An object destroyed later finds no map in
// EraseObject and skips the removal, and the moved generation makes holders of old results look
// again.
void Object::DestroyInstanceIDMap()
{
    Mutex::AutoLock lock(GetInstanceIDLock());
    delete s_InstanceIDMap;
    s_InstanceIDMap = NULL;
    delete s_StagedChanges;
    s_StagedChanges = NULL;
    s_StagedChangeCount.store(0);
    s_InstanceIDMapGeneration.fetch_add(1, std::memory_order_acq_rel);
}

void Object::CreateInstanceIDMapIfNeeded()
{
    Mutex::AutoLock lock(GetInstanceIDLock());
    CreateInstanceIDMap();
}

// A new object has ID 0 and can't be found until an ID is assigned and registered.
Object::Object(MemLabelId label)
    : m_InstanceID(0), m_IsPersistent(0), m_MemLabel(label), m_HideFlagsAndMarks(0), m_GCHandle(0), m_ScriptingObject(NULL)
{
}

Object::~Object()
{
    // Listeners are told first, while the object still has its ID and its map entry.
    if (HasDestructionNotifications())
        NotifyObjectDestroyed(this);
    EraseObject(m_InstanceID, this);
    // Inside this destructor the virtual ScriptingObjectChanged resolves to Object's own empty
    // version, so no derived override runs on a part already destroyed.
    if (m_ScriptingObject != NULL)
        SetCachedScriptingObject(NULL);
    else if (m_GCHandle != 0 && s_ScriptingWrapperHooks != NULL)
    {
        // A weak handle left by the collector's weakening would otherwise never be freed.
        s_ScriptingWrapperHooks->FreeHandle(m_GCHandle);
        m_GCHandle = 0;
    }
    m_InstanceID = 0;
}

Object* Object::AllocateNewInstanceID(Object* object)
{
    Mutex::AutoLock lock(GetInstanceIDLock());
    return AllocateNewInstanceIDNoLock(object);
}

// The caller must hold the lock, which guards the counter. IDs go down in steps of two, -12, -14,
// -16 and so on, which suits InstanceIDMapHash: it ignores the lowest bit.
Object* Object::AllocateNewInstanceIDNoLock(Object* object)
{
    s_LowestInstanceID -= 2;
    object->m_InstanceID = s_LowestInstanceID;
    InsertObject(object->m_InstanceID, object);
    return object;
}

void Object::RegisterInstanceID(Object* object)
{
    Mutex::AutoLock lock(GetInstanceIDLock());
    RegisterInstanceIDNoLock(object);
}

// InsertObject takes the lock again, which is fine because it is recursive. An object whose ID is
// still 0 is silently not entered.
void Object::RegisterInstanceIDNoLock(Object* object)
{
    InsertObject(object->m_InstanceID, object);
}

void Object::RegisterInstanceIDsNoLock(Object* const* objects, size_t count, const SInt32* instanceIDs)
{
    InsertObjects(objects, count, instanceIDs);
}

void Object::ReserveInstanceIDs(size_t count)
{
    if (!IsMainThread())
        return;
    Mutex::AutoLock lock(GetInstanceIDLock());
    CreateInstanceIDMap();
    FoldStagedChanges();
    // One growth now, none while the batch registers (nothing when there is room already).
    const size_t wanted = s_InstanceIDMap->size() + count;
    // False when count is 0, and also when the sum wrapped around.
    if (wanted > s_InstanceIDMap->size())
        s_InstanceIDMap->resize(wanted);
}

void Object::ReserveLowInstanceIDs()
{
    Mutex::AutoLock lock(GetInstanceIDLock());
    // The counter is only ever lowered: raising it would hand out IDs already in use. After this
    // the next allocated ID is -10002.
    if (s_LowestInstanceID > -10000)
        s_LowestInstanceID = -10000;
}

Object* Object::InstanceIDToObjectNoLock(SInt32 instanceID)
{
    return FindObject(instanceID);
}

UInt32 InstanceIDsToObjectsNoLock(const SInt32* instanceIDs, size_t count, Object** objects)
{
    // Folding moves the generation, so it has to happen before the number is read; otherwise the
    // result would look stale at once.
    if (IsMainThread())
        FoldStagedChanges();
    // Read before the look-ups: if a change slips in between them, the returned number is already
    // old and the caller knows to look again.
    const UInt32 generation = s_InstanceIDMapGeneration.load(std::memory_order_acquire);
    // Independent look-ups, so that their cache misses overlap; then the objects' first lines.
    for (size_t i = 0; i < count; i++)
        objects[i] = FindObject(instanceIDs[i]);
    for (size_t i = 0; i < count; i++)
        if (objects[i] != NULL)
            __builtin_prefetch(objects[i]);
    return generation;
}

UInt32 CurrentInstanceIDMapGeneration()
{
    return s_InstanceIDMapGeneration.load(std::memory_order_acquire);
}

bool InstanceIDMapUnchangedSince(UInt32 generation)
{
    // A staged change that is not folded yet counts as a change, even if the caller read its
    // number after the staging.
    return s_InstanceIDMapGeneration.load(std::memory_order_acquire) == generation && s_StagedChangeCount.load(std::memory_order_acquire) == 0;
}

Object* Object::InstanceIDToObjectLocked(SInt32 instanceID)
{
    Mutex::AutoLock lock(GetInstanceIDLock());
    return FindObject(instanceID);
}

Object* Object::InstanceIDToObjectThreadSafe(SInt32 instanceID)
{
    // The main thread resolves through PPtr. Other threads look in the map and the staging table
    // and, for a positive ID not found there, have the object read on the loading thread. Negative
    // IDs, the kind allocated here, are not asked for.
    if (IsMainThread())
        return PPtr<Object>(instanceID).Resolve();
    Object* object = InstanceIDToObjectLocked(instanceID);
    if (object == NULL && instanceID > 0)
        object = GetPersistentManagerHooks().ReadObjectOnLoadingThread(instanceID);
    return object;
}

size_t Object::GetInstanceIDMapBucketCount()
{
    Mutex::AutoLock lock(GetInstanceIDLock());
    return s_InstanceIDMap ? s_InstanceIDMap->bucket_count() : 0;
}

// Returns null when the class is unregistered, has no factory or its factory fails. If the given
// ID is already taken, the new object is still returned, but look-ups keep finding the older one.
Object* Object::CreateObjectByClassID(int classID, SInt32 instanceID, MemLabelId label, ObjectCreationMode mode)
{
    RTTI* rtti = ClassIDToRTTI(classID);
    if (rtti == NULL || rtti->factory == NULL)
        return NULL;
    Object* object = rtti->factory(label, mode);
    if (object == NULL)
        return NULL;
    if (instanceID != 0)
    {
        object->m_InstanceID = instanceID;
        // CreateWithoutRegistering matches neither branch, so the ID is only stored. With ID 0
        // that mode does not hold anything back: the object gets a fresh ID and is entered at
        // once.
        if (mode == CreateAndRegister)
            RegisterInstanceID(object);
        else if (mode == CreateLockHeld)
            RegisterInstanceIDNoLock(object);
    }
    else if (mode == CreateLockHeld)
        AllocateNewInstanceIDNoLock(object);
    else
        AllocateNewInstanceID(object);
    return object;
}

namespace
{
template<class Output, class Append>
int FindDerived(int classID, Output* out, Append append)
{
    // The main thread folds staged changes first; another thread holds the lock for the walk and
    // sees the staged entries in place of the map's.
    bool mainThread = IsMainThread();
    // The lock is held by hand since only one of the two paths needs it; every way out has to pass
    // the matching Unlock below.
    if (mainThread)
        FoldStagedChanges();
    else
        GetInstanceIDLock().Lock();
    bool staged = !mainThread && s_StagedChanges != NULL && !s_StagedChanges->empty();
    int count = 0;
    // A class counts as derived from itself, so exact matches are included. With no output the
    // walk only counts. The append step must not register or destroy objects, as that could
    // invalidate the iterators.
    auto visit = [&](Object* object) {
        if (!object->DerivesFromClassID(classID))
            return;
        count++;
        if (out != NULL)
            append(*out, object);
    };
    if (s_InstanceIDMap != NULL)
    {
        for (InstanceIDToObjectMap::const_iterator i = s_InstanceIDMap->begin(); i != s_InstanceIDMap->end(); ++i)
        {
            // Entries with a staged change are skipped here, being removed or replaced. With 20
            // and 22 in the map, and 20 staged as null and 24 as new, the walk visits 22 here and
            // 24 below.
            if (!staged || s_StagedChanges->count(i->first) == 0)
                visit(i->second);
        }
    }
    if (staged)
    {
        for (StagedChanges::const_iterator i = s_StagedChanges->begin(); i != s_StagedChanges->end(); ++i)
        {
            if (i->second != NULL)
                visit(i->second);
        }
    }
    if (!mainThread)
        GetInstanceIDLock().Unlock();
    return count;
}
} // namespace

int Object::FindAllDerivedObjects(int classID, std::vector<SInt32>* out, bool sorted)
{
    int count = FindDerived(classID, out, [](std::vector<SInt32>& v, Object* o) { v.push_back(o->GetInstanceID()); });
    // Results are appended, and the sort covers the whole vector, including what the caller had in
    // it. The returned count is of the new ones only.
    if (sorted && out != NULL)
        std::sort(out->begin(), out->end());
    return count;
}

int Object::FindObjectsOfType(int classID, std::vector<Object*>* out, bool sorted)
{
    int count = FindDerived(classID, out, [](std::vector<Object*>& v, Object* o) { v.push_back(o); });
    if (sorted && out != NULL)
        std::sort(out->begin(), out->end(), [](Object* a, Object* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return count;
}

bool IsObjectAvailable(SInt32 instanceID)
{
    // An object in memory is enough; the persistent manager is asked only when the map has none.
    if (Object::InstanceIDToObjectNoLock(instanceID) != NULL)
        return true;
    return GetPersistentManagerHooks().CanLoadObject(instanceID);
}

void ClearLoadedInstanceIDs(SInt32* instanceIDs, int count)
{
    for (int i = 0; i < count; i++)
    {
        if (Object::InstanceIDToObjectNoLock(instanceIDs[i]) != NULL)
            instanceIDs[i] = 0;
    }
}

void LockInstanceIDMap()
{
    // The lock is recursive, so each call needs its own UnlockInstanceIDMap on the same thread.
    GetInstanceIDLock().Lock();
}

void UnlockInstanceIDMap()
{
    GetInstanceIDLock().Unlock();
}

void DeleteObject(Object* object)
{
    if (object == NULL)
        return;
    // Read before the destructor runs, because the storage can only be freed under its label and
    // the object is gone by then.
    MemLabelId label = object->m_MemLabel;
    object->~Object();
    FreeWithLabel(object, label);
}

void DeleteObjectLocked(Object* object)
{
    // Held across both the removal from the map and the free, so a thread that keeps the lock over
    // look-up and use can't lose the object in between.
    Mutex::AutoLock lock(GetInstanceIDLock());
    DeleteObject(object);
}

void DestroySingleObject(Object* object)
{
    if (object == NULL)
        return;
    // Done while the object still exists, since its ID is read from it.
    if (object->IsPersistent())
        GetPersistentManagerHooks().DropPersistence(object->GetInstanceID(), 1);
    DeleteObjectLocked(object);
}

void UnloadObject(SInt32 instanceID)
{
    // Called even if no object is in memory under this ID; the look-up comes afterwards.
    GetPersistentManagerHooks().DropPersistence(instanceID, 0);
    Object* object = Object::InstanceIDToObjectNoLock(instanceID);
    if (object != NULL)
        DeleteObjectLocked(object);
}

void SetInsidePhysicsCallback(int inside)
{
    s_InsidePhysicsCallback = inside;
}

int IsInsidePhysicsCallback()
{
    return s_InsidePhysicsCallback;
}

void SetDisableImmediateDestruction(bool disable)
{
    // Shares its variable with SetInsidePhysicsCallback: passing false clears whatever value was
    // set there, and any non-zero value reads back as true.
    s_InsidePhysicsCallback = disable ? 1 : 0;
}

bool GetDisableImmediateDestruction()
{
    return s_InsidePhysicsCallback != 0;
}

void SetScriptingWrapperHooks(const ScriptingWrapperHooks* hooks)
{
    if (hooks != NULL)
    {
        s_ScriptingWrapperHooksStorage = *hooks;
        s_ScriptingWrapperHooks = &s_ScriptingWrapperHooksStorage;
    }
    else
        s_ScriptingWrapperHooks = NULL;
}

const ScriptingWrapperHooks* GetScriptingWrapperHooks()
{
    return s_ScriptingWrapperHooks;
}

// Expects an attached wrapper and installed hooks. The native pointer is cleared first, while the
// strong handle still keeps the wrapper alive; once the handle is freed the collector may reclaim
// it.
void Object::DetachScriptingObject()
{
    s_ScriptingWrapperHooks->ClearNativePointer(m_ScriptingObject);
    s_ScriptingWrapperHooks->FreeHandle(m_GCHandle);
    m_GCHandle = 0;
    m_ScriptingObject = NULL;
}

void Object::SetCachedScriptingObject(ScriptingObjectPtr wrapper)
{
    const ScriptingWrapperHooks* hooks = s_ScriptingWrapperHooks;
    if (wrapper != NULL)
    {
        if (hooks == NULL)
        {
            ErrorString("Can't attach a scripting object: the script runtime is not running");
            return;
        }
        // A second attach replaces the first: its handle is freed, never leaked pinned.
        if (m_GCHandle != 0)
        {
            // Attaching the same wrapper again only renews its handle. A null m_ScriptingObject
            // beside a handle means a weak one left by WeakenScriptingObjectHandle, which is just
            // freed.
            if (m_ScriptingObject != NULL && m_ScriptingObject != wrapper)
                hooks->ClearNativePointer(m_ScriptingObject);
            hooks->FreeHandle(m_GCHandle);
            m_GCHandle = 0;
        }
        m_GCHandle = hooks->NewStrongHandle(wrapper);
        m_ScriptingObject = wrapper;
        // Called after both fields are set, so that an override sees the new state.
        ScriptingObjectChanged();
    }
    else if (m_ScriptingObject != NULL)
    {
        // Reached only with a wrapper attached; a weak handle on its own survives a null argument.
        DetachScriptingObject();
        ScriptingObjectChanged();
    }
}

void Object::WeakenScriptingObjectHandle()
{
    const ScriptingWrapperHooks* hooks = s_ScriptingWrapperHooks;
    if (m_GCHandle == 0 || hooks == NULL)
        return;
    ScriptingObjectPtr target = hooks->GetHandleTarget(m_GCHandle);
    // The weak handle is made while the old handle still holds the target; the other way round the
    // target could be collected in between.
    UInt32 weak = target != NULL ? hooks->NewWeakHandle(target) : 0;
    if (m_ScriptingObject != NULL)
    {
        DetachScriptingObject();
        ScriptingObjectChanged();
    }
    else
        hooks->FreeHandle(m_GCHandle);
    // Stored last, because DetachScriptingObject sets the field to 0. It ends as 0 if the old
    // handle had no target.
    m_GCHandle = weak;
}

bool Object::StrengthenScriptingObjectHandle()
{
    const ScriptingWrapperHooks* hooks = s_ScriptingWrapperHooks;
    if (m_GCHandle == 0 || hooks == NULL)
        return false;
    ScriptingObjectPtr target = hooks->GetHandleTarget(m_GCHandle);
    hooks->FreeHandle(m_GCHandle);
    // Cleared so that SetCachedScriptingObject does not free the same handle a second time.
    m_GCHandle = 0;
    // The collector took the wrapper while the handle was weak; the object is left with no wrapper
    // and no handle.
    if (target == NULL)
        return false;
    SetCachedScriptingObject(target);
    return true;
}
