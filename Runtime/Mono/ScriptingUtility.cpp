/*
 * Converts native objects, strings, arrays and types to their managed counterparts and back, and
 * reports script exceptions. A wrapper and its object are tied both ways: the wrapper holds the
 * instance ID and native pointer, the object holds a handle to the wrapper.
 * SetScriptingWrapperClass has to find the offsets of those two fields first; until then object
 * conversions give null. New wrappers come from the allocators published by the script manager.
 * Exceptions go through managed text extraction, removal of entry wrapper frames and managed
 * post-processing before they reach the log.
 */
#include "Runtime/Mono/ScriptingUtility.h"

#include <stdlib.h>
#include <string.h>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/BaseClasses/ScriptingWrapperHooks.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Word.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Field offsets of the wrapper base class VornaEngine.Object; 0 until its assembly is loaded.
MonoClass* s_WrapperClass = NULL;
int s_InstanceIDOffset = 0;
int s_NativePointerOffset = 0;

// Longest string, in UTF-16 units, that MonoStringToStdString tries to copy without the runtime's
// converter.
const size_t kDirectCopyLength = 256;

// Holds the instance ID map lock for a scope, so early returns release it too. Copying is disabled
// because a copy would unlock a second time.
class InstanceIDLock
{
public:
    InstanceIDLock() { LockInstanceIDMap(); }
    ~InstanceIDLock() { UnlockInstanceIDMap(); }
    InstanceIDLock(const InstanceIDLock&) = delete;
    InstanceIDLock& operator=(const InstanceIDLock&) = delete;
};

// Valid only while s_WrapperClass is set: with the offset still 0 this would address the object's
// header instead of a field.
SInt32& InstanceIDField(MonoObject* wrapper)
{
    return *reinterpret_cast<SInt32*>(reinterpret_cast<char*>(wrapper) + s_InstanceIDOffset);
}

void*& NativePointerField(MonoObject* wrapper)
{
    return *reinterpret_cast<void**>(reinterpret_cast<char*>(wrapper) + s_NativePointerOffset);
}

bool IsEngineWrapper(MonoObject* object)
{
    return object != NULL && s_WrapperClass != NULL && mono_object_isinst(object, s_WrapperClass) != NULL;
}

// Offsets of the first instance fields of the class, its bases' fields first.
std::vector<int> GetFirstInstanceFieldOffsets(MonoClass* klass, size_t count)
{
    std::vector<int> offsets;
    // Mono counts field offsets of a reference type from the start of the object, header included,
    // so they can be added straight to the object pointer. The list is shorter than count when the
    // class has too few fields, which callers check.
    for (MonoClassField* field : GetFirstInstanceFields(klass, count))
        offsets.push_back((int)mono_field_get_offset(field));
    return offsets;
}

bool IsOutsideProject(const std::string& file, const std::string& currentDirectory)
{
    // A relative path counts as inside the project. An absolute one does so when it begins with
    // currentDirectory.
    return IsAbsoluteFilePath(file) && file.compare(0, currentDirectory.size(), currentDirectory) != 0;
}

UInt32 NewStrongHandle(ScriptingObjectPtr wrapper)
{
    // The second argument pins the object: the collector neither frees nor moves it while the
    // handle exists. 0 stands for no handle, and the other handle functions accept it.
    return IsScriptRuntimeRunning() ? mono_gchandle_new(wrapper, true) : 0;
}

UInt32 NewWeakHandle(ScriptingObjectPtr wrapper)
{
    // The weak handle tracks resurrection, so it still gives the target while the finalizer runs
    // and until the memory is reclaimed.
    return IsScriptRuntimeRunning() ? mono_gchandle_new_weakref(wrapper, true) : 0;
}

ScriptingObjectPtr GetHandleTarget(UInt32 handle)
{
    return handle != 0 && IsScriptRuntimeRunning() ? mono_gchandle_get_target(handle) : NULL;
}

void FreeHandle(UInt32 handle)
{
    if (handle != 0 && IsScriptRuntimeRunning())
        mono_gchandle_free(handle);
}

void ClearNativePointer(ScriptingObjectPtr wrapper)
{
    if (wrapper != NULL && s_WrapperClass != NULL && IsScriptRuntimeRunning())
        NativePointerField(wrapper) = NULL;
}
} // namespace

