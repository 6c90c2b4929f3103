/*
 * Gives scripts access to resources, asset bundles and the asynchronous operations around them.
 * Resource loads turn the path into container entries and pass each candidate through
 * UseResourceOfClass, which picks the matching object and keeps the manager's bookkeeping in step.
 * Bundle calls resolve the bundle, and the synchronous loads also the type, before handing the
 * work to the bundle helpers. Operations that run on are wrapped for the script, and a native
 * operation whose wrapper cannot be made is released here, since no script object could then hold
 * it.
 */
#include "Runtime/Export/ResourcesBindings.h"

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Export/AsyncOperationBindings.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/AssetBundles/AssetBundle.h"
#include "Runtime/AssetBundles/AssetBundleCreateRequest.h"
#include "Runtime/AssetBundles/AssetBundleUtility.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/WWW/WWW.h"

namespace
{
// The asset itself when it is of the class, else its game object's first component of the class.
Object* ResourceOfClass(Object* asset, MonoClass* klass)
{
    // The wrapper is needed for its managed class, which the type test below compares. Null, as
    // for an entry whose asset is gone, ends the search here.
    MonoObject* wrapper = ObjectToScriptingObject(asset);
    if (wrapper == NULL)
        return NULL;
    // The last argument makes Mono count implemented interfaces too, so klass may be an interface
    // as well as a base class.
    if (mono_class_is_subclass_of(mono_object_get_class(wrapper), klass, true))
        return asset;
    // Only a game object can stand in for a component. Asking for a component type at a path that
    // holds a game object therefore gives the component, while any other asset of the wrong class
    // gives null.
    Vorna::GameObject* gameObject = CastByClassID<Vorna::GameObject>(asset);
    if (gameObject == NULL)
        return NULL;
    std::vector<Object*> found;
    GetComponentsImplementation(*gameObject, klass, true, false, true, found);
    return found.empty() ? NULL : found[0];
}

// The entry's resource of the class, its asset marked used and its dependencies preloaded; null
// when the asset is gone or has nothing of the class.
Object* UseResourceOfClass(ResourceManager& resources, const ResourceManager::Entry& entry, MonoClass* klass)
{
    Object* asset = entry.second.Resolve();
    // The null asset is left to ResourceOfClass, which returns null for it; so asset is known to
    // exist once the check below has passed.
    Object* result = ResourceOfClass(asset, klass);
    if (result == NULL)
        return NULL;
    // The bookkeeping uses the ID of the asset, not of the result: when the result is a component,
    // it is still the game object asset that the entry names. Entries without a match are neither
    // marked nor preloaded.
    resources.MarkUsed(asset->GetInstanceID());
    resources.PreloadDependencies(asset->GetInstanceID());
    return result;
}

// The type's class; null with NullReferenceException "(null)" pending for a null type.
MonoClass* ResourceClassOrRaise(MonoReflectionType* type)
{
    MonoClass* klass = type != NULL ? ScriptingClassFromSystemType(type) : NULL;
    // A null type and a type without a class end in the same exception.
    if (klass == NULL)
        RaiseNullReferenceException("(null)");
    return klass;
}
} // namespace

MonoObject* Resources_CUSTOM_Load(MonoString* path, MonoReflectionType* type)
{
    MonoClass* klass = ResourceClassOrRaise(type);
    ResourceManager* resources = GetResourceManagerPtr();
    // A missing class has its exception pending; a missing resource manager gives null with no
    // exception.
    if (klass == NULL || resources == NULL)
        return NULL;
    ResourceManager::Range range = resources->FindContainerEntries(ScriptingStringToStdString(path));
    // Several entries may share one path, and the first with something of the class wins. If the
    // first of two entries does not match and the second does, the second is returned and only its
    // asset is marked used.
    for (ResourceManager::Container::const_iterator entry = range.first; entry != range.second; ++entry)
        if (Object* result = UseResourceOfClass(*resources, *entry, klass))
            return ObjectToScriptingObject(result);
    return NULL;
}

