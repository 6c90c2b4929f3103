/*
 * Registers four lighting classes and fills in the two lightmap callbacks of the engine setup
 * hooks. The hooks are plain function pointers taking Object, so each callback casts its arguments
 * back to LightmapSettings before use.
 */
#include "Runtime/Camera/LightingClasses.h"

#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/LightProbes.h"
#include "Runtime/Graphics/LightProbeGroup.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/RegisterAllClasses.h"

namespace
{
int SettingsLightmapCount(Object* settings)
{
    LightmapSettings* lightmaps = CastByClassID<LightmapSettings>(settings);
    // An object that does not cast counts as having no lightmaps, so the caller gets 0 and not an
    // error.
    return lightmaps != nullptr ? int(lightmaps->GetLightmaps().size()) : 0;
}

void AppendLoadedLightmaps(Object* current, Object* loaded)
{
    LightmapSettings* into = CastByClassID<LightmapSettings>(current);
    LightmapSettings* from = CastByClassID<LightmapSettings>(loaded);
    // Both casts must succeed; otherwise the current settings keep their lightmaps unchanged.
    if (into != nullptr && from != nullptr)
        into->AppendLightmaps(from->GetLightmaps());
}
} // namespace

void RegisterLightingClasses()
{
    // Each class ID is paired with the two functions that belong to that same class.
    SetClassRegistrationFunction(Light::GetClassIDStatic(), &RegisterClass_Light, &Light::RegisterClassRecord);
    SetClassRegistrationFunction(LightmapSettings::GetClassIDStatic(), &RegisterClass_LightmapSettings, &LightmapSettings::RegisterClassRecord);
    SetClassRegistrationFunction(LightProbes::GetClassIDStatic(), &RegisterClass_LightProbes, &LightProbes::RegisterClassRecord);
    SetClassRegistrationFunction(LightProbeGroup::GetClassIDStatic(), &RegisterClass_LightProbeGroup, &LightProbeGroup::RegisterClassRecord);
    EngineSetupHooks& setup = GetEngineSetupHooks();
    setup.getLightmapCount = &SettingsLightmapCount;
    setup.appendLightmaps = &AppendLoadedLightmaps;
}
