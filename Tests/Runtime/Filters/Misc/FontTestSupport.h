#pragma once

#include <string>

#include "Runtime/Filters/Misc/Font.h"

// Font, the texture classes and Mesh.
void RegisterFontTestClasses();
// Registers them with the test class registry, once.
void InitializeFontTestClasses();

// A rectangle font whose printable ASCII glyphs are glyphWidth wide and lineHeight high with an
// advance of glyphWidth, the space spaceWidth; uv of character c is (c / 256, 0, 1 / 256, 1).
Font* MakeRectangleFont(float glyphWidth, float spaceWidth, float lineSpacing);
