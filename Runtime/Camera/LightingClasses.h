#pragma once

// Puts Light and LightmapSettings into the class list.
void RegisterLightingClasses();
