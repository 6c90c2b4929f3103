#include "Runtime/Export/ResourcesBindings.h"

#include "Runtime/ExportGenerated/BindingUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ScriptObjectServices.h"
#include "Runtime/Scripting/ScriptingUtility.h"

MonoArray* Resources_CUSTOM_FindObjectsOfTypeAll(MonoReflectionType* type)
{
    return FindAllObjectsOfType(type, kFindObjectsOfTypeAll);
}

MonoObject* Resources_CUSTOM_GetBuiltinResource(MonoReflectionType* type, MonoString* path)
{
    return GetBuiltinResourceFromScripting(type, path);
}

void Resources_CUSTOM_UnloadAsset(MonoObject* assetToUnload)
{
    Object* object = ScriptingWrapperToObject<Object>(assetToUnload);
    if (object != NULL)
        UnloadAssetFromScripting(object);
}

MonoObject* Resources_CUSTOM_LoadAssetAtPath(MonoString*, MonoReflectionType*)
{
    return NULL;
}

void ScriptableObject_CUSTOM_INTERNAL_CALL_SetDirty(MonoObject* self)
{
    ScriptingWrapperToObjectOrRaise<MonoBehaviour>(self);
}
