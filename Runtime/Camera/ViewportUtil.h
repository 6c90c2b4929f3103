#pragma once

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"

class GfxDevice;

// On the screen (no active render texture) the rectangle is flipped within the screen height;
// devices with GL-style clip space only flip while their projection is inverted.
void FlipScreenRectIfNeeded(const GfxDevice& device, int rect[4]);
// Rounded to pixels, flipped for the screen, set as the device viewport.
void SetGLViewport(const Rectf& rect);
Vector2f GetHalfTexelOffset();
// An orthographic projection over the rectangle (near -1, far 100).
void LoadPixelMatrix(const Rectf& rect, bool setViewToIdentity, bool flip);
void LoadFullScreenOrthoMatrix(float nearPlane, float farPlane, bool ignoreHalfTexelOffset);
// The render manager's window rectangle as the viewport, with the pixel matrix over it.
void SetupPixelCorrectCoordinates();

// The device's world, view and projection matrices.
struct DeviceMatrices
{
    Matrix4x4f world;
    Matrix4x4f view;
    Matrix4x4f projection;
};
void SaveDeviceMatrices(DeviceMatrices& out);
// View, then world, then projection.
void LoadDeviceMatrices(const DeviceMatrices& matrices);