void InstallScriptingWrapperHooks()
{
    // The hooks are matched to the members of the structure by position, so this order must follow
    // its declaration.
    ScriptingWrapperHooks hooks = { NewStrongHandle, NewWeakHandle, GetHandleTarget, FreeHandle, ClearNativePointer };
    SetScriptingWrapperHooks(&hooks);
}

// Has to run with the loaded base class before wrappers can be made. The managed class must
// declare the instance ID as its first instance field and the native pointer as its second, since
// they are found by position, not by name.
void SetScriptingWrapperClass(MonoClass* objectClass)
{
    std::vector<int> offsets;
    if (objectClass != NULL)
        offsets = GetFirstInstanceFieldOffsets(objectClass, 2);
    // A null class or one with fewer than two fields resets all three values together, so a set
    // s_WrapperClass implies usable offsets.
    if (offsets.size() < 2)
    {
        s_WrapperClass = NULL;
        s_InstanceIDOffset = s_NativePointerOffset = 0;
        return;
    }
    s_WrapperClass = objectClass;
    s_InstanceIDOffset = offsets[0];
    s_NativePointerOffset = offsets[1];
}

// Returns the attached wrapper if there is one, else makes one from the allocator of the object's
// class. Null comes back for a null object, a class without an allocator, or a script behaviour
// that has no instance yet.
MonoObject* ObjectToScriptingObject(Object* object)
{
    if (object == NULL)
        return NULL;
    MonoObject* cached = object->GetCachedScriptingObject();
    if (cached != NULL)
        return cached;
    int classID = object->GetClassID();
    // A script behaviour's wrapper is its script instance, made by the behaviour itself.
    if (classID == ClassID(MonoBehaviour) || classID < 0 || classID >= gScriptingClassTableSize || gClassIDToScriptingAllocator == NULL)
        return NULL;
    MonoVTable* allocator = gClassIDToScriptingAllocator[classID];
    if (allocator == NULL || s_WrapperClass == NULL)
        return NULL;
    // Only allocates; no managed constructor runs, so the two link fields are filled in by
    // AttachScriptingWrapper.
    MonoObject* wrapper = mono_object_new_alloc_specific(allocator);
    if (wrapper == NULL)
        return NULL;
    return AttachScriptingWrapper(wrapper, object);
}

// Returns the wrapper that ends up attached, which need not be the one passed in; callers must go
// on with the result.
MonoObject* AttachScriptingWrapper(MonoObject* wrapper, Object* object)
{
    InstanceIDLock lock;
    // Checked again under the lock: two threads may both have found no wrapper and allocated one.
    // The second gets the first's wrapper, and its own is left unattached for the collector.
    MonoObject* existing = object->GetCachedScriptingObject();
    if (existing != NULL)
        return existing;
    if (s_WrapperClass == NULL)
        return NULL;
    InstanceIDField(wrapper) = object->GetInstanceID();
    NativePointerField(wrapper) = object;
    // The fields are filled before the wrapper is cached, because the unlocked lookup in
    // ObjectToScriptingObject can hand it out from here on.
    object->SetCachedScriptingObject(wrapper);
    return wrapper;
}

// From here on the object no longer keeps its wrapper alive; only managed references do.
// RestoreScriptingWrapperIfAlive is the way back.
void ReleaseScriptingWrapperStrongly(Object& object)
{
    object.WeakenScriptingObjectHandle();
}

bool RestoreScriptingWrapperIfAlive(Object& object)
{
    // Fails when there is no surviving wrapper to hold strongly again; the caller then has to do
    // without the old one.
    if (!object.StrengthenScriptingObjectHandle())
        return false;
    // Points the surviving wrapper at this object's address again, as its native pointer may have
    // been cleared meanwhile.
    if (s_WrapperClass != NULL)
        NativePointerField(object.GetCachedScriptingObject()) = &object;
    return true;
}

Object* ScriptingWrapperToObjectOfClass(MonoObject* wrapper, int classID)
{
    if (wrapper == NULL || s_WrapperClass == NULL)
        return NULL;
    Object* object = static_cast<Object*>(NativePointerField(wrapper));
    // A cleared pointer doesn't mean the object is gone for good: the instance ID may still
    // resolve to one. The result isn't written back, so later calls resolve it again.
    if (object == NULL)
        object = PPtr<Object>(InstanceIDField(wrapper)).Resolve();
    // The class check keeps callers from casting to an unrelated type; a mismatch looks the same
    // to them as a missing object.
    if (object == NULL || !Object::IsDerivedFromClassID(object->GetClassID(), classID))
        return NULL;
    return object;
}

