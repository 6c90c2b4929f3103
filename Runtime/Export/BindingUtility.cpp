#include "Runtime/Export/BindingUtility.h"

#include <string.h>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Offset of the first instance field the class chain declares, base classes first; -1 for none.
int FirstInstanceFieldOffset(MonoClass* klass)
{
    MonoClassField* field = GetFirstInstanceField(klass);
    return field != NULL ? (int)mono_field_get_offset(field) : -1;
}

void** ValueWrapperPointerField(MonoObject* wrapper)
{
    int offset = FirstInstanceFieldOffset(mono_object_get_class(wrapper));
    if (offset < (int)sizeof(MonoObject))
        return NULL;
    return reinterpret_cast<void**>(reinterpret_cast<char*>(wrapper) + offset);
}
} // namespace

void* GetValueWrapperPointer(MonoObject* wrapper)
{
    if (wrapper == NULL)
        return NULL;
    void** field = ValueWrapperPointerField(wrapper);
    return field != NULL ? *field : NULL;
}

void SetValueWrapperPointer(MonoObject* wrapper, void* pointer)
{
    if (wrapper == NULL)
        return;
    if (void** field = ValueWrapperPointerField(wrapper))
        *field = pointer;
}

void* ScriptingWrapperToNativePtr(MonoObject* wrapper)
{
    void* pointer = GetValueWrapperPointer(wrapper);
    if (pointer == NULL)
        RaiseNullExceptionObject(wrapper);
    return pointer;
}

void* GetScriptingArrayElements(MonoArray* array, size_t elementSize)
{
    if (array == NULL || mono_array_element_size(mono_object_get_class(reinterpret_cast<MonoObject*>(array))) != (int)elementSize)
        return NULL;
    return mono_array_addr_with_size(array, (int)elementSize, 0);
}

MonoArray* CreateScriptingValueArrayStrided(const void* data, size_t count, size_t stride, size_t elementSize, MonoClass* elementClass)
{
    if (elementClass == NULL || mono_class_array_element_size(elementClass) != (int)elementSize)
    {
        ErrorString(Format("A value array of %s needs elements of %d bytes", elementClass != NULL ? mono_class_get_name(elementClass) : "no class",
                           (int)elementSize));
        return NULL;
    }
    if (data == NULL)
        count = 0;
    MonoArray* array = mono_array_new(mono_domain_get(), elementClass, count);
    if (array == NULL || count == 0)
        return array;
    char* destination = mono_array_addr_with_size(array, (int)elementSize, 0);
    const char* source = static_cast<const char*>(data);
    if (stride == elementSize)
        memcpy(destination, source, count * elementSize);
    else
        for (size_t i = 0; i < count; i++)
            memcpy(destination + i * elementSize, source + i * stride, elementSize);
    return array;
}

MonoArray* CreateScriptingValueArray(const void* data, size_t count, size_t elementSize, MonoClass* elementClass)
{
    return CreateScriptingValueArrayStrided(data, count, elementSize, elementSize, elementClass);
}

MonoArray* CreateScriptingObjectArrayFromInstanceIDs(const SInt32* instanceIDs, size_t count, int classID)
{
    MonoClass* elementClass = GetScriptingManager().ClassIDToScriptingClass(classID);
    if (elementClass == NULL)
    {
        ErrorString(Format("Class %d has no managed class to make an array of", classID));
        return NULL;
    }
    MonoArray* array = mono_array_new(mono_domain_get(), elementClass, count);
    if (array == NULL)
        return NULL;
    for (size_t i = 0; i < count; i++)
    {
        Object* object = PPtr<Object>(instanceIDs[i]).Resolve();
        if (object != NULL && object->DerivesFromClassID(classID))
            mono_array_setref(array, i, ObjectToScriptingObject(object));
    }
    return array;
}

MonoObject* NewScriptingObject(MonoClass* klass)
{
    if (klass == NULL)
    {
        ErrorString("A managed object needs a class");
        return NULL;
    }
    return mono_object_new(mono_domain_get(), klass);
}

MonoArray* NewScriptingArray(MonoClass* elementClass, size_t count)
{
    if (elementClass == NULL)
    {
        ErrorString("An object array needs an element class");
        return NULL;
    }
    return mono_array_new(mono_domain_get(), elementClass, count);
}

void SetScriptingArrayElement(MonoArray* array, size_t index, MonoObject* element)
{
    mono_array_setref(array, index, element);
}

MonoObject* GetScriptingArrayElement(MonoArray* array, size_t index)
{
    return mono_array_get(array, MonoObject*, index);
}

MonoArray* CreateScriptingObjectArray(Object* const* objects, size_t count, MonoClass* elementClass)
{
    if (elementClass == NULL)
    {
        ErrorString("An object array needs an element class");
        return NULL;
    }
    MonoArray* array = mono_array_new(mono_domain_get(), elementClass, count);
    if (array == NULL)
        return NULL;
    for (size_t i = 0; i < count; i++)
        mono_array_setref(array, i, ObjectToScriptingObject(objects[i]));
    return array;
}

Object* FinishObjectForWrapper(Object* object, MonoObject* wrapper)
{
    if (object == NULL)
    {
        ErrorString(Format("The engine object of a new %s could not be allocated", mono_class_get_name(mono_object_get_class(wrapper))));
        return NULL;
    }
    Object::AllocateNewInstanceID(object);
    object->Reset();
    if (AttachScriptingWrapper(wrapper, object) != wrapper)
    {
        ErrorString(Format("The engine object of a new %s could not be bound to it", mono_class_get_name(mono_object_get_class(wrapper))));
        DestroySingleObject(object);
        return NULL;
    }
    object->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return object;
}
