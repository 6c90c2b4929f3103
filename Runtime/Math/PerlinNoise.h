#pragma once

// Ken Perlin's improved noise in the plane z = 0, at (|x|, |y|): 0 at integer points, about -1 to 1.
float ImprovedNoise(float x, float y);
// (ImprovedNoise (x, y) + 0.69) / 1.483, roughly 0 to 1.
float PerlinNoiseNormalized(float x, float y);

// The names the script bindings use.
struct PerlinNoise
{
    static float Noise(float x, float y) { return ImprovedNoise(x, y); }
    static float NoiseNormalized(float x, float y) { return PerlinNoiseNormalized(x, y); }
};
