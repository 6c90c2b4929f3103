#include "Runtime/Camera/LightingClasses.h"

#include "Runtime/Camera/Light.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterLightingClasses()
{
    SetClassRegistrationFunction(Light::GetClassIDStatic(), &RegisterClass_Light, &Light::RegisterClassRecord);
    SetClassRegistrationFunction(LightmapSettings::GetClassIDStatic(), &RegisterClass_LightmapSettings, &LightmapSettings::RegisterClassRecord);
}
