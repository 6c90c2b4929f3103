/*
 * Holds screen size, orientation and cursor state behind one global manager, with a base class
 * that cannot change resolution and an iPhone class that can. Script requests are only stored;
 * UpdatePendingResolution applies them later through the virtual SetResolutionImmediate. The
 * global must be created before GetScreenManager is used, and the hooks let the window layer
 * follow size changes.
 */
#include "PlatformDependent/iPhonePlayer/ScreenManager.h"

#include <algorithm>

#include "PlatformDependent/iPhonePlayer/PlayerPrefs.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"

namespace
{
ScreenManager* gScreenManager = nullptr;
ScreenManagerHooks gScreenManagerHooks = {};
}

void ScreenManager::UpdatePendingResolution()
{
    // -1 in either dimension means no request. Several requests between two updates collapse into
    // the last one, since each overwrites the stored values.
    if (m_PendingWidth != -1 && m_PendingHeight != -1)
    {
        SetResolutionImmediate(m_PendingWidth, m_PendingHeight, m_PendingFullscreen, m_PendingRefreshRate);
        m_PendingWidth = -1;
        m_PendingHeight = -1;
    }
    // Comes after the resolution, so a full-screen change requested together with a new size works
    // from that new size.
    if (m_PendingFullscreenChange != -1)
    {
        ApplyFullScreen(m_PendingFullscreenChange != 0);
        m_PendingFullscreenChange = -1;
    }
}

bool ScreenManager::SetResolutionImmediate(int, int, bool, int)
{
    return false;
}

std::vector<Resolution> ScreenManager::GetResolutions() const
{
    return std::vector<Resolution>();
}

Resolution ScreenManager::GetCurrentResolution() const
{
    return Resolution{GetWidth(), GetHeight(), 0};
}

void ScreenManager::SetCursorInsideWindow(bool inside)
{
    m_CursorInsideWindow = inside;
    // Sets the same visibility again so that it is applied with the new inside-window state.
    SetShowCursor(GetShowCursor());
}

void ScreenManager::SetScreenSize(int width, int height)
{
    m_Width = width;
    m_Height = height;
}

void ScreenManager::RequestResolution(int width, int height, bool fullscreen, int refreshRate)
{
    m_PendingWidth = width;
    m_PendingHeight = height;
    m_PendingFullscreen = fullscreen;
    m_PendingRefreshRate = refreshRate;
}

void ScreenManager::RequestFullScreen(bool fullscreen)
{
    m_PendingFullscreenChange = fullscreen ? 1 : 0;
}

void ScreenManager::ApplyFullScreen(bool fullscreen)
{
    // Neither GL ES device forbids full screen, so the wanted state is the argument.
    if (fullscreen != IsFullscreen())
        SetResolutionImmediate(GetWidth(), GetHeight(), fullscreen, 0);
}

void ScreenManager::SetCursorLockAllowed(bool allowed)
{
    m_CursorLockAllowed = allowed;
    // Withdrawing permission also releases a lock in force; granting it again does not restore the
    // lock.
    if (!allowed)
        SetLockCursor(false);
}

void ScreenManager::SetAllowedOrientation(int maskBit, bool allowed)
{
    if (gScreenManagerHooks.requestRotationCheck)
        gScreenManagerHooks.requestRotationCheck();
    // Other bits are kept: with a mask of 5, disallowing bit 4 leaves 1.
    if (allowed)
        m_AllowedOrientations |= maskBit;
    else
        m_AllowedOrientations &= ~maskBit;
}

void ScreenManager::SetScreenSizeDirect(int width, int height)
{
    m_Width = width;
    m_Height = height;
}

bool ScreenManagerIPhone::SetResolutionImmediate(int width, int height, bool, int)
{
    // The orientation decides which side is the width, not the order of the arguments: 480x320 in
    // orientation 1 or 2 is stored as 320x480. For other values the arguments are ignored and the
    // current size is passed on and saved.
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
    if (gScreenManagerHooks.setWindowRect)
        gScreenManagerHooks.setWindowRect(0.0f, 0.0f, float(GetWidth()), float(GetHeight()));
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
    // Only two states exist, so a timeout of 60 set by a script reads back as 15.
    return GetScreenCanDarken() ? 15 : -1;
}

void ScreenManagerIPhone::SetSleepTimeout(int timeout)
{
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
    // Stored before the resolution call, which reads it to choose width and height. Going from 1
    // to 3 turns 320x480 into 480x320; 5 is accepted but keeps the size.
    m_CurrentOrientation = orientation;
    SetResolutionImmediate(GetWidth(), GetHeight(), true, 60);
}

ScreenManagerHooks& GetScreenManagerHooks()
{
    return gScreenManagerHooks;
}

ScreenManager* GetScreenManagerPtr()
{
    return gScreenManager;
}

ScreenManager& GetScreenManager()
{
    // No null check: valid only between creation and destruction of the manager.
    return *gScreenManager;
}

void CreateScreenManager()
{
    // References obtained earlier dangle after this, so fetch the manager again instead of keeping
    // it.
    delete gScreenManager;
    gScreenManager = new ScreenManagerIPhone();
}

ScreenManager* ReplaceScreenManager(ScreenManager* manager)
{
    // Ownership of the old manager passes to the caller, who must delete it or put it back; the
    // new one now belongs to the global.
    ScreenManager* previous = gScreenManager;
    gScreenManager = manager;
    return previous;
}

void DestroyScreenManager()
{
    delete gScreenManager;
    gScreenManager = nullptr;
}
