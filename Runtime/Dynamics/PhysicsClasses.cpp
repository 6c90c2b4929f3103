/*
 * Connects the class ID of each physics class with the functions and records that the class
 * registration needs. The single function makes one call per class, from the manager and materials
 * through bodies, colliders and cloth to joints. It has no state of its own and hands over
 * addresses without calling the registration functions itself.
 */
#include "Runtime/Dynamics/PhysicsClasses.h"

#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/CapsuleCollider.h"
#include "Runtime/Dynamics/CharacterController.h"
#include "Runtime/Dynamics/CharacterJoint.h"
#include "Runtime/Dynamics/ConfigurableJoint.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/ConstantForce.h"
#include "Runtime/Dynamics/FixedJoint.h"
#include "Runtime/Dynamics/HingeJoint.h"
#include "Runtime/Dynamics/Joint.h"
#include "Runtime/Dynamics/MeshCollider.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/RaycastCollider.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SphereCollider.h"
#include "Runtime/Dynamics/Cloth.h"
#include "Runtime/Dynamics/InteractiveCloth.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/SkinnedCloth.h"
#include "Runtime/Dynamics/SpringJoint.h"
#include "Runtime/Dynamics/WheelCollider.h"
#include "Runtime/Misc/RegisterAllClasses.h"

// A new physics class needs its header included above and a line of its own here. The class ID,
// the registration function and the class record in a line must all name the same class: the calls
// look alike, and a mixed-up line would tie one class's ID to another's data.
void RegisterPhysicsClasses()
{
    // GetClassIDStatic is called here, ahead of the registration function passed beside it, so it
    // must give the ID without the class having been registered.
    SetClassRegistrationFunction(PhysicsManager::GetClassIDStatic(), &RegisterClass_PhysicsManager, &PhysicsManager::RegisterClassRecord);
    SetClassRegistrationFunction(PhysicMaterial::GetClassIDStatic(), &RegisterClass_PhysicMaterial, &PhysicMaterial::RegisterClassRecord);
    SetClassRegistrationFunction(Rigidbody::GetClassIDStatic(), &RegisterClass_Rigidbody, &Rigidbody::RegisterClassRecord);
    // Collider is listed ahead of MeshCollider, which derives from it; keep a base class above its
    // derived classes when adding lines.
    SetClassRegistrationFunction(Collider::GetClassIDStatic(), &RegisterClass_Collider, &Collider::RegisterClassRecord);
    SetClassRegistrationFunction(BoxCollider::GetClassIDStatic(), &RegisterClass_BoxCollider, &BoxCollider::RegisterClassRecord);
    SetClassRegistrationFunction(SphereCollider::GetClassIDStatic(), &RegisterClass_SphereCollider, &SphereCollider::RegisterClassRecord);
    SetClassRegistrationFunction(CapsuleCollider::GetClassIDStatic(), &RegisterClass_CapsuleCollider, &CapsuleCollider::RegisterClassRecord);
    SetClassRegistrationFunction(ConstantForce::GetClassIDStatic(), &RegisterClass_ConstantForce, &ConstantForce::RegisterClassRecord);
    // The cloth classes live in a namespace while their RegisterClass functions are global, so two
    // of the three arguments are qualified and the middle one is not.
    SetClassRegistrationFunction(Vorna::Cloth::GetClassIDStatic(), &RegisterClass_Cloth, &Vorna::Cloth::RegisterClassRecord);
    SetClassRegistrationFunction(Vorna::InteractiveCloth::GetClassIDStatic(), &RegisterClass_InteractiveCloth, &Vorna::InteractiveCloth::RegisterClassRecord);
    SetClassRegistrationFunction(Vorna::SkinnedCloth::GetClassIDStatic(), &RegisterClass_SkinnedCloth, &Vorna::SkinnedCloth::RegisterClassRecord);
    SetClassRegistrationFunction(CharacterController::GetClassIDStatic(), &RegisterClass_CharacterController, &CharacterController::RegisterClassRecord);
    SetClassRegistrationFunction(Joint::GetClassIDStatic(), &RegisterClass_Joint, &Joint::RegisterClassRecord);
    SetClassRegistrationFunction(HingeJoint::GetClassIDStatic(), &RegisterClass_HingeJoint, &HingeJoint::RegisterClassRecord);
    SetClassRegistrationFunction(FixedJoint::GetClassIDStatic(), &RegisterClass_FixedJoint, &FixedJoint::RegisterClassRecord);
    SetClassRegistrationFunction(CharacterJoint::GetClassIDStatic(), &RegisterClass_CharacterJoint, &CharacterJoint::RegisterClassRecord);
    SetClassRegistrationFunction(ConfigurableJoint::GetClassIDStatic(), &RegisterClass_ConfigurableJoint, &ConfigurableJoint::RegisterClassRecord);
    SetClassRegistrationFunction(RaycastCollider::GetClassIDStatic(), &RegisterClass_RaycastCollider, &RaycastCollider::RegisterClassRecord);
    SetClassRegistrationFunction(SpringJoint::GetClassIDStatic(), &RegisterClass_SpringJoint, &SpringJoint::RegisterClassRecord);
    SetClassRegistrationFunction(MeshCollider::GetClassIDStatic(), &RegisterClass_MeshCollider, &MeshCollider::RegisterClassRecord);
    SetClassRegistrationFunction(WheelCollider::GetClassIDStatic(), &RegisterClass_WheelCollider, &WheelCollider::RegisterClassRecord);
}