MonoObject* InstanceIDToScriptingObject(SInt32 instanceID)
{
    return ObjectToScriptingObject(PPtr<Object>(instanceID).Resolve());
}

MonoObject* InstanceIDToScriptingObjectThreaded(SInt32 instanceID, bool threaded)
{
    if (!threaded)
        return InstanceIDToScriptingObject(instanceID);
    // Off the main path the lookup goes through the thread-safe function instead of PPtr
    // resolution.
    return ObjectToScriptingObject(Object::InstanceIDToObjectThreadSafe(instanceID));
}

// A wrapper whose object no longer resolves counts as null, so it equals both a null reference and
// any other such wrapper. Live ones are equal when their instance IDs match, for example 42 and
// 42.
bool CompareBaseObjects(MonoObject* a, MonoObject* b)
{
    bool aNull = ScriptingWrapperToObject<Object>(a) == NULL;
    bool bNull = ScriptingWrapperToObject<Object>(b) == NULL;
    if (aNull || bNull)
        return aNull && bNull;
    return InstanceIDField(a) == InstanceIDField(b);
}

// Accepts any managed object, since the type is checked before the field is read; null and objects
// that aren't wrappers give 0.
SInt32 GetScriptingWrapperInstanceID(MonoObject* object)
{
    return IsEngineWrapper(object) ? InstanceIDField(object) : 0;
}

void* GetScriptingWrapperNativePointer(MonoObject* object)
{
    return IsEngineWrapper(object) ? NativePointerField(object) : NULL;
}

bool IsScriptingWrapperClass(MonoClass* klass)
{
    return klass != NULL && s_WrapperClass != NULL && mono_class_is_subclass_of(klass, s_WrapperClass, false);
}

// Unlike GetScriptingWrapperNativePointer, this skips the type check: the caller must already know
// that the object derives from the wrapper class, or unrelated memory is read.
void* GetWrapperNativePointerOfWrapperClass(MonoObject* wrapper)
{
    return wrapper != NULL && s_WrapperClass != NULL ? NativePointerField(wrapper) : NULL;
}

// Clears the wrapper's first instance field, which holds the record's address, so that scripts
// still holding the wrapper see null rather than freed memory. This must come before the handle is
// freed, while the target can still be reached.
TrackedReferenceBase::~TrackedReferenceBase()
{
    if (m_MonoObjectHandle == 0 || !IsScriptRuntimeRunning())
        return;
    MonoObject* wrapper = mono_gchandle_get_target(m_MonoObjectHandle);
    if (wrapper != NULL)
    {
        std::vector<int> offsets = GetFirstInstanceFieldOffsets(mono_object_get_class(wrapper), 1);
        if (!offsets.empty())
            *reinterpret_cast<void**>(reinterpret_cast<char*>(wrapper) + offsets[0]) = NULL;
    }
    mono_gchandle_free(m_MonoObjectHandle);
    m_MonoObjectHandle = 0;
}

// The handle made here is strong and pinned, so the wrapper lives as long as the record and
// repeated calls return the same one. klass is used only when a new wrapper is needed, and its
// first instance field must be the native pointer.
MonoObject* GetOrCreateTrackedWrapper(TrackedReferenceBase* record, MonoClass* klass)
{
    if (record->m_MonoObjectHandle != 0)
    {
        MonoObject* target = mono_gchandle_get_target(record->m_MonoObjectHandle);
        if (target != NULL)
            return target;
        // The handle has outlived its target, so it is released before a new one replaces it.
        mono_gchandle_free(record->m_MonoObjectHandle);
        record->m_MonoObjectHandle = 0;
    }
    if (klass == NULL)
        return NULL;
    std::vector<int> offsets = GetFirstInstanceFieldOffsets(klass, 1);
    if (offsets.empty())
        return NULL;
    MonoObject* wrapper = mono_object_new(mono_domain_get(), klass);
    if (wrapper == NULL)
        return NULL;
    record->m_MonoObjectHandle = mono_gchandle_new(wrapper, true);
    *reinterpret_cast<void**>(reinterpret_cast<char*>(wrapper) + offsets[0]) = record;
    return wrapper;
}

