#pragma once

#include "Runtime/Mono/MonoTypes.h"

namespace Vorna
{
class GameObject;
}

// What the Component and GameObject natives share.

// The engine classes of the game object and of the typed component accessors.
enum
{
    kClassGameObject = 1,
    kClassTransform = 4,
    kClassCamera = 20,
    kClassRenderer = 25,
    kClassRigidbody = 54,
    kClassCollider = 56,
    kClassHingeJoint = 59,
    kClassConstantForce = 75,
    kClassAudioSource = 82,
    kClassParticleEmitter = 88,
    kClassLight = 108,
    kClassAnimation = 111,
    kClassGUITexture = 131,
    kClassGUIText = 132,
    kClassGUIElement = 133,
    kClassNetworkView = 148,
    kClassParticleSystem = 198,
};

// The wrapper of the game object's first component of the class (or, unless exactClass, of a
// class derived from it); null when there is none.
MonoObject* ComponentWrapperOfClass(Vorna::GameObject& gameObject, int classID, bool exactClass);
// Activates, or deactivates in the normal mode.
void SetGameObjectActive(Vorna::GameObject& gameObject, bool active);
// The tag's name; VornaEngine "GameObject has undefined tag!" (pending, null result) when the
// number has none.
MonoString* GameObjectTagToScriptingString(Vorna::GameObject& gameObject);
