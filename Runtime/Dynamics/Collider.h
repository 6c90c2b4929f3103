#pragma once

#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

class PhysicMaterial;
class PhysicsKitShape;
class Rigidbody;
class Transform;
struct PhysicsKitShapeDesc;
struct Ray;
struct RaycastHit;

// Base of every collider component: owns at most one kit shape, on the actor of the nearest
// active rigid body up the hierarchy or on a static actor of its own.
class Collider : public Vorna::Component
{
    REGISTER_DERIVED_ABSTRACT_CLASS(Collider, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(Collider)

public:
    // The collider's own offset changed (centre, capsule direction).
    enum { kColliderOffsetChanged = (int)0x80000000u };

    Collider(MemLabelId label, ObjectCreationMode mode);
    ~Collider() override;

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass() {}

    void AwakeAfterLoad(int awakeMode) override;
    void SupportedMessagesChanged(int mask) override;
    void Deactivate(int operation) override;

    virtual void SetEnabled(bool enabled);
    virtual AABB GetBounds();
    virtual void Create(Rigidbody* ignoreRigidbody) = 0;
    virtual void ScaleChanged() = 0;
    virtual void Cleanup();
    virtual void ReCreate();
    // The shape's pose in the rigid body's actor; false for a pose that is not finite.
    virtual bool FetchPoseFromTransform(Transform& own, Transform& body, Vector3f& position, Quaternionf& rotation);
    virtual void TransformChanged(int flags);
    virtual void UpdateShapePose();
    // Points and triangles of the simple mesh a continuous-collision body sweeps; none by default.
    virtual bool CreateCCDSkeleton(float scale, std::vector<Vector3f>& points, std::vector<UInt32>& triangles);

    bool GetEnabled() const { return m_Enabled; }
    bool GetIsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    PhysicMaterial* GetMaterial() const;
    void SetMaterial(PhysicMaterial* material);
    int GetMaterialIndex() const;
    PhysicsKitShape* GetShape() const { return m_Shape; }

    Rigidbody* FindAttachedRigidbody(Rigidbody* ignoreRigidbody);
    // Finishes the description, makes the shape on the right actor and keeps it.
    void CreateShapeFromDesc(PhysicsKitShapeDesc& desc, bool useMaterial, Rigidbody* ignoreRigidbody);
    PhysicsKitShape* CreateIfNeeded();
    void RecreateIgnoring(Rigidbody* rigidbody);
    void UpdateRigidbodyMass();
    Rigidbody* GetRigidbody() const;

    void UpdateShapePoseWithCenter(const Vector3f& center);
    bool FetchPoseWithCenter(Transform& own, Transform& body, const Vector3f& center, Vector3f& position, Quaternionf& rotation);
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
    Vector3f ClosestPointOnBounds(const Vector3f& position);

protected:
    // Moves the live shape to its pose in its rigid body's actor, or the static actor to the
    // transform; refreshes the mass when asked.
    void ApplyShapePose(int flags);
    Transform& GetColliderTransform();

    PPtr<PhysicMaterial> m_Material;
    PhysicsKitShape* m_Shape;
    bool m_IsTrigger;
    bool m_Enabled;
};

// A kit pose from a position and rotation; false (with the error) when not finite.
bool ColliderPoseIsFinite(const Vector3f& position, const Quaternionf& rotation);
// A world pose as seen from the body's transform, for the body's actor; false when not finite.
bool ColliderPoseInBody(Transform& body, const Vector3f& worldPosition, const Quaternionf& worldRotation, Vector3f& position, Quaternionf& rotation);

int RegisterClass_Collider();
