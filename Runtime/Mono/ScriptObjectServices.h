#pragma once

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoTypes.h"

class MonoBehaviour;
class MonoScript;

// The object services the managed engine API implements natively: component queries, destruction
// from scripts, tags, script objects, the search for all objects of a type, built-in resources.

// What the destruction and the built-in resources do for scripts; a subsystem that is not there
// leaves its members null and the request does nothing.
struct ScriptObjectServiceHooks
{
    void (*destroyObjectImmediate)(Object* object, bool force);
    void (*destroyObjectDelayed)(Object* object, float delay);
    Object* (*getBuiltinResource)(int classID, const std::string& name);
};
void SetScriptObjectServiceHooks(const ScriptObjectServiceHooks& hooks);

// Components by managed type: engine API classes by their class ID, script classes through the
// behaviours' script classes (interfaces counted).
void GetComponentsImplementation(Vorna::GameObject& gameObject, MonoClass* klass, bool onlyOne, bool recursive, bool includeInactive,
                                 std::vector<Object*>& out);
MonoObject* GetComponentWithScriptingType(Vorna::GameObject& gameObject, MonoReflectionType* type);
MonoArray* GetComponentsWithScriptingType(Vorna::GameObject& gameObject, MonoReflectionType* type, bool typedResult, bool recursive,
                                          bool includeInactive);
// An engine component class name, else a script class name.
MonoObject* GetComponentByName(Vorna::GameObject& gameObject, const char* name);
void DisableBehaviours(Vorna::GameObject& gameObject);

void DestroyObjectFromScripting(Object* object, float delay);
void DestroyObjectFromScriptingImmediate(Object* object);
void UnloadAssetFromScripting(Object* object);

// A name that is not a tag raises VornaException into the script and gives -1.
int TagStringToTag(MonoString* name);

// Script objects (ScriptableObject classes).
MonoScript* FindScriptForScriptableObjectClass(MonoClass* klass);
MonoObject* CreateScriptableObjectFromType(MonoReflectionType* type);
MonoObject* CreateScriptableObjectByName(MonoString* className);
// The managed ScriptableObject constructor: a script object made with "new" gets its behaviour.
void InitializeScriptableObjectFromConstructor(MonoObject* instance);
// Reset, contextual reset, then awake as made from code.
void FinishScriptObjectCreation(MonoBehaviour& behaviour);

enum FindObjectsMode
{
    kFindObjectsIncludingAssets = 0,
    kFindSceneObjects = 1,
    kFindObjectsOfTypeAll = 2,
};
// The wrappers of the objects of the type, in instance-ID order; null for a bad type.
MonoArray* FindAllObjectsOfType(MonoReflectionType* type, int mode);

MonoObject* GetBuiltinResourceFromScripting(MonoReflectionType* type, MonoString* name);
