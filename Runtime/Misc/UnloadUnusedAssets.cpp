/*
 * Frees loaded objects that nothing uses, by marking and sweeping. Marking starts at scene
 * objects, asset bundles, objects flagged as not saved and the managers, and follows native
 * references. The managed collector then shows which script wrappers are still held, and a second
 * traversal starts from those objects if script references count. The sweep deletes what lacks
 * kDone, under the persistent manager's and instance-ID locks. The phases share the mark bits
 * stored in the objects, so their order matters.
 */
#include "Runtime/Misc/UnloadUnusedAssets.h"

#include <chrono>
#include <map>
#include <vector>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/Serialize/TransferFunctions/RemapPPtrTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
using Vorna::Component;
using Vorna::GameObject;

// Collector marks in the objects' scratch bits.
enum
{
    // kReached is set as soon as an object is found and stops it being queued twice; kDone is set
    // once its references have been followed, and is what the sweep tests. The marks must fit in a
    // UInt8.
    kReached = 1 << 0,
    kDone = 1 << 1,
    kScriptInstanceLost = 1 << 2,
    kReferencedByManagedCode = 1 << 3,
    kReferencedByNativeCode = 1 << 4,
};

const int kDontSaveHideFlag = 4;
const char* const kBuiltinResourceFiles[] = { "library/vorna default resources", "library/vorna editor resources" };

bool HasMark(const Object& object, int mark)
{
    return (object.GetCollectorMarks() & mark) != 0;
}

void AddMark(Object& object, int mark)
{
    object.SetCollectorMarks((UInt8)(object.GetCollectorMarks() | mark));
}

bool HasDontSaveFlag(const Object& object)
{
    return (object.GetHideFlags() & kDontSaveHideFlag) != 0;
}

bool IsScriptBehaviour(const Object& object)
{
    return object.DerivesFromClassID(MonoBehaviour::GetClassIDStatic());
}

// Follows references through each object's reference-remapping transfer.
class GarbageCollector : public GenerateIDFunctor
{
public:
    // A leaf has no references worth following, so it is finished at once and never queued.
    // Callers test kReached first.
    void Mark(Object& object)
    {
        if (object.IsGarbageCollectionLeaf())
            AddMark(object, kReached | kDone);
        else
        {
            AddMark(object, kReached);
            m_Pending.push_back(&object);
        }
    }

    // Called for each reference the transfer meets. The ID is returned unchanged, so the remapping
    // pass serves only to visit references and alters none.
    SInt32 GenerateInstanceID(SInt32 instanceID, TransferMetaFlags) override
    {
        if (instanceID == 0)
            return instanceID;
        Object* object = InstanceIDToObject(instanceID);
        if (object != nullptr && !HasMark(*object, kReached))
            Mark(*object);
        return instanceID;
    }

    void MarkRoots(const std::vector<Object*>& roots)
    {
        for (Object* root : roots)
        {
            GameObject* gameObject = CastByClassID<GameObject>(root);
            if (gameObject != nullptr && !gameObject->IsPersistent())
            {
                // A scene game object is not traversed; its components are marked directly below
                // instead.
                AddMark(*gameObject, kReached | kDone);
                for (int i = 0; i < gameObject->GetComponentCount(); i++)
                {
                    Component* component = gameObject->GetComponentAtIndex(i);
                    if (component == nullptr || HasMark(*component, kReached))
                        continue;
                    // The Transform is finished without following its references. Other scene game
                    // objects in a hierarchy need no help from it, as each is a root in its own
                    // right.
                    if (component->GetClassID() == ClassID(Transform))
                        AddMark(*component, kReached | kDone);
                    else
                        Mark(*component);
                }
            }
            else if (!HasMark(*root, kReached))
                Mark(*root);
        }
    }

