/*
 * Runs load operations on one background thread and finishes them on the main thread. Enqueue puts
 * an operation in the queue; the loading thread picks it, runs Perform and, if there is a
 * main-thread step, parks on a semaphore until Step has run IntegrateMainThread. The finished
 * operation then moves to the completed list, where ProcessCompleted resumes its continuation and
 * drops the manager's reference. The queue, the completed list and the current operation share the
 * queue mutex, while the loading mutex is held for the whole run of one operation. The main thread
 * must keep stepping while it waits, since the loading thread may be waiting for it.
 */
#include "Runtime/Misc/PreloadManager.h"

#include <utility>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/Private/PreloadData.h"
#include "Runtime/Misc/UnloadUnusedAssets.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Persistence/PersistentManager.h"

namespace
{
const unsigned kPreloadThreadStackSize = 524288;

// Null until the first GetPreloadManager and again after DestroyPreloadManager.
PreloadManager* s_PreloadManager = nullptr;
LevelIntegrationHooks s_LevelIntegrationHooks = {};

// Wakes the main thread when it waits in CompleteAll, LockLoading or Stop.
void NotifyMainThread()
{
    if (PersistentManager* persistent = GetPersistentManagerPtr())
        persistent->GetLoadingEvents().Notify();
}

bool SkipsLevelManagers(int loadingMode)
{
    return loadingMode == PreloadLevelOperation::kLoadLevelAdditive || loadingMode == PreloadLevelOperation::kLoadLevelAdditiveWithoutCreator;
}
} // namespace

void SetLevelIntegrationHooks(const LevelIntegrationHooks& hooks)
{
    s_LevelIntegrationHooks = hooks;
}

const LevelIntegrationHooks& GetLevelIntegrationHooks()
{
    return s_LevelIntegrationHooks;
}

PreloadManagerOperation::PreloadManagerOperation()
    : m_Priority(0), m_Done(false), m_Progress(0.0f)
{
}

float PreloadManagerOperation::GetProgress()
{
    float progress;
    __atomic_load(&m_Progress, &progress, __ATOMIC_RELAXED);
    return progress;
}

void PreloadManagerOperation::SetProgress(float progress)
{
    // The progress is a plain float because LoadProgress writes through a pointer to it, so atomic
    // access is made here and in GetProgress. Relaxed order is enough for a value that publishes
    // no other data.
    __atomic_store(&m_Progress, &progress, __ATOMIC_RELAXED);
}

void PreloadManagerOperation::Complete(float progress)
{
    SetProgress(progress);
    // The release store pairs with the acquire load in IsDone: a thread that sees the operation
    // done also sees the final progress and the results written before it.
    m_Done.store(true, std::memory_order_release);
}

PreloadLevelOperation::PreloadLevelOperation(const std::string& levelPath, const std::string& sharedAssetsPath, int levelIndex,
                                             int loadingMode, bool mustCompleteNextFrame)
    : m_LevelIndex(levelIndex), m_LevelPath(levelPath), m_SharedAssetsPath(sharedAssetsPath), m_LoadingMode(loadingMode),
      m_MustCompleteNextFrame(mustCompleteNextFrame)
{
}

void PreloadLevelOperation::ReadPreloadData()
{
    SInt32 instanceID = GetPersistentManager().InstanceIDForPathAndPathID(m_SharedAssetsPath, 1);
    PreloadData* preloadData = CastByClassID<PreloadData>(Object::InstanceIDToObjectThreadSafe(instanceID));
    // Without a PreloadData object the list given through SetPreloadList stays as it was; it is
    // cleared only when there is a replacement.
    if (preloadData == nullptr)
        return;
    m_PreloadList.clear();
    m_PreloadList.reserve(preloadData->m_Assets.size());
    for (size_t i = 0; i < preloadData->m_Assets.size(); i++)
        m_PreloadList.push_back(preloadData->m_Assets[i].GetInstanceID());
}

