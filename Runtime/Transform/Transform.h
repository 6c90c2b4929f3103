#pragma once

#include <vector>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

struct MessageIdentifier;
struct MessageData;

// Bits of a transform type: of the local scale alone, or of a whole chain combined.
enum TransformType
{
    kNoScaleTransform = 1,
    kUniformScaleTransform = 2,
    kNonUniformScaleTransform = 4,
    kOddNegativeScaleTransform = 8,
};

// Places a game object relative to its father; caches the local-to-world matrix and tells the
// components that listen about every change with "OnTransformChanged".
class Transform : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(Transform, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(Transform)

public:
    // Bits of the "OnTransformChanged" mask.
    enum
    {
        kPositionChanged = 1,
        kRotationChanged = 2,
        kScaleChanged = 8,
        kAnimatePhysics = 16,
        kParentingChanged = 32,
    };
    // The game object's supported-messages bit for a listener of "OnTransformChanged".
    enum { kSupportsTransformChanged = 8 };
    // Options of SetParent.
    enum { kWorldPositionStays = 1 };

    typedef std::vector<CachedPPtr<Transform>, stl_allocator<CachedPPtr<Transform> > > TransformComList;

    Transform(MemLabelId label, ObjectCreationMode mode);
    ~Transform() override;

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    int GetSupportedMessages() override;

    // Local values; each setter notifies with the mask of what it changed.
    const Vector3f& GetLocalPosition() const { return m_LocalPosition; }
    const Quaternionf& GetLocalRotation() const { return m_LocalRotation; }
    const Vector3f& GetLocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const Vector3f& position);
    void SetLocalRotation(const Quaternionf& rotation);
    void SetLocalRotationRaw(const Quaternionf& rotation);
    void SetLocalScale(const Vector3f& scale);
    void SetLocalTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale);
    void SetLocalEulerAngles(const Vector3f& degrees);
    Vector3f GetLocalEulerAngles() const;
    // For writers that set the local values directly (animation).
    Vector3f& GetLocalPositionRef() { return m_LocalPosition; }
    Quaternionf& GetLocalRotationRef() { return m_LocalRotation; }
    Vector3f& GetLocalScaleRef() { return m_LocalScale; }
    void RecalculateTransformType();
    void SendTransformChanged(int mask);
    int GetLocalTransformType() const { return m_InternalTransformType; }

    // World values.
    Vector3f GetPosition() const;
    void SetPosition(const Vector3f& position);
    Quaternionf GetRotation() const;
    void SetRotation(const Quaternionf& rotation);
    void SetRotationRaw(const Quaternionf& rotation);
    void GetPositionAndRotation(Vector3f& position, Quaternionf& rotation) const;
    int GetPositionAndRotationWithTransformType(Vector3f& position, Quaternionf& rotation) const;
    void SetPositionAndRotation(const Vector3f& position, const Quaternionf& rotation);
    void SetPositionAndRotationWithoutNotification(const Vector3f& position, const Quaternionf& rotation);
    void SetPositionWithoutNotification(const Vector3f& position);
    Vector3f TransformPoint(const Vector3f& point) const;
    Vector3f InverseTransformPoint(const Vector3f& point) const;
    Vector3f TransformDirection(const Vector3f& direction) const;
    Vector3f InverseTransformDirection(const Vector3f& direction) const;
    Matrix3x3f GetWorldRotationAndScale() const;
    void SetWorldRotationAndScale(const Matrix3x3f& worldRotationAndScale);
    Matrix3x3f GetWorldScale() const;
    Vector3f GetWorldScaleLossy() const;
    Vector3f GetOffsetPosition(const Vector3f& point, const Vector3f& localOffset) const;
    void SetPositionWithLocalOffset(const Vector3f& point, const Vector3f& localOffset);
    void RotateAround(const Vector3f& worldAxis, float radians);
    void RotateAroundLocal(const Vector3f& localAxis, float radians);

    // Matrices.
    int UpdateLocalToWorldMatrixCache(Matrix4x4f& matrix);
    Matrix4x4f GetLocalToWorldMatrix();
    Matrix4x4f GetWorldToLocalMatrix() const;
    Matrix4x4f GetWorldMatrixWithoutScale() const;
    Matrix4x4f GetInverseWorldMatrixWithoutScale() const;
    int GetWorldMatrixSplitScale(Matrix4x4f& matrix, Matrix4x4f& scaleMatrix, float& uniformScale) const;
    int GetWorldScaleMatrix(Matrix4x4f& scaleMatrix);
    int CalculateLocalMatrix(Matrix4x4f& matrix) const;
    // The type bits of the chain (ORed), reduced as the combined type: bit 4 drops bit 2, and
    // bit 8 stays only for an odd number of negative world-scale components.
    int NormalizeTransformType(int bits) const;
    void InvalidateMatrixCacheRecursively();
    bool IsMatrixCacheValid() const { return m_HasCachedTransformMatrix; }

    // Hierarchy.
    bool SetParent(Transform* newFather, int options = kWorldPositionStays);
    Transform* GetParent() const { return m_Father.Resolve(); }
    int GetChildrenCount() const { return (int)m_Children.size(); }
    Transform* GetChild(int index) const;
    TransformComList& GetChildrenInternal() { return m_Children; }
    void SetParentInternal(Transform* father) { m_Father = father; }
    Transform& GetRoot();
    bool IsChildOf(const Transform& ancestor) const;
    int GetDepth() const;
    Transform* FindByPath(const char* path);
    // Takes this transform out of its father's children; the father link stays.
    void RemoveFromParentChildren();
    // Detaches every child, keeping its world placement.
    void DetachChildren();
    // To this game object's components, then each child's, in child order.
    void SendMessageToHierarchy(const MessageIdentifier& message, MessageData& data);

    static void InitializeClass();
    static void CleanupClass();

private:
    // Makes a root of every transform found on a cycle of father links above this one.
    void BreakFatherCycles();
    int UpdateLocalToWorldMatrixCacheRecursive();
    // The translation-rotation matrix of the world position and rotation, or its inverse.
    Matrix4x4f WorldTR(bool inverse) const;
    Vector3f InverseScaled(const Vector3f& v) const;

    Quaternionf m_LocalRotation;
    Vector3f m_LocalPosition;
    Vector3f m_LocalScale;
    Matrix4x4f m_CachedTransformMatrix;
    UInt8 m_CachedTransformType;
    UInt8 m_HasCachedTransformMatrix;
    UInt8 m_InternalTransformType;
    mutable TransformComList m_Children;
    mutable CachedPPtr<Transform> m_Father;
};

// A transform by path from the scene's root objects: a leading '/' limits it to roots.
Transform* FindActiveTransformFromRoots(const char* path);

int RegisterClass_Transform();
