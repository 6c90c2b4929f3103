#pragma once

#include <stddef.h>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Mono/MonoTypes.h"

// Conversions between engine values and managed values, and script exceptions.

// Wrappers: the managed object of an engine object, made on first request and kept by a pinned
// handle; its first two fields are the instance ID and the native pointer.
MonoObject* ObjectToScriptingObject(Object* object);
// Under the instance-ID lock: binds the wrapper, or returns the one the object already has.
MonoObject* AttachScriptingWrapper(MonoObject* wrapper, Object* object);
// Around a collection of the script runtime: the wrapper is held weakly, then, when it survived,
// bound again (native pointer included). False when it was collected.
void ReleaseScriptingWrapperStrongly(Object& object);
bool RestoreScriptingWrapperIfAlive(Object& object);
// The engine object of a wrapper deriving from the class, or null.
Object* ScriptingWrapperToObjectOfClass(MonoObject* wrapper, int classID);
template<class T>
inline T* ScriptingWrapperToObject(MonoObject* wrapper)
{
    return static_cast<T*>(ScriptingWrapperToObjectOfClass(wrapper, T::GetClassIDStatic()));
}
MonoObject* InstanceIDToScriptingObject(SInt32 instanceID);
// Threaded: looked up under the instance-ID lock and read through the persistent manager.
MonoObject* InstanceIDToScriptingObjectThreaded(SInt32 instanceID, bool threaded);
// Managed equality of engine objects: a null or dead wrapper counts as null.
bool CompareBaseObjects(MonoObject* a, MonoObject* b);
// The instance-ID field of an engine-object wrapper; 0 for anything else.
SInt32 GetScriptingWrapperInstanceID(MonoObject* object);
// The native-pointer field of an engine-object wrapper; null for anything else.
void* GetScriptingWrapperNativePointer(MonoObject* object);
// Whether objects of the class are engine-object wrappers: an answer that holds for every
// instance, so callers that know the class can keep it and read the field directly.
bool IsScriptingWrapperClass(MonoClass* klass);
void* GetWrapperNativePointerOfWrapperClass(MonoObject* wrapper);

// An engine record that is not an Object but has a wrapper (animation states and events): the
// wrapper's first field points at the record. Destroying the record detaches the wrapper.
struct TrackedReferenceBase
{
    UInt32 m_MonoObjectHandle;

    TrackedReferenceBase() : m_MonoObjectHandle(0) {}
    ~TrackedReferenceBase();
    TrackedReferenceBase(const TrackedReferenceBase&) = delete;
    TrackedReferenceBase& operator=(const TrackedReferenceBase&) = delete;
};
MonoObject* GetOrCreateTrackedWrapper(TrackedReferenceBase* record, MonoClass* klass);

// Strings. Null gives the empty string; text that is not UTF-8 gives an empty managed string.
std::string MonoStringToStdString(MonoString* text);
inline std::string ScriptingStringToStdString(MonoString* text) { return MonoStringToStdString(text); }
MonoString* MonoStringFromCString(const char* text);
inline MonoString* ScriptingStringFromCString(const char* text) { return MonoStringFromCString(text); }
inline MonoString* ScriptingStringFromStdString(const std::string& text) { return MonoStringFromCString(text.c_str()); }
MonoString* ScriptingStringFromBytes(const char* bytes, size_t length);
MonoArray* StringVectorToScriptingArray(const std::vector<std::string>& strings);

// Arrays, booleans and types.
int GetScriptingArrayLength(MonoArray* array);
int GetScriptingArrayLengthUnchecked(MonoArray* array);
MonoArray* CreateScriptingArray2D(MonoClass* elementClass, size_t length0, size_t length1);
MonoArray* CreateScriptingArray3D(MonoClass* elementClass, size_t length0, size_t length1, size_t length2);
MonoArray* ObjectsToScriptingArray(const std::vector<Object*>& objects, MonoClass* elementClass);
// From wrappers already made; they must be held by pinned handles while this runs.
MonoArray* ObjectsToScriptingArray(MonoObject* const* wrappers, size_t count, MonoClass* elementClass);
bool ScriptingObjectIsTrue(MonoObject* object);
MonoClass* MonoClassFromSystemType(MonoReflectionType* type);
inline MonoClass* ScriptingClassFromSystemType(MonoReflectionType* type) { return MonoClassFromSystemType(type); }
// The item array field of the core library's List`1 instance types; null for other types.
MonoClassField* GetListItemsField(MonoType* type);
// In the engine API assembly and not a script behaviour class.
bool IsEngineApiClass(MonoClass* klass);
// The engine class ID of the nearest VornaEngine class of the class chain, or -1.
int ScriptingClassToClassID(MonoClass* klass);

// Exceptions: one Exception log entry with the script stack trace and its file and line.
void LogScriptException(MonoException* exception, int contextInstanceID, const char* prefix);
// File and line of the first "(at file:line)" frame, or of the first relative one after it
// when the first is absolute outside the current directory; empty and -1 without a frame.
void ExtractFileAndLineFromStackTrace(const std::string& trace, const std::string& currentDirectory, std::string& file, int& line);
// Runs the parameterless constructor declared on the object's own class; gives its exception.
MonoException* RunDefaultConstructor(MonoObject* object);
void RunDefaultConstructorLogged(MonoObject* object);

// Script host plumbing: the wrapper handle calls for the object model, and the wrapper base
// class whose first two fields are written.
void InstallScriptingWrapperHooks();
void SetScriptingWrapperClass(MonoClass* objectClass);
