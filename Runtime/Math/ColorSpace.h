#pragma once

enum ColorSpace
{
    kGammaColorSpace = 0,
    kLinearColorSpace = 1,
};

// The player's process-wide active colour space; set once by the graphics device start-up.
void SetActiveColorSpace(ColorSpace space);
ColorSpace GetActiveColorSpace();
