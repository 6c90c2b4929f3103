/*
 * Starts the engine, fills the manager table, integrates loaded levels and takes everything down
 * again. InitializeEngine comes first, since the manager functions need the class registry and the
 * slot table it sets up. Global managers are then read from a data file, and each level load
 * resolves its managers before its objects awake. The manager table and the hook table are the
 * state shared by these steps; subsystems take part through the hooks. CleanupEngine undoes the
 * start-up and clears both flags, so that the engine can start again.
 */
#include "Runtime/Misc/EngineSetup.h"

#include <algorithm>
#include <map>
#include <stdio.h>

#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/InstanceIDLookup.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Persistence/LoadedObjectAwakeQueue.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/Serialize/PersistentManagerHooks.h"
#include "Runtime/Threads/JobScheduler.h"
#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const char* const kEngineVersion = "3.5.7f6";
const char* const kMainDataName = "mainData";
const int kDontSaveFlag = 4;
// The slots PreloadGlobalManagers reads, in this order.
const int kPreloadedSlots[] = { ManagerTable::kPlayerSettings, ManagerTable::kInputManager, ManagerTable::kBuildSettings,
                                ManagerTable::kRenderManager, ManagerTable::kQualitySettings };

EngineSetupHooks s_EngineSetupHooks = {};
// Guards the one-time work of InitializeEngineGraphics until CleanupEngine clears it.
bool s_GraphicsInitialized = false;
// The registry stays set up between a failed start and the next one; classes are registered once per set-up.
bool s_EngineInitialized = false;

void RunSetupHook(void (*hook)())
{
    if (hook != NULL)
        hook();
}

bool IsDontSave(const Object& object)
{
    return (object.GetHideFlags() & kDontSaveFlag) != 0;
}

// Takes IDs and not pointers, because destroying one object may destroy others of the list; those
// resolve to null at their turn and are skipped.
void DestroyEach(const std::vector<SInt32>& instanceIDs)
{
    for (SInt32 instanceID : instanceIDs)
    {
        if (Object* object = InstanceIDToObject(instanceID))
            DestroyObjectImmediate(object);
    }
}

// A class listed before it is built has no factory: its slot counts as one whose class is not
// registered, so nothing is loaded, default-made or reported missing for it.
void ForgetSlotsWithoutFactory()
{
    ManagerTable& table = GetManagerTable();
    for (int slot = 0; slot < ManagerTable::kManagerCount; slot++)
    {
        Object::RTTI* rtti = table.managerClassIDs[slot] != -1 ? Object::ClassIDToRTTI(table.managerClassIDs[slot]) : NULL;
        // -1 is the value the loading and resolving loops test to pass over a slot.
        if (rtti == NULL || rtti->factory == NULL)
            table.managerClassIDs[slot] = -1;
    }
}

// Why the manager of the slot was not found at its file ID of the file.
std::string DescribeMissingManager(const std::string& path, int slot, int slotClass, const Object* found)
{
    // The causes are tried from the outside in: the file could not be opened, the object has the
    // wrong class, the file has no such object, or the object is there but unreadable. An open
    // failure must come first, or it would be reported as a missing object.
    std::string reason = GetPersistentManager().GetOpenFailure(path);
    if (!reason.empty())
        return reason;
    const std::string& expected = Object::ClassIDToString(slotClass);
    if (found != NULL)
        return Format("the object at file ID %d is a %s, not a %s", slot + 1, found->GetClassName().c_str(), expected.c_str());
    const int fileClass = GetPersistentManager().ClassIDForPathAndPathID(path, slot + 1);
    if (fileClass == -1)
        return Format("it holds no %s (no object at file ID %d)", expected.c_str(), slot + 1);
    return Format("its %s at file ID %d can not be read (stored as class ID %d)", expected.c_str(), slot + 1, fileClass);
}

