/*
 * Declares the native functions behind the managed CharacterController class, plus one setup
 * function for its hit reports. Instance calls take the managed wrapper first, and vectors cross
 * by pointer in both directions.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of VornaEngine.CharacterController.

int CharacterController_INTERNAL_CALL_Move(MonoObject* self, const Vector3f* motion);
// Takes the same parameter types as Move but returns a boolean where Move returns an int, so the
// managed declarations of the two must not share a return type.
MonoBoolean CharacterController_INTERNAL_CALL_SimpleMove(MonoObject* self, const Vector3f* speed);
MonoBoolean CharacterController_get_isGrounded(MonoObject* self);
int CharacterController_get_collisionFlags(MonoObject* self);
// The caller supplies the storage for the result. Velocity has no setter here, unlike center
// below.
void CharacterController_INTERNAL_get_velocity(MonoObject* self, Vector3f* value);
float CharacterController_get_radius(MonoObject* self);
void CharacterController_set_radius(MonoObject* self, float value);
float CharacterController_get_height(MonoObject* self);
void CharacterController_set_height(MonoObject* self, float value);
void CharacterController_INTERNAL_get_center(MonoObject* self, Vector3f* value);
void CharacterController_INTERNAL_set_center(MonoObject* self, const Vector3f* value);
float CharacterController_get_slopeLimit(MonoObject* self);
void CharacterController_set_slopeLimit(MonoObject* self, float value);
float CharacterController_get_stepOffset(MonoObject* self);
void CharacterController_set_stepOffset(MonoObject* self, float value);
MonoBoolean CharacterController_get_detectCollisions(MonoObject* self);
void CharacterController_set_detectCollisions(MonoObject* self, MonoBoolean value);

// Makes the character controller's hit reports into VornaEngine.ControllerColliderHit objects.
void InstallControllerHitConversion();
