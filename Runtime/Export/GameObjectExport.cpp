/*
 * Creates game objects and adds components on behalf of scripts. Both ways of adding, by type and
 * by name, collect the engine's error text in a local string and finish in WrapperOrLogged, which
 * returns a wrapper or logs that text.
 */
#include "Runtime/Export/GameObjectExport.h"

#include <string>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

// error is taken by reference on purpose: AddComponentFromScriptName passes the string in the same
// call that fills it, and a by-value parameter could be copied before it was written.
MonoObject* WrapperOrLogged(Vorna::Component* component, const std::string& error, Vorna::GameObject& gameObject)
{
    if (component != nullptr)
        return ObjectToScriptingObject(component);
    LogStringMode(error, kLog, gameObject.GetInstanceID());
    return nullptr;
}
} // namespace

Vorna::GameObject* CreateGameObjectFromScript(MonoString* name)
{
    const std::string text = name != nullptr ? ScriptingStringToStdString(name) : std::string("New Game Object");
    // The null entry ends the list of component names, since the array is passed without a count.
    const char* const components[] = { "Transform", nullptr };
    return CreateGameObject(text.c_str(), components);
}

MonoObject* AddComponentFromScriptType(Vorna::GameObject& gameObject, MonoReflectionType* type)
{
    MonoClass* klass = ScriptingClassFromSystemType(type);
    if (klass == nullptr)
        return nullptr;

    std::string error;
    Vorna::Component* component = nullptr;
    if (IsEngineApiClass(klass))
    {
        // The engine class is found by its bare class name, without the namespace.
        component = AddComponent(gameObject, Object::StringToClassID(mono_class_get_name(klass)), nullptr, &error);
    }
    else
    {
        // An existing script for the class is reused; a new one is made only when the search finds
        // none.
        MonoScript* script = FindMonoScriptForClass(klass);
        if (script == nullptr)
            script = CreateMonoScriptFromClass(klass);
        if (script != nullptr)
            component = AddComponent(gameObject, ClassID(MonoBehaviour), script, &error);
    }
    return WrapperOrLogged(component, error, gameObject);
}

MonoObject* AddComponentFromScriptName(Vorna::GameObject& gameObject, MonoString* className)
{
    std::string error;
    const std::string name = ScriptingStringToStdString(className);
    return WrapperOrLogged(AddComponentByName(gameObject, name.c_str(), &error), error, gameObject);
}

