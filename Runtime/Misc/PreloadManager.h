#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Mono/MonoTypes.h"
#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Threads/EventCount.h"
#include "Runtime/Threads/Semaphore.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/BaseTypes.h"

// An operation of the preload manager: read on the loading thread (Perform), then, when it has
// one, finished on the main thread (IntegrateMainThread).
class PreloadManagerOperation : public AsyncOperation
{
public:
    PreloadManagerOperation();

    bool IsDone() override { return m_Done.load(std::memory_order_acquire); }
    float GetProgress() override;
    int GetPriority() override { return m_Priority.load(std::memory_order_relaxed); }
    void SetPriority(int priority) override { m_Priority.store(priority, std::memory_order_relaxed); }

    // Loading thread.
    virtual void Perform() = 0;
    // Main thread, after Perform, while the loading thread waits.
    virtual void IntegrateMainThread() {}
    virtual bool HasIntegrateMainThread() { return false; }
    virtual bool MustCompleteNextFrame() { return false; }

protected:
    // Written by LoadProgress on the loading thread; read through GetProgress.
    float* GetProgressTarget() { return &m_Progress; }
    void SetProgress(float progress);
    // Publishes the final progress, then the done flag.
    void Complete(float progress);

private:
    std::atomic<int> m_Priority;
    std::atomic<bool> m_Done;
    float m_Progress;
};

// A level load (its preload list, its shared assets, then the level file's objects) or, without a
// level path, a load of a preload list only (an asset-bundle asset).
class PreloadLevelOperation : public PreloadManagerOperation
{
public:
    enum LoadingMode
    {
        kLoadLevel = 0,
        kLoadLevelAdditive = 1,
        kLoadFirstLevel = 2,
        kLoadAssetBundleAssets = 3,
        kLoadLevelAdditiveWithoutCreator = 5,
    };

    PreloadLevelOperation(const std::string& levelPath, const std::string& sharedAssetsPath, int levelIndex, int loadingMode,
                          bool mustCompleteNextFrame);

    void Perform() override;
    void IntegrateMainThread() override;
    bool HasIntegrateMainThread() override { return !m_LevelPath.empty(); }
    bool MustCompleteNextFrame() override { return m_MustCompleteNextFrame; }

    // Set before the operation is queued.
    void SetPreloadList(const std::vector<SInt32>& instanceIDs) { m_PreloadList = instanceIDs; }
    // Read these once the operation has been performed.
    const std::vector<SInt32>& GetPreloadList() const { return m_PreloadList; }
    const std::vector<SInt32>& GetLevelManagers() const { return m_LevelManagers; }
    const std::vector<SInt32>& GetLoadedObjects() const { return m_LoadedObjects; }
    int GetLevelIndex() const { return m_LevelIndex; }
    const std::string& GetLevelPath() const { return m_LevelPath; }
    const std::string& GetSharedAssetsPath() const { return m_SharedAssetsPath; }
    int GetLoadingMode() const { return m_LoadingMode; }

private:
    // Replaces the preload list with the "m_Assets" of the shared-assets file's PreloadData.
    void ReadPreloadData();

    std::vector<SInt32> m_PreloadList;
    int m_LevelIndex;
    std::string m_LevelPath;
    std::string m_SharedAssetsPath;
    int m_LoadingMode;
    bool m_MustCompleteNextFrame;
    std::vector<SInt32> m_LevelManagers;
    std::vector<SInt32> m_LoadedObjects;
};

// Runs the collection of unused assets, script references included, as its main-thread step.
class UnloadUnusedAssetsOperation : public PreloadManagerOperation
{
public:
    void Perform() override {}
    void IntegrateMainThread() override;
    bool HasIntegrateMainThread() override { return true; }
};