    // Works through an explicit stack, so long reference chains do not deepen the call stack. It
    // runs once after the roots and again after the managed pass, and the second run follows only
    // objects newly marked by then.
    void Traverse()
    {
        PPtrRemapTransfer transfer(0, false);
        transfer.SetGenerateIDFunctor(this);
        while (!m_Pending.empty())
        {
            Object* object = m_Pending.back();
            m_Pending.pop_back();
            object->TransferPPtrRemap(transfer);
            AddMark(*object, kDone);
        }
    }

private:
    std::vector<Object*> m_Pending;
};

class SweepLock
{
public:
    SweepLock() : m_Persistent(GetPersistentManagerPtr())
    {
        // The persistent manager's lock comes before the instance-ID lock.
        if (m_Persistent != nullptr)
            m_Persistent->Lock();
        LockInstanceIDMap();
    }
    // Releases in the reverse order, on the manager remembered at construction.
    ~SweepLock()
    {
        UnlockInstanceIDMap();
        if (m_Persistent != nullptr)
            m_Persistent->Unlock();
    }
    SweepLock(const SweepLock&) = delete;
    SweepLock& operator=(const SweepLock&) = delete;

private:
    PersistentManager* m_Persistent;
};

// Above 0 prints statistics, above 1 also names the objects. Without player settings it is 0.
int UnloadLogLevel()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr ? settings->debugUnloadMode : 0;
}

class Sweeper
{
public:
    explicit Sweeper(int logLevel) : m_LogLevel(logLevel), m_Destroyed(0) {}

    void Delete(Object& object)
    {
        // The name must be read before the object is gone.
        if (m_LogLevel > 1)
            ConsolePrintf("Unloading %s (%s)\n", object.GetName(), object.GetClassName().c_str());
        DeleteObject(&object);
        m_Destroyed++;
    }

    void DestroyGameObjectWithComponents(GameObject& gameObject)
    {
        // IDs are copied first so that the deleting loop does not walk a container that deletion
        // may change. Each ID is looked up again, because an earlier delete may have taken that
        // component too.
        std::vector<SInt32> components;
        for (int i = 0; i < gameObject.GetComponentCount(); i++)
            components.push_back(gameObject.GetComponentContainerInternal()[i].component.GetInstanceID());
        for (SInt32 id : components)
        {
            if (Object* component = InstanceIDToObject(id))
                Delete(*component);
        }
        Delete(gameObject);
    }

    int Destroyed() const { return m_Destroyed; }

private:
    int m_LogLevel;
    int m_Destroyed;
};

// Only persistent objects have a file to compare; the path is matched without regard to case.
bool IsBuiltinResource(PersistentManager* persistent, const Object& object)
{
    if (persistent == nullptr || !object.IsPersistent())
        return false;
    std::string path = persistent->PathNameOfInstanceID(object.GetInstanceID());
    for (const char* builtin : kBuiltinResourceFiles)
    {
        if (StrICmp(path.c_str(), builtin) == 0)
            return true;
    }
    return false;
}

void PrintStatistics()
{
    std::vector<Object*> live;
    Object::FindObjectsOfType(Object::GetClassIDStatic(), &live, true);
    std::map<std::string, int> classCounts;
    for (Object* object : live)
        classCounts[object->GetClassName()]++;
    ConsolePrintf("\n\nDumping class types:\n");
    for (const std::pair<const std::string, int>& entry : classCounts)
        ConsolePrintf("\tClass: %s Count: %d\n", entry.first.c_str(), entry.second);

    PersistentManager* persistent = GetPersistentManagerPtr();
    int managedOnly = 0, nativeOnly = 0, both = 0, scene = 0, builtin = 0, dontSave = 0;
    for (Object* object : live)
    {
        // The order of the tests decides the group, so each object is counted once: a built-in
        // resource that also has the DontSave flag counts as built-in.
        if (IsBuiltinResource(persistent, *object))
            builtin++;
        else if (HasDontSaveFlag(*object))
            dontSave++;
        else if (!object->IsPersistent())
            scene++;
        else
        {
            bool managed = HasMark(*object, kReferencedByManagedCode);
            bool native = HasMark(*object, kReferencedByNativeCode);
            if (managed && native)
                both++;
            else if (managed)
                managedOnly++;
            else
                nativeOnly++;
        }
    }
    ConsolePrintf("\n\n --- Resources.UnloadUnusedAssets overview\n");
    ConsolePrintf("Assets: %d (In memory because a script or component references it)\n", managedOnly + nativeOnly + both);
    ConsolePrintf("\tReferenced only by scripts: %d, only by native objects: %d, by both: %d\n", managedOnly, nativeOnly, both);
    ConsolePrintf("Scene Objects: %d (Does it increase? User probably called DontDestroyOnLoad) \n", scene);
    ConsolePrintf("Builtin resources: %d (Referenced by scene objects, they are never unloaded by design. Maximum 2-3 mb)\n", builtin);
    ConsolePrintf("Objects with HideFlags.DontSave: %d\n", dontSave);
}

