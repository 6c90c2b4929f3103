/*
 * Converts pixel rectangles into device viewports and loads the projections used for 2D and
 * full-screen drawing. Rectangles bound for the screen may be flipped vertically first, depending
 * on the device and its projection state. The matrix loaders overwrite device state, so callers
 * that need the old matrices bracket their work with SaveDeviceMatrices and LoadDeviceMatrices,
 * which leave the viewport alone.
 */
#include "Runtime/Camera/ViewportUtil.h"

#include <algorithm>

#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/PlayerLoopHooks.h"

namespace
{
// The player loop hook wins over the render manager's window; with neither, the height is 0.
int GetScreenHeightForFlip()
{
    const PlayerLoopHooks& loop = GetPlayerLoopHooks();
    if (loop.getScreenHeight)
        return loop.getScreenHeight();
    RenderManager* manager = GetRenderManagerPtr();
    return manager ? (int)manager->GetWindowRect().height : 0;
}

// The device flag that keeps the screen flip to inverted projections: GL-style clip space.
bool LimitsScreenFlipToInvertedProjection(const GfxDevice& device)
{
    return device.UsesOpenGLTextureCoords();
}
} // namespace

// Rewrites y and height in place, and only when no render texture is active. With a screen height
// of 600, y 100 and height 200 become y 300 and height 200.
void FlipScreenRectIfNeeded(const GfxDevice& device, int rect[4])
{
    if (device.GetActiveRenderTexture() != NULL)
        return;
    if (LimitsScreenFlipToInvertedProjection(device) && !device.GetInvertProjectionMatrix())
        return;
    const int height = GetScreenHeightForFlip();
    // A rectangle reaching past the top is cut off there: with height 600, y 500 and height 200
    // give y 0 and height 100. The new height needs the old rect[1], so that is replaced last.
    const int y = std::max(0, height - rect[1] - rect[3]);
    rect[3] = (height - rect[1]) - y;
    rect[1] = y;
}

void SetGLViewport(const Rectf& rect)
{
    GfxDevice& device = GetGfxDevice();
    const RectInt r = RoundRectToPixels(rect);
    int values[4] = { r.x, r.y, r.width, r.height };
    FlipScreenRectIfNeeded(device, values);
    device.SetViewport(values[0], values[1], values[2], values[3]);
}

Vector2f GetHalfTexelOffset()
{
    const GfxDevice& device = GetGfxDevice();
    if (!device.UsesHalfTexelOffset())
        return Vector2f(0.0f, 0.0f);
    return device.GetActiveRenderTexture() != NULL ? Vector2f(0.5f, 0.5f) : Vector2f(-0.5f, -0.5f);
}

void LoadPixelMatrix(const Rectf& rect, bool setViewToIdentity, bool flip)
{
    GfxDevice& device = GetGfxDevice();
    Matrix4x4f projection;
    projection.SetOrtho(rect.x, rect.x + rect.width, rect.y, rect.y + rect.height, -1.0f, 100.0f);
    const Vector2f offset = GetHalfTexelOffset();
    // Projection entry (0, 0) is 2 / width, so half a texel at width 800 moves the result by
    // 0.00125 in clip space. The flip argument only reverses the vertical shift; it doesn't mirror
    // the image.
    projection.Get(0, 3) -= projection.Get(0, 0) * offset.x;
    projection.Get(1, 3) -= projection.Get(1, 1) * (flip ? -offset.y : offset.y);
    device.SetProjectionMatrix(projection);
    if (setViewToIdentity)
        device.SetViewMatrix(Matrix4x4f::identity);
}

void LoadFullScreenOrthoMatrix(float nearPlane, float farPlane, bool ignoreHalfTexelOffset)
{
    GfxDevice& device = GetGfxDevice();
    float dx = 0.0f, dy = 0.0f;
    // The shift is half a pixel of the current viewport, so the viewport must be set before this
    // call. A width of 800 gives 0.000625 in the 0 to 1 range, and a zero dimension gives no
    // shift.
    if (device.UsesHalfTexelOffset() && !ignoreHalfTexelOffset)
    {
        int viewport[4];
        device.GetViewport(viewport);
        dx = viewport[2] != 0 ? 0.5f / viewport[2] : 0.0f;
        dy = viewport[3] != 0 ? 0.5f / viewport[3] : 0.0f;
        if (device.GetActiveRenderTexture() == NULL)
            dy = -dy;
    }
    Matrix4x4f projection;
    projection.SetOrtho(dx, dx + 1.0f, dy, dy + 1.0f, nearPlane, farPlane);
    device.SetProjectionMatrix(projection);
    device.SetViewMatrix(Matrix4x4f::identity);
}

void SetupPixelCorrectCoordinates()
{
    RenderManager* manager = GetRenderManagerPtr();
    const Rectf window = manager ? manager->GetWindowRect() : Rectf();
    // Viewport and matrix share one rectangle, so one unit in x or y covers one pixel.
    SetGLViewport(window);
    LoadPixelMatrix(window, true, false);
}

void SaveDeviceMatrices(DeviceMatrices& out)
{
    const GfxDevice& device = GetGfxDevice();
    out.world = device.GetWorldMatrix();
    out.view = device.GetViewMatrix();
    out.projection = device.GetProjectionMatrix();
}

void LoadDeviceMatrices(const DeviceMatrices& matrices)
{
    GfxDevice& device = GetGfxDevice();
    device.SetViewMatrix(matrices.view);
    device.SetWorldMatrix(matrices.world);
    device.SetProjectionMatrix(matrices.projection);
}