// Loads in dependency order: the preload list, the shared-assets file, then the chosen objects of
// the level file. With a level path it stops at progress 0.9 and leaves completion to
// IntegrateMainThread.
void PreloadLevelOperation::Perform()
{
    PersistentManager& manager = GetPersistentManager();
    if (!m_SharedAssetsPath.empty())
        ReadPreloadData();

    std::vector<SInt32> loadList;
    // Indices into loadList, not IDs. If a level lists a plain object A, a level manager B, a
    // global manager C and a plain object D, then loadList is A, B, D and managerPositions holds
    // 1.
    std::vector<size_t> managerPositions;
    if (!m_LevelPath.empty())
    {
        std::vector<std::pair<SInt32, int> > objects;
        manager.ListLoadableObjects(m_LevelPath, objects);
        for (size_t i = 0; i < objects.size(); i++)
        {
            int classID = objects[i].second;
            // Global managers are not part of a level load, whatever the mode.
            if (Object::IsDerivedFromClassID(classID, GlobalGameManager::GetClassIDStatic()))
                continue;
            if (Object::IsDerivedFromClassID(classID, LevelGameManager::GetClassIDStatic()))
            {
                // An additive load keeps the managers of the scene already there; of the level's
                // own managers it takes only LightmapSettings.
                if (SkipsLevelManagers(m_LoadingMode) && classID != ClassID(LightmapSettings))
                    continue;
                managerPositions.push_back(loadList.size());
            }
            loadList.push_back(objects[i].first);
        }
    }

    LoadProgress progress(GetProgressTarget(), 0.9f, (float)(loadList.size() + m_PreloadList.size()));
    // The address of element 0 may not be taken in an empty vector, hence the null pointer with a
    // count of 0.
    manager.LoadObjectsOnLoadingThread(m_PreloadList.empty() ? nullptr : &m_PreloadList[0], (int)m_PreloadList.size(), &progress);

    if (m_LevelPath.empty())
    {
        manager.AllowIntegrationUntilDrained();
        // With an empty level path HasIntegrateMainThread answers false, so no later step would
        // set the done flag. It is set here, on the loading thread.
        Complete(1.0f);
        return;
    }

    if (!m_SharedAssetsPath.empty())
    {
        std::vector<SInt32> sharedObjects;
        manager.LoadWholeFileOnLoadingThread(m_SharedAssetsPath, nullptr, sharedObjects, -1, false, &progress);
    }
    manager.AllowIntegrationUntilDrained();
    m_LoadedObjects.clear();
    m_LevelManagers.clear();
    if (!loadList.empty())
    {
        // A level that cannot be read (it logged why) brings no objects rather than zero IDs.
        if (manager.LoadWholeFileOnLoadingThread(m_LevelPath, &loadList[0], m_LoadedObjects, (int)loadList.size(), true, &progress) != 0)
            m_LoadedObjects.clear();
        // Relies on the loaded IDs standing in the order of loadList. The second bound ends the
        // loop at once when a failed load has left the result empty.
        for (size_t i = 0; i < managerPositions.size() && managerPositions[i] < m_LoadedObjects.size(); i++)
            m_LevelManagers.push_back(m_LoadedObjects[managerPositions[i]]);
    }
    SetProgress(0.9f);
}

void PreloadLevelOperation::IntegrateMainThread()
{
    const LevelIntegrationHooks& hooks = GetLevelIntegrationHooks();
    // Step has uploaded textures already in this round, but integrating objects comes after that;
    // textures queued since then go up before the level is put in place.
    if (hooks.uploadQueuedTextures != nullptr)
        hooks.uploadQueuedTextures();
    switch (m_LoadingMode)
    {
    case kLoadLevel:
        if (hooks.loadLevel != nullptr)
            hooks.loadLevel(m_LevelIndex, m_LevelPath, m_LevelManagers);
        break;
    case kLoadFirstLevel:
        if (hooks.integrateFirstLevel != nullptr)
            hooks.integrateFirstLevel(m_LevelManagers);
        break;
    case kLoadLevelAdditive:
    case kLoadLevelAdditiveWithoutCreator:
        if (hooks.integrateAdditiveLevel != nullptr)
            hooks.integrateAdditiveLevel(m_LevelPath, m_LoadedObjects);
        break;
    default:
        break;
    }
    // Reached in every mode and also when a hook is null, so the operation is always reported
    // done.
    Complete(1.0f);
}

