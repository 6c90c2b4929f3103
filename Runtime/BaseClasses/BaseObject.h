#pragma once

#include <stddef.h>
#include <string>
#include <vector>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/BaseTypes.h"

class StreamWriteTransfer;
class StreamReadTransfer;
class PPtrRemapTransfer;
class TypeTreeTransfer;

// A managed wrapper object of the script runtime (Mono's MonoObject).
struct _MonoObject;
typedef struct _MonoObject* ScriptingObjectPtr;

// How CreateObjectByClassID and the class factories register a new object.
enum ObjectCreationMode
{
    // Entered in the instance-ID map under the instance-ID lock.
    CreateAndRegister = 0,
    // A given instance ID is stored but not entered; the caller enters it later.
    CreateWithoutRegistering = 1,
    // Entered in the map; the caller already holds the instance-ID lock.
    CreateLockHeld = 2,
};

// Bits of the argument of Object::AwakeAfterLoad.
enum AwakeFromLoadMode
{
    kDefaultAwakeFromLoad = 0,
    kDidLoadFromDisk = 1,
    kDidLoadThreaded = 2,
    kInstantiateOrCreateFromCodeAwakeFromLoad = 4,
    kActivateAwakeFromLoad = 8,
};

// Bob Jenkins' 32-bit integer mix over the instance ID taken as unsigned.
struct InstanceIDHash
{
    size_t operator()(SInt32 instanceID) const
    {
        UInt32 a = (UInt32)instanceID;
        a = (a + 0x7ED55D16u) + (a << 12);
        a = (a ^ 0xC761C23Cu) ^ (a >> 19);
        a = (a + 0x165667B1u) + (a << 5);
        a = (a + 0xD3A2646Cu) ^ (a << 9);
        a = (a + 0xFD7046C5u) + (a << 3);
        a = (a ^ 0xB55A4F09u) ^ (a >> 16);
        return a;
    }
};

// Root of every engine object: identity (instance ID), memory label, hide flags and the managed wrapper.
class Object
{
public:
    typedef Object* FactoryFunction(MemLabelId label, ObjectCreationMode mode);

    // One record per registered class.
    struct RTTI
    {
        RTTI* base;
        FactoryFunction* factory;
        int classID;
        std::string className;
        int size;
        bool isAbstract;
    };

    explicit Object(MemLabelId label);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Virtual operations in their fixed order; every registered class keeps it.
    virtual ~Object();
    virtual void AwakeAfterLoad(int awakeMode) {}
    virtual void ThreadAwake() {}
    virtual void CheckConsistency() {}
    virtual void Reset() {}
    virtual void ContextualReset() {}
    virtual const char* GetName() const { return ""; }
    virtual void SetName(const char* name) {}
    virtual void ClearAfterCopy() { m_HideFlagsAndMarks &= ~kHideFlagsMask; }
    virtual bool IsGarbageCollectionLeaf() const { return false; }
    virtual int GetClassID() const { return 0; }
    virtual void SetHideFlags(int flags) { m_HideFlagsAndMarks = (UInt16)((m_HideFlagsAndMarks & ~kHideFlagsMask) | (flags & kHideFlagsMask)); }
    virtual int GetRuntimeMemorySize() const { return 0; }
    virtual bool IsScriptInstance() const { return false; }
    virtual void TransferStreamWrite(StreamWriteTransfer& transfer) {}
    virtual void TransferStreamRead(StreamReadTransfer& transfer) {}
    virtual void TransferPPtrRemap(PPtrRemapTransfer& transfer) {}
    virtual void TransferTypeTree(TypeTreeTransfer& transfer) {}

    // Object has no serialized fields; derived transfer functions start with Super::Transfer.
    template<class TransferFunction> void Transfer(TransferFunction& transfer) {}

    SInt32 GetInstanceID() const { return m_InstanceID; }
    bool IsPersistent() const { return m_IsPersistent != 0; }
    void SetIsPersistent(bool persistent) { m_IsPersistent = persistent ? 1 : 0; }
    MemLabelId GetMemoryLabel() const { return m_MemLabel; }
    int GetHideFlags() const { return m_HideFlagsAndMarks & kHideFlagsMask; }
    // Scratch marks of the unused-object collector (bits 4-11 of the flag word).
    UInt8 GetCollectorMarks() const { return (UInt8)(m_HideFlagsAndMarks >> 4); }
    void SetCollectorMarks(UInt8 marks) { m_HideFlagsAndMarks = (UInt16)((m_HideFlagsAndMarks & kHideFlagsMask) | (marks << 4)); }

    // Managed wrapper: a pinned strong GC handle keeps it alive while it is attached.
    UInt32 GetGCHandle() const { return m_GCHandle; }
    ScriptingObjectPtr GetCachedScriptingObject() const { return m_ScriptingObject; }
    // Null detaches: clears the wrapper's native pointer and frees the handle.
    void SetCachedScriptingObject(ScriptingObjectPtr wrapper);
    // Switch the wrapper's handle to weak and back around a collection of the script runtime.
    void WeakenScriptingObjectHandle();
    bool StrengthenScriptingObjectHandle();