void CollectGameManagers(std::vector<Object*>& out)
{
    Object::FindObjectsOfType(GameManager::GetClassIDStatic(), &out, true);
}

// The common end of IntegrateLoadedLevel and IntegrateFirstLevel; an additive load does not run
// it. Each manager is optional. Physics awakes before the delayed calls run, so those calls find
// it ready.
void IntegrationTail()
{
    if (GameManager* physics = GetManager(ManagerTable::kPhysicsManager))
        physics->AwakeAfterLoad(kDefaultAwakeFromLoad);
    if (DelayedCallManager* calls = GetDelayedCallManagerPtr())
        calls->Update(DelayedCallAfterLevelLoad);
    if (QualitySettings* quality = GetQualitySettingsPtr())
        quality->ApplySettings(-1, false);
}

void CollectManagedGarbage()
{
    // Asking for the highest generation makes this a full collection. Mono may only be called
    // while the script runtime is up.
    if (IsScriptRuntimeRunning())
        mono_gc_collect(mono_gc_max_generation());
}

// The live objects of the class that pass the test, in instance-ID order.
template<class Predicate>
std::vector<SInt32> LiveObjectsWhere(int classID, Predicate passes)
{
    // The pointers are used only within this call. Callers get IDs, which stay usable for a lookup
    // after some of the objects are deleted.
    std::vector<Object*> live;
    Object::FindObjectsOfType(classID, &live, true);
    std::vector<SInt32> ids;
    for (Object* object : live)
    {
        if (passes(*object))
            ids.push_back(object->GetInstanceID());
    }
    return ids;
}

// Deletes the objects of the list that are still alive (the instance-ID lock is held).
void DeleteEach(const std::vector<SInt32>& instanceIDs)
{
    for (SInt32 instanceID : instanceIDs)
    {
        if (Object* object = InstanceIDToObject(instanceID))
            DeleteObject(object);
    }
}

// True when a lightmap settings object was among the objects.
bool IntegrateLevelObjectsSeeingLightmaps(const std::string& levelPath)
{
    PersistentManager& persistent = GetPersistentManager();
    LoadedObjectAwakeQueue queue;
    // The queued objects move to a local queue, which can still be searched after they have
    // awoken.
    persistent.TakeQueuedObjects(queue);
    if (!levelPath.empty() && !persistent.IsStreamLoaded(levelPath))
        persistent.CloseStream(levelPath);
    persistent.AwakeTakenObjects(queue);
    // The group may hold other classes too, so each item's class is tested. The class recorded in
    // the item is used, not the object, which its own awake may have removed.
    for (const LoadedObjectAwakeQueue::Item& item : queue.GetGroup(LoadedObjectAwakeQueue::GroupOfClass(ClassID(LightmapSettings))))
    {
        if (Object::IsDerivedFromClassID(item.classID, ClassID(LightmapSettings)))
            return true;
    }
    return false;
}
} // namespace

EngineSetupHooks& GetEngineSetupHooks()
{
    return s_EngineSetupHooks;
}

void ResetEngineSetupHooks()
{
    s_EngineSetupHooks = EngineSetupHooks();
}

bool InitializeEngine()
{
    if (!s_EngineInitialized)
    {
        // The order matters: classes are registered before they are initialized, and
        // ForgetSlotsWithoutFactory needs both the registry and the filled manager table.
        GetMemoryManager().ThreadInitialize(MemoryManager::kMainThreadStackSize);
        Thread::mainThreadId = Thread::GetCurrentThreadID();
        RegisterAllClasses();
        Object::InitializeAllClasses();
        Vorna::GameObject::InitializeMessageIdentifiers();
        InitializeManagerTable();
        ForgetSlotsWithoutFactory();
        RegisterDefaultTagsAndLayers();
        s_EngineInitialized = true;
    }

    // Outside the one-time block: these hooks run at each call, also when the registry is already
    // set up.
    RunSetupHook(s_EngineSetupHooks.createRenderBufferManager);
    RunSetupHook(s_EngineSetupHooks.createScreenManager);
    RunSetupHook(s_EngineSetupHooks.createGUIEventManager);
    RunSetupHook(s_EngineSetupHooks.createGUIClipState);
    return true;
}

