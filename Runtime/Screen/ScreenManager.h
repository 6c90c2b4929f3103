#pragma once

#include <vector>

struct Resolution
{
    int width;
    int height;
    int refreshRate;
};

// Orientation codes: 0 unknown, 1 portrait, 2 portrait upside down, 3 and 4 the landscape ones
// (UIKit's landscape right and left), 5 automatic rotation.
const int kAutoRotation = 5;

// The engine's one object for the screen: size, orientation, pending resolution requests,
// cursor state, sleep timeout and DPI. Main thread only.
class ScreenManager
{
public:
    ScreenManager() = default;
    virtual ~ScreenManager() = default;
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    // At the end of every frame.
    virtual void UpdatePendingResolution();
    virtual bool SetResolutionImmediate(int width, int height, bool fullscreen, int refreshRate);
    virtual std::vector<Resolution> GetResolutions() const;
    virtual Resolution GetCurrentResolution() const;
    virtual bool GetShowCursor() const { return true; }
    virtual void SetShowCursor(bool) {}
    virtual bool GetLockCursor() const { return false; }
    virtual void SetLockCursor(bool) {}
    virtual int GetSleepTimeout() const { return -1; }
    virtual void SetSleepTimeout(int) {}
    virtual bool GetCursorInsideWindow() const { return m_CursorInsideWindow; }
    virtual void SetCursorInsideWindow(bool inside);
    virtual int GetWidth() const { return m_Width; }
    virtual int GetHeight() const { return m_Height; }
    virtual float GetDPI() const { return 0.0f; }
    virtual bool IsFullscreen() const { return m_Fullscreen; }
    virtual int GetScreenOrientation() const { return m_CurrentOrientation; }
    virtual void SetScreenOrientation(int orientation) { m_CurrentOrientation = orientation; }
    virtual void SetScreenSize(int width, int height);

    void RequestResolution(int width, int height, bool fullscreen, int refreshRate);
    void RequestFullScreen(bool fullscreen);
    void ApplyFullScreen(bool fullscreen);
    void SetCursorLockAllowed(bool allowed);
    bool GetCursorLockAllowed() const { return m_CursorLockAllowed; }
    // Mask bits: 1 portrait, 2 upside down, 4 orientation 3, 8 orientation 4.
    void SetAllowedOrientation(int maskBit, bool allowed);
    int GetAllowedOrientations() const { return m_AllowedOrientations; }
    bool IsOrientationAllowed(int maskBit) const { return (m_AllowedOrientations & maskBit) != 0; }
    int GetRequestedOrientation() const { return m_RequestedOrientation; }
    void SetRequestedOrientation(int orientation) { m_RequestedOrientation = orientation; }
    void SetScreenSizeDirect(int width, int height);

protected:
    int m_PendingWidth = -1;
    int m_PendingHeight = -1;
    int m_PendingFullscreenChange = -1;
    int m_PendingRefreshRate = -1;
    bool m_PendingFullscreen = false;
    bool m_CursorLockAllowed = true;
    bool m_CursorInsideWindow = false;
    bool m_Fullscreen = false;
    int m_Width = 0;
    int m_Height = 0;
    int m_AllowedOrientations = 0;
    int m_CurrentOrientation = 1;
    int m_RequestedOrientation = 0;
};

// What the screen manager calls in layers above it; a null member does nothing.
struct ScreenManagerHooks
{
    // The render manager's window rectangle (the cameras follow it).
    void (*setWindowRect)(float x, float y, float width, float height);
    // The shell re-checks UIKit's rotation after the allowed orientations changed.
    void (*requestRotationCheck)();
};
ScreenManagerHooks& GetScreenManagerHooks();

// Null until the platform's screen manager is made (the engine's start-up asks the shell for it).
ScreenManager* GetScreenManagerPtr();
ScreenManager& GetScreenManager();
// Puts a screen manager in place (null: none) and returns the previous one, which the caller keeps.
ScreenManager* ReplaceScreenManager(ScreenManager* manager);
void DestroyScreenManager();
