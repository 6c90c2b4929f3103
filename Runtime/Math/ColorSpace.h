#pragma once

enum ColorSpace
{
    kGammaColorSpace = 0,
    kLinearColorSpace = 1,
};

// The player's process-wide active colour space; set once by the graphics device start-up.
void SetActiveColorSpace(ColorSpace space);
ColorSpace GetActiveColorSpace();

// The sRGB curves; NaN gives NaN and values above 1 are only raised to the curve's power.
float GammaToLinearSpace(float value);
// The encoding exponent is 0.41666, not 1 / 2.4.
float LinearToGammaSpace(float value);