bool InitializeEngineGraphics()
{
    // A second call must stop here, or it would create the job scheduler and run the hooks again.
    if (s_GraphicsInitialized)
        return true;
    ConsolePrintf("Initialize engine version: %s\n", kEngineVersion);
    CreateJobScheduler();
    RunSetupHook(s_EngineSetupHooks.initializeShaderSystem);
    Object::CallPostInitializeClasses();
    Vorna::GameObject::InitializeMessageHandlers();
    RunSetupHook(s_EngineSetupHooks.initializeBuiltinResources);
    RunSetupHook(s_EngineSetupHooks.ensureDefaultShader);
    s_GraphicsInitialized = true;
    return true;
}

// Stops at the first slot that fails and returns its text; slots filled before it stay filled. A
// slot without a class is skipped.
std::string PreloadGlobalManagers(const std::string& path)
{
    for (int slot : kPreloadedSlots)
    {
        int slotClass = GetManagerTable().managerClassIDs[slot];
        if (slotClass == -1)
            continue;
        // File IDs start at 1 and slots at 0, so the manager of slot 0 is the object at file ID 1.
        SInt32 instanceID = GetPersistentManager().InstanceIDForPathAndPathID(path, slot + 1);
        Object* object = PPtr<Object>(instanceID).Resolve();
        // The class test also protects the cast to GameManager below.
        if (object == NULL || !object->DerivesFromClassID(slotClass))
        {
            PrintDataFileProblem(GetPersistentManager().ResolvePath(path), DescribeMissingManager(path, slot, slotClass, object));
            return Format("Could not preload global game manager #%i", slot);
        }
        SetManager(slot, static_cast<GameManager*>(object));
    }
    return std::string();
}

// Fills each global slot in one of three ways: null when the slot has no class, the file's object
// when the file stores a global manager at that file ID, and a default instance otherwise. An
// object of the wrong class, or one that can not be read, ends the load with an error text.
std::string PlayerLoadGlobalManagers(const std::string& path)
{
    for (int slot = 0; slot < ManagerTable::kGlobalManagerCount; slot++)
    {
        int slotClass = GetManagerTable().managerClassIDs[slot];
        int fileClass = GetPersistentManager().ClassIDForPathAndPathID(path, slot + 1);
        GameManager* manager = NULL;
        if (slotClass == -1)
            manager = NULL;
        else if (Object::IsDerivedFromClassID(fileClass, GlobalGameManager::GetClassIDStatic()))
        {
            SInt32 instanceID = GetPersistentManager().InstanceIDForPathAndPathID(path, slot + 1);
            Object* object = PPtr<Object>(instanceID).Resolve();
            if (object == NULL || !object->DerivesFromClassID(slotClass))
            {
                PrintDataFileProblem(GetPersistentManager().ResolvePath(path), DescribeMissingManager(path, slot, slotClass, object));
                return Format("Could not load global game manager #%i\n", slot);
            }
            manager = static_cast<GameManager*>(object);
        }
        else
            manager = static_cast<GameManager*>(CreateDefaultManager(slotClass));
        SetManager(slot, manager);
    }

    // Rebuilds the table from the live objects, which checks that each global class has exactly
    // one instance. The low instance IDs are reserved only when this finds nothing wrong.
    std::string findings = ResolveGlobalManagers();
    if (!findings.empty())
        return Format("PlayerLoadGlobalManagers: %s\n", findings.c_str());
    GetPersistentManager().ReserveLowInstanceIDs();
    return std::string();
}

