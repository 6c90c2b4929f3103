#pragma once

#include <vector>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"

struct InputEvent;

// The GUI clip stack and the GUI matrix: local coordinates of groups, scroll views and windows,
// the current event's mouse values in them, and on repaint the device set-up that makes drawing
// in local coordinates land and clip in place. One global state; main thread only.
namespace GUIClip
{
struct Entry
{
    Rectf physicalRect;
    Vector2f scrollOffset;
    Vector2f globalScrollOffset;
    Vector2f renderOffset;
};

struct State
{
    std::vector<Entry> stack;
    Matrix4x4f matrix;
    Matrix4x4f inverseMatrix;
    Vector2f absoluteMousePosition;
    Vector2f previousAbsoluteMousePosition;
    Vector2f absoluteGUIScroll;
    Rectf visibleRect;
    bool enabled;
    Rectf clipRect;

    State();
};

void CreateState();
void DestroyState();
// Null outside CreateState and DestroyState.
State* GetState();

void Begin(InputEvent& event, int type);
void Push(InputEvent& event, int type, const Rectf& rect, const Vector2f& scrollOffset, const Vector2f& renderOffset, bool resetOffset);
void Pop(InputEvent& event, int type);
void End(int type);
void EndThroughException();
void Reapply(InputEvent& event, int type);
void SetMatrix(InputEvent& event, int type, const Matrix4x4f& matrix);
const Matrix4x4f& GetMatrix();

// Zeros when the stack is empty.
Vector2f Clip(const Vector2f& absolute);
Vector2f Unclip(const Vector2f& local);
Rectf Clip(const Rectf& absolute);
Rectf Unclip(const Rectf& local);
Rectf GetTopRect();

// The clipping shaders' rectangle: the device's clip-texture matrix maps its near edges to 0.125
// and its far edges to 1.
void SetGUIClipRect(const Rectf& rect);
Matrix4x4f CalculateClipTextureMatrix(const Rectf& rect);
// Whether the clip texture keeps every pixel of a rectangle drawn in GUI space through the device's
// view and world matrices as they stand (no rotation), so that its draw needs no clip texture.
bool ClipTextureKeepsAll(const Rectf& drawn);
// Whether a rectangle drawn in GUI space through the device's matrices covers every pixel of the
// screen, which is the whole viewport (no scissor, no render texture): a clear may stand for it.
bool CoversScreen(const Rectf& drawn);

// The 16 x 16 Alpha8 texture the clipping shaders sample, made once: 0 on the border, 255 inside.
void InitializeGUIClipTexture();
void ReleaseGUIClipTexture();
// The texels it is made of, row by row.
void FillGUIClipTexels(unsigned char (&texels)[16 * 16]);
} // namespace GUIClip
