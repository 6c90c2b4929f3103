#pragma once

#include "Platform/PhysicsKit/PhysicsKitTypes.h"

// A material of one scene, known to shapes by its index.
class PhysicsKitMaterial
{
public:
    PhysicsKitMaterial(int index, const PhysicsKitMaterialDesc& desc) : m_Index(index), m_Desc(desc) {}

    int GetMaterialIndex() const { return m_Index; }
    void LoadFromDesc(const PhysicsKitMaterialDesc& desc) { m_Desc = desc; }
    void SaveToDesc(PhysicsKitMaterialDesc& desc) const { desc = m_Desc; }
    const PhysicsKitMaterialDesc& GetDesc() const { return m_Desc; }

    void SetDynamicFriction(float value) { m_Desc.dynamicFriction = value; }
    void SetStaticFriction(float value) { m_Desc.staticFriction = value; }
    void SetRestitution(float value) { m_Desc.restitution = value; }
    void SetDynamicFrictionV(float value) { m_Desc.dynamicFrictionV = value; }
    void SetStaticFrictionV(float value) { m_Desc.staticFrictionV = value; }
    void SetFrictionCombineMode(int mode) { m_Desc.frictionCombineMode = mode; }
    void SetRestitutionCombineMode(int mode) { m_Desc.restitutionCombineMode = mode; }
    void SetDirOfAnisotropy(const float direction[3]);
    void SetFlags(uint32_t flags) { m_Desc.flags = flags; }
    uint32_t GetFlags() const { return m_Desc.flags; }

private:
    int m_Index;
    PhysicsKitMaterialDesc m_Desc;
};