void ClearCachedLayouts()
{
    if (MonoMethod* method = GetCommonMethod(CommonScriptingClasses::kClearCachedLayouts))
        CallStaticMonoMethod(method, nullptr);
}
} // namespace

void UnloadUnusedAssets(bool includeScriptReferences)
{
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const int logLevel = UnloadLogLevel();
    // This runs script code, so it comes before raw object pointers are gathered below.
    if (includeScriptReferences && IsScriptRuntimeRunning())
        ClearCachedLayouts();

    std::vector<Object*> live;
    Object::FindObjectsOfType(Object::GetClassIDStatic(), &live, true);
    std::vector<Object*> wrapped;
    // Game objects are kept by ID, since the sweep deletes some while it goes through this list.
    std::vector<SInt32> gameObjects;
    std::vector<Object*> roots;
    for (Object* object : live)
    {
        // Marks stay in the objects between runs, so old ones must go before any root is marked.
        object->SetCollectorMarks(0);
        if (object->GetCachedScriptingObject() != nullptr)
            wrapped.push_back(object);
        if (object->GetClassID() == GameObject::GetClassIDStatic())
        {
            gameObjects.push_back(object->GetInstanceID());
            // A persistent game object, such as a prefab, is not a root by itself. It survives
            // only if flagged or reached from elsewhere.
            if (!object->IsPersistent() || HasDontSaveFlag(*object))
                roots.push_back(object);
        }
        else if (object->GetClassID() == ClassID(AssetBundle) || HasDontSaveFlag(*object))
            roots.push_back(object);
    }
    for (int slot = 0; slot < ManagerTable::kManagerCount; slot++)
    {
        if (GameManager* manager = GetManager(slot))
            roots.push_back(manager);
    }

    GarbageCollector collector;
    collector.MarkRoots(roots);
    collector.Traverse();
    // Recorded before the managed pass, so that objects kept only by scripts are not counted as
    // natively referenced.
    for (Object* object : live)
    {
        if (HasMark(*object, kReached))
            AddMark(*object, kReferencedByNativeCode);
    }

    // The managed pass: wrappers that only their objects' handles keep alive are collected.
    std::vector<Object*> released;
    for (Object* object : wrapped)
    {
        // A behaviour already reached keeps its script instance and is not put to the test. Other
        // wrapped objects are tested even when reached, which lets the statistics tell "both" from
        // "native only".
        if (IsScriptBehaviour(*object) && HasMark(*object, kDone))
            continue;
        ReleaseScriptingWrapperStrongly(*object);
        released.push_back(object);
    }
    // Collects up to the oldest generation; a smaller collection could leave dead wrappers
    // standing and make their objects look used.
    if (IsScriptRuntimeRunning())
        mono_gc_collect(mono_gc_max_generation());
    for (Object* object : released)
    {
        // Must be called for each released object whatever the argument, since it also restores
        // the wrapper link. With includeScriptReferences false, an object held only by scripts is
        // noted here but not marked, and is still swept.
        if (RestoreScriptingWrapperIfAlive(*object))
        {
            AddMark(*object, kReferencedByManagedCode);
            if (includeScriptReferences && !HasMark(*object, kReached))
            {
                if (logLevel > 1)
                    ConsolePrintf("Mono references %s (%s)\n", object->GetName(), object->GetClassName().c_str());
                collector.Mark(*object);
            }
        }
        else if (IsScriptBehaviour(*object))
            AddMark(*object, kScriptInstanceLost);
    }
    collector.Traverse();

    Sweeper sweeper(logLevel);
    int liveAfter = 0;
    {
        SweepLock lock;
        // Unreached game objects go first, together with their components. That is why finding one
        // in the next pass is reported as an error.
        for (SInt32 id : gameObjects)
        {
            GameObject* gameObject = static_cast<GameObject*>(InstanceIDToObject(id));
            if (gameObject != nullptr && !HasMark(*gameObject, kDone))
                sweeper.DestroyGameObjectWithComponents(*gameObject);
        }

        // Listed afresh, because the pointers in live may refer to objects just deleted.
        std::vector<Object*> remaining;
        Object::FindObjectsOfType(Object::GetClassIDStatic(), &remaining, true);
        std::vector<SInt32> scriptAssets, reloads, unloads;
        for (Object* object : remaining)
        {
            const bool done = HasMark(*object, kDone);
            if (IsScriptBehaviour(*object))
            {
                MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(object);
                const bool attached = behaviour->GetGameObjectInstanceID() != 0;
                // An unattached, unreached behaviour goes here even if its instance was lost,
                // because the lost test comes second. An attached one with a lost instance is
                // reloaded whether reached or not.
                if (!attached && !done)
                    scriptAssets.push_back(object->GetInstanceID());
                else if (HasMark(*object, kScriptInstanceLost))
                {
                    // The new instance is made now, ahead of the reload from disk in the later
                    // loop.
                    if (attached)
                        behaviour->CreateScriptInstance();
                    reloads.push_back(object->GetInstanceID());
                }
                else if (!done)
                    unloads.push_back(object->GetInstanceID());
            }
            else if (!done)
            {
                if (object->GetClassID() == GameObject::GetClassIDStatic())
                    ErrorString("Marking game object for unloading BUG");
                else
                    unloads.push_back(object->GetInstanceID());
            }
        }

        for (SInt32 id : scriptAssets)
        {
            MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(InstanceIDToObject(id));
            // The behaviour is asked first and may refuse. The ID is looked up again afterwards,
            // so the object may disappear during that call.
            if (behaviour != nullptr && behaviour->WillUnloadScriptableObject())
            {
                if (Object* stillThere = InstanceIDToObject(id))
                    sweeper.Delete(*stillThere);
            }
        }
        for (SInt32 id : reloads)
        {
            MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(PPtr<Object>(id).Resolve());
            if (behaviour == nullptr)
                continue;
            // Only behaviours on a game object are reloaded; an unattached one whose instance was
            // lost is deleted.
            if (behaviour->GetGameObjectInstanceID() != 0)
            {
                if (PersistentManager* persistent = GetPersistentManagerPtr())
                    persistent->ReloadFromDisk(behaviour);
            }
            else
                sweeper.Delete(*behaviour);
        }
        for (SInt32 id : unloads)
        {
            Object* object = InstanceIDToObject(id);
            // Tested again at the last moment, as the steps above may have removed or changed the
            // object since its ID was listed.
            if (object != nullptr && !HasMark(*object, kDone) && !HasDontSaveFlag(*object))
                sweeper.Delete(*object);
        }

        // Printed after the deletes, so it describes the survivors, and relies on the marks this
        // run left in them.
        if (logLevel > 0)
            PrintStatistics();
        // Follows the deletes, which are what may leave a file without users.
        if (PersistentManager* persistent = GetPersistentManagerPtr())
            persistent->UnloadUnusedSerializedFiles();
        liveAfter = Object::FindObjectsOfType(Object::GetClassIDStatic(), nullptr, false);
    }

    // The time covers everything from clearing the layouts to printing the statistics.
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ConsolePrintf("\nUnloading %d unused Assets to reduce memory usage. Loaded Objects now: %d. Operation took %f ms.\n", sweeper.Destroyed(),
                  liveAfter, milliseconds);
}
