/*
 * Queues callbacks by due time and runs them in passes selected by a mode mask. CallDelayed turns
 * a delay into an absolute game time and stores a record under it; Update walks from the earliest
 * record up to the current time. Callbacks and clean-ups may queue, cancel or start further
 * passes, so each modifying walk registers a cursor that Erase moves off a record before it
 * disappears. User data with a clean-up is released when its record is cancelled, cleared,
 * finished or found without its object. Queue nodes come from pools shared by block size.
 */
#include "Runtime/GameCode/CallDelayed.h"

#include <new>

#include "Runtime/Allocator/MemoryPool.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
const int kNodePoolBubbleSize = 32768;

struct NodePool
{
    size_t blockSize;
    MemoryPool* pool;
};

// One pool per node size; a multimap only ever asks for one size. The pools live until exit.
NodePool s_NodePools[4];
int s_NodePoolCount = 0;

// Returns null when the size has no pool and none may be made. Pools are never removed and the
// table never shrinks, so a size that once fell back to plain allocation keeps doing so, and
// freeing picks the same route as allocating.
MemoryPool* FindNodePool(size_t size, bool create)
{
    for (int i = 0; i < s_NodePoolCount; i++)
    {
        if (s_NodePools[i].blockSize == size)
            return s_NodePools[i].pool;
    }
    if (!create || s_NodePoolCount == (int)(sizeof(s_NodePools) / sizeof(s_NodePools[0])))
        return NULL;
    MemoryPool* pool = VORNA_NEW(MemoryPool, kMemPoolAlloc)(false, "mempoolalloc", (int)size, kNodePoolBubbleSize, kMemPoolAlloc);
    s_NodePools[s_NodePoolCount].blockSize = size;
    s_NodePools[s_NodePoolCount].pool = pool;
    s_NodePoolCount++;
    return pool;
}
} // namespace

void* AllocateDelayedCallNode(size_t size)
{
    MemoryPool* pool = FindNodePool(size, true);
    void* node = pool ? pool->Allocate(size) : VORNA_MALLOC(kMemPoolAlloc, size);
    // A standard container expects its allocator to throw and would use a null result as a node.
    if (node == NULL)
        throw std::bad_alloc();
    return node;
}

void FreeDelayedCallNode(void* node, size_t size)
{
    MemoryPool* pool = FindNodePool(size, false);
    if (pool)
        pool->Deallocate(node);
    else
        VORNA_FREE(kMemPoolAlloc, node);
}

DelayedCallManager::DelayedCallManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_Cursors(NULL), m_TimeStamp(0)
{
}

DelayedCallManager::~DelayedCallManager()
{
    ClearAll();
}

template<class TransferFunction>
void DelayedCallManager::Transfer(TransferFunction& transfer)
{
    // Only the base data is transferred; queued calls are not serialized.
    Super::Transfer(transfer);
}

IMPLEMENT_OBJECT_SERIALIZE(DelayedCallManager)
IMPLEMENT_CLASS(DelayedCallManager)

DelayedCallManager::Cursor::Cursor(DelayedCallManager& owner, Container::iterator start)
    : manager(owner), next(start), outer(owner.m_Cursors)
{
    // Cursors must be destroyed in reverse order of creation, which scoped locals guarantee.
    manager.m_Cursors = this;
}

DelayedCallManager::Cursor::~Cursor()
{
    manager.m_Cursors = outer;
}

void DelayedCallManager::Erase(Container::iterator i)
{
    // Erasing from a multimap invalidates only iterators to that element, so only cursors resting
    // on it need to move. Nested walks may rest on the same record, hence the whole stack is
    // checked.
    for (Cursor* cursor = m_Cursors; cursor != NULL; cursor = cursor->outer)
    {
        if (cursor->next == i)
            ++cursor->next;
    }
    m_CallObjects.erase(i);
}

void DelayedCallManager::Remove(Container::iterator i)
{
    // Copied out first because Erase frees the record. The clean-up runs last, when the queue is
    // consistent again and can be changed by it.
    void* userData = i->second.userData;
    CleanupUserData* cleanup = i->second.cleanup;
    Erase(i);
    if (cleanup != NULL && userData != NULL)
        cleanup(userData);
}

void CallDelayed(DelayedCall* callback, PPtr<Object> object, float delay, void* userData, float repeatRate,
                 CleanupUserData* cleanup, int mode)
{
    DelayedCallManager* manager = GetDelayedCallManagerPtr();
    if (manager == NULL)
    {
        if (cleanup != NULL && userData != NULL)
            cleanup(userData);
        return;
    }

    // A delay of exactly 0 is already due, ahead of anything due now.
    if (delay == 0.0f)
        delay = -1.0f;
    TimeManager* time = GetTimeManagerPtr();
    double now = time ? time->GetCurTime() : 0.0;
    int frameCount = time ? time->GetFrameCount() : 0;

    DelayedCallManager::Callback record;
    // Queued in frame 10 with the gate, the record waits for frame 11; -1 holds nothing back for
    // frame numbers from 0 up.
    record.frame = (mode & DelayedCallNextFrame) ? frameCount + 1 : -1;
    record.repeatRate = repeatRate;
    record.repeat = repeatRate != 0.0f;
    record.userData = userData;
    record.call = callback;
    record.cleanup = cleanup;
    record.object = object;
    record.mode = mode;
    // Update raises the stamp before it walks. A record stamped 4 can run in pass 5, while one
    // queued during pass 5 carries 5 and is skipped there.
    record.timeStamp = manager->m_TimeStamp;
    // A multimap inserts after every record with the same key.
    manager->m_CallObjects.insert(std::make_pair((float)(now + (double)delay), record));
}

