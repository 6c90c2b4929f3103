#pragma once

#include <map>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtr.h"

// Which passes of the frame a delayed call may run in.
enum DelayedCallMode
{
    DelayedCallFixedStep = 1,
    DelayedCallAfterUpdate = 2,
    DelayedCallBeforeFixedSteps = 4,
    // A gate, not a pass: not before the frame after the one it was queued in.
    DelayedCallNextFrame = 8,
    DelayedCallAfterLevelLoad = 16,
    DelayedCallEndOfFrame = 32,
};

typedef void DelayedCall(Object* object, void* userData);
typedef void CleanupUserData(void* userData);
// (the record's user data, the match data given to the cancel)
typedef bool ShouldCancelCall(void* callUserData, void* matchData);

// Queue nodes come from a shared fixed-block pool ("mempoolalloc"), one block per node.
void* AllocateDelayedCallNode(size_t size);
void FreeDelayedCallNode(void* node, size_t size);

template<class T>
class DelayedCallNodeAllocator
{
public:
    typedef T value_type;
    DelayedCallNodeAllocator() noexcept {}
    template<class U> DelayedCallNodeAllocator(const DelayedCallNodeAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(AllocateDelayedCallNode(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { FreeDelayedCallNode(p, n * sizeof(T)); }
    template<class U> bool operator==(const DelayedCallNodeAllocator<U>&) const noexcept { return true; }
    template<class U> bool operator!=(const DelayedCallNodeAllocator<U>&) const noexcept { return false; }
};

// The single queue of calls that run later on behalf of an engine object, ordered by due time.
class DelayedCallManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(DelayedCallManager, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(DelayedCallManager)

public:
    DelayedCallManager(MemLabelId label, ObjectCreationMode mode);
    // Runs every pending clean-up.
    ~DelayedCallManager() override;

    // One pass over the due calls whose mode shares a bit with the mask.
    virtual void Update(int modeMask);

    void CancelCallDelayed(PPtr<Object> object, DelayedCall* callback, ShouldCancelCall* shouldCancel, void* matchData);
    void CancelCallDelayedEither(PPtr<Object> object, DelayedCall* callback, DelayedCall* otherCallback);
    bool HasDelayedCall(PPtr<Object> object, DelayedCall* callback, ShouldCancelCall* shouldCancel, void* matchData) const;
    void CancelAllCallDelayed(PPtr<Object> object);
    // Calls every record's clean-up in due order, then frees all records.
    void ClearAll();

    size_t GetQueuedCallCount() const { return m_CallObjects.size(); }

private:
    struct Callback
    {
        int frame;
        float repeatRate;
        bool repeat;
        void* userData;
        DelayedCall* call;
        CleanupUserData* cleanup;
        PPtr<Object> object;
        int mode;
        int timeStamp;
    };
    typedef std::multimap<float, Callback, std::less<float>, DelayedCallNodeAllocator<std::pair<const float, Callback> > > Container;

    // The record a walk visits next; a removal of that record moves it on. Passes may nest, so
    // the live cursors form a stack, each pushed for the scope of its walk.
    struct Cursor
    {
        Cursor(DelayedCallManager& manager, Container::iterator start);
        ~Cursor();
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;

        DelayedCallManager& manager;
        Container::iterator next;
        Cursor* outer;
    };

    // Erases the record, first moving any cursor on it to the next record.
    void Erase(Container::iterator i);
    // Erase, then the record's clean-up.
    void Remove(Container::iterator i);
    // Removes every record the predicate accepts; safe against removals by the clean-ups.
    template<class Predicate> void RemoveMatching(const Predicate& matches);
    static bool Matches(const Callback& record, PPtr<Object> object, DelayedCall* callback, ShouldCancelCall* shouldCancel, void* matchData);

    Container m_CallObjects;
    Cursor* m_Cursors;
    int m_TimeStamp;

    friend void CallDelayed(DelayedCall*, PPtr<Object>, float, void*, float, CleanupUserData*, int);
};

// Queues a call of `callback` (object, user data) `delay` seconds of game time from now; a delay of
// exactly 0 makes it due at once. A repeat rate other than 0 re-queues it after every run.
// Without a delayed-call manager the call is dropped and its clean-up runs.
void CallDelayed(DelayedCall* callback, PPtr<Object> object, float delay, void* userData, float repeatRate,
                 CleanupUserData* cleanup, int mode);

// The manager in slot 9; the Ptr form is null when the slot is empty.
DelayedCallManager& GetDelayedCallManager();
DelayedCallManager* GetDelayedCallManagerPtr();

int RegisterClass_DelayedCallManager();
