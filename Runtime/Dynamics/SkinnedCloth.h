#pragma once

#include <vector>

#include "Runtime/Dynamics/Cloth.h"
#include "Runtime/Camera/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Serialize/SerializeTraits.h"

// How far one simulated vertex of a skinned cloth may leave its skinned position.
struct ClothConstrainCoefficients
{
    DECLARE_SERIALIZE_NO_PPTR(ClothConstrainCoefficients)

    float maxDistance = 0.05f;
    float maxDistanceBias = 0.0f;
    float collisionSphereRadius = 0.5f;
    float collisionSphereDistance = 0.0f;
};

namespace Vorna
{
// Cloth on a skinned character: each simulated vertex is pinned to a sphere around its skinned
// position, simulated in a scene of the cloth pool, and written back into the skinned mesh
// renderer's vertices before drawing; the body's own motion is fed in as an acceleration.
class SkinnedCloth : public Cloth, public SkinnedClothTarget
{
    REGISTER_DERIVED_CLASS(SkinnedCloth, Cloth)
    DECLARE_OBJECT_SERIALIZE(SkinnedCloth)

public:
    SkinnedCloth(MemLabelId label, ObjectCreationMode mode);
    ~SkinnedCloth() override;

    void Reset() override;
    void SetEnabled(bool enable) override;
    void LateUpdate() override;
    void FixedUpdate() override {}
    void AddToManager() override;
    void RemoveFromManager() override;
    void Create() override;
    void Cleanup() override;

    void SetSkinnedVertices(const void* positions, const void* normals, const void* tangents, int stride) override;
    void WriteBackSimulation() override;

    float GetWorldVelocityScale() const { return m_WorldVelocityScale; }
    void SetWorldVelocityScale(float value) { m_WorldVelocityScale = value; }
    float GetWorldAccelerationScale() const { return m_WorldAccelerationScale; }
    void SetWorldAccelerationScale(float value) { m_WorldAccelerationScale = value; }
    const std::vector<ClothConstrainCoefficients>& GetCoefficients() const { return m_Coefficients; }
    // Refused with an error when the count differs from the stored one.
    void SetCoefficients(const std::vector<ClothConstrainCoefficients>& coefficients);
    void SetEnabledFading(bool enabled, float interpolationTime);
    float GetFadeWeight() const { return m_FadeWeight; }
    // The coefficients as last sent to the kit (max distances scaled by the fade weight).
    const std::vector<ClothConstrainCoefficients>& GetSentCoefficients() const { return m_Sent; }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    SkinnedMeshRenderer* GetRenderer();
    Vector3f RootPosition();
    void ApplyCoefficients();

    float m_WorldVelocityScale;
    float m_WorldAccelerationScale;
    std::vector<ClothConstrainCoefficients> m_Coefficients;
    std::vector<ClothConstrainCoefficients> m_Sent;
    float m_FadeWeight;
    float m_FadeTarget;
    float m_FadeTime;
    bool m_FirstPositions;
    const void* m_SkinnedPositions;
    const void* m_SkinnedNormals;
    const void* m_SkinnedTangents;
    int m_SkinnedStride;
    Vector3f m_LastPosition;
    Vector3f m_LastVelocity;
    int m_RendererPauses;
    BehaviourListNode m_LateUpdateNode;
};

int RegisterClass_SkinnedCloth();
} // namespace Vorna

using Vorna::RegisterClass_SkinnedCloth;