std::string ResolveGlobalManagers()
{
    std::vector<Object*> managers;
    CollectGameManagers(managers);
    std::string findings;
    for (int slot = 0; slot < ManagerTable::kManagerCount; slot++)
    {
        // Cleared first, so a slot without exactly one match ends up null: two live instances of a
        // class fill nothing.
        SetManager(slot, NULL);
        int slotClass = GetManagerTable().managerClassIDs[slot];
        if (slotClass == -1)
            continue;
        GameManager* found = NULL;
        int count = 0;
        for (Object* object : managers)
        {
            if (object->DerivesFromClassID(slotClass))
            {
                found = static_cast<GameManager*>(object);
                count++;
            }
        }
        if (count == 1)
            SetManager(slot, found);
        else if (slot < ManagerTable::kGlobalManagerCount)
            findings += (count > 1 ? " Too many instances of " : " Missing ") + Object::ClassIDToString(slotClass);
    }
    return findings;
}

bool HasLoadFailure()
{
    return GetLoadFailureCount() > 0;
}

void PrintDataFileProblem(const std::string& path, const std::string& reason)
{
    // Flushing standard output first keeps earlier output ahead of this line when both streams go
    // to the same place.
    fflush(stdout);
    fprintf(stderr, "vorna-player: %s: %s\n", path.c_str(), reason.c_str());
    fflush(stderr);
}

Object* CreateDefaultManager(int classID)
{
    Object* object = Object::CreateObjectByClassID(classID, 0, kMemBaseObject, CreateAndRegister);
    if (object == NULL)
        return NULL;
    // Reset comes before the awake call, which then sees default values where a loaded manager
    // would have the stored ones. Null is returned when the class can not be created.
    object->Reset();
    object->AwakeAfterLoad(kDefaultAwakeFromLoad);
    object->SetName(Object::ClassIDToString(classID).c_str());
    return object;
}

void ResolveLevelManagers(const std::vector<SInt32>& levelManagers)
{
    // Resolving brings listed managers into memory before the live ones are collected below. One
    // that fails is logged, and its slot is then treated like any other.
    for (SInt32 instanceID : levelManagers)
    {
        if (CastByClassID<GameManager>(PPtr<Object>(instanceID).Resolve()) == NULL)
            ErrorString("manager == NULL");
    }

    std::vector<Object*> managers;
    CollectGameManagers(managers);
    std::map<int, std::vector<GameManager*> > byClass;
    // Grouped by exact class, where ResolveGlobalManagers also accepts an object of a derived
    // class.
    for (Object* object : managers)
        byClass[object->GetClassID()].push_back(static_cast<GameManager*>(object));

    // Goes over the global slots as well, so the whole table is set anew at each call.
    for (int slot = 0; slot < ManagerTable::kManagerCount; slot++)
    {
        SetManager(slot, NULL);
        int slotClass = GetManagerTable().managerClassIDs[slot];
        if (slotClass == -1)
            continue;
        std::map<int, std::vector<GameManager*> >::iterator found = byClass.find(slotClass);
        if (found == byClass.end() || found->second.empty())
        {
            // No live instance: a default one is made, and the slot stays null only if that fails.
            SetManager(slot, static_cast<GameManager*>(CreateDefaultManager(slotClass)));
            continue;
        }
        if (found->second.size() > 1)
            ErrorString("Multiple managers are loaded of type: " + Object::ClassIDToString(slotClass));
        // The last loaded one (highest instance ID) wins.
        SetManager(slot, found->second.back());
    }
}

void CollectSceneGameObjects(std::vector<SInt32>& out)
{
    out = LiveObjectsWhere(Vorna::GameObject::GetClassIDStatic(), [](Object& object) { return !object.IsPersistent() && !IsDontSave(object); });
}

void CollectLevelGameManagers(std::vector<SInt32>& out)
{
    out.clear();
    for (int slot = 0; slot < ManagerTable::kManagerCount; slot++)
    {
        GameManager* manager = GetManager(slot);
        // Global managers are left out, so a caller that destroys this list keeps them.
        if (manager != NULL && manager->DerivesFromClassID(LevelGameManager::GetClassIDStatic()))
            out.push_back(manager->GetInstanceID());
    }
}