MonoArray* Resources_CUSTOM_LoadAll(MonoString* path, MonoReflectionType* type)
{
    MonoClass* klass = ResourceClassOrRaise(type);
    if (klass == NULL)
        return NULL;
    std::vector<Object*> results;
    // Without a manager the result is an array made from an empty list, not null; null with an
    // exception is kept for a bad type.
    if (ResourceManager* resources = GetResourceManagerPtr())
    {
        std::vector<const ResourceManager::Entry*> entries;
        resources->FindEntriesBelow(ScriptingStringToStdString(path), entries);
        // Each entry adds at most one object, even if its game object has several components of
        // the class, because ResourceOfClass returns just the first.
        for (const ResourceManager::Entry* entry : entries)
            if (Object* result = UseResourceOfClass(*resources, *entry, klass))
                results.push_back(result);
    }
    // The array's element class comes from slot 0 of the class table, not from the requested type.
    // The size test guards the read when the table is empty.
    MonoClass* elementClass = gScriptingClassTableSize > 0 ? gClassIDToScriptingClass[0] : NULL;
    return ObjectsToScriptingArray(results, elementClass);
}

MonoObject* Resources_CUSTOM_UnloadUnusedAssets()
{
    UnloadUnusedAssetsOperation* operation = QueueUnloadUnusedAssets();
    MonoObject* wrapper = CreateScriptingAsyncOperation(operation, GetCommonClass(CommonScriptingClasses::kAsyncOperation));
    // Without a wrapper nothing on the script side can hold the operation, so its reference is
    // given back. On success it is not released here.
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
    // A null or already destroyed asset is ignored, because this resolver does not raise.
    Object* object = ScriptingWrapperToObject<Object>(assetToUnload);
    if (object != NULL)
        UnloadAssetFromScripting(object);
}

// Neither argument is read, so the answer is null for every path and type.
MonoObject* Resources_CUSTOM_LoadAssetAtPath(MonoString*, MonoReflectionType*)
{
    return NULL;
}

void ScriptableObject_CUSTOM_INTERNAL_CALL_SetDirty(MonoObject* self)
{
    // The resolved pointer is not used; the call matters only for the exception it raises when the
    // object is missing.
    ScriptingWrapperToObjectOrRaise<MonoBehaviour>(self);
}

namespace
{
// The type's class; null with ArgumentException pending for a bad type.
MonoClass* TypeClassOrRaise(MonoReflectionType* type)
{
    MonoClass* klass = type != NULL ? ScriptingClassFromSystemType(type) : NULL;
    if (klass == NULL)
        RaiseSystemException("ArgumentException", "%s", "The type must not be null.");
    return klass;
}

// The bundle and the type's class; false with the exception pending when either is missing.
bool BundleAndClassOrRaise(MonoObject* self, MonoReflectionType* type, AssetBundle*& bundle, MonoClass*& klass)
{
    bundle = ScriptingWrapperToObjectOrRaise<AssetBundle>(self);
    // The type is examined only after the bundle is found, so a missing bundle with a null type
    // raises once, for the bundle. Both outputs are written in every case, but only a true result
    // means that both are usable.
    klass = bundle != NULL ? TypeClassOrRaise(type) : NULL;
    return klass != NULL;
}

void SetObjectField(MonoObject* target, const char* name, MonoObject* value)
{
    // A field the class does not have is skipped without an error. For a field of reference type,
    // Mono takes the object pointer itself as the value, not its address.
    MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(target), name);
    if (field != NULL)
        mono_field_set_value(target, field, value);
}
} // namespace

MonoObject* AssetBundle_CUSTOM_CreateFromMemory(MonoArray* binary)
{
    if (binary == NULL)
    {
        // The text is the name of the offending parameter, which is what ArgumentNullException
        // expects.
        RaiseSystemException("ArgumentNullException", "%s", "binary");
        return NULL;
    }
    const size_t length = mono_array_length(binary);
    // An empty array has no element 0 to take the address of, so it is passed on as a null pointer
    // with length 0.
    const UInt8* bytes = length > 0 ? mono_array_addr(binary, UInt8, 0) : NULL;
    AssetBundleCreateRequest* request = new AssetBundleCreateRequest(bytes, length);
    MonoObject* wrapper = CreateScriptingAsyncOperation(request, GetCommonClass(CommonScriptingClasses::kAssetBundleCreateRequest));
    // Same ownership rule as for the unload operation: a request without a wrapper is released at
    // once.
    if (wrapper == NULL)
        request->Release();
    return wrapper;
}

MonoObject* AssetBundle_CUSTOM_CreateFromFile(MonoString* path)
{
    return ObjectToScriptingObject(AssetBundleCreateFromFile(MonoStringToStdString(path)));
}

