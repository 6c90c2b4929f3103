#pragma once

// Puts Light, LightmapSettings, LightProbes and LightProbeGroup into the class list and installs the additive load's
// lightmap hooks.
void RegisterLightingClasses();
// Only the additive load's lightmap hooks.
void InstallLightingHooks();
