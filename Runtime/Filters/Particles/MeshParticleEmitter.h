/*
 * Declares the mesh emitter and its settings; m_Systematic takes precedence over
 * m_InterpolateTriangles, and with both off a random vertex is used for each particle.
 */
#pragma once

#include "Runtime/Filters/Particles/ParticleEmitter.h"

class Mesh;

// Emits from the vertices or the triangle surfaces of a mesh, placed by the emitter's transform.
class MeshParticleEmitter : public ParticleEmitter
{
    REGISTER_DERIVED_CLASS(MeshParticleEmitter, ParticleEmitter)
    DECLARE_OBJECT_SERIALIZE(MeshParticleEmitter)

public:
    MeshParticleEmitter(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void SetupParticles(ParticleArray& particles, const Vector3f& emitterVelocity, const Matrix3x3f& rotation, int firstIndex) override;

    PPtr<Mesh> GetMesh() const { return m_Mesh; }
    // The vertex cursor is not reset here; SetupParticles brings it back into range when needed.
    void SetMesh(PPtr<Mesh> mesh) { m_Mesh = mesh; }
    bool GetInterpolateTriangles() const { return m_InterpolateTriangles; }
    void SetInterpolateTriangles(bool value) { m_InterpolateTriangles = value; }
    bool GetSystematic() const { return m_Systematic; }
    void SetSystematic(bool value) { m_Systematic = value; }
    float GetMinNormalVelocity() const { return m_MinNormalVelocity; }
    void SetMinNormalVelocity(float value) { m_MinNormalVelocity = value; }
    float GetMaxNormalVelocity() const { return m_MaxNormalVelocity; }
    void SetMaxNormalVelocity(float value) { m_MaxNormalVelocity = value; }
    int GetNextVertex() const { return m_NextVertex; }

    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass() {}

private:
    // Picks points across triangle surfaces instead of at vertices; has no effect while
    // m_Systematic is set.
    bool m_InterpolateTriangles;
    bool m_Systematic;
    // Range of the random speed along the surface normal; negative values push particles inward.
    float m_MinNormalVelocity;
    float m_MaxNormalVelocity;
    // Next vertex for the systematic mode. It is not serialized, so a newly constructed emitter
    // starts at vertex 0.
    SInt32 m_NextVertex;
    PPtr<Mesh> m_Mesh;
};

int RegisterClass_MeshParticleEmitter();