MonoObject* AssetBundle_get_mainAsset(MonoObject* self)
{
    AssetBundle* bundle = ScriptingWrapperToObjectOrRaise<AssetBundle>(self);
    return bundle != NULL ? ObjectToScriptingObject(GetAssetBundleMainAsset(*bundle)) : NULL;
}

MonoBoolean AssetBundle_CUSTOM_Contains(MonoObject* self, MonoString* name)
{
    AssetBundle* bundle = ScriptingWrapperToObjectOrRaise<AssetBundle>(self);
    // False also covers a missing bundle, in which case the exception is pending.
    return bundle != NULL ? BoolToScriptingBool(AssetBundleContains(*bundle, MonoStringToStdString(name))) : 0;
}

MonoObject* AssetBundle_CUSTOM_Load(MonoObject* self, MonoString* name, MonoReflectionType* type)
{
    // Both locals start uninitialised; BundleAndClassOrRaise writes them before anything reads
    // them.
    AssetBundle* bundle;
    MonoClass* klass;
    if (!BundleAndClassOrRaise(self, type, bundle, klass))
        return NULL;
    return ObjectToScriptingObject(LoadAssetBundleAsset(*bundle, MonoStringToStdString(name), klass));
}

MonoObject* AssetBundle_CUSTOM_LoadAsync(MonoObject* self, MonoString* name, MonoReflectionType* type)
{
    // Only the bundle is checked here. Unlike in the synchronous Load, the type is not validated:
    // it plays no part in starting the load and is merely stored for the managed request.
    AssetBundle* bundle = ScriptingWrapperToObjectOrRaise<AssetBundle>(self);
    if (bundle == NULL)
        return NULL;
    AsyncOperation* operation = LoadAssetBundleAssetAsync(*bundle, MonoStringToStdString(name));
    MonoObject* wrapper = CreateScriptingAsyncOperation(operation, GetCommonClass(CommonScriptingClasses::kAssetBundleRequest));
    // The early return is needed as well as the release, since the field writes below read the
    // class of the wrapper.
    if (wrapper == NULL)
    {
        operation->Release();
        return NULL;
    }
    // The managed request remembers what was asked for: bundle, name and type. The field names are
    // looked up as text at run time, so renaming them on the managed side would make these writes
    // silently do nothing.
    SetObjectField(wrapper, "m_AssetBundle", self);
    // Mono strings and reflection types are managed objects with the common object header, which
    // is why their pointers can be passed as MonoObject.
    SetObjectField(wrapper, "m_Path", reinterpret_cast<MonoObject*>(name));
    SetObjectField(wrapper, "m_Type", reinterpret_cast<MonoObject*>(type));
    return wrapper;
}

MonoArray* AssetBundle_CUSTOM_LoadAll(MonoObject* self, MonoReflectionType* type)
{
    AssetBundle* bundle;
    MonoClass* klass;
    if (!BundleAndClassOrRaise(self, type, bundle, klass))
        return NULL;
    std::vector<Object*> objects;
    LoadAllAssetBundleAssets(*bundle, klass, objects);
    // Here the array is typed to the requested class, unlike in Resources.LoadAll.
    return ObjectsToScriptingArray(objects, klass);
}

void AssetBundle_CUSTOM_Unload(MonoObject* self, MonoBoolean unloadAllLoadedObjects)
{
    if (AssetBundle* bundle = ScriptingWrapperToObjectOrRaise<AssetBundle>(self))
        UnloadAssetBundle(*bundle, ScriptingBoolToBool(unloadAllLoadedObjects));
}

MonoObject* AssetBundleCreateRequest_get_assetBundle(MonoObject* self)
{
    // Nothing is raised for a request without a native part; the script simply reads null.
    AssetBundleCreateRequest* request = static_cast<AssetBundleCreateRequest*>(ScriptingWrapperToNativePtr(self));
    return request != NULL ? ObjectToScriptingObject(request->GetAssetBundle()) : NULL;
}

MonoObject* WWW_get_assetBundle(MonoObject* self)
{
    // self is tested before its pointer is read, so a null wrapper and one whose native pointer is
    // gone end in the same exception below.
    WWW* www = self != NULL ? static_cast<WWW*>(GetValueWrapperPointer(self)) : NULL;
    if (www == NULL)
    {
        RaiseSystemException("NullReferenceException", "%s", "WWW class has already been disposed.");
        return NULL;
    }
    return ObjectToScriptingObject(ExtractAssetBundleFromWWW(www));
}
