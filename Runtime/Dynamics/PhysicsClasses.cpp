#include "Runtime/Dynamics/PhysicsClasses.h"

#include "Runtime/Dynamics/Cloth.h"
#include "Runtime/Dynamics/InteractiveCloth.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/SkinnedCloth.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterPhysicsClasses()
{
    SetClassRegistrationFunction(PhysicsManager::GetClassIDStatic(), &RegisterClass_PhysicsManager, &PhysicsManager::RegisterClassRecord);
    SetClassRegistrationFunction(PhysicMaterial::GetClassIDStatic(), &RegisterClass_PhysicMaterial, &PhysicMaterial::RegisterClassRecord);
    SetClassRegistrationFunction(Vorna::Cloth::GetClassIDStatic(), &RegisterClass_Cloth, &Vorna::Cloth::RegisterClassRecord);
    SetClassRegistrationFunction(Vorna::InteractiveCloth::GetClassIDStatic(), &RegisterClass_InteractiveCloth, &Vorna::InteractiveCloth::RegisterClassRecord);
    SetClassRegistrationFunction(Vorna::SkinnedCloth::GetClassIDStatic(), &RegisterClass_SkinnedCloth, &Vorna::SkinnedCloth::RegisterClassRecord);
}
