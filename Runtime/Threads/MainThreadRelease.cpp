/*
 * Defers release calls made on other threads until the main thread runs them. ReleaseOnMainThread
 * either calls the release directly or appends it to a list guarded by a mutex;
 * ProcessMainThreadReleases takes the list in batches until it finds it empty.
 */
#include "Runtime/Threads/MainThreadRelease.h"

#include <utility>
#include <vector>

#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Threads/Thread.h"

namespace
{
typedef std::vector<std::pair<MainThreadReleaseFunction, void*> > ReleaseList;

struct PendingReleases
{
    Mutex mutex;
    ReleaseList releases;
};

// Never destroyed: the finalizer thread may hand a record over while the process exits.
PendingReleases& Pending()
{
    static PendingReleases* s_Pending = new PendingReleases();
    return *s_Pending;
}
} // namespace

void ReleaseOnMainThread(MainThreadReleaseFunction release, void* record)
{
    if (release == nullptr || record == nullptr)
        return;
    // A direct release does not wait for the queue, so it can run before records handed over
    // earlier.
    if (Thread::IsCurrentThread(Thread::mainThreadId))
    {
        release(record);
        return;
    }
    PendingReleases& pending = Pending();
    Mutex::AutoLock lock(pending.mutex);
    pending.releases.push_back(std::make_pair(release, record));
}

void ProcessMainThreadReleases()
{
    PendingReleases& pending = Pending();
    // A release may hand over more records; they run in the same call.
    for (;;)
    {
        ReleaseList releases;
        {
            Mutex::AutoLock lock(pending.mutex);
            if (pending.releases.empty())
                return;
            // The swap empties the shared list under the lock, and the releases run after it is
            // dropped. Other threads can go on queueing, and a release may call back into these
            // functions without blocking on the mutex.
            releases.swap(pending.releases);
        }
        for (const std::pair<MainThreadReleaseFunction, void*>& entry : releases)
            entry.first(entry.second);
    }
}

// A batch already swapped out for processing is not counted.
int GetPendingMainThreadReleaseCount()
{
    PendingReleases& pending = Pending();
    Mutex::AutoLock lock(pending.mutex);
    return int(pending.releases.size());
}
