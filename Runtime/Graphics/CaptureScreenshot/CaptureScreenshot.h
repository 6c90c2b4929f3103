#pragma once

#include <string>
#include <vector>

class Matrix4x4f;
struct Rectf;

// The one pending screenshot request: the file in the documents folder and the super-size factor.
// A new request replaces a pending one. A name with a ".." component, or no documents folder, is
// refused (logged) and leaves the request as it was; the result says whether it was queued.
bool QueueScreenshot(const std::string& fileName, int superSize);
bool IsScreenshotRequested();
// The pending full path (empty when none) and factor (0..16).
std::string GetScreenshotRequestPath();
int GetScreenshotRequestSuperSize();
void ClearScreenshotRequest();

// Called by the present with the resolved frame bound: reads the frame (a super-sized shot renders
// the cameras once per sub-pixel offset) and hands it to the writer thread, which saves it as an
// RGB PNG. Nothing happens without a request; a failed capture drops it with an error.
void CaptureScreenshotNow();
// Waits for the writer to finish its file.
void StopScreenshotWriter();

// What a shot needs of the render manager and its cameras, cameras named by instance ID; filled
// by the layer that has the cameras. Without getWindowRect the window is the player loop's screen
// size; without the camera calls a super-sized shot offsets no camera.
struct ScreenshotCameraHooks
{
    Rectf (*getWindowRect)();
    // The render manager's scene cameras, in its order.
    void (*getSceneCameras)(std::vector<int>* cameras);
    // False when the camera no longer exists.
    bool (*getNormalizedViewportRect)(int camera, Rectf* rect);
    void (*setNormalizedViewportRect)(int camera, const Rectf& rect);
    // Marks the projection to be recomputed, then gives the pixel viewport, the projection matrix
    // and whether the camera is orthographic; false when the camera no longer exists.
    bool (*getProjection)(int camera, Rectf* pixelViewport, Matrix4x4f* projection, bool* orthographic);
    // An explicit projection, until resetProjectionMatrix returns the camera to its automatic one.
    void (*setProjectionMatrix)(int camera, const Matrix4x4f& projection);
    void (*resetProjectionMatrix)(int camera);
};
ScreenshotCameraHooks& GetScreenshotCameraHooks();
