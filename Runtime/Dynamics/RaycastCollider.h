/*
 * Declares a collider whose own data are a local centre and a length. The overrides turn them into
 * a kit capsule, and both setters update a live shape as well as the field.
 */
#pragma once

#include "Runtime/Dynamics/Collider.h"

// A short downward ray on a body: a capsule of almost no radius that never adds mass.
class RaycastCollider : public Collider
{
    REGISTER_DERIVED_CLASS(RaycastCollider, Collider)
    DECLARE_OBJECT_SERIALIZE(RaycastCollider)

public:
    RaycastCollider(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void ContextualReset() override;
    void AwakeAfterLoad(int awakeMode) override;
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    // The own argument is ignored, since the pose comes from GetWorldPose. On false the caller
    // keeps the old local pose.
    bool FetchPoseFromTransform(Transform& own, Transform& body, Vector3f& position, Quaternionf& rotation) override;
    void TransformChanged(int flags) override;
    void UpdateShapePose() override;

    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    float GetLength() const { return m_Length; }
    void SetLength(float length);
    float GetScaledLength();

private:
    void GetWorldPose(Vector3f& position, Quaternionf& rotation);

    Vector3f m_Center;
    float m_Length;
};

int RegisterClass_RaycastCollider();
