#pragma once

#include <vector>

#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Utilities/LinkedList.h"

class CharacterController;
class PhysicsKitController;

// One shape the controller touched during a move.
struct ControllerHitRecord
{
    Collider* collider;
    Vector3f point;
    Vector3f normal;
    Vector3f moveDirection;
    float moveLength;
};

// Makes the script object "OnControllerColliderHit" carries; without one scripts get null.
typedef void* (*ControllerHitObjectMaker)(CharacterController& controller, const ControllerHitRecord& hit);
void SetControllerHitObjectMaker(ControllerHitObjectMaker maker);

// Moves its game object by explicit displacements through a kit capsule controller whose
// kinematic actor's shape is this collider's shape.
class CharacterController : public Collider
{
    REGISTER_DERIVED_CLASS(CharacterController, Collider)
    DECLARE_OBJECT_SERIALIZE(CharacterController)

public:
    CharacterController(MemLabelId label, ObjectCreationMode mode);
    ~CharacterController() override;

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;
    AABB GetBounds() override;
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    void Cleanup() override;
    void TransformChanged(int flags) override;
    // Radius and height from the game object's local bounds.
    void ContextualReset() override;

    int Move(const Vector3f& motion);
    bool SimpleMove(const Vector3f& speed);
    bool IsGrounded() const { return (m_CollisionFlags & 4) != 0; }
    const Vector3f& GetVelocity() const { return m_Velocity; }
    UInt32 GetCollisionFlags() const { return m_CollisionFlags; }
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetHeight() const { return m_Height; }
    void SetHeight(float height);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    float GetSlopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float limit);
    float GetStepOffset() const { return m_StepOffset; }
    void SetStepOffset(float offset);
    float GetSkinWidth() const { return m_SkinWidth; }
    float GetMinMoveDistance() const { return m_MinMoveDistance; }
    bool GetDetectCollisions() const { return m_DetectCollisions; }
    void SetDetectCollisions(bool detect);
    PhysicsKitController* GetKitController() const { return m_Controller; }

    // Writes the controllers' positions into their transforms, once a frame after the scripts.
    static void SyncControllerTransforms();

private:
    float KitRadius() const;
    float KitHeight() const;
    Vector3f CentreInWorld();

    PhysicsKitController* m_Controller;
    float m_MinMoveDistance;
    float m_SkinWidth;
    float m_SlopeLimit;
    float m_StepOffset;
    float m_Height;
    float m_Radius;
    Vector3f m_Center;
    bool m_DetectCollisions;
    float m_VerticalSpeed;
    Vector3f m_Velocity;
    Vector3f m_GroundedMoveVelocity;
    UInt32 m_CollisionFlags;
    ListNode<CharacterController> m_ControllerNode;
};

int RegisterClass_CharacterController();