std::string MonoStringToStdString(MonoString* text)
{
    if (text == NULL)
        return std::string();
    size_t length = (size_t)mono_string_length(text);
    const mono_unichar2* units = mono_string_chars(text);
    if (length <= kDirectCopyLength)
    {
        // Units below 128 are the same single byte in UTF-8, so a short ASCII string can be
        // narrowed unit by unit without a runtime allocation. One unit such as 233 sends the whole
        // string to the converter.
        bool ascii = true;
        for (size_t i = 0; i < length && ascii; i++)
            ascii = units[i] < 128;
        if (ascii)
        {
            std::string result(length, '\0');
            for (size_t i = 0; i < length; i++)
                result[i] = (char)units[i];
            return result;
        }
    }
    char* utf8 = mono_string_to_utf8(text);
    if (utf8 == NULL)
        return std::string();
    std::string result(utf8);
    // The converter's buffer belongs to the runtime's allocator, so it is copied first and then
    // released with mono_free.
    mono_free(utf8);
    return result;
}

MonoString* MonoStringFromCString(const char* text)
{
    // The runtime would take malformed UTF-8 and make up characters for it.
    MonoString* result = text != NULL && IsValidUTF8(text) ? mono_string_new_wrapper(text) : NULL;
    // Null text, malformed text and a failed conversion all end as an empty managed string, so
    // scripts don't get null here.
    if (result == NULL)
        result = mono_string_new(mono_domain_get(), "");
    return result;
}

MonoString* ScriptingStringFromBytes(const char* bytes, size_t length)
{
    // The bytes need not be zero-terminated, so they are copied to gain a terminator. A zero byte
    // inside them ends the text early.
    std::string copy(bytes != NULL ? bytes : "", bytes != NULL ? length : 0);
    return MonoStringFromCString(copy.c_str());
}

MonoArray* StringVectorToScriptingArray(const std::vector<std::string>& strings)
{
    MonoArray* array = mono_array_new(mono_domain_get(), mono_get_string_class(), strings.size());
    // References are stored through mono_array_setref because the collector has to be told of each
    // write into a managed array.
    for (size_t i = 0; i < strings.size(); i++)
        mono_array_setref(array, i, MonoStringFromCString(strings[i].c_str()));
    return array;
}

int GetScriptingArrayLength(MonoArray* array)
{
    return array != NULL ? GetScriptingArrayLengthUnchecked(array) : 0;
}

// For callers that know the array isn't null; mono_array_length reads it directly.
int GetScriptingArrayLengthUnchecked(MonoArray* array)
{
    return (int)mono_array_length(array);
}

MonoArray* CreateScriptingArray2D(MonoClass* elementClass, size_t length0, size_t length1)
{
    uintptr_t lengths[] = { length0, length1 };
    // Makes a true rank-2 array (T[,]), not an array of arrays. The null last argument means that
    // both dimensions start at index 0.
    return mono_array_new_full(mono_domain_get(), mono_array_class_get(elementClass, 2), lengths, NULL);
}

MonoArray* CreateScriptingArray3D(MonoClass* elementClass, size_t length0, size_t length1, size_t length2)
{
    uintptr_t lengths[] = { length0, length1, length2 };
    return mono_array_new_full(mono_domain_get(), mono_array_class_get(elementClass, 3), lengths, NULL);
}

MonoArray* ObjectsToScriptingArray(const std::vector<Object*>& objects, MonoClass* elementClass)
{
    MonoArray* array = mono_array_new(mono_domain_get(), elementClass, objects.size());
    // A null object, or one that can't be given a wrapper, leaves a null element, so indices still
    // match the input.
    for (size_t i = 0; i < objects.size(); i++)
        mono_array_setref(array, i, ObjectToScriptingObject(objects[i]));
    return array;
}

MonoArray* ObjectsToScriptingArray(MonoObject* const* wrappers, size_t count, MonoClass* elementClass)
{
    MonoArray* array = mono_array_new(mono_domain_get(), elementClass, count);
    for (size_t i = 0; i < count; i++)
        mono_array_setref(array, i, wrappers[i]);
    return array;
}

bool ScriptingObjectIsTrue(MonoObject* object)
{
    // Only a boxed Boolean may be unboxed as one; null and values of other types, such as a boxed
    // integer 1, count as false.
    if (object == NULL || mono_object_get_class(object) != mono_get_boolean_class())
        return false;
    return *static_cast<MonoBoolean*>(mono_object_unbox(object)) != 0;
}

