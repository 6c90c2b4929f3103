/*
 * Keeps a stack of clip rectangles and derives from its top entry where the mouse is in local
 * coordinates, whether it is inside, and how the device maps local drawing to the screen. Begin
 * lays down a root entry, Push and Pop change the stack, and both go through Apply, which
 * recomputes the event from the absolute mouse position stored by Begin. On a repaint Apply also
 * sets the device matrices and the clip rectangle. The clipping itself is done by a small texture
 * whose matrix follows that rectangle, and two tests tell when a draw can do without it or be
 * replaced by a clear. CreateState has to come first, as the functions do little or nothing while
 * the state is null.
 */
#include "Runtime/GUI/GUIClip.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <limits>
#include <string>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GUI/GUIPictureQueue.h"
#include "Runtime/GUI/InputEvent.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ShaderTexture.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"
#include "Runtime/Utilities/LogAssert.h"

namespace GUIClip
{
namespace
{
// Tied to the literal 16 * 16 arrays and to the 0.0625 and 0.875 (1/16 and 14/16) of
// CalculateClipTextureMatrix, so these have to change together.
const int kClipTextureSize = 16;
const int kPointFilter = 0;
const int kClampWrap = 1;
const int kTexGenMode = 3;

State* s_State = NULL;

// v + 0.5 truncated toward zero, one step lower below 0 (-1.5 gives -1).
int Nearest(float v)
{
    // The cast cuts toward zero, so a negative sum is first moved down by almost 1: -1.2 gives
    // -0.7, then -1.7 and finally -1, where the bare cast would give 0.
    float t = v + 0.5f;
    if (t < 0.0f)
        t -= 0.99999994f;
    return int(t);
}

// Presents a device texture id as a ShaderTexture so that it can go into the global property
// sheet. It does not free the id; ReleaseGUIClipTexture does that.
class ClipTexture : public ShaderTexture
{
public:
    explicit ClipTexture(TextureID id) : m_ID(id) {}
    TextureID GetTextureID() const override { return m_ID; }
    int GetDimension() const override { return kTexDim2D; }
    float GetUVScaleX() const override { return 1.0f; }
    float GetUVScaleY() const override { return 1.0f; }
    float GetMipBias() const override { return 0.0f; }
    float GetTexelSizeX() const override { return 1.0f / kClipTextureSize; }
    float GetTexelSizeY() const override { return 1.0f / kClipTextureSize; }
    int GetGLWidth() const override { return kClipTextureSize; }
    int GetGLHeight() const override { return kClipTextureSize; }

private:
    TextureID m_ID;
};

ClipTexture* s_ClipTexture = NULL;

int ClipTextureMatrixIndex()
{
    // Starts at -1 so that a lookup which finds nothing can be told apart; the callers test for a
    // negative index before they use it.
    int index = -1;
    FindBuiltinMatrix("_GUIClipTextureMatrix", &index);
    return index;
}

void SetupDevice(State& state, const Entry& top)
{
    ScreenManager* screen = GetScreenManagerPtr();
    const int screenWidth = screen != NULL ? screen->GetWidth() : 0;
    const int screenHeight = screen != NULL ? screen->GetHeight() : 0;
    if (!IsGfxDevice() || screenWidth <= 0 || screenHeight <= 0)
    {
        // With nothing to draw to, the clip rectangle is still recorded, so the state stays in
        // step with the stack.
        SetGUIClipRect(state.visibleRect);
        return;
    }
    GfxDevice& device = GetGfxDevice();
    const float width = std::max(top.physicalRect.width, 0.0f);
    const float height = std::max(top.physicalRect.height, 0.0f);
    const int xi = Nearest(top.physicalRect.x - top.renderOffset.x);
    const int yi = Nearest(top.physicalRect.y - top.renderOffset.y);
    // The rounded clip size scales the positions here and is divided out again by the projection
    // below, so it cancels. On a screen 800 wide, a clip 200 wide at x 100 has sx 0.25: without
    // scroll or GUI matrix, local 50 becomes 12.5 + 25 = 37.5, which is 0.1875 of 200 and so pixel
    // 150.
    const float sx = float(int(floorf(width + 0.5f))) / float(screenWidth);
    const float sy = float(int(floorf(height + 0.5f))) / float(screenHeight);

    const Vector3f p = state.matrix.MultiplyPoint3(Vector3f(float(xi), float(yi), 0.0f));
    Matrix4x4f toViewport;
    toViewport.SetScale(Vector3f(sx, sy, 1.0f));
    toViewport.Get(0, 3) = p.x * sx;
    toViewport.Get(1, 3) = p.y * sy;

    device.SetViewport(0, 0, screenWidth, screenHeight);
    SetGUIClipRect(state.visibleRect);

    // Both p and q contain the translation of the GUI matrix. The projection subtracts q from p,
    // which removes it there, so it counts once, through state.matrix.
    const Vector3f q = state.matrix.MultiplyPoint3(Vector3f(-top.scrollOffset.x, -top.scrollOffset.y, 0.0f));
    const float left = q.x * sx;
    const float topEdge = q.y * sy;
    Matrix4x4f ortho;
    // The larger y is passed as the bottom, which makes GUI y grow downward on the screen.
    ortho.SetOrtho(left, left + floorf(top.physicalRect.width + 0.5f), topEdge + floorf(top.physicalRect.height + 0.5f), topEdge, -1.0f, 100.0f);
    Matrix4x4f projection = ortho * toViewport * state.matrix;
    if (device.UsesHalfTexelOffset())
    {
        // Normalized coordinates span 2 across the screen, so 1 / screenWidth is half a pixel; the
        // shift goes left and up.
        projection.Get(0, 3) -= 1.0f / float(screenWidth);
        projection.Get(1, 3) += 1.0f / float(screenHeight);
    }
    device.SetProjectionMatrix(projection);
    // The GUI matrix is part of the projection, so the view can stay the identity. Positions after
    // view and world are then still local GUI coordinates, which is the space the clip rectangle
    // is given in.
    device.SetViewMatrix(Matrix4x4f::identity);
}

// Needs a non-empty stack and the global state itself, because Clip reads s_State. It starts from
// the stored absolute positions, never from the event's converted ones, so it can run any number
// of times per event without adding up offsets.
void Apply(State& state, InputEvent& event, int type)
{
    const Entry& top = state.stack.back();
    Vector3f pointer;
    state.inverseMatrix.ProjectPoint(Vector3f(state.absoluteMousePosition.x, state.absoluteMousePosition.y, 0.0f), pointer);
    event.mousePosition = Clip(state.absoluteMousePosition);
    const Rectf& rect = top.physicalRect;
    // The near edges belong to the rectangle and the far ones do not: a clip from 0 to 100
    // contains 0 but not 100, so neighbours never share a point and an empty clip contains none.
    state.enabled = pointer.x >= rect.x && pointer.y >= rect.y && pointer.x < rect.x + rect.width && pointer.y < rect.y + rect.height;
    if (type != InputEvent::kScrollWheel)
        event.delta = event.mousePosition - Clip(state.previousAbsoluteMousePosition);
    // The visible part in local coordinates, where a scroll offset of -30 makes it start at 30. It
    // must be set before SetupDevice, which passes it on as the clip rectangle.
    state.visibleRect = Rectf(-top.scrollOffset.x, -top.scrollOffset.y, rect.width, rect.height);
    if (type == InputEvent::kRepaint)
        SetupDevice(state, top);
}
} // namespace

State::State()
    : matrix(Matrix4x4f::identity), inverseMatrix(Matrix4x4f::identity), enabled(false)
{
}

void CreateState()
{
    if (s_State == NULL)
        s_State = new State();
}

void DestroyState()
{
    // The texture goes first, while the device may still be there to delete it. The null pointer
    // afterwards lets CreateState start afresh.
    ReleaseGUIClipTexture();
    delete s_State;
    s_State = NULL;
}

State* GetState()
{
    return s_State;
}

void Begin(InputEvent& event, int type)
{
    if (s_State == NULL)
        return;
    // A repaint's pictures are held back until another kind of draw or its end.
    if (type == InputEvent::kRepaint)
        GUIPictureQueue::Begin();
    State& state = *s_State;
    // The event must still hold screen coordinates here. They are saved before Apply overwrites
    // them with local ones, and later calls depend on the saved values.
    state.absoluteMousePosition = event.mousePosition;
    state.previousAbsoluteMousePosition = event.mousePosition - event.delta;
    state.stack.clear();
    state.matrix = Matrix4x4f::identity;
    state.inverseMatrix = Matrix4x4f::identity;
    Entry root;
    root.physicalRect = Rectf(-10000.0f, -10000.0f, 40000.0f, 40000.0f);
    // The 10000 undoes the root rectangle's start at -10000, so without GUI scroll a mouse x of 50
    // stays 50. The large root leaves room around the screen, so it does not cut ordinary groups.
    root.scrollOffset = state.absoluteGUIScroll + Vector2f(10000.0f, 10000.0f);
    root.globalScrollOffset = state.absoluteGUIScroll;
    root.renderOffset = Vector2f(0.0f, 0.0f);
    state.stack.push_back(root);
    Apply(state, event, type);
}

void Push(InputEvent& event, int type, const Rectf& rect, const Vector2f& scrollOffset, const Vector2f& renderOffset, bool resetOffset)
{
    if (s_State == NULL)
        return;
    State& state = *s_State;
    if (state.stack.empty())
    {
        ErrorString("GUIClip pushing empty stack not allowed.");
        return;
    }
    const Entry parent = state.stack.back();
    Vector2f scroll = scrollOffset;
    // Moves the rectangle from the parent's local coordinates into the space shared by the
    // physical rectangles of the stack.
    float x = parent.physicalRect.x + parent.scrollOffset.x + rect.x;
    float y = parent.physicalRect.y + parent.scrollOffset.y + rect.y;
    float right = x + rect.width;
    float bottom = y + rect.height;
    if (x < parent.physicalRect.x)
    {
        // What is cut off at the near side goes into the scroll, so the content does not slide.
        // With a parent at 100 and no scroll, a rectangle at -20 of width 50 covers 80 to 130: it
        // is cut to 100 to 130, and a scroll of -20 keeps local 0 at 80.
        scroll.x += x - parent.physicalRect.x;
        x = parent.physicalRect.x;
    }
    if (y < parent.physicalRect.y)
    {
        scroll.y += y - parent.physicalRect.y;
        y = parent.physicalRect.y;
    }
    // The far edges were computed before x and y moved, so cutting the near side does not shift
    // them. The outer max gives a rectangle wholly outside the parent a size of 0, not a negative
    // one.
    right = std::max(std::min(right, parent.physicalRect.x + parent.physicalRect.width), x);
    bottom = std::max(std::min(bottom, parent.physicalRect.y + parent.physicalRect.height), y);

    Entry entry;
    entry.physicalRect = Rectf(x, y, right - x, bottom - y);
    entry.scrollOffset = scroll;
    entry.globalScrollOffset = parent.globalScrollOffset + scroll;
    // SetupDevice subtracts this from the clip's position. With a reset and a zero renderOffset,
    // local 0 is drawn at pixel 0 wherever the clip lies, up to rounding; nested clips inherit the
    // value and stay in place relative to it.
    entry.renderOffset = resetOffset ? Vector2f(x + scroll.x + renderOffset.x, y + scroll.y + renderOffset.y) : parent.renderOffset;
    state.stack.push_back(entry);
    Apply(state, event, type);
}

void Pop(InputEvent& event, int type)
{
    if (s_State == NULL)
        return;
    State& state = *s_State;
    // The root entry is left for End to remove, so the stack keeps an entry for Apply to read.
    if (state.stack.size() <= 1)
    {
        ErrorString("Invalid GUIClip stack popping");
        return;
    }
    state.stack.pop_back();
    Apply(state, event, type);
}

void End(int type)
{
    GUIPictureQueue::End();
    if (s_State == NULL)
        return;
    std::vector<Entry>& stack = s_State->stack;
    // One entry left means that pushes and pops matched. An ignored or used event drops its top
    // entry without a balance check; entries that remain are cleared by the next Begin.
    if (stack.size() == 1 || type == InputEvent::kIgnore || type == InputEvent::kUsed)
    {
        if (!stack.empty())
            stack.pop_back();
        return;
    }
    if (stack.size() > 1)
    {
        ErrorString("GUI Error: You are pushing more GUIClips than you are popping. Make sure they are balanced (type:" + std::to_string(type) + ")");
        stack.pop_back();
    }
    else
        ErrorString("GUI Error: You are popping more GUIClips than you are pushing. Make sure they are balanced (type:" + std::to_string(type) + ")");
}

// Drops the whole stack without a balance error, since an exception can skip any number of pops.
// Push and Pop then report errors until Begin adds a root again.
void EndThroughException()
{
    GUIPictureQueue::End();
    if (s_State != NULL)
        s_State->stack.clear();
}

void Reapply(InputEvent& event, int type)
{
    if (s_State != NULL && !s_State->stack.empty())
        Apply(*s_State, event, type);
}

void SetMatrix(InputEvent& event, int type, const Matrix4x4f& matrix)
{
    if (s_State == NULL)
        return;
    // Inverted into a local first, so a matrix that cannot be inverted leaves the old pair
    // untouched and matrix and inverseMatrix keep belonging together.
    Matrix4x4f inverse;
    if (!InvertMatrix4x4(matrix, inverse))
    {
        ErrorString("Ignoring invalid matrix assinged to GUI.matrix - the matrix needs to be invertible. Did you scale by 0 on Z-axis?");
        return;
    }
    s_State->matrix = matrix;
    s_State->inverseMatrix = inverse;
    Reapply(event, type);
}

// The reference follows later SetMatrix and Begin calls and ends with DestroyState, so copy the
// matrix to restore it later.
const Matrix4x4f& GetMatrix()
{
    return s_State != NULL ? s_State->matrix : Matrix4x4f::identity;
}

Vector2f Clip(const Vector2f& absolute)
{
    if (s_State == NULL || s_State->stack.empty())
        return Vector2f(0.0f, 0.0f);
    const Entry& top = s_State->stack.back();
    // The GUI matrix is undone first, because the clip rectangles lie in the space before it. With
    // a scale of 2 and a clip at 100 without scroll, a mouse x of 300 becomes 150 and then 50.
    const Vector3f v = s_State->inverseMatrix.MultiplyPoint3(Vector3f(absolute.x, absolute.y, 0.0f));
    return Vector2f(v.x - top.scrollOffset.x - top.physicalRect.x, v.y - top.scrollOffset.y - top.physicalRect.y);
}

Vector2f Unclip(const Vector2f& local)
{
    if (s_State == NULL || s_State->stack.empty())
        return Vector2f(0.0f, 0.0f);
    const Entry& top = s_State->stack.back();
    const Vector3f v = s_State->matrix.MultiplyPoint3(Vector3f(local.x, local.y, 0.0f));
    return Vector2f(v.x + top.scrollOffset.x + top.physicalRect.x, v.y + top.scrollOffset.y + top.physicalRect.y);
}

Rectf Clip(const Rectf& absolute)
{
    if (s_State == NULL || s_State->stack.empty())
        return Rectf();
    const Entry& top = s_State->stack.back();
    return Rectf(absolute.x - top.globalScrollOffset.x - top.physicalRect.x, absolute.y - top.globalScrollOffset.y - top.physicalRect.y,
                 absolute.width, absolute.height);
}

Rectf Unclip(const Rectf& local)
{
    if (s_State == NULL || s_State->stack.empty())
        return Rectf();
    const Entry& top = s_State->stack.back();
    return Rectf(local.x + top.scrollOffset.x + top.physicalRect.x, local.y + top.scrollOffset.y + top.physicalRect.y, local.width, local.height);
}

// The clipped rectangle in the space before the GUI matrix, not in local coordinates; a group
// partly outside its parent reports its cut size.
Rectf GetTopRect()
{
    if (s_State == NULL || s_State->stack.empty())
        return Rectf();
    return s_State->stack.back().physicalRect;
}

Matrix4x4f CalculateClipTextureMatrix(const Rectf& rect)
{
    const float infinity = std::numeric_limits<float>::infinity();
    Matrix4x4f m(Matrix4x4f::identity);
    // A rectangle at x 100 of width 200 gets a scale of 0.004375 and an offset of -0.375, so 100
    // maps to 0.0625 and 300 to 0.9375. A size of zero or less gets an infinite scale.
    m.Get(0, 0) = rect.width > 0.0f ? 0.875f / rect.width : infinity;
    m.Get(1, 1) = rect.height > 0.0f ? 0.875f / rect.height : infinity;
    m.Get(2, 2) = 0.0f;
    // The edges land on the inner texels' bounds (1/16 and 15/16), so nothing inside is clipped.
    m.Get(0, 3) = 0.0625f - rect.x * m.Get(0, 0);
    m.Get(1, 3) = 0.0625f - rect.y * m.Get(1, 1);
    m.Get(2, 3) = 1.0f;
    return m;
}

bool ClipTextureKeepsAll(const Rectf& drawn)
{
    static const int s_MatrixIndex = ClipTextureMatrixIndex();
    if (!IsGfxDevice() || s_MatrixIndex < 0)
        return false;
    GfxDevice& device = GetGfxDevice();
    Matrix4x4f eye;
    MultiplyMatrices4x4(device.GetViewMatrix(), device.GetWorldMatrix(), eye);
    const Matrix4x4f& clip = device.GetBuiltinParamValues().GetMatrixParam(s_MatrixIndex);
    // Two opposite corners are enough because the matrices do not rotate; the min and max below
    // allow for a mirrored axis.
    const Vector3f a = eye.MultiplyPoint3(Vector3f(drawn.x, drawn.y, 0.0f));
    const Vector3f b = eye.MultiplyPoint3(Vector3f(drawn.x + drawn.width, drawn.y + drawn.height, 0.0f));
    // The outermost pixel centres lie half a pixel inside the drawn rectangle.
    const float left = std::min(a.x, b.x) + 0.5f, right = std::max(a.x, b.x) - 0.5f;
    const float top = std::min(a.y, b.y) + 0.5f, bottom = std::max(a.y, b.y) - 0.5f;
    // Less than a pixel wide or high, so the inset edges have crossed and there is no centre to
    // test.
    if (left > right || top > bottom)
        return false;
    // The inner texels (alpha 1, point sampled) span 1/16 to 15/16 of the texture.
    const float low = 1.0f / kClipTextureSize, high = 1.0f - low;
    const Vector3f corners[2] = { clip.MultiplyPoint3(Vector3f(left, top, 0.0f)), clip.MultiplyPoint3(Vector3f(right, bottom, 0.0f)) };
    for (const Vector3f& at : corners)
    {
        // Written as a negated "inside" test so that a NaN, which an infinite scale can produce,
        // counts as outside.
        if (!(at.x > low && at.x < high && at.y > low && at.y < high))
            return false;
    }
    return true;
}

bool CoversScreen(const Rectf& drawn)
{
    ScreenManager* screen = GetScreenManagerPtr();
    if (!IsGfxDevice() || screen == NULL)
        return false;
    GfxDevice& device = GetGfxDevice();
    int viewport[4];
    device.GetViewport(viewport);
    // A clear ignores the viewport: it must be the whole screen, unscissored.
    if (device.GetActiveRenderTexture() != NULL || device.IsScissorEnabled() || viewport[0] != 0 || viewport[1] != 0 ||
        viewport[2] != screen->GetWidth() || viewport[3] != screen->GetHeight())
        return false;
    Matrix4x4f eye, clip;
    MultiplyMatrices4x4(device.GetViewMatrix(), device.GetWorldMatrix(), eye);
    MultiplyMatrices4x4(device.GetProjectionMatrix(), eye, clip);
    // Screen x and y follow GUI x and y alone, without perspective.
    if (clip.Get(0, 1) != 0.0f || clip.Get(1, 0) != 0.0f || clip.Get(3, 0) != 0.0f || clip.Get(3, 1) != 0.0f || clip.Get(3, 2) != 0.0f ||
        clip.Get(3, 3) != 1.0f)
        return false;
    const Vector3f a = clip.MultiplyPoint3(Vector3f(drawn.x, drawn.y, 0.0f));
    const Vector3f b = clip.MultiplyPoint3(Vector3f(drawn.x + drawn.width, drawn.y + drawn.height, 0.0f));
    // Every pixel centre (half a pixel inside the screen's edges) lies inside: an edge rounded a
    // little short of the screen's (the projection's steps are not exact in floats) still covers
    // them. A quarter of a pixel, in normalized units, is half a pixel's width over the screen's.
    const float slackX = 0.5f / float(viewport[2]), slackY = 0.5f / float(viewport[3]);
    // At a width of 800 the slack is 0.000625, so a left edge at -0.9995 passes and one at -0.999
    // does not. Depth must lie within -1 to 1, or the near or far plane would cut the rectangle.
    return std::min(a.x, b.x) <= -1.0f + slackX && std::max(a.x, b.x) >= 1.0f - slackX && std::min(a.y, b.y) <= -1.0f + slackY &&
           std::max(a.y, b.y) >= 1.0f - slackY && std::min(a.z, b.z) >= -1.0f && std::max(a.z, b.z) <= 1.0f;
}

// Changes the clipping of the draws that follow and leaves the stack alone; the next Apply of a
// repaint puts the top entry's visible rectangle back.
void SetGUIClipRect(const Rectf& rect)
{
    if (s_State != NULL)
        s_State->clipRect = rect;
    static const int s_MatrixIndex = ClipTextureMatrixIndex();
    if (IsGfxDevice() && s_MatrixIndex >= 0)
        GetGfxDevice().GetBuiltinParamValues().SetMatrixParam(s_MatrixIndex, CalculateClipTextureMatrix(rect));
}

void FillGUIClipTexels(unsigned char (&texels)[16 * 16])
{
    for (int y = 0; y < kClipTextureSize; y++)
        for (int x = 0; x < kClipTextureSize; x++)
        {
            const bool border = x == 0 || y == 0 || x == kClipTextureSize - 1 || y == kClipTextureSize - 1;
            texels[y * kClipTextureSize + x] = border ? 0 : 255;
        }
}

void InitializeGUIClipTexture()
{
    if (s_ClipTexture != NULL || !IsGfxDevice())
        return;
    GfxDevice& device = GetGfxDevice();
    unsigned char texels[16 * 16];
    FillGUIClipTexels(texels);
    const TextureID id = device.CreateTextureID();
    device.UploadTexture2D(id, kTexDim2D, texels, sizeof(texels), kClipTextureSize, kClipTextureSize, kTexFormatAlpha8, 1, 0, 0);
    // Clamping extends the zero border outward without end, so pixels far outside the clip also
    // get alpha 0. Point sampling keeps the edge hard, without a blend between border and inside.
    device.SetTextureParams(id, kTexDim2D, kPointFilter, kClampWrap, 0, false);
    s_ClipTexture = new ClipTexture(id);
    if (Lumaform::PropertySheet* globals = GetGlobalPropertySheet())
    {
        FastPropertyName textureName;
        textureName.Init("_GUIClipTexture");
        FastPropertyName matrixName;
        matrixName.Init("_GUIClipTextureMatrix");
        if (TexEnv* texEnv = globals->SetTexture(textureName, s_ClipTexture))
        {
            texEnv->SetTexGen(kTexGenMode);
            // Uses the name of the matrix that SetGUIClipRect updates, which ties the texture's
            // placement to the current clip rectangle.
            texEnv->SetMatrixName(matrixName.index);
        }
    }
}

void ReleaseGUIClipTexture()
{
    if (s_ClipTexture == NULL)
        return;
    // The id is read from the object, so the device texture is deleted before it. Clearing the
    // pointer lets InitializeGUIClipTexture build the texture again.
    if (IsGfxDevice())
        GetGfxDevice().DeleteTexture(s_ClipTexture->GetTextureID());
    delete s_ClipTexture;
    s_ClipTexture = NULL;
}
} // namespace GUIClip
