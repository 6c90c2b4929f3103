#pragma once

#include <stdint.h>

// Combine modes of two materials' friction or restitution. When the two materials of a contact
// ask for different modes, the larger number wins.
enum PhysicsKitCombineMode
{
    kPhysicsKitCombineAverage = 0,
    kPhysicsKitCombineMinimum = 1,
    kPhysicsKitCombineMultiply = 2,
    kPhysicsKitCombineMaximum = 3,
};

// Material flags.
enum
{
    kPhysicsKitMaterialAnisotropic = 1,
};

// Shape-pair flags.
enum
{
    kPhysicsKitIgnorePair = 1,
};

// Contact-pair flags of actor groups (stored for the reports).
enum
{
    kPhysicsKitNotifyOnStartTouch = 2,
    kPhysicsKitNotifyOnEndTouch = 4,
    kPhysicsKitNotifyOnTouch = 8,
};

// SDK parameters the kit acts on; every number 0..127 is stored and read back.
enum
{
    kPhysicsKitParamSkinWidth = 1,
    kPhysicsKitParamSleepLinearVelocitySquared = 2,
    kPhysicsKitParamSleepAngularVelocitySquared = 3,
    kPhysicsKitParamBounceThreshold = 4, // negative: contacts approaching slower than its magnitude do not bounce
    kPhysicsKitParamMaxAngularVelocity = 7,
    kPhysicsKitParamCount = 128,
};

struct PhysicsKitMaterialDesc
{
    float dynamicFriction = 0.0f;
    float staticFriction = 0.0f;
    float restitution = 0.0f;
    float dynamicFrictionV = 0.0f;
    float staticFrictionV = 0.0f;
    float dirOfAnisotropy[3] = { 1.0f, 0.0f, 0.0f };
    uint32_t flags = 0;
    int frictionCombineMode = kPhysicsKitCombineAverage;
    int restitutionCombineMode = kPhysicsKitCombineAverage;
};

enum PhysicsKitShapeType
{
    kPhysicsKitShapeBox,
    kPhysicsKitShapeSphere,
    kPhysicsKitShapeCapsule,
    kPhysicsKitShapeConvexMesh,
    kPhysicsKitShapeTriangleMesh,
    kPhysicsKitShapeWheel,
    kPhysicsKitShapeHeightField = 7,
};

class PhysicsKitHeightField;

struct PhysicsKitShapeDesc
{
    PhysicsKitShapeType type = kPhysicsKitShapeBox;
    // Box: half extents; sphere: radius in [0]; capsule: radius in [0], height of the middle part
    // (along y) in [1]; height field: row (x), full-height (y) and column (z) scales.
    float dimensions[3] = { 0.5f, 0.5f, 0.5f };
    const PhysicsKitHeightField* heightField = nullptr;
    float localPosition[3] = { 0.0f, 0.0f, 0.0f };
    float localRotation[4] = { 0.0f, 0.0f, 0.0f, 1.0f }; // x, y, z, w
    int materialIndex = 0;
    int group = 0; // 0..31, filtered by the scene's group collision flags
    uint32_t flags = 0; // shape flags (PhysicsKitShape.h)
    void* userData = nullptr;
    // Convex and triangle-mesh shapes: the kit mesh (of the matching kind, kept alive by the
    // caller while the shape lives) and the mesh flags (1: smooth sphere collisions).
    class PhysicsKitMesh* mesh = nullptr;
    uint32_t meshFlags = 0;
    // Wheel shapes: the wheel's settings (PhysicsKitWheel.h).
    const struct PhysicsKitWheelDesc* wheel = nullptr;
};

struct PhysicsKitActorDesc
{
    float position[3] = { 0.0f, 0.0f, 0.0f };
    float rotation[4] = { 0.0f, 0.0f, 0.0f, 1.0f }; // x, y, z, w
    bool dynamic = false;
    float mass = 1.0f;
    int solverIterationCount = 4;
    int group = 0; // actor group 0..31
    const PhysicsKitShapeDesc* shapes = nullptr;
    int shapeCount = 0; // a dynamic actor may start with none
    void* userData = nullptr;
    uint32_t bodyFlags = 0; // PhysicsKitActor.h
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
};