void IntegrateLevelObjects(const std::string& levelPath)
{
    IntegrateLevelObjectsSeeingLightmaps(levelPath);
}

void DestroyWorld()
{
    // The culler is flushed while the scene objects still exist. Game objects go before the level
    // managers, which their destruction may still look up, and the physics world is rebuilt once
    // both are gone.
    RunSetupHook(s_EngineSetupHooks.flushCuller);
    std::vector<SInt32> ids;
    CollectSceneGameObjects(ids);
    DestroyEach(ids);
    // Replaces the list of game objects, since the function clears its output first.
    CollectLevelGameManagers(ids);
    DestroyEach(ids);
    if (GameManager* physics = GetManager(ManagerTable::kPhysicsManager))
        physics->RebuildWorld();
}

void IntegrateLoadedLevel(const std::string& levelPath, const std::vector<SInt32>& levelManagers)
{
    RunSetupHook(s_EngineSetupHooks.resetInput);
    // The manager slots are set before the level's objects awake, so that code run by the awake
    // finds the managers of the new level.
    ResolveLevelManagers(levelManagers);
    IntegrateLevelObjects(levelPath);
    if (s_EngineSetupHooks.unloadUnusedAssets != NULL)
        s_EngineSetupHooks.unloadUnusedAssets(true);
    RunSetupHook(s_EngineSetupHooks.flushTextMeshes);
    RunSetupHook(s_EngineSetupHooks.releaseRenderTextureSurfaces);
    RunSetupHook(s_EngineSetupHooks.invalidateDeviceState);
    CollectManagedGarbage();
    TimeManager* time = GetTimeManagerPtr();
    // A time step below 0.0001 skips the particles: 0.02 advances them, 0 does not.
    if (time != NULL && time->GetDeltaTime() >= 0.0001f && s_EngineSetupHooks.advanceParticles != NULL)
        s_EngineSetupHooks.advanceParticles(time->GetDeltaTime());
    RunSetupHook(s_EngineSetupHooks.processChangedTransforms);
    IntegrationTail();
}

void IntegrateFirstLevel(const std::vector<SInt32>& levelManagers)
{
    RunSetupHook(s_EngineSetupHooks.resetInput);
    std::vector<SInt32> defaults;
    // The level managers now in the slots go first. If they stayed, a class that the first level
    // brings too would have two instances, and ResolveLevelManagers would log an error for it.
    CollectLevelGameManagers(defaults);
    DestroyEach(defaults);
    ResolveLevelManagers(levelManagers);
    PersistentManager& persistent = GetPersistentManager();
    persistent.IntegrateAllQueuedObjects();
    if (!persistent.IsStreamLoaded(kMainDataName))
        persistent.CloseStream(kMainDataName);
    IntegrationTail();
}

void IntegrateAdditiveLevel(const std::string& levelPath, const std::vector<SInt32>& loadedObjects)
{
    // A level's objects all come through its integration: without a lightmap settings object
    // among them there is nothing to merge, and no need to look up every loaded object.
    if (IntegrateLevelObjectsSeeingLightmaps(levelPath))
        MergeAdditiveLightmaps(loadedObjects);
}

