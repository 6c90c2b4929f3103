#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/MonoTypes.h"

struct JointDrive;
struct JointLimits;
struct JointSpring;
struct SoftJointLimit;

// Native side of the internal calls of the joint family that are built: VornaEngine.Joint,
// HingeJoint, SpringJoint and CharacterJoint. The managed JointMotor is passed as raw memory
// because its freeSpin field's offset and width come from Mono.

MonoObject* Joint_get_connectedBody(MonoObject* self);
void Joint_set_connectedBody(MonoObject* self, MonoObject* body);
void Joint_INTERNAL_get_axis(MonoObject* self, Vector3f* value);
void Joint_INTERNAL_set_axis(MonoObject* self, const Vector3f* value);
void Joint_INTERNAL_get_anchor(MonoObject* self, Vector3f* value);
void Joint_INTERNAL_set_anchor(MonoObject* self, const Vector3f* value);
float Joint_get_breakForce(MonoObject* self);
void Joint_set_breakForce(MonoObject* self, float value);
float Joint_get_breakTorque(MonoObject* self);
void Joint_set_breakTorque(MonoObject* self, float value);

void HingeJoint_INTERNAL_get_motor(MonoObject* self, void* value);
void HingeJoint_INTERNAL_set_motor(MonoObject* self, const void* value);
void HingeJoint_INTERNAL_get_limits(MonoObject* self, JointLimits* value);
void HingeJoint_INTERNAL_set_limits(MonoObject* self, const JointLimits* value);
void HingeJoint_INTERNAL_get_spring(MonoObject* self, JointSpring* value);
void HingeJoint_INTERNAL_set_spring(MonoObject* self, const JointSpring* value);
MonoBoolean HingeJoint_get_useMotor(MonoObject* self);
void HingeJoint_set_useMotor(MonoObject* self, MonoBoolean value);
MonoBoolean HingeJoint_get_useLimits(MonoObject* self);
void HingeJoint_set_useLimits(MonoObject* self, MonoBoolean value);
MonoBoolean HingeJoint_get_useSpring(MonoObject* self);
void HingeJoint_set_useSpring(MonoObject* self, MonoBoolean value);
float HingeJoint_get_angle(MonoObject* self);
float HingeJoint_get_velocity(MonoObject* self);

float SpringJoint_get_spring(MonoObject* self);
void SpringJoint_set_spring(MonoObject* self, float value);
float SpringJoint_get_damper(MonoObject* self);
void SpringJoint_set_damper(MonoObject* self, float value);
float SpringJoint_get_minDistance(MonoObject* self);
void SpringJoint_set_minDistance(MonoObject* self, float value);
float SpringJoint_get_maxDistance(MonoObject* self);
void SpringJoint_set_maxDistance(MonoObject* self, float value);

void CharacterJoint_INTERNAL_get_swingAxis(MonoObject* self, Vector3f* value);
void CharacterJoint_INTERNAL_set_swingAxis(MonoObject* self, const Vector3f* value);
void CharacterJoint_INTERNAL_get_lowTwistLimit(MonoObject* self, SoftJointLimit* value);
void CharacterJoint_INTERNAL_set_lowTwistLimit(MonoObject* self, const SoftJointLimit* value);
void CharacterJoint_INTERNAL_get_highTwistLimit(MonoObject* self, SoftJointLimit* value);
void CharacterJoint_INTERNAL_set_highTwistLimit(MonoObject* self, const SoftJointLimit* value);
void CharacterJoint_INTERNAL_get_swing1Limit(MonoObject* self, SoftJointLimit* value);
void CharacterJoint_INTERNAL_set_swing1Limit(MonoObject* self, const SoftJointLimit* value);
void CharacterJoint_INTERNAL_get_swing2Limit(MonoObject* self, SoftJointLimit* value);
void CharacterJoint_INTERNAL_set_swing2Limit(MonoObject* self, const SoftJointLimit* value);
void CharacterJoint_INTERNAL_get_rotationDrive(MonoObject* self, JointDrive* value);
void CharacterJoint_INTERNAL_set_rotationDrive(MonoObject* self, const JointDrive* value);
void CharacterJoint_INTERNAL_get_targetRotation(MonoObject* self, Quaternionf* value);
void CharacterJoint_INTERNAL_set_targetRotation(MonoObject* self, const Quaternionf* value);
void CharacterJoint_INTERNAL_get_targetAngularVelocity(MonoObject* self, Vector3f* value);
void CharacterJoint_INTERNAL_set_targetAngularVelocity(MonoObject* self, const Vector3f* value);
