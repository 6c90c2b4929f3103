/*
 * Keeps a surface's settings in fields and mirrors them into one kit material of the dynamics
 * scene. AwakeAfterLoad builds a description from the fields, creates or reloads the kit material
 * from it, then adds the anisotropy, which BuildDesc leaves out. The setters write the field first
 * and pass the value on if a kit material exists, so they also work before the material is awake
 * or while there is no scene. If the material is the manager's cached default, AwakeAfterLoad also
 * copies its kit description into the scene's material 0.
 */
#include "Runtime/Dynamics/PhysicMaterial.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/PhysicsKit/PhysicsKitMaterial.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

// The strings are the keys of the stored data, so renaming one loses the value in existing data
// unless a rename is registered too. The owner, the kit material and its index are not stored.
template<class TransferFunction>
void PhysicMaterial::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_DynamicFriction, "dynamicFriction", TransferMetaFlags(2048));
    transfer.Transfer(m_StaticFriction, "staticFriction", TransferMetaFlags(2048));
    transfer.Transfer(m_Bounciness, "bounciness", TransferMetaFlags(2048));
    transfer.Transfer(m_FrictionCombine, "frictionCombine");
    transfer.Transfer(m_BounceCombine, "bounceCombine");
    transfer.Transfer(m_FrictionDirection2, "frictionDirection2");
    transfer.Transfer(m_DynamicFriction2, "dynamicFriction2");
    transfer.Transfer(m_StaticFriction2, "staticFriction2");
}

IMPLEMENT_OBJECT_SERIALIZE(PhysicMaterial)
IMPLEMENT_CLASS_HAS_INIT(PhysicMaterial)

PhysicMaterial::PhysicMaterial(MemLabelId label, ObjectCreationMode mode) : Super(label, mode)
{
}

PhysicMaterial::~PhysicMaterial()
{
    // The scene is gone once PhysicsManager::CleanupClass has run, and there is then nothing left
    // to release the kit material from.
    PhysicsKitScene* scene = GetDynamicsScene();
    if (m_Material != nullptr && scene != nullptr)
        scene->ReleaseMaterial(m_Material);
    m_Material = nullptr;
}

void PhysicMaterial::InitializeClass()
{
    // Data that holds the value under the key bouncyness is read into the bounciness field of
    // Transfer.
    RegisterFieldRename("PhysicMaterial", "bouncyness", "bounciness");
}

// Sets fields and leaves the kit material as it is; AwakeAfterLoad has to follow for the scene to
// see the defaults.
void PhysicMaterial::Reset()
{
    Super::Reset();
    m_DynamicFriction = m_StaticFriction = 0.4f;
    m_Bounciness = 0.0f;
    m_FrictionCombine = m_BounceCombine = 0;
    m_DynamicFriction2 = m_StaticFriction2 = 0.0f;
    m_FrictionDirection2 = Vector3f(0.0f, 0.0f, 0.0f);
}

void PhysicMaterial::BuildDesc(PhysicsKitMaterialDesc& desc) const
{
    // Starting from a fresh description gives the members not set below their defaults, whatever
    // the caller passed in.
    desc = PhysicsKitMaterialDesc();
    desc.dynamicFriction = m_DynamicFriction;
    desc.staticFriction = m_StaticFriction;
    // A bounciness of 1.5 becomes 1 and -0.2 becomes 0. NaN also becomes 0, because std::max keeps
    // its first argument when the comparison fails.
    desc.restitution = std::min(1.0f, std::max(0.0f, m_Bounciness));
    desc.dynamicFrictionV = m_DynamicFriction2;
    desc.staticFrictionV = m_StaticFriction2;
    desc.frictionCombineMode = m_FrictionCombine;
    desc.restitutionCombineMode = m_BounceCombine;
}

void PhysicMaterial::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    PhysicsKitScene* scene = GetDynamicsScene();
    if (scene == nullptr)
        return;
    PhysicsKitMaterialDesc desc;
    BuildDesc(desc);
    // An existing kit material is reloaded in place, so shapes that refer to its index need no
    // update.
    if (m_Material != nullptr)
        m_Material->LoadFromDesc(desc);
    else
    {
        m_Material = scene->CreateMaterial(desc);
        m_MaterialIndex = m_Material->GetMaterialIndex();
    }
    // Has to come after the description is loaded, as that carries no direction, and before the
    // default is refreshed, as that copies the finished kit material.
    ApplyAnisotropy();
    RefreshDefaultMaterial();
}

void PhysicMaterial::SetKitMaterial(PhysicsKitMaterial* material)
{
    m_Material = material;
    m_MaterialIndex = material != nullptr ? material->GetMaterialIndex() : -1;
}