void MergeAdditiveLightmaps(const std::vector<SInt32>& loadedObjects)
{
    const size_t kBatch = 32;
    Object* found[kBatch];
    Object* loaded = NULL;
    // Looks for the first lightmap settings object in batches of up to 32 IDs, so 70 IDs are
    // looked up as 32, 32 and 6. The search ends with the batch that holds it.
    for (size_t start = 0; start < loadedObjects.size() && loaded == NULL; start += kBatch)
    {
        const size_t batch = std::min(loadedObjects.size() - start, kBatch);
        // The lookup takes no lock; the generation tells later whether the pointers it returned
        // still match the map.
        const UInt32 generation = InstanceIDsToObjectsNoLock(&loadedObjects[start], batch, found);
        for (size_t i = 0; i < batch; i++)
        {
            // Once the map changed, each ID is resolved afresh.
            Object* object = found[i] != NULL && InstanceIDMapUnchangedSince(generation) ? found[i] : PPtr<Object>(loadedObjects[start + i]).Resolve();
            if (object != NULL && object->DerivesFromClassID(ClassID(LightmapSettings)))
            {
                loaded = object;
                break;
            }
        }
    }
    if (loaded != NULL)
    {
        int count = s_EngineSetupHooks.getLightmapCount != NULL ? s_EngineSetupHooks.getLightmapCount(loaded) : 0;
        if (count > 0)
        {
            // The shift is the number of lightmaps the current settings hold, so it must be read
            // before the append. With 3 current and 2 loaded ones, the loaded indices 0 and 1
            // become 3 and 4; after the append the shift would wrongly be 5.
            ShiftLightmapIndices(loadedObjects);
            GameManager* current = GetManager(ManagerTable::kLightmapSettings);
            if (current != NULL && current != loaded && s_EngineSetupHooks.appendLightmaps != NULL)
                s_EngineSetupHooks.appendLightmaps(current, loaded);
        }
        // The loaded settings object is no longer needed once merged, and is destroyed even when
        // it held no lightmaps. It stays only if it is itself the manager in the slot.
        if (loaded != GetManager(ManagerTable::kLightmapSettings))
            DestroyObjectImmediate(loaded);
    }
}

void ShiftLightmapIndices(const std::vector<SInt32>& loadedObjects)
{
    GameManager* current = GetManager(ManagerTable::kLightmapSettings);
    int shift = current != NULL && s_EngineSetupHooks.getLightmapCount != NULL ? s_EngineSetupHooks.getLightmapCount(current) : 0;
    // Without current lightmaps the loaded indices are already right.
    if (shift == 0)
        return;
    // Looked up once for all objects; when it is null, no behaviour gets the message.
    Object* terrainScript = s_EngineSetupHooks.getBuiltinResource != NULL ? s_EngineSetupHooks.getBuiltinResource(MonoScript::GetClassIDStatic(), "Terrain") : NULL;
    for (SInt32 instanceID : loadedObjects)
    {
        Object* object = InstanceIDToObject(instanceID);
        if (object == NULL)
            continue;
        if (object->DerivesFromClassID(ClassID(Renderer)))
        {
            if (s_EngineSetupHooks.getRendererLightmapIndex == NULL || s_EngineSetupHooks.setRendererLightmapIndex == NULL)
                continue;
            // Reduced to its low byte, so an index of -1 is seen as 255. The values 254 and 255
            // are kept; with a shift of 3, index 1 becomes 4.
            int index = s_EngineSetupHooks.getRendererLightmapIndex(object) & 0xFF;
            if (index != 254 && index != 255)
                s_EngineSetupHooks.setRendererLightmapIndex(object, index + shift);
        }
        else if (object->DerivesFromClassID(MonoBehaviour::GetClassIDStatic()) && terrainScript != NULL &&
                 GetBehaviourScript(static_cast<Vorna::Component*>(object)) == terrainScript)
        {
            // A behaviour whose script is the built-in Terrain one gets the shift as message data
            // and has to apply it itself.
            MessageData data = MessageData::FromInt(shift);
            SendMessageToObject(*object, kShiftLightmapIndex, data);
        }
    }
}

