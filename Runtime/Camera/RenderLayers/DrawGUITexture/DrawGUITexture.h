#pragma once

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"

class Shader;
class TexEnv;
class Texture;
namespace Vorna { class Material; }
struct Vector4f;

// Immediate screen-rectangle draws of a texture with the caller's matrices, y growing downwards:
// the rectangle's top gets the source rectangle's top. Borders in pixels make a nine-slice.
// Without a material the built-in GUI texture material is used. clearCentreLeftOut, for a material
// that blends by the texture's alpha, leaves out a nine-slice's centre that samples only texels
// of alpha 0 (it would change no pixel).
void DrawGUITexture(const Rectf& screenRect, Texture* texture, const Rectf& sourceRect, int leftBorder, int rightBorder,
                    int topBorder, int bottomBorder, ColorRGBA32 color, Vorna::Material* material = nullptr, bool clearCentreLeftOut = false);
void DrawGUITexture(const Rectf& screenRect, Texture* texture, int leftBorder, int rightBorder, int topBorder, int bottomBorder,
                    ColorRGBA32 color, Vorna::Material* material = nullptr);
void DrawGUITexture(const Rectf& screenRect, Texture* texture, ColorRGBA32 color, Vorna::Material* material = nullptr);

// The rectangle a draw of screenRect covers: its edges rounded to whole units.
Rectf SnapGUIRect(const Rectf& screenRect);

// The built-in "Internal-GUITexture.shader" material (hide flags 13), made on first use; null
// without the built-in shader. Forget drops it, so the next use makes it again.
Vorna::Material* GetGUITextureMaterial();
Shader* GetGUITextureShader();
void ForgetGUITextureMaterial();

// A texture whose data size (width, height, after a mip skip of mipSkip when it has mip maps) is
// not a power of two and sits in a larger device texture gets the texture coordinate scale of its
// part of it: the env takes the unscaled texture and the scale, scaleOffset becomes (scale, 0, 0).
// False (nothing changed) when the rule does not apply.
bool ApplyNonPowerOfTwoGUIScale(TexEnv& env, Vector4f* scaleOffset, Texture& texture, int dataWidth, int dataHeight, int mipSkip);

// Pixels the GUI and overlay quads covered since the start: each drawn rectangle (GUI space, through
// the device's world matrix) clipped to the viewport, so a full-screen panel adds the screen's
// pixels once. The page benchmark divides a frame's share by the screen's pixels (overdraw).
void CountGUIPixels(const Rectf& rect);
double GetGUIPixelsDrawn();
// Adds pixels (or takes them back) for a draw that covers other than its rectangle.
void AddGUIPixelsDrawn(double pixels);
