#include "Runtime/Dynamics/PhysicsClasses.h"

#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterPhysicsClasses()
{
    SetClassRegistrationFunction(PhysicsManager::GetClassIDStatic(), &RegisterClass_PhysicsManager, &PhysicsManager::RegisterClassRecord);
    SetClassRegistrationFunction(PhysicMaterial::GetClassIDStatic(), &RegisterClass_PhysicMaterial, &PhysicMaterial::RegisterClassRecord);
}
