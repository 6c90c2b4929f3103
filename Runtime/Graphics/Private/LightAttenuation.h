#pragma once

// The light falloff curve over a normalised squared distance x (single precision): 1 at 0,
// 0 from 1 on.
float GetLightAttenuation(float x);
