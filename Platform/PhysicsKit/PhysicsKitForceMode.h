#pragma once

// Force modes of the kit's force calls; scripts' ForceMode values pass through unchanged.
enum PhysicsKitForceMode
{
    kPhysicsKitForce = 0,
    kPhysicsKitImpulse = 1,
    kPhysicsKitVelocityChange = 2,
    kPhysicsKitSmoothImpulse = 3,
    kPhysicsKitSmoothVelocityChange = 4,
    kPhysicsKitAcceleration = 5,
};
