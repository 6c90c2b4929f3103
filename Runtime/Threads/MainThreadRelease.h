#pragma once

// Native records that another thread lets go of (the script runtime's finalizer) are freed on
// the main thread, which made and used them.
typedef void (*MainThreadReleaseFunction)(void* record);

// On the main thread the release runs at once; from any other thread it waits for the main
// thread's next ProcessMainThreadReleases.
void ReleaseOnMainThread(MainThreadReleaseFunction release, void* record);
// Runs the releases other threads handed over, oldest first; main thread, at frame boundaries and
// at clean-up.
void ProcessMainThreadReleases();
int GetPendingMainThreadReleaseCount();

template<class T>
void DeleteMainThreadRecord(void* record)
{
    delete static_cast<T*>(record);
}

// `delete record` on the main thread.
template<class T>
void DeleteOnMainThread(T* record)
{
    if (record != nullptr)
        ReleaseOnMainThread(&DeleteMainThreadRecord<T>, record);
}
