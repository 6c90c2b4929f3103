#pragma once

#include <vector>

#include "Runtime/Dynamics/Cloth.h"
#include "Runtime/Serialize/SerializeTraits.h"

class PhysicsKitActor;

// A collider the cloth is attached to at creation.
struct ClothAttachment
{
    DECLARE_SERIALIZE(ClothAttachment)

    PPtr<Object> m_Collider;
    bool m_TwoWayInteraction = false;
    bool m_Tearable = false;
};

// The kit shape of a collider (actor and shape index): false when the collider has none. The
// collider classes install it; without it nothing attaches.
typedef bool ClothColliderShapeFunction(Object* collider, PhysicsKitActor*& actor, int& shape);
void SetClothColliderShapeFunction(ClothColliderShapeFunction* function);

namespace Vorna
{
// A free cloth in world space in the dynamics scene: it collides with the scene's actors, hangs
// from the shapes it is attached to, can tear and takes forces.
class InteractiveCloth : public Cloth
{
    REGISTER_DERIVED_CLASS(InteractiveCloth, Cloth)
    DECLARE_OBJECT_SERIALIZE(InteractiveCloth)

public:
    InteractiveCloth(MemLabelId label, ObjectCreationMode mode);
    ~InteractiveCloth() override;

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;
    void FixedUpdate() override;
    void UpdateMeshData() override;
    void PauseSimulation() override;
    void ResumeSimulation() override;
    void Create() override;
    void Cleanup() override;

    void SetMesh(Mesh* mesh);
    float GetFriction() const { return m_Friction; }
    void SetFriction(float value);
    float GetDensity() const { return m_Density; }
    void SetDensity(float value);
    float GetPressure() const { return m_Pressure; }
    void SetPressure(float value);
    float GetCollisionResponse() const { return m_CollisionResponse; }
    void SetCollisionResponse(float value);
    float GetAttachmentTearFactor() const { return m_AttachmentTearFactor; }
    void SetAttachmentTearFactor(float value);
    float GetAttachmentResponse() const { return m_AttachmentResponse; }
    void SetAttachmentResponse(float value);
    float GetTearFactor() const { return m_TearFactor; }
    void SetTearFactor(float value);
    bool GetIsTeared() const { return m_Torn; }

    // Nothing for a null or inactive collider, one without a kit shape, or without a kit cloth.
    void AttachToCollider(Object* collider, bool tearable, bool twoWay);
    void DetachFromCollider(Object* collider);
    // A collider's kit shape: shape of actor. Nothing without a kit cloth or shape.
    void AttachToShape(PhysicsKitActor* actor, int shape, bool tearable, bool twoWay);
    void DetachFromShape(PhysicsKitActor* actor, int shape);
    std::vector<ClothAttachment>& GetAttachedColliders() { return m_AttachedColliders; }
    void AddForceAtPosition(const Vector3f& force, const Vector3f& position, float radius, int mode);

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    void CheckTear();

    float m_Friction;
    float m_Density;
    float m_Pressure;
    float m_CollisionResponse;
    float m_AttachmentTearFactor;
    float m_AttachmentResponse;
    float m_TearFactor;
    std::vector<ClothAttachment> m_AttachedColliders;
    bool m_Torn;
    PPtr<Mesh> m_CreatedWithMesh;
};

int RegisterClass_InteractiveCloth();
} // namespace Vorna

using Vorna::RegisterClass_InteractiveCloth;
