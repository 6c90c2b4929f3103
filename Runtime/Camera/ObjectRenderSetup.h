#pragma once

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector4.h"

class GfxDevice;
class LightmapSettings;
namespace Vorna { class Material; }

// The lightmap keywords, textures and scale-offset; true when the object has a lightmap (none
// without lightmap settings).
bool SetupObjectLightmaps(const LightmapSettings* settings, int lightmapIndex, const Vector4f& scaleOffset, bool withMatrix);
// A statically batched renderer's mesh already carries final lightmap coordinates.
Vector4f GetRendererLightmapST(const Vector4f& lightmapST, int staticBatchIndex);

// "vorna_Scale" becomes (0, 0, fade, inverse scale); "ENABLE_LOD_FADE" is off only at 0.999.
void SetObjectScaleAndLODFade(GfxDevice& device, float lodFade, float inverseScale);

// Bit 0: the current quality level's soft vegetation.
int GetQualityPassOptions();
bool IsPassEnabledForQuality(int passIndex, Vorna::Material& material);

ColorRGBAf GammaToLinearColor(const ColorRGBAf& color);
// Draws every keyword variant of every loaded shader's passes once, so none compiles mid-frame.
void WarmupAllShaders();
ColorRGBAf ColorInActiveSpace(const ColorRGBAf& color);
