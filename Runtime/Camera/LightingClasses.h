#pragma once

// Puts Light and LightmapSettings into the class list and installs the additive load's
// lightmap hooks.
void RegisterLightingClasses();
