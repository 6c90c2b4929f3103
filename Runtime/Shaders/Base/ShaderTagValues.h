#pragma once

#include <string>

// Base values of the render queue names of the "QUEUE" tag.
enum RenderQueue
{
    kBackgroundRenderQueue = 1000,
    kGeometryRenderQueue = 2000,
    kAlphaTestRenderQueue = 2450,
    kTransparentRenderQueue = 3000,
    kOverlayRenderQueue = 4000,
};

// A queue name in any case, optionally followed by a signed offset ("Transparent+1" is 3001).
// False, with queue unchanged, for anything else (a bare number included).
bool GetRenderQueueFromString(const std::string& value, int& queue);

// Values of a pass's "LIGHTMODE" tag.
enum LightMode
{
    kLightModeAlways = 0,
    kLightModeVertex,
    kLightModeVertexLM,
    kLightModeVertexLMRGBM,
    kLightModeForwardBase,
    kLightModeForwardAdd,
    kLightModePrepassBase,
    kLightModePrepassFinal,
    kLightModeShadowCaster,
    kLightModeShadowCollector,
    kLightModeCount
};

extern const char* const kLightModeNames[kLightModeCount];