void PhysicMaterial::ApplyAnisotropy()
{
    if (m_Material == nullptr)
        return;
    const Vector3f& d = m_FrictionDirection2;
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Written as a negated test so that a NaN length also counts as no direction. Below 0.1 the
    // flag is cleared; otherwise (0, 0, 2) has length 2 and is passed on as (0, 0, 1).
    if (!(length >= 0.1f))
    {
        const float none[3] = { 0.0f, 0.0f, 0.0f };
        m_Material->SetDirOfAnisotropy(none);
        m_Material->SetFlags(m_Material->GetFlags() & ~(uint32_t)kPhysicsKitMaterialAnisotropic);
        return;
    }
    const float direction[3] = { d.x / length, d.y / length, d.z / length };
    m_Material->SetDirOfAnisotropy(direction);
    m_Material->SetFlags(m_Material->GetFlags() | kPhysicsKitMaterialAnisotropic);
}

void PhysicMaterial::CopyToDefaultMaterial()
{
    PhysicsKitScene* scene = GetDynamicsScene();
    if (scene == nullptr || m_Material == nullptr)
        return;
    PhysicsKitMaterialDesc desc;
    // Takes the description from the kit material instead of BuildDesc, so the anisotropy set on
    // it comes along.
    m_Material->SaveToDesc(desc);
    scene->GetMaterialFromIndex(0)->LoadFromDesc(desc);
}

void PhysicMaterial::RefreshDefaultMaterial()
{
    PhysicsManager* manager = GetPhysicsManagerPtr();
    // Compares with the pointer cached by ApplyDefaultMaterial, so a material newly set as default
    // counts from the next time the manager applies it.
    if (manager != nullptr && manager->GetCachedDefaultMaterial() == this)
        CopyToDefaultMaterial();
}

void PhysicMaterial::SetDynamicFriction(float value)
{
    m_DynamicFriction = value;
    if (m_Material != nullptr)
        m_Material->SetDynamicFriction(value);
}

void PhysicMaterial::SetStaticFriction(float value)
{
    m_StaticFriction = value;
    if (m_Material != nullptr)
        m_Material->SetStaticFriction(value);
}

void PhysicMaterial::SetBounciness(float value)
{
    m_Bounciness = value;
    if (m_Material != nullptr)
        m_Material->SetRestitution(value);
    RefreshDefaultMaterial();
}

void PhysicMaterial::SetDynamicFriction2(float value)
{
    m_DynamicFriction2 = value;
    if (m_Material != nullptr)
        m_Material->SetDynamicFrictionV(value);
    RefreshDefaultMaterial();
}

void PhysicMaterial::SetStaticFriction2(float value)
{
    m_StaticFriction2 = value;
    if (m_Material != nullptr)
        m_Material->SetStaticFrictionV(value);
    RefreshDefaultMaterial();
}

void PhysicMaterial::SetFrictionCombine(int mode)
{
    m_FrictionCombine = mode;
    if (m_Material != nullptr)
        m_Material->SetFrictionCombineMode(mode);
    RefreshDefaultMaterial();
}

void PhysicMaterial::SetBounceCombine(int mode)
{
    m_BounceCombine = mode;
    if (m_Material != nullptr)
        m_Material->SetRestitutionCombineMode(mode);
    RefreshDefaultMaterial();
}

void PhysicMaterial::SetFrictionDirection2(const Vector3f& direction)
{
    m_FrictionDirection2 = direction;
    ApplyAnisotropy();
    RefreshDefaultMaterial();
}

// Copies fields and nothing else: the name, owner and kit material stay, and the caller must call
// AwakeAfterLoad to bring the values into the scene.
void PhysicMaterial::CopySettings(const PhysicMaterial& other)
{
    m_FrictionDirection2 = other.m_FrictionDirection2;
    m_FrictionCombine = other.m_FrictionCombine;
    m_BounceCombine = other.m_BounceCombine;
    m_DynamicFriction = other.m_DynamicFriction;
    m_StaticFriction = other.m_StaticFriction;
    m_Bounciness = other.m_Bounciness;
    m_DynamicFriction2 = other.m_DynamicFriction2;
    m_StaticFriction2 = other.m_StaticFriction2;
}

PhysicMaterial* GetInstantiatedPhysicMaterial(PhysicMaterial* material, SInt32 colliderInstanceID)
{
    // An owner of 0 is the starting value, so a shared material does not match a collider's
    // nonzero ID and gets copied.
    if (material != nullptr && material->GetOwner() == colliderInstanceID)
        return material;
    PhysicMaterial* instance =
        static_cast<PhysicMaterial*>(Object::CreateObjectByClassID(PhysicMaterial::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (instance == nullptr)
        return nullptr;
    instance->Reset();
    if (material != nullptr)
    {
        instance->SetName((std::string(material->GetName()) + " (Instance)").c_str());
        instance->CopySettings(*material);
    }
    else
        instance->SetName("Default (Instance)");
    instance->SetOwner(colliderInstanceID);
    // Comes last, because it creates the kit material from the fields as they stand after the
    // reset and the copy.
    instance->AwakeAfterLoad(0);
    return instance;
}
