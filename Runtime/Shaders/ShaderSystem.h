#pragma once

// Once until the next clean-up: the global maximum LOD, the global property sheet, the default
// texture environments and the grab texture name.
void InitShaderSystem();
// Releases the global sheet and the default environments' textures, empties the property names,
// the tag registry and the keyword table; a later InitShaderSystem starts again.
void CleanupShaderSystem();
bool IsShaderSystemStarted();
