/*
 * Keeps the settings that shape how particles are drawn and answers the interface's queries for
 * sort mode, render mode and bounds straight from its members. The inline setters only store what
 * they are given, with no range check and no recalculation. Mesh drawing involves three pieces of
 * state: the serializable reference, a raw pointer to the mesh and a list of 16-bit indices.
 * Changing the reference leaves the other two as they were.
 */
#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemRendererInterface.h"

class Mesh;
class ParticleSystem;

// Draws the particles of the system on its game object (and of those sub-emitters that have no
// renderer of their own) as camera-facing quads or mesh copies through the dynamic vertex buffer.
class ParticleSystemRenderer : public Renderer, public ParticleSystemRendererInterface
{
    REGISTER_DERIVED_CLASS(ParticleSystemRenderer, Renderer)
    DECLARE_OBJECT_SERIALIZE(ParticleSystemRenderer)

public:
    // The mode is held and passed as a plain int, so these numbers must stay fixed for values
    // already stored.
    enum RenderMode
    {
        kBillboard = 0,
        kStretched = 1,
        kHorizontalBillboard = 2,
        kVerticalBillboard = 3,
        kMesh = 4,
    };

    ParticleSystemRenderer(MemLabelId label, ObjectCreationMode mode);
    ~ParticleSystemRenderer() override;

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void UpdateLocalAABB() override;
    void TransformChanged() override;
    void Render(int subsetIndex, const ChannelAssigns& channels) override;
    // The fudge is handed out as a distance offset, so it shifts this renderer as a whole against
    // others and does not reorder its own particles.
    float GetSortDistanceOffset() const override { return m_SortingFudge; }

    AABB ComputeLocalAABB();
    const AABB& GetParticleBounds() const { return m_ParticleBounds; }
    void SetParticleBounds(const AABB& bounds) override;
    int GetSortMode() const override { return m_SortMode; }
    int GetRenderMode() const override { return m_RenderMode; }
    void UpdateCachedMesh();

    void SetRenderMode(int mode) { m_RenderMode = mode; }
    void SetSortMode(int mode) { m_SortMode = mode; }
    float GetMaxParticleSize() const { return m_MaxParticleSize; }
    void SetMaxParticleSize(float size) { m_MaxParticleSize = size; }
    float GetCameraVelocityScale() const { return m_CameraVelocityScale; }
    void SetCameraVelocityScale(float scale) { m_CameraVelocityScale = scale; }
    float GetVelocityScale() const { return m_VelocityScale; }
    void SetVelocityScale(float scale) { m_VelocityScale = scale; }
    float GetLengthScale() const { return m_LengthScale; }
    void SetLengthScale(float scale) { m_LengthScale = scale; }
    void SetSortingFudge(float fudge) { m_SortingFudge = fudge; }
    PPtr<Mesh> GetMesh() const { return m_Mesh; }
    // Only m_Mesh changes here; GetCachedMesh and GetMeshIndices go on returning the earlier mesh
    // data until the cache is refreshed.
    void SetMesh(PPtr<Mesh> mesh) { m_Mesh = mesh; }
    Mesh* GetCachedMesh() const { return m_CachedMesh; }
    const dynamic_array<UInt16>& GetMeshIndices() const { return m_MeshIndices; }

    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass() {}

private:
    int m_RenderMode;
    int m_SortMode;
    float m_MaxParticleSize;
    float m_CameraVelocityScale;
    float m_VelocityScale;
    float m_LengthScale;
    float m_SortingFudge;
    PPtr<Mesh> m_Mesh;
    Mesh* m_CachedMesh;
    // A 16-bit index can address vertices 0 to 65535 only.
    dynamic_array<UInt16> m_MeshIndices;
    AABB m_ParticleBounds;
};

int RegisterClass_ParticleSystemRenderer();
