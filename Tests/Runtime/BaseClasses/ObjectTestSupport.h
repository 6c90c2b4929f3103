#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/EditorExtension.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/ScriptingWrapperHooks.h"
#include "Runtime/Serialize/PersistentManagerHooks.h"

// Registers the engine-core classes (and whatever the test binary adds) once and initialises the
// registry with the player's class count.
inline void InitializeTestClassRegistry(void (*registerTestClasses)() = nullptr)
{
    // The function is inline, so the whole test binary shares this flag. The first caller decides
    // which extra classes are registered; a callback passed by a later call is ignored.
    static bool s_Done = false;
    if (s_Done)
        return;
    // Set before the work starts, so a nested call from the callback returns at once.
    s_Done = true;
    RegisterMaximumClassID(221);
    RegisterClass_GameManager();
    RegisterClass_GlobalGameManager();
    RegisterClass_LevelGameManager();
    RegisterClass_EditorExtension();
    RegisterClass_NamedObject();
    if (registerTestClasses)
        registerTestClasses();
    // Comes last, so that the classes added by the callback are initialised together with the core
    // ones.
    Object::InitializeAllClasses();
}

// Managed wrappers without a script runtime: a wrapper is a record with a native pointer field;
// handles are numbers, and a collected wrapper leaves its weak handles without target.
class FakeScriptingHost
{
public:
    struct Wrapper
    {
        // 1 marks a field nobody has touched. It differs from the null that ClearNative writes, so
        // a test can tell the two apart, and it must not be dereferenced.
        Object* nativePointer = reinterpret_cast<Object*>(1);
        // Set by a test to play the garbage collector. Weak handles then lose their target, while
        // strong ones still return it.
        bool collected = false;
    };

    FakeScriptingHost()
    {
        Current() = this;
        ScriptingWrapperHooks hooks = { NewStrong, NewWeak, GetTarget, Free, ClearNative };
        SetScriptingWrapperHooks(&hooks);
    }
    ~FakeScriptingHost()
    {
        // The hooks go first and the pointer second, so no hook can run with a null host.
        SetScriptingWrapperHooks(nullptr);
        Current() = nullptr;
    }

    static ScriptingObjectPtr AsScriptingObject(Wrapper& wrapper) { return reinterpret_cast<ScriptingObjectPtr>(&wrapper); }
    size_t LiveStrongHandles() const { return Count(true); }
    size_t LiveWeakHandles() const { return Count(false); }
    bool IsLive(UInt32 handle) const { return m_Handles.count(handle) != 0; }
    bool IsStrong(UInt32 handle) const { return IsLive(handle) && m_Handles.at(handle).strong; }

private:
    struct Handle
    {
        Wrapper* target;
        bool strong;
    };

    // Returning a reference to a local static gives the header one assignable pointer without a
    // separate definition elsewhere.
    static FakeScriptingHost*& Current()
    {
        static FakeScriptingHost* s_Current = nullptr;
        return s_Current;
    }
    size_t Count(bool strong) const
    {
        size_t count = 0;
        for (const auto& entry : m_Handles)
            count += entry.second.strong == strong;
        return count;
    }
    static UInt32 Add(ScriptingObjectPtr wrapper, bool strong)
    {
        FakeScriptingHost* host = Current();
        // Increments before use, so the first handle is 1 and 0 is left free. Numbers are not
        // reused after a free: release handle 1 and the next is 2, which keeps a stale handle
        // recognisable.
        UInt32 handle = ++host->m_NextHandle;
        host->m_Handles[handle] = Handle{ reinterpret_cast<Wrapper*>(wrapper), strong };
        return handle;
    }
    static UInt32 NewStrong(ScriptingObjectPtr wrapper) { return Add(wrapper, true); }
    static UInt32 NewWeak(ScriptingObjectPtr wrapper) { return Add(wrapper, false); }
    static ScriptingObjectPtr GetTarget(UInt32 handle)
    {
        auto i = Current()->m_Handles.find(handle);
        if (i == Current()->m_Handles.end())
        {
            // Using a freed handle fails the running test but returns null, so the test can go on
            // to its other checks.
            ADD_FAILURE() << "target of a freed handle " << handle;
            return nullptr;
        }
        // A weak handle to a collected wrapper gives null but keeps its entry, so it still has to
        // be freed and still counts as live.
        if (!i->second.strong && i->second.target->collected)
            return nullptr;
        return AsScriptingObject(*i->second.target);
    }
    static void Free(UInt32 handle)
    {
        // Nothing erased means that the handle was released before or was never issued.
        if (Current()->m_Handles.erase(handle) == 0)
            ADD_FAILURE() << "handle " << handle << " freed twice";
    }
    static void ClearNative(ScriptingObjectPtr wrapper) { reinterpret_cast<Wrapper*>(wrapper)->nativePointer = nullptr; }