MonoClass* MonoClassFromSystemType(MonoReflectionType* type)
{
    return type != NULL ? mono_class_from_mono_type(mono_reflection_type_get_type(type)) : NULL;
}

MonoClassField* GetListItemsField(MonoType* type)
{
    if (type == NULL || mono_type_get_type(type) != MONO_TYPE_GENERICINST)
        return NULL;
    MonoClass* klass = mono_class_from_mono_type(type);
    // The name alone isn't enough, as another assembly could declare its own List`1; the class
    // must also come from the core library.
    if (klass == NULL || strcmp(mono_class_get_name(klass), "List`1") != 0 || mono_class_get_image(klass) != mono_get_corlib())
        return NULL;
    // The iterator carries the position between calls, so the first call skips one field and the
    // second returns the next. This relies on the declaration order in the core library's List
    // class.
    void* iterator = NULL;
    mono_class_get_fields(klass, &iterator);
    return mono_class_get_fields(klass, &iterator);
}

bool IsEngineApiClass(MonoClass* klass)
{
    MonoManager* manager = GetMonoManagerPtr();
    if (klass == NULL || manager == NULL || manager->GetImage(MonoManager::kEngineAssembly) == NULL)
        return false;
    if (mono_class_get_image(klass) != manager->GetImage(MonoManager::kEngineAssembly))
        return false;
    MonoClass* monoBehaviour = manager->GetCommonClasses().GetClass(CommonScriptingClasses::kMonoBehaviour);
    // Classes derived from MonoBehaviour are treated as scripts even when they live in the engine
    // assembly. If MonoBehaviour isn't known, the assembly alone decides.
    return monoBehaviour == NULL || !mono_class_is_subclass_of(klass, monoBehaviour, false);
}

// Climbs from the class to the nearest base that the engine knows by name. A script class Enemy
// outside the VornaEngine namespace that derives from MonoBehaviour is skipped itself and gives
// MonoBehaviour's ID. A chain with no match gives -1.
int ScriptingClassToClassID(MonoClass* klass)
{
    for (; klass != NULL; klass = mono_class_get_parent(klass))
    {
        if (strcmp(mono_class_get_namespace(klass), "VornaEngine") != 0)
            continue;
        const char* name = mono_class_get_name(klass);
        // Script objects are MonoBehaviour objects on the native side, so the search ends here
        // with that ID.
        if (strcmp(name, "ScriptableObject") == 0)
            return Object::StringToClassID("MonoBehaviour");
        int classID = Object::StringToClassID(name);
        if (classID != -1)
            return classID;
    }
    return -1;
}

// Reads frames of the form "(at Assets/A.cs:12)", giving "Assets/A.cs" and 12. The first frame
// wins unless it lies outside the project; then the first later frame with a relative path
// replaces it. With "/lib/X.cs:5" followed by "Assets/A.cs:12" the result is the second, and
// without that second frame it stays the first. No frame at all leaves an empty file and -1.
void ExtractFileAndLineFromStackTrace(const std::string& trace, const std::string& currentDirectory, std::string& file, int& line)
{
    file.clear();
    line = -1;
    bool first = true;
    size_t position = 0;
    for (;;)
    {
        size_t open = trace.find("(at ", position);
        if (open == std::string::npos)
            return;
        size_t colon = trace.find(':', open + 4);
        if (colon == std::string::npos)
            return;
        std::string frameFile = trace.substr(open + 4, colon - open - 4);
        // Slashes are unified before the path is compared with currentDirectory, which therefore
        // has to use forward slashes.
        for (size_t i = 0; i < frameFile.size(); i++)
        {
            if (frameFile[i] == '\\')
                frameFile[i] = '/';
        }
        int frameLine = atoi(trace.c_str() + colon + 1);
        position = colon;
        if (first)
        {
            file = frameFile;
            line = frameLine;
            if (!IsOutsideProject(frameFile, currentDirectory))
                return;
            first = false;
        }
        else if (!IsAbsoluteFilePath(frameFile))
        {
            file = frameFile;
            line = frameLine;
            return;
        }
    }
}

