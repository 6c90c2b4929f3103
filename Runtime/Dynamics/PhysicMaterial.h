#pragma once

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Math/Vector3.h"

class PhysicsKitMaterial;
struct PhysicsKitMaterialDesc;

// A collider surface: frictions, bounciness, their combine modes and an optional second
// (anisotropic) friction direction. Owns one kit material of the dynamics scene.
class PhysicMaterial : public NamedObject
{
    REGISTER_DERIVED_CLASS(PhysicMaterial, NamedObject)
    DECLARE_OBJECT_SERIALIZE(PhysicMaterial)

public:
    PhysicMaterial(MemLabelId label, ObjectCreationMode mode);
    ~PhysicMaterial() override;

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;

    static void InitializeClass();
    static void CleanupClass() {}

    // -1 until the kit material exists.
    int GetMaterialIndex() const { return m_MaterialIndex; }
    PhysicsKitMaterial* GetKitMaterial() const { return m_Material; }
    // Used when the world is rebuilt: the kit material is made again elsewhere.
    void SetKitMaterial(PhysicsKitMaterial* material);

    // The kit description from the fields (bounciness clamped to 0..1).
    void BuildDesc(PhysicsKitMaterialDesc& desc) const;
    // Copies this material's kit description into the dynamics scene's material 0.
    void CopyToDefaultMaterial();
    void ApplyAnisotropy();

    float GetDynamicFriction() const { return m_DynamicFriction; }
    float GetStaticFriction() const { return m_StaticFriction; }
    float GetBounciness() const { return m_Bounciness; }
    float GetDynamicFriction2() const { return m_DynamicFriction2; }
    float GetStaticFriction2() const { return m_StaticFriction2; }
    int GetFrictionCombine() const { return m_FrictionCombine; }
    int GetBounceCombine() const { return m_BounceCombine; }
    const Vector3f& GetFrictionDirection2() const { return m_FrictionDirection2; }
    SInt32 GetOwner() const { return m_Owner; }
    void SetOwner(SInt32 owner) { m_Owner = owner; }

    void SetDynamicFriction(float value);
    void SetStaticFriction(float value);
    void SetBounciness(float value);
    void SetDynamicFriction2(float value);
    void SetStaticFriction2(float value);
    void SetFrictionCombine(int mode);
    void SetBounceCombine(int mode);
    void SetFrictionDirection2(const Vector3f& direction);

    // Copies the eight surface settings of another material.
    void CopySettings(const PhysicMaterial& other);

private:
    void RefreshDefaultMaterial();

    Vector3f m_FrictionDirection2;
    int m_FrictionCombine = 0;
    int m_BounceCombine = 0;
    float m_DynamicFriction = 0.4f;
    float m_StaticFriction = 0.4f;
    float m_Bounciness = 0.0f;
    float m_DynamicFriction2 = 0.0f;
    float m_StaticFriction2 = 0.0f;
    int m_MaterialIndex = -1;
    PhysicsKitMaterial* m_Material = nullptr;
    SInt32 m_Owner = 0;
};

int RegisterClass_PhysicMaterial();

// The collider's own copy of material (or of the defaults when material is null), made on the
// first call and returned by the next ones; colliderInstanceID 0 for none.
PhysicMaterial* GetInstantiatedPhysicMaterial(PhysicMaterial* material, SInt32 colliderInstanceID);
