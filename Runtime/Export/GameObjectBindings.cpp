#include "Runtime/Export/GameObjectBindings.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Export/GameObjectExport.h"
#include "Runtime/ExportGenerated/BindingUtility.h"
#include "Runtime/Misc/CreatePrimitive.h"

void GameObject_CUSTOM_Internal_CreateGameObject(MonoObject* self, MonoString* name)
{
    // Without a wrapper to bind, the new game object would be unreachable from the script.
    if (self == nullptr)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    if (Vorna::GameObject* gameObject = CreateGameObjectFromScript(name))
        AttachScriptingWrapper(self, gameObject);
}

MonoObject* GameObject_CUSTOM_Internal_AddComponentWithType(MonoObject* self, MonoReflectionType* type)
{
    Vorna::GameObject* gameObject = ScriptingWrapperToObjectOrRaise<Vorna::GameObject>(self);
    return gameObject != nullptr ? AddComponentFromScriptType(*gameObject, type) : nullptr;
}

MonoObject* GameObject_CUSTOM_AddComponent(MonoObject* self, MonoString* className)
{
    Vorna::GameObject* gameObject = ScriptingWrapperToObjectOrRaise<Vorna::GameObject>(self);
    return gameObject != nullptr ? AddComponentFromScriptName(*gameObject, className) : nullptr;
}

MonoObject* GameObject_CUSTOM_CreatePrimitive(int type)
{
    return ObjectToScriptingObject(CreatePrimitive(type));
}