// Perform is empty, so all the work happens here, while the loading thread waits with the loading
// mutex held. No other operation can load objects during the collection.
void UnloadUnusedAssetsOperation::IntegrateMainThread()
{
    UnloadUnusedAssets(true);
    Complete(1.0f);
}

PreloadManager::PreloadManager()
    : m_ThreadActive(false), m_Current(nullptr), m_WaitingForMainThread(nullptr), m_Domain(nullptr), m_Quit(false)
{
    m_Thread.SetName("VornaPreload");
}

PreloadManager::~PreloadManager()
{
    Stop();
}

void PreloadManager::Enqueue(PreloadManagerOperation* operation)
{
    if (operation == nullptr)
        return;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        // The reference is taken before the loading thread can see the operation. ProcessCompleted
        // gives it back, or Stop does for an operation that never ran.
        operation->Retain();
        m_Queue.push_back(operation);
    }
    m_WorkEvents.Notify();
}

void* PreloadManager::ThreadMain(void* self)
{
    static_cast<PreloadManager*>(self)->Run();
    return nullptr;
}

void PreloadManager::Run()
{
    // Step stores the domain before it starts the thread. It is taken once and cleared; with a
    // null domain the thread runs unattached and skips the detach at the end.
    MonoDomain* domain = m_Domain;
    m_Domain = nullptr;
    bool attached = domain != nullptr && AttachCurrentThreadToMono(domain) != nullptr;

    while (!m_Quit.load())
    {
        // Read before the queue is looked at, so that an Enqueue or Stop arriving between that
        // look and Wait changes the count and the thread does not sleep through it.
        uint64_t seen = m_WorkEvents.Current();
        PreloadManagerOperation* operation = SelectNextOperation();
        if (operation == nullptr)
        {
            if (!m_Quit.load())
                m_WorkEvents.Wait(seen);
            continue;
        }

        // Held through Perform and the main-thread step. Whoever gets this mutex through
        // LockLoading therefore never finds an operation half done.
        m_LoadingMutex.Lock();
        operation->Perform();
        if (operation->HasIntegrateMainThread())
        {
            // The release store makes the results of Perform visible to the main thread, which
            // takes the pointer with an exchange in Step and signals the semaphore after its part.
            m_WaitingForMainThread.store(operation, std::memory_order_release);
            NotifyMainThread();
            m_IntegrationSemaphore.WaitForSignal();
        }
        {
            Mutex::AutoLock lock(m_QueueMutex);
            m_Completed.push_back(operation);
            // Cleared in the same locked section that adds the operation to the completed list, so
            // under the queue mutex it is seen either as current or as completed.
            m_Current = nullptr;
        }
        m_LoadingMutex.Unlock();
        NotifyMainThread();
    }

    if (attached)
        DetachCurrentThreadFromMono();
    // Stored before the notification, because Stop sleeps in StepUntil until it sees this flag
    // false.
    m_ThreadActive.store(false);
    NotifyMainThread();
}

PreloadManagerOperation* PreloadManager::SelectNextOperation()
{
    Mutex::AutoLock lock(m_QueueMutex);
    if (m_Queue.empty())
        return nullptr;
    size_t best = 0;
    int bestPriority = m_Queue[0]->GetPriority();
    for (size_t i = 1; i < m_Queue.size(); i++)
    {
        int priority = m_Queue[i]->GetPriority();
        // The strict comparison keeps the earliest on ties: priorities 0, 2, 2 select index 1.
        // Each pick reads the priorities anew, so a change made while queued still counts.
        if (priority > bestPriority)
        {
            best = i;
            bestPriority = priority;
        }
    }
    PreloadManagerOperation* operation = m_Queue[best];
    m_Queue.erase(m_Queue.begin() + best);
    m_Current = operation;
    return operation;
}

