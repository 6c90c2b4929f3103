/*
 * Connects three class IDs with their registration function and class record function. It only
 * hands over function pointers, so it has to run before the registry uses them to register these
 * classes.
 */
#include "Runtime/Graphics/ProceduralClasses.h"

#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceArchive.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterProceduralClasses()
{
    SetClassRegistrationFunction(SubstanceArchive::GetClassIDStatic(), &RegisterClass_SubstanceArchive, &SubstanceArchive::RegisterClassRecord);
    SetClassRegistrationFunction(ProceduralMaterial::GetClassIDStatic(), &RegisterClass_ProceduralMaterial, &ProceduralMaterial::RegisterClassRecord);
    SetClassRegistrationFunction(ProceduralTexture::GetClassIDStatic(), &RegisterClass_ProceduralTexture, &ProceduralTexture::RegisterClassRecord);
}
