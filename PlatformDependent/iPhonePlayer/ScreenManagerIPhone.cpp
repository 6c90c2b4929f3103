/*
 * Implements the iPhone screen manager: it fits the size to the current orientation, tells the
 * window layer through a hook and saves the result in the player preferences. An orientation
 * change runs through the same resolution path, so window and preferences stay in step with it.
 */
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"

#include <algorithm>

#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/PlayerPrefs/PlayerPrefs.h"

bool ScreenManagerIPhone::SetResolutionImmediate(int width, int height, bool, int)
{
    const int orientation = GetScreenOrientation();
    if (orientation == 1 || orientation == 2)
    {
        m_Width = std::min(width, height);
        m_Height = std::max(width, height);
    }
    else if (orientation == 3 || orientation == 4)
    {
        m_Width = std::max(width, height);
        m_Height = std::min(width, height);
    }
    // The hook is optional; the preferences are written without it too.
    if (GetScreenManagerHooks().setWindowRect)
        GetScreenManagerHooks().setWindowRect(0.0f, 0.0f, float(GetWidth()), float(GetHeight()));
    PlayerPrefs::SetInt("Screenmanager Resolution Width", GetWidth());
    PlayerPrefs::SetInt("Screenmanager Resolution Height", GetHeight());
    PlayerPrefs::SetInt("Screenmanager Is Fullscreen mode", IsFullscreen() ? 1 : 0);
    return true;
}

Resolution ScreenManagerIPhone::GetCurrentResolution() const
{
    return Resolution{GetWidth(), GetHeight(), 60};
}

int ScreenManagerIPhone::GetSleepTimeout() const
{
    return GetScreenCanDarken() ? 15 : -1;
}

void ScreenManagerIPhone::SetSleepTimeout(int timeout)
{
    // Any value but -1 lets the screen darken; the number itself is not kept.
    SetScreenCanDarken(timeout != -1);
}

float ScreenManagerIPhone::GetDPI() const
{
    return GetDeviceDPI();
}

void ScreenManagerIPhone::SetScreenOrientation(int orientation)
{
    if (orientation == GetScreenOrientation() || orientation > 5)
        return;
    m_CurrentOrientation = orientation;
    SetResolutionImmediate(GetWidth(), GetHeight(), true, 60);
}

void CreateScreenManager()
{
    // The new manager is in place before the old one is destroyed. On the first call there is no
    // old one, and deleting null does nothing.
    delete ReplaceScreenManager(new ScreenManagerIPhone());
}
