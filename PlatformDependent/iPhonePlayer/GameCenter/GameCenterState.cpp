/*
 * Keeps the single state object behind Get and the hook that supplies the root view controller.
 * The hook and the version check do not use the state object, so they work before it is made, and
 * the hook survives a test reset.
 */
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterState.h"

#include "Platform/GameKit/GameKit.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
std::unique_ptr<GameCenterState> s_GameCenterState;
UIViewController* (*s_RootViewControllerHook)() = nullptr;
}

void SetGameCenterRootViewControllerHook(UIViewController* (*hook)())
{
    s_RootViewControllerHook = hook;
}

UIViewController* GetGameCenterRootViewController()
{
    return s_RootViewControllerHook != nullptr ? s_RootViewControllerHook() : nullptr;
}

bool IsGameCenterOSAtLeast(const char* version)
{
    return CompareVersionNumeric(GetSystemVersion().c_str(), version) >= 0;
}

GameCenterState::GameCenterState()
{
    m_Supported = GKLocalPlayerClassAvailable() && IsGameCenterOSAtLeast("4.1");
    if (!m_Supported)
        ConsolePrintf("Warning, GameCenter is not supported on this device\n");
    m_Domain = mono_get_root_domain();
}

GameCenterState& GameCenterState::Get()
{
    if (!s_GameCenterState)
        s_GameCenterState.reset(new GameCenterState);
    return *s_GameCenterState;
}

void GameCenterState::ResetForTests()
{
    // References obtained from an earlier Get dangle after this, so callers must fetch the state
    // again.
    s_GameCenterState.reset();
}