// The engine-start calls that finish a level load on the main thread; installed by the engine's
// start-up. A null member does nothing.
struct LevelIntegrationHooks
{
    // Mode 0: replaces the scene with the loaded level.
    void (*loadLevel)(int levelIndex, const std::string& levelPath, const std::vector<SInt32>& levelManagers);
    // Mode 2.
    void (*integrateFirstLevel)(const std::vector<SInt32>& levelManagers);
    // Modes 1 and 5.
    void (*integrateAdditiveLevel)(const std::string& levelPath, const std::vector<SInt32>& loadedObjects);
    // Uploads the textures that loading queued for upload.
    void (*uploadQueuedTextures)();
};
void SetLevelIntegrationHooks(const LevelIntegrationHooks& hooks);
const LevelIntegrationHooks& GetLevelIntegrationHooks();

// The one loading thread ("VornaPreload") and its queue of operations. Every entry point runs on
// the main thread except Enqueue. Lock order: the loading lock, then the queue lock.
class PreloadManager
{
public:
    PreloadManager();
    ~PreloadManager();
    PreloadManager(const PreloadManager&) = delete;
    PreloadManager& operator=(const PreloadManager&) = delete;

    // Any thread: the manager takes its own reference.
    void Enqueue(PreloadManagerOperation* operation);
    // Per frame: CompleteAll when a queued or current operation must complete next frame, else Step.
    void Update();
    // Starts the thread when needed, integrates within the priority's budget, runs a waiting
    // main-thread step and finishes the completed operations.
    void Step();
    void CompleteAll();
    bool HasPendingWork();
    bool IsPerformingOperation();
    // Returns holding the loading lock, so that no operation runs until UnlockLoading.
    void LockLoading();
    void UnlockLoading();
    // Ends the thread; operations still queued never run: their continuations are cleaned up.
    // A later Step starts the thread again.
    void Stop();
    // The loading thread's priority (0, 1, 2 or 4), which also sets the integration budget.
    void SetLoadingPriority(int priority);
    int GetLoadingPriority() const;
    // Integration budget in seconds for the current priority.
    double GetIntegrationTimeLimit() const;

    // Resumes and releases the operations the loading thread finished.
    void ProcessCompleted();
    // Under the queue lock: the highest priority, the earliest queued on ties; it becomes the
    // current operation and leaves the queue. Null for an empty queue.
    PreloadManagerOperation* SelectNextOperation();

private:
    static void* ThreadMain(void* self);
    void Run();
    // Main thread: Step until done() answers true (asked once per round), sleeping between steps
    // until the loading side reports something when there is nothing to integrate.
    template<class Done> void StepUntil(Done done);

    Thread m_Thread;
    // Notified when an operation is queued or the thread is asked to quit.
    EventCount m_WorkEvents;
    // From the start of Run to its end.
    std::atomic<bool> m_ThreadActive;
    Semaphore m_IntegrationSemaphore;
    Mutex m_QueueMutex;
    Mutex m_LoadingMutex;
    std::vector<PreloadManagerOperation*> m_Queue;
    std::vector<PreloadManagerOperation*> m_Completed;
    PreloadManagerOperation* m_Current;
    std::atomic<PreloadManagerOperation*> m_WaitingForMainThread;
    MonoDomain* m_Domain;
    std::atomic<bool> m_Quit;
};

// Created on first use.
PreloadManager& GetPreloadManager();
// Stop when the manager exists (player quit, script reload).
void StopPreloadManager();
// At player clean-up: stop, destroy and forget the manager.
void DestroyPreloadManager();
// The player loop's per-frame step: Update when the manager exists.
void UpdatePreloadManager();
// Fills the player loop's preloading step and the coroutine hooks of asynchronous operations.
void InstallPreloadManagerHooks();

// A new level operation, queued; the caller owns the returned reference.
PreloadLevelOperation* QueueLevelLoad(const std::string& levelPath, const std::string& sharedAssetsPath, int levelIndex, int loadingMode,
                                      bool mustCompleteNextFrame);
// A new collection of unused assets, queued; the caller owns the returned reference.
UnloadUnusedAssetsOperation* QueueUnloadUnusedAssets();