namespace
{
// A script method called through its compiled entry is caught in a wrapper whose frame would end
// the trace; that frame is the engine's call, not the script's, and is left out.
std::string WithoutEntryWrapperFrames(const std::string& trace)
{
    std::string kept;
    for (size_t start = 0; start < trace.size();)
    {
        size_t end = trace.find('\n', start);
        size_t next = end == std::string::npos ? trace.size() : end + 1;
        size_t wrapper = trace.find("(wrapper native-to-managed) ", start);
        // The search isn't limited to the current line, so a match at or beyond next belongs to a
        // later one and this line is kept, newline included.
        if (wrapper == std::string::npos || wrapper >= next)
            kept.append(trace, start, next - start);
        start = next;
    }
    return kept;
}
} // namespace

void LogScriptException(MonoException* exception, int contextInstanceID, const char* prefix)
{
    MonoManager* manager = GetMonoManagerPtr();
    MonoMethod* extract = manager != NULL ? manager->GetCommonClasses().GetMethod(CommonScriptingClasses::kExtractStringFromExceptionInternal) : NULL;
    MonoString* messageObject = NULL;
    MonoString* traceObject = NULL;
    if (extract != NULL)
    {
        // The two strings are by-reference parameters, so the addresses of the locals are passed
        // and the managed method fills them in.
        void* arguments[] = { exception, &messageObject, &traceObject };
        MonoObject* thrown = NULL;
        mono_runtime_invoke(extract, NULL, arguments, &thrown);
        if (thrown != NULL)
        {
            // Reported as a plain error rather than by calling this function again, which could
            // fail the same way without end.
            ErrorString(std::string("Couldn't extract exception string from exception (another exception of class '") +
                        mono_class_get_name(mono_object_get_class(thrown)) + "' was thrown while processing the stack trace)");
            return;
        }
    }

    std::string message = MonoStringToStdString(messageObject);
    if (prefix != NULL && prefix[0] != '\0')
        message = prefix + message;
    std::string trace = MonoStringToStdString(traceObject);
    std::string stripped = WithoutEntryWrapperFrames(trace);
    // Frames are only ever removed, so equal sizes mean nothing changed. Otherwise the managed
    // string is rebuilt too, because the post-processing below takes that one.
    if (stripped.size() != trace.size())
    {
        trace = stripped;
        traceObject = MonoStringFromCString(trace.c_str());
    }

    std::string file;
    int line = -1;
    std::string processed;
    // A trace that isn't empty can only have come from the extract method, so manager isn't null
    // here.
    if (!trace.empty())
    {
        MonoMethod* postprocess = manager->GetCommonClasses().GetMethod(CommonScriptingClasses::kPostprocessStacktrace);
        if (postprocess != NULL)
        {
            MonoBoolean strip = 1;
            void* arguments[] = { traceObject, &strip };
            MonoObject* thrown = NULL;
            MonoObject* result = mono_runtime_invoke(postprocess, NULL, arguments, &thrown);
            if (thrown != NULL)
                ConsolePrintf("Failed to postprocess stacktrace\n");
            else
                processed = MonoStringToStdString(reinterpret_cast<MonoString*>(result));
        }
        // Works on the processed trace: if post-processing is unavailable or throws, the file
        // stays empty and the line -1, while the raw trace still reaches the log.
        ExtractFileAndLineFromStackTrace(processed, GetCurrentDirectory(), file, line);
    }
    LogMessageCore(message.c_str(), processed.c_str(), trace.c_str(), 0, file.c_str(), line, kScriptingException, contextInstanceID, 0);
}

// Calls the parameterless instance constructor declared by the object's own class. Null means that
// nothing was thrown, which includes a null object and a class without such a constructor;
// otherwise the caller gets the exception and must deal with it.
MonoException* RunDefaultConstructor(MonoObject* object)
{
    if (object == NULL)
        return NULL;
    MonoClass* klass = mono_object_get_class(object);
    void* iterator = NULL;
    while (MonoMethod* method = mono_class_get_methods(klass, &iterator))
    {
        if (IsStaticMonoMethod(method) || strcmp(mono_method_get_name(method), ".ctor") != 0 || GetMonoMethodParameterCount(method) != 0)
            continue;
        MonoObject* exception = NULL;
        mono_runtime_invoke(method, object, NULL, &exception);
        return reinterpret_cast<MonoException*>(exception);
    }
    return NULL;
}

void RunDefaultConstructorLogged(MonoObject* object)
{
    MonoException* exception = RunDefaultConstructor(object);
    // The instance ID ties the log entry to the object; it is 0 when the object isn't an engine
    // wrapper.
    if (exception != NULL)
        LogScriptException(exception, GetScriptingWrapperInstanceID(object), "");
}
