#pragma once

#include <stddef.h>
#include <type_traits>
#include <vector>

#include <mono/utils/mono-publib.h>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"

// What every native implementation of an internal call shares. A raiser sets the managed
// exception pending and returns; the binding then returns at once (any result is ignored), so its
// destructors run and the runtime throws when control is back in managed code.

// Booleans: any non-zero argument is true; results are exactly 0 or 1.
inline bool ScriptingBoolToBool(MonoBoolean value) { return value != 0; }
inline MonoBoolean BoolToScriptingBool(bool value) { return value ? 1 : 0; }

// System.NullReferenceException with an empty message: a null wrapper, a destroyed object and an
// object of another class look the same to scripts.
inline void RaiseNullExceptionObject(MonoObject* wrapper) { RaiseNullException(wrapper); }
// An exception class of the runtime's core library by namespace and name.
template<class... Arguments>
inline void RaiseManagedException(const char* nameSpace, const char* name, const char* format, Arguments... arguments)
{
    RaiseMonoException(nameSpace, name, format, arguments...);
}
template<class... Arguments>
inline void RaiseSystemException(const char* name, const char* format, Arguments... arguments)
{
    RaiseMonoException("System", name, format, arguments...);
}

// The engine object of class T behind the wrapper; null (with the exception pending) when the
// wrapper is null, its object destroyed or of another class.
template<class T>
inline T* ScriptingWrapperToObjectOrRaise(MonoObject* wrapper)
{
    T* object = ScriptingWrapperToObject<T>(wrapper);
    if (object == NULL)
        RaiseNullExceptionObject(wrapper);
    return object;
}

// Wrappers of engine values that are not objects (WWW, AsyncOperation, ...): their first field
// holds the native pointer, null after disposal.
void* GetValueWrapperPointer(MonoObject* wrapper);
void SetValueWrapperPointer(MonoObject* wrapper, void* pointer);
// The pointer; null (with System.NullReferenceException pending) for a null wrapper or pointer.
void* ScriptingWrapperToNativePtr(MonoObject* wrapper);

// The element storage of a managed array for reading in place; null for a null array or one
// whose elements are not sizeof(T) bytes.
void* GetScriptingArrayElements(MonoArray* array, size_t elementSize);
template<class T>
inline T* GetScriptingArrayStart(MonoArray* array)
{
    return static_cast<T*>(GetScriptingArrayElements(array, sizeof(T)));
}

// A new array of a value type without managed references, filled by one byte copy of count
// elements; a null data pointer gives an empty array. Null (logged) when the class's elements
// are not elementSize bytes.
MonoArray* CreateScriptingValueArray(const void* data, size_t count, size_t elementSize, MonoClass* elementClass);
template<class T>
inline MonoArray* CreateScriptingValueArray(const T* data, size_t count, MonoClass* elementClass)
{
    static_assert(std::is_trivially_copyable<T>::value, "value arrays are copied as bytes");
    return CreateScriptingValueArray(static_cast<const void*>(data), count, sizeof(T), elementClass);
}

// The same from elements that lie stride bytes apart in the source (a channel of interleaved
// vertex data): the i-th element is read at data + i * stride.
MonoArray* CreateScriptingValueArrayStrided(const void* data, size_t count, size_t stride, size_t elementSize, MonoClass* elementClass);
template<class T>
inline MonoArray* CreateScriptingValueArrayStrided(const T* data, size_t count, size_t stride, MonoClass* elementClass)
{
    static_assert(std::is_trivially_copyable<T>::value, "value arrays are copied as bytes");
    return CreateScriptingValueArrayStrided(static_cast<const void*>(data), count, stride, sizeof(T), elementClass);
}