void DelayedCallManager::Update(int modeMask)
{
    TimeManager* time = GetTimeManagerPtr();
    float now = time ? (float)time->GetCurTime() : 0.0f;
    int frame = time ? time->GetFrameCount() : 0;
    m_TimeStamp++;
    // Calls queued from now on, also by a pass nested in a callback, wait for a later pass.
    int passStamp = m_TimeStamp;

    Cursor cursor(*this, m_CallObjects.begin());
    // A due time that does not compare (NaN) ends the walk like a later one.
    while (cursor.next != m_CallObjects.end() && cursor.next->first <= now)
    {
        Container::iterator i = cursor.next;
        // Advanced before the record is handled, since the record may be erased below.
        ++cursor.next;
        Callback& record = i->second;
        // A skipped record stays queued under its old due time and is looked at again by later
        // passes.
        if ((record.mode & modeMask) == 0 || record.timeStamp >= passStamp || frame < record.frame)
            continue;

        // Looked up by ID at run time, so a record whose object no longer exists is dropped with
        // its clean-up instead of being called.
        Object* object = InstanceIDToObject(record.object.GetInstanceID());
        if (object == NULL)
        {
            Remove(i);
            continue;
        }

        DelayedCall* call = record.call;
        void* userData = record.userData;
        if (!record.repeat)
        {
            // Erased before the call, so a callback that cancels its own kind cannot reach this
            // record and clean up twice. The clean-up waits until after the call, which still uses
            // the data.
            CleanupUserData* cleanup = record.cleanup;
            Erase(i);
            call(object, userData);
            if (cleanup != NULL && userData != NULL)
                cleanup(userData);
        }
        else
        {
            Callback copy = record;
            if (copy.mode & DelayedCallNextFrame)
                copy.frame = frame + 1;
            // Counts from the previous due time, not from now, so late passes do not shift the
            // schedule: due at 2.0 with a rate of 0.5, the next run is due at 2.5 even if this
            // pass runs at 2.1.
            float due = i->first + copy.repeatRate;
            // Inserted before the old record is erased, so a failed allocation does not lose the
            // repeat, and before the call, so the callback can cancel it. The user data passes to
            // the new record without a clean-up.
            m_CallObjects.insert(std::make_pair(due, copy));
            Erase(i);
            call(object, userData);
        }
    }
}

template<class Predicate>
void DelayedCallManager::RemoveMatching(const Predicate& matches)
{
    Cursor cursor(*this, m_CallObjects.begin());
    while (cursor.next != m_CallObjects.end())
    {
        Container::iterator i = cursor.next;
        ++cursor.next;
        if (matches(i->second))
            Remove(i);
    }
}

bool DelayedCallManager::Matches(const Callback& record, PPtr<Object> object, DelayedCall* callback, ShouldCancelCall* shouldCancel, void* matchData)
{
    // The filter is asked last, so it only sees user data belonging to this object and callback.
    // Without a filter, each such record matches.
    return record.object == object && record.call == callback && (shouldCancel == NULL || shouldCancel(record.userData, matchData));
}

void DelayedCallManager::CancelCallDelayed(PPtr<Object> object, DelayedCall* callback, ShouldCancelCall* shouldCancel, void* matchData)
{
    RemoveMatching([&](const Callback& record) { return Matches(record, object, callback, shouldCancel, matchData); });
}

void DelayedCallManager::CancelCallDelayedEither(PPtr<Object> object, DelayedCall* callback, DelayedCall* otherCallback)
{
    RemoveMatching([&](const Callback& record) {
        return record.object == object && (record.call == callback || record.call == otherCallback);
    });
}

bool DelayedCallManager::HasDelayedCall(PPtr<Object> object, DelayedCall* callback, ShouldCancelCall* shouldCancel, void* matchData) const
{
    // This walk has no cursor, so the filter must not remove records.
    for (Container::const_iterator i = m_CallObjects.begin(); i != m_CallObjects.end(); ++i)
    {
        if (Matches(i->second, object, callback, shouldCancel, matchData))
            return true;
    }
    return false;
}

void DelayedCallManager::CancelAllCallDelayed(PPtr<Object> object)
{
    RemoveMatching([&](const Callback& record) { return record.object == object; });
}

void DelayedCallManager::ClearAll()
{
    // Clean-ups may queue or cancel calls; they see an empty queue, and running walks end.
    Container records;
    records.swap(m_CallObjects);
    for (Cursor* cursor = m_Cursors; cursor != NULL; cursor = cursor->outer)
        cursor->next = m_CallObjects.end();
    for (Container::iterator i = records.begin(); i != records.end(); ++i)
    {
        if (i->second.cleanup != NULL && i->second.userData != NULL)
            i->second.cleanup(i->second.userData);
    }
}

DelayedCallManager* GetDelayedCallManagerPtr()
{
    return static_cast<DelayedCallManager*>(GetManager(ManagerTable::kDelayedCallManager));
}

// Requires the manager to exist; use the pointer form where it may not.
DelayedCallManager& GetDelayedCallManager()
{
    return *GetDelayedCallManagerPtr();
}
