/*
 * Pairs the class ID of each of five navigation classes with two registration functions. Only the
 * functions' addresses are handed over, so none of them is called directly here.
 */
#include "Runtime/NavMesh/NavMeshClasses.h"

#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshAgent.h"
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/NavMesh/NavMeshSettings.h"
#include "Runtime/NavMesh/OffMeshLink.h"

void RegisterNavMeshClasses()
{
    // The three arguments of a row must name the same class; a mixed row would compile too.
    SetClassRegistrationFunction(NavMeshLayers::GetClassIDStatic(), &RegisterClass_NavMeshLayers, &NavMeshLayers::RegisterClassRecord);
    SetClassRegistrationFunction(NavMesh::GetClassIDStatic(), &RegisterClass_NavMesh, &NavMesh::RegisterClassRecord);
    SetClassRegistrationFunction(NavMeshAgent::GetClassIDStatic(), &RegisterClass_NavMeshAgent, &NavMeshAgent::RegisterClassRecord);
    SetClassRegistrationFunction(NavMeshSettings::GetClassIDStatic(), &RegisterClass_NavMeshSettings, &NavMeshSettings::RegisterClassRecord);
    SetClassRegistrationFunction(OffMeshLink::GetClassIDStatic(), &RegisterClass_OffMeshLink, &OffMeshLink::RegisterClassRecord);
}
