/*
 * Checks how a physic material's fields reach the description of its kit material, which values
 * are limited on the way, and how a collider gets its own copy. A material has no kit material
 * index until AwakeAfterLoad runs, so the tests call it before they look at the kit side. Every
 * test starts with a fresh physics manager and destroys the materials it made.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Platform/PhysicsKit/PhysicsKitMaterial.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Tests/Runtime/Dynamics/PhysicsTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
// Reset fills in the default values, such as friction 0.4, before the name is set. The caller has
// to destroy the material.
PhysicMaterial* NewPhysicMaterial(const char* name)
{
    PhysicMaterial* material = static_cast<PhysicMaterial*>(Object::CreateObjectByClassID(ClassID(PhysicMaterial), 0, kMemBaseObject, CreateAndRegister));
    material->Reset();
    material->SetName(name);
    return material;
}

// Offset of "bounciness" after the name (length 4 + "Ice" padded to 4) and two frictions.
const size_t kBouncinessAt = 16;
} // namespace

TEST(PhysicMaterialTest, BouncinessIsClampedFromDataButNotFromTheSetter)
{
    FreshPhysicsManager();
    PhysicMaterial* ice = NewPhysicMaterial("Ice");
    dynamic_array<UInt8> bytes = WriteField(*ice);
    float bounce = 1.5f;
    // Bounciness is patched in the serialized bytes, so the value arrives by reading and not
    // through the setter. Reading keeps 1.5; the limit of 1 shows in the kit material made by
    // AwakeAfterLoad.
    memcpy(&bytes[kBouncinessAt], &bounce, 4);
    ReadField(*ice, bytes);
    EXPECT_FLOAT_EQ(ice->GetBounciness(), 1.5f);
    ice->AwakeAfterLoad(0);
    ASSERT_NE(ice->GetKitMaterial(), nullptr);
    EXPECT_FLOAT_EQ(ice->GetKitMaterial()->GetDesc().restitution, 1.0f);
    ice->SetBounciness(1.5f);
    EXPECT_FLOAT_EQ(ice->GetKitMaterial()->GetDesc().restitution, 1.5f);
    DestroySingleObject(ice);
}

TEST(PhysicMaterialTest, DefaultsAndKitDescription)
{
    FreshPhysicsManager();
    PhysicMaterial* plain = NewPhysicMaterial("Plain");
    EXPECT_EQ(plain->GetMaterialIndex(), -1);
    // These are set before the kit material exists, so its description must pick them up when it
    // is made.
    plain->SetFrictionCombine(2);
    plain->SetBounceCombine(3);
    plain->SetDynamicFriction2(0.7f);
    plain->SetStaticFriction2(0.8f);
    plain->AwakeAfterLoad(0);
    const PhysicsKitMaterialDesc& desc = plain->GetKitMaterial()->GetDesc();
    EXPECT_FLOAT_EQ(desc.dynamicFriction, 0.4f);
    EXPECT_FLOAT_EQ(desc.staticFriction, 0.4f);
    EXPECT_EQ(desc.frictionCombineMode, 2);
    EXPECT_EQ(desc.restitutionCombineMode, 3);
    EXPECT_FLOAT_EQ(desc.dynamicFrictionV, 0.7f);
    EXPECT_FLOAT_EQ(desc.staticFrictionV, 0.8f);
    // The index is saved because the material is gone by the last check, which expects its slot in
    // the scene to be empty.
    int index = plain->GetMaterialIndex();
    EXPECT_EQ(GetDynamicsScene()->GetMaterialFromIndex(index), plain->GetKitMaterial());
    DestroySingleObject(plain);
    EXPECT_EQ(GetDynamicsScene()->GetMaterialFromIndex(index), nullptr);
}

TEST(PhysicMaterialTest, ShortFrictionDirectionsGiveNoAnisotropy)
{
    FreshPhysicsManager();
    PhysicMaterial* grain = NewPhysicMaterial("Grain");
    grain->AwakeAfterLoad(0);
    grain->SetFrictionDirection2(Vector3f(0.0f, 0.0f, 2.0f));
    // A reference to the kit material's own description, so the checks after the second setter
    // call see the new values without fetching it again.
    const PhysicsKitMaterialDesc& desc = grain->GetKitMaterial()->GetDesc();
    // The direction of length 2 is normalised to 1. The one of length 0.05 further down counts as
    // too short: the flag goes off and the stored direction becomes zero.
    EXPECT_FLOAT_EQ(desc.dirOfAnisotropy[2], 1.0f);
    EXPECT_FLOAT_EQ(desc.dirOfAnisotropy[0], 0.0f);
    EXPECT_EQ(desc.flags & kPhysicsKitMaterialAnisotropic, (uint32_t)kPhysicsKitMaterialAnisotropic);
    grain->SetFrictionDirection2(Vector3f(0.05f, 0.0f, 0.0f));
    EXPECT_EQ(desc.flags & kPhysicsKitMaterialAnisotropic, 0u);
    EXPECT_FLOAT_EQ(desc.dirOfAnisotropy[2], 0.0f);
    DestroySingleObject(grain);
}

TEST(PhysicMaterialTest, ACollidersOwnCopyIsMadeOnce)
{
    FreshPhysicsManager();
    PhysicMaterial* ice = NewPhysicMaterial("Ice");
    ice->SetBounciness(0.3f);
    ice->SetFrictionDirection2(Vector3f(1.0f, 0.0f, 0.0f));
    ice->AwakeAfterLoad(0);
    // The function takes only a number for the owner, so no collider has to exist.
    const SInt32 collider = 4242;
    PhysicMaterial* copy = GetInstantiatedPhysicMaterial(ice, collider);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, ice);
    EXPECT_EQ(std::string(copy->GetName()), "Ice (Instance)");
    EXPECT_FLOAT_EQ(copy->GetBounciness(), 0.3f);
    EXPECT_FLOAT_EQ(copy->GetFrictionDirection2().x, 1.0f);
    EXPECT_GE(copy->GetMaterialIndex(), 1);
    // A copy that already belongs to this owner is returned as it is, so repeated requests do not
    // stack copies of copies.
    EXPECT_EQ(GetInstantiatedPhysicMaterial(copy, collider), copy);
    // Without a source material the owner still gets a copy of its own, with default values.
    PhysicMaterial* fallback = GetInstantiatedPhysicMaterial(nullptr, collider);
    EXPECT_EQ(std::string(fallback->GetName()), "Default (Instance)");
    EXPECT_FLOAT_EQ(fallback->GetDynamicFriction(), 0.4f);
    DestroySingleObject(fallback);
    DestroySingleObject(copy);
    DestroySingleObject(ice);
}
