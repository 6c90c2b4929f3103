#pragma once

#include <stdint.h>

class PhysicsKitActor;
class PhysicsKitController;
class PhysicsKitScene;
class PhysicsKitShape;

// Collision flags of a move.
enum
{
    kPhysicsKitControllerCollisionSides = 1,
    kPhysicsKitControllerCollisionUp = 2,
    kPhysicsKitControllerCollisionDown = 4,
};

struct PhysicsKitControllerShapeHit
{
    PhysicsKitController* controller;
    PhysicsKitShape* shape;
    double worldPos[3];
    float worldNormal[3];
    float dir[3];
    float length;
};

class PhysicsKitControllerHitReport
{
public:
    virtual ~PhysicsKitControllerHitReport() {}
    // Answers 0 (no action).
    virtual int OnShapeHit(const PhysicsKitControllerShapeHit& hit) = 0;
    virtual int OnControllerHit(PhysicsKitController& controller, PhysicsKitController& other) = 0;
};

struct PhysicsKitCapsuleControllerDesc
{
    double position[3] = { 0, 0, 0 };
    // Cosine of the steepest walkable slope; 0 walks anything.
    float slopeLimit = 0.707f;
    float skinWidth = 0.1f;
    float stepOffset = 0.5f;
    float radius = 0.5f;
    // Between the cap centres.
    float height = 1.0f;
    PhysicsKitControllerHitReport* callback = nullptr;
    int interactionFlag = 0;
    void* userData = nullptr;
};

// A capsule moved by sweeps that slide along what they meet, climb steps and refuse steep
// slopes; a kinematic actor with one capsule shape stands for it in the scene.
class PhysicsKitController
{
public:
    // Null for a negative skin width, step offset, radius or height, or a non-finite value.
    static PhysicsKitController* Create(PhysicsKitScene& scene, const PhysicsKitCapsuleControllerDesc& desc);
    static void Release(PhysicsKitController* controller);
    static bool IsValid(const PhysicsKitCapsuleControllerDesc& desc);

    // Returns the collision flags; moves shorter than minDistance do nothing.
    uint32_t Move(const float displacement[3], uint32_t activeGroups, float minDistance, float sharpness);
    void GetPosition(double position[3]) const;
    // Teleports.
    void SetPosition(const double position[3]);
    void ReportSceneChanged() {}
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetStepOffset(float offset);
    void SetCollision(bool enabled);
    PhysicsKitActor* GetActor() const { return m_Actor; }
    void* GetUserData() const { return m_Desc.userData; }
    const PhysicsKitCapsuleControllerDesc& GetDesc() const { return m_Desc; }

private:
    PhysicsKitController() {}
    ~PhysicsKitController() {}
    // One sweep of the skin-inflated capsule: how far it got along motion, and the blocking hit.
    float Sweep(const float from[3], const float motion[3], uint32_t groups, bool& blocked, float normal[3], PhysicsKitShape*& shape, float point[3]);
    uint32_t MoveWithStep(const float displacement[3], uint32_t groups, float stepOffset, bool& steppedOntoSteep);
    float SurfaceNormalY(const float point[3], const float centre[3], uint32_t groups, float contactNormalY) const;
    void Report(PhysicsKitShape* shape, const float point[3], const float normal[3]);
    void PlaceActor();
    void RebuildShape();

    PhysicsKitScene* m_Scene = nullptr;
    PhysicsKitActor* m_Actor = nullptr;
    PhysicsKitCapsuleControllerDesc m_Desc;
    float m_MoveDir[3] = { 0, 0, 0 };
    float m_MoveLength = 0;
    bool m_Collision = true;
};
