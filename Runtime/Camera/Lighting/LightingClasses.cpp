/*
 * Connects the lightmap settings class to engine setup: one call registers the lighting classes
 * and installs two hooks, and the hooks can also be installed alone. The callbacks receive plain
 * Object pointers and cast them to LightmapSettings themselves.
 */
#include "Runtime/Camera/Lighting/LightingClasses.h"

#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Misc/ClassLibraryLists.h"
#include "Runtime/Misc/EngineSetup.h"

namespace
{
int SettingsLightmapCount(Object* settings)
{
    LightmapSettings* lightmaps = CastByClassID<LightmapSettings>(settings);
    return lightmaps != nullptr ? int(lightmaps->GetLightmaps().size()) : 0;
}

void AppendLoadedLightmaps(Object* current, Object* loaded)
{
    LightmapSettings* into = CastByClassID<LightmapSettings>(current);
    LightmapSettings* from = CastByClassID<LightmapSettings>(loaded);
    // Nothing is appended unless both objects cast to LightmapSettings.
    if (into != nullptr && from != nullptr)
        into->AppendLightmaps(from->GetLightmaps());
}
} // namespace

void RegisterLightingClasses()
{
    RegisterLightingClassList();
    InstallLightingHooks();
}

void InstallLightingHooks()
{
    EngineSetupHooks& setup = GetEngineSetupHooks();
    setup.getLightmapCount = &SettingsLightmapCount;
    setup.appendLightmaps = &AppendLoadedLightmaps;
}
