#pragma once

#include "Runtime/Dynamics/Collider.h"

// A sphere of a radius and a centre in its transform's space.
class SphereCollider : public Collider
{
    REGISTER_DERIVED_CLASS(SphereCollider, Collider)
    DECLARE_OBJECT_SERIALIZE(SphereCollider)

public:
    SphereCollider(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void ContextualReset() override;
    AABB GetBounds() override;
    void AwakeAfterLoad(int awakeMode) override;
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    bool FetchPoseFromTransform(Transform& own, Transform& body, Vector3f& position, Quaternionf& rotation) override;
    void TransformChanged(int flags) override;
    void UpdateShapePose() override;
    bool CreateCCDSkeleton(float scale, std::vector<Vector3f>& points, std::vector<UInt32>& triangles) override;

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    // The radius with the transform's lossy world scale folded in.
    float GetScaledRadius();

private:
    float m_Radius;
    Vector3f m_Center;
};

int RegisterClass_SphereCollider();