// A higher loading priority also buys more main-thread time per step: kNormalPriority gives 0.010,
// that is 10 ms. Unlisted values get the 4 ms of kBelowNormalPriority.
double PreloadManager::GetIntegrationTimeLimit() const
{
    switch (GetLoadingPriority())
    {
    case kLowPriority:
        return 0.002;
    case kBelowNormalPriority:
        return 0.004;
    case kNormalPriority:
        return 0.010;
    case kHighPriority:
        return 0.050;
    default:
        return 0.004;
    }
}

void PreloadManager::Step()
{
    bool start;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        // The thread is started only once there is work. The quit test keeps the steps made inside
        // Stop from starting it again while operations are still queued.
        start = !m_Thread.IsRunning() && !m_Queue.empty() && !m_Quit.load();
    }
    if (start)
    {
        m_Domain = IsScriptRuntimeRunning() ? mono_domain_get() : nullptr;
        m_Thread.SetPriority(kBelowNormalPriority);
        // A thread that has ended on its own is joined before it is started again.
        m_Thread.WaitForExit(false);
        // Set before Run because the new thread clears it when it ends. Setting it afterwards
        // could overwrite that and leave Stop waiting for a thread that is gone.
        m_ThreadActive.store(true);
        m_Thread.Run(&PreloadManager::ThreadMain, this, kPreloadThreadStackSize);
        if (!m_Thread.IsRunning())
            m_ThreadActive.store(false);
    }

    const LevelIntegrationHooks& hooks = GetLevelIntegrationHooks();
    if (hooks.uploadQueuedTextures != nullptr)
        hooks.uploadQueuedTextures();

    GetPersistentManager().IntegrateQueuedObjects(GetIntegrationTimeLimit());

    // The exchange takes the pointer out, so each main-thread step runs once. The signal must
    // follow it, as it lets the loading thread go on to complete the operation.
    if (PreloadManagerOperation* waiting = m_WaitingForMainThread.exchange(nullptr, std::memory_order_acq_rel))
    {
        waiting->IntegrateMainThread();
        m_IntegrationSemaphore.Signal();
    }

    ProcessCompleted();
}

void PreloadManager::ProcessCompleted()
{
    std::vector<PreloadManagerOperation*> completed;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        // Swapped out so that continuations run without the queue mutex; one that queues another
        // operation needs that mutex in Enqueue.
        completed.swap(m_Completed);
    }
    for (size_t i = 0; i < completed.size(); i++)
    {
        completed[i]->InvokeCoroutine();
        completed[i]->Release();
    }
}

void PreloadManager::Update()
{
    bool mustComplete = false;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        for (size_t i = 0; i < m_Queue.size() && !mustComplete; i++)
            mustComplete = m_Queue[i]->MustCompleteNextFrame();
        if (m_Current != nullptr && m_Current->MustCompleteNextFrame())
            mustComplete = true;
    }
    // One such operation makes this call finish the whole queue, not just that operation.
    if (mustComplete)
        CompleteAll();
    else
        Step();
}

template<class Done>
void PreloadManager::StepUntil(Done done)
{
    for (;;)
    {
        // Taken before the test: whatever changes after it wakes the wait below.
        EventCount& events = GetPersistentManager().GetLoadingEvents();
        uint64_t seen = events.Current();
        // Must return straight away on true: for LockLoading the test itself acquires the mutex.
        if (done())
            return;
        Step();
        // Sleeps only when nothing is left to integrate. Objects left over when the time budget
        // ran out are taken up by the next round at once.
        if (!GetPersistentManager().HasIntegrableObjects())
            events.Wait(seen);
    }
}

void PreloadManager::CompleteAll()
{
    StepUntil([this] { return !HasPendingWork(); });
}

