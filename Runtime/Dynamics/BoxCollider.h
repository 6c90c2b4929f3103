#pragma once

#include "Runtime/Dynamics/Collider.h"

// A box of a size and a centre in its transform's space.
class BoxCollider : public Collider
{
    REGISTER_DERIVED_CLASS(BoxCollider, Collider)
    DECLARE_OBJECT_SERIALIZE(BoxCollider)

public:
    BoxCollider(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void ContextualReset() override;
    void AwakeAfterLoad(int awakeMode) override;
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    bool FetchPoseFromTransform(Transform& own, Transform& body, Vector3f& position, Quaternionf& rotation) override;
    void TransformChanged(int flags) override;
    void UpdateShapePose() override;
    bool CreateCCDSkeleton(float scale, std::vector<Vector3f>& points, std::vector<UInt32>& triangles) override;

    const Vector3f& GetSize() const { return m_Size; }
    void SetSize(const Vector3f& size);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    // Half extents with the transform's lossy world scale folded in.
    Vector3f GetScaledHalfExtents();

private:
    Vector3f m_Size;
    Vector3f m_Center;
};

int RegisterClass_BoxCollider();
