#pragma once

// The forward and vertex-lit loops, light culling and replacement rendering in the render-loop
// dispatch; a change of the render settings updates every light.
void InstallLightRenderLoopHooks();
