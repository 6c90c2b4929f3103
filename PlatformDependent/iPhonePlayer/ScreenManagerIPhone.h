#pragma once

#include "Runtime/Screen/ScreenManager.h"

class ScreenManagerIPhone : public ScreenManager
{
public:
    // Width and height follow the current orientation; the request's full-screen flag and
    // refresh rate are not used. Publishes the window rectangle and the size preferences.
    bool SetResolutionImmediate(int width, int height, bool fullscreen, int refreshRate) override;
    Resolution GetCurrentResolution() const override;
    // 15 while the device may sleep, -1 while it may not.
    int GetSleepTimeout() const override;
    void SetSleepTimeout(int timeout) override;
    int GetWidth() const override { return m_Width; }
    int GetHeight() const override { return m_Height; }
    float GetDPI() const override;
    // Values above 5 and the current one are ignored.
    void SetScreenOrientation(int orientation) override;
};

// Puts a new ScreenManagerIPhone in place of the current screen manager.
void CreateScreenManager();