    // Registration and lookup. The instance-ID map is changed only on the main thread (always
    // under the lock), which reads it without the lock. Other threads' registrations and removals
    // are staged under the lock and folded in by the main thread before its next use of the map;
    // their lookups (the NoLock ones too) read the map and the staged changes under the lock,
    // which is recursive, so holders of it may call every function here.
    static Object* AllocateNewInstanceID(Object* object);
    static Object* AllocateNewInstanceIDNoLock(Object* object);
    static void RegisterInstanceID(Object* object);
    // Registers each object as RegisterInstanceIDNoLock does, under one hold of the lock. A caller
    // that holds the objects' IDs passes them, so that the objects' memory is not read.
    static void RegisterInstanceIDsNoLock(Object* const* objects, size_t count, const SInt32* instanceIDs = NULL);
    // Makes room in the map for this many more objects, so that a batch registers without the map
    // growing on the way. Only the main thread changes the map: elsewhere this does nothing.
    static void ReserveInstanceIDs(size_t count);
    static void RegisterInstanceIDNoLock(Object* object);
    static void ReserveLowInstanceIDs();
    static Object* InstanceIDToObjectNoLock(SInt32 instanceID);
    static Object* InstanceIDToObjectLocked(SInt32 instanceID);
    static Object* InstanceIDToObjectThreadSafe(SInt32 instanceID);
    static size_t GetInstanceIDMapBucketCount();

    static Object* CreateObjectByClassID(int classID, SInt32 instanceID, MemLabelId label, ObjectCreationMode mode);

    // Queries by class over the live objects (main thread).
    static int FindAllDerivedObjects(int classID, std::vector<SInt32>* out, bool sorted);
    static int FindObjectsOfType(int classID, std::vector<Object*>* out, bool sorted);

    // Class registry.
    static void RegisterClass(int classID, int baseClassID, const char* name, int size, FactoryFunction* factory, bool isAbstract);
    static void InitializeAllClasses();
    static void CallPostInitializeClasses();
    static void CleanupAllClasses();
    static RTTI* ClassIDToRTTI(int classID);
    // Registered with a factory and not abstract: an object of the class can be made.
    static bool IsCreatableClass(int classID);
    static const std::string& ClassIDToString(int classID);
    static int StringToClassID(const char* name);
    static int StringToClassID(const std::string& name) { return StringToClassID(name.c_str()); }
    static int GetSuperClassID(int classID);
    static void FindAllDerivedClasses(int baseClassID, std::vector<SInt32>& out, bool onlyNonAbstract);
    static bool IsDerivedFromClassID(int classID, int baseClassID)
    {
        unsigned count = (unsigned)ms_ClassCount;
        if ((unsigned)classID >= count || (unsigned)baseClassID >= count)
            return false;
        unsigned bit = (unsigned)classID * count + (unsigned)baseClassID;
        return (ms_IsDerivedFromBits[bit >> 5] >> (bit & 31)) & 1;
    }
    bool DerivesFromClassID(int baseClassID) const { return IsDerivedFromClassID(GetClassID(), baseClassID); }
    const std::string& GetClassName() const { return ClassIDToString(GetClassID()); }

    // What the registration macros ask of every class; Object is the abstract root.
    static int GetClassIDStatic() { return 0; }
    static const char* GetClassStringStatic() { return "Object"; }
    static bool IsAbstractStatic() { return true; }
    static void RegisterClassRecord();

protected:
    // After the attached wrapper changed or went (not from the destructor).
    virtual void ScriptingObjectChanged() {}

private:
    enum { kHideFlagsMask = 0xF };

    void DetachScriptingObject();
    // The map's life is tied to the class registry's initialisation and clean-up.
    static void CreateInstanceIDMapIfNeeded();
    static void DestroyInstanceIDMap();

    SInt32 m_InstanceID;
    UInt32 m_IsPersistent : 1;
    MemLabelId m_MemLabel;
    UInt16 m_HideFlagsAndMarks;
    UInt32 m_GCHandle;
    ScriptingObjectPtr m_ScriptingObject;

    static UInt32* ms_IsDerivedFromBits;
    static int ms_ClassCount;

    friend void DeleteObject(Object* object);
};

// The instance-ID map lookup without the lock (main thread).
inline Object* InstanceIDToObject(SInt32 instanceID) { return Object::InstanceIDToObjectNoLock(instanceID); }
bool IsObjectAvailable(SInt32 instanceID);
// Replaces every ID of the array that is in the map by 0.
void ClearLoadedInstanceIDs(SInt32* instanceIDs, int count);
void LockInstanceIDMap();
void UnlockInstanceIDMap();

// Runs the destructor and frees the storage under the object's own label; takes no lock.
void DeleteObject(Object* object);
void DeleteObjectLocked(Object* object);
// Detaches a persistent object from its file first.
void DestroySingleObject(Object* object);
void UnloadObject(SInt32 instanceID);

// The inside-physics-callback flag: while it is non-zero, immediate destruction refuses. Callers
// that raise it save the old value and put it back.
void SetInsidePhysicsCallback(int inside);
int IsInsidePhysicsCallback();
// The same flag as a bool (1 or 0).
void SetDisableImmediateDestruction(bool disable);
bool GetDisableImmediateDestruction();

typedef void ClassCallback();
void RegisterClassCallbacks(int classID, ClassCallback* initialize, ClassCallback* postInitialize, ClassCallback* cleanup);
void RegisterMaximumClassID(int count);

// The object when it is not null and its class derives from T's class, else null.
template<class T>
inline T* CastByClassID(Object* object)
{
    if (object != NULL && object->DerivesFromClassID(T::GetClassIDStatic()))
        return static_cast<T*>(object);
    return NULL;
}

template<class T>
inline const T* CastByClassID(const Object* object)
{
    if (object != NULL && object->DerivesFromClassID(T::GetClassIDStatic()))
        return static_cast<const T*>(object);
    return NULL;
}