bool PreloadManager::HasPendingWork()
{
    // The mutex is still held shortly after the current operation is cleared, so this test covers
    // the end of an operation, and m_Current covers the gap between selection and locking.
    if (m_LoadingMutex.IsLocked())
        return true;
    Mutex::AutoLock lock(m_QueueMutex);
    return m_Current != nullptr || !m_Queue.empty();
}

bool PreloadManager::IsPerformingOperation()
{
    Mutex::AutoLock lock(m_QueueMutex);
    return m_Current != nullptr;
}

void PreloadManager::LockLoading()
{
    // A blocking lock could deadlock: the loading thread may hold the mutex while it waits for
    // this thread to run IntegrateMainThread.
    StepUntil([this] { return m_LoadingMutex.TryLock(); });
}

void PreloadManager::UnlockLoading()
{
    m_LoadingMutex.Unlock();
}

void PreloadManager::Stop()
{
    // Set before the notification, so that the woken thread finds it. An operation already running
    // is finished first, which is why the wait below keeps stepping.
    m_Quit.store(true);
    m_WorkEvents.Notify();
    if (m_ThreadActive.load())
        StepUntil([this] { return !m_ThreadActive.load(); });
    m_Thread.WaitForExit(false);
    ProcessCompleted();

    std::vector<PreloadManagerOperation*> queued;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        queued.swap(m_Queue);
        m_Completed.clear();
    }
    // Outside the lock: a cleanup may queue again.
    for (size_t i = 0; i < queued.size(); i++)
    {
        queued[i]->CleanupCoroutine();
        queued[i]->Release();
    }
    m_Domain = nullptr;
    // Lets a later Step start the thread again.
    m_Quit.store(false);
}

void PreloadManager::SetLoadingPriority(int priority)
{
    m_Thread.SetPriority(static_cast<ThreadPriority>(priority));
}

int PreloadManager::GetLoadingPriority() const
{
    return m_Thread.GetPriority();
}

PreloadManager& GetPreloadManager()
{
    if (s_PreloadManager == nullptr)
    {
        s_PreloadManager = new PreloadManager();
        // Installed together with the creation, so a manager that exists is also updated by the
        // player loop.
        InstallPreloadManagerHooks();
    }
    return *s_PreloadManager;
}

void StopPreloadManager()
{
    if (s_PreloadManager != nullptr)
        s_PreloadManager->Stop();
}

void DestroyPreloadManager()
{
    if (s_PreloadManager == nullptr)
        return;
    // Stopped while the global pointer is still set, so that a continuation run by Stop reaches
    // this manager and does not create a second one.
    s_PreloadManager->Stop();
    delete s_PreloadManager;
    s_PreloadManager = nullptr;
}

void UpdatePreloadManager()
{
    // The player loop keeps this hook after the manager is destroyed, hence the test.
    if (s_PreloadManager != nullptr)
        s_PreloadManager->Update();
}

void InstallPreloadManagerHooks()
{
    GetPlayerLoopHooks().updatePreloading = &UpdatePreloadManager;
    InstallAsyncOperationCoroutineHooks();
}

PreloadLevelOperation* QueueLevelLoad(const std::string& levelPath, const std::string& sharedAssetsPath, int levelIndex, int loadingMode,
                                      bool mustCompleteNextFrame)
{
    PreloadLevelOperation* operation = new PreloadLevelOperation(levelPath, sharedAssetsPath, levelIndex, loadingMode, mustCompleteNextFrame);
    GetPreloadManager().Enqueue(operation);
    // The caller's reference is separate from the one taken by Enqueue, so the operation can still
    // be read after the manager has released it.
    return operation;
}

UnloadUnusedAssetsOperation* QueueUnloadUnusedAssets()
{
    UnloadUnusedAssetsOperation* operation = new UnloadUnusedAssetsOperation();
    GetPreloadManager().Enqueue(operation);
    return operation;
}