// Empties memory in stages: scene objects, the other non-persistent game objects, everything that
// is no manager, the managers by slot, and last whatever is left. Managers go late because the
// deletion of other objects may still use them.
void CleanupAllObjects()
{
    const int gameObjectClass = Vorna::GameObject::GetClassIDStatic();
    const int managerClass = GameManager::GetClassIDStatic();
    std::vector<SInt32> sceneObjects;
    CollectSceneGameObjects(sceneObjects);
    DestroyEach(sceneObjects);
    // The first pass spared DontSave objects; this one takes them too, while persistent game
    // objects wait for the sweeps under the lock.
    DestroyEach(LiveObjectsWhere(gameObjectClass, [](Object& object) { return !object.IsPersistent(); }));
    RunSetupHook(s_EngineSetupHooks.destroyDefaultTransform);

    // Dropping the managers' persistence below takes the persistent manager's lock, which comes
    // before the instance-ID lock.
    PersistentManager* persistent = GetPersistentManagerPtr();
    if (persistent != NULL)
        persistent->Lock();
    LockInstanceIDMap();
    RunSetupHook(s_EngineSetupHooks.flushTextMeshes);
    RunSetupHook(s_EngineSetupHooks.releaseCachedRenderBuffers);
    RunSetupHook(s_EngineSetupHooks.clearGrabPassTexture);
    // Two sweeps: DontSave objects are kept through the first and go in the second.
    DeleteEach(LiveObjectsWhere(Object::GetClassIDStatic(),
                                [managerClass](Object& object) { return !object.DerivesFromClassID(managerClass) && !IsDontSave(object); }));
    DeleteEach(LiveObjectsWhere(Object::GetClassIDStatic(), [managerClass](Object& object) { return !object.DerivesFromClassID(managerClass); }));
    // From the highest slot down to 1. A manager in slot 0 outlives the others and goes in the
    // final sweep.
    for (int slot = ManagerTable::kManagerCount - 1; slot >= 1; slot--)
    {
        GameManager* manager = GetManager(slot);
        if (manager == NULL)
            continue;
        // Persistence is dropped before the deletion, through the hook when one is set and
        // otherwise by the object's own flag.
        if (GetPersistentManagerHooks().DropPersistence != NULL)
            GetPersistentManagerHooks().DropPersistence(manager->GetInstanceID(), 0);
        else
            manager->SetIsPersistent(false);
        DeleteObject(manager);
        SetManager(slot, NULL);
    }
    DeleteEach(LiveObjectsWhere(Object::GetClassIDStatic(), [](Object&) { return true; }));
    SetManager(ManagerTable::kPlayerSettings, NULL);
    RunSetupHook(s_EngineSetupHooks.waitForScreenshotThread);
    // The locks are released in the reverse of the order they were taken.
    UnlockInstanceIDMap();
    if (persistent != NULL)
        persistent->Unlock();

    // The counterpart of ThreadInitialize in InitializeEngine.
    GetMemoryManager().ThreadCleanup();
}

void CleanupEngine()
{
    // Does nothing unless InitializeEngine has run, so a repeated call is harmless.
    if (!s_EngineInitialized)
        return;
    RunSetupHook(s_EngineSetupHooks.finishRendering);
    RunSetupHook(s_EngineSetupHooks.flushTextMeshes);
    // Releases waiting for the main thread are carried out while the objects and classes still
    // exist.
    ProcessMainThreadReleases();
    CleanupAllObjects();
    // The message identifiers are static records registered once at load time, so their list is
    // kept for a later start in the same process.
    Object::CleanupAllClasses();
    // The shader system and the managers created by hooks go only after the objects, whose
    // deletion may still use them.
    RunSetupHook(s_EngineSetupHooks.cleanupShaderSystem);
    RunSetupHook(s_EngineSetupHooks.destroyRenderBufferManager);
    RunSetupHook(s_EngineSetupHooks.destroyGUIEventManager);
    DestroyJobScheduler();
    RunSetupHook(s_EngineSetupHooks.destroyGUIClipState);
    DestroyScreenManager();
    // With both flags cleared, the next start registers the classes again and creates a new job
    // scheduler.
    s_EngineInitialized = false;
    s_GraphicsInitialized = false;
}
