#include "Runtime/Export/ResourcesBindings.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Export/AsyncOperationBindings.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Scripting/ScriptObjectServices.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingUtility.h"

namespace
{
// The asset itself when it is of the class, else its game object's first component of the class.
Object* ResourceOfClass(Object* asset, MonoClass* klass)
{
    MonoObject* wrapper = ObjectToScriptingObject(asset);
    if (wrapper == NULL)
        return NULL;
    if (mono_class_is_subclass_of(mono_object_get_class(wrapper), klass, true))
        return asset;
    Vorna::GameObject* gameObject = CastByClassID<Vorna::GameObject>(asset);
    if (gameObject == NULL)
        return NULL;
    std::vector<Object*> found;
    GetComponentsImplementation(*gameObject, klass, true, false, true, found);
    return found.empty() ? NULL : found[0];
}

// The type's class; null with NullReferenceException "(null)" pending for a null type.
MonoClass* ResourceClassOrRaise(MonoReflectionType* type)
{
    MonoClass* klass = type != NULL ? ScriptingClassFromSystemType(type) : NULL;
    if (klass == NULL)
        RaiseNullReferenceException("(null)");
    return klass;
}
} // namespace

MonoObject* Resources_CUSTOM_Load(MonoString* path, MonoReflectionType* type)
{
    MonoClass* klass = ResourceClassOrRaise(type);
    ResourceManager* resources = GetResourceManagerPtr();
    if (klass == NULL || resources == NULL)
        return NULL;
    ResourceManager::Range range = resources->FindContainerEntries(ScriptingStringToStdString(path));
    for (ResourceManager::Container::const_iterator entry = range.first; entry != range.second; ++entry)
    {
        Object* asset = entry->second.Resolve();
        Object* result = ResourceOfClass(asset, klass);
        if (result == NULL)
            continue;
        resources->MarkUsed(asset->GetInstanceID());
        resources->PreloadDependencies(asset->GetInstanceID());
        return ObjectToScriptingObject(result);
    }
    return NULL;
}

MonoArray* Resources_CUSTOM_LoadAll(MonoString* path, MonoReflectionType* type)
{
    MonoClass* klass = ResourceClassOrRaise(type);
    if (klass == NULL)
        return NULL;
    std::vector<Object*> results;
    if (ResourceManager* resources = GetResourceManagerPtr())
    {
        std::vector<const ResourceManager::Entry*> entries;
        resources->FindEntriesBelow(ScriptingStringToStdString(path), entries);
        for (const ResourceManager::Entry* entry : entries)
        {
            Object* asset = entry->second.Resolve();
            Object* result = ResourceOfClass(asset, klass);
            if (result == NULL)
                continue;
            resources->MarkUsed(asset->GetInstanceID());
            resources->PreloadDependencies(asset->GetInstanceID());
            results.push_back(result);
        }
    }
    MonoClass* elementClass = gScriptingClassTableSize > 0 ? gClassIDToScriptingClass[0] : NULL;
    return ObjectsToScriptingArray(results, elementClass);
}

MonoObject* Resources_CUSTOM_UnloadUnusedAssets()
{
    UnloadUnusedAssetsOperation* operation = QueueUnloadUnusedAssets();
    MonoObject* wrapper = CreateScriptingAsyncOperation(operation, GetCommonClass(CommonScriptingClasses::kAsyncOperation));
    if (wrapper == NULL)
        operation->Release();
    return wrapper;
}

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
