#pragma once

class GfxDevice;
class Light;
struct ForwardLightData;

// "vorna_SHAr" to "vorna_SHC" from nine (r, g, b) coefficients; null means all zero.
void SetSHConstants(GfxDevice& device, const float* sh);
// The base pass of the forward loop: SH, up to four vertex lights, the main light.
void SetupForwardBaseLights(GfxDevice& device, const ForwardLightData& data);
// One per-pixel light of an additive pass, its colour scaled by weight.
void SetupForwardAddLight(GfxDevice& device, const Light& light, float weight);
// The light type keyword on, the other four off.
void SetLightTypeKeyword(int keyword);