    std::map<UInt32, Handle> m_Handles;
    UInt32 m_NextHandle = 0;
};

// A persistent manager stand-in: records the calls and serves the objects it is given.
class FakePersistentManager
{
public:
    FakePersistentManager()
    {
        Current() = this;
        PersistentManagerHooks hooks = { LoadOnDemand, CanLoad, ReadThreaded, DropPersistence, FileRefToID, IDToFileRef };
        SetPersistentManagerHooks(&hooks);
    }
    ~FakePersistentManager()
    {
        SetPersistentManagerHooks(nullptr);
        Current() = nullptr;
    }

    // Served on demand: the object is registered under its ID when it is first asked for.
    std::map<SInt32, Object*> onDisk;
    // Counts requests, including those that find nothing. Being atomic, the counters can be raised
    // from more than one thread.
    std::atomic<int> loadCount{ 0 };
    std::atomic<int> threadedReadCount{ 0 };
    std::vector<std::pair<SInt32, int> > dropped;
    // (file ID, path ID) <-> instance ID, in both directions.
    std::map<std::pair<int, int>, SInt32> fileRefs;

private:
    static FakePersistentManager*& Current()
    {
        static FakePersistentManager* s_Current = nullptr;
        return s_Current;
    }
    static Object* Serve(SInt32 id)
    {
        auto i = Current()->onDisk.find(id);
        if (i == Current()->onDisk.end())
            return nullptr;
        Object* object = i->second;
        // The entry is removed as the object is registered, so a second request for the ID gets
        // null here. Callers are expected to find the object among the registered ones by then.
        Current()->onDisk.erase(i);
        Object::RegisterInstanceID(object);
        return object;
    }
    static Object* LoadOnDemand(int id)
    {
        Current()->loadCount++;
        return Serve(id);
    }
    static Object* ReadThreaded(int id)
    {
        Current()->threadedReadCount++;
        auto i = Current()->onDisk.find(id);
        // Unlike Serve, this neither registers the object nor removes the entry, so the same ID
        // can be read again.
        return i != Current()->onDisk.end() ? i->second : nullptr;
    }
    static bool CanLoad(int id) { return Current()->onDisk.count(id) != 0; }
    static void DropPersistence(int id, int mode) { Current()->dropped.push_back(std::make_pair(id, mode)); }
    static int FileRefToID(int fileID, int pathID)
    {
        auto i = Current()->fileRefs.find(std::make_pair(fileID, pathID));
        // 0 stands for no object, as a null reference does.
        return i != Current()->fileRefs.end() ? i->second : 0;
    }
    static void IDToFileRef(int id, int& fileID, int& pathID)
    {
        fileID = pathID = 0;
        // A linear search from value to key. Unknown IDs leave 0 and 0, and if two entries share
        // an ID the one with the greater key wins, because the loop runs to the end.
        for (const auto& entry : Current()->fileRefs)
        {
            if (entry.second == id)
            {
                fileID = entry.first.first;
                pathID = entry.first.second;
            }
        }
    }
};

// Creates an object of a registered class and destroys it at the end of the scope.
template<class T>
class ScopedObject
{
public:
    // Asks for ID 0, which leaves the choice of a real ID to the creation call; tests read it back
    // with GetInstanceID.
    ScopedObject() : m_Object(static_cast<T*>(Object::CreateObjectByClassID(T::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister))) {}
    // Takes over an existing object, which is then destroyed at the end of the scope like a
    // created one.
    explicit ScopedObject(T* object) : m_Object(object) {}
    ~ScopedObject() { DestroySingleObject(m_Object); }
    // Two guards for one object would destroy it twice.
    ScopedObject(const ScopedObject&) = delete;
    ScopedObject& operator=(const ScopedObject&) = delete;

    T* operator->() const { return m_Object; }
    T& operator*() const { return *m_Object; }
    T* get() const { return m_Object; }
    // Hands ownership to the caller. The destructor later passes null to DestroySingleObject.
    T* release()
    {
        T* object = m_Object;
        m_Object = nullptr;
        return object;
    }

private:
    T* m_Object;
};
