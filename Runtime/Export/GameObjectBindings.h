#pragma once

#include "Runtime/Mono/MonoTypes.h"

// The natives of VornaEngine.GameObject that create game objects and add components. A dead
// game object raises the null-reference exception before any argument is read.

// Binds the managed wrapper self to a new game object named name ("New Game Object" for null).
void GameObject_CUSTOM_Internal_CreateGameObject(MonoObject* self, MonoString* name);
MonoObject* GameObject_CUSTOM_Internal_AddComponentWithType(MonoObject* self, MonoReflectionType* type);
MonoObject* GameObject_CUSTOM_AddComponent(MonoObject* self, MonoString* className);
// Null for a type outside 0 to 4.
MonoObject* GameObject_CUSTOM_CreatePrimitive(int type);