// A new array of the objects' wrappers, in order; an object without a wrapper class gives null
// at its place. Null (logged) without an element class.
MonoArray* CreateScriptingObjectArray(Object* const* objects, size_t count, MonoClass* elementClass);
template<class T>
inline MonoArray* CreateScriptingObjectArray(const std::vector<T*>& objects, MonoClass* elementClass)
{
    static_assert(std::is_base_of<Object, T>::value, "wrappers are made of engine objects");
    std::vector<Object*> base(objects.begin(), objects.end());
    return CreateScriptingObjectArray(base.data(), base.size(), elementClass);
}
inline MonoArray* CreateScriptingObjectArray(const std::vector<Object*>& objects, MonoClass* elementClass)
{
    return CreateScriptingObjectArray(objects.data(), objects.size(), elementClass);
}
inline MonoArray* CreateScriptingObjectArray(const dynamic_array<Object*>& objects, MonoClass* elementClass)
{
    return CreateScriptingObjectArray(objects.data(), objects.size(), elementClass);
}

// A new array of the managed class of the class ID with one element per reference: the object of
// the instance ID converted to its wrapper, null where it does not resolve to an object of that
// class. Null (logged) when the class ID has no managed class.
MonoArray* CreateScriptingObjectArrayFromInstanceIDs(const SInt32* instanceIDs, size_t count, int classID);
template<class Container>
inline MonoArray* CreateScriptingObjectArrayFromPPtrs(const Container& references, int classID)
{
    std::vector<SInt32> instanceIDs;
    instanceIDs.reserve(references.size());
    for (const auto& reference : references)
        instanceIDs.push_back(reference.GetInstanceID());
    return CreateScriptingObjectArrayFromInstanceIDs(instanceIDs.data(), instanceIDs.size(), classID);
}

// A new array of the class with one new object per record, each filled by the converter from
// its record; the converter writes references through the embedding API.
template<class Record>
using ScriptingRecordToObject = void (*)(const Record& record, MonoObject* target);
// A new object of the class without running a constructor; null (logged) without a class.
MonoObject* NewScriptingObject(MonoClass* klass);
// A new array of references of the class; null (logged) without a class.
MonoArray* NewScriptingArray(MonoClass* elementClass, size_t count);
// Reference elements, written with the collector's barrier.
void SetScriptingArrayElement(MonoArray* array, size_t index, MonoObject* element);
MonoObject* GetScriptingArrayElement(MonoArray* array, size_t index);
template<class Record>
inline MonoArray* CreateScriptingArrayWithConverter(const Record* records, size_t count, MonoClass* klass, ScriptingRecordToObject<Record> converter)
{
    MonoArray* array = NewScriptingArray(klass, count);
    for (size_t i = 0; array != NULL && i < count; i++)
    {
        MonoObject* element = NewScriptingObject(klass);
        if (element == NULL)
            return NULL;
        converter(records[i], element);
        SetScriptingArrayElement(array, i, element);
    }
    return array;
}

// Resizes the list to the array's length (new entries value-initialised) and fills entry i from
// element i. A null array or element raises NullReferenceException "(null)" and gives false; the
// list may then be partly filled.
template<class Record>
using ScriptingObjectToRecord = void (*)(MonoObject* source, Record& record);
template<class Record>
inline bool ScriptingArrayToVectorWithConverter(MonoArray* array, std::vector<Record>& records, ScriptingObjectToRecord<Record> converter)
{
    if (array == NULL)
    {
        RaiseNullReferenceException("(null)");
        return false;
    }
    const int length = GetScriptingArrayLength(array);
    records.resize((size_t)length);
    for (int i = 0; i < length; i++)
    {
        MonoObject* element = GetScriptingArrayElement(array, (size_t)i);
        if (element == NULL)
        {
            RaiseNullReferenceException("(null)");
            return false;
        }
        converter(element, records[(size_t)i]);
    }
    return true;
}

// The engine object a managed constructor makes for its new, still empty wrapper: allocated under
// the object label with the binding's file and line, given a new instance ID, reset, bound to
// the wrapper and awoken as made from code. Null when the wrapper is null (NullReferenceException
// pending) or the object cannot be made or bound (logged).
Object* FinishObjectForWrapper(Object* object, MonoObject* wrapper);
template<class T>
inline T* CreateObjectForWrapper(MonoObject* wrapper, const char* file, int line)
{
    if (wrapper == NULL)
    {
        RaiseNullExceptionObject(wrapper);
        return NULL;
    }
    T* object = new (kMemBaseObject, file, line) T(kMemBaseObject, CreateAndRegister);
    return static_cast<T*>(FinishObjectForWrapper(object, wrapper));
}
