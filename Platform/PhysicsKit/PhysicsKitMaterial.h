/*
 * Holds one material's settings as a descriptor and reports each change through a shared
 * generation counter. The setters go through Set or do the same by hand: write first, then call
 * Changed, so a new mutator must end the same way.
 */
#pragma once

#include "Platform/PhysicsKit/PhysicsKitTypes.h"

// A material of one scene, known to shapes by its index.
class PhysicsKitMaterial
{
public:
    PhysicsKitMaterial(int index, const PhysicsKitMaterialDesc& desc) : m_Index(index), m_Desc(desc) { Changed(); }

    int GetMaterialIndex() const { return m_Index; }
    // Counts as a change even when the new descriptor equals the old one.
    void LoadFromDesc(const PhysicsKitMaterialDesc& desc)
    {
        m_Desc = desc;
        Changed();
    }
    void SaveToDesc(PhysicsKitMaterialDesc& desc) const { desc = m_Desc; }
    const PhysicsKitMaterialDesc& GetDesc() const { return m_Desc; }

    void SetDynamicFriction(float value) { Set(m_Desc.dynamicFriction, value); }
    void SetStaticFriction(float value) { Set(m_Desc.staticFriction, value); }
    void SetRestitution(float value) { Set(m_Desc.restitution, value); }
    void SetDynamicFrictionV(float value) { Set(m_Desc.dynamicFrictionV, value); }
    void SetStaticFrictionV(float value) { Set(m_Desc.staticFrictionV, value); }
    void SetFrictionCombineMode(int mode) { Set(m_Desc.frictionCombineMode, mode); }
    void SetRestitutionCombineMode(int mode) { Set(m_Desc.restitutionCombineMode, mode); }
    void SetDirOfAnisotropy(const float direction[3]);
    void SetFlags(uint32_t flags) { Set(m_Desc.flags, flags); }
    uint32_t GetFlags() const { return m_Desc.flags; }

    // Goes up whenever any material of the process is made or changed.
    static uint32_t GetGeneration();

private:
    // T is deduced from both arguments, so the value's type must match the field's exactly.
    template<class T>
    void Set(T& field, T value)
    {
        field = value;
        Changed();
    }
    static void Changed();

    // Set once by the constructor; loading a descriptor leaves it alone.
    int m_Index;
    PhysicsKitMaterialDesc m_Desc;
};
