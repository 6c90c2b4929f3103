#pragma once

#include "Runtime/Dynamics/Collider.h"

// A capsule of a radius, a total height and an axis (0 x, 1 y, 2 z) about a centre.
class CapsuleCollider : public Collider
{
    REGISTER_DERIVED_CLASS(CapsuleCollider, Collider)
    DECLARE_OBJECT_SERIALIZE(CapsuleCollider)

public:
    CapsuleCollider(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void ContextualReset() override;
    void AwakeAfterLoad(int awakeMode) override;
    AABB GetBounds() override;
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    bool FetchPoseFromTransform(Transform& own, Transform& body, Vector3f& position, Quaternionf& rotation) override;
    void TransformChanged(int flags) override;
    void UpdateShapePose() override;
    bool CreateCCDSkeleton(float scale, std::vector<Vector3f>& points, std::vector<UInt32>& triangles) override;

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetHeight() const { return m_Height; }
    void SetHeight(float height);
    int GetDirection() const { return m_Direction; }
    void SetDirection(int direction);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    // Kit radius and cylinder height with the transform's lossy world scale folded in.
    float GetScaledRadius();
    float GetScaledHeight();

private:
    // World pose of the kit capsule, which lies along its own y axis.
    void GetWorldPose(Vector3f& position, Quaternionf& rotation);

    float m_Radius;
    float m_Height;
    int m_Direction;
    Vector3f m_Center;
};

int RegisterClass_CapsuleCollider();
