#include "Runtime/Screen/ScreenManager.h"

namespace
{
ScreenManager* gScreenManager = nullptr;
ScreenManagerHooks gScreenManagerHooks = {};
}

void ScreenManager::UpdatePendingResolution()
{
    if (m_PendingWidth != -1 && m_PendingHeight != -1)
    {
        SetResolutionImmediate(m_PendingWidth, m_PendingHeight, m_PendingFullscreen, m_PendingRefreshRate);
        m_PendingWidth = -1;
        m_PendingHeight = -1;
    }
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
    if (!allowed)
        SetLockCursor(false);
}

void ScreenManager::SetAllowedOrientation(int maskBit, bool allowed)
{
    if (gScreenManagerHooks.requestRotationCheck)
        gScreenManagerHooks.requestRotationCheck();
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
    return *gScreenManager;
}

ScreenManager* ReplaceScreenManager(ScreenManager* manager)
{
    ScreenManager* previous = gScreenManager;
    gScreenManager = manager;
    return previous;
}

void DestroyScreenManager()
{
    delete gScreenManager;
    gScreenManager = nullptr;
}
