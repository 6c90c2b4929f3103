#pragma once

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"

class Texture;
namespace Vorna { class Material; }

// The pictures of a GUI repaint, held back and drawn in their order at the next draw of another
// kind (text, a mesh, any shader pass), a change of render target, a read of pixels or the end of
// the repaint. A picture whose pixels all lie under a later opaque picture is not drawn: the opaque
// one writes each of those pixels whatever was under it. Main thread only.
namespace GUIPictureQueue
{
// Opens the queue for a repaint (drawing what an earlier one left).
void Begin();
// Draws what is held and closes the queue: pictures are drawn at once again.
void End();
bool IsOpen();

// Holds a picture as DrawGUITexture draws it, with the device's matrices, viewport and clip texture
// matrix as they stand. The material's properties must not change before the picture is drawn (the
// GUI's own materials, which only the picture draw sets). opaque: the material writes every pixel of
// the picture's rectangle without blending. plainMaterial, where the material copies the texels as
// they are: an opaque material of the vertex colour alone, which draws the pixels that sample only
// texels of one colour (the texture's plain box) in that colour.
void Add(const Rectf& rect, Texture* texture, const Rectf& source, int left, int right, int top, int bottom, ColorRGBA32 color,
         Vorna::Material* material, bool clearCentreLeftOut, bool opaque, Vorna::Material* plainMaterial = nullptr);
// Forgets what is held: a clear of the whole render target is about to write all its pixels.
void DropAll();
// Draws what is held, in order.
void Flush();
} // namespace GUIPictureQueue
