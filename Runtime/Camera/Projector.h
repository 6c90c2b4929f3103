#pragma once

#include "Runtime/BaseClasses/BitField.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/Renderable.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Math/Matrix4x4.h"

namespace Vorna { class Material; }

// Casts its material onto the renderers inside its frustum that the current camera also sees:
// each is drawn again with the material and three matrices into the projector's space.
class Projector : public Behaviour, public Renderable
{
    REGISTER_DERIVED_CLASS(Projector, Behaviour)
    DECLARE_OBJECT_SERIALIZE(Projector)

public:
    enum { kDefaultProjectorQueue = 2501 };

    Projector(MemLabelId label, ObjectCreationMode mode);
    ~Projector() override;

    void Reset() override;
    void AddToManager() override;
    void RemoveFromManager() override;
    void Render() override;

    // Perspective projectors keep the near plane at 0.01 or more and the far one past it.
    void GetClipPlanes(float& nearPlane, float& farPlane) const;
    Matrix4x4f GetProjectionMatrix() const;
    // World space to the projector's texture space (0..1 across its frustum), to the distance
    // along its axis over the far plane, and to 0 at the near plane and 1 at the far one; each
    // result lands in x for the last two.
    void GetTextureMatrices(Matrix4x4f& projection, Matrix4x4f& distance, Matrix4x4f& clip) const;

    float GetNearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float value) { m_NearClipPlane = value; }
    float GetFarClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float value) { m_FarClipPlane = value; }
    float GetFieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float value) { m_FieldOfView = value; }
    float GetAspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(float value) { m_AspectRatio = value; }
    bool GetOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool value) { m_Orthographic = value; }
    float GetOrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float value) { m_OrthographicSize = value; }
    UInt32 GetIgnoreLayers() const { return m_IgnoreLayers.m_Bits; }
    void SetIgnoreLayers(UInt32 layers) { m_IgnoreLayers.m_Bits = layers; }
    PPtr<Vorna::Material> GetMaterial() const { return m_Material; }
    void SetMaterial(PPtr<Vorna::Material> material) { m_Material = material; }

    static void InitializeClass();
    static void CleanupClass() {}

private:
    float m_NearClipPlane;
    float m_FarClipPlane;
    float m_FieldOfView;
    float m_AspectRatio;
    bool m_Orthographic;
    float m_OrthographicSize;
    BitField m_IgnoreLayers;
    PPtr<Vorna::Material> m_Material;
};

int RegisterClass_Projector();
