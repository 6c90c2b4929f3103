#pragma once

#include <string>
#include <vector>

#include "Runtime/Mono/MonoTypes.h"
#include "Runtime/Utilities/BaseTypes.h"

class Object;
struct MessageIdentifier;
struct MessageData;
namespace Vorna
{
class GameObject;
class Component;
}

// What the script layer tells about a script (a MonoScript) before a behaviour gets it.
struct ScriptAddCheck
{
    int state = 0;             // 0 usable, 4 file and class names differ, -1 not compiled, 5 abstract or interface
    bool editorScript = false;
    bool isInterface = false;  // the class flags carry the interface bit
    bool isGeneric = false;    // generic definition or instance
    MonoClass* klass = nullptr;
};

// One type named by a script class's required-component attributes.
struct RequiredComponentType
{
    std::string nameSpace;
    std::string name;
    MonoClass* klass = nullptr;
    Object* script = nullptr;  // the script found for a script type, or null
};

// The script layer fills these; with a member null the matching script step is skipped (no
// required types, no managed class, no script found by name).
struct GameObjectUtilityScriptHooks
{
    bool (*checkScript)(Object* script, ScriptAddCheck& out);
    void (*getRequiredComponentTypes)(MonoClass* klass, std::vector<RequiredComponentType>& out);
    // The managed class of a component: its script class for a behaviour, else the class the
    // script layer registered for its class ID.
    MonoClass* (*getComponentScriptingClass)(Vorna::Component* component);
    bool (*isSubclassOf)(MonoClass* klass, MonoClass* base);
    std::string (*getClassName)(MonoClass* klass);
    void (*setScript)(Vorna::Component* behaviour, Object* script);
    Object* (*getScript)(Vorna::Component* behaviour);
    Object* (*findScriptByClassName)(const char* name);
    // A script behaviour whose own destruction has begun.
    bool (*isBehaviourBeingDestroyed)(Vorna::Component* behaviour);
    // The namespace-qualified class name of a behaviour's script; empty without a script.
    std::string (*getScriptFullClassName)(Vorna::Component* behaviour);
};
void SetGameObjectUtilityScriptHooks(const GameObjectUtilityScriptHooks& hooks);

// A script behaviour's script, through the script layer's hooks (null without them).
Object* GetBehaviourScript(Vorna::Component* behaviour);
void SetBehaviourScript(Vorna::Component* behaviour, Object* script);

Vorna::Component* AddComponent(Vorna::GameObject& gameObject, int classID, Object* script = nullptr, std::string* error = nullptr);
Vorna::Component* AddComponentByName(Vorna::GameObject& gameObject, const char* name, std::string* error = nullptr);
// names ends with a null entry.
void AddComponents(Vorna::GameObject& gameObject, const char* const* names);
bool CanRemoveComponent(Vorna::Component& component, std::string* error = nullptr);
Vorna::Component* ProduceAndAddComponent(Vorna::GameObject& gameObject, int classID, Object* script, std::string* error);
bool CheckRequiredClassAddable(Vorna::GameObject& gameObject, int requiredClassID, std::string* error);
bool IsComponentOfScriptingClass(Vorna::Component* component, MonoClass* klass);
std::string GetComponentOrScriptName(Object* object);

// Destruction with the messages first: a game object takes its whole transform subtree along.
// Refusals are logged and leave the object alive.
void DestroyObjectImmediate(Object* object, bool force = false);
// DestroyObjectImmediate (not forced) at the first fixed-step or after-update pass that is due.
void DestroyObjectDelayed(Object* object, float delay);
// Tells the subtree (parents first), unlinks it from its father, then frees it (children first).
void DestroyGameObjectHierarchy(Vorna::GameObject& gameObject);

// A new active game object with the named components (names ends with a null entry).
Vorna::GameObject* CreateGameObject(const char* name, const char* const* names);
Vorna::GameObject* CreateGameObjectWithHideFlags(const char* name, bool activate, int hideFlags, const char* const* names);
void SetupGameObject(Vorna::GameObject& gameObject, const char* name);
void SetupAndActivateGameObject(Vorna::GameObject& gameObject, const char* name);
void ResetAndAwake(Object& object);

// Active game objects with that (non-zero) tag, in the order of the active tagged list.
Vorna::GameObject* FindGameObjectWithTag(UInt16 tag);
void FindGameObjectsWithTag(UInt16 tag, std::vector<Vorna::GameObject*>& out);
// The first enabled camera on an active game object tagged "MainCamera".
Vorna::Component* FindMainCamera();
// In ascending instance-ID order; objects destroyed or deactivated meanwhile are skipped.
void SendMessageToAllActiveGameObjects(const MessageIdentifier& message, MessageData& data);
Vorna::Component* GetComponentByClassIDOrScript(Vorna::GameObject& gameObject, int classID, Object* script);
std::string GetObjectDescription(Object* object);
