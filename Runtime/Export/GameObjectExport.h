#pragma once

#include "Runtime/Mono/MonoTypes.h"

namespace Vorna
{
class GameObject;
}

// The game-object helpers of the script API. A refused add is logged with the game object as
// context and gives null; a success gives the new component's wrapper.

// A new active game object with a Transform, named after the string ("New Game Object" for null).
Vorna::GameObject* CreateGameObjectFromScript(MonoString* name);
// An engine API component type by its class name, any other class as a script behaviour of it.
MonoObject* AddComponentFromScriptType(Vorna::GameObject& gameObject, MonoReflectionType* type);
// An engine class name or a script class name.
MonoObject* AddComponentFromScriptName(Vorna::GameObject& gameObject, MonoString* className);

