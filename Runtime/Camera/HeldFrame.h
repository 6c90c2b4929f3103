#pragma once

class Camera;
class RenderTexture;

// While a modal panel holds the scene still, the frame under the panel is kept: what the
// on-screen cameras drew and the GUI elements up to a depth. The last on-screen camera's GUI
// layer grabs it into a render texture in the first frame after Hold; while that picture stands
// the on-screen cameras are skipped and the same GUI layer draws the picture as one opaque quad,
// then the elements above the depth over it.
namespace HeldFrame
{
// Holds the frame under the GUI elements deeper than depth (and at it); called again, the
// picture is made again in the next frame.
void Hold(float depth);
// Draws every frame in full again and gives the picture's texture back.
void Release();
bool IsHeld();
float GetDepth();

// Whether a picture of the window's size stands, for the cameras of this frame.
bool Stands();
// The render manager's call around the on-screen cameras: the last of them, whose GUI layer
// makes the picture (none standing) or draws it (standing); null after them.
void SetHeldCamera(const Camera* camera);
bool IsHeldCamera(const Camera& camera);
// The texture the making camera grabs the window into, of the window's size; null when none
// can be had. PictureMade marks it standing.
RenderTexture* GetPictureTexture();
void PictureMade();
// The standing picture's texture, or null.
RenderTexture* GetPicture();
} // namespace HeldFrame
