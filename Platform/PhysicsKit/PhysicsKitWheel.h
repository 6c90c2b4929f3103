#pragma once

#include <stdint.h>
#include <vector>

class PhysicsKitScene;
class PhysicsKitShape;

// A tire force curve: rising to the extremum, falling to the asymptote, times the stiffness.
struct PhysicsKitTireFunctionDesc
{
    float extremumSlip = 1.0f;
    float extremumValue = 0.02f;
    float asymptoteSlip = 2.0f;
    float asymptoteValue = 0.01f;
    float stiffnessFactor = 1000000.0f;
};

struct PhysicsKitWheelDesc
{
    float radius = 1.0f;
    float suspensionTravel = 1.0f;
    float spring = 0.0f;
    float damper = 0.0f;
    // 0: the spring rests at full extension, 1: at full compression.
    float targetValue = 0.0f;
    PhysicsKitTireFunctionDesc longitudalTireForceFunction;
    PhysicsKitTireFunctionDesc lateralTireForceFunction;
    float inverseWheelMass = 1.0f;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;
    uint32_t wheelFlags = 0;
};

struct PhysicsKitWheelContact
{
    float contactPoint[3] = { 0, 0, 0 };
    float contactNormal[3] = { 0, 0, 0 };
    float longitudalDirection[3] = { 0, 0, 0 };
    float lateralDirection[3] = { 0, 0, 0 };
    float contactForce = 0;
    float longitudalSlip = 0;
    float lateralSlip = 0;
};

// A wheel shape's suspension ray, spring and tires; the kit steps every wheel before each step.
class PhysicsKitWheel
{
public:
    explicit PhysicsKitWheel(const PhysicsKitWheelDesc& desc) : desc(desc) {}
    PhysicsKitWheelDesc desc;
    // Radians per second.
    float axleSpeed = 0;
    // The suspension's compression along its travel, from the last step.
    float compression = 0;
    PhysicsKitShape* contactShape = nullptr;
    PhysicsKitWheelContact contact;
};

bool PhysicsKitIsValidWheelDesc(const PhysicsKitWheelDesc& desc);
// The tire curve's force for a slip (signed as the slip).
float PhysicsKitTireForce(const PhysicsKitTireFunctionDesc& tire, float slip);
// Suspension and tire forces of the wheel shapes for a step of dt seconds.
void PhysicsKitStepWheels(PhysicsKitScene& scene, const std::vector<PhysicsKitShape*>& wheels, float dt);
